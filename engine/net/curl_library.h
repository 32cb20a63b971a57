#pragma once
// libcurl, opened on the first web request rather than by the loader at process start. With the
// TLS, Kerberos, LDAP and compression libraries it brings along it is the largest set of libraries
// the game uses, and a run that never goes online (headless runs, the bundled house ads) then never
// maps, relocates and initialises any of them.
#include <curl/curl.h>

#include <string>

namespace mh {

struct CurlLibrary {
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_perform) easy_perform = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
};

// The library, opened and globally initialised once for the process (any thread); nullptr when it
// cannot be opened, with the reason in `error`, the same reason on every later call.
const CurlLibrary* curlLibrary(std::string& error);

}  // namespace mh
