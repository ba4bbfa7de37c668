#pragma once

#include <string>

#include "game/core/record/RecordPart.h"

namespace Torvane::Game {

class TDGameStore;

// The state of one offer of the store: today's openings and the cooldown.
// The fields are the save file's. Read them freely; change them through the operations, which mark the record dirty.
class GameStoreSaveData : public RecordPart {
public:
    void Serialize(JsonArchive& json);

    // A new box starts in its cooldown.
    void Init(std::shared_ptr<const TDGameStore> config);
    void BindConf(std::shared_ptr<const TDGameStore> config) { m_Config = std::move(config); }
    const std::shared_ptr<const TDGameStore>& GetConfig() const { return m_Config; }

    // Uses up one of today's openings.
    void UpdateCurItemAdNum();
    void ResetCurItemAdNum();
    // Starts the cooldown.
    void SetBoxRemainTime();
    // Seconds until the box is free; 0 when it is.
    int GetBoxRemainTime() const;

    int id = 0;
    int productQuality = 0;
    int curItemAdNum = 0;
    std::string boxRemainTime;

private:
    std::shared_ptr<const TDGameStore> m_Config;
};

// The offers that the store's table had when the record was made; a row added later has no entry.
class GameStoreSaveDatas : public SaveList<GameStoreSaveData> {
public:
    void InitDatas();
    void AddNewData(std::shared_ptr<const TDGameStore> config);
    // A new day: every box has all its openings again.
    void ResetData();
};

}  // namespace Torvane::Game
