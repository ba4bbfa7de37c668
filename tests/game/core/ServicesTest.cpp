/*
 * Plays a reward ad and an interstitial through placeholder cards, and compares the process's
 * internet sockets before boot and after both ads to show that no connection stays open.
 */
#include <sys/socket.h>

#include "pellam/ads/AdsMgr.h"
#include "pellam/ui/UIMgr.h"
#include "tests/support/GameTest.h"

namespace Torvane::Game {
namespace {

using ServicesTest = Testing::GameTest;

int CountInternetSockets() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // Zeroed for each descriptor, because getsockname fails on files and pipes and leaves it
        // untouched, so neither family matches.
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        getsockname(std::stoi(entry.path().filename()), reinterpret_cast<sockaddr*>(&address), &size);
        if (address.ss_family == AF_INET || address.ss_family == AF_INET6) ++count;
    }
    return count;
}

TEST_F(ServicesTest, TheShippedGamePlaysBothKindsOfAdWithoutAConnection) {
    // Taken before boot, since the test process may already hold sockets of its own.
    const int inheritedSockets = CountInternetSockets();
    BootToHome();
    Wait(0.5);
    int payments = 0;
    Pellam::AdsMgr::S()->PlayRewardAd("Test", [&](bool) { ++payments; });
    Play("until AdPlaceholderCard 1\ngone AdPlaceholderCard 4\nwait 23");
    EXPECT_EQ(payments, 1);

    Pellam::UIMgr::S()->OpenTopPanel(Pellam::EngineUI::RatePanel);
    Pellam::AdsMgr::S()->PlayInterAd("Test", {}, 1);
    Play("until AdPlaceholderCard 1\nkey escape\ngone AdPlaceholderCard 4");
    Play("until RatePanel 0\nkey escape\ngone RatePanel 1");
    EXPECT_EQ(CountInternetSockets(), inheritedSockets);
}

}  // namespace
}  // namespace Torvane::Game
