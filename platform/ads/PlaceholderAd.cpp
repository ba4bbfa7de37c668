#include "platform/ads/PlaceholderAd.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "platform/ads/AdPlaceholderCard.h"

namespace Platform {
namespace {

AdAnswer s_Answer = AdAnswer::Reward;
Engine::Handle<AdPlaceholderCard> s_Card;

}  // namespace

void SetAdAnswer(AdAnswer answer) { s_Answer = answer; }

AdAnswer GetAdAnswer() { return s_Answer; }

bool ShowPlaceholderAd(bool isRewarded, std::function<void(bool isComplete)> onEnd) {
    const auto card = Engine::Assets::LoadResource<Engine::Template>("UI/AdPlaceholder");
    // Both checks come before `onEnd` is moved, so a refusal leaves it uncalled.
    if (s_Card || !card) return false;
    s_Card = card->Instantiate()->GetComponent<AdPlaceholderCard>();
    s_Card->GetObject()->KeepAcrossScenes();
    // Of the answers only Skip matters to the card.
    s_Card->Play(isRewarded, s_Answer == AdAnswer::Skip, std::move(onEnd));
    return true;
}

}  // namespace Platform
