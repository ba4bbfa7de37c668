/*
 * Gives guide commands their start and finish protocol, and reads parameters with a fallback for
 * what is missing or of the wrong type.
 */
#include "reserve/pellam/guide/GuideContracts.h"

#include "base/TypeName.h"
#include "pellam/kernel/Helper.h"
#include "reserve/pellam/guide/Guide.h"

namespace Pellam {

void AbstractGuideCommand::Start() {
    // The flag is set before OnStart and stays set if the hook throws, so Finish still cleans up
    // what was begun.
    if (!std::exchange(m_IsRunning, true)) ERunner::Run([this] { OnStart(); });
}

void AbstractGuideCommand::Finish(bool forceClean) {
    // Clearing the flag first keeps OnFinish from running twice when it leads back here, or for a
    // command that never started.
    if (!std::exchange(m_IsRunning, false)) return;
    m_Listeners.Clear();
    ERunner::Run([&] { OnFinish(forceClean); });
}

void AbstractGuideCommand::WarnInvalidParam() const {
    Log::w("{0} Init With Invalid Param.", Base::SimpleTypeName(typeid(*this)));
}

void AbstractGuideCommand::FinishStep() {
    if (const auto step = guideStep()) step->OnCommandFinish();
}

std::string GuideParam::Text(const Args& param, std::size_t index) {
    return param.TryGet<std::string>(index).value_or("");
}

std::shared_ptr<IUINodeFinder> GuideParam::Finder(const Args& param, std::size_t index) {
    return std::dynamic_pointer_cast<IUINodeFinder>(
        param.TryGet<std::shared_ptr<IRuntimeParam>>(index).value_or(nullptr));
}

bool GuideParam::Flag(const Args& param, std::size_t index, bool fallback) {
    // The fallback is only for a missing parameter; an empty one goes through String2Bool.
    return index < param.size() ? Helper::String2Bool(Text(param, index)) : fallback;
}

Vector3 GuideParam::Offset(const Args& param, std::size_t index) {
    return Helper::String2Vector3(Text(param, index), '|');
}

Handle<SceneObject> GuideParam::Find(const std::shared_ptr<IUINodeFinder>& finder, bool search) {
    return finder ? finder->FindNode(search) : nullptr;
}

}  // namespace Pellam
