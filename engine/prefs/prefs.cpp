/*
 * Gives each world its own in-memory store until use replaces it.
 */
#include "engine/prefs/prefs.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace mh {

Prefs::Prefs(World&) : store_(PrefsStore::inMemory()) {}

void Prefs::use(std::shared_ptr<PrefsStore> store) {
  // The other methods dereference store_ unchecked.
  if (!store) {
    Log::line("Prefs::use was given no store");
    std::abort();
  }
  store_ = std::move(store);
}

}  // namespace mh
