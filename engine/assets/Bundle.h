#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/AsyncOperation.h"
#include "engine/assets/Asset.h"

namespace Engine {

class BundleFile;

// Counts the frames of a LoadRequest.
class TimedOperation : public AsyncOperation {
public:
    TimedOperation();
    bool IsDone() const override { return GetProgress() >= 1; }
    float GetProgress() const override;

private:
    long long m_StartFrame;
};

// A load that is done a fixed number of frames after it began. Its result is null until then, and on failure.
template <class T>
class LoadRequest final : public TimedOperation {
public:
    explicit LoadRequest(std::shared_ptr<T> result) : m_Result(std::move(result)) {}

    std::shared_ptr<T> GetResult() const { return IsDone() ? m_Result : nullptr; }

private:
    std::shared_ptr<T> m_Result;
};

// An open file of assets. Main thread only.
class Bundle final : public Asset {
public:
    // The path is a file's, or one inside the package (see Package::GetAssetsPath). Null when it is missing or damaged.
    static std::shared_ptr<Bundle> Open(std::string_view path);
    static std::shared_ptr<LoadRequest<Bundle>> OpenAsync(std::string_view path);

    explicit Bundle(std::shared_ptr<BundleFile> file) : m_File(std::move(file)) {}
    ~Bundle() override { Unload(false); }

    // In lower case, without folder and extension.
    std::vector<std::string> GetAssetNames() const;
    // Ignores case, folder and extension. Null when the bundle has no such asset or is unloaded.
    std::shared_ptr<Asset> Load(std::string_view name) const;
    std::shared_ptr<LoadRequest<Asset>> LoadAsync(std::string_view name) const;

    // Closes the bundle. With `releaseAssets`, its decoded assets that nobody holds go too, now and again at the end of
    // the frame, when the objects destroyed in it have let go of theirs. Assets that are held, and objects made from
    // them, stay good either way.
    void Unload(bool releaseAssets);

private:
    std::shared_ptr<BundleFile> m_File;
};

}  // namespace Engine
