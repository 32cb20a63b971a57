#pragma once
// Programming errors in animation set-up (models built in code): logged, then the program stops.
#include <string>

namespace mh {

[[noreturn]] void animFault(const std::string& message);

}  // namespace mh
