#pragma once
// The preferences store: a persistent map from string keys to 32-bit integers, 32-bit floats and
// strings.
//
// Reads are served from memory. Every write is committed to the store's SQLite file before the call
// returns, so killing the game loses nothing it wrote; save() also syncs the file to the device.
// When the file cannot be written (read-only location, full disk) the store says so once in the
// log and goes on from memory, retrying the file with each later write. Safe to call from any thread.
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/prefs/pref_value.h"

namespace mh {

class PrefsDatabase;

class PrefsStore {
 public:
  // Opens the store at `path`, making its directory. A file there that is not a store is moved aside
  // (see moveAside) and the store starts empty; a location that cannot be written gives a store that
  // runs from memory. Null, with `error` set, only for a path that cannot name a store file (empty,
  // a directory) or a file that another process kept locked past the wait.
  static std::shared_ptr<PrefsStore> open(const std::filesystem::path& path, std::string* error = nullptr);
  // A store with no file, for tests and tools that do not keep anything.
  static std::shared_ptr<PrefsStore> inMemory();

  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // A missing key, or one that holds a value of another kind, reads as `fallback`.
  int32_t getInt(std::string_view key, int32_t fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;

  // Writing a key replaces its value, whatever its kind was.
  void setInt(std::string_view key, int32_t value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  // Adds to an integer (a missing one, or one of another kind, counts as `fallback`) in one step, so
  // two threads paying into the same balance both count. Returns the new value; it wraps like the
  // 32-bit integer it is.
  int32_t addInt(std::string_view key, int32_t delta, int32_t fallback = 0);
  void deleteKey(std::string_view key);

  // Writes everything out now and syncs it to the device. False when some change could not be
  // written (it is still kept in memory) or the store has no file.
  bool save();

  // Every key in key order, for the developer tool; the game reads keys by name only.
  std::vector<PrefEntry> list() const;

  // The file, or empty for a store in memory.
  const std::filesystem::path& path() const { return path_; }
  // True while every change so far is in the file.
  bool saved() const;

 private:
  PrefsStore(std::filesystem::path path, std::unique_ptr<PrefsDatabase> db, std::vector<PrefEntry> rows);
  const PrefValue* find(std::string_view key) const;
  void put(std::string_view key, PrefValue value);
  void commit();  // writes every unsaved key; holds mutex_
  void reportFailure(const std::string& why);

  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
  };

  const std::filesystem::path path_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>> values_;
  std::unique_ptr<PrefsDatabase> db_;
  std::set<std::string, std::less<>> unsaved_;  // keys changed in memory but not yet in the file
  bool failing_ = false;                        // the last write to the file failed (and was logged)
};

}  // namespace mh
