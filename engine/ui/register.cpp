/*
 * Pairs each UI component class with a name in the process-wide TypeRegistry, so that the types
 * can be looked up by string. Registration is one explicit call, so a new component type needs its
 * own line here as well as its header.
 */
#include "engine/ui/register.h"

#include "engine/core/reflect.h"
#include "engine/ui/button.h"
#include "engine/ui/cancel_action.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interactable_look.h"
#include "engine/ui/portrait_layout.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/swipe_area.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_button.h"
#include "engine/ui/virtual_joystick.h"

namespace mh {

void registerUiTypes() {
  TypeRegistry& types = TypeRegistry::global();
  types.add<Canvas>("Canvas");
  // The string is separate from the class name: renaming the C++ class leaves the registered name
  // as it was, while editing the string changes it for whatever refers to it.
  types.add<RectTransform>("RectTransform");
  types.add<Image>("Image");
  types.add<RawImage>("RawImage");
  types.add<Text>("Text");
  types.add<Button>("Button");
  types.add<Slider>("Slider");
  types.add<InputField>("InputField");
  types.add<GridLayout>("GridLayout");
  types.add<ScrollView>("ScrollView");
  types.add<VirtualJoystick>("VirtualJoystick");
  types.add<SwipeArea>("SwipeArea");
  types.add<TouchButton>("TouchButton");
  types.add<CancelAction>("CancelAction");
  types.add<InteractableLook>("InteractableLook");
  types.add<PortraitRect>("PortraitRect");
  types.add<PortraitPose>("PortraitPose");
}

}  // namespace mh
