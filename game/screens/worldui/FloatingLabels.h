#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/world/shared/WorldWidget.h"
#include "pellam/kernel/BigInteger.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Torvane::Game {

// A number that pops up, may drift, fades and returns to its pool.
class FloatingLabel : public WorldWidget {
public:
    static void Describe(Engine::Fields<FloatingLabel>& fields);

    void Recycle() override;

protected:
    struct Motion {
        float scale = 1;  // That it pops to.
        float delay = 0;  // Between the pop and the fade.
        float seconds = 0;
        std::optional<Vector2> drift;  // While it fades.
    };

    // Shows the text at full opacity.
    void Show(std::string text, const Motion& motion);
    // A gain: the short form of the amount in the format, somewhere above the widget.
    void ShowGain(std::string_view format, const BigInteger& value);
    // Puts the text at a random point of that box within the widget.
    void Scatter(Vector2 min, Vector2 max);

    Handle<Engine::Text> m_Label;
    Handle<Engine::Image> m_Icon;  // Optional: stands beside the number, and fades with it.

private:
    void FadeOut(const Motion& motion);
    void StopMoving();
};

// The damage of the player's shot.
class WorldUI_Hit final : public FloatingLabel {
public:
    // `offset` moves it up and to the right, clear of the crosshair.
    void SetValue(const BigInteger& value, bool head, bool crit, bool offset);
};

// The damage of a soldier's bullet: above an idle enemy, or on the part of a battle enemy that it hit.
class WorldUI_HitIdle final : public FloatingLabel {
public:
    void SetValue(const BigInteger& value) { ShowDamage(value, {-50, 80}, {50, 160}); }
    void SetValueFps(const BigInteger& value) { ShowDamage(value, {-10, -10}, {10, 10}); }
    // Adds a further hit to the number on show, where it stands, and pops it again.
    void AddValue(const BigInteger& value);

private:
    void ShowDamage(const BigInteger& value, Vector2 min, Vector2 max);

    BigInteger m_Total;
};

class WorldUI_AddCoin final : public FloatingLabel {
public:
    void SetValue(const BigInteger& value) { ShowGain("+{0}", value); }
};

class WorldUI_AddDiamond final : public FloatingLabel {
public:
    void SetValue(const BigInteger& value) { ShowGain("+{0}", value); }
};

class WorldUI_AddClips final : public FloatingLabel {
public:
    void SetValue(const BigInteger& value) { ShowGain("+ {0}", value); }
};

class WorldUI_Tokens final : public FloatingLabel {
public:
    void SetValue(int value, bool big);
};

class WorldUI_Dollar final : public FloatingLabel {
public:
    void SetValue(float value, bool big);
};

}  // namespace Torvane::Game
