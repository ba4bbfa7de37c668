#include "tools/drive/Fight.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/core/UIID.h"
#include "game/core/combat/BattleData.h"
#include "game/world/battle/EntityMgr.h"
#include "game/world/battle/FpsBattleMgr.h"
#include "game/world/battle/player/FpsPlayerBase.h"
#include "game/world/shared/Tags.h"
#include "pellam/ui/AbstractPanel.h"
#include "pellam/ui/UIMgr.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Tutorial.h"

namespace Drive {
namespace {

using namespace Torvane::Game;

constexpr float kReactionSeconds = 0.25f;
constexpr float kFastestDrag = 700;  // Pixels a second.
constexpr float kClosingRate = 9;    // The share of the remaining way that a second would cover.
// The finger stays within this part of the screen's size from the middle, clear of the buttons.
constexpr float kReach = 0.3f;
// A threat must be this much nearer than the present one to draw the aim away.
constexpr float kLoyalty = 0.6f;
// What a part's distance is multiplied by: a head beats its body, and a meteorite nearly everything.
constexpr float kVitalAppeal = 0.8f;
constexpr float kMeteoriteAppeal = 0.3f;
// A blind sweep crosses this part of the screen's width on either side of the middle, once a period.
constexpr float kSweepReach = 0.25f;
constexpr float kSweepPeriod = 2.5f;

Vector3 CenterOf(const Engine::Collider& part) { return part.Object().TransformPoint(part.GetCenter()); }

bool IsOpen(UIID id) {
    const auto panels = UIMgr::Existing();
    const auto panel = panels ? panels->FindPanel(id) : nullptr;
    return panel && panel->Object().IsActiveInHierarchy();
}

}  // namespace

void Gunner::Act() {
    if (!m_Battle && IsOpen(UIID::GamingPanel)) {
        const Handle<EntityBase> player = EntityMgr::S()->FindEntity(FpsBattleData::S()->playerId);
        m_Battle = player ? player.As<FpsPlayerBase>()->battle() : nullptr;
    }
    if (!m_Battle || m_Battle->isDecided() || IsOpen(UIID::LoadingPanel)) return LiftFinger();

    const Vector2 screen = Engine::Screen::GetViewport().GetSize();
    if (!m_Finger) {
        m_Finger = screen / 2.0f;
        return Engine::Input::QueuePointerPress(*m_Finger);
    }
    m_Aim == Aim::Blind ? Sweep() : Track();
}

void Gunner::Track() {
    const Vector2 screen = Engine::Screen::GetViewport().GetSize();
    ChooseTarget(m_Battle->player()->eye()->GetPosition());
    const float seconds = Engine::Time::UnscaledDelta();
    m_Hesitation -= seconds;
    if (!m_Target || m_Hesitation > 0) return;

    const Vector2 drag = DragNeeded();
    *m_Finger += Engine::Normalized(drag) * std::min(glm::length(drag) * kClosingRate, kFastestDrag) * seconds;
    Engine::Input::QueuePointerMove(*m_Finger);
    const Vector2 stretch = glm::abs(*m_Finger / screen - 0.5f);
    if (std::max(stretch.x, stretch.y) > kReach) LiftFinger();
}

void Gunner::Sweep() {
    const float width = Engine::Screen::GetViewport().GetSize().x;
    m_SweepSeconds += Engine::Time::UnscaledDelta();
    const float phase = m_SweepSeconds / kSweepPeriod * 2 * std::numbers::pi_v<float>;
    m_Finger->x = width * (0.5f + kSweepReach * std::sin(phase));
    Engine::Input::QueuePointerMove(*m_Finger);
}

void Gunner::LiftFinger() {
    if (std::exchange(m_Finger, std::nullopt)) Engine::Input::QueuePointerRelease();
}

void Gunner::ChooseTarget(Vector3 eye) {
    Handle<Engine::Collider> best;
    float nearest = std::numeric_limits<float>::infinity();
    for (Engine::Collider* part : Engine::Collider::GetEnabled()) {
        if (!Tags::IsEnemyPart(part->Object())) continue;
        float distance = glm::distance(eye, CenterOf(*part));
        if (Tags::IsVital(part->Object())) distance *= kVitalAppeal;
        if (part->Object().HasTag(Tags::kEnemyAtk)) distance *= kMeteoriteAppeal;
        if (m_Target == Handle(part)) distance *= kLoyalty;
        if (distance >= nearest) continue;
        nearest = distance;
        best = part;
    }
    if (std::exchange(m_Target, best) != best) m_Hesitation = kReactionSeconds;
}

Vector2 Gunner::DragNeeded() const {
    const Handle<FpsPlayerBase> player = m_Battle->player();
    const Vector3 way =
        glm::inverse(player->Object().GetRotation()) * (CenterOf(*m_Target) - player->eye()->GetPosition());
    const float ahead = std::max(way.z, 0.01f);
    const Vector3 aim = m_Battle->aimPoint()->GetLocalPosition();
    const Vector2 wanted = aim.x * Vector2(way.x / ahead, way.y / std::hypot(way.x, ahead));
    return (wanted - Vector2(-aim.z, aim.y)) * FpsBattleMgr::kPixelsPerUnit;
}

bool Fight(Driver& driver, double seconds, FightUntil goal, Aim aim) {
    const double deadline = Engine::Time::RealSeconds() + seconds;
    Gunner gunner(aim);
    while (Engine::Time::RealSeconds() < deadline) {
        if (goal == FightUntil::BossComes && IsOpen(UIID::BossTipsPanel)) {
            gunner.LiftFinger();
            return true;
        }
        if (IsOpen(UIID::TestGuidePanel)) {
            gunner.LiftFinger();
            TapTutorialStep(driver);
        } else if (IsOpen(UIID::VictoryPanel) || IsOpen(UIID::DefeatedPanel)) {
            gunner.LiftFinger();
            driver.Step();
            return true;
        }
        gunner.Act();
        driver.Step();
    }
    gunner.LiftFinger();
    return false;
}

}  // namespace Drive
