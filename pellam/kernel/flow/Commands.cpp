#include "pellam/kernel/flow/Commands.h"

#include <typeinfo>
#include <utility>

namespace Pellam {

void CommandGroup::Start() {
    if (m_GuideCommandList.empty()) return FinishCommand();
    m_ComplateCommandCount = static_cast<int>(m_GuideCommandList.size());

    // Finishing can be the end of this group, so the loop must not rely on it.
    const CommandNodeEvent listener(this, &CommandGroup::OnCommandFinish);
    for (const std::shared_ptr<CommandNode>& command : std::vector(m_GuideCommandList)) {
        command->SetCommandNodeEventListener(listener);
        command->Start();
    }
}

void CommandGroup::OnCommandFinish(CommandNode& /*finished*/) {
    if (--m_ComplateCommandCount == 0) FinishCommand();
}

CommandSequence& CommandSequence::Append(std::shared_ptr<CommandNode> command) {
    command->SetCommandNodeEventListener({this, &CommandSequence::OnStepFinish});
    m_PreCommand = std::exchange(m_CurrentCommand, command);
    if (m_PreCommand) {
        m_PreCommand->SetNextCommand(std::move(command));
    } else {
        m_FirstCommand = std::move(command);
    }
    return *this;
}

CommandSequence& CommandSequence::Join(std::shared_ptr<CommandNode> command) {
    CommandNode* last = m_CurrentCommand.get();
    if (!last || typeid(*last) != typeid(CommandGroup)) {
        // A group takes the place of the last step, and that step becomes its first command.
        const auto group = std::make_shared<CommandGroup>();
        if (last) {
            last->SetCommandNodeEventListener(nullptr);
            group->Add(std::exchange(m_CurrentCommand, m_PreCommand));
        }
        Append(group);
    }
    static_cast<CommandGroup&>(*m_CurrentCommand).Add(std::move(command));
    return *this;
}

void CommandSequence::StartStep(std::shared_ptr<CommandNode> step) {
    if (step) {
        step->Start();
    } else {
        FinishCommand();
    }
}

}  // namespace Pellam
