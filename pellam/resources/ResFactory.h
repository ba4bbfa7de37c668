#pragma once

#include <functional>
#include <memory>
#include <string>

#include "pellam/resources/AbstractRes.h"

// Makes the right kind of resource for a name: the catalogue decides first, and then the registered prefixes, the
// newest first. Main thread only.
namespace Pellam::ResFactory {

using ResCreator = std::function<std::shared_ptr<IRes>(const std::string& name)>;

// Knows some names, and makes their resources.
class IResCreatorWrap {
public:
    virtual ~IResCreatorWrap() = default;

    virtual bool CheckResType(const std::string& name) const = 0;
    virtual std::shared_ptr<IRes> CreateRes(const std::string& name) const = 0;
};

// Gives the names that start with `key` to `creator`.
void RegisterResCreate(std::string key, ResCreator creator);
void RegisterResCreateWarp(std::shared_ptr<IResCreatorWrap> wrap);

// Both log an error and give null when they know no such resource.
std::shared_ptr<IRes> Create(const std::string& name);
std::shared_ptr<IRes> Create(const std::string& name, eResType assetType);

}  // namespace Pellam::ResFactory
