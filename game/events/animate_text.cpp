/*
 * Reveals a message one character at a time in a text component. StartAnimate resets the progress,
 * onFrame advances it, and begin tells whether a reveal is running. A press first completes the
 * line; a press after that passes control to the source event step.
 */
#include "game/events/animate_text.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/events/event_setting.h"

namespace mh::game {

// An assigned textUI wins over the object's own Text.
void AnimateText::takeOwnText() {
  if (!textUI)
    if (Text* own = object().get<Text>()) textUI = own;
}

void AnimateText::StartAnimate(const std::string& message) {
  takeOwnText();
  i = 0;
  begin = true;
  wordComplete = message;
  showText.clear();
  startedFrame_ = world().time().frame;
}

void AnimateText::DoneText() {
  if (begin) {
    showText = wordComplete;
    if (Text* t = textUI.get()) t->text = showText;
    begin = false;
    return;
  }
  if (EventSetting* step = source.get()) step->FinishDialogue();
}

void AnimateText::Baga() { DelayNextPage(); }

Sequence AnimateText::DelayNextPage() {
  world().setTimeScale(1);
  co_await seconds(1.5f);
  begin = false;
}

// Progress is not reset here, so a half-shown message continues from i.
void AnimateText::onEnabled() {
  takeOwnText();
  begin = true;
}

bool AnimateText::pressed() const {
  const Input& in = world().system<Input>();
  return in.keyDown("e") || in.keyDown("return") || in.buttonDown("Fire1") || in.buttonDown("Jump") || in.pointerDown();
}

void AnimateText::onFrame() {
  Text* text = textUI.get();
  if (!text) return;
  // The press that opened the dialogue ("e" on an object) must not also complete its first line.
  if (world().time().frame != startedFrame_ && pressed()) DoneText();
  if (!begin) return;
  // One character appears per elapsed delay. The wait counts unscaled time, so text keeps running
  // while the time scale is 0.
  if (wait >= delay) {
    if (!wordComplete.empty() && i < int(wordComplete.size())) showText += wordComplete[size_t(i++)];
    wait = 0;
    if (i >= int(wordComplete.size())) begin = false;
  } else {
    wait += world().time().unscaledDeltaTime;
  }
  if (textUI) text->text = showText;
}

}  // namespace mh::game
