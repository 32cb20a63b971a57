/*
 * Turns the event steps' shared boolean and integer arrays into two short strings and back. keep
 * encodes both arrays into the preferences; restore decodes them into EventSetting's globals, at
 * most once in a row for the same store, until forget clears that memory.
 */
#include "game/events/step_variables.h"

#include <charconv>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/events/event_setting.h"
#include "game/keys/keys.h"

namespace mh::game {

namespace {
// Weak, so remembering the store does not keep it alive.
std::weak_ptr<PrefsStore> restoredFrom;
// Needed beside the pointer: an empty weak pointer would compare equal to a null store before the
// first restore.
bool restoredOnce = false;

// The whole text must be one number: "12x" fails because parsing stops before the end, and a value
// too large for int fails through ec.
bool parseInt(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}
}  // namespace

// One character per boolean, trailing zeros cut: true, false, true and then only false gives
// "101"; all false gives an empty string.
std::string StepVariables::encodeBooleans() {
  std::string out;
  for (bool b : EventSetting::globalBoolean) out += b ? '1' : '0';
  while (!out.empty() && out.back() == '0') out.pop_back();
  return out;
}

// Only non-zero values are written, as index:value pairs: 7 at index 3 and -2 at index 10 give
// "3:7,10:-2".
std::string StepVariables::encodeInts() {
  std::string out;
  for (size_t i = 0; i < EventSetting::globalInt.size(); ++i) {
    if (EventSetting::globalInt[i] == 0) continue;
    if (!out.empty()) out += ',';
    out += std::to_string(i) + ":" + std::to_string(EventSetting::globalInt[i]);
  }
  return out;
}

// Positions the text does not reach keep their values. "1x1" sets 0 and 2, leaves 1 alone and
// returns 1.
int StepVariables::decodeBooleans(const std::string& text) {
  int damaged = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i >= EventSetting::globalBoolean.size() || (text[i] != '0' && text[i] != '1')) {
      ++damaged;
      continue;
    }
    EventSetting::globalBoolean[i] = text[i] == '1';
  }
  return damaged;
}

// "3:7,x:1,10:-2" sets indices 3 and 10 and returns 1. If an index occurs twice the later entry
// wins; an empty entry between two commas counts as damaged.
int StepVariables::decodeInts(const std::string& text) {
  int damaged = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view entry(text.data() + start, end - start);
    const size_t colon = entry.find(':');
    int index = 0, value = 0;
    if (colon == std::string_view::npos || !parseInt(entry.substr(0, colon), index) ||
        !parseInt(entry.substr(colon + 1), value) || index < 0 || index >= EventSetting::kVariables)
      ++damaged;
    else
      EventSetting::globalInt[size_t(index)] = value;
    start = end + 1;
  }
  return damaged;
}

void StepVariables::restore(World& world) {
  const std::shared_ptr<PrefsStore>& store = world.system<Prefs>().shared();
  if (restoredOnce && restoredFrom.lock() == store) return;
  restoredOnce = true;
  restoredFrom = store;
  const Prefs& prefs = world.system<Prefs>();
  if (int bad = decodeBooleans(prefs.get(keys::kEventBooleans)))
    Log::line("EventBooleans in the store has " + std::to_string(bad) + " damaged entries; they are skipped");
  if (int bad = decodeInts(prefs.get(keys::kEventInts)))
    Log::line("EventInts in the store has " + std::to_string(bad) + " damaged entries; they are skipped");
}

void StepVariables::keep(World& world) {
  Prefs& prefs = world.system<Prefs>();
  prefs.set(keys::kEventBooleans, encodeBooleans());
  prefs.set(keys::kEventInts, encodeInts());
}

// Clears only the memory of the store; the arrays keep their values.
void StepVariables::forget() {
  restoredOnce = false;
  restoredFrom.reset();
}

}  // namespace mh::game
