/*
 * Gives game code its tests on entity events, time spans, weighted picks, animator switches, scene
 * lookups, angles, fractions and the share action. The functions keep no state of their own. Three
 * local helpers hold what pairs of them have in common: NamesEntity for the event tests,
 * ReadMoment for the time spans and ChangeState for the animators.
 */
#include "game/core/helpers/GameExtensions.h"

#include <cmath>
#include <numeric>

#include "base/Numeric.h"
#include "base/Parse.h"
#include "engine/animation/Animator.h"
#include "engine/app/Time.h"
#include "engine/render/Camera.h"
#include "pellam/kernel/RandomHelper.h"
#include "pellam/sdk/analytics/DataAnalysisMgr.h"
#include "pellam/sdk/social/SocialMgr.h"

namespace Torvane::Game::GameExtensions {
namespace {

// An event with too few arguments matches no entity. An id that arrives as text is parsed before
// it is compared.
bool NamesEntity(int eId, const Args& args, size_t index) {
    if (index >= args.size()) return false;
    // Every role hears every hit, so the usual case skips the text.
    if (const std::optional<int> id = args[index].TryGet<int>()) return id == eId;
    return Base::ParseInt(args[index].ToString()) == eId;
}

Base::DateTime ReadMoment(std::string_view text) {
    if (const auto moment = Base::DateTime::Parse(text)) return *moment;
    throw std::invalid_argument(Format("'{0}' is not a date", text));
}

template <class State>
void ChangeState(Engine::Animator& animator, State state, float speed) {
    for (const auto& [name, value] : EnumNames(state)) animator.SetBool(name, value == state);
    animator.SetSpeed(speed);
}

}  // namespace

bool IsSameEntity(int eId, const Args& args) { return NamesEntity(eId, args, 0); }

bool IsSameTargetEntity(int eId, const Args& args) { return NamesEntity(eId, args, 1); }

int GetSecondsPass(std::string_view oldData, std::string_view newData) {
    // The sign follows the order of the arguments: 10:00:00 and then 10:00:30 gives -30, so the
    // later moment goes first for a positive count.
    return Base::ToInt((ReadMoment(oldData) - ReadMoment(newData)).TotalSeconds());
}

int GetDaysPass(std::string_view data) { return std::abs((ReadMoment(data) - Engine::Time::Now().Date()).Days()); }

int RandomByWeight(const std::vector<int>& weights, int maxIndex) {
    if (weights.size() < 2) return maxIndex;
    std::vector<int> sums(weights.size());
    std::partial_sum(weights.begin(), weights.end(), sums.begin(), Base::WrapAdd<int>);
    const int roll = RandomHelper::Range(0, sums.back());
    for (int i = 0; i < std::ssize(sums); ++i) {
        // Weights 2 and 3 give the sums 2 and 5: rolls 0 and 1 pick index 0, rolls 2 to 4 pick
        // index 1. The strict comparison keeps an entry of weight 0 from being picked, as its sum
        // equals the one before it.
        if (roll < sums[i]) return i;
    }
    return -1;
}

void ChangeRoleAnimatorState(Handle<Engine::Animator> animator, Define::RoleAnimState name, float speed) {
    ChangeState(*animator, name, speed);
}

void ChangeWeaponAnimatorState(Handle<Engine::Animator> animator, Define::WeaponAnimState name, float speed) {
    ChangeState(*animator, name, speed);
}

Handle<SceneObject> FindAllChild(Handle<SceneObject> trans, std::string_view goName) {
    if (const Handle<SceneObject> child = trans->Find(goName)) return child;
    for (SceneObject* child : trans->Children()) {
        // Each child's whole subtree is searched before the next child's, so a deep match under
        // the first child wins over a shallower one under the second.
        if (const Handle<SceneObject> found = FindAllChild(child, goName)) return found;
    }
    return {};
}

Vector3 LookAt2D(Handle<SceneObject> from, Vector3 to) {
    const Vector3 way = to - from->GetPosition();
    const float roll = from->GetEuler().z;
    // atan2 measures from the x axis, and the 90 degrees make it the angle of the y axis: a point
    // straight to the right gives -90. The roll is added back below, so the result is an absolute
    // angle, and the wrap can change it only by a full turn.
    float turn = std::atan2(way.y, way.x) * 180 / Engine::kPi - 90 - roll;
    if (turn > 180) turn -= 360;
    return {0, 0, roll + turn};
}

void ScenePosition2UIPosition(Handle<Engine::Camera> sceneCamera, Handle<Engine::Camera> uiCamera, Vector3 posInScene,
                              Handle<SceneObject> uiTarget, Vector3 offset) {
    uiTarget->SetPosition(uiCamera->ViewportToWorld(sceneCamera->WorldToViewport(posInScene)));
    // This has to follow the world position, from which the local one results. Depth is dropped
    // before the offset is added, so only the offset decides the local z.
    uiTarget->SetLocalPosition(Vector3(Vector2(uiTarget->GetLocalPosition()), 0) + offset);
}

float AngleSigned(Vector3 a, Vector3 b, Vector3 n) {
    // The lengths of `a` and `b` cancel out, but `n` must have length 1. From x to y about z gives
    // atan2(1, 0), which is 90, and from y to x gives -90.
    return glm::degrees(std::atan2(glm::dot(n, glm::cross(a, b)), glm::dot(a, b)));
}

std::string GetMaskImg(std::string_view name) { return Format("{0}_h", name); }

std::array<std::string, 2> dicimalToFraction(float inNum) {
    // Written without an exponent, which a small number's usual text has.
    const std::string text = Base::ToString(inNum, "0.##################");
    const size_t point = text.find('.');
    if (point == std::string::npos) return {text, "1"};
    // "0.25" becomes 025 over 100, and the divisor 25 reduces it to 1 over 4. The format allows 18
    // decimals at most, so the denominator fits in 64 bits.
    const int64_t numerator = Base::ParseInt64(text.substr(0, point) + text.substr(point + 1)).value_or(0);
    int64_t denominator = 1;
    for (size_t digit = point + 1; digit < text.size(); ++digit) denominator *= 10;
    const int64_t divisor = std::gcd(numerator, denominator);
    return {std::to_string(numerator / divisor), std::to_string(denominator / divisor)};
}

void ShareGame() {
    DataAnalysisMgr::S()->CustomEvent(std::string(Define::EVT_SHARE));
    SocialMgr::S()->ShareTextWithURL("Let's play!", "Such a Funny Game!", SocialMgr::S()->GetMarketDetailPageURL());
}

}  // namespace Torvane::Game::GameExtensions
