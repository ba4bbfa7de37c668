#pragma once

#include <memory>

#include "pellam/Common.h"
#include "pellam/kernel/ObjectPool.h"

namespace Pellam {

class AbstractSkillSystem;
class ISkill;

// The system itself uses only the first and the last.
enum class SkillState { kUnInit = 0, kReleased = 1, kRunning = 2, kRemove = 4 };

// Whoever casts skills, and is told when they begin and end. It is a tracked object, such as a component.
class ISkillReleaser {
public:
    virtual ~ISkillReleaser() = default;

    virtual void OnSkillRelease(ISkill& skill) = 0;
    virtual void OnSkillRemove(ISkill& skill) = 0;
};

// May veto a release.
class ISkillReleaseFilter {
public:
    virtual ~ISkillReleaseFilter() = default;

    // For the filters' owner; the system asks them from the newest to the oldest.
    virtual int filterSort() const = 0;
    virtual bool CheckSkillReleaseAble(ISkill& skill, Handle<ISkillReleaser> releaser) = 0;
};

// The pooled record of one release. It keeps the skill alive while that runs.
class SkillInfo final : public ICacheAble, public ICacheType, public std::enable_shared_from_this<SkillInfo> {
public:
    // Ids count up from 1.
    static std::shared_ptr<SkillInfo> Allocate();
    static void ResetSkillID();

    int skillID() const { return m_SkillID; }
    const std::shared_ptr<ISkill>& skill() const { return m_Skill; }
    void SetSkill(std::shared_ptr<ISkill> skill) { m_Skill = std::move(skill); }
    SkillState skillState() const { return m_SkillState; }
    void SetSkillState(SkillState state) { m_SkillState = state; }

    void OnCacheReset() override;
    void Recycle2Cache() override;

private:
    int m_SkillID = -1;
    SkillState m_SkillState = SkillState::kUnInit;
    std::shared_ptr<ISkill> m_Skill;
};

// An effect that runs over time. The Do operations are for its system to call.
class ISkill {
public:
    virtual ~ISkill() = default;

    // All null while it isn't running.
    virtual std::shared_ptr<SkillInfo> skillInfo() const = 0;
    virtual void SetSkillInfo(const std::shared_ptr<SkillInfo>& info) = 0;
    virtual Handle<AbstractSkillSystem> skillSystem() const = 0;
    virtual Handle<ISkillReleaser> skillReleaser() const = 0;

    virtual void DoSkillRelease(Handle<AbstractSkillSystem> system, Handle<ISkillReleaser> releaser) = 0;
    virtual void DoSkillRemove() = 0;
    virtual void DoSkillUpdate(float deltaTime) = 0;
};

// The usual base of a skill. One that has been removed can be released again.
class AbstractSkill : public Base::Tracked, public ISkill {
public:
    // Seconds since its release.
    float runTime() const { return m_RunTime; }
    void StopSelf();

    std::shared_ptr<SkillInfo> skillInfo() const override { return m_SkillInfo.lock(); }
    void SetSkillInfo(const std::shared_ptr<SkillInfo>& info) override { m_SkillInfo = info; }
    Handle<AbstractSkillSystem> skillSystem() const override { return m_SkillSystem; }
    Handle<ISkillReleaser> skillReleaser() const override { return m_SkillReleaser; }

    void DoSkillRelease(Handle<AbstractSkillSystem> system, Handle<ISkillReleaser> releaser) override;
    void DoSkillRemove() override;
    void DoSkillUpdate(float deltaTime) override;

protected:
    virtual void OnSkillUpdate(float /*deltaTime*/) {}
    virtual void OnSkillRelease() {}
    virtual void OnSkillRemove() {}

private:
    float m_RunTime = 0;
    std::weak_ptr<SkillInfo> m_SkillInfo;
    Handle<AbstractSkillSystem> m_SkillSystem;
    Handle<ISkillReleaser> m_SkillReleaser;
};

}  // namespace Pellam
