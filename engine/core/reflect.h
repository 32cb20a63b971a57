#pragma once
// Reflection of component types: each type declares once, in a static `describe` next to its
// class, its configured fields and the operations callable by name. Scene files, named messages,
// button bindings, automation scripts and the inspector all go through this one declaration.
//
//   class Door : public Component {
//    public:
//     float speed = 1;
//     void Open();
//     template <class D> static void describe(D& d) {
//       d.field("speed", &Door::speed);
//       d.op("Open", &Door::Open);
//     }
//   };
//   TypeRegistry::global().add<Door>("Door");
//
// Plain structs used as field values (spawn points, stat blocks) declare fields the same way and
// need no registration.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/refs.h"
#include "engine/core/value.h"

namespace mh {

class Component;
class SceneObject;
struct RecordInfo;

// The declared type of a field; scene files convert their JSON against it.
struct FieldType {
  enum class Kind {
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    Vec4,
    Color,
    Enum,       // Value: Int; files may also give the name
    Object,     // Value: Object (a scene object)
    Component,  // Value: Object; the field takes that object's first component of `refType`
    Template,   // Value: String (file)
    Asset,      // Value: String (asset name); `refType` is the asset kind
    List,       // Value: List of `element`
    Record,     // Value: Record with the fields of `record`
    Bindings,   // Value: List of Records {target: Object, call: "Type.Operation", arg: any}
  };
  Kind kind = Kind::Int;
  std::vector<std::string> enumNames;
  std::string refType;
  const FieldType* element = nullptr;
  const RecordInfo* record = nullptr;
};

struct FieldInfo {
  std::string name;
  const FieldType* type = nullptr;
  // `self` is the object that holds the field (the concrete component or struct).
  std::function<Value(const void* self)> get;
  // Returns an empty string on success, else why the value does not fit.
  std::function<std::string(void* self, const Value& value)> set;
  // The values the field takes, declared with range(): every number in it (each part of a vector,
  // each item of a list) must lie in [min, max]. Unset for fields without a declared range.
  std::optional<double> min, max;
};

struct OpInfo {
  std::string name;
  Value::Kind arg = Value::Kind::None;  // None: takes no argument
  // Returns false when the argument does not fit the operation.
  std::function<bool(void* self, const Value& arg)> call;
};

struct RecordInfo {
  std::string name;
  std::vector<FieldInfo> fields;
  const FieldInfo* field(std::string_view name) const;
};

struct TypeInfo : RecordInfo {
  std::vector<OpInfo> ops;
  std::function<std::unique_ptr<Component>()> create;
  std::function<void*(Component&)> self;  // the component as its own type, for field and op calls
  const OpInfo* op(std::string_view name) const;
};

// ---- Enum names -------------------------------------------------------------------------------
// Specialise with MH_ENUM_NAMES(Enum, "First", "Second", ...) next to the enum.
template <class E>
struct EnumNames;
#define MH_ENUM_NAMES(E, ...)                                         \
  template <>                                                         \
  struct mh::EnumNames<E> {                                           \
    static std::vector<std::string> names() { return {__VA_ARGS__}; } \
  }

// ---- Field traits: how a C++ member type maps onto a FieldType and Value ----------------------
template <class M, class = void>
struct FieldTraits;

template <class D>
struct Describe;

namespace detail {
template <class T, class = void>
struct HasDescribe : std::false_type {};
template <class T>
struct HasDescribe<T, std::void_t<decltype(T::template describe<Describe<T>>)>> : std::true_type {};
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
  using Element = T;
};
template <class T>
struct IsAssetRef : std::false_type {};
template <AssetKind K>
struct IsAssetRef<AssetRef<K>> : std::true_type {};

std::string kindMismatch(const char* expected, const Value& got);
// Why a number in `v` lies outside [lo, hi] (NaN does too); empty when all of them lie inside.
std::string outOfRange(const Value& v, double lo, double hi);
const FieldType* simpleType(FieldType::Kind kind);
}  // namespace detail

