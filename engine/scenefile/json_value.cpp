/*
 * Converts between JSON and the engine's typed Values in both directions. readValue() switches on
 * the field's kind and calls itself for list items and record fields; readBinding() finds its
 * target through the ValueReader and reads its argument with readArgument(), which leads back to
 * readValue(). The readers return an empty string on success, else a reason, which the enclosing
 * levels prefix with the item or key it came from. writeValue() goes the other way, following the
 * field type where the Value alone does not say enough and leaving the rest to writePlain().
 */
#include "engine/scenefile/json_value.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "engine/core/scene_object.h"
#include "engine/scenefile/asset_catalog.h"

namespace mh {
namespace {

using Kind = FieldType::Kind;

// Words a mismatch the same way for all readers: a true where an int is wanted gives "expected
// int, found true".
std::string expected(const char* what, const Json& j) {
  return std::string("expected ") + what + ", found " + describeJson(j);
}

std::string readInt(const Json& j, int32_t& out) {
  // Has to come before the is_number_integer() test, which is also true for unsigned numbers. Read
  // as int64_t, 18446744073709551615 would turn into -1 and pass the range check there.
  if (j.is_number_unsigned()) {
    const uint64_t u = j.get<uint64_t>();
    if (u > uint64_t(INT32_MAX)) return describeJson(j) + " is out of range for a 32-bit int";
    out = int32_t(u);
    return {};
  }
  if (j.is_number_integer()) {
    const int64_t i = j.get<int64_t>();
    if (i < INT32_MIN || i > INT32_MAX) return describeJson(j) + " is out of range for a 32-bit int";
    out = int32_t(i);
    return {};
  }
  if (j.is_number_float()) {
    // 3.0 is an int written loosely; 2.5 is not.
    const double d = j.get<double>();
    // NaN is unequal to itself and so is refused here; an infinity equals its own floor and is
    // left to the range check.
    if (d != std::floor(d)) return expected("int", j);
    // Must precede the cast, since converting a double outside the int's range is undefined. Both
    // limits are exact as doubles.
    if (d < double(INT32_MIN) || d > double(INT32_MAX)) return describeJson(j) + " is out of range for a 32-bit int";
    out = int32_t(d);
    return {};
  }
  return expected("int", j);
}

std::string readFloat(const Json& j, float& out) {
  if (!j.is_number()) return expected("number", j);
  const double d = j.get<double>();
  // Compared as doubles, before narrowing, because the conversion of a larger value to float is
  // not defined by the language.
  if (std::fabs(d) > double(FLT_MAX)) return describeJson(j) + " is out of range for a float";
  out = float(d);
  return {};
}

// `out` must have room for n floats. On failure the items before the bad one have already been
// written, so callers read into a local and pass it on only after success.
std::string readFloats(const Json& j, size_t n, float* out, const char* what) {
  if (!j.is_array() || j.size() != n) return expected(what, j);
  for (size_t i = 0; i < n; ++i) {
    std::string err = readFloat(j[i], out[i]);
    if (!err.empty()) return "item " + std::to_string(i) + ": " + err;
  }
  return {};
}

// Gives 0 to 15, or -1 for any other character, which readColor() turns into an error.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string readColor(const Json& j, Color& out) {
  constexpr const char* what = "colour [r, g, b], [r, g, b, a] or \"#rrggbb(aa)\"";
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    // Besides the form, this ensures an even number of digits after the '#', so the loop below can
    // read s[i + 1] without passing the end.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return expected(what, j);
    // Alpha starts at 1, so a colour given with three components is opaque.
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
      const int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
      if (hi < 0 || lo < 0) return expected(what, j);
      // Maps a pair of digits from 0..255 to 0..1: "80" is 8 * 16 + 0 = 128, which becomes about
      // 0.502.
      parts[k] = float(hi * 16 + lo) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return {};
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return expected(what, j);
  float parts[4] = {1, 1, 1, 1};
  // Array components are already in the colour's own scale and are not divided by 255 or clamped.
  std::string err = readFloats(j, j.size(), parts, what);
  if (!err.empty()) return err;
  out = {parts[0], parts[1], parts[2], parts[3]};
  return {};
}

// Accepts a name or an index, and stores the index into enumNames as an int in both cases. Names
// must match exactly, including case.
std::string readEnum(const Json& j, const FieldType& type, Value& out) {
  const auto& names = type.enumNames;
  auto list = [&] {
    std::string s;
    for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
    return s;
  };
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == s) {
        out = Value(int32_t(i));
        return {};
      }
    return "\"" + s + "\" is not one of " + list();
  }
  int32_t i = 0;
  // Drops the reason from readInt() for one that mentions names too. As in readInt(), 2.0 counts
  // as 2 while 1.5 is refused.
  if (!j.is_number() || !readInt(j, i).empty()) return expected("enum name or number", j);
  // With three names the indices 0 to 2 pass, and 3 is reported together with the list of names.
  if (i < 0 || size_t(i) >= names.size())
    return "enum value " + std::to_string(i) + " is out of range (0 to " + std::to_string(int(names.size()) - 1) +
           ": " + list() + ")";
  out = Value(i);
  return {};
}

