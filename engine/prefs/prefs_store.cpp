/*
 * Keeps preferences in a map in memory and writes each change through to a PrefsDatabase when
 * there is one. open() decides which kind of store results: one with a database, one with a null
 * db_ that lives in memory, or none at all. A change goes into values_ first, its key into
 * unsaved_, and commit() then writes all unsaved keys together, so keys from a failed write go
 * along with the next one. The public methods that touch this state take mutex_, which is not
 * recursive, and the private helpers rely on it being held already.
 */
#include "engine/prefs/prefs_store.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/prefs_database.h"
#include "engine/prefs/prefs_files.h"

namespace mh {

// The array must follow the order of PrefValue's alternatives, since index() selects the name. The
// names are also stored in each row's kind column, so changing one would make existing rows of
// that kind be skipped on load.
std::string_view prefKindName(const PrefValue& value) {
  static constexpr std::string_view names[] = {"int", "float", "string"};
  return names[value.index()];
}

namespace {

// Quotes and backslashes inside the path come out as they stand, whereas streaming a path would
// escape them.
std::string quoted(const std::filesystem::path& path) {
  std::string text;
  text.reserve(path.native().size() + 2);
  text.append(1, '"').append(path.native()).append(1, '"');
  return text;
}

std::string_view kindName(std::filesystem::file_type type) {
  using enum std::filesystem::file_type;
  switch (type) {
    case fifo: return "a named pipe";
    case socket: return "a socket";
    case character: return "a character device";
    case block: return "a block device";
    case directory: return "a directory";
    default: return "something other than a file";
  }
}

// Why the store file, or one of its journal companions, is not a regular file (following symbolic
// links); nothing when each is a regular file or absent. A path that cannot be looked at (a
// symbolic link loop) is left to the open, which says why.
struct OddFile {
  std::string why;
  bool journalOnly;  // the main file itself is a regular file (or absent)
};
std::optional<OddFile> notARegularFile(const std::filesystem::path& path) {
  using enum std::filesystem::file_type;
  // The main file comes first, so a problem with it is reported ahead of one with a companion, and
  // journalOnly is true only after the main file has passed.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code ec;
    const auto type = std::filesystem::status(path.string() + suffix, ec).type();
    // A directory at the main path is let through because open() has already turned it down. A
    // directory named like a companion, say prefs.db-wal, still counts as odd.
    if (type == not_found || type == none || type == regular || (type == directory && !*suffix)) continue;
    const std::string what = std::string(kindName(type)) + ", not a regular file";
    if (!*suffix) return OddFile{"it is " + what, false};
    return OddFile{"its journal file " + quoted(std::filesystem::path(path.string() + suffix)) + " is " + what, true};
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<PrefsStore> PrefsStore::open(const std::filesystem::path& path, std::string* error) {
  auto fail = [&](std::string why) -> std::shared_ptr<PrefsStore> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  if (path.empty()) return fail("No preferences store file given");
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return fail("Preferences store " + quoted(path) + " is a directory");

  // All tries a normal read-only open before the immutable one, MainFileOnly goes straight to the
  // immutable one, and Nothing opens no file, as a pipe would block the reader.
  enum class Read { All, MainFileOnly, Nothing };
  auto fromMemory = [&](const std::string& why, Read read = Read::All) {
    // Keep whatever the file still holds readable, so the player sees their progress.
    std::vector<PrefEntry> rows;
    if (read != Read::Nothing && std::filesystem::exists(path, ec))
      PrefsDatabase::readOnly(path, rows, read == Read::MainFileOnly);
    Log::line("Preferences store " + quoted(path) + " cannot be written (" + why +
              "); keeping preferences in memory for this run");
    return std::shared_ptr<PrefsStore>(new PrefsStore(path, nullptr, std::move(rows)));
  };

  // A FIFO, socket or device there would block the open (or the first read) for ever, and is no
  // file to keep preferences in; it is left exactly as it is. The same goes for the journal's
  // companions, which SQLite opens as soon as the store is read: the main file's values are still
  // read, from the main file alone.
  if (auto odd = notARegularFile(path))
    return fromMemory(odd->why, odd->journalOnly ? Read::MainFileOnly : Read::Nothing);

  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return fromMemory(ec.message());
  }

  // At most two passes: the first may move a bad file aside, the second opens a new file at the
  // same path.
  for (int attempt = 0;; ++attempt) {
    std::vector<PrefEntry> rows;
    int skipped = 0;
    PrefsDatabase::Result result;
    auto db = PrefsDatabase::open(path, rows, skipped, result);
    switch (result.status) {
      case PrefsDatabase::Status::Ok:
        if (skipped > 0)
          Log::line("Preferences store " + quoted(path) + ": left out " + std::to_string(skipped) +
                    " entries that do not hold a value of their kind");
        return std::shared_ptr<PrefsStore>(new PrefsStore(path, std::move(db), std::move(rows)));
      case PrefsDatabase::Status::Busy:
        return fail("Preferences store " + quoted(path) + " is in use by another process (" + result.message + ")");
      case PrefsDatabase::Status::Unwritable: return fromMemory(result.message);
      case PrefsDatabase::Status::NotADatabase: {
        if (attempt > 0) return fromMemory(result.message);  // a fresh file that fails again: not the file's fault
        std::string moveError;
        auto aside = moveAside(path, moveError);
        if (!aside)
          return fromMemory("it is not a valid database (" + result.message +
                            ") and could not be moved aside: " + moveError);
        Log::line("Preferences store " + quoted(path) + " is not a valid database (" + result.message +
                  "); moved it aside to " + quoted(*aside) + " and started with an empty store");
        // Leaves the switch, not the loop, so the path is opened again.
        break;
      }
    }
  }
}

std::shared_ptr<PrefsStore> PrefsStore::inMemory() {
  return std::shared_ptr<PrefsStore>(new PrefsStore({}, nullptr, {}));
}

PrefsStore::PrefsStore(std::filesystem::path path, std::unique_ptr<PrefsDatabase> db, std::vector<PrefEntry> rows)
    : path_(std::move(path)), db_(std::move(db)) {
  // Loaded rows are not added to unsaved_, as they came from the file and need no writing back.
  for (auto& row : rows) values_.insert_or_assign(std::move(row.key), std::move(row.value));
}

// Gives keys left over from a failed write one last try. A failure here can only be logged, and
// those changes are then gone.
PrefsStore::~PrefsStore() {
  std::lock_guard lock(mutex_);
  if (db_ && !unsaved_.empty()) commit();
}

// Callers hold mutex_ and must be done with the pointer before releasing it, because another
// thread could then replace or erase the value.
const PrefValue* PrefsStore::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

int32_t PrefsStore::getInt(std::string_view key, int32_t fallback) const {
  std::lock_guard lock(mutex_);
  const PrefValue* v = find(key);
  const int32_t* i = v ? std::get_if<int32_t>(v) : nullptr;
  return i ? *i : fallback;
}

float PrefsStore::getFloat(std::string_view key, float fallback) const {
  std::lock_guard lock(mutex_);
  const PrefValue* v = find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : fallback;
}

std::string PrefsStore::getString(std::string_view key, std::string_view fallback) const {
  std::lock_guard lock(mutex_);
  const PrefValue* v = find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(fallback);
}

void PrefsStore::put(std::string_view key, PrefValue value) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
  if (!db_) return;
  // Looking up by view first avoids building a string for a key that is still waiting from an
  // earlier failure.
  if (auto u = unsaved_.find(key); u == unsaved_.end()) unsaved_.emplace(key);
  commit();
}

void PrefsStore::setInt(std::string_view key, int32_t value) {
  std::lock_guard lock(mutex_);
  put(key, value);
}

void PrefsStore::setFloat(std::string_view key, float value) {
  std::lock_guard lock(mutex_);
  put(key, value);
}

void PrefsStore::setString(std::string_view key, std::string_view value) {
  std::lock_guard lock(mutex_);
  put(key, std::string(value));
}

int32_t PrefsStore::addInt(std::string_view key, int32_t delta, int32_t fallback) {
  std::lock_guard lock(mutex_);
  const PrefValue* v = find(key);
  const int32_t* i = v ? std::get_if<int32_t>(v) : nullptr;
  // Signed overflow would be undefined, so the sum is taken unsigned: 2147483647 plus 1 becomes
  // 0x80000000, which converts back to -2147483648.
  const auto sum = int32_t(uint32_t(i ? *i : fallback) + uint32_t(delta));
  put(key, sum);
  return sum;
}

void PrefsStore::deleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  if (!db_) return;
  // The key is queued although its value is gone: commit() finds nothing for it in values_ and so
  // writes a deletion.
  if (auto u = unsaved_.find(key); u == unsaved_.end()) unsaved_.emplace(key);
  commit();
}

