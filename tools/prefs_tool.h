#pragma once
// maneholt prefs list | get KEY | set-int KEY V | set-float KEY V | set-string KEY V | delete KEY
// [--prefs PATH]: inspects and edits a preferences store file.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/prefs/pref_value.h"

#include "tools/tool.h"

namespace mh::tools {

// Exit codes: 0 done, 1 a key that get asked for is missing or the store could not be opened or
// written, 2 bad arguments.
int runPrefsTool(const ToolArgs& args);
// The same, printing to the given streams.
int prefsTool(const ToolArgs& args, std::ostream& out, std::ostream& err);

// A value given on the command line: `kind` is "int", "float" or "string". Nothing when the text
// is not a whole value of that kind ("12abc", an int beyond 32 bits).
std::optional<PrefValue> parsePrefValue(std::string_view kind, std::string_view text);
// A value (or a key) as list and get print it: numbers so that parsePrefValue reads back the same
// value, text with backslash, tab, line breaks and other control characters escaped (\\, \t, \n,
// \xNN), so that every entry stays on one line of tab-separated fields.
std::string showPrefValue(const PrefValue& value);
std::string showPrefText(std::string_view text);

}  // namespace mh::tools
