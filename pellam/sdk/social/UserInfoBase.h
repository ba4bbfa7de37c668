#pragma once

#include <string>

namespace Pellam {

// What is known of one user of a social platform.
struct UserInfoBase {
    int gameSocre = -1;  // -1 while unknown
    int rank = 0;        // from 1
    std::string userID;
    std::string userName;
};

}  // namespace Pellam
