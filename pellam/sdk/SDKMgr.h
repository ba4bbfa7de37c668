#pragma once

#include <vector>

#include "pellam/kernel/MonoSingleton.h"
#include "pellam/kernel/Run.h"

namespace Pellam {

// Starts the SDK layer. The backend and the analytics hub start at once; accounts, the analytics adapters, social
// and ads wait for the first answer to the permission request, whatever it says.
class SDKMgr : public TMonoSingleton<SDKMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[SDK]/SDKMgr";

    void Init();
    // The callback runs once the backend has found its dependencies: at once, if it has already.
    void RegisterFilebaseDepInitCB(Run<> callback);

protected:
    void OnApplicationFocus(bool focused) override;

private:
    void InitSDKAfterRequestPermission(const std::string& permission);
    void OnFirebaseReady();

    bool m_PermissionChecked = false;
    bool m_IsFirebaseReady = false;
    std::vector<Run<>> m_FirebaseDepFuncs;
};

}  // namespace Pellam
