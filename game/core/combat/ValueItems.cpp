/*
 * Turns a value's type and amount into the sprite, caption and texts of a row, with one switch for
 * a weapon's stat sheet and another for an item's sheet. The first takes numbers already written
 * as text and adds only signs and units. The second formats the number itself, and marks which
 * types a sheet lists.
 */
#include "game/core/combat/ValueItems.h"

#include "base/Format.h"
#include "base/Numeric.h"

namespace Torvane::Game {

WapeonValueItem::WapeonValueItem(Define::WeaponValueType valueType, const std::string& value,
                                 const std::string& nextLvValue, const std::string& nextLvAddValue)
    : type(valueType) {
    // For values that improve by growing: "120", "150" and "30" show as "120", "150" and "+30".
    const auto showAmount = [&](const char* sprite, const char* caption) {
        icon = sprite;
        name = caption;
        valueStr = value;
        nextLvStr = nextLvValue;
        nextLvAddStr = "+" + nextLvAddValue;
    };
    // A time improves by falling.
    const auto showSeconds = [&](const char* sprite, const char* caption) {
        // The caller passes the drop as a positive amount, and the minus sign is added here: a
        // gain of "0.5" shows as "-0.5s".
        icon = sprite;
        name = caption;
        valueStr = value + "s";
        nextLvStr = nextLvValue + "s";
        nextLvAddStr = "-" + nextLvAddValue + "s";
    };
    using enum Define::WeaponValueType;
    switch (type) {
        case MaxLv: showAmount("ic_level@2x", "MAX LEVEL"); break;
        case Atk: showAmount("ic_attack@2x", "ATTACK"); break;
        case IAS: showSeconds("ic_zidanspeed@2x", "ATTACK SPEED"); break;
        case ClipNum: showAmount("ic_zidanshuliang@2x", "AMMO CLIP"); break;
        case ReloadTime: showSeconds("ic_huandanspeed@2x", "RELOAD TIME"); break;
        case Hp: showAmount("ic_blood@2x", "HP"); break;
        case BuildTime: showSeconds("ic_persontime@2x", "Build Time"); break;
    }
}

PropValueItem::PropValueItem(Define::PropValueType type, float value) : valueType(type), valueFloat(value) {
    // Only types that go through here set isShow, and so appear in sheets.
    const auto show = [this](const char* sprite, const char* caption, std::string text) {
        icon = sprite;
        name = caption;
        valueStr = std::move(text);
        isShow = true;
    };
    const std::string plain = Base::ToString(value);
    // The value is a fraction of 1, so 0.25 reads "25 %".
    const std::string percent = Base::Format("{0} %", Base::ToInt(value * 100));
    using enum Define::PropValueType;
    switch (type) {
        case Atk: show("ic_attack@2x", "Base Attack", percent); break;
        case AtkAdd: show("ic_attackUp@2x", "Increase Attack", percent); break;
        case IAS: show("ic_zidanspeed@2x", "Attack Speed", plain + "s"); break;
        case CritRate: show("ic_criticalhit@2x", "Crit Rate", "+" + percent); break;
        case ClipNum: show("ic_zidanshuliang@2x", "Ammo clip", plain); break;
        case ReloadTime: show("ic_huandanspeed@2x", "Reload Time", plain + "s"); break;
        // Skips the ToInt that the shared percent text uses, so 0.125 keeps its half percent.
        case HeadShotDAM: show("ic_baotou@2x", "Head Shot Damage", Base::Format("{0} %", value * 100)); break;
        case BuildTime: show("ic_preparationtime@2x", "Build Time", plain + "s"); break;
        case DeadTime: show("ic_Duration@2x", "Retreat Time", plain + "s"); break;
        case RelodNum:
        // These have a text, but isShow stays false.
        case AtkDis: valueStr = plain; break;
        case MaxLv: break;
    }
}

}  // namespace Torvane::Game
