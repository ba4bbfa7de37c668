#pragma once

#include "game/Common.h"
#include "pellam/kernel/actors/AbstractCom.h"

namespace Torvane::Game {

// Tells the panel manager the template of every panel, as the panel registry in content lists them. The few that may
// show before the bundles can be loaded are built-in resources and come first; the rest follow when the module is
// added, and are found by their last name.
class UIDataModule final : public AbstractModule {
public:
    static void InitUIPath();
    static void RegisterStaticPanel();

private:
    void OnComAwake() override;
    static void RegisterAllPanel();
};

}  // namespace Torvane::Game
