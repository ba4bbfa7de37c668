#include "game/tutorial/TestGuidePanel.h"

#include <algorithm>
#include <array>

#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/UIID.h"
#include "game/tables/TDTestGuideConfig.h"
#include "pellam/kernel/Defines.h"
#include "pellam/resources/audio/SoundButton.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/ui/UIMgr.h"
#include "pellam/ui/UIRoot.h"

namespace Torvane::Game {

using Engine::Button;
using Engine::UIRect;

namespace {

// How far the tip stands above the target, and the hand beside it.
struct Spacing {
    float tip;
    float hand;
};
constexpr Spacing kAroundUI{200, 70};
constexpr Spacing kAroundModel{250, 100};
constexpr float kHandDrop = 30;
// Between the tip and whatever it keeps clear of.
constexpr float kClearance = 16;
// Words and buttons closer than this belong together; on a crowded screen, the tighter groups.
constexpr std::array kTogether{48.f, 16.f, 0.f};

template <class... T>
bool IsAnyOf(const Engine::Component& component) {
    return (dynamic_cast<const T*>(&component) || ...);
}

// The copy of a widget has none of the widget's state, so only what draws it and takes the tap may stay.
void StripBehaviour(const SceneObject& copy) {
    for (std::size_t i = copy.Components().size(); i-- > 0;) {
        Engine::Component& component = *copy.Components()[i];
        if (!IsAnyOf<UIRect, Engine::Graphic, Engine::MeshEffect, Engine::Modifier, Engine::Layout, Engine::Floating,
                     ButtonSoundCompo>(component)) {
            Engine::DestroyNow(&component);
        }
    }
    for (const SceneObject* child : copy.Children()) StripBehaviour(*child);
}

void Flatten(SceneObject& object, Vector3 offset = {}) {
    object.SetLocalPosition(Vector3(Vector2(object.GetLocalPosition()), 0) + offset);
}

// Clips pulse the hand and squash the buttons, and what keeps clear of them must not shake with them: so a box is
// taken as if nothing between the branch and `space`, one of its ancestors, were scaled.
Engine::Bounds RestingBox(const SceneObject& branch, const SceneObject& space) {
    Engine::Bounds box;
    for (const auto& graphic : branch.GetComponentsInChildren<Engine::Graphic>()) {
        const Engine::Rect rect = UIRect::Of(graphic->Object());
        for (const Vector2 corner :
             {rect.GetMin(), rect.GetMax(), Vector2(rect.x, rect.GetMax().y), Vector2(rect.GetMax().x, rect.y)}) {
            Vector3 point(corner, 0);
            for (const SceneObject* at = &graphic->Object(); at && at != &space; at = at->Parent())
                point = at->GetLocalRotation() * point + at->GetLocalPosition();
            box.Include(point);
        }
    }
    return box;
}

// Turns screen pixels into the units of a panel that covers the screen.
class PanelSpace {
public:
    static std::optional<PanelSpace> Of(const SceneObject& panel) {
        const std::optional<Engine::Rect> screen = Engine::GetScreenRect(panel);
        if (!screen || screen->width <= 0 || screen->height <= 0) return std::nullopt;
        return PanelSpace(*screen, UIRect::Of(panel));
    }

    Engine::Bounds GetBounds() const { return {Vector3(m_Local.GetMin(), 0), Vector3(m_Local.GetMax(), 0)}; }
    std::optional<Engine::Bounds> BoxOf(const SceneObject& object) const {
        const std::optional<Engine::Rect> seen = Engine::GetScreenRect(object);
        if (!seen) return std::nullopt;
        const auto into = [this](Vector2 pixel) {
            return m_Local.GetMin() + (pixel - m_Screen.GetMin()) / m_Screen.GetSize() * m_Local.GetSize();
        };
        return Engine::Bounds{Vector3(into(seen->GetMin()), 0), Vector3(into(seen->GetMax()), 0)};
    }

private:
    PanelSpace(Engine::Rect screen, Engine::Rect local) : m_Screen(screen), m_Local(local) {}

