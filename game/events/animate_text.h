#pragma once
// AnimateText: shows a dialogue step's message one character at a time. A press ("e", Return,
// the "Fire1" or "Jump" button, or a tap) completes the reveal; the next press closes the
// dialogue and moves its event on. The reveal runs on real time, so it goes on at a time scale of 0.
//
// The type, field and operation names are bound by scene files; keep them as they are.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/sequence.h"
#include "engine/ui/text.h"

namespace mh::game {

class EventSetting;

class AnimateText : public Component {
 public:
  Handle<EventSetting> source;
  Handle<Text> textUI;
  float wait = 0;
  float delay = 0.05f;
  bool begin = false;
  std::string wordComplete;
  std::string showText;
  int i = 0;

  void StartAnimate(const std::string& message);
  void DoneText();
  void Baga();
  Sequence DelayNextPage();

  void onEnabled() override;
  void onFrame() override;

  template <class D>
  static void describe(D& d) {
    d.field("textUI", &AnimateText::textUI).field("wait", &AnimateText::wait).field("delay", &AnimateText::delay);
    d.field("begin", &AnimateText::begin).field("wordComplete", &AnimateText::wordComplete);
    d.field("showText", &AnimateText::showText).field("i", &AnimateText::i);
    d.op("StartAnimate", &AnimateText::StartAnimate).op("DoneText", &AnimateText::DoneText);
    d.op("Baga", &AnimateText::Baga);
  }

 private:
  bool pressed() const;
  void takeOwnText();

  int64_t startedFrame_ = -1;  // presses in the frame that opened the dialogue belong to what opened it
};

}  // namespace mh::game
