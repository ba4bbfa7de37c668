/*
 * Builds the address of a text file from the configured cloud address, the app's identifier and
 * the file name, requests it, and turns the reply into a single text or an error description.
 */
#include "pellam/sdk/net/CloudMgr.h"

#include "base/Text.h"
#include "engine/app/App.h"
#include "pellam/save/AppConfig.h"
#include "platform/net/Http.h"

namespace Pellam {

void CloudMgr::GetCloudTextRes(const std::string& fileName, OnGetCloudTextSuccess success,
                               OnGetCloudError error) const {
    // Logs the cause but hands on an empty description. Only a reply with another status than OK
    // passes its text to the caller.
    const auto fail = [error](const std::string& message) {
        Log::e("CloudMgr   :" + message);
        error("");
    };
    // Captures copies, because the reply comes after this call and its arguments are gone.
    const auto onDone = [=](const Platform::HttpResponse& response) {
        // Status 0 means that there is no HTTP reply to report, just the request's own error.
        if (response.status == 0) return fail(response.error);
        if (response.status != Platform::kHttpOk) {
            const std::string text = Format("{0} >>> {1}", response.status, response.error);
            Log::e(text);
            return error(text);
        }
        try {
            success(response.GetText());
        } catch (const std::exception& exception) {
            fail(exception.what());
        }
    };
    const std::string url =
        Format("{0}/{1}/{2}", AppConfig::S()->cloudUrl(), Engine::App::GetIdentifier(), Base::PercentEncode(fileName));
    Platform::SendHttp({.url = url, .timeoutSeconds = 15}, onDone);
}

}  // namespace Pellam
