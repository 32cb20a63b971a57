#pragma once
// The world's way to the preferences store: `world.system<Prefs>()`. The app hands it the store it
// opened for the process; until then a world uses a fresh store in memory, so tests and tools that
// do not care about persistence need no set-up.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/world_system.h"
#include "engine/prefs/pref_key.h"
#include "engine/prefs/prefs_store.h"

namespace mh {

class Prefs : public WorldSystem {
 public:
  explicit Prefs(World&);

  void use(std::shared_ptr<PrefsStore> store);
  PrefsStore& store() const { return *store_; }
  const std::shared_ptr<PrefsStore>& shared() const { return store_; }

  int32_t getInt(std::string_view key, int32_t fallback = 0) const { return store_->getInt(key, fallback); }
  float getFloat(std::string_view key, float fallback = 0.0f) const { return store_->getFloat(key, fallback); }
  std::string getString(std::string_view key, std::string_view fallback = {}) const {
    return store_->getString(key, fallback);
  }
  void setInt(std::string_view key, int32_t value) { store_->setInt(key, value); }
  void setFloat(std::string_view key, float value) { store_->setFloat(key, value); }
  void setString(std::string_view key, std::string_view value) { store_->setString(key, value); }
  int32_t addInt(std::string_view key, int32_t delta, int32_t fallback = 0) {
    return store_->addInt(key, delta, fallback);
  }
  void deleteKey(std::string_view key) { store_->deleteKey(key); }
  bool save() { return store_->save(); }

  // Typed keys: the key's own default, or one the reader passes.
  int32_t get(const IntKey& key) const { return getInt(key.name, key.fallback); }
  int32_t get(const IntKey& key, int32_t fallback) const { return getInt(key.name, fallback); }
  float get(const FloatKey& key) const { return getFloat(key.name, key.fallback); }
  float get(const FloatKey& key, float fallback) const { return getFloat(key.name, fallback); }
  std::string get(const StringKey& key) const { return getString(key.name, key.fallback); }
  std::string get(const StringKey& key, std::string_view fallback) const { return getString(key.name, fallback); }
  void set(const IntKey& key, int32_t value) { setInt(key.name, value); }
  void set(const FloatKey& key, float value) { setFloat(key.name, value); }
  void set(const StringKey& key, std::string_view value) { setString(key.name, value); }
  int32_t add(const IntKey& key, int32_t delta) { return addInt(key.name, delta, key.fallback); }
  void remove(const IntKey& key) { deleteKey(key.name); }
  void remove(const FloatKey& key) { deleteKey(key.name); }
  void remove(const StringKey& key) { deleteKey(key.name); }

 private:
  std::shared_ptr<PrefsStore> store_;
};

}  // namespace mh
