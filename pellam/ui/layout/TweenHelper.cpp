/*
 * Builds tweens for turns, scrolling, typed text, pauses and scaling, and returns them to the
 * caller. Turns and scrolling go through a getter and a setter on the target, text through a count
 * of characters, and the scale effects through sequences of steps.
 */
#include "pellam/ui/layout/TweenHelper.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollArea.h"

namespace Pellam {

using Engine::Ease;
using Engine::ScrollArea;
using Engine::Tween;
namespace Tweens = Engine::Tweens;

void TransformHandler::SetDegreeValue(float degrees) {
    // Kept even without a target, so that a tween can read it back. The rotation couldn't supply
    // it, as 370 and 10 degrees look alike.
    m_DegreeValue = degrees;
    if (m_Target) m_Target->SetLocalRotation(Degree2Quaternion(degrees));
}

Tween TweenExtend::DoScrollHorizontal(Handle<ScrollArea> target, float endValue, float duration) {
    return Tweens::Property(
        target, [](ScrollArea& area) { return area.GetScrollShare().x; }, &ScrollArea::SetHorizontalShare, endValue,
        duration);
}

Tween TweenExtend::DoScrollVertical(Handle<ScrollArea> target, float endValue, float duration) {
    return Tweens::Property(
        target, [](ScrollArea& area) { return area.GetScrollShare().y; }, &ScrollArea::SetVerticalShare, endValue,
        duration);
}

Tween TweenExtend::DoCustomRotate(Handle<TransformHandler> handler, float endValue, float duration) {
    return Tweens::Property(handler, &TransformHandler::degreeValue, &TransformHandler::SetDegreeValue, endValue,
                            duration);
}

Tween TweenHelper::DoText(Handle<Engine::Text> label, const std::string& context, float speed) {
    if (!label || context.empty()) return {};
    // The lengths in bytes at which a UTF-8 character ends.
    std::vector<std::size_t> ends{0};
    // A byte of the form 10xxxxxx continues a character, so one ends before any other byte and at
    // the end of the text. "aé" has three bytes and gives 0, 1, 3, so no cut splits a character.
    for (std::size_t i = 1; i <= context.size(); ++i) {
        if (i == context.size() || (context[i] & 0xC0) != 0x80) ends.push_back(i);
    }
    const int length = static_cast<int>(ends.size()) - 1;
    label->SetText({});
    // The lambda holds its own copies of the text and the ends, as it runs after this function has
    // returned. The clamp keeps the index within the ends if an ease overshoots.
    return Tweens::Between(label, 0, length, static_cast<float>(length) * speed,
                           [=](int shown) { label->SetText(context.substr(0, ends[std::clamp(shown, 0, length)])); });
}

Tween TweenHelper::DoDelay(float duration) { return Tweens::Pause(duration); }

Tween TweenHelper::DoSpriteScale(Handle<Engine::Image> image, Run<bool> callback, bool bWin) {
    constexpr float kScaleSeconds = 0.8f;
    constexpr float kHoldSeconds = 2;
    if (!image) return {};
    // Growth starts from the scale that the image has at that point. The callback comes after 0.8
    // + 2 + 0.8 = 3.6 seconds.
    return Tweens::MakeSequence()
        .Then(Tweens::Scale(image->GetObject(), 1.f, kScaleSeconds))
        .Wait(kHoldSeconds)
        .Then(Tweens::Scale(image->GetObject(), 0.f, kScaleSeconds))
        .Call([callback, bWin] { callback(bWin); });
}

Tween TweenHelper::DoScale(Handle<SceneObject> target, float dstValue, float duration, int loop) {
    if (!target) return {};
    // The current scale is read while the sequence is built, before the first step changes it, so
    // the second step leads back to it.
    return Tweens::MakeSequence()
        .Then(Tweens::Scale(target, dstValue, duration / 2).SetEase(Ease::InSine))
        .Then(Tweens::Scale(target, target->GetLocalScale(), duration / 2).SetEase(Ease::OutSine))
        .SetLoops(loop);
}

}  // namespace Pellam
