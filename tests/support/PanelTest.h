#pragma once

#include <map>

#include "engine/scene/SceneObject.h"
#include "pellam/ui/AbstractAnimPanel.h"
#include "pellam/ui/UIDataTable.h"
#include "pellam/ui/UIMgr.h"
#include "tests/support/EngineTest.h"

namespace Testing {

// A panel or page that writes its hooks into a shared journal, as "Name.Hook", and once runs the reaction that a test
// has put under such a line.
class Probe : public Pellam::AbstractAnimPanel {
public:
    static inline std::vector<std::string> journal;
    static inline std::map<std::string, std::function<void(Probe&)>> reactions;

    Pellam::BackKeyCodeResult backResult = Pellam::BackKeyCodeResult::NONE;
    Base::Args args;

    void OnBecomeHide() override { Note("Hide"); }
    void OnBecomeVisible() override { Note("Visible"); }
    Pellam::BackKeyCodeResult OnBackKeyDown() override { return Note("Back"), backResult; }
    void OnTransitionFinish(bool mode) override { Note(mode ? "Entered" : "Left"); }

protected:
    void OnUIInit() override { AbstractAnimPanel::OnUIInit(), Note("Init"); }
    void OnOpen() override { AbstractAnimPanel::OnOpen(), Note("Open"); }
    void OnPanelOpen(const Base::Args& given) override { args = given, Note("Args"); }
    void OnParamUpdate() override { Note("Param"); }
    void OnClose() override { Note("Close"); }
    void OnPanelHideComplete() override { Note("Hidden"); }

    void Note(const std::string& hook);
};

// An EngineTest with the panel manager, the stock panels under their ids, and panels of the test's own.
class PanelTest : public EngineTest {
protected:
    PanelTest();

    static Base::Handle<Pellam::UIMgr> UI() { return Pellam::UIMgr::S(); }

    // Registers a full-screen Probe panel, with more YAML keys for its root.
    static void Define(Pellam::EnumKey id, const std::string& name, const std::string& more = {}, bool singleton = true,
                       int cacheCount = 0);
    // Opens it and lets it wake.
    Base::Handle<Probe> Open(Pellam::EnumKey id, const Base::Args& args = {});
    static Base::Handle<Probe> Find(Pellam::EnumKey id) { return UI()->FindPanel(id).As<Probe>(); }
    // An object from YAML, among the panels and on a canvas of its own.
    Base::Handle<Engine::SceneObject> Show(const std::string& yaml);

    // The journal's lines since the last call, with spaces between them.
    static std::string TakeJournal();

    static Engine::Vector2 ScreenPointOf(Base::Handle<Engine::SceneObject> object);
    void Swipe(Engine::Vector2 from, Engine::Vector2 to);
    void Tap(Engine::Vector2 point) { Swipe(point, point); }
    void Tap(Base::Handle<Engine::SceneObject> object) { Tap(ScreenPointOf(object)); }
    // Counts the clicks of the object's button from now on.
    static std::shared_ptr<int> CountClicks(Base::Handle<Engine::SceneObject> object);

    // Replaces the guide tables. A row has " | " between its cells, and "-" for an empty one.
    static void SetGuides(const std::vector<std::string>& guides, const std::vector<std::string>& steps);
};

}  // namespace Testing
