#pragma once

// Kept in reserve: part of the game's side of the framework's guide engine, which nothing in the game starts. The
// tutorial that players meet is TestGuideMgr's.

#include "game/Common.h"
#include "pellam/kernel/actors/AbstractCom.h"

namespace Torvane::Game {

// The game's side of the framework's guide engine: the triggers and commands in guide/. The engine lies idle until
// someone starts it, and the game doesn't make this module.
class GuideModule final : public AbstractModule {
public:
    // Does nothing while the app configuration has guides switched off.
    void StartGuide();

private:
    static void InitCustomTrigger();
    static void InitCustomCommand();
};

}  // namespace Torvane::Game
