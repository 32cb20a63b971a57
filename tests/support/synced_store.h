#pragma once
// A world's preferences in a store file of its own, and what that file's main part holds: a write
// reaches the main file (past the journal) only when the store is saved, so a value found there
// was synced to the device. Header-only: the test using it links the prefs module.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_database.h"
#include "tests/support/test_support.h"

namespace mh::test {

class SyncedStore {
 public:
  explicit SyncedStore(World& world) { world.system<Prefs>().use(PrefsStore::open(path())); }
  std::filesystem::path path() const { return dir_ / "prefs.db"; }

  // The integer under `key` in the main file alone; nothing when it is not there (yet).
  std::optional<int32_t> syncedInt(std::string_view key) const {
    std::vector<PrefEntry> rows;
    PrefsDatabase::readOnly(path(), rows, /*mainFileOnly=*/true);
    for (const PrefEntry& row : rows)
      if (row.key == key)
        if (const auto* i = std::get_if<int32_t>(&row.value)) return *i;
    return std::nullopt;
  }

 private:
  TempDir dir_;
};

}  // namespace mh::test
