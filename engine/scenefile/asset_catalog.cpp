/*
 * Answers, from one process-wide map keyed by asset kind, whether a name is acceptable and which
 * names a kind has.
 */
#include "engine/scenefile/asset_catalog.h"

namespace mh {

AssetCatalog& AssetCatalog::global() {
  static AssetCatalog catalog;
  return catalog;
}

bool AssetCatalog::accepts(AssetKind kind, std::string_view name) const {
  if (name.empty()) return true;
  auto it = names_.find(kind);
  // A kind that is declared but has no names yet refuses every non-empty name; only an absent kind
  // accepts them all.
  return it == names_.end() || it->second.count(name) != 0;
}

std::vector<std::string> AssetCatalog::names(AssetKind kind) const {
  auto it = names_.find(kind);
  if (it == names_.end()) return {};
  return {it->second.begin(), it->second.end()};
}

bool assetKindFromName(std::string_view name, AssetKind& out) {
  for (AssetKind k : {AssetKind::Texture, AssetKind::Clip, AssetKind::Sound, AssetKind::Material, AssetKind::Font})
    if (name == assetKindName(k)) {
      out = k;
      return true;
    }
  return false;
}

}  // namespace mh
