#include "engine/ui/input_field.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace mh {
namespace {

// Length of the UTF-8 sequence that starts with `lead` (1 for a stray continuation byte, so a
// malformed string still moves forward).
size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t characterCount(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if (!isContinuation(c)) ++n;
  return n;
}

}  // namespace

void InputField::beginEdit() {
  if (!interactive()) return;
  // Only one field edits at a time: the Ui ends the previous one.
  if (!editing_) world().system<Ui>().focus(this);
  editing_ = true;
  refresh();
}

void InputField::pointerReleased(const UiPointer& p) {
  if (p.over) beginEdit();
}

bool InputField::accepts(std::string_view ch) const {
  const unsigned char c = static_cast<unsigned char>(ch[0]);
  if (ch.size() == 1 && (c < 0x20 || c == 0x7F)) return false;  // one line: no tabs, newlines or controls
  switch (contentType) {
    case InputContent::Standard: return true;
    case InputContent::IntegerNumber: return (c >= '0' && c <= '9') || (c == '-' && text.empty());
    case InputContent::DecimalNumber:
      return (c >= '0' && c <= '9') || (c == '-' && text.empty()) || (c == '.' && text.find('.') == std::string::npos);
  }
  return false;
}

void InputField::insert(std::string_view typed) {
  if (!editing_) return;
  bool changed = false;
  size_t count = characterCount(text);
  for (size_t i = 0; i < typed.size();) {
    size_t len = std::min(sequenceLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
    // A sequence cut short or broken inside is not a character: skip its bytes one by one.
    for (size_t k = 1; k < len; ++k)
      if (!isContinuation(static_cast<unsigned char>(typed[i + k]))) len = 1;
    if (len == 1 && static_cast<unsigned char>(typed[i]) >= 0x80) {
      ++i;
      continue;
    }
    const std::string_view ch = typed.substr(i, len);
    i += len;
    if (characterLimit > 0 && count >= size_t(characterLimit)) break;
    if (!accepts(ch)) continue;
    text.append(ch);
    ++count;
    changed = true;
  }
  if (!changed) return;
  refresh();
  const Bindings bindings = onValueChanged;
  invoke(bindings, Value(text));
}

void InputField::backspace() {
  if (!editing_ || text.empty()) return;
  size_t cut = text.size() - 1;
  while (cut > 0 && isContinuation(static_cast<unsigned char>(text[cut]))) --cut;
  text.erase(cut);
  refresh();
  const Bindings bindings = onValueChanged;
  invoke(bindings, Value(text));
}

void InputField::endEdit() {
  if (!editing_) return;
  editing_ = false;
  if (Ui* ui = world().findSystem<Ui>()) ui->unfocus(this);
  refresh();
  const Bindings bindings = onEndEdit;
  invoke(bindings, Value(text));
}

void InputField::setTextWithoutNotify(std::string value) {
  text = std::move(value);
  refresh();
}

void InputField::refresh() {
  if (Text* label = textComponent.get()) label->text = editing_ ? text + kCaret : text;
  if (SceneObject* hint = placeholder.get()) hint->setActive(text.empty() && !editing_);
}

}  // namespace mh
