#include "pellam/kernel/flow/Skill.h"

#include "pellam/kernel/flow/AbstractSkillSystem.h"

namespace Pellam {
namespace {

int s_NextSkillID = 0;

}  // namespace

std::shared_ptr<SkillInfo> SkillInfo::Allocate() {
    std::shared_ptr<SkillInfo> info = ObjectPool<SkillInfo>::S()->Allocate();
    info->m_SkillID = ++s_NextSkillID;
    return info;
}

void SkillInfo::ResetSkillID() { s_NextSkillID = 0; }

void SkillInfo::OnCacheReset() {
    m_SkillID = -1;
    m_SkillState = SkillState::kUnInit;
    m_Skill = nullptr;
}

void SkillInfo::Recycle2Cache() { ObjectPool<SkillInfo>::S()->Recycle(shared_from_this()); }

void AbstractSkill::StopSelf() {
    if (m_SkillSystem) m_SkillSystem->RemoveSkill(*this);
}

void AbstractSkill::DoSkillRelease(Handle<AbstractSkillSystem> system, Handle<ISkillReleaser> releaser) {
    m_RunTime = 0;
    m_SkillSystem = system;
    m_SkillReleaser = releaser;
    OnSkillRelease();
    if (m_SkillReleaser) m_SkillReleaser->OnSkillRelease(*this);
}

void AbstractSkill::DoSkillRemove() {
    OnSkillRemove();
    if (m_SkillReleaser) m_SkillReleaser->OnSkillRemove(*this);
    m_SkillReleaser = nullptr;
    m_SkillInfo.reset();
    m_SkillSystem = nullptr;
}

void AbstractSkill::DoSkillUpdate(float deltaTime) {
    m_RunTime += deltaTime;
    OnSkillUpdate(deltaTime);
}

}  // namespace Pellam
