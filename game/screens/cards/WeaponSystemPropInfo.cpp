/*
 * Shows the details of one owned weapon: quality, name, level and a row for each value marked as
 * shown. Init reads the record by id and rebuilds the rows, while the quality's name and color
 * come from one small table. QualityName and QualityColor give callers the same look, with
 * fallbacks for a quality that isn't in the table.
 */
#include "game/screens/cards/WeaponSystemPropInfo.h"

#include <array>

#include "engine/ui/Text.h"
#include "game/core/record/PlayerInfoMgr.h"
#include "game/screens/cards/ListItems.h"
#include "game/tables/TDPropBase.h"

namespace Torvane::Game {
namespace {

struct QualityLook {
    Define::PropQuality quality;
    const char* name;
    Color color;
};

// Searched by quality, not by position, so the order is free. Color parts are fractions of 255:
// 160 / 255.f is about 0.63, where whole numbers would give 0.
const std::array<QualityLook, 3> kQualities{
    {{Define::PropQuality::Uncommon, "Uncommon", {160 / 255.f, 211 / 255.f, 43 / 255.f}},
     {Define::PropQuality::Rare, "Rare", {23 / 255.f, 180 / 255.f, 203 / 255.f}},
     {Define::PropQuality::Epic, "Epic", {227 / 255.f, 126 / 255.f, 247 / 255.f}}}};

const QualityLook* FindLook(Define::PropQuality quality) {
    const auto look = std::ranges::find(kQualities, quality, &QualityLook::quality);
    return look == kQualities.end() ? nullptr : &*look;
}

}  // namespace

std::string QualityName(Define::PropQuality quality) {
    return FindLook(quality) ? FindLook(quality)->name : Base::ToString(quality);
}

Color QualityColor(Define::PropQuality quality) { return FindLook(quality) ? FindLook(quality)->color : Color::White; }

void WeaponSystemPropInfo::Describe(Engine::Fields<WeaponSystemPropInfo>& fields) {
    fields.Required("m_TrsLayout", &WeaponSystemPropInfo::m_TrsLayout);
    fields.Required("m_TxtQuality", &WeaponSystemPropInfo::m_TxtQuality);
    fields.Required("m_TxtName", &WeaponSystemPropInfo::m_TxtName);
    fields.Required("m_TxtLv", &WeaponSystemPropInfo::m_TxtLv);
    fields.Required("m_ObjItem", &WeaponSystemPropInfo::m_ObjItem);
}

void WeaponSystemPropInfo::Init(const std::shared_ptr<Engine::SpriteAtlas>& atlas, int propId, int /*propStar*/) {
    const auto record = PlayerInfoMgr::data()->propDatas.GetData(propId);
    // Without a record the view keeps its former content.
    if (!record) return;

    const PropBuffData values = record->GetValue();
    ShowQuality(QualityOfId(values.baseConfig()->iD()));
    m_TxtName->SetText(values.baseConfig()->name());
    m_TxtLv->SetText(Format("Lv.{0}", record->lv));

    // Rows are added, so those of the previous weapon go first. m_ObjItem must not be a child of
    // this layout, or it would be destroyed with them.
    DestroyChildren(*m_TrsLayout);
    for (const PropValueItem& value : values.lstValue()) {
        if (value.isShow) AddValueRow(m_ObjItem, m_TrsLayout, *atlas, value.icon, value.name, value.valueStr);
    }
}

void WeaponSystemPropInfo::ShowQuality(Define::PropQuality quality) {
    const QualityLook* look = FindLook(quality);
    // Unlike in QualityName, an unlisted quality gives an empty text, and the color stays as it
    // was.
    m_TxtQuality->SetText(look ? look->name : "");
    if (look) m_TxtQuality->SetColor(look->color);
}

}  // namespace Torvane::Game
