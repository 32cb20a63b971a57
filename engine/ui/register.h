#pragma once

namespace mh {

// Registers the retained UI's component types for scene files, bindings and scripts.
void registerUiTypes();

}  // namespace mh
