#pragma once
// TextEffect: a typewriter label. Each time its object is shown it takes the label's text, clears
// the label and types the text back one character every 0.125 seconds; hiding the object stops
// the typing. A "character" is a whole UTF-8 sequence, so accented letters never show half-typed.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"
#include "engine/ui/text.h"

namespace mh::game {

class TextEffect : public Component {
 public:
  static constexpr float kStepSeconds = 0.125f;

  Handle<Text> txt;
  std::string story;

  void dailog(std::string s);
  Sequence PlayText();

  void onEnabled() override;
  void onDisabled() override;

  template <class D>
  static void describe(D& d) {
    d.field("txt", &TextEffect::txt).field("story", &TextEffect::story);
    d.op("dailog", &TextEffect::dailog);
  }
};

}  // namespace mh::game
