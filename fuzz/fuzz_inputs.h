#pragma once
// One fuzz input through each reader of outside bytes, with the reader's promises checked. Each
// returns which promise the input broke, or an empty string when all held. The libFuzzer targets
// (fuzz_main.cpp) abort on a broken promise; the corpus test replays every seed through the same
// functions in the ordinary build.
#include <cstddef>
#include <cstdint>
#include <string>

namespace mh::fuzz {

// Scene files: see scene_fuzz_input.h.
std::string sceneInput(const uint8_t* data, size_t size);
// Scene files of the game's own types, loaded and stepped a few frames.
std::string gameSceneInput(const uint8_t* data, size_t size);
// Automation scripts, line by line: split into words and parsed as commands.
std::string scriptInput(const uint8_t* data, size_t size);
// Replay files.
std::string replayInput(const uint8_t* data, size_t size);
// PNG images as textures and screenshots are read.
std::string pngInput(const uint8_t* data, size_t size);
// Values given to `maneholt prefs set-*`: the first byte picks the kind, the rest is the text.
std::string prefsValueInput(const uint8_t* data, size_t size);

}  // namespace mh::fuzz
