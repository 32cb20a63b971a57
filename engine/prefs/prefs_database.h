#pragma once
// The store's file: one SQLite table of (key, kind, value) rows in WAL mode. PrefsStore owns the one
// connection and serialises every call to it.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/pref_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace mh {

class PrefsDatabase {
 public:
  enum class Status {
    Ok,
    NotADatabase,  // the file is not a database of ours: garbage, damaged, or another table layout
    Unwritable,    // read-only file or location, full disk, I/O error
    Busy,          // another process held the file past the wait
  };
  struct Result {
    Status status = Status::Ok;
    std::string message;  // SQLite's own words, for the log
    bool ok() const { return status == Status::Ok; }
  };

  // Opens (creating if needed) the database at `path`, checks it and reads every row into `rows`.
  // Rows that do not hold a value of their kind are left out and counted in `skipped`. On failure
  // the connection is closed again, so the file may be moved.
  static std::unique_ptr<PrefsDatabase> open(const std::filesystem::path& path, std::vector<PrefEntry>& rows,
                                             int& skipped, Result& result);
  // Reads what a file holds without writing to it (not even its journal), for a store that has to
  // run from memory. With `mainFileOnly` the journal's files are not opened at all (one of them is
  // no file to open): the values last checkpointed into the main file. False when nothing could be
  // read.
  static bool readOnly(const std::filesystem::path& path, std::vector<PrefEntry>& rows, bool mainFileOnly = false);

  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // A change is a key and its new value, or null for a deleted key. All changes commit together.
  struct Change {
    std::string_view key;
    const PrefValue* value;
  };
  Result write(const std::vector<Change>& changes);
  // Moves the journal's contents into the database file and syncs both to the device.
  Result checkpoint();

 private:
  explicit PrefsDatabase(sqlite3* db) : db_(db) {}
  Result failure(int code) const;
  Result apply(const Change& change);

  sqlite3* db_;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
};

}  // namespace mh
