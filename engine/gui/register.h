#pragma once

namespace mh {

// The immediate-mode GUI has no component types of its own (its text style is a plain record that
// needs no registration); the call is here so every module registers the same way.
void registerGuiTypes();

}  // namespace mh