    Engine::Rect m_Screen, m_Local;
};

// The words and buttons of the screen that shows `source`, but for those of the source itself, whose copy lies over
// them.
std::vector<Engine::Bounds> ReadableAround(const PanelSpace& space, const SceneObject& source) {
    const SceneObject* screen = nullptr;
    if (const auto panel = source.GetComponentInParents<AbstractPanel>()) {
        screen = &panel->Object();
    } else if (const auto canvas = Engine::Canvas::Of(source)) {
        screen = &canvas->GetRoot()->Object();
    }
    std::vector<Engine::Bounds> found;
    if (!screen) return found;
    const auto add = [&](const SceneObject& object) {
        if (object.IsInside(source) || !Engine::IsShownOnScreen(object)) return;
        if (const auto seen = space.BoxOf(object)) found.push_back(*seen);
    };
    for (const auto& text : screen->GetComponentsInChildren<Engine::Text>()) {
        if (!text->GetText().empty()) add(text->Object());
    }
    for (const auto& button : screen->GetComponentsInChildren<Button>()) {
        if (button->IsInteractive()) add(button->Object());
    }
    return found;
}

// The box around `first` and whatever of `others` lies closer than `gap` to it, or to another that does.
Engine::Bounds GroupAround(const Engine::Bounds& first, std::vector<Engine::Bounds> others, float gap) {
    std::vector<Engine::Bounds> members{first};
    Engine::Bounds group = first;
    for (bool grew = true; grew;) {
        grew = false;
        for (auto other = others.begin(); other != others.end();) {
            const Engine::Bounds reach = other->Grown(gap);
            if (std::none_of(members.begin(), members.end(),
                             [&](const auto& member) { return reach.Overlaps(member); })) {
                ++other;
                continue;
            }
            members.push_back(*other);
            group.Include(*other);
            other = others.erase(other);
            grew = true;
        }
    }
    return group;
}

// Where the tip, a box in its own space, can stand over the panel without touching any of `keepOff`: the place it has,
// or else the one nearest to `target`.
std::optional<float> FindPlaceClearOf(const std::vector<Engine::Bounds>& keepOff, const Engine::Bounds& tip,
                                      const Engine::Bounds& target, const PanelSpace& space, float now) {
    std::vector<float> places{now};
    for (const Engine::Bounds& box : keepOff) {
        if (box.IsEmpty()) continue;
        places.push_back(box.max.y + kClearance - tip.min.y);
        places.push_back(box.min.y - kClearance - tip.max.y);
    }
    const float aim = target.GetCenter().y - tip.GetCenter().y;
    std::stable_sort(places.begin() + 1, places.end(),
                     [aim](float a, float b) { return std::abs(a - aim) < std::abs(b - aim); });
    const Engine::Bounds screen = space.GetBounds();
    for (const float y : places) {
        const Engine::Bounds at{tip.min + Vector3(0, y, 0), tip.max + Vector3(0, y, 0)};
        if (at.min.y < screen.min.y || at.max.y > screen.max.y) continue;
        const auto touches = [&at](const Engine::Bounds& box) { return !box.IsEmpty() && at.Overlaps(box); };
        if (std::none_of(keepOff.begin(), keepOff.end(), touches)) return y;
    }
    return std::nullopt;
}

}  // namespace

void PlaceOverScenePoint(SceneObject& object, Vector3 scenePoint, Vector3 offset) {
    const auto sceneCamera = Engine::Camera::GetMain();
    if (!sceneCamera) return;
    object.SetPosition(UIMgr::S()->uiRoot()->uiCamera()->ViewportToWorld(sceneCamera->WorldToViewport(scenePoint)));
    Flatten(object, offset);
}

void TestGuidePanel::Describe(Engine::Fields<TestGuidePanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_BtnClose", &TestGuidePanel::m_BtnClose);
    fields.Required("m_ObjMask", &TestGuidePanel::m_ObjMask);
    fields.Required("m_ObjHand", &TestGuidePanel::m_ObjHand);
    fields.Required("m_ObjTips", &TestGuidePanel::m_ObjTips);
    fields.Required("m_ObjTipsClose", &TestGuidePanel::m_ObjTipsClose);
    fields.Required("m_TxtTips", &TestGuidePanel::m_TxtTips);
    fields.Required("m_TrsTargetRoot", &TestGuidePanel::m_TrsTargetRoot);
    // Made at run time; listed so that play scripts can name it.
    fields.Optional("m_Target", &TestGuidePanel::m_Target);
}

void TestGuidePanel::OnUIInit() {
    ClosingPanel::OnUIInit();
    m_BtnClose->clicked.Add({this, &TestGuidePanel::OnClick});
}

void TestGuidePanel::OnPanelOpen(const Args& args) {
    if (args.empty()) return;
    m_Config = TDTestGuideConfigTable::GetData(static_cast<int>(args.Get<TestGuideMgr::Type>(0)));
    if (!m_Config) return HideSelfWithAnim();

    m_ObjMask->SetActive(m_Config->isMask());
    m_ObjTips->SetActive(!m_Config->tips().empty());
    m_TxtTips->SetText(m_Config->tips());
    if (m_Config->isPause()) Engine::Time::SetScale(0);

    m_Source = args.TryGet<Handle<SceneObject>>(1).value_or(nullptr);
    if (m_Source) CopySource();
    Arrange();
}

void TestGuidePanel::CopySource() {
    // Made where it can't wake, until it has been stripped.
    m_Target = Engine::Instantiate(m_Source, UIMgr::S()->uiRoot()->hideRoot());
    if (m_Config->isUI()) StripBehaviour(*m_Target);
    m_Target->SetParent(m_TrsTargetRoot, Engine::Keep::Local);
    m_Target->SetLayerWithChildren(LayerDefine::LAYER_UI);
    m_Target->SetLocalScale(Vector3(m_Config->scale()));
    if (!m_Config->isUI()) return m_Target->SetLocalEuler({0, 180, 0});

    // Its new parent has another rectangle, which it must not stretch with.
    const Engine::Rect rect = UIRect::Of(*m_Source);
    const auto place = UIRect::Ensure(m_Target);
    place->SetAnchors(Vector2(0.5f), Vector2(0.5f));
    place->SetPivot(-rect.GetMin() / glm::max(rect.GetSize(), 1.0f));
    place->SetSize(rect.GetSize());

    m_TargetButton = m_Target->GetComponentInChildren<Button>();
    for (const auto& button : m_Target->GetComponentsInChildren<Button>())
        button->clicked.Add({this, &TestGuidePanel::OnClick});
}

void TestGuidePanel::Arrange() {
    if (!m_Config) return;
    if (m_Source && m_Target && m_Config->isUI() && !m_Config->isScene()) {
        m_Target->SetPosition(m_Source->GetPosition());
        Flatten(*m_Target);
    } else if (m_Source && m_Target) {
        PlaceOverScenePoint(*m_Target, m_Source->GetPosition());
    }

    const bool canTapCopy = CanTapCopy();
    const bool tapAnywhere = m_Config->isTapClose() || !canTapCopy;
    m_BtnClose->GetObject()->SetActive(tapAnywhere);
    m_ObjTipsClose->SetActive(tapAnywhere);
    const bool hasTarget = m_Config->isUI() ? canTapCopy : m_Target != nullptr;
    m_ObjHand->SetActive(m_Config->isHand() && hasTarget);
    if (!hasTarget) return;

    const Spacing spacing = m_Config->isUI() ? kAroundUI : kAroundModel;
    Vector3 middle = m_Target->GetLocalPosition();
    if (m_Config->isUI()) middle += Vector3(UIRect::Of(*m_Target).GetCenter() * m_Config->scale(), 0);
    m_ObjHand->SetLocalPosition(middle + Vector3(spacing.hand, -kHandDrop, 0));
    if (!m_Config->isUI()) return PlaceTip(middle.y, spacing.tip);
    const float touching = (UIRect::Of(*m_Target).height * m_Config->scale() + UIRect::Of(*m_ObjTips).height) / 2;
    PlaceTip(middle.y, std::max(spacing.tip, touching));
    if (const std::optional<float> clear = FindClearTip()) m_ObjTips->SetLocalPosition({0, *clear, 0});
}

// What a step points at, and what its words speak of, hangs together with its target: the card that a button belongs
// to, the rows of figures that a purchase raises. So the tip keeps clear of its hand and of the target's group: the
// words and buttons of the target's screen that lie close to it, or to another of the group. It stays where it is if
// nothing of that is in the way, and otherwise takes the nearest place, above or below, where nothing is. On a screen
// too crowded for that, the group is drawn tighter, down to what touches the target; where even that leaves no room,
// the tip stays.
std::optional<float> TestGuidePanel::FindClearTip() const {
    const std::optional<PanelSpace> space = PanelSpace::Of(Object());
    const Engine::Bounds tip = RestingBox(*m_ObjTips, *m_ObjTips);
    const Engine::Bounds target = RestingBox(*m_Target, Object());
    if (!space || !m_Source || tip.IsEmpty() || target.IsEmpty()) return std::nullopt;
    const std::vector<Engine::Bounds> around = ReadableAround(*space, *m_Source);
    const Engine::Bounds hand = m_ObjHand->IsActiveInHierarchy() ? RestingBox(*m_ObjHand, Object()) : Engine::Bounds{};
    for (const float gap : kTogether) {
        const std::vector<Engine::Bounds> keepOff{GroupAround(target, around, gap), hand};
        if (const auto place = FindPlaceClearOf(keepOff, tip, target, *space, m_ObjTips->GetLocalPosition().y))
            return place;
    }
    return std::nullopt;
}

// Above the target, or below it and its hand where the screen ends too soon.
void TestGuidePanel::PlaceTip(float targetY, float distance) {
    const float room = UIRect::Of(Object()).GetMax().y - UIRect::Of(*m_ObjTips).GetMax().y;
    m_ObjTips->SetLocalPosition(
        {0, targetY + distance <= room ? targetY + distance : targetY - distance - 2 * kHandDrop, 0});
}

bool TestGuidePanel::CanTapCopy() const {
    if (!m_TargetButton || !m_TargetButton->IsActiveAndEnabled() || !m_TargetButton->IsInteractive()) return false;
    const std::optional<Engine::Rect> place = Engine::GetScreenRect(m_TargetButton->Object());
    return place && place->width > 0 &&
           Engine::Rect::FromCorners({}, Engine::Screen::GetSize()).Contains(place->GetCenter());
}

Handle<SceneObject> TestGuidePanel::GetTapTarget() const {
    if (!m_Config) return {};
    return (CanTapCopy() ? m_TargetButton : m_BtnClose)->GetObject();
}

void TestGuidePanel::OnClick() {
    const auto config = m_Config;
    if (!config) return;
    if (TestGuideMgr::GetTaps(config->iD()) >= config->callbackCount() - 1) {
        CloseSelfPanel();
        Engine::Time::SetScale(1);
    }
    TestGuideMgr::S()->OnClickCallback(*config);
}

void TestGuidePanel::OnClose() {
    m_Config.reset();
    Engine::DestroyNow(m_Target);
}

void TestGuideItem::Describe(Engine::Fields<TestGuideItem>& fields) {
    fields.Required("m_Type", &TestGuideItem::m_Type);
    fields.Optional("m_TrsWord", &TestGuideItem::m_TrsWord);
    fields.Optional("m_TrsTarget", &TestGuideItem::m_TrsTarget);
    fields.Optional("m_BtnTarget", &TestGuideItem::m_BtnTarget);
    fields.Optional("m_TxtTarget", &TestGuideItem::m_TxtTarget);
}

void TestGuideItem::OnCreate() {
    if (m_BtnTarget) m_BtnTarget->clicked.Add({this, &TestGuideItem::OnClickClose});
}

void TestGuideItem::OnClickClose() {
    Engine::Time::SetScale(1);
    TestGuideMgr::SetTaps(static_cast<int>(m_Type), 1);
    DataAnalysisMgr::S()->CustomEvent("test_guide", static_cast<int>(m_Type));
    UIMgr::S()->ClosePanelAsUIID(UIID::TestGuidePanel);
}

void TestGuideAlaphPanel::Describe(Engine::Fields<TestGuideAlaphPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_BtnClose", &TestGuideAlaphPanel::m_BtnClose);
}

void TestGuideAlaphPanel::OnUIInit() {
    ClosingPanel::OnUIInit();
    m_BtnClose->clicked.Add({this, &TestGuideAlaphPanel::OnClickClose});
}

}  // namespace Torvane::Game
