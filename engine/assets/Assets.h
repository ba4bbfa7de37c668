#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

// Assets by name. A name is looked for in the open bundles, the newest first, and then in the package's own, so a
// reference in content always finds its target, and a downloaded bundle overrides the packed one. An asset is
// decoded once and shared. Main thread only.
namespace Engine::Assets {

// Ignores case, folder and extension. Null when there is none; one that is damaged is also logged as an error.
std::shared_ptr<Asset> Find(std::string_view name);
// Also null when the asset isn't a T.
template <class T>
std::shared_ptr<T> Find(std::string_view name) {
    return std::dynamic_pointer_cast<T>(Find(name));
}
bool Exists(std::string_view name);

// A built-in resource by its path below content/resources/, without extension: "UI/UIRoot".
std::shared_ptr<Asset> LoadResource(std::string_view path);
template <class T>
std::shared_ptr<T> LoadResource(std::string_view path) {
    return std::dynamic_pointer_cast<T>(LoadResource(path));
}

// Drops the decoded copy of a built-in resource if nobody else holds it, as a bundle that closes drops its own. It is
// decoded again when it is next loaded.
void ReleaseResource(std::string_view path);

// Makes an asset that was built in code known by name, ahead of the package's.
void Add(std::string name, std::shared_ptr<Asset> asset);

// Drops the decoded assets that nobody else holds.
void ReleaseUnused();

// The names in the package's bundles, of one kind or of all.
std::vector<std::string> List(std::string_view kind = {});

}  // namespace Engine::Assets
