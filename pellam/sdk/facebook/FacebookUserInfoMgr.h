#pragma once

#include <map>
#include <memory>
#include <vector>

#include "pellam/sdk/social/UserInfoBase.h"

namespace Pellam {

struct FacebookUserInfo : UserInfoBase {};

// The users that the social network has told of, and the score board made from them. Look-ups give null for a
// user who isn't known.
class FacebookUserInfoMgr {
public:
    using User = std::shared_ptr<FacebookUserInfo>;
    using UserList = std::vector<User>;

    // Of whoever is logged in; else empty.
    static std::string userID();
    // Below 0 when `a` ranks before `b`.
    static std::int64_t SortComparor(const UserInfoBase& a, const UserInfoBase& b) {
        return std::int64_t{b.gameSocre} - a.gameSocre;
    }

    User GetUserBase(const std::string& userID) const;
    User GetUserBase(const std::string& userID, bool createForce);
    User GetSelfUserBase() const { return GetUserBase(userID()); }

    // In the order they became known.
    const UserList& allUserInfoList() const { return m_AllUserInfoList; }
    // Those with a score, best first.
    const UserList& gamerUserInfoList() const { return m_GamerUserInfoList; }
    // Also numbers the ranks.
    void SortGamerUserInfo();
    void RebuildGamerUserInfoList();
    // The next player to overtake from that score.
    User GetNextUserInfoBeyondScore(int score) const;
    void ClearAllData() { *this = {}; }

private:
    std::map<std::string, User> m_UserInfoDic;
    UserList m_AllUserInfoList;
    UserList m_GamerUserInfoList;
};

}  // namespace Pellam
