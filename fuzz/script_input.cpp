/*
 * Cuts the input into lines and checks each one alone, stopping at the first broken promise.
 */
#include <string_view>

#include "fuzz/fuzz_inputs.h"
#include "tools/script/command.h"
#include "tools/script/script_words.h"

namespace mh::fuzz {

// Every line either parses or says why; words written back out split into the same words.
std::string scriptInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  // With <=, empty input still gives one empty line, and "a\n" gives "a" and then an empty line.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;

    std::string error;
    auto words = script::splitWords(line, error);
    if (!words) {
      if (error.empty()) return "a line that does not split gave no reason";
      continue;
    }
    std::string again;
    auto back = script::splitWords(script::joinWords(*words), again);
    if (!back || *back != *words) return "joined words split differently: " + script::joinWords(*words);
    // A blank line splits into no words, so there is no command to parse.
    if (words->empty()) continue;
    // Cleared so that only parseCommand can supply the reason checked next.
    error.clear();
    if (!script::parseCommand(*words, error) && error.empty()) return "a refused command gave no reason";
  }
  return {};
}

}  // namespace mh::fuzz
