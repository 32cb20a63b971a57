/*
 * Reads, prints and compares dynamically typed values. The typed reads return empty or null on a
 * kind mismatch instead of failing, so callers can probe a value without checking its kind first.
 * Lists and records nest further values, which makes describe() and equality recursive.
 */
#include "engine/core/value.h"

#include <cstdio>

#include "engine/core/gcc_warnings.h"
#include "engine/core/scene_object.h"

namespace mh {

Value::Value(SceneObject* v) : v_(Handle<SceneObject>(v)) {}

// Strict: an int 1 gives no result rather than true.
std::optional<bool> Value::toBool() const {
  if (auto* b = as<bool>()) return *b;
  return std::nullopt;
}

std::optional<int32_t> Value::toInt() const {
  if (auto* i = as<int32_t>()) return *i;
  return std::nullopt;
}

std::optional<float> Value::toFloat() const {
  if (auto* f = as<float>()) return *f;
  // Ints beyond 2^24 may round: 16777217 reads as 16777216.
  if (auto* i = as<int32_t>()) return float(*i);
  return std::nullopt;
}

// Null means either that the value is of another kind or that its handle yields no object.
SceneObject* Value::toObject() const {
  if (auto* h = as<Handle<SceneObject>>()) return h->get();
  return nullptr;
}

const Value* Value::member(std::string_view name) const {
  if (auto* r = as<Record>())
    for (auto& [key, value] : *r)
      if (key == name) return &value;
  return nullptr;
}

const char* Value::kindName(Kind kind) {
  switch (kind) {
    case Kind::None: return "nothing";
    case Kind::Bool: return "bool";
    case Kind::Int: return "int";
    case Kind::Float: return "float";
    case Kind::String: return "string";
    case Kind::Vec2: return "vector2";
    case Kind::Vec3: return "vector3";
    case Kind::Vec4: return "vector4";
    case Kind::Color: return "colour";
    case Kind::Object: return "object";
    case Kind::List: return "list";
    case Kind::Record: return "record";
  }
  return "?";
}

namespace {
std::string num(float f) {
  char buf[32];
  // %g keeps six significant digits and drops trailing zeros: 2.50 prints as 2.5 and 1234567 as
  // 1.23457e+06, so the text may not read back as the same float.
  std::snprintf(buf, sizeof buf, "%g", double(f));
  return buf;
}
}  // namespace

MH_GCC_RESTRICT_FALSE_POSITIVE_BEGIN  // see engine/core/gcc_warnings.h
std::string Value::describe() const {
  switch (kind()) {
    case Kind::None: return "none";
    case Kind::Bool: return *as<bool>() ? "true" : "false";
    case Kind::Int: return std::to_string(*as<int32_t>());
    case Kind::Float: return num(*as<float>());
    // Quotes and control characters inside the text are not escaped.
    case Kind::String: return "\"" + *as<std::string>() + "\"";
    case Kind::Vec2: {
      auto v = *as<Vec2>();
      return "(" + num(v.x) + ", " + num(v.y) + ")";
    }
    case Kind::Vec3: {
      auto v = *as<Vec3>();
      return "(" + num(v.x) + ", " + num(v.y) + ", " + num(v.z) + ")";
    }
    case Kind::Vec4: {
      auto v = *as<Vec4>();
      return "(" + num(v.x) + ", " + num(v.y) + ", " + num(v.z) + ", " + num(v.w) + ")";
    }
    case Kind::Color: {
      auto c = *as<Color>();
      return "rgba(" + num(c.r) + ", " + num(c.g) + ", " + num(c.b) + ", " + num(c.a) + ")";
    }
    case Kind::Object: {
      SceneObject* o = toObject();
      return o ? o->path() : "empty";
    }
    case Kind::List: {
      std::string s = "[";
      for (auto& v : *as<List>()) {
        // Anything longer than the opening bracket means an earlier entry is already there and
        // needs a separator.
        if (s.size() > 1) s += ", ";
        s += v.describe();
      }
      return s + "]";
    }
    case Kind::Record: {
      std::string s = "{";
      for (auto& [k, v] : *as<Record>()) {
        if (s.size() > 1) s += ", ";
        s += k + ": " + v.describe();
      }
      return s + "}";
    }
  }
  return "?";
}
MH_GCC_RESTRICT_FALSE_POSITIVE_END

bool Value::operator==(const Value& other) const {
  // Compares what the handles resolve to, so two handles that both yield null are equal.
  if (kind() == Kind::Object && other.kind() == Kind::Object) return toObject() == other.toObject();
  // Lets an int match a float in either order, so 2 equals 2.0. A float against a non-number falls
  // through and is unequal, as the kinds differ.
  if (kind() == Kind::Float || other.kind() == Kind::Float) {
    auto a = toFloat(), b = other.toFloat();
    if (a && b) return *a == *b;
  }
  // Lists and records compare element by element through this same operator, so [1] equals [1.0];
  // records must also have their keys in the same order.
  return v_ == other.v_;
}

}  // namespace mh
