#pragma once

#include <memory>
#include <vector>

#include "pellam/kernel/flow/Skill.h"

namespace Pellam {

// Runs skills, the newest first. A skill that is removed is told at once, and its record is swept by the next update
// that reaches it, so skills may release and remove others freely. Main thread only.
class AbstractSkillSystem : public Base::Tracked {
public:
    // A filter that is there already isn't added again.
    void RegisterSkillFilter(std::shared_ptr<ISkillReleaseFilter> filter);
    void UnRegisterSkillFilter(const std::shared_ptr<ISkillReleaseFilter>& filter);

    // False for null, for a skill that is running, and when a filter refuses.
    bool ReleaseSkill(std::shared_ptr<ISkill> skill, Handle<ISkillReleaser> releaser);

    void RemoveSkill(const ISkill& skill) { DoSkillRemove(skill.skillInfo()); }
    void RemoveAllSkill();
    void RemoveSkillByReleaser(Handle<ISkillReleaser> releaser);
    void DoSkillRemove(std::shared_ptr<SkillInfo> info);

    // Its owner calls this every frame with the frame's length. It does nothing while paused.
    void Update(float time);
    bool isPause() const { return m_IsPause; }
    void SetIsPause(bool paused) { m_IsPause = paused; }

private:
    std::vector<std::shared_ptr<ISkillReleaseFilter>> m_SkillFilterList;
    std::vector<std::shared_ptr<SkillInfo>> m_SkillInfoList;
    bool m_IsPause = false;
};

}  // namespace Pellam
