/*
 * Names asset kinds and runs the event bindings of buttons and sliders, resolving each binding's
 * component type and operation through the registry at the moment of the call.
 */
#include "engine/core/refs.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/scene_object.h"

namespace mh {

const char* assetKindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Texture: return "texture";
    case AssetKind::Clip: return "clip";
    case AssetKind::Sound: return "sound";
    case AssetKind::Material: return "material";
    case AssetKind::Font: return "font";
  }
  return "?";
}

void invoke(const Bindings& bindings, const Value& eventValue) {
  for (const Binding& b : bindings) {
    SceneObject* target = b.target.get();
    if (!target) continue;  // its object has gone
    for (auto& c : target->components()) {
      const TypeInfo* type = TypeRegistry::global().of(*c);
      if (!type || type->name != b.component) continue;
      const OpInfo* op = type->op(b.operation);
      if (!op) break;
      // The binding's own argument wins. With none set, a slider's 0.5 goes to an operation that
      // takes a float, while one without a parameter gets the empty argument.
      const Value& arg = (b.arg.isNone() && op->arg != Value::Kind::None) ? eventValue : b.arg;
      if (!op->call(type->self(*c), arg))
        Log::line("Binding " + b.component + "." + b.operation + " on " + target->path() + " cannot take " +
                  arg.describe());
      // Only the first component of the type is called. Leaving the loop here also means the
      // component list, which the operation may have changed, is not walked further.
      break;
    }
  }
}

}  // namespace mh
