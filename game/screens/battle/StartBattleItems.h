#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Common.h"
#include "game/events/Events.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Torvane::Game {

class BasementSaveData;
class PropCardItemBase;
class PropSaveData;

// One of the three slots of the preparation screen: the friend, or a weapon.
class StartBattleChooseItem final : public Engine::Component {
public:
    static constexpr int kFriend = 0;
    static constexpr int kFirstWeapon = 1;
    static constexpr int kSecondWeapon = 2;

    static void Describe(Engine::Fields<StartBattleChooseItem>& fields);

    void OnUIInit();
    // Null leaves the slot empty.
    void Init(const std::shared_ptr<PropSaveData>& record, int index);
    void Init(const std::shared_ptr<BasementSaveData>& factory, int index);
    // `index` is the slot that is selected, this one or another.
    void Choose(int index);
    void OnClickChoose();

private:
    void Reset(int index, bool isFilled);

    Handle<SceneObject> m_ObjChoose;
    Handle<SceneObject> m_ObjChooseMask;  // Shown while it holds something.
    Handle<Engine::Button> m_BtnChoose;
    Handle<PropCardItemBase> m_PropCard;
    int m_Index = kFriend;
};

// A friend or a weapon that can be put into the selected slot. It is marked while it is in any slot.
class StartBattlePropItem final : public Engine::Component {
public:
    static void Describe(Engine::Fields<StartBattlePropItem>& fields);

    // Once for each item. Null hides the card.
    void Init(const std::shared_ptr<BasementSaveData>& factory);
    void Init(const std::shared_ptr<PropSaveData>& record);
    void ShowChoose();
    // Whether it is in one of the slots.
    bool IsChosen() const;
    void OnClickChoose();

    Handle<PropCardItemBase> card() const { return m_PropCard; }

private:
    void OnDestroy() override;

    template <class Record>
    void Bind(const std::shared_ptr<Record>& record);
    void OnChooseWeaponFinish(const ChooseWeaponFinishEvent& /*event*/) { ShowChoose(); }

    Handle<SceneObject> m_ObjChoose;
    Handle<Engine::Button> m_BtnChoose;
    Handle<PropCardItemBase> m_PropCard;
    Subscriptions m_Events;
};

}  // namespace Torvane::Game
