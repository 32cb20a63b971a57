#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "engine/sdl/sdl_functions.h"

namespace mh::sdl {
namespace {

constexpr const char* kSoname = "libSDL2-2.0.so.0";  // SDL 2's ABI

struct Functions {
// A member named after each function: a declared name cannot stand in parentheses.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define MH_SDL_POINTER(ret, name, params, args) decltype(&::name) name = nullptr;
  MH_SDL_FUNCTIONS(MH_SDL_POINTER)
#undef MH_SDL_POINTER
};

[[noreturn]] void fail(const char* what, const char* detail) {
  std::fprintf(stderr, "maneholt: %s %s%s%s\n", what, kSoname, detail ? ": " : "", detail ? detail : "");
  std::_Exit(127);
}

Functions open() {
  // Local: SDL's names stay out of the global scope, and the game reaches them through the forwards.
  void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) fail("cannot open", dlerror());
  Functions f;
#define MH_SDL_BIND(ret, name, params, args)                          \
  f.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
  if (!f.name) fail("cannot use", "it has no " #name);
  MH_SDL_FUNCTIONS(MH_SDL_BIND)
#undef MH_SDL_BIND
  return f;  // the handle stays open for the rest of the process, as a linked library would
}

const Functions& functions() {
  static const Functions f = open();  // thread-safe once
  return f;
}

}  // namespace

}  // namespace mh::sdl

extern "C" {
#define MH_SDL_FORWARD(ret, name, params, args) \
  ret SDLCALL name params { return mh::sdl::functions().name args; }
MH_SDL_FUNCTIONS(MH_SDL_FORWARD)
#undef MH_SDL_FORWARD
}
