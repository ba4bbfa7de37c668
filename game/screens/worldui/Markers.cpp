#include "game/screens/worldui/Markers.h"

#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/helpers/GameExtensions.h"
#include "game/world/battle/RoleData.h"

namespace Torvane::Game {
namespace {

// A marker this near an edge of the screen has its arrow, which itself keeps further in.
constexpr float kEdgeZone = 50;
constexpr float kArrowMargin = 100;

Vector2 PlaceArrow(Vector2 marker, Vector2 area) {
    const Vector2 limit = area / 2.f - kArrowMargin;
    const bool isBeside = std::abs(marker.x) * area.y > std::abs(marker.y) * area.x;
    const float y = isBeside ? limit.x * marker.y / std::abs(marker.x) : std::copysign(limit.y, marker.y);
    return glm::clamp(Vector2(marker.x, y), -limit, limit);
}

}  // namespace

void EdgeMarker::Describe(Engine::Fields<EdgeMarker>& fields) {
    fields.Inherit<WorldWidget>();
    fields.Required("m_TrsArrow", &EdgeMarker::m_TrsArrow);
}

void EdgeMarker::OnCreate() {
    WorldWidget::OnCreate();
    canves = Object().GetParent();
}

void EdgeMarker::Show() {
    SetScale(1);
    m_TrsArrow->SetParent(Object().GetParent(), Engine::Keep::Local);
    m_TrsArrow->SetLocalScale(Vector3(0));
}

void EdgeMarker::Recycle() {
    if (m_TrsArrow) m_TrsArrow->SetParent(GetObject(), Engine::Keep::Local);
    WorldWidget::Recycle();
}

bool EdgeMarker::IsNeedUpdate() {
    const Vector2 marker(Object().GetLocalPosition());
    const Vector2 area = Engine::UIRect::Of(*canves).GetSize();
    const bool inside = std::abs(marker.x) < area.x / 2 - kEdgeZone && std::abs(marker.y) < area.y / 2 - kEdgeZone;

    m_TrsArrow->SetLocalScale(Vector3(inside ? 0.f : 1.f));
    m_TrsArrow->SetLocalPosition(Vector3(PlaceArrow(marker, area), 0));
    m_TrsArrow->SetEuler(GameExtensions::LookAt2D(m_TrsArrow, Object().GetPosition()));
    // The arrow points at the marker, so the marker goes on following its thing off the screen as well: left where it
    // went out of view, it would send the arrow to where the thing once was as the view turns on.
    return WorldWidget::IsNeedUpdate() || followTransform();
}

void WorldUI_Goods::Describe(Engine::Fields<WorldUI_Goods>& fields) {
    fields.Inherit<EdgeMarker>();
    fields.Required("m_ObjHp", &WorldUI_Goods::m_ObjHp);
    fields.Required("m_ObjCoin", &WorldUI_Goods::m_ObjCoin);
    fields.Required("m_ObjCoinBig", &WorldUI_Goods::m_ObjCoinBig);
}

void WorldUI_Goods::SetValue(int type) {
    Show();
    m_ObjHp->SetActive(type == 0);
    m_ObjCoin->SetActive(type == 1);
    m_ObjCoinBig->SetActive(type == 2);
}

void WorldUI_HpRoleSld::Describe(Engine::Fields<WorldUI_HpRoleSld>& fields) {
    fields.Inherit<WorldWidget>();
    fields.Required("m_Hp", &WorldUI_HpRoleSld::m_Hp);
}

void WorldUI_HpRoleSld::SetValue(float value) {
    SetScale(1);
    m_Hp->SetValue(value);
    // A quick drag can take the soldier out of view in one frame, which would leave his bar behind on the screen.
    SetDirty();
}

void WorldUI_Enemyhp::Describe(Engine::Fields<WorldUI_Enemyhp>& fields) {
    fields.Inherit<WorldWidget>();
    fields.Required("m_ImgHp", &WorldUI_Enemyhp::m_ImgHp);
    fields.Required("m_ImgHpBg", &WorldUI_Enemyhp::m_ImgHpBg);
}

void WorldUI_Enemyhp::Hide() {
    enemyData = nullptr;
    SetScale(0);
}

void WorldUI_Enemyhp::OnUpdate() {
    if (enemyData && enemyData->hp() <= 0) Hide();
}

}  // namespace Torvane::Game
