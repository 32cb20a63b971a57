#include "engine/prefs/prefs_database.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace mh {
namespace {

// Long enough to outlast another process's write (a few milliseconds), short enough that a stuck
// one is reported instead of freezing the game.
constexpr int kBusyWaitMs = 5000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)"
    " WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";

PrefsDatabase::Status statusOf(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return PrefsDatabase::Status::NotADatabase;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return PrefsDatabase::Status::Busy;
    default: return PrefsDatabase::Status::Unwritable;
  }
}

std::string_view columnText(sqlite3_stmt* stmt, int column) {
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string_view(text, size_t(sqlite3_column_bytes(stmt, column))) : std::string_view();
}

// One row as a value of its kind, or false when the row does not hold one.
bool rowValue(sqlite3_stmt* stmt, PrefValue& out) {
  const std::string_view kind = columnText(stmt, 1);
  const int type = sqlite3_column_type(stmt, 2);
  if (kind == "int" && type == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    out = int32_t(v);
    return true;
  }
  if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
    out = float(sqlite3_column_double(stmt, 2));
    return true;
  }
  if (kind == "float" && type == SQLITE_NULL) {  // SQLite stores NaN as NULL
    out = std::numeric_limits<float>::quiet_NaN();
    return true;
  }
  if (kind == "string" && type == SQLITE_TEXT) {
    out = std::string(columnText(stmt, 2));
    return true;
  }
  return false;
}

int readRows(sqlite3* db, std::vector<PrefEntry>& rows, int& skipped) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &stmt, nullptr);
  rows.clear();
  skipped = 0;
  while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    rc = SQLITE_OK;
    PrefEntry entry{std::string(columnText(stmt, 0)), 0};
    if (rowValue(stmt, entry.value))
      rows.push_back(std::move(entry));
    else
      ++skipped;
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Runs a statement, keeping the first column of its first row (quick_check answers "ok" there).
int execute(sqlite3* db, const char* sql, std::string* firstRow = nullptr) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc == SQLITE_OK)
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
      if (firstRow && firstRow->empty()) *firstRow = std::string(columnText(stmt, 0));
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A path as the path part of a file: URI, where '?', '#' and '%' have their own meaning.
std::string uriPath(const std::filesystem::path& path) {
  std::string out;
  for (char c : path.string()) {
    if (c == '?' || c == '#' || c == '%') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", unsigned(static_cast<unsigned char>(c)));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::open(const std::filesystem::path& path, std::vector<PrefEntry>& rows,
                                                   int& skipped, Result& result) {
  // A relative name gets "./" in front, so that ":memory:" or "file:...?vfs=..." given as a path stays
  // a file name instead of being read as one of SQLite's special names.
  const std::string name = path.is_absolute() ? path.string() : "./" + path.string();
  sqlite3* raw = nullptr;
  int rc =
      sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(raw));
  if (rc != SQLITE_OK) {
    result = db->failure(rc);
    return nullptr;
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyWaitMs);

  // Everything that could change the file waits until it is known to be ours: a file that gets set
  // aside keeps its bytes as they were.
  std::string check, hasTable;
  if ((rc = execute(raw, "PRAGMA quick_check", &check)) != SQLITE_OK ||
      (rc = execute(raw, "SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'", &hasTable)) != SQLITE_OK) {
    result = db->failure(rc);
    return nullptr;
  }
  if (check != "ok") {
    result = {Status::NotADatabase, "damaged: " + check};
    return nullptr;
  }
  if (hasTable != "0") {
    sqlite3_stmt* probe = nullptr;
    rc = sqlite3_prepare_v2(raw, kSelectAll, -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if (rc != SQLITE_OK) {
      result = db->failure(rc);
      if (rc == SQLITE_ERROR) result.status = Status::NotADatabase;  // a prefs table, but not ours
      return nullptr;
    }
  }

  // NORMAL is enough for "a kill loses nothing": in WAL mode a commit has handed its pages to the
  // kernel before it returns, and the kernel keeps them whatever happens to the process. Only a
  // power cut can drop the commits since the last sync, and never leaves the file damaged; save()
  // syncs. FULL would add a device flush to every write, a visible stall on the game's main thread.
  if ((rc = execute(raw, "PRAGMA journal_mode=WAL")) != SQLITE_OK ||
      (rc = execute(raw, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) {
    result = db->failure(rc);
    return nullptr;
  }
  if (sqlite3_db_readonly(raw, "main") == 1) {
    result = {Status::Unwritable, "the file can only be read"};
    return nullptr;
  }
  if ((rc = execute(raw, kCreateTable)) != SQLITE_OK || (rc = readRows(raw, rows, skipped)) != SQLITE_OK ||
      (rc = sqlite3_prepare_v2(raw, kUpsert, -1, &db->upsert_, nullptr)) != SQLITE_OK ||
      (rc = sqlite3_prepare_v2(raw, kDelete, -1, &db->remove_, nullptr)) != SQLITE_OK) {
    result = db->failure(rc);
    return nullptr;
  }
  result = {};
  return db;
}

bool PrefsDatabase::readOnly(const std::filesystem::path& path, std::vector<PrefEntry>& rows, bool mainFileOnly) {
  // mode=ro still needs the journal's index file; immutable reads the file as it stands, which is
  // what a store that cannot write can best do, and opens neither journal file.
  for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
    if (mainFileOnly && std::string_view(query).find("immutable") == std::string_view::npos) continue;
    const std::string uri = "file:" + uriPath(path) + query;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    int skipped = 0;
    if (rc == SQLITE_OK) rc = readRows(db, rows, skipped);
    sqlite3_close(db);
    if (rc == SQLITE_OK) return true;
  }
  rows.clear();
  return false;
}

PrefsDatabase::~PrefsDatabase() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  sqlite3_close(db_);  // the last connection to close also checkpoints and removes the journal
}

PrefsDatabase::Result PrefsDatabase::failure(int code) const {
  std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  return {statusOf(code), std::move(message)};
}

PrefsDatabase::Result PrefsDatabase::apply(const Change& change) {
  sqlite3_stmt* stmt = change.value ? upsert_ : remove_;
  sqlite3_reset(stmt);
  // Keys and values are always bound, never written into the SQL text.
  sqlite3_bind_text(stmt, 1, change.key.data(), int(change.key.size()), SQLITE_STATIC);
  if (change.value) {
    const std::string_view kind = prefKindName(*change.value);
    sqlite3_bind_text(stmt, 2, kind.data(), int(kind.size()), SQLITE_STATIC);
    if (auto* i = std::get_if<int32_t>(change.value))
      sqlite3_bind_int(stmt, 3, *i);
    else if (auto* f = std::get_if<float>(change.value))
      sqlite3_bind_double(stmt, 3, double(*f));
    else {
      const auto& s = std::get<std::string>(*change.value);
      sqlite3_bind_text(stmt, 3, s.data(), int(s.size()), SQLITE_STATIC);
    }
  }
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE ? Result{} : failure(rc);
}

PrefsDatabase::Result PrefsDatabase::write(const std::vector<Change>& changes) {
  if (changes.size() == 1) return apply(changes.front());
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failure(rc);
  for (const Change& change : changes)
    if (Result r = apply(change); !r.ok()) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return r;
    }
  rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    Result r = failure(rc);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return r;
  }
  return {};
}

PrefsDatabase::Result PrefsDatabase::checkpoint() {
  const int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
  return rc == SQLITE_OK ? Result{} : failure(rc);
}

}  // namespace mh
