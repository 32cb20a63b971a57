#include "engine/ui/button.h"

namespace mh {

void Button::click() {
  // Copied: a binding may change this button's list (or remove the button) while it runs.
  const Bindings bindings = onClick;
  invoke(bindings);
}

}  // namespace mh
