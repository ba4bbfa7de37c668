/*
 * Lets a cloud copy of the tuning numbers take the place of the loaded one. OnGetCloudError
 * requests the text, and OnGetCloudTextSuccess receives it and parses it under the condition that
 * FindMissingKey finds no gap. The switch event goes out only after a copy has been accepted.
 */
#include "game/tables/TDDataValue.h"

#include "game/events/EventID.h"
#include "game/events/Events.h"
#include "pellam/sdk/net/CloudMgr.h"

namespace Torvane::Game {

// Tries the keys in the order written, so with several missing the earliest is returned. The view
// points at a string literal and stays valid after the content is gone. A key that a formula
// starts to read belongs in this list, or a copy without it would be accepted.
std::string_view TDDataValueTable::FindMissingKey(const Content& content) {
    static constexpr std::string_view kRequired[] = {"weapon_price",
                                                     "player_exp",
                                                     "idle_atk",
                                                     "idle_build_time",
                                                     "idle_price",
                                                     "idle_coin_1",
                                                     "idle_coin_2",
                                                     "idle_coin_boss",
                                                     "idle_exp_1",
                                                     "idle_exp_2",
                                                     "idle_hp_1",
                                                     "idle_hp_2",
                                                     "idle_hp_3",
                                                     "idle_hp_boss",
                                                     "fps_coin_1",
                                                     "fps_coin_2",
                                                     "fps_coin_boss",
                                                     "fps_enemy_base_count",
                                                     "fps_enemy_times",
                                                     "fps_enemy_create_time_1",
                                                     "fps_enemy_create_time_2"};
    for (const std::string_view key : kRequired) {
        if (!content.Find(key)) return key;
    }
    return {};
}

void TDDataValueTable::OnGetCloudError(const std::string& /*message*/) {
    // A failed request is ignored, which leaves the current numbers in use.
    Pellam::CloudMgr::S()->GetCloudTextRes(metaData().tableName + ".txt", &OnGetCloudTextSuccess,
                                           [](const std::string&) {});
}

void TDDataValueTable::OnGetCloudTextSuccess(const std::string& text) {
    // A copy without idle_atk makes FindMissingKey return that key, so the condition is false and
    // no event is sent.
    if (TryParse(text, [](const Content& content) { return FindMissingKey(content).empty(); })) {
        Events::Send<DataValueTableSwitchEvent>();
    }
}

}  // namespace Torvane::Game
