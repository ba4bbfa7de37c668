#pragma once

#include <curl/curl.h>

namespace Platform {

// The libcurl functions that the network code calls, found when it first needs them. The library and its many
// dependencies are loaded then instead of with the program, whose start reaches no network; a game that never
// makes a request never loads them. Only platform/net includes this.
struct CurlLibrary {
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_wakeup) multiWakeup;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_mime_init) mimeInit;
    decltype(&curl_mime_addpart) mimeAddpart;
    decltype(&curl_mime_type) mimeType;
    decltype(&curl_mime_encoder) mimeEncoder;
    decltype(&curl_mime_data) mimeData;
    decltype(&curl_mime_filedata) mimeFiledata;
    decltype(&curl_mime_filename) mimeFilename;
    decltype(&curl_mime_free) mimeFree;
};

// Loads the library on the first call, from any thread, and keeps it to the end. Throws std::runtime_error when it
// can't be loaded or lacks a function; a later call tries again.
const CurlLibrary& Curl();

}  // namespace Platform
