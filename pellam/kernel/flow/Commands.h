#pragma once

#include <memory>
#include <vector>

#include "pellam/Common.h"

namespace Pellam {

// A step that is started, takes as long as it needs, and then calls FinishCommand, which it may do inside Start.
// Sequences and groups own their commands and are commands themselves. Whoever starts the outermost one keeps it.
class CommandNode : public Base::Tracked {
public:
    using CommandNodeEvent = Delegate<void(CommandNode& finished)>;

    virtual void Start() {}
    virtual void FinishCommand() { m_OnCommandComplate(*this); }

    // There is one listener. The sequence or group that holds a command is its listener.
    void SetCommandNodeEventListener(CommandNodeEvent c) { m_OnCommandComplate = std::move(c); }

    const std::shared_ptr<CommandNode>& nextCommand() const { return m_NextCommand; }
    void SetNextCommand(std::shared_ptr<CommandNode> next) { m_NextCommand = std::move(next); }

private:
    CommandNodeEvent m_OnCommandComplate;
    std::shared_ptr<CommandNode> m_NextCommand;
};

// Runs its commands side by side, and finishes when all of them have.
class CommandGroup : public CommandNode {
public:
    void Add(std::shared_ptr<CommandNode> command) { m_GuideCommandList.push_back(std::move(command)); }

    void Start() override;

private:
    void OnCommandFinish(CommandNode& finished);

    std::vector<std::shared_ptr<CommandNode>> m_GuideCommandList;
    int m_ComplateCommandCount = 0;  // Those still to finish.
};

// Runs its steps one after another: sequence.Append(a).Join(b).Append(c) starts c when both a and b have finished.
class CommandSequence : public CommandNode {
public:
    CommandSequence& Append(std::shared_ptr<CommandNode> command);
    // Runs the command alongside the last step.
    CommandSequence& Join(std::shared_ptr<CommandNode> command);

    void Start() override { StartStep(m_FirstCommand); }

private:
    void StartStep(std::shared_ptr<CommandNode> step);
    void OnStepFinish(CommandNode& finished) { StartStep(finished.nextCommand()); }

    std::shared_ptr<CommandNode> m_FirstCommand;
    std::shared_ptr<CommandNode> m_PreCommand;      // The step before the last.
    std::shared_ptr<CommandNode> m_CurrentCommand;  // The last step.
};

}  // namespace Pellam
