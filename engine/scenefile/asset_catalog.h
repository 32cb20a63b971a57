#pragma once
// Names of the assets each module can provide (textures the renderer has, sounds the mixer has).
// A kind becomes checked once a module lists it: from then on a scene file naming an asset of that
// kind that is not listed fails to load. Kinds no module lists accept any name.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/refs.h"

namespace mh {

class AssetCatalog {
 public:
  static AssetCatalog& global();

  // Makes `kind` checked (with no names yet, if none is added).
  void declare(AssetKind kind) { names_[kind]; }
  void add(AssetKind kind, std::string name) { names_[kind].insert(std::move(name)); }
  // Back to accepting every name of `kind` (tests).
  void forget(AssetKind kind) { names_.erase(kind); }

  bool checked(AssetKind kind) const { return names_.count(kind) != 0; }
  // True for every name of an unchecked kind, and for the empty name (no asset).
  bool accepts(AssetKind kind, std::string_view name) const;
  std::vector<std::string> names(AssetKind kind) const;

 private:
  std::map<AssetKind, std::set<std::string, std::less<>>> names_;
};

// The kind whose assetKindName() is `name`, if any.
bool assetKindFromName(std::string_view name, AssetKind& out);

}  // namespace mh
