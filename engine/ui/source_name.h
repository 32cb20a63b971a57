#pragma once
// The input source id under which an on-screen control feeds the Input system: one per live control,
// so two sticks or two touch buttons never release each other's values.
#include <string>

#include "engine/core/component.h"

namespace mh {

inline std::string uiSourceName(const Component& control) { return "ui " + std::to_string(control.slot()); }

}  // namespace mh
