#pragma once

#include <string>

#include "pellam/kernel/MonoSingleton.h"
#include "pellam/kernel/Run.h"

namespace Pellam {

// Unpacks zip files, one entry in each frame.
class ZipMgr final : public TMonoSingleton<ZipMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[Tools]/ZipMgr";

    // `outFolder` ends in "/". An archive with an entry that would leave it is refused before anything is written.
    // A failure is logged, and `onFinished` gets false.
    void UnZip(std::string zipFile, std::string outFolder, Run<bool> onFinished) {
        StartRoutine(Unpack(std::move(zipFile), std::move(outFolder), std::move(onFinished)));
    }

private:
    static Engine::Routine Unpack(std::string zipFile, std::string outFolder, Run<bool> onFinished);
};

}  // namespace Pellam
