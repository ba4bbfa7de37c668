#pragma once

#include <map>
#include <string>

namespace Pellam {

// The enumerations of the hub's fixed events, which are sent by name, and counters for actions that are reported
// only every so many times.
class ZivadeEvtDefine {
public:
    enum class StageUnlockType { Coins, Gem, AD };
    enum class CommonResultType { Fail, Success };
    enum class GameResultType { uncompleted, fail, success };
    enum class PageClickType { to_func, to_page };

    static std::string NameOf(GameResultType result);
    static std::string NameOf(PageClickType type);

    static void SetPlayerActionInterval(const std::string& type, int interval, bool cleanCount = false);
    // True, and starts again from 0, when the count reaches the interval.
    static bool AddPlayerActionCount(const std::string& type, int count = 1);
    static int GetActionIntervalFromType(const std::string& type);

private:
    struct PlayerAction {
        int interval;
        int count;
    };

    // Logs an error and gives null for a type without an interval.
    static PlayerAction* FindAction(const std::string& type);

    static inline std::map<std::string, PlayerAction> s_PlayerActions;
};

}  // namespace Pellam
