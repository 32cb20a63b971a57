#pragma once
// JSON text of a field against the field's declared type, both ways. Reading turns references
// (object paths, template files) into values through a ValueReader, which knows where the file
// sits; writing turns objects back into paths through a function of the caller's choosing.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/reflect.h"

namespace mh {

// Keys keep the order of the file, so saved files read like written ones.
using Json = nlohmann::ordered_json;

class ValueReader {
 public:
  virtual ~ValueReader() = default;
  // The object at `path`, or null with `error` set (a dangling reference).
  virtual SceneObject* object(std::string_view path, std::string& error) = 0;
  // Empty when the template file may be named, else why not.
  virtual std::string checkTemplate(std::string_view path) = 0;
};

// Converts `json` to `out`. Returns an empty string, or why the JSON does not fit `type`; nested
// failures say where ("item 2: ...", "position: ...").
std::string readValue(const Json& json, const FieldType& type, ValueReader& reader, Value& out);
// A bound operation's argument, converted to what the operation takes.
std::string readArgument(const Json& json, Value::Kind kind, ValueReader& reader, Value& out);

using PathOf = std::function<std::string(const SceneObject&)>;
// The JSON a file would hold for `value` in a field of `type`.
Json writeValue(const Value& value, const FieldType& type, const PathOf& pathOf);

// A short description of a JSON value for messages: "string", "number 2.5", "array of 2".
std::string describeJson(const Json& json);

}  // namespace mh
