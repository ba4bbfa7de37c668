/*
 * Fills a table of libcurl function pointers at run time, so the program doesn't link against the
 * library. Load resolves each name, and Curl keeps the finished table in a function-local static,
 * which makes the first call thread-safe and leaves nothing stored if Load throws.
 */
#include "platform/net/CurlLibrary.h"

#include "base/SharedLibrary.h"

namespace Platform {
namespace {

CurlLibrary Load() {
    const Base::SharedLibrary library("libcurl.so.4", "libcurl");
    CurlLibrary curl{};
    // Name and member are paired by hand here. A function added to the struct needs its own line,
    // or its pointer stays null.
    library.Find("curl_easy_init", curl.easyInit);
    // This function is variadic, so callers must pass exactly the type that libcurl reads, hence
    // 1L and the casts to long.
    library.Find("curl_easy_setopt", curl.easySetopt);
    library.Find("curl_easy_getinfo", curl.easyGetinfo);
    library.Find("curl_easy_strerror", curl.easyStrerror);
    library.Find("curl_easy_cleanup", curl.easyCleanup);
    library.Find("curl_multi_init", curl.multiInit);
    library.Find("curl_multi_add_handle", curl.multiAddHandle);
    library.Find("curl_multi_remove_handle", curl.multiRemoveHandle);
    library.Find("curl_multi_perform", curl.multiPerform);
    library.Find("curl_multi_poll", curl.multiPoll);
    library.Find("curl_multi_wakeup", curl.multiWakeup);
    library.Find("curl_multi_info_read", curl.multiInfoRead);
    library.Find("curl_multi_cleanup", curl.multiCleanup);
    library.Find("curl_slist_append", curl.slistAppend);
    library.Find("curl_slist_free_all", curl.slistFreeAll);
    library.Find("curl_mime_init", curl.mimeInit);
    library.Find("curl_mime_addpart", curl.mimeAddpart);
    library.Find("curl_mime_type", curl.mimeType);
    library.Find("curl_mime_encoder", curl.mimeEncoder);
    library.Find("curl_mime_data", curl.mimeData);
    library.Find("curl_mime_filedata", curl.mimeFiledata);
    library.Find("curl_mime_filename", curl.mimeFilename);
    library.Find("curl_mime_free", curl.mimeFree);
    return curl;
}

}  // namespace

const CurlLibrary& Curl() {
    static const CurlLibrary library = Load();
    return library;
}

}  // namespace Platform
