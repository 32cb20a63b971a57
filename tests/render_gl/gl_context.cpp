/*
 * Opens a hidden window with a core-profile OpenGL context for tests, and starts the test program.
 * A failed constructor step throws nothing: it leaves context_ null and the reason in error_, so a
 * test can skip itself.
 */
#include "tests/render_gl/gl_context.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace mh::test {

GlContext::GlContext() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error_ = SDL_GetError();
    return;
  }
  // SDL uses these when it creates the window and context, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);  // as the game's window has
  SDL_Window* w = SDL_CreateWindow("test", 0, 0, kWindowSize, kWindowSize, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  window_ = w;
  if (!w) {
    error_ = SDL_GetError();
    return;
  }
  context_ = SDL_GL_CreateContext(w);
  if (!context_) error_ = SDL_GetError();
  // The new context is already current, as epoxy needs; version 3.2 reads as 32 and is refused.
  if (context_ && epoxy_gl_version() < 33) {
    error_ = "OpenGL 3.3 is not offered";
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
  }
}

GlContext::~GlContext() {
  // The context goes before its window; either is null if the constructor stopped early.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  SDL_Quit();
}

}  // namespace mh::test

// Without a display, runs again under xvfb-run (once: the variable below marks the second run).
// Listing the tests needs no display.
int main(int argc, char** argv) {
  bool listing = false;
  for (int i = 1; i < argc; ++i) listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
  if (!listing && !std::getenv("DISPLAY") && !std::getenv("MH_TEST_UNDER_XVFB") &&
      std::system("command -v xvfb-run > /dev/null 2>&1") == 0) {
    setenv("MH_TEST_UNDER_XVFB", "1", 1);
    std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                               const_cast<char*>("-screen 0 640x480x24")};
    // InitGoogleTest has not yet removed its flags from argv, so filters reach the second run.
    for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    // Returns only on failure; the tests then run here, without a display.
    execvp("xvfb-run", args.data());
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
