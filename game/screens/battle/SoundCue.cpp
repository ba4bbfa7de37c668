/*
 * Plays m_Sound by its clip name through AudioMgr whenever the component is enabled, so a clip
 * must be assigned.
 */
#include "game/screens/battle/SoundCue.h"

#include "engine/audio/AudioClip.h"
#include "pellam/resources/audio/AudioMgr.h"

namespace Torvane::Game {

void SoundCue::Describe(Engine::Fields<SoundCue>& fields) { fields.Required("m_Sound", &SoundCue::m_Sound); }

void SoundCue::OnEnable() { AudioMgr::S()->PlaySound(m_Sound->GetName()); }

}  // namespace Torvane::Game
