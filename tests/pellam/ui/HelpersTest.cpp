/*
 * Checks small UI helpers on objects built from templates: screen capture, scaling tweens, star
 * flicker, tap areas and scroll limits. A test shows the object, starts the helper, lets frames or
 * seconds pass and then reads scale, alpha, pixels or position, because the effects need time to
 * reach the state being checked.
 */
#include "base/File.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/ScrollArea.h"
#include "pellam/ui/CaptureHelper.h"
#include "pellam/ui/layout/TweenHelper.h"
#include "pellam/ui/widgets/BubbleAnim.h"
#include "pellam/ui/widgets/MotionWidgets.h"
#include "tests/support/PanelTest.h"

using namespace Pellam;

namespace {

using UIHelpers = Testing::PanelTest;

TEST_F(UIHelpers, AShareCaptureTakesItsRectangleWithoutWhatHidesFromIt) {
    const auto card = Show(R"(
UIRect: {size: [200, 100]}
Image: {}
children:
  - {name: Low, position: [-100, -50, 0]}
  - {name: High, position: [100, 50, 0]}
  - {name: Share, UIRect: {size: [80, 80]}, Image: {color: [0, 0, 0]}, ShareHideComponment: {}}
  - {name: Spare, ShareHideComponment: {}})");
    // Spare is off before the capture and must stay off after it, so the capture may switch back
    // on only what it hid itself.
    card->Find("Spare")->SetActive(false);
    Step();
    std::string file;
    UI()->StartRoutine(CaptureHelper::CaptureAsUITransform(
        "card", card->Find("Low"), card->Find("High"), [&](bool, const std::string& path) { file = path; }, true));
    Step(2);

    const auto picture = Engine::Texture::Decode(Base::ReadFile(file).value());
    // The 200 by 100 units between Low and High come out at 0.72 pixels a unit, 144 by 72. The
    // centre (72, 36) lies under the black Share, so a bright pixel there shows that Share was
    // left out.
    EXPECT_NEAR(picture->GetWidth(), 144, 1);
    EXPECT_NEAR(picture->GetHeight(), 72, 1);
    EXPECT_GT(picture->GetBitmap().GetPixel(72, 36).r, 0.9f);
    EXPECT_GT(picture->GetBitmap().GetPixel(4, 4).r, 0.9f);
    EXPECT_TRUE(card->Find("Share")->IsActiveSelf());
    EXPECT_FALSE(card->Find("Spare")->IsActiveSelf());
}

TEST_F(UIHelpers, ScaleRecipesPeakAndComeToRest) {
    const auto object = Show("Image: {}");
    const auto image = object->GetComponent<Engine::Image>();
    bool won = false;
    // Scales are the object's own, from a start of 2: the pop's 2.4 is 1.2 times the start, and
    // the breath peaks at 2.2 and rests at 1.8, a tenth either side.
    const struct {
        std::function<Engine::Tween()> play;
        float peakTime, peak, rest;
    } cases[] = {
        {[&] { return BubbleAnim::PlayPopAction(object, 1); }, 0.6f, 2.4f, 2},
        {[&] { return BubbleAnim::PlayBubbleAction(object, 1, 1, 1); }, 0.5f, 2.05f, 2},
        {[&] { return BubbleAnim::PlayBubbleAction2(object, 1, 0.5f, 1); }, 1.5f, 2.2f, 2},
        {[&] { return BubbleAnim::PlayBreathEffect(object, 1, 2); }, 3.3f, 2.2f, 1.8f},
        {[&] { return TweenHelper::DoScale(object, 3, 1, 2); }, 1.5f, 3, 2},
        {[&] {
             return TweenHelper::DoSpriteScale(
                 image, [&](bool win) { won = win; }, true);
         },
         2, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The case before may have left another scale, such as 1.8, and the peaks below count on
        // 2.
        object->SetLocalScale(Vector3(2));
        const Engine::Tween tween = c.play();
        Wait(c.peakTime);
        EXPECT_NEAR(object->GetLocalScale().x, c.peak, 0.03f);
        ASSERT_TRUE(StepUntil([&] { return !tween.IsActive(); }, 3));
        EXPECT_NEAR(object->GetLocalScale().x, c.rest, 1e-3f);
    }
    EXPECT_TRUE(won);
}

TEST_F(UIHelpers, AFlashOfTheStarsEndsTheirTwinkling) {
    const auto sky = Show("{Image: {}, StarAnim: {}}");
    const auto alpha = [&] { return sky->GetComponent<Engine::Image>()->GetColor().a; };
    sky->GetComponent<StarAnim>()->ShowOnce();
    // The single flash has faded by now, and the flicker must not come back while the next check
    // keeps looking.
    Wait(2.6);
    EXPECT_FALSE(StepUntil([&] { return alpha() > 0; }, 8));

    sky->GetComponent<StarAnim>()->ShowLoop();
    for (int flash = 0; flash < 3; ++flash) {
        EXPECT_TRUE(StepUntil([&] { return alpha() > 0.9f; }, 1.8));
        EXPECT_TRUE(StepUntil([&] { return alpha() < 0.05f; }, 0.8));
    }
}

TEST_F(UIHelpers, ARaycastAreaStillCatchesTapsOnItsHiddenLayer) {
    // There is no Image here, so the tap has only RaycastArea to land on.
    const auto catcher = Show("{UIRect: {size: [200, 200]}, RaycastArea: {}, Button: {}}");
    const auto clicks = CountClicks(catcher);
    const Vector2 point = ScreenPointOf(catcher);
    Step(2);
    Tap(point);
    EXPECT_EQ(*clicks, 1);
}

TEST_F(UIHelpers, AProtectedScrollAreaStaysWithinItsEnds) {
    const auto area = Show(R"(
UIRect: {size: [200, 200]}
Image: {}
ScrollArea: {content: Content}
ScrollRectProtect: {}
children: [{name: Content, UIRect: {size: [200, 600]}}])")
                          ->GetComponent<Engine::ScrollArea>();
    Step();
    // The content can travel 400 units, so 1.5 asks for 600, which is 200 past the end; the next
    // step brings the share back to 1.
    area->SetVerticalShare(1.5f);
    Step();
    EXPECT_NEAR(area->GetScrollShare().y, 1, 1e-3f);
}

}  // namespace
