/*
 * Covers a scene change with a street picture and a row of letters that jump in waves, and hides
 * itself when the scene has loaded. Opening loads the picture, plays the first wave and starts a
 * repeating timer for the later ones. Closing lands the letters, stops the timer and gives the
 * picture back, so the next opening loads it again.
 */
#include "game/screens/startup/LoadingPanel.h"

#include "base/StartTrace.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "pellam/kernel/RandomHelper.h"
#include "pellam/kernel/Timer.h"
#include "pellam/resources/ResLoader.h"

namespace Torvane::Game {
namespace {

constexpr std::string_view kStreet = "loading_street";
constexpr float kLetterDelay = 0.1f;
constexpr float kWaveTail = 0.3f;
constexpr float kJumpSeconds = 0.4f;
// In world units.
constexpr float kLowestJump = 0.3f;
constexpr float kHighestJump = 0.5f;

}  // namespace

void LoadingPanel::Describe(Engine::Fields<LoadingPanel>& fields) {
    fields.Inherit<AbstractAnimPanel>();
    fields.Required("m_TrsRootTexts", &LoadingPanel::m_TrsRootTexts);
    fields.Required("m_ImgStreet", &LoadingPanel::m_ImgStreet);
}

void LoadingPanel::OnUIInit() {
    ClosingPanel::OnUIInit();
    m_LoadingTexts = m_TrsRootTexts->GetComponentsInChildren<Engine::Text>();
    // Ten letters give 1.3 seconds: the last one sets off at 0.9 and lands 0.4 later, just as the
    // next wave is due. A change to the jump's length must therefore be matched in the tail.
    m_TotalDelay = static_cast<float>(m_LoadingTexts.size()) * kLetterDelay + kWaveTail;
}

void LoadingPanel::OnOpen() {
    ClosingPanel::OnOpen();
    // A loader still held from an earlier opening is kept and not allocated twice.
    if (!m_StreetLoader) {
        m_StreetLoader = ResLoader::Allocate("LoadingPanel");
        m_ImgStreet->SetSprite(m_StreetLoader->LoadSync<Engine::Sprite>(kStreet));
    }
    RegisterEvent<SceneLoadedEvent>({this, [this](const SceneLoadedEvent&) { HideSelfWithAnim(); }});
    // If the panel is opened again without a close, the old timer would go on forever once its id
    // was overwritten.
    Timer::Cancel(m_TimerId);
    Jump(0);
    m_TimerId = Timer::S()->Post2Scale({this, &LoadingPanel::Jump}, m_TotalDelay, Timer::kForever);
}

void LoadingPanel::OnClose() {
    ClosingPanel::OnClose();
    LandLetters();
    Timer::CancelAndClear(m_TimerId);
    ReleaseStreet();
    // The first loading screen is the start's, and the trace of the start ends with it.
    Base::StartTrace::Mark("home");
    Base::StartTrace::Finish();
}

void LoadingPanel::BeforDestroy() {
    ClosingPanel::BeforDestroy();
    // Covers a panel destroyed while still open, when OnClose has not released the picture.
    ReleaseStreet();
}

// Its bundle holds nothing else, and closes with the last loader that holds it.
void LoadingPanel::ReleaseStreet() {
    // The image lets go of the sprite before its loader is given back, so that it doesn't point
    // into a closed bundle.
    m_ImgStreet->SetSprite(nullptr);
    ResLoader::RecycleAndClear(m_StreetLoader);
}

void LoadingPanel::Jump(int /*tick*/) {
    // Each jump ends where its letter is now, so the letters must be at rest first; one caught in
    // the air would take that height as its new ground.
    LandLetters();
    for (float index = 0; const Handle<Engine::Text>& text : m_LoadingTexts) {
        const Handle<SceneObject> letter = text->GetObject();
        // In the parent's space, since the panel is moved as it opens and closes.
        const float height = RandomHelper::Range(kLowestJump, kHighestJump) / letter->GetWorldScale().y;
        // The height was divided by the scale: a jump of 0.4 world units at scale 2 is 0.2 here.
        // The delays run 0, 0.1, 0.2 and so on, which makes the wave.
        Engine::Tweens::JumpLocal(letter, letter->GetLocalPosition(), height, 1, kJumpSeconds)
            .SetDelay(index++ * kLetterDelay);
    }
}

void LoadingPanel::LandLetters() {
    for (const Handle<Engine::Text>& text : m_LoadingTexts) Engine::Tweens::CompleteAll(text->GetObject());
}

}  // namespace Torvane::Game
