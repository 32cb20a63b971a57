/*
 * Converts handles to and from Value, where a component handle travels as the object that holds
 * the component and is looked up again by type on the way back.
 */
#pragma once
// Field traits of handles and bindings; included at the end of reflect.h.
#include "engine/core/scene_object.h"

namespace mh {

template <class T>
Value FieldTraits<Handle<T>>::toValue(const Handle<T>& m) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    return Value(m);
  } else {
    // A handle whose component is gone becomes a null object reference, which fromValue reads as a
    // cleared handle.
    T* c = m.get();
    return Value(c ? &c->object() : static_cast<SceneObject*>(nullptr));
  }
}

template <class T>
std::string FieldTraits<Handle<T>>::fromValue(Handle<T>& m, const Value& v) {
  if (v.isNone()) {
    m.reset();
    return {};
  }
  if (v.kind() != Value::Kind::Object) return detail::kindMismatch("object reference", v);
  SceneObject* o = v.toObject();
  if constexpr (std::is_same_v<T, SceneObject>) {
    m = o;
  } else {
    if (!o) {
      m.reset();
      return {};
    }
    // An object without a T is an error and leaves `m` unchanged, unlike a null reference, which
    // clears it.
    T* c = o->get<T>();
    if (!c) return "object \"" + o->path() + "\" has no " + componentTypeName(typeid(T));
    m = c;
  }
  return {};
}

}  // namespace mh
