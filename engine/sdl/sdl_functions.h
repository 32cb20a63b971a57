#pragma once
// SDL, opened on its first call rather than by the loader at process start. SDL brings the sound
// servers', X11's and Wayland's client libraries along, which the loader would map, relocate and
// initialise before main in every run; a headless run never calls SDL, so it never loads them.
//
// The game calls SDL as usual (`#include <SDL.h>`, `SDL_Init(...)`): sdl_library.cpp defines each
// function listed here as a forward to the library's own, found once. Modules that call SDL depend
// on mh_sdl instead of linking SDL itself. When the library cannot be opened, or lacks a function,
// the first call says so on standard error and ends the process, as the loader would have at start.
//
// Every SDL function the game and its tests call, with its declaration from SDL's headers:
// X(return type, name, (parameters), (arguments)). A call to one not listed here fails the link with
// its name; add a line made from its declaration.
#include <SDL.h>

// clang-format off
#define MH_SDL_FUNCTIONS(X) \
  X(int, SDL_AudioStreamAvailable, (SDL_AudioStream *stream), (stream)) \
  X(int, SDL_AudioStreamFlush, (SDL_AudioStream *stream), (stream)) \
  X(int, SDL_AudioStreamGet, (SDL_AudioStream *stream, void *buf, int len), (stream, buf, len)) \
  X(int, SDL_AudioStreamPut, (SDL_AudioStream *stream, const void *buf, int len), (stream, buf, len)) \
  X(int, SDL_CaptureMouse, (SDL_bool enabled), (enabled)) \
  X(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev)) \
  X(SDL_Cursor *, SDL_CreateSystemCursor, (SDL_SystemCursor id), (id)) \
  X(SDL_Window *, SDL_CreateWindow, (const char *title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags)) \
  X(void, SDL_Delay, (Uint32 ms), (ms)) \
  X(void, SDL_DestroyWindow, (SDL_Window * window), (window)) \
  X(void, SDL_FreeAudioStream, (SDL_AudioStream *stream), (stream)) \
  X(void, SDL_FreeCursor, (SDL_Cursor * cursor), (cursor)) \
  X(void, SDL_FreeWAV, (Uint8 * audio_buf), (audio_buf)) \
  X(SDL_GLContext, SDL_GL_CreateContext, (SDL_Window * window), (window)) \
  X(void, SDL_GL_DeleteContext, (SDL_GLContext context), (context)) \
  X(void, SDL_GL_GetDrawableSize, (SDL_Window * window, int *w, int *h), (window, w, h)) \
  X(int, SDL_GL_MakeCurrent, (SDL_Window * window, SDL_GLContext context), (window, context)) \
  X(int, SDL_GL_SetAttribute, (SDL_GLattr attr, int value), (attr, value)) \
  X(int, SDL_GL_SetSwapInterval, (int interval), (interval)) \
  X(void, SDL_GL_SwapWindow, (SDL_Window * window), (window)) \
  X(int, SDL_GameControllerAddMapping, (const char* mappingString), (mappingString)) \
  X(void, SDL_GameControllerClose, (SDL_GameController *gamecontroller), (gamecontroller)) \
  X(Sint16, SDL_GameControllerGetAxis, (SDL_GameController *gamecontroller, SDL_GameControllerAxis axis), (gamecontroller, axis)) \
  X(Uint8, SDL_GameControllerGetButton, (SDL_GameController *gamecontroller, SDL_GameControllerButton button), (gamecontroller, button)) \
  X(SDL_Joystick *, SDL_GameControllerGetJoystick, (SDL_GameController *gamecontroller), (gamecontroller)) \
  X(SDL_GameControllerType, SDL_GameControllerGetType, (SDL_GameController *gamecontroller), (gamecontroller)) \
  X(char *, SDL_GameControllerMappingForGUID, (SDL_JoystickGUID guid), (guid)) \
  X(const char *, SDL_GameControllerName, (SDL_GameController *gamecontroller), (gamecontroller)) \
  X(SDL_GameController *, SDL_GameControllerOpen, (int joystick_index), (joystick_index)) \
  X(char *, SDL_GetClipboardText, (void), ()) \
  X(const char *, SDL_GetCurrentAudioDriver, (void), ()) \
  X(const char *, SDL_GetCurrentVideoDriver, (void), ()) \
  X(int, SDL_GetDefaultAudioInfo, (char **name, SDL_AudioSpec *spec, int iscapture), (name, spec, iscapture)) \
  X(int, SDL_GetDesktopDisplayMode, (int displayIndex, SDL_DisplayMode * mode), (displayIndex, mode)) \
  X(int, SDL_GetDisplayUsableBounds, (int displayIndex, SDL_Rect * rect), (displayIndex, rect)) \
  X(const char *, SDL_GetError, (void), ()) \
  X(Uint32, SDL_GetGlobalMouseState, (int *x, int *y), (x, y)) \
  X(SDL_Window *, SDL_GetKeyboardFocus, (void), ()) \
  X(SDL_Keymod, SDL_GetModState, (void), ()) \
  X(SDL_Window *, SDL_GetMouseFocus, (void), ()) \
  X(Uint32, SDL_GetMouseState, (int *x, int *y), (x, y)) \
  X(int, SDL_GetNumVideoDisplays, (void), ()) \
  X(Uint64, SDL_GetPerformanceCounter, (void), ()) \
  X(Uint64, SDL_GetPerformanceFrequency, (void), ()) \
  X(const char *, SDL_GetPlatform, (void), ()) \
  X(Uint32, SDL_GetWindowFlags, (SDL_Window * window), (window)) \
  X(void, SDL_GetWindowPosition, (SDL_Window * window, int *x, int *y), (window, x, y)) \
  X(void, SDL_GetWindowSize, (SDL_Window * window, int *w, int *h), (window, w, h)) \
  X(int, SDL_Init, (Uint32 flags), (flags)) \
  X(int, SDL_InitSubSystem, (Uint32 flags), (flags)) \
  X(SDL_bool, SDL_IsGameController, (int joystick_index), (joystick_index)) \
  X(int, SDL_JoystickAttachVirtualEx, (const SDL_VirtualJoystickDesc *desc), (desc)) \
  X(void, SDL_JoystickClose, (SDL_Joystick *joystick), (joystick)) \
  X(int, SDL_JoystickDetachVirtual, (int device_index), (device_index)) \
  X(SDL_JoystickGUID, SDL_JoystickGetDeviceGUID, (int device_index), (device_index)) \
  X(SDL_JoystickID, SDL_JoystickGetDeviceInstanceID, (int device_index), (device_index)) \
  X(SDL_JoystickGUID, SDL_JoystickGetGUID, (SDL_Joystick *joystick), (joystick)) \
  X(SDL_JoystickGUID, SDL_JoystickGetGUIDFromString, (const char *pchGUID), (pchGUID)) \
  X(void, SDL_JoystickGetGUIDString, (SDL_JoystickGUID guid, char *pszGUID, int cbGUID), (guid, pszGUID, cbGUID)) \
  X(SDL_JoystickID, SDL_JoystickInstanceID, (SDL_Joystick *joystick), (joystick)) \
  X(SDL_bool, SDL_JoystickIsVirtual, (int device_index), (device_index)) \
  X(const char *, SDL_JoystickNameForIndex, (int device_index), (device_index)) \
  X(SDL_Joystick *, SDL_JoystickOpen, (int device_index), (device_index)) \
  X(int, SDL_JoystickSetVirtualAxis, (SDL_Joystick *joystick, int axis, Sint16 value), (joystick, axis, value)) \
  X(int, SDL_JoystickSetVirtualButton, (SDL_Joystick *joystick, int button, Uint8 value), (joystick, button, value)) \
  X(SDL_AudioSpec *, SDL_LoadWAV_RW, (SDL_RWops * src, int freesrc, SDL_AudioSpec * spec, Uint8 ** audio_buf, Uint32 * audio_len), (src, freesrc, spec, audio_buf, audio_len)) \
  X(SDL_AudioStream *, SDL_NewAudioStream, (const SDL_AudioFormat src_format, const Uint8 src_channels, const int src_rate, const SDL_AudioFormat dst_format, const Uint8 dst_channels, const int dst_rate), (src_format, src_channels, src_rate, dst_format, dst_channels, dst_rate)) \
  X(int, SDL_NumJoysticks, (void), ()) \
  X(SDL_AudioDeviceID, SDL_OpenAudioDevice, (const char *device, int iscapture, const SDL_AudioSpec *desired, SDL_AudioSpec *obtained, int allowed_changes), (device, iscapture, desired, obtained, allowed_changes)) \
  X(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on)) \
  X(int, SDL_PollEvent, (SDL_Event * event), (event)) \
  X(void, SDL_Quit, (void), ()) \
  X(void, SDL_QuitSubSystem, (Uint32 flags), (flags)) \
  X(SDL_RWops *, SDL_RWFromConstMem, (const void *mem, int size), (mem, size)) \
  X(int, SDL_SetClipboardText, (const char *text), (text)) \
  X(void, SDL_SetCursor, (SDL_Cursor * cursor), (cursor)) \
  X(SDL_bool, SDL_SetHint, (const char *name, const char *value), (name, value)) \
  X(int, SDL_SetRelativeMouseMode, (SDL_bool enabled), (enabled)) \
  X(int, SDL_SetWindowFullscreen, (SDL_Window * window, Uint32 flags), (window, flags)) \
  X(void, SDL_SetWindowMinimumSize, (SDL_Window * window, int min_w, int min_h), (window, min_w, min_h)) \
  X(void, SDL_SetWindowPosition, (SDL_Window * window, int x, int y), (window, x, y)) \
  X(void, SDL_SetWindowSize, (SDL_Window * window, int w, int h), (window, w, h)) \
  X(int, SDL_ShowCursor, (int toggle), (toggle)) \
  X(void, SDL_ShowWindow, (SDL_Window * window), (window)) \
  X(void, SDL_StartTextInput, (void), ()) \
  X(void, SDL_StopTextInput, (void), ()) \
  X(void, SDL_WarpMouseInWindow, (SDL_Window * window, int x, int y), (window, x, y)) \
  X(Uint32, SDL_WasInit, (Uint32 flags), (flags)) \
  X(void, SDL_free, (void *mem), (mem))
// clang-format on
