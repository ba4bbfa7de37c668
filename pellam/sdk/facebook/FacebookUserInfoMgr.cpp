/*
 * Keeps one shared record per user and derives the score board from them. The dictionary and both
 * lists point to the same objects, so a score or rank set through one shows in the others. The
 * board doesn't follow score changes by itself: it has to be rebuilt, or sorted again, before
 * ranks and look-ups by score hold.
 */
#include "pellam/sdk/facebook/FacebookUserInfoMgr.h"

#include <algorithm>

#include "platform/social/SocialNetwork.h"

namespace Pellam {

std::string FacebookUserInfoMgr::userID() {
    const auto session = Platform::SocialNetwork::Get().GetSession();
    return session ? session->userId : "";
}

// Uses find and not operator[], which would add an entry for an unknown user.
FacebookUserInfoMgr::User FacebookUserInfoMgr::GetUserBase(const std::string& userID) const {
    const auto found = m_UserInfoDic.find(userID);
    return found == m_UserInfoDic.end() ? nullptr : found->second;
}

FacebookUserInfoMgr::User FacebookUserInfoMgr::GetUserBase(const std::string& userID, bool createForce) {
    if (const User known = GetUserBase(userID); known || !createForce) return known;
    const User user = m_UserInfoDic[userID] = std::make_shared<FacebookUserInfo>();
    user->userID = userID;
    m_AllUserInfoList.push_back(user);
    return user;
}

void FacebookUserInfoMgr::SortGamerUserInfo() {
    std::ranges::stable_sort(m_GamerUserInfoList,
                             [](const User& a, const User& b) { return SortComparor(*a, *b) < 0; });
    int rank = 0;
    for (const User& user : m_GamerUserInfoList) user->rank = ++rank;
}

void FacebookUserInfoMgr::RebuildGamerUserInfoList() {
    // Starts from the newest user. The sort is stable, so of two users with equal scores the one
    // who became known later ranks higher.
    m_GamerUserInfoList.assign(m_AllUserInfoList.rbegin(), m_AllUserInfoList.rend());
    std::erase_if(m_GamerUserInfoList, [](const User& user) { return user->gameSocre < 0; });
    SortGamerUserInfo();
}

// Relies on the board being sorted best first. Walking from the back, the first higher score is
// the nearest one: with 90, 70 and 50 on the board, 60 gives the player with 70, and 90 gives
// null.
FacebookUserInfoMgr::User FacebookUserInfoMgr::GetNextUserInfoBeyondScore(int score) const {
    const auto found = std::find_if(m_GamerUserInfoList.rbegin(), m_GamerUserInfoList.rend(),
                                    [score](const User& user) { return user->gameSocre > score; });
    return found == m_GamerUserInfoList.rend() ? nullptr : *found;
}

}  // namespace Pellam
