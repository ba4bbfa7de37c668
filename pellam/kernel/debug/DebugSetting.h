/*
 * Pairs each logging option with the name it goes by in the configuration, all of them optional.
 * The defaults write to the file and leave the screen alone.
 */
#pragma once

#include <string>

#include "engine/scene/Fields.h"

namespace Pellam {

// What the app's configuration holds for DebugLogger::InitDebuggerLog.
struct DebugSetting {
    static void Describe(Engine::Fields<DebugSetting>& fields) {
        fields.Optional("m_DumpPath", &DebugSetting::m_DumpPath);
        fields.Optional("m_DumpToScreen", &DebugSetting::m_DumpToScreen);
        fields.Optional("m_DumpToFile", &DebugSetting::m_DumpToFile);
    }

    std::string m_DumpPath;
    bool m_DumpToScreen = false;
    bool m_DumpToFile = true;
};

}  // namespace Pellam
