#pragma once

#include "pellam/tables/Table.h"

namespace Pellam {

#define PELLAM_GUIDE_COLUMNS(COLUMN)                                                 \
    COLUMN(int, id, Id)                                                              \
    COLUMN(std::string, trigger, Trigger)                                            \
    COLUMN(std::string, commonParam, CommonParam)                                    \
    /* The tutorial that must be finished first; 0 or less for none. */              \
    COLUMN(int, requireGuideId, RequireGuideId)                                      \
    /* Triggers that, once all are ready, finish the tutorial without playing it. */ \
    COLUMN(std::string, jumpTrigger, JumpTrigger)

// One tutorial of the guide engine.
class TDGuide : public TTableRow<TDGuide> {
public:
    static constexpr TableSpec kTable{.rowName = "TDGuide", .fileName = "guide", .miss = MissedLookup::Error};
    static TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(PELLAM_GUIDE_COLUMNS)}; }

    int key() const { return m_Id; }
    PELLAM_COLUMN_ACCESSORS(PELLAM_GUIDE_COLUMNS)

private:
    PELLAM_COLUMN_MEMBERS(PELLAM_GUIDE_COLUMNS)
};

class TDGuideTable : public TTable<TDGuide> {};

#define PELLAM_GUIDE_STEP_COLUMNS(COLUMN)                                  \
    COLUMN(int, id, Id)                                                    \
    COLUMN(int, guideID, GuideID)                                          \
    COLUMN(std::string, trigger, Trigger)                                  \
    COLUMN(std::string, command, Command)                                  \
    COLUMN(std::string, commonParam, CommonParam)                          \
    COLUMN(int, requireStepId, RequireStepId)                              \
    /* Whether reaching this step is saved as the point to resume from. */ \
    COLUMN(bool, keyFrame, KeyFrame)

// One step of a tutorial. The steps of a tutorial stand in the file in ascending order of id.
class TDGuideStep : public TTableRow<TDGuideStep> {
public:
    static constexpr TableSpec kTable{.rowName = "TDGuideStep", .fileName = "guide_step", .miss = MissedLookup::Error};
    static TableColumns Columns() { return {PELLAM_COLUMN_ENTRIES(PELLAM_GUIDE_STEP_COLUMNS)}; }

    int key() const { return m_Id; }
    PELLAM_COLUMN_ACCESSORS(PELLAM_GUIDE_STEP_COLUMNS)

private:
    PELLAM_COLUMN_MEMBERS(PELLAM_GUIDE_STEP_COLUMNS)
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