// Null and the empty path both succeed with an empty Value, so a caller that cannot do without an
// object must test for that, as readBinding() does.
std::string readObject(const Json& j, ValueReader& reader, Value& out) {
  if (j.is_null()) {
    out = Value();
    return {};
  }
  if (!j.is_string()) return expected("object path or null", j);
  const std::string& path = j.get_ref<const std::string&>();
  if (path.empty()) {
    out = Value();
    return {};
  }
  std::string err;
  SceneObject* o = reader.object(path, err);
  if (!o) return err;
  out = Value(o);
  return {};
}

// Compares the registered type name; components the registry does not know are skipped. The object
// keeps ownership of the component returned.
Component* componentNamed(SceneObject& o, std::string_view type) {
  for (auto& c : o.components()) {
    const TypeInfo* info = TypeRegistry::global().of(*c);
    if (info && info->name == type) return c.get();
  }
  return nullptr;
}

// Checks a binding completely while loading: its keys, the component type, the operation, the
// argument, and that the target has such a component. The result is a record of "target", "call"
// and, if there is one, "arg".
std::string readBinding(const Json& j, ValueReader& reader, Value& out) {
  if (!j.is_object()) return expected("binding {\"target\": path, \"call\": \"Type.Operation\", \"arg\": value}", j);
  // Refusing other keys makes a misspelt "args" an error instead of a silently dropped argument.
  for (auto& [key, v] : j.items())
    if (key != "target" && key != "call" && key != "arg") return "unknown key \"" + key + "\"";
  auto target = j.find("target");
  auto call = j.find("call");
  if (target == j.end() || !target->is_string()) return "needs a \"target\" object path";
  if (call == j.end() || !call->is_string()) return "needs a \"call\" of the form \"Type.Operation\"";
  const std::string& text = call->get_ref<const std::string&>();
  // The first dot separates type and operation: "Door.Open" splits at 4 into "Door" and "Open". A
  // dot at either end, as in ".Open" or "Door.", would leave one of them empty and is refused.
  const size_t dot = text.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
    return "call \"" + text + "\" is not of the form Type.Operation";
  const std::string typeName = text.substr(0, dot), opName = text.substr(dot + 1);
  const TypeInfo* type = TypeRegistry::global().find(typeName);
  if (!type) return "unknown component type \"" + typeName + "\"";
  const OpInfo* op = type->op(opName);
  if (!op) return typeName + " has no operation \"" + opName + "\"";

  Value arg;
  // "arg" may be left out for any operation; if given, it must fit the kind the operation
  // declares.
  if (auto a = j.find("arg"); a != j.end()) {
    if (op->arg == Value::Kind::None) return text + " takes no argument";
    std::string err = readArgument(*a, op->arg, reader, arg);
    if (!err.empty()) return "arg: " + err;
  }

  Value targetValue;
  std::string err = readObject(*target, reader, targetValue);
  if (!err.empty()) return "target: " + err;
  SceneObject* o = targetValue.toObject();
  // A null or empty target got through readObject() as a valid "no object", but a binding needs
  // something to call.
  if (!o) return "target: needs an object";
  if (!componentNamed(*o, typeName)) return "target \"" + o->path() + "\" has no " + typeName;

  Value::Record rec;
  rec.emplace_back("target", targetValue);
  rec.emplace_back("call", Value(text));
  // An object argument given as null has been read as an empty Value, so it is left out just like
  // a missing one.
  if (!arg.isNone()) rec.emplace_back("arg", std::move(arg));
  out = Value(std::move(rec));
  return {};
}

}  // namespace

