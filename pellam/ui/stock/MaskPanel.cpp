/*
 * Runs a mask image's alpha up to 0.8 when the panel opens and back to 0 when it closes.
 */
#include "pellam/ui/stock/MaskPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace Pellam {
namespace {

constexpr float kOpenAlpha = 0.8f;
constexpr float kFadeSeconds = 0.4f;

}  // namespace

void MyMaskPanel::Describe(Engine::Fields<MyMaskPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Required("m_BgImage", &MyMaskPanel::m_BgImage);
}

void MyMaskPanel::OnOpen() {
    m_BgImage->SetAlpha(0);
    FadeTo(kOpenAlpha);
}

void MyMaskPanel::FadeTo(float alpha) {
    // A fade still running would otherwise compete with the new one for the same alpha.
    Engine::Tweens::KillAll(m_BgImage);
    Engine::Tweens::Fade(m_BgImage, alpha, kFadeSeconds);
}

}  // namespace Pellam
