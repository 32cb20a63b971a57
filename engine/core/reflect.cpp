/*
 * Looks up component types, fields and operations by name or C++ type, and moves data between them
 * and Value. getField and setField find the component's TypeInfo in the global registry, then the
 * field in it, and run the accessor that Describe built on the pointer `self` returns. Bindings
 * are converted here as well and their calls checked against the same registry, so a component
 * type has to be registered before bindings that name it are read. Conversion errors travel back
 * as text, with an empty string for success.
 */
#include "engine/core/reflect.h"

#include <cmath>
#include <cstdio>

#include "engine/core/component.h"

namespace mh {

// Searches in declaration order, so the first of two equal names wins. The result points into
// `fields` and is valid only while that vector stays unchanged.
const FieldInfo* RecordInfo::field(std::string_view n) const {
  for (const FieldInfo& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const OpInfo* TypeInfo::op(std::string_view n) const {
  for (const OpInfo& o : ops)
    if (o.name == n) return &o;
  return nullptr;
}

namespace detail {

std::string kindMismatch(const char* expected, const Value& got) {
  return std::string("expected ") + expected + ", found " + Value::kindName(got.kind());
}

std::string outOfRange(const Value& v, double lo, double hi) {
  auto check = [&](double x) -> std::string {
    // Written as "inside" rather than "outside" so that NaN, which fails both comparisons, is
    // reported.
    if (x >= lo && x <= hi) return {};
    auto text = [](double d) {
      char buffer[32];
      // Whole numbers print without exponent or decimals, so 2000000000 is not shortened to 2e+09.
      // The 1e15 limit keeps the "%.0f" text well within the 32-byte buffer.
      const bool whole = d == std::floor(d) && std::fabs(d) < 1e15;
      std::snprintf(buffer, sizeof buffer, whole ? "%.0f" : "%.9g", d);
      return std::string(buffer);
    };
    return text(x) + " is outside the range " + text(lo) + " to " + text(hi);
  };
  // Reads the vector's parts as an array from the address of x, so the Vec types must keep their
  // floats adjacent and in order. Stops at the first part that is out of range.
  auto parts = [&](const float* p, int n) -> std::string {
    for (int i = 0; i < n; ++i)
      if (std::string why = check(p[i]); !why.empty()) return why;
    return {};
  };
  if (auto* i = v.as<int32_t>()) return check(*i);
  if (auto* f = v.as<float>()) return check(*f);
  if (auto* v2 = v.as<Vec2>()) return parts(&v2->x, 2);
  if (auto* v3 = v.as<Vec3>()) return parts(&v3->x, 3);
  if (auto* v4 = v.as<Vec4>()) return parts(&v4->x, 4);
  // Recurses into each item and prefixes its index: the list [1, 9] with the range 0 to 5 gives
  // "item 1: 9 is outside the range 0 to 5".
  if (auto* list = v.as<Value::List>())
    for (size_t i = 0; i < list->size(); ++i)
      if (std::string why = outOfRange((*list)[i], lo, hi); !why.empty())
        return "item " + std::to_string(i) + ": " + why;
  return {};
}

const FieldType* simpleType(FieldType::Kind kind) {
  // Indexed by the enumerator's number, so the rows must follow the order of FieldType::Kind, and
  // a new kind needs its row at the same place. The shared entries hold no details: field types
  // with enum names, a refType, an element or a record build their own FieldType in their traits.
  static const FieldType types[] = {
      {FieldType::Kind::Bool, {}, {}, nullptr, nullptr},      {FieldType::Kind::Int, {}, {}, nullptr, nullptr},
      {FieldType::Kind::Float, {}, {}, nullptr, nullptr},     {FieldType::Kind::String, {}, {}, nullptr, nullptr},
      {FieldType::Kind::Vec2, {}, {}, nullptr, nullptr},      {FieldType::Kind::Vec3, {}, {}, nullptr, nullptr},
      {FieldType::Kind::Vec4, {}, {}, nullptr, nullptr},      {FieldType::Kind::Color, {}, {}, nullptr, nullptr},
      {FieldType::Kind::Enum, {}, {}, nullptr, nullptr},      {FieldType::Kind::Object, {}, {}, nullptr, nullptr},
      {FieldType::Kind::Component, {}, {}, nullptr, nullptr}, {FieldType::Kind::Template, {}, {}, nullptr, nullptr},
      {FieldType::Kind::Asset, {}, {}, nullptr, nullptr},     {FieldType::Kind::List, {}, {}, nullptr, nullptr},
      {FieldType::Kind::Record, {}, {}, nullptr, nullptr},    {FieldType::Kind::Bindings, {}, {}, nullptr, nullptr},
  };
  return &types[int(kind)];
}

}  // namespace detail

Value FieldTraits<Bindings>::toValue(const Bindings& m) {
  Value::List list;
  for (const Binding& b : m) {
    Value::Record r;
    r.emplace_back("target", Value(b.target));
    r.emplace_back("call", Value(b.component + "." + b.operation));
    // A missing "arg" stands for none, which fromValue restores by leaving Binding::arg at its
    // default.
    if (!b.arg.isNone()) r.emplace_back("arg", b.arg);
    list.emplace_back(std::move(r));
  }
  return Value(std::move(list));
}

std::string FieldTraits<Bindings>::fromValue(Bindings& m, const Value& v) {
  auto* list = v.as<Value::List>();
  if (!list) return detail::kindMismatch("list of bindings", v);
  // Collected apart from `m`, so an error in a later binding leaves the field as it was.
  Bindings out;
  for (size_t i = 0; i < list->size(); ++i) {
    const Value& item = (*list)[i];
    const Value* target = item.member("target");
    const Value* call = item.member("call");
    const std::string where = "binding " + std::to_string(i) + ": ";
    if (!target || target->kind() != Value::Kind::Object) return where + "needs a target object";
    if (!call || !call->toString()) return where + "needs a call \"Component.Operation\"";
    const std::string& text = *call->toString();
    const size_t dot = text.find('.');
    // Splits at the first dot and needs text on both sides: "Door.Open" has its dot at 4 and gives
    // "Door" and "Open", while ".Open" and "Door." are refused.
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
      return where + "call \"" + text + "\" is not of the form Component.Operation";
    Binding b;
    b.target = target->toObject();
    b.component = text.substr(0, dot);
    b.operation = text.substr(dot + 1);
    // Checks only that the type and operation exist. Whether the target has such a component, and
    // whether the argument fits, is settled when invoke runs the binding.
    if (const TypeInfo* type = TypeRegistry::global().find(b.component)) {
      const OpInfo* op = type->op(b.operation);
      if (!op) return where + b.component + " has no operation " + b.operation;
    } else {
      return where + "unknown component type " + b.component;
    }
    if (const Value* arg = item.member("arg")) b.arg = *arg;
    out.push_back(std::move(b));
  }
  m = std::move(out);
  return {};
}

// FieldTraits<Handle<T>>::type() keeps the first answer in a static, so T must be registered
// before that call for its real name to appear there.
std::string componentTypeName(const std::type_index& type) {
  const TypeInfo* info = TypeRegistry::global().find(type);
  return info ? info->name : std::string("the component asked for");
}

TypeRegistry& TypeRegistry::global() {
  static TypeRegistry registry;
  return registry;
}

// byType_ owns the TypeInfo and byName_ only points at it; moving the unique_ptr does not move the
// object, so `ref` stays good. The type must be new, as add checks first: emplace would otherwise
// discard `info` and leave byName_ pointing at freed memory.
const TypeInfo& TypeRegistry::insert(std::type_index type, std::unique_ptr<TypeInfo> info) {
  TypeInfo& ref = *info;
  byName_[ref.name] = &ref;
  byType_.emplace(type, std::move(info));
  return ref;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(const std::type_index& type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second.get();
}

// Matches the component's dynamic type exactly, so a class derived from a registered one needs its
// own registration.
const TypeInfo* TypeRegistry::of(const Component& component) const { return find(typeid(component)); }

// The order is by name, since byName_ is a sorted map, and not by registration.
std::vector<const TypeInfo*> TypeRegistry::all() const {
  std::vector<const TypeInfo*> out;
  for (auto& [name, info] : byName_) out.push_back(info);
  return out;
}

bool getField(const Component& component, std::string_view field, Value& out, std::string* error) {
  const TypeInfo* type = TypeRegistry::global().of(component);
  if (!type) {
    if (error) *error = "component type is not registered";
    return false;
  }
  const FieldInfo* f = type->field(field);
  if (!f) {
    if (error) *error = type->name + " has no field " + std::string(field);
    return false;
  }
  // `self` takes a mutable component, hence the const_cast; the getter itself receives a const
  // pointer. The accessors cast the void pointer straight back to the concrete type, so it must
  // come from `self` and not from the Component's address.
  out = f->get(type->self(const_cast<Component&>(component)));
  return true;
}

bool setField(Component& component, std::string_view field, const Value& value, std::string* error) {
  const TypeInfo* type = TypeRegistry::global().of(component);
  if (!type) {
    if (error) *error = "component type is not registered";
    return false;
  }
  const FieldInfo* f = type->field(field);
  if (!f) {
    if (error) *error = type->name + " has no field " + std::string(field);
    return false;
  }
  // For a field declared with range(), `set` checks the bounds before it converts. The reason
  // comes back without a field name, which is added below: "Door.speed: 9 is outside the range 0
  // to 5".
  std::string why = f->set(type->self(component), value);
  if (!why.empty()) {
    if (error) *error = type->name + "." + std::string(field) + ": " + why;
    return false;
  }
  return true;
}

}  // namespace mh
