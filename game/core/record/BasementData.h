#pragma once

#include "game/core/record/BasementSaveData.h"

namespace Torvane::Game {

// One factory as the idle base runs it: its row, its saved entry, and its turbo, which isn't saved.
class BasementData {
public:
    // For an id that has no factory, `config` and `saveData` are null.
    explicit BasementData(int id);

    const std::shared_ptr<WeaponData>& weaponData() const { return saveData->GetWeaponData(); }

    float turbo() const { return m_Turbo; }
    // Once the amount has reached maxTurbo, isTurbo stays set until it has drained to 0. The workers take half their
    // time at maxTurbo or more, two thirds below it, and all of it at 0.
    void SetTurbo(float value);

    std::shared_ptr<const TDBasement> config;
    std::shared_ptr<BasementSaveData> saveData;
    bool isTurbo = false;
    float maxTurbo = 100;
    float turboValue = 1;  // The share of their usual time that the workers take to build.
    float buildTime = 0;

private:
    float m_Turbo = 0;
};

}  // namespace Torvane::Game