std::string describeJson(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return j.get<bool>() ? "true" : "false";
    case Json::value_t::string: {
      std::string s = j.get<std::string>();
      // Keeps messages short: a string of 50 bytes is shown as its first 37 and three dots, 40 in
      // all.
      if (s.size() > 40) s = s.substr(0, 37) + "...";
      return "string \"" + s + "\"";
    }
    case Json::value_t::array: return "array of " + std::to_string(j.size());
    case Json::value_t::object: return "object";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "number " + j.dump();
    default: return "binary data";
  }
}

// Assigns `out` only on success, so after an error it still holds what the caller put there. Lists
// and records are collected in a local first for the same reason.
std::string readValue(const Json& j, const FieldType& type, ValueReader& reader, Value& out) {
  switch (type.kind) {
    case Kind::Bool:
      if (!j.is_boolean()) return expected("true or false", j);
      out = Value(j.get<bool>());
      return {};
    case Kind::Int: {
      int32_t i = 0;
      std::string err = readInt(j, i);
      if (err.empty()) out = Value(i);
      return err;
    }
    case Kind::Float: {
      float f = 0;
      std::string err = readFloat(j, f);
      if (err.empty()) out = Value(f);
      return err;
    }
    case Kind::String:
      if (!j.is_string()) return expected("string", j);
      out = Value(j.get<std::string>());
      return {};
    case Kind::Vec2: {
      Vec2 v;
      // Writes through the address of x, which relies on the vector's components lying next to
      // each other in memory; the same holds for Vec3 and Vec4.
      std::string err = readFloats(j, 2, &v.x, "vector [x, y]");
      if (err.empty()) out = Value(v);
      return err;
    }
    case Kind::Vec3: {
      Vec3 v;
      std::string err = readFloats(j, 3, &v.x, "vector [x, y, z]");
      if (err.empty()) out = Value(v);
      return err;
    }
    case Kind::Vec4: {
      Vec4 v;
      std::string err = readFloats(j, 4, &v.x, "vector [x, y, z, w]");
      if (err.empty()) out = Value(v);
      return err;
    }
    case Kind::Color: {
      Color c;
      std::string err = readColor(j, c);
      if (err.empty()) out = Value(c);
      return err;
    }
    case Kind::Enum: return readEnum(j, type, out);
    // A component field is written as the path of its object, so both kinds yield an object Value,
    // or an empty one.
    case Kind::Object:
    case Kind::Component: return readObject(j, reader, out);
    case Kind::Template: {
      if (!j.is_string()) return expected("template file name", j);
      const std::string& path = j.get_ref<const std::string&>();
      // An empty name stands for no template and is not passed to the check.
      if (!path.empty()) {
        std::string err = reader.checkTemplate(path);
        if (!err.empty()) return err;
      }
      out = Value(path);
      return {};
    }
    case Kind::Asset: {
      if (!j.is_string()) return expected(("name of a " + type.refType).c_str(), j);
      const std::string& name = j.get_ref<const std::string&>();
      AssetKind kind{};
      // The catalog is asked only when refType names a known AssetKind; with any other refType,
      // every string is accepted.
      if (assetKindFromName(type.refType, kind) && !AssetCatalog::global().accepts(kind, name))
        return "no " + type.refType + " named \"" + name + "\"";
      out = Value(name);
      return {};
    }
    case Kind::List: {
      if (!j.is_array()) return expected("list", j);
      Value::List list;
      list.reserve(j.size());
      for (size_t i = 0; i < j.size(); ++i) {
        Value v;
        std::string err = readValue(j[i], *type.element, reader, v);
        // Prefixes add up from the outside in: a bad first number in the third vector of a list
        // reads "item 2: item 0: expected number, found true".
        if (!err.empty()) return "item " + std::to_string(i) + ": " + err;
        list.push_back(std::move(v));
      }
      out = Value(std::move(list));
      return {};
    }
    case Kind::Record: {
      if (!j.is_object()) return expected("record {\"field\": value, ...}", j);
      // Holds only the fields present in the JSON; a missing field is no error here and gets no
      // entry.
      Value::Record rec;
      for (auto& [key, v] : j.items()) {
        const FieldInfo* f = type.record->field(key);
        if (!f) return "unknown field \"" + key + "\"";
        Value member;
        std::string err = readValue(v, *f->type, reader, member);
        if (!err.empty()) return key + ": " + err;
        rec.emplace_back(key, std::move(member));
      }
      out = Value(std::move(rec));
      return {};
    }
    case Kind::Bindings: {
      if (!j.is_array()) return expected("list of bindings", j);
      Value::List list;
      for (size_t i = 0; i < j.size(); ++i) {
        Value b;
        std::string err = readBinding(j[i], reader, b);
        if (!err.empty()) return "binding " + std::to_string(i) + ": " + err;
        list.push_back(std::move(b));
      }
      out = Value(std::move(list));
      return {};
    }
  }
  // Reached only when `kind` holds none of the values above, since every case returns.
  return "field of an unknown kind";
}

