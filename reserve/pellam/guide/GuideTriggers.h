#pragma once

// Kept in reserve: part of the framework's guide engine, which nothing in the game starts. The tutorial that players
// meet is TestGuideMgr's.

#include <vector>

#include "pellam/kernel/Events.h"
#include "reserve/pellam/guide/GuideContracts.h"

namespace Pellam {

// Always ready.
class EmptyTrigger final : public ITrigger {
public:
    bool isReady() override { return true; }
    void Start(Listener l) override { l(true, *this); }
    void Stop() override {}
};

// Base of a trigger that reports whenever one of its events comes on the global bus.
class BusTrigger : public ITrigger {
public:
    void Start(Listener l) override;
    void Stop() override;

protected:
    enum class AtStart { Wait, Report };

    explicit BusTrigger(std::vector<EnumKey> events, AtStart atStart = AtStart::Wait)
        : m_Events(std::move(events)), m_AtStart(atStart) {}

    // Takes the event in. The answer is whether to report.
    virtual bool OnHeard(const Args& /*args*/) { return true; }

    std::vector<EnumKey> m_Events;

private:
    void OnBusEvent(int key, const Args& args);

    AtStart m_AtStart;
    Listener m_Listener;
    // Raw, since the ids come from the guide's data and the trigger reads their Args as they come.
    Subscriptions m_Subscriptions;
};

// Base of a trigger that is ready for good once it has heard its event.
class LatchTrigger : public BusTrigger {
public:
    bool isReady() override { return m_IsReady; }

protected:
    explicit LatchTrigger(EnumKey event) : BusTrigger({event}) {}

    bool OnHeard(const Args& /*args*/) override { return m_IsReady = true; }

    bool m_IsReady = false;
};

// Parameters: an enumeration of events by its dotted name, and one of its members.
class EventTrigger final : public LatchTrigger {
public:
    EventTrigger() : LatchTrigger(-1) {}

    void SetParam(const Args& param) override;
};

// Ready while a panel is the topmost, the guide's own hand and mask aside. Parameter: its short name.
class TopPanelTrigger final : public BusTrigger {
public:
    TopPanelTrigger() : BusTrigger({EngineEventID::OnPanelUpdate}) {}

    bool isReady() override;
    void SetParam(const Args& param) override;

private:
    int m_UIID = -1;
};

// Ready while its finder finds an object. It looks again whenever the panels have been sorted.
class UINodeVisibleTrigger : public BusTrigger {
public:
    UINodeVisibleTrigger() : BusTrigger({EngineEventID::OnPanelUpdate}, AtStart::Report) {}

    bool isReady() override { return GuideParam::Find(m_Finder, true) != nullptr; }
    void SetParam(const Args& param) override;

private:
    std::shared_ptr<IUINodeFinder> m_Finder;
};

// Ready while its finder finds nothing.
class UINodeInvisibleTrigger final : public UINodeVisibleTrigger {
public:
    bool isReady() override { return !UINodeVisibleTrigger::isReady(); }
};

}  // namespace Pellam
