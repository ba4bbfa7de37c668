#pragma once

// Kept in reserve: part of the framework's guide engine, which nothing in the game starts. The tutorial that players
// meet is TestGuideMgr's.

#include <vector>

#include "base/TypeName.h"
#include "pellam/kernel/MonoSingleton.h"
#include "reserve/pellam/guide/GuideFactories.h"

namespace Pellam {

class Guide;
class TDGuide;

// Runs the tutorials of the guide tables, and keeps their progress in the data record: which are done, and the last
// key frame of each, after which it resumes in a later run.
//
// The game obtains the manager, registers its own classes, and calls StartGuideTrack once.
class GuideMgr final : public TMonoSingleton<GuideMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[Game]/GuideMgr";

    // Each class is known by its name without its namespace.
    template <class... T>
    static void RegisterGuideCommand() {
        (Register<AbstractGuideCommand, T>(), ...);
    }
    template <class... T>
    static void RegisterGuideTrigger() {
        (Register<ITrigger, T>(), ...);
    }
    template <class... T>
    static void RegisterRuntimeParam() {
        (Register<IRuntimeParam, T>(), ...);
    }

    void StartGuideTrack();
    bool IsGuideFinish(int guideID) const;
    // The highest step that counts as finished when the guide becomes active; -1 when it has none at all.
    int GetGuideLastStep(int guideID) const;
    // Saves the latest key frame at or before the step.
    void FinishStep(const GuideStep& step);
    // Saves it as done, and tracks the guides that waited for it.
    void FinishGuide(const Guide& guide);

    static std::string GetGuideKey(int guideID) { return Format("guide_{0}", guideID); }
    static std::string GetLastKeyStepKey(int guideID) { return Format("guidekey_{0}", guideID); }

    void OnSingletonInit() override;

private:
    template <class Product, class T>
    static void Register() {
        GuideFactory<Product>::S()->RegisterCreator(Base::SimpleTypeName(typeid(T)),
                                                    [] { return std::make_shared<T>(); });
    }

    static void InitGuideCommandFactory();
    static void InitGuideTriggerFactory();
    static void InitRuntimeParamFactory();

    // A guide that can't be tracked is retired, and the answer is false.
    bool Track(const std::shared_ptr<Guide>& guide);
    void Retire(const Guide& guide);
    void ReCheckUnTrackGuide();

    std::vector<std::shared_ptr<Guide>> m_TrackingGuideList;
    std::vector<std::shared_ptr<const TDGuide>> m_UnTrackingGuide;  // These wait for their required guides.
};

}  // namespace Pellam
