/*
 * Announces a weapon's crosshair by an event when it starts, moves it to the overlay, and flashes
 * it red for 0.2 seconds at each shot.
 */
#include "game/world/battle/player/FpsCrosshair.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "game/world/shared/WorldOverlay.h"

namespace Torvane::Game {

void FpsCrosshair::Describe(Engine::Fields<FpsCrosshair>& fields) { fields.Required("m_Anim", &FpsCrosshair::m_Anim); }

void FpsCrosshair::OnStart() {
    Events::Send(RegCrosshairEvent{Handle<Engine::Component>(this)});
    NormalColor();
    if (const Handle<WorldOverlay> ui = WorldOverlay::S()) Object().SetParent(ui->layer(), Engine::Keep::Local);
    Object().SetLocalPosition(Vector3(0));
    Object().SetLocalScale(Vector3(1));
}

void FpsCrosshair::HitColor() {
    constexpr float kRedSeconds = 0.2f;
    Paint(Color::Red);
    // Without this a timer from an earlier shot would end the flash early: after shots at 0 and
    // 0.15 seconds it turns white at 0.35, not 0.2.
    Timer::Cancel(m_Timer);
    m_Timer = Timer::S()->Post2Scale({this, [this](int) { NormalColor(); }}, kRedSeconds);
}

void FpsCrosshair::ShowAnim() {
    for (const auto& clip : m_Anim->GetClips()) m_Anim->Play(clip->GetName());
    HitColor();
}

void FpsCrosshair::Paint(Color color) {
    // Each direct child must carry an Image.
    for (const SceneObject* part : Object().Children()) part->GetComponent<Engine::Image>()->SetColor(color);
}

}  // namespace Torvane::Game
