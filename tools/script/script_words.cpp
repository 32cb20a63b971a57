/*
 * Turns a script line into words and back. splitWords moves one index from left to right, and
 * joinWords quotes the words that scan would otherwise lose or cut apart. Both directions share
 * isBlank, so a changed set of blanks reaches both.
 */
#include "tools/script/script_words.h"

namespace mh::script {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool needsQuotes(const std::string& word) {
  // Written bare, an empty word would leave no trace in the line and the words after it would
  // shift.
  if (word.empty()) return true;
  for (char c : word)
    if (isBlank(c) || c == '"' || c == '#' || c == '\\') return true;
  return false;
}

}  // namespace

std::optional<std::vector<std::string>> splitWords(std::string_view line, std::string& error) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    if (isBlank(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      const size_t open = i++;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // Before other characters a backslash is kept as text.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          word += line[i++];
          continue;
        }
        word += c;
      }
      if (!closed) {
        error = "the quote at column " + std::to_string(open + 1) + " is not closed";
        return std::nullopt;
      }
      // i is already one past the closing quote, which makes it that quote's column counted from
      // 1: for "a"b it is 3.
      if (i < line.size() && !isBlank(line[i]) && line[i] != '#') {
        error = "text right after the closing quote at column " + std::to_string(i);
        return std::nullopt;
      }
    } else {
      while (i < line.size() && !isBlank(line[i]) && line[i] != '#') word += line[i++];
    }
    // A pair of quotes with nothing inside gets here too and adds an empty word.
    words.push_back(std::move(word));
  }
  return words;
}

std::string joinWords(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) {
    if (!out.empty()) out += ' ';
    if (!needsQuotes(w)) {
      out += w;
      continue;
    }
    out += '"';
    for (char c : w) {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
    out += '"';
  }
  return out;
}

}  // namespace mh::script
