#include "tools/drive/Fight.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "base/Format.h"
#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/UIID.h"
#include "game/core/combat/BattleData.h"
#include "game/world/battle/EntityMgr.h"
#include "game/world/battle/FpsBattleMgr.h"
#include "game/world/battle/player/FpsPlayerBase.h"
#include "game/world/battle/player/Victims.h"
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

// A person. It takes twice as long to notice a threat, and goes for heads too, with a less certain hand.
constexpr float kPersonReactionSeconds = 0.5f;
// The finger is a spring with too little damping: it swings past the mark by about a fifth and comes back.
constexpr float kSwingRate = 10;  // Radians a second.
constexpr float kSwingDamping = 0.45f;
// Where on its target it means to aim strays this far, in pixels, and strays anew this often.
constexpr float kSlip = 10;
constexpr float kSlipSeconds = 0.7f;
// The hand's tremor, in pixels: a slow wander, below a second a swing, so that the view follows it.
constexpr float kTremor = 30;

Vector3 CenterOf(const Engine::Collider& part) { return part.Object().TransformPoint(part.GetCenter()); }

int OwnerOf(const Engine::SceneObject& part) { return Victims::OwnerOf(part); }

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
    switch (m_Aim) {
        case Aim::Practised: Track(); break;
        case Aim::Blind: Sweep(); break;
        case Aim::Person: Swing(); break;
    }
    Measure(Engine::Time::UnscaledDelta());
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

void Gunner::Swing() {
    ChooseTarget(m_Battle->player()->eye()->GetPosition());
    const float seconds = Engine::Time::UnscaledDelta();
    m_Hesitation -= seconds;
    m_TremorSeconds += seconds;
    const auto uniform = [this] { return std::uniform_real_distribution<float>(-1, 1)(m_Random); };
    if (std::fmod(m_TremorSeconds, kSlipSeconds) < seconds) m_Slip = kSlip * Vector2(uniform(), uniform());
    if (!m_Target || m_Hesitation > 0) {
        m_Velocity = {};
        return;
    }

    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    const float t = m_TremorSeconds;
    const Vector2 tremor = kTremor * Vector2(std::sin(kTurn * 0.78f * t) + 0.5f * std::sin(kTurn * 2.22f * t + 1),
                                             std::sin(kTurn * 0.66f * t + 2) + 0.5f * std::sin(kTurn * 1.74f * t));
    const Vector2 miss = DragNeeded() + m_Slip + tremor;
    m_Velocity += (miss * kSwingRate * kSwingRate - m_Velocity * (2 * kSwingDamping * kSwingRate)) * seconds;
    if (glm::length(m_Velocity) > 2 * kFastestDrag) m_Velocity = Engine::Normalized(m_Velocity) * 2.0f * kFastestDrag;
    *m_Finger += m_Velocity * seconds;
    Engine::Input::QueuePointerMove(*m_Finger);
    const Vector2 stretch = glm::abs(*m_Finger / Engine::Screen::GetViewport().GetSize() - 0.5f);
    if (std::max(stretch.x, stretch.y) > kReach) {
        LiftFinger();
        m_Velocity = {};
    }
}

void Gunner::Measure(float seconds) {
    if (!m_Target || !m_Finger) return;
    m_Figures.seconds += seconds;
    m_SinceNewTarget += seconds;
    const Handle<SceneObject> eye = m_Battle->player()->eye();
    for (const Engine::RayHit& hit : Engine::Physics::CastRayAll(eye->GetPosition(), eye->GetForward())) {
        if (hit.object->HasTag(Tags::kGround)) break;
        if (!Tags::IsEnemyPart(*hit.object)) continue;
        m_Figures.onTarget += seconds;
        if (Tags::IsVital(*hit.object)) m_Figures.onVital += seconds;
        if (m_Reacting && OwnerOf(*hit.object) == OwnerOf(m_Target->Object())) {
            m_Reacting = false;
            m_Figures.reactionSeconds += m_SinceNewTarget;
            ++m_Figures.reactions;
        }
        break;
    }
}

void Gunner::Sweep() {
    ChooseTarget(m_Battle->player()->eye()->GetPosition());  // Only for the figures: the sweep follows nothing.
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
    const Handle<Engine::Collider> previous = std::exchange(m_Target, best);
    if (previous == best) return;
    // A person who looks from a zombie's body to its head has noticed the zombie already.
    if (m_Aim == Aim::Person && previous && best && OwnerOf(previous->Object()) == OwnerOf(best->Object())) return;
    m_Hesitation = m_Aim == Aim::Person ? kPersonReactionSeconds : kReactionSeconds;
    m_Reacting = true;
    m_SinceNewTarget = 0;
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

std::string AimFigures::ToString() const {
    const auto share = [](double part, double whole) { return whole > 0 ? 100 * part / whole : 0.0; };
    return Base::Format("reaction {0:F2} s, on target {1:F0}%, heads {2:F0}% of hits",
                        reactions > 0 ? reactionSeconds / reactions : 0.0, share(onTarget, seconds),
                        share(onVital, onTarget));
}

bool Fight(Driver& driver, double seconds, FightUntil goal, Aim aim, AimFigures* figures) {
    const double deadline = Engine::Time::RealSeconds() + seconds;
    Gunner gunner(aim);
    const auto stop = [&](bool decided) {
        gunner.LiftFinger();
        if (figures) *figures = gunner.figures();
        return decided;
    };
    while (Engine::Time::RealSeconds() < deadline) {
        if (goal == FightUntil::BossComes && IsOpen(UIID::BossTipsPanel)) return stop(true);
        if (IsOpen(UIID::TestGuidePanel)) {
            gunner.LiftFinger();
            TapTutorialStep(driver);
        } else if (IsOpen(UIID::VictoryPanel) || IsOpen(UIID::DefeatedPanel)) {
            driver.Step();
            return stop(true);
        }
        gunner.Act();
        driver.Step();
    }
    return stop(false);
}

}  // namespace Drive
