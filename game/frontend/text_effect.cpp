#include "game/frontend/text_effect.h"

#include "engine/core/world.h"

namespace mh::game {

namespace {
// Length of the UTF-8 sequence starting at `i`; a stray byte counts as one character.
size_t characterLength(const std::string& s, size_t i) {
  const unsigned char lead = static_cast<unsigned char>(s[i]);
  size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 1;
  if (i + len > s.size()) return 1;
  for (size_t k = 1; k < len; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return 1;
  return len;
}
}  // namespace

void TextEffect::onEnabled() {
  Text* label = txt.get();
  if (!label) return;
  story = label->text;
  label->text.clear();
  PlayText();
}

void TextEffect::onDisabled() { world().sequences().cancel(*this); }

void TextEffect::dailog(std::string s) {
  if (Text* label = txt.get()) {
    label->text = std::move(s);
    label->object().setActive(true);
  }
}

Sequence TextEffect::PlayText() {
  // A copy: dailog on a shown label replaces the text, and this run goes on with its own story.
  const std::string typing = story;
  for (size_t i = 0; i < typing.size();) {
    const size_t len = characterLength(typing, i);
    if (Text* label = txt.get()) label->text += typing.substr(i, len);
    i += len;
    co_await seconds(kStepSeconds);
  }
}

}  // namespace mh::game