template <class M>
struct SimpleTraits {
  static Value toValue(const M& m) { return Value(m); }
  static std::string fromValue(M& m, const Value& v, FieldType::Kind kind);
};

// Type names a type and KindName an enumerator: neither can be parenthesised.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define MH_SIMPLE_FIELD(Type, KindName, Getter, Label)                                       \
  template <>                                                                                \
  struct FieldTraits<Type> {                                                                 \
    static const FieldType* type() { return detail::simpleType(FieldType::Kind::KindName); } \
    static Value toValue(const Type& m) { return Value(m); }                                 \
    static std::string fromValue(Type& m, const Value& v) {                                  \
      auto got = Getter;                                                                     \
      if (!got) return detail::kindMismatch(Label, v);                                       \
      m = *got;                                                                              \
      return {};                                                                             \
    }                                                                                        \
  };

MH_SIMPLE_FIELD(bool, Bool, v.toBool(), "bool")
MH_SIMPLE_FIELD(int32_t, Int, v.toInt(), "int")
MH_SIMPLE_FIELD(float, Float, v.toFloat(), "float")
MH_SIMPLE_FIELD(std::string, String, v.toString(), "string")
MH_SIMPLE_FIELD(Vec2, Vec2, v.template as<Vec2>(), "vector2")
MH_SIMPLE_FIELD(Vec3, Vec3, v.template as<Vec3>(), "vector3")
MH_SIMPLE_FIELD(Vec4, Vec4, v.template as<Vec4>(), "vector4")
MH_SIMPLE_FIELD(Color, Color, v.template as<Color>(), "colour")
#undef MH_SIMPLE_FIELD
// NOLINTEND(bugprone-macro-parentheses)

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static const FieldType* type() {
    static const FieldType t{FieldType::Kind::Enum, EnumNames<E>::names(), {}, nullptr, nullptr};
    return &t;
  }
  static Value toValue(const E& m) { return Value(int32_t(m)); }
  static std::string fromValue(E& m, const Value& v) {
    auto i = v.toInt();
    if (!i) return detail::kindMismatch("enum value", v);
    if (*i < 0 || *i >= int32_t(EnumNames<E>::names().size()))
      return "enum value " + std::to_string(*i) + " is out of range";
    m = E(*i);
    return {};
  }
};

template <>
struct FieldTraits<TemplateRef> {
  static const FieldType* type() { return detail::simpleType(FieldType::Kind::Template); }
  static Value toValue(const TemplateRef& m) { return Value(m.path); }
  static std::string fromValue(TemplateRef& m, const Value& v) {
    auto* s = v.toString();
    if (!s) return detail::kindMismatch("template file", v);
    m.path = *s;
    return {};
  }
};

template <AssetKind K>
struct FieldTraits<AssetRef<K>> {
  static const FieldType* type() {
    static const FieldType t{FieldType::Kind::Asset, {}, assetKindName(K), nullptr, nullptr};
    return &t;
  }
  static Value toValue(const AssetRef<K>& m) { return Value(m.name); }
  static std::string fromValue(AssetRef<K>& m, const Value& v) {
    auto* s = v.toString();
    if (!s) return detail::kindMismatch("asset name", v);
    m.name = *s;
    return {};
  }
};

template <>
struct FieldTraits<Bindings> {
  static const FieldType* type() { return detail::simpleType(FieldType::Kind::Bindings); }
  static Value toValue(const Bindings& m);
  static std::string fromValue(Bindings& m, const Value& v);
};

// Handle<SceneObject>: an object reference. Handle<SomeComponent>: that object's component.
std::string componentTypeName(const std::type_index& type);
Component* findComponentOfType(SceneObject& object, const std::type_index& type);
template <class T>
struct FieldTraits<Handle<T>> {
  static const FieldType* type() {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return detail::simpleType(FieldType::Kind::Object);
    } else {
      static const FieldType t{FieldType::Kind::Component, {}, componentTypeName(typeid(T)), nullptr, nullptr};
      return &t;
    }
  }
  static Value toValue(const Handle<T>& m);
  static std::string fromValue(Handle<T>& m, const Value& v);
};

