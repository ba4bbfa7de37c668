#pragma once

#include "pellam/tables/Table.h"

namespace Pellam {

// One tutorial of the guide engine.
class TDGuide : public TTableRow<TDGuide> {
public:
    static constexpr TableSpec kTable{.rowName = "TDGuide", .fileName = "guide", .miss = MissedLookup::Error};
    static TableColumns Columns() {
        return {{"Id", &TDGuide::m_Id},
                {"Trigger", &TDGuide::m_Trigger},
                {"CommonParam", &TDGuide::m_CommonParam},
                {"RequireGuideId", &TDGuide::m_RequireGuideId},
                {"JumpTrigger", &TDGuide::m_JumpTrigger}};
    }

    int key() const { return m_Id; }
    int id() const { return m_Id; }
    const std::string& trigger() const { return m_Trigger; }
    const std::string& commonParam() const { return m_CommonParam; }
    // The tutorial that must be finished first; 0 or less for none.
    int requireGuideId() const { return m_RequireGuideId; }
    // Triggers that, once all are ready, finish the tutorial without playing it.
    const std::string& jumpTrigger() const { return m_JumpTrigger; }

private:
    int m_Id = 0;
    std::string m_Trigger;
    std::string m_CommonParam;
    int m_RequireGuideId = 0;
    std::string m_JumpTrigger;
};

class TDGuideTable : public TTable<TDGuide> {};

// One step of a tutorial. The steps of a tutorial stand in the file in ascending order of id.
class TDGuideStep : public TTableRow<TDGuideStep> {
public:
    static constexpr TableSpec kTable{.rowName = "TDGuideStep", .fileName = "guide_step", .miss = MissedLookup::Error};
    static TableColumns Columns() {
        return {{"Id", &TDGuideStep::m_Id},
                {"GuideID", &TDGuideStep::m_GuideID},
                {"Trigger", &TDGuideStep::m_Trigger},
                {"Command", &TDGuideStep::m_Command},
                {"CommonParam", &TDGuideStep::m_CommonParam},
                {"RequireStepId", &TDGuideStep::m_RequireStepId},
                {"KeyFrame", &TDGuideStep::m_KeyFrame}};
    }

    int key() const { return m_Id; }
    int id() const { return m_Id; }
    int guideID() const { return m_GuideID; }
    const std::string& trigger() const { return m_Trigger; }
    const std::string& command() const { return m_Command; }
    const std::string& commonParam() const { return m_CommonParam; }
    int requireStepId() const { return m_RequireStepId; }
    // Whether reaching this step is saved as the point to resume from.
    bool keyFrame() const { return m_KeyFrame; }

private:
    int m_Id = 0;
    int m_GuideID = 0;
    std::string m_Trigger;
    std::string m_Command;
    std::string m_CommonParam;
    int m_RequireStepId = 0;
    bool m_KeyFrame = false;
};

class TDGuideStepTable : public TTable<TDGuideStep> {
public:
    static std::vector<RowPtr> GetDataAsGuideID(int guideID) {
        return Select([guideID](const TDGuideStep& step) { return step.guideID() == guideID; });
    }
    static RowPtr GetGuideFirstStep(int guideID) {
        const std::vector<RowPtr> steps = GetDataAsGuideID(guideID);
        return steps.empty() ? nullptr : steps.front();
    }
    static RowPtr GetGuideLastStep(int guideID) {
        const std::vector<RowPtr> steps = GetDataAsGuideID(guideID);
        return steps.empty() ? nullptr : steps.back();
    }
};

}  // namespace Pellam
