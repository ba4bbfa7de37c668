#include "pellam/resources/update/ZipMgr.h"

#include "base/File.h"
#include "base/Zip.h"

namespace Pellam {
namespace {

void Fail(const std::string& zipFile, const std::string& reason, const Run<bool>& onFinished) {
    Log::e("Can't unpack {0}: {1}", zipFile, reason);
    onFinished(false);
}

}  // namespace

Engine::Routine ZipMgr::Unpack(std::string zipFile, std::string outFolder, Run<bool> onFinished) {
    const std::unique_ptr<Base::ZipReader> zip = Base::ZipReader::Open(zipFile);
    if (!zip) co_return Fail(zipFile, "it is missing or damaged", onFinished);
    for (const std::string& name : zip->GetNames()) {
        if (!Base::StaysInsideFolder(name)) co_return Fail(zipFile, name + " lies outside its folder", onFinished);
    }

    for (const std::string& name : zip->GetNames()) {
        if (name.ends_with('/')) continue;
        const std::optional<std::string> bytes = zip->Read(name);
        std::string error = name + " is damaged";
        if (!bytes || !Base::WriteFileSafely(outFolder + name, *bytes, &error))
            co_return Fail(zipFile, error, onFinished);
        co_await Engine::NextFrame{};
    }
    onFinished(true);
}

}  // namespace Pellam
