#include "game/events/Events.h"

#include "tests/support/EngineTest.h"

namespace Torvane::Game {
namespace {

template <class E, class F>
concept CanListen = requires(Subscriptions& subscriptions, F listener) {
    subscriptions.Listen<E>(listener);
};

static_assert(std::same_as<GameEvents::Of<EventID::OnRoleActBehurt>, HurtEvent>);
static_assert(std::same_as<GameEvents::Of<EventID::OnRoleActDied>, RoleDiedEvent>);
static_assert(!std::same_as<RoleDiedEvent, RoleHpChangeEvent>);
static_assert(!CanListen<HurtEvent, void (*)(const ClipNumEvent&)>);
static_assert(!CanListen<RoleDiedEvent, void (*)(const RoleHpChangeEvent&)>);

// A hit keeps the three layouts that its listeners and the tutorial's triggers have always read: a shot says whether
// it met the head, a blow names its attacker, a projectile says neither.
TEST(GameEventsTest, AHitNamesTheHeadOrTheAttackerInTheThirdSlotAndReadsBackAsItWasSent) {
    const struct {
        HurtEvent hurt;
        std::size_t size;
        bool thirdIsFlag;
    } cases[] = {
        {{.entity = 4, .damage = 10, .headShot = true}, 3, true},
        {{.entity = 4, .damage = 10, .headShot = false}, 3, true},
        {{.entity = 4, .damage = 10, .attacker = 9}, 3, false},
        {{.entity = 4, .damage = 10}, 2, false},
    };
    for (const auto& test : cases) {
        const Args args = Events::Pack(test.hurt);
        ASSERT_EQ(args.size(), test.size);
        EXPECT_EQ(args.Get<int>(0), 4);
        EXPECT_EQ(args.Get<BigInteger>(1), BigInteger(10));
        if (test.size == 3) {
            EXPECT_EQ(args[2].Is<bool>(), test.thirdIsFlag);
        }

        const HurtEvent back = Events::Unpack<HurtEvent>(args);
        EXPECT_EQ(back.headShot, test.hurt.headShot);
        EXPECT_EQ(back.attacker, test.hurt.attacker);
        EXPECT_EQ(back.damage, test.hurt.damage);
    }
}

TEST(GameEventsTest, OptionalPayloadsTravelOnlyWhenTheyAreThere) {
    EXPECT_TRUE(Events::Pack(UnlockBasementEvent{}).empty());
    EXPECT_EQ(Events::Pack(UnlockBasementEvent{3}).Get<int>(0), 3);
    EXPECT_EQ(Events::Unpack<UnlockBasementEvent>(Args{}).factory, std::nullopt);
    EXPECT_TRUE(Events::Pack(StartGuideCameraEvent{}).empty());
    // Any argument at all means the camera goes back.
    EXPECT_TRUE(Events::Unpack<StartGuideCameraEvent>(Args{"back"}).restore);
    EXPECT_EQ(Events::Pack(GuideLineEvent{false}).size(), 1u);
    EXPECT_EQ(Events::Pack(GuideLineEvent{true, "key"}).Get<std::string>(1), "key");
}

}  // namespace
}  // namespace Torvane::Game
