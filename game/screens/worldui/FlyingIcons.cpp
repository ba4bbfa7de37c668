#include "game/screens/worldui/FlyingIcons.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/core/helpers/GameExtensions.h"
#include "pellam/kernel/RandomHelper.h"
#include "pellam/ui/UIMgr.h"
#include "pellam/ui/UIRoot.h"

namespace Torvane::Game {
namespace {

namespace Tweens = Engine::Tweens;
using RandomHelper::Range;

constexpr float kScatter = 2;  // In the world of the UI's camera.
constexpr float kPulseSeconds = 0.2f;
constexpr float kFlightSeconds = 0.5f;

// Coins fly many times a second, and the search by name went through the whole UI each time. A counter found once is
// looked for again only when it is gone, renamed or no longer in the UI; the top bar is the only panel with them.
Handle<SceneObject> FindCounter(std::string_view name) {
    const Handle<UIRoot> root = UIMgr::S()->uiRoot();
    if (!root || name.empty()) return nullptr;
    static std::vector<std::pair<std::string, Handle<SceneObject>>> found;
    auto known = std::ranges::find(found, name, &std::pair<std::string, Handle<SceneObject>>::first);
    if (known == found.end()) known = found.insert(found.end(), {std::string(name), nullptr});
    const Handle<SceneObject> counter = known->second;
    if (counter && counter->GetName() == name && counter->IsInside(*root->GetObject())) return counter;
    return known->second = GameExtensions::FindAllChild(root->GetObject(), name);
}

void AddPulse(const Engine::Sequence& sequence, Handle<SceneObject> icon, float scale) {
    sequence.Then(Tweens::Scale(icon, scale, kPulseSeconds)).Then(Tweens::Scale(icon, 1.f, kPulseSeconds));
}

}  // namespace

void FlyingIcon::Fly(std::string_view targetName, bool isUI) {
    const Handle<SceneObject> counter = FindCounter(targetName);
    if (!counter) return Recycle();

    const Handle<SceneObject> icon = GetObject();
    Tweens::KillAll(icon);
    SetScale(1);

    const Engine::Sequence flight = Tweens::MakeSequence();
    if (isUI) {
        const Vector3 offset{Range(-kScatter, kScatter), Range(-kScatter, kScatter), 0};
        flight.Then(Tweens::Move(icon, icon->GetPosition() + offset, Range(0.2f, 0.4f)));
    } else {
        AddPulse(flight, icon, 1.2f);
    }
    flight.Call({this, &FlyingIcon::OnTakeOff}).Then(Tweens::Move(icon, counter->GetPosition(), kFlightSeconds));
    AddPulse(flight, icon, 1.4f);
    flight.Call({this, &FlyingIcon::Recycle});
}

void WorldUI_Coin::Describe(Engine::Fields<WorldUI_Coin>& fields) {
    fields.Inherit<FlyingIcon>();
    fields.Required("m_Par", &WorldUI_Coin::m_Par);
}

void WorldUI_Coin::OnCreate() {
    FlyingIcon::OnCreate();
    ShowTrail(false);
}

void WorldUI_Coin::SetValue(bool isUI) {
    ShowTrail(false);
    Fly("TopUICoinIcon", isUI);
}

void WorldUI_Coin::OnTakeOff() {
    m_Par->Clear();
    ShowTrail(true);
    FlyingIcon::OnTakeOff();
}

void WorldUI_Coin::Recycle() {
    ShowTrail(false);
    FlyingIcon::Recycle();
}

void WorldUI_Coin::ShowTrail(bool shown) {
    // The trail draws just over the canvas that the coin flies in, so that a panel opened above that one hides both.
    constexpr int kOverItsCanvas = 1;
    if (const auto canvas = shown ? Object().GetComponentInParents<Engine::Canvas>() : nullptr) {
        m_Par->SetSortingOrder(canvas->GetSortingOrder() + kOverItsCanvas);
    }
    m_Par->Object().SetActive(shown);
}

void WorldUI_Clip::Describe(Engine::Fields<WorldUI_Clip>& fields) {
    fields.Inherit<FlyingIcon>();
    fields.Required("m_LstIcon", &WorldUI_Clip::m_LstIcon);
}

void WorldUI_Clip::SetValue(int type) {
    static constexpr std::string_view kCounters[] = {"TopUIWeapon", "TopUIAccessories", "TopUIClothes"};
    for (int i = 0; i < std::ssize(m_LstIcon); ++i) m_LstIcon[i]->SetActive(type == i + 1);
    Fly(type >= 1 && type <= std::ssize(kCounters) ? kCounters[type - 1] : std::string_view(), true);
}

}  // namespace Torvane::Game
