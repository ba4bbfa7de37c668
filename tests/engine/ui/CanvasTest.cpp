#include <gmock/gmock.h>

#include <functional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Modifiers.h"
#include "tests/engine/ui/UITest.h"

namespace Engine {
namespace {

using CanvasTest = UITest;

// An entry as names: its object below the canvas, what it is, and where a modifier's branch ends.
std::vector<std::string> Describe(Canvas& canvas) {
    std::vector<std::string> described;
    for (const Canvas::Entry& entry : canvas.GetEntries()) {
        const Component* component = entry.GetRect()       ? static_cast<const Component*>(entry.GetRect())
                                     : entry.GetModifier() ? entry.GetModifier()
                                     : entry.GetHandler()  ? entry.GetHandler()
                                     : entry.GetGraphic()  ? entry.GetGraphic()
                                     : entry.GetLayout()   ? dynamic_cast<const Component*>(entry.GetLayout())
                                                           : entry.GetCanvas();
        const std::string& name = component->Object().GetName();
        described.push_back(name + " " + component->GetClass().name + (entry.GetModifier() ? " to " : "") +
                            (entry.GetModifier() ? std::to_string(entry.end) : ""));
    }
    return described;
}

// The entries are kept from one gathering to the next for the children whose branch didn't change, so after each
// change they must be those of a copy that gathers everything anew.
TEST_F(CanvasTest, EntriesFollowEveryChangeOfTheBranchesBelow) {
    Build(
        "[{name: A, Image: {}}, {name: B, UIGroup: {}, children: [{name: B1, Image: {}}, {name: B2, Text: {}}]}, "
        "{name: C, ClipMask: {}, children: [{name: C1, Image: {}}]}, {name: D, Image: {}}]");
    const Handle<SceneObject> screen = Find("Screen");
    const auto expectAsCopy = [&](const std::string& step) {
        const Handle<SceneObject> copy = Instantiate(screen, m_Root);
        std::vector<std::string> expected = Describe(*copy->GetComponent<Canvas>());
        EXPECT_EQ(Describe(*screen->GetComponent<Canvas>()), expected) << step;
        DestroyNow(copy);
    };
    expectAsCopy("at first");

    const std::pair<std::string, std::function<void()>> changes[] = {
        {"a graphic below a modifier is switched off", [&] { Get<Graphic>("B1")->SetEnabled(false); }},
        {"a child goes", [&] { Find("A")->SetActive(false); }},
        {"a child comes back", [&] { Find("A")->SetActive(true); }},
        {"a new child comes last", [&] { Spawn("{name: E, UIGroup: {}, children: [{name: E1, Image: {}}]}", screen); }},
        {"children change places", [&] { Find("D")->SetSiblingIndex(0); }},
        {"a branch goes for good", [&] { DestroyNow(Find("B")); }},
        {"a child moves to another", [&] { Find("C1")->SetParent(Find("E")); }},
    };
    for (const auto& [step, change] : changes) {
        change();
        expectAsCopy(step);
    }
}

}  // namespace
}  // namespace Engine
