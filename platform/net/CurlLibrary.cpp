#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace Platform {
namespace {

// The name that the build linked against, so the functions' types above are this library's.
constexpr const char* kFileName = "libcurl.so.4";

template <class Function>
void Find(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    if (!function) throw std::runtime_error(std::string(kFileName) + " has no " + name);
}

CurlLibrary Load() {
    void* library = dlopen(kFileName, RTLD_NOW | RTLD_LOCAL);
    if (!library) throw std::runtime_error(std::string("libcurl can't be loaded: ") + dlerror());
    CurlLibrary curl{};
    Find(library, "curl_easy_init", curl.easyInit);
    Find(library, "curl_easy_setopt", curl.easySetopt);
    Find(library, "curl_easy_getinfo", curl.easyGetinfo);
    Find(library, "curl_easy_strerror", curl.easyStrerror);
    Find(library, "curl_easy_cleanup", curl.easyCleanup);
    Find(library, "curl_multi_init", curl.multiInit);
    Find(library, "curl_multi_add_handle", curl.multiAddHandle);
    Find(library, "curl_multi_remove_handle", curl.multiRemoveHandle);
    Find(library, "curl_multi_perform", curl.multiPerform);
    Find(library, "curl_multi_poll", curl.multiPoll);
    Find(library, "curl_multi_wakeup", curl.multiWakeup);
    Find(library, "curl_multi_info_read", curl.multiInfoRead);
    Find(library, "curl_multi_cleanup", curl.multiCleanup);
    Find(library, "curl_slist_append", curl.slistAppend);
    Find(library, "curl_slist_free_all", curl.slistFreeAll);
    Find(library, "curl_mime_init", curl.mimeInit);
    Find(library, "curl_mime_addpart", curl.mimeAddpart);
    Find(library, "curl_mime_type", curl.mimeType);
    Find(library, "curl_mime_encoder", curl.mimeEncoder);
    Find(library, "curl_mime_data", curl.mimeData);
    Find(library, "curl_mime_filedata", curl.mimeFiledata);
    Find(library, "curl_mime_filename", curl.mimeFilename);
    Find(library, "curl_mime_free", curl.mimeFree);
    return curl;
}

}  // namespace

const CurlLibrary& Curl() {
    static const CurlLibrary library = Load();
    return library;
}

}  // namespace Platform