void PrefsStore::commit() {
  std::vector<PrefsDatabase::Change> changes;
  changes.reserve(unsaved_.size());
  // With "coins" set to 5 and "hat" deleted, the list holds "coins" with a pointer to 5 and "hat"
  // with null. Keys and values point into unsaved_ and values_, so neither may change until
  // write() returns.
  for (const std::string& key : unsaved_) changes.push_back({key, find(key)});
  PrefsDatabase::Result result = db_->write(changes);
  // unsaved_ stays whole on failure, since write() commits all of the changes or none.
  if (!result.ok()) return reportFailure(result.message);
  unsaved_.clear();
  if (failing_) Log::line("Preferences store " + quoted(path_) + " is being written again");
  failing_ = false;
}

void PrefsStore::reportFailure(const std::string& why) {
  // Only the first of a run of failures is logged; a successful commit() clears the flag and so
  // allows the next report.
  if (failing_) return;
  failing_ = true;
  Log::line("Preferences store " + quoted(path_) + " cannot be written (" + why +
            "); keeping changes in memory and trying again with the next write");
}

bool PrefsStore::save() {
  std::lock_guard lock(mutex_);
  if (!db_) return false;
  if (!unsaved_.empty()) commit();
  // commit() returns nothing, so keys still waiting here mean that it failed. The checkpoint runs
  // only once every change is in the database.
  if (!unsaved_.empty()) return false;
  PrefsDatabase::Result result = db_->checkpoint();
  if (!result.ok()) {
    reportFailure(result.message);
    return false;
  }
  return true;
}

bool PrefsStore::saved() const {
  std::lock_guard lock(mutex_);
  // failing_ is tested as well because a failed checkpoint in save() sets it while unsaved_ is
  // empty.
  return db_ && unsaved_.empty() && !failing_;
}

std::vector<PrefEntry> PrefsStore::list() const {
  std::lock_guard lock(mutex_);
  std::vector<PrefEntry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) entries.push_back({key, value});
  // The hash map has no useful order, so the copies are sorted, byte by byte on the key. Being
  // copies, they stay valid after the lock is released.
  std::sort(entries.begin(), entries.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
  return entries;
}

}  // namespace mh
