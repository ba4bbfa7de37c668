#pragma once

// Kept in reserve: part of the framework's guide engine, which nothing in the game starts. The tutorial that players
// meet is TestGuideMgr's.

#include <vector>

#include "reserve/pellam/guide/GuideContracts.h"

// Triggers report and commands complete from inside their own start, so any call here may end the guide that it
// belongs to. Whoever calls into a guide or a step holds a copy of its pointer.
namespace Pellam {

class Guide;

// Watches a list of triggers, and reacts to whether all of them hold.
class GuideTriggerHandler : public std::enable_shared_from_this<GuideTriggerHandler> {
public:
    using Triggers = std::vector<std::shared_ptr<ITrigger>>;

    virtual ~GuideTriggerHandler() = default;

    // Starts the triggers if need be, and checks them. False when it is to be skipped, or has no trigger.
    bool StartTrack();
    void StopTrack();

    static Triggers LoadTrigger(std::string_view context, std::string_view common);

protected:
    virtual bool CheckNeedJump() { return false; }
    virtual void OnAllTriggerEvent(bool /*ready*/) {}
    virtual Triggers GetTriggerArray() { return {}; }

    static bool AreAllReady(const Triggers& triggers);

private:
    void OnTriggerEvent(bool /*ready*/, ITrigger& /*trigger*/) { CheckAllTriggerState(); }
    void CheckAllTriggerState();

    Triggers m_Trigger;
    bool m_IsTracking = false;
};

// One row of the step table. It runs its commands while its triggers hold, until one of them completes it.
class GuideStep final : public GuideTriggerHandler {
public:
    explicit GuideStep(int stepID) : m_GuideStepID(stepID) {}

    int stepID() const { return m_GuideStepID; }
    std::shared_ptr<Guide> guide() const { return m_Guide.lock(); }
    void SetGuide(std::weak_ptr<Guide> guide) { m_Guide = std::move(guide); }

    // While the commands are still being started, it takes effect once they all have.
    void OnCommandFinish();
    // Ends it for good.
    void Finish();

    std::vector<std::shared_ptr<AbstractGuideCommand>> LoadCommands() const;

protected:
    void OnAllTriggerEvent(bool ready) override;
    Triggers GetTriggerArray() override;

private:
    void ActiveSelf();
    void FinishCommands(bool forceClean);

    int m_GuideStepID;
    std::weak_ptr<Guide> m_Guide;
    std::vector<std::shared_ptr<AbstractGuideCommand>> m_Commands;
    bool m_IsActive = false;
    bool m_IsStarting = false;
    bool m_IsCompletionDue = false;
};

// One tutorial. Once its triggers hold it tracks all its unfinished steps at once; only their required steps order
// them. Finishing a step finishes those with lower ids too.
class Guide final : public GuideTriggerHandler {
public:
    explicit Guide(int guideID) : m_GuideId(guideID) {}

    int guideID() const { return m_GuideId; }
    bool IsStepFinish(int stepID) const { return stepID <= m_LastFinishStepID; }

    // False when it has no step left to run.
    bool ActiveSelf();
    void OnStepFinish(const GuideStep& step, bool forceFinishAllSteps);

protected:
    bool CheckNeedJump() override;
    void OnAllTriggerEvent(bool ready) override;
    Triggers GetTriggerArray() override;

private:
    void TrackNextStep();
    void ClearSelf();

    int m_GuideId;
    std::vector<std::shared_ptr<GuideStep>> m_GuideSteps;
    bool m_IsActive = false;
    int m_LastFinishStepID = 0;
};

}  // namespace Pellam