template <class T>
struct FieldTraits<std::vector<T>, std::enable_if_t<!std::is_same_v<std::vector<T>, Bindings>>> {
  static const FieldType* type() {
    static const FieldType t{FieldType::Kind::List, {}, {}, FieldTraits<T>::type(), nullptr};
    return &t;
  }
  static Value toValue(const std::vector<T>& m) {
    Value::List list;
    list.reserve(m.size());
    for (const T& e : m) list.push_back(FieldTraits<T>::toValue(e));
    return Value(std::move(list));
  }
  static std::string fromValue(std::vector<T>& m, const Value& v) {
    auto* list = v.as<Value::List>();
    if (!list) return detail::kindMismatch("list", v);
    std::vector<T> out(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
      std::string err = FieldTraits<T>::fromValue(out[i], (*list)[i]);
      if (!err.empty()) return "item " + std::to_string(i) + ": " + err;
    }
    m = std::move(out);
    return {};
  }
};

template <class S>
const RecordInfo& recordInfo();

// Plain structs with a static describe become records.
template <class S>
struct FieldTraits<
    S, std::enable_if_t<std::is_class_v<S> && detail::HasDescribe<S>::value && !std::is_base_of_v<Component, S>>> {
  static const FieldType* type() {
    static const FieldType t{FieldType::Kind::Record, {}, {}, nullptr, &recordInfo<S>()};
    return &t;
  }
  static Value toValue(const S& m) {
    Value::Record rec;
    for (const FieldInfo& f : recordInfo<S>().fields) rec.emplace_back(f.name, f.get(&m));
    return Value(std::move(rec));
  }
  static std::string fromValue(S& m, const Value& v) {
    auto* rec = v.as<Value::Record>();
    if (!rec) return detail::kindMismatch("record", v);
    for (auto& [key, value] : *rec) {
      const FieldInfo* f = recordInfo<S>().field(key);
      if (!f) return "unknown field \"" + key + "\"";
      std::string err = f->set(&m, value);
      if (!err.empty()) return key + ": " + err;
    }
    return {};
  }
};

// ---- The declaration builder --------------------------------------------------------------------
template <class T>
struct Describe {
  RecordInfo* record;
  std::vector<OpInfo>* ops;  // null for plain structs

