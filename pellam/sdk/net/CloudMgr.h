#pragma once

#include <string>

#include "pellam/kernel/MonoSingleton.h"
#include "pellam/kernel/Run.h"

namespace Pellam {

using OnGetCloudTextSuccess = Run<const std::string&>;
// The description may be empty.
using OnGetCloudError = Run<const std::string&>;

// Fetches this app's copy of a text file from the cloud store. It keeps nothing.
class CloudMgr : public TMonoSingleton<CloudMgr> {
public:
    // One of the callbacks runs in a later frame. Should `success` throw, `error` follows it.
    void GetCloudTextRes(const std::string& fileName, OnGetCloudTextSuccess success, OnGetCloudError error) const;
};

}  // namespace Pellam
