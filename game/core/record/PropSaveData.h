#pragma once

#include "game/core/combat/PropBuffData.h"
#include "game/core/record/RecordPart.h"

namespace Torvane::Game {

// One item that the player owns: a battle weapon or a piece of a factory's equipment.
// The fields are the save file's. Read them freely; change them through the operations, which mark the record dirty.
class PropSaveData : public RecordPart {
public:
    void Serialize(JsonArchive& json);

    void Init(int propId, int newStar, int newCount);
    // Also marks the item as new again.
    void SetStar(int newStar);
    void AddClip(int clips);
    // A screen has shown the item, so it is no longer new.
    void SetShow();
    // Held at maxLv.
    void AddLv();
    // Spends clips on the next star. False when there are too few; true, changing nothing, at the last star.
    bool Advance();

    std::shared_ptr<const TDPropBase> GetConfig() const;
    PropBuffData GetValue() const;
    PropBuffData GetNextValue() const;

    int id = 0;
    int count = 0;  // As given when the item was first added.
    int lv = 1;
    int clip = 0;
    int star = 1;
    Define::PropType type = static_cast<Define::PropType>(Define::INVALID_ID);
    int maxLv = 100;  // At the present star.
    bool firstShow = false;

    // Brings a saved level and maximum level into the range that the tables give the item at its star, as loading a
    // save does.
    void ClampLevels();

private:
    void UpdateMaxLv();
    int TableMaxLv() const;
};

// Everything that the player owns.
class PropSaveDatas : public SaveList<PropSaveData> {
public:
    void InitDatas();

    // Adds the item, or raises its star. False when it is already owned at that star or higher, or is unknown.
    bool AddProp(int id, int star, int count);
    // False when the item isn't owned.
    bool AddPropClip(int id, int count);
    bool HaveProp(int id) const { return GetData(id) != nullptr; }
};

}  // namespace Torvane::Game