  template <class M, class C>
  Describe& field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo f;
    f.name = std::move(name);
    f.type = FieldTraits<M>::type();
    f.get = [member](const void* self) { return FieldTraits<M>::toValue(static_cast<const T*>(self)->*member); };
    f.set = [member](void* self, const Value& v) {
      return FieldTraits<M>::fromValue(static_cast<T*>(self)->*member, v);
    };
    record->fields.push_back(std::move(f));
    return *this;
  }

  // Bounds the field declared last: a value outside [lo, hi] is refused where the field is set
  // (a scene file, a script, the inspector), with the field named. Sizes and counts declare what
  // the game can build, so that an absurd file is a load error and not an allocation or a hang.
  Describe& range(double lo, double hi) {
    FieldInfo& f = record->fields.back();
    f.min = lo;
    f.max = hi;
    f.set = [set = std::move(f.set), lo, hi](void* self, const Value& v) {
      std::string why = detail::outOfRange(v, lo, hi);
      return why.empty() ? set(self, v) : why;
    };
    return *this;
  }

  template <class R, class C>
  Describe& op(std::string name, R (C::*fn)()) {
    static_assert(std::is_base_of_v<C, T>);
    ops->push_back({std::move(name), Value::Kind::None, [fn](void* self, const Value&) {
                      (static_cast<T*>(self)->*fn)();
                      return true;
                    }});
    return *this;
  }

  template <class R, class C, class A>
  Describe& op(std::string name, R (C::*fn)(A)) {
    static_assert(std::is_base_of_v<C, T>);
    using Arg = std::remove_cvref_t<A>;
    ops->push_back({std::move(name), argKind<Arg>(), [fn](void* self, const Value& v) {
                      Arg arg{};
                      if (!convertArg(v, arg)) return false;
                      (static_cast<T*>(self)->*fn)(arg);
                      return true;
                    }});
    return *this;
  }

 private:
  template <class Arg>
  static Value::Kind argKind() {
    if constexpr (std::is_same_v<Arg, bool>)
      return Value::Kind::Bool;
    else if constexpr (std::is_same_v<Arg, int> || std::is_enum_v<Arg>)
      return Value::Kind::Int;
    else if constexpr (std::is_same_v<Arg, float>)
      return Value::Kind::Float;
    else if constexpr (std::is_same_v<Arg, std::string>)
      return Value::Kind::String;
    else if constexpr (std::is_same_v<Arg, Vec3>)
      return Value::Kind::Vec3;
    else if constexpr (std::is_same_v<Arg, SceneObject*> || std::is_same_v<Arg, Handle<SceneObject>>)
      return Value::Kind::Object;
    else
      static_assert(sizeof(Arg) == 0, "operations take bool, int, float, string, Vec3 or an object");
  }
  template <class Arg>
  static bool convertArg(const Value& v, Arg& out) {
    if constexpr (std::is_same_v<Arg, bool>) {
      auto b = v.toBool();
      return b ? (out = *b, true) : false;
    } else if constexpr (std::is_same_v<Arg, int> || std::is_enum_v<Arg>) {
      auto i = v.toInt();
      return i ? (out = Arg(*i), true) : false;
    } else if constexpr (std::is_same_v<Arg, float>) {
      auto f = v.toFloat();
      return f ? (out = *f, true) : false;
    } else if constexpr (std::is_same_v<Arg, std::string>) {
      auto* s = v.toString();
      return s ? (out = *s, true) : false;
    } else if constexpr (std::is_same_v<Arg, Vec3>) {
      auto* p = v.as<Vec3>();
      return p ? (out = *p, true) : false;
    } else {
      // Objects: an empty reference is a valid argument (the operation sees null).
      if (v.kind() != Value::Kind::Object && !v.isNone()) return false;
      out = v.toObject();
      return true;
    }
  }
};

template <class S>
const RecordInfo& recordInfo() {
  static const RecordInfo info = [] {
    RecordInfo r;
    Describe<S> d{&r, nullptr};
    S::describe(d);
    return r;
  }();
  return info;
}

// ---- Registry -----------------------------------------------------------------------------------
class TypeRegistry {
 public:
  static TypeRegistry& global();

  // Registers T under `name` (idempotent). T needs a default constructor and a static describe.
  template <class T>
  const TypeInfo& add(std::string name) {
    if (const TypeInfo* known = find(typeid(T))) return *known;
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->create = [] {
      std::unique_ptr<Component> made(new T());
      made->frameHooks_ = frameHooksOf<T>();
      return made;
    };
    info->self = [](Component& c) -> void* { return static_cast<T*>(&c); };
    Describe<T> d{info.get(), &info->ops};
    T::describe(d);
    return insert(typeid(T), std::move(info));
  }

  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(const std::type_index& type) const;
  const TypeInfo* of(const Component& component) const;
  std::vector<const TypeInfo*> all() const;

 private:
  const TypeInfo& insert(std::type_index type, std::unique_ptr<TypeInfo> info);
  std::map<std::string, TypeInfo*, std::less<>> byName_;
  std::map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
};

// ---- Reading and writing fields by name --------------------------------------------------------
// Each returns false (with `error` set) when the component type is not registered or has no such
// field or the value does not fit.
bool getField(const Component& component, std::string_view field, Value& out, std::string* error = nullptr);
bool setField(Component& component, std::string_view field, const Value& value, std::string* error = nullptr);

}  // namespace mh

// Implementation of the handle traits needs the full component and object types.
#include "engine/core/reflect_handles.h"
