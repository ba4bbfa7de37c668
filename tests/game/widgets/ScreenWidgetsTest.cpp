/*
 * Spawns one widget at a time from a short scene description on a 1080 by 2340 screen, drives it
 * and checks what a player would see. Pointer events go straight to the object, and time passes
 * through Wait, Step and StepUntil, so each check holds for the moment the preceding wait has
 * reached. The expected numbers follow from the sizes, scales and times written in the tests
 * themselves.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/widgets/CameraEffectBase.h"
#include "game/widgets/LoopingMotions.h"
#include "game/widgets/PressAndHoldButton.h"
#include "game/widgets/ShowFps.h"
#include "tests/support/EngineTest.h"

namespace Torvane::Game {
namespace {

using Engine::Image;
namespace Pointer = Engine::Pointer;

class ScreenWidgets : public Testing::EngineTest {
protected:
    ScreenWidgets() : EngineTest(OnATallPhone()) {}

    // Static because the base class needs the options before this object has been built. The ratio
    // matters to the design area test: the width equals its 1080 while the height exceeds its
    // 1920.
    static Engine::ApplicationOptions OnATallPhone() {
        Engine::ApplicationOptions options = DefaultOptions();
        options.width = 1080;
        options.height = 2340;
        return options;
    }
};

TEST_F(ScreenWidgets, ALongPressIsReportedOnceAndALockedButtonReportsNothing) {
    const auto object = Spawn(R"(
        scale: 2
        Image: {sprite: button_green}
        PressAndHoldButton: {m_ImgFill: Fill, m_SprDisable: button_grey}
        children: [{name: Fill, Image: {fill: left, amount: 0}}])");
    const auto button = object->GetComponent<PressAndHoldButton>();
    const auto fill = object->Find("Fill")->GetComponent<Image>();
    // Never cleared between the two passes, so the same text after the second one proves that the
    // locked button added nothing.
    std::string heard;
    button->onHoldEnough.Add([&](Handle<SceneObject>) { heard += "hold "; });
    button->onPointerUp.Add([&] { heard += "up "; });
    button->onClick.Add([&](Handle<SceneObject>) { heard += "click "; });

    for (const bool interactable : {true, false}) {
        button->interactable = interactable;
        Pointer::SendPress(object);
        Wait(0.2);
        // Half full after 0.2 seconds means that a hold takes about 0.4. The next wait of a full
        // second goes well past that, which shows that the hold is reported once and the fill
        // drops back to 0 while the pointer is still down.
        EXPECT_NEAR(fill->GetFillAmount(), interactable ? 0.5f : 0, 0.05f);
        EXPECT_FLOAT_EQ(object->GetLocalScale().x, interactable ? 1.9f : 2);
        Wait(1);
        EXPECT_EQ(fill->GetFillAmount(), 0);
        Pointer::SendRelease(object);
        Pointer::SendClick(object);
        EXPECT_EQ(heard, "hold up click ");
    }
    EXPECT_EQ(object->GetComponent<Image>()->GetSprite(), Engine::Assets::Find<Engine::Sprite>("button_grey"));
}

TEST_F(ScreenWidgets, ADesignAreaGrowsWithATallScreen) {
    const auto free = Spawn("{UIRect: {size: [1080, 1920]}, UIContentScaler: {}, children: [{name: Only}]}");
    const auto locked = Spawn("{UIRect: {size: [1080, 1920]}, UIContentScaler: {lockX: true}}");
    Step(2);
    // The scale is the larger of the two ratios: 2340 / 1920 = 1.21875 against 1080 / 1080 = 1.
    // The free area becomes 1080 * 1.21875 = 1316.25 wide and its child is scaled by the same
    // factor, while lockX keeps the width at 1080.
    EXPECT_NEAR(Engine::UIRect::Of(*free).width, 1316.25f, 0.01f);
    EXPECT_NEAR(Engine::UIRect::Of(*free).height, 2340, 0.01f);
    EXPECT_FLOAT_EQ(free->GetChild(0)->GetLocalScale().x, 1.21875f);
    EXPECT_EQ(Engine::UIRect::Of(*locked).width, 1080);
}

TEST_F(ScreenWidgets, OnlyFixedSizeLetteringIsScaledToItsFontSize) {
    const auto fixed = Spawn("{Text: {size: 48}, BitmapFontScaling: {bitmapFontOriginScale: 32}}");
    const auto scalable = Spawn("{Text: {size: 48}, BitmapFontScaling: {}}");
    Step();
    // 48 / 32 = 1.5. Without an origin scale there is nothing to divide by, and the object keeps
    // its scale of 1.
    EXPECT_EQ(fixed->GetLocalScale(), Vector3(1.5f));
    EXPECT_EQ(scalable->GetLocalScale(), Vector3(1));
}

TEST_F(ScreenWidgets, OneEndStopsASpinThatWasStartedTwice) {
    const auto object = Spawn("RotateSelf: {}");
    const auto spinner = object->GetComponent<RotateSelf>();
    spinner->StartRotate();
    Wait(0.6);
    spinner->StartRotate();
    Wait(0.15);
    spinner->EndRotate();
    Wait(0.1);
    // Half a turn over the 0.75 seconds from the first start to the end is 240 degrees a second if
    // the rate is steady. A second spin left running would add 24 degrees in the last 0.1 second,
    // more than the 15 allowed.
    EXPECT_NEAR(object->GetLocalEuler().z, 180, 15);
}

TEST_F(ScreenWidgets, ASparkRisesAndStartsOver) {
    const auto spark = Spawn("AnimMoveUp: {}");
    // An assertion, because a spark that never rose would already be below 10 and pass the second
    // check.
    ASSERT_TRUE(StepUntil([&] { return spark->GetLocalPosition().y > 150; }, 6.5));
    EXPECT_TRUE(StepUntil([&] { return spark->GetLocalPosition().y < 10; }, 3));
}

TEST_F(ScreenWidgets, TheFrameRateIsMeasured) {
    const auto meter = ShowFps::S();
    Wait(1.2);
    EXPECT_NEAR(meter->fps(), 60, 0.5f);
}

TEST_F(ScreenWidgets, ACameraEffectKeepsAMaterialForItsShader) {
    const auto effect = Spawn("CameraEffectBase: {}")->GetComponent<CameraEffectBase>();
    EXPECT_EQ(effect->Material(), nullptr);
    // The second pass swaps in another shader, so a material kept from the first pass must not be
    // handed out with the old one. Within a pass, asking twice must give the same material.
    for (int i = 0; i < 2; ++i) {
        effect->shader = std::make_shared<Engine::Shader>(Engine::Shader::Family::Flat);
        const auto material = effect->Material();
        EXPECT_EQ(material->GetShader(), effect->shader);
        EXPECT_EQ(effect->Material(), material);
    }
    // A material has already been made for this shader by now, and still none may be returned once
    // the shader is unsupported.
    effect->shader->MarkUnsupported();
    EXPECT_EQ(effect->Material(), nullptr);
}

}  // namespace
}  // namespace Torvane::Game
