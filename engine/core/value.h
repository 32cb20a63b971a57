#pragma once
// A dynamically typed plain value: the argument of a named message or bound operation, and the
// common currency of reflected fields (scene files, scripts and the inspector read and write fields
// through it).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace mh {

class SceneObject;

class Value {
 public:
  enum class Kind { None, Bool, Int, Float, String, Vec2, Vec3, Vec4, Color, Object, List, Record };
  using List = std::vector<Value>;
  using Record = std::vector<std::pair<std::string, Value>>;

  Value() = default;
  Value(bool v) : v_(v) {}                      // NOLINT: values convert implicitly, like the plain kinds they hold
  Value(int32_t v) : v_(v) {}                   // NOLINT
  Value(float v) : v_(v) {}                     // NOLINT
  Value(double v) : v_(float(v)) {}             // NOLINT
  Value(const char* v) : v_(std::string(v)) {}  // NOLINT
  Value(std::string v) : v_(std::move(v)) {}    // NOLINT
  Value(Vec2 v) : v_(v) {}                      // NOLINT
  Value(Vec3 v) : v_(v) {}                      // NOLINT
  Value(Vec4 v) : v_(v) {}                      // NOLINT
  Value(Color v) : v_(v) {}                     // NOLINT
  Value(Handle<SceneObject> v) : v_(v) {}       // NOLINT
  Value(SceneObject* v);                        // NOLINT
  Value(List v) : v_(std::move(v)) {}           // NOLINT
  Value(Record v) : v_(std::move(v)) {}         // NOLINT

  Kind kind() const { return Kind(v_.index()); }
  bool isNone() const { return kind() == Kind::None; }

  template <class T>
  const T* as() const {
    return std::get_if<T>(&v_);
  }
  template <class T>
  T* as() {
    return std::get_if<T>(&v_);
  }

  // Numeric reads accept an int where a float is asked for; nothing else converts.
  std::optional<bool> toBool() const;
  std::optional<int32_t> toInt() const;
  std::optional<float> toFloat() const;
  const std::string* toString() const { return as<std::string>(); }
  SceneObject* toObject() const;
  const Value* member(std::string_view name) const;  // of a record

  // Readable form for logs, scripts and the inspector: 3, 2.5, "text", (1, 2, 3), [..], {..}.
  std::string describe() const;
  static const char* kindName(Kind kind);

  bool operator==(const Value& other) const;

 private:
  std::variant<std::monostate, bool, int32_t, float, std::string, Vec2, Vec3, Vec4, Color, Handle<SceneObject>, List,
               Record>
      v_;
};

}  // namespace mh
