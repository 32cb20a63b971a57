#include "engine/gui/register.h"

namespace mh {

void registerGuiTypes() {}

}  // namespace mh
