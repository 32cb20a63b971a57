#pragma once
// Reference kinds that scene files name by text: templates by file, assets by name, and the
// (object, operation, argument) bindings of buttons and sliders.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/value.h"

namespace mh {

class SceneObject;

// A template file, named relative to the content directory ("templates/crate.json").
struct TemplateRef {
  std::string path;
  bool empty() const { return path.empty(); }
  bool operator==(const TemplateRef&) const = default;
};

// Asset kinds a field can name.
enum class AssetKind { Texture, Clip, Sound, Material, Font };
const char* assetKindName(AssetKind kind);

template <AssetKind K>
struct AssetRef {
  static constexpr AssetKind kind = K;
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const AssetRef&) const = default;
};
using TextureRef = AssetRef<AssetKind::Texture>;
using ClipRef = AssetRef<AssetKind::Clip>;
using SoundRef = AssetRef<AssetKind::Sound>;
using MaterialRef = AssetRef<AssetKind::Material>;
using FontRef = AssetRef<AssetKind::Font>;

// One entry of a button's or slider's event list: call `operation` of the first component of type
// `component` on `target`, with `arg` (or, when `arg` is none, with the event's own value if the
// operation takes one).
struct Binding {
  Handle<SceneObject> target;
  std::string component;
  std::string operation;
  Value arg;
};
using Bindings = std::vector<Binding>;

// Calls every binding in order. `eventValue` is what a slider passes (its new value).
void invoke(const Bindings& bindings, const Value& eventValue = {});

}  // namespace mh
