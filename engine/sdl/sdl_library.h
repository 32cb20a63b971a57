#pragma once
// SDL, opened on its first call rather than by the loader at process start. SDL brings the sound
// servers', X11's and Wayland's client libraries along, which the loader would map, relocate and
// initialise before main in every run; a headless run never calls SDL, so it never loads them.
//
// The game calls SDL as usual (`#include <SDL.h>`, `SDL_Init(...)`): this module defines each
// function it calls (sdl_functions.h) as a forward to the library's own, found once. Modules that
// call SDL depend on mh_sdl instead of linking SDL itself. When the library cannot be opened, or
// lacks a function, the first call says so on standard error and ends the process, as the loader
// would have done at start.
namespace mh::sdl {

// Whether SDL has been opened (tests, and the start-up benchmark's claim that headless runs don't).
bool loaded();

}  // namespace mh::sdl
