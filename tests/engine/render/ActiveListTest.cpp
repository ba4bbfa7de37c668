/*
 * Checks a list that its members join and leave through an entry of their own, and that keeps the
 * order of joining. The list behind Get() is shared by the entries of one type, so a walk sees
 * whatever the steps before it left joined.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/render/ActiveList.h"

namespace Engine {
namespace {

struct Member {
    int id;
    ActiveList<Member>::Entry entry;
};

std::vector<int> Walk() {
    std::vector<int> ids;
    for (const Member* member : ActiveList<Member>::Get()) ids.push_back(member->id);
    return ids;
}

// Leaving leaves gaps, which joining closes once they outnumber the members: the order must survive both, and a
// member that has been moved must still leave from its new place.
TEST(ActiveListTest, KeepsTheOrderOfJoiningThroughLeavesAndRejoins) {
    // Sized once, because the list holds pointers to the members and a growing vector would move
    // them.
    std::vector<Member> members(8);
    for (int i = 0; i < 8; ++i) members[i].id = i;
    for (Member& member : members) member.entry.Join(&member);
    for (const int gone : {0, 2, 3, 5, 6}) members[gone].entry.Leave();
    EXPECT_THAT(Walk(), testing::ElementsAre(1, 4, 7));

    members[2].entry.Join(&members[2]);
    members[1].entry.Join(&members[1]);
    EXPECT_THAT(Walk(), testing::ElementsAre(4, 7, 2, 1));
    // With five gaps to three members, the joins above have closed up the list, so 7 no longer
    // stands where it joined.
    members[7].entry.Leave();
    members[4].entry.Leave();
    // Leaving a second time must do nothing; the last loop relies on that too.
    members[4].entry.Leave();
    EXPECT_THAT(Walk(), testing::ElementsAre(2, 1));
    EXPECT_FALSE(ActiveList<Member>::Get().empty());

    for (Member& member : members) member.entry.Leave();
    EXPECT_TRUE(ActiveList<Member>::Get().empty());
}

TEST(ActiveListTest, AMemberMayLeaveDuringAWalk) {
    std::vector<Member> members(4);
    for (int i = 0; i < 4; ++i) {
        members[i].id = i;
        members[i].entry.Join(&members[i]);
    }
    std::vector<int> seen;
    const auto& list = ActiveList<Member>::Get();
    for (auto next = list.begin(); next != list.end();) {
        // Steps on before the member leaves, so that the iterator doesn't stand on an entry that
        // has just gone.
        Member* member = *next++;
        seen.push_back(member->id);
        if (member->id % 2 == 0) member->entry.Leave();
    }
    EXPECT_THAT(seen, testing::ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(Walk(), testing::ElementsAre(1, 3));
}

}  // namespace
}  // namespace Engine
