#pragma once

#include "pellam/ui/AbstractPanel.h"

namespace Pellam {

// A panel whose template names a script. The framework runs no scripts: an application that does binds them here.
class ScriptPanel : public AbstractPanel {
public:
    static void Describe(Engine::Fields<ScriptPanel>& fields) {
        fields.Inherit<AbstractPanel>();
        fields.Optional("m_ScriptName", &ScriptPanel::m_ScriptName);
    }

    const std::string& scriptName() const { return m_ScriptName; }
    virtual void BindScript() {}

private:
    std::string m_ScriptName;
};

}  // namespace Pellam
