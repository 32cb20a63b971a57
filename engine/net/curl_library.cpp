#include "engine/net/curl_library.h"

#include <dlfcn.h>

namespace mh {
namespace {

// The soname the game is built against: version 4 is libcurl's ABI since 2006.
constexpr const char* kSoname = "libcurl.so.4";

struct Opened {
  CurlLibrary library;
  std::string error;  // empty when opened
};

template <class F>
bool bind(void* handle, const char* name, F& out, std::string& error) {
  out = reinterpret_cast<F>(dlsym(handle, name));
  if (!out && error.empty()) error = std::string("cannot use ") + kSoname + ": it has no " + name;
  return out != nullptr;
}

Opened open() {
  Opened o;
  void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    o.error = std::string("cannot open ") + kSoname + (why ? std::string(": ") + why : std::string());
    return o;
  }
  CurlLibrary& l = o.library;
  decltype(&curl_global_init) globalInit = nullptr;
  bool ok = bind(handle, "curl_global_init", globalInit, o.error);
  ok &= bind(handle, "curl_easy_init", l.easy_init, o.error);
  ok &= bind(handle, "curl_easy_setopt", l.easy_setopt, o.error);
  ok &= bind(handle, "curl_easy_perform", l.easy_perform, o.error);
  ok &= bind(handle, "curl_easy_getinfo", l.easy_getinfo, o.error);
  ok &= bind(handle, "curl_easy_cleanup", l.easy_cleanup, o.error);
  ok &= bind(handle, "curl_easy_strerror", l.easy_strerror, o.error);
  if (ok && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) o.error = std::string("cannot initialise ") + kSoname;
  // The handle stays open for the rest of the process, as a linked library would.
  return o;
}

}  // namespace

const CurlLibrary* curlLibrary(std::string& error) {
  static const Opened opened = open();  // thread-safe once, however many workers ask first
  if (!opened.error.empty()) {
    error = opened.error;
    return nullptr;
  }
  return &opened.library;
}

}  // namespace mh
