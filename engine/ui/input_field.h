#pragma once
// A one-line text box. Clicking it starts editing; while editing, typed text is inserted at the end
// and backspace deletes the last character (a whole UTF-8 character, never half of one). Enter, a
// press anywhere else, or the field being hidden ends editing and calls onEndEdit with the text.
// The shown label (textComponent) follows the text, with a caret at its end while editing; the
// placeholder is shown while it is empty and not being edited.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/reflect.h"
#include "engine/core/refs.h"
#include "engine/ui/control.h"

namespace mh {

class Text;

enum class InputContent { Standard, IntegerNumber, DecimalNumber };

class InputField : public UiControl {
 public:
  static constexpr const char* kCaret = "|";

  std::string text;
  bool interactable = true;
  int32_t characterLimit = 0;  // characters, not bytes; 0: no limit
  InputContent contentType = InputContent::Standard;
  Bindings onValueChanged;  // after each edit, with the text
  Bindings onEndEdit;       // when editing ends, with the text
  Handle<Text> textComponent;
  Handle<SceneObject> placeholder;

  bool editing() const { return editing_; }
  void beginEdit();
  // Inserts what fits the content type and the limit; control characters are dropped.
  void insert(std::string_view typed);
  void backspace();
  void endEdit();
  // Replaces the text from code (restoring a stored name); no bindings run.
  void setTextWithoutNotify(std::string value);

  bool interactive() const override { return isEnabled() && interactable; }
  bool yieldsToScroll() const override { return true; }
  void pointerReleased(const UiPointer& p) override;
  void onCreated() override { refresh(); }

  template <class D>
  static void describe(D& d) {
    d.field("text", &InputField::text)
        .field("interactable", &InputField::interactable)
        .field("characterLimit", &InputField::characterLimit)
        .field("contentType", &InputField::contentType)
        .field("onValueChanged", &InputField::onValueChanged)
        .field("onEndEdit", &InputField::onEndEdit)
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder);
  }

 private:
  bool accepts(std::string_view character) const;
  void refresh();
  bool editing_ = false;
};

}  // namespace mh

MH_ENUM_NAMES(mh::InputContent, "Standard", "IntegerNumber", "DecimalNumber");