// Maps the operation's argument kind to the matching field type, so arguments obey the same rules
// as fields. Kinds without a case, such as Vec2 and Color, are refused.
std::string readArgument(const Json& j, Value::Kind kind, ValueReader& reader, Value& out) {
  switch (kind) {
    case Value::Kind::Bool: return readValue(j, *detail::simpleType(Kind::Bool), reader, out);
    case Value::Kind::Int: return readValue(j, *detail::simpleType(Kind::Int), reader, out);
    case Value::Kind::Float: return readValue(j, *detail::simpleType(Kind::Float), reader, out);
    case Value::Kind::String: return readValue(j, *detail::simpleType(Kind::String), reader, out);
    case Value::Kind::Vec3: return readValue(j, *detail::simpleType(Kind::Vec3), reader, out);
    case Value::Kind::Object: return readValue(j, *detail::simpleType(Kind::Object), reader, out);
    default: return "the operation takes no argument of this file's kinds";
  }
}

namespace {

Json floats(const float* f, size_t n) {
  Json a = Json::array();
  for (size_t i = 0; i < n; ++i) a.push_back(f[i]);
  return a;
}

// Writes by what the Value itself holds, without a field type, so an enum comes out as its number.
// Each as<>() is dereferenced unchecked because the switch has just established the kind.
Json writePlain(const Value& v, const PathOf& pathOf) {
  switch (v.kind()) {
    case Value::Kind::None: return nullptr;
    case Value::Kind::Bool: return *v.as<bool>();
    case Value::Kind::Int: return *v.as<int32_t>();
    case Value::Kind::Float: return *v.as<float>();
    case Value::Kind::String: return *v.as<std::string>();
    case Value::Kind::Vec2: return floats(&v.as<Vec2>()->x, 2);
    case Value::Kind::Vec3: return floats(&v.as<Vec3>()->x, 3);
    case Value::Kind::Vec4: return floats(&v.as<Vec4>()->x, 4);
    case Value::Kind::Color: {
      const Color& c = *v.as<Color>();
      return Json::array({c.r, c.g, c.b, c.a});
    }
    case Value::Kind::Object: {
      SceneObject* o = v.toObject();
      // A reference with no object behind it becomes null, which readObject() accepts. The form of
      // the path is up to the caller's pathOf.
      return o ? Json(pathOf(*o)) : Json(nullptr);
    }
    case Value::Kind::List: {
      Json a = Json::array();
      for (const Value& e : *v.as<Value::List>()) a.push_back(writePlain(e, pathOf));
      return a;
    }
    case Value::Kind::Record: {
      Json o = Json::object();
      for (auto& [key, e] : *v.as<Value::Record>()) o[key] = writePlain(e, pathOf);
      return o;
    }
  }
  return nullptr;
}

}  // namespace

// The type is needed mainly for enums, whose Values hold only an index; lists and records are
// walked here so that enums nested inside them get their names too.
Json writeValue(const Value& v, const FieldType& type, const PathOf& pathOf) {
  switch (type.kind) {
    case Kind::Enum: {
      auto i = v.toInt();
      // An index without a name falls through to writePlain() and is written as a number.
      if (i && *i >= 0 && size_t(*i) < type.enumNames.size()) return type.enumNames[size_t(*i)];
      return writePlain(v, pathOf);
    }
    case Kind::List: {
      auto* list = v.as<Value::List>();
      if (!list) return writePlain(v, pathOf);
      Json a = Json::array();
      for (const Value& e : *list) a.push_back(writeValue(e, *type.element, pathOf));
      return a;
    }
    case Kind::Record: {
      auto* rec = v.as<Value::Record>();
      if (!rec) return writePlain(v, pathOf);
      Json o = Json::object();
      for (auto& [key, e] : *rec) {
        const FieldInfo* f = type.record->field(key);
        // A key the record type does not know is still written, by its Value alone, so that it is
        // not lost.
        o[key] = f ? writeValue(e, *f->type, pathOf) : writePlain(e, pathOf);
      }
      return o;
    }
    // Bindings end up here as well: writePlain() writes their records and turns each target back
    // into a path.
    default: return writePlain(v, pathOf);
  }
}

}  // namespace mh
