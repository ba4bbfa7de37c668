#include "pellam/kernel/flow/AbstractSkillSystem.h"

#include <algorithm>

#include "engine/app/App.h"
#include "pellam/kernel/Log.h"

namespace Pellam {

void AbstractSkillSystem::RegisterSkillFilter(std::shared_ptr<ISkillReleaseFilter> filter) {
    if (filter && std::ranges::count(m_SkillFilterList, filter) == 0) m_SkillFilterList.push_back(std::move(filter));
}

void AbstractSkillSystem::UnRegisterSkillFilter(const std::shared_ptr<ISkillReleaseFilter>& filter) {
    std::erase(m_SkillFilterList, filter);
}

bool AbstractSkillSystem::ReleaseSkill(std::shared_ptr<ISkill> skill, Handle<ISkillReleaser> releaser) {
    if (!skill) return false;
    if (skill->skillInfo()) {
        Log::w("Skill Already Release.");
        return false;
    }
    for (const auto& filter : std::vector(m_SkillFilterList.rbegin(), m_SkillFilterList.rend())) {
        if (!filter->CheckSkillReleaseAble(*skill, releaser)) return false;
    }
    const std::shared_ptr<SkillInfo> info = m_SkillInfoList.emplace_back(SkillInfo::Allocate());
    info->SetSkill(skill);
    skill->SetSkillInfo(info);
    skill->DoSkillRelease(this, releaser);
    return true;
}

void AbstractSkillSystem::RemoveAllSkill() {
    for (size_t i = m_SkillInfoList.size(); i-- > 0;) DoSkillRemove(m_SkillInfoList[i]);
}

void AbstractSkillSystem::RemoveSkillByReleaser(Handle<ISkillReleaser> releaser) {
    for (size_t i = m_SkillInfoList.size(); i-- > 0;) {
        const std::shared_ptr<ISkill> skill = m_SkillInfoList[i]->skill();
        if (skill && skill->skillReleaser() == releaser) DoSkillRemove(m_SkillInfoList[i]);
    }
}

void AbstractSkillSystem::DoSkillRemove(std::shared_ptr<SkillInfo> info) {
    if (!info) return;
    info->SetSkillState(SkillState::kRemove);
    const std::shared_ptr<ISkill> skill = info->skill();
    if (!skill) return;
    // Unlinked first, so that a hook which removes the skill again finds nothing left to do.
    info->SetSkill(nullptr);
    // It may be stopping itself from a callback, with the record as its only holder.
    Engine::App::KeepUntilFrameEnd(skill);
    skill->DoSkillRemove();
    skill->SetSkillInfo(nullptr);
}

void AbstractSkillSystem::Update(float time) {
    if (m_IsPause) return;
    for (size_t i = m_SkillInfoList.size(); i-- > 0;) {
        const std::shared_ptr<SkillInfo> info = m_SkillInfoList[i];
        if (info->skill() && info->skillState() != SkillState::kRemove) {
            info->skill()->DoSkillUpdate(time);
        } else {
            DoSkillRemove(info);
            m_SkillInfoList.erase(m_SkillInfoList.begin() + i);
            info->Recycle2Cache();
        }
    }
}

}  // namespace Pellam
