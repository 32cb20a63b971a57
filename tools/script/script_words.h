#pragma once
// Splitting a script line into words: blanks separate words, "double quotes" keep blanks (with \"
// and \\ inside), and # starts a comment outside quotes. Also the reverse, for writing a command
// back out as a line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mh::script {

// The words of one line (none for a blank or comment line), or nothing with `error` set when a
// quote is left open or a quoted word runs straight into other text.
std::optional<std::vector<std::string>> splitWords(std::string_view line, std::string& error);

// The words joined by blanks, quoting those that need it, so splitWords gives them back.
std::string joinWords(const std::vector<std::string>& words);

}  // namespace mh::script
