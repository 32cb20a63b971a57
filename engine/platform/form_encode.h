#pragma once
// Percent-encoding the way an HTML form encodes a field value: letters, digits and "-", "_", ".",
// "*" stay as they are, a space becomes "+", and every other byte (UTF-8 included) becomes "%XX"
// with upper-case hex digits. A literal "+" therefore comes out as "%2B", so callers may turn the
// "+" of spaces into "%20" afterwards (mail programs read "+" literally).
#include <string>
#include <string_view>

namespace mh {

std::string formEncode(std::string_view text);

}  // namespace mh
