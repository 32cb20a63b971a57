// Store files that are not stores, and places where no store file can be written.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>

#include "engine/core/log.h"
#include "engine/prefs/prefs_files.h"
#include "engine/prefs/prefs_store.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

// Binary mode keeps the bytes as they are, which the comparisons rely on. A file that can't be
// opened reads as an empty string.
std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// bytes are written out before the caller opens the path.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Leaves out the "-wal" and "-shm" companions, so one bad store counts once however many files
// went with it. Sorted because a directory is listed in no particular order.
std::vector<std::filesystem::path> setAside(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().filename().string().starts_with("prefs.db.corrupt-") && !entry.path().string().ends_with("-wal") &&
        !entry.path().string().ends_with("-shm"))
      found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

// A real store file whose table pages are then overwritten: the header still says SQLite.
std::string damagedStore(const std::filesystem::path& dir) {
  const auto path = dir / "source.db";
  {
    auto store = PrefsStore::open(path);
    // The values alone come to 400 × 100 = 40,000 bytes, well past the first 4096 that are spared
    // below. The block then closes the store, so the file is read with no connection open.
    for (int i = 0; i < 400; ++i) store->setString("key" + std::to_string(i), std::string(100, 'v'));
  }
  std::string bytes = readBytes(path);
  EXPECT_GT(bytes.size(), 16384u);
  // The pattern changes from byte to byte: 4096 gets 0xA5 and 4097 gets 0xA5 ^ 0x07 = 0xA2. The
  // first 4096 bytes stay as they were, so looking at the header isn't enough to notice the
  // damage.
  for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = char(0xA5 ^ (i * 7));
  return bytes;
}

// A valid SQLite database with a "prefs" table of some other program's layout.
std::string foreignDatabase(const std::filesystem::path& dir) {
  const auto path = dir / "foreign.db";
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // Opens without error and has a table of the expected name, so it can be told from a store by
  // its columns alone.
  sqlite3_exec(db, "CREATE TABLE prefs (id INTEGER PRIMARY KEY, blob BLOB); INSERT INTO prefs VALUES (1, x'00');",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return readBytes(path);
}

TEST(PrefsDamage, AFileThatIsNotAStoreIsMovedAsideIntactAndAFreshStoreWorks) {
  // The source databases are made here and not in the directories under test, which start out
  // holding nothing but "prefs.db".
  TempDir scratch;
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"text", "TotalScore=900\nthis is not a database\n"},
      {"random bytes", std::string(8192, '\x9c')},
      {"damaged pages", damagedStore(scratch.path())},
      {"another program's table", foreignDatabase(scratch.path())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const auto path = dir / "prefs.db";
    writeBytes(path, c.bytes);
    LogCapture log;
    std::string error;
    auto store = PrefsStore::open(path, &error);
    ASSERT_TRUE(store) << error;
    const auto aside = setAside(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE, so a mismatch prints the message and not kilobytes of binary.
    EXPECT_TRUE(readBytes(aside[0]) == c.bytes) << "the file set aside is not the file that was there";
    EXPECT_EQ(log.count("is not a valid database"), 1);
    // The log has to name the new file, or a player couldn't find the old data again.
    EXPECT_TRUE(log.contains(aside[0].filename().string()));

    EXPECT_TRUE(store->list().empty());
    store->setInt("TotalScore", 300);
    EXPECT_TRUE(store->saved());
    // Closed before reopening, so the 300 read next must come from the file and not from this
    // object's memory.
    store.reset();
    EXPECT_EQ(PrefsStore::open(path)->getInt("TotalScore"), 300);
  }
}

TEST(PrefsDamage, ASecondBadFileNeverReplacesTheFirstOneSetAside) {
  TempDir dir;
  const auto path = dir / "prefs.db";
  // Both within the same second, so both want the same name.
  writeBytes(path, "first bad file, not a database at all");
  // The returned store is dropped at once. That closes the fresh file at this path before the next
  // line overwrites it with the second bad content.
  PrefsStore::open(path);
  writeBytes(path, "second bad file, not a database either");
  PrefsStore::open(path);
  const auto aside = setAside(dir.path());
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents = {readBytes(aside[0]), readBytes(aside[1])};
  // The order of the two file names needn't be the order in which they were set aside, so the
  // contents are sorted before they are compared.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents[0], "first bad file, not a database at all");
  EXPECT_EQ(contents[1], "second bad file, not a database either");
}

TEST(PrefsDamage, AnUnwritableLocationRunsFromMemoryWithOneLogLine) {
  TempDir dir;
  writeBytes(dir / "file", "x");
  std::vector<std::filesystem::path> places = {dir / "file" / "maneholt" /
                                               "prefs.db"};  // a file where a directory must be
  // Read and execute without write lets the directory be entered but no file be created in it.
  // Root would get past that and the case would fail, so it is left out there.
  if (geteuid() != 0) {                                      // permissions do not bind the superuser
    std::filesystem::create_directory(dir / "locked");
    std::filesystem::permissions(dir / "locked",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    places.push_back(dir / "locked" / "prefs.db");
  }
  for (const auto& place : places) {
    SCOPED_TRACE(place.string());
    LogCapture log;
    std::string error;
    // A place that can't be written still yields a store; what gives it away is saved() and save()
    // returning false.
    auto store = PrefsStore::open(place, &error);
    ASSERT_TRUE(store) << error;
    for (int i = 0; i < 20; ++i) store->setInt("TotalScore", i * 100);
    store->setString("PlayerName", "Nala");
    // The last round of the loop stored 19 × 100. Reads must see the newest value though nothing
    // reaches the disk.
    EXPECT_EQ(store->getInt("TotalScore"), 1900);
    EXPECT_EQ(store->getString("PlayerName"), "Nala");
    EXPECT_FALSE(store->saved());
    EXPECT_FALSE(store->save());
    // Opening, 21 changes and an explicit save together give one line: the trouble is reported
    // once and not again with each write.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.count("cannot be written"), 1);
  }
  // Gives the write permission back before the temporary directory goes, since files inside a
  // locked directory can't be deleted.
  if (std::filesystem::exists(dir / "locked"))
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_all);
}

// Binding creates the socket file. The ASSERT macros need a function returning void, and a failure
// leaves just this helper, not the test that called it.
void makeSocket(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Strictly less, because strcpy also writes the closing zero byte into the fixed array.
  ASSERT_LT(path.native().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
  ::close(fd);  // the socket file stays behind
}

// Opening one of these used to block for ever on the first read.
TEST(PrefsDamage, SomethingThatIsNotARegularFileIsLeftAloneAndTheStoreRunsFromMemory) {
  using std::filesystem::file_type;
  struct Case {
    const char* name;
    const char* at;  // which of the store's files it stands in for
    std::function<void(const std::filesystem::path&)> make;
    const char* said;
  };
  const Case cases[] = {
      {"named pipe", "prefs.db", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "a named pipe"},
      {"socket", "prefs.db", makeSocket, "a socket"},
      {"link to a device", "prefs.db", [](const auto& p) { std::filesystem::create_symlink("/dev/null", p); },
       "a character device"},
      {"named pipe as the journal", "prefs.db-wal", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "a named pipe"},
      {"directory as the index", "prefs.db-shm", [](const auto& p) { std::filesystem::create_directory(p); },
       "a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const auto main = dir / "prefs.db";
    // True for the "-wal" and "-shm" cases, where the main file is a good store and one of its
    // companions is the odd one.
    const bool journalOnly = main != dir / c.at;
    if (journalOnly) {  // a player's store, whose journal file is then replaced
      // Closed at the end of this block, before the odd file is made: mkfifo and create_directory
      // don't replace a file that already has the name.
      auto before = PrefsStore::open(main);
      before->setInt("TotalScore", 1200);
      before->setString("PlayerName", "Nala");
    }
    const std::string mainBytes = journalOnly ? readBytes(main) : "";
    const auto odd = dir / c.at;
    c.make(odd);
    // Looks at the link itself and doesn't follow it. For the link to the device, a later check
    // would otherwise see the device and miss that the link had been replaced.
    const auto type = std::filesystem::symlink_status(odd).type();
    LogCapture log;
    ::alarm(30);  // a hang kills the test instead of stalling the suite
    std::string error;
    auto store = PrefsStore::open(main, &error);
    ::alarm(0);
    ASSERT_TRUE(store) << error;
    if (journalOnly) {  // the player still sees their balance and name
      EXPECT_EQ(store->getInt("TotalScore"), 1200);
      EXPECT_EQ(store->getString("PlayerName"), "Nala");
    }
    store->setInt("TotalScore", 300);
    EXPECT_EQ(store->getInt("TotalScore"), 300);
    // The change is readable but held in memory, even where the main file beside the odd one could
    // be written.
    EXPECT_FALSE(store->saved());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("cannot be written")) << log.lines()[0];
    EXPECT_TRUE(log.contains(c.said)) << log.lines()[0];
    EXPECT_EQ(std::filesystem::symlink_status(odd).type(), type) << "it was touched";
    // Being moved aside is for regular files with bad content; neither the odd file nor the good
    // store next to it may be renamed.
    EXPECT_TRUE(setAside(dir.path()).empty());
    // Closing comes before the comparison, so anything written while shutting down would show up
    // as a change in the main file.
    store.reset();
    if (journalOnly) {
      EXPECT_EQ(readBytes(main), mainBytes) << "the main file was changed";
    }
  }
}

TEST(PrefsDamage, OpeningFailsOnlyForPathsThatCannotNameAStore) {
  TempDir dir;
  std::string error;
  EXPECT_FALSE(PrefsStore::open("", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(PrefsStore::open(dir.path(), &error));
  // The text from the first failure is still in error, so being non-empty would prove nothing; the
  // words for this case are looked for.
  EXPECT_NE(error.find("is a directory"), std::string::npos);
  // The directory must still be there under its own name, not moved aside like a bad file.
  EXPECT_TRUE(std::filesystem::is_directory(dir.path()));
}

TEST(PrefsPath, AnyPathNamesAFileNeverOneOfSQLitesSpecialNames) {
  TempDir dir;
  const auto cwd = std::filesystem::current_path();
  // The names are relative, so the files land in the temporary directory.
  std::filesystem::current_path(dir.path());
  // SQLite itself takes the first as a database in memory, and the second too when URI names are
  // enabled.
  for (const char* name : {":memory:", "file:prefs.db?mode=memory"}) {
    SCOPED_TRACE(name);
    PrefsStore::open(name)->setInt("TotalScore", 300);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / name));
    // The store that wrote 300 is already gone, and a database in memory would have gone with it;
    // finding the value proves there was a file.
    EXPECT_EQ(PrefsStore::open(name)->getInt("TotalScore"), 300);
  }
  // The working directory belongs to the whole process, so it is put back for later tests and
  // before the temporary one goes.
  std::filesystem::current_path(cwd);
}

TEST(PrefsPath, CommandLineThenEnvironmentThenDataDirectory) {
  struct Case {
    const char* name;
    std::string commandLine;
    std::map<std::string, std::string> env;
    std::filesystem::path expected;
  };
  // An empty command line stands for no option given. Each case that sets two places shows which
  // wins: the option beats MANEHOLT_PREFS, that beats XDG_DATA_HOME, and HOME comes last.
  const Case cases[] = {
      {"--prefs wins", "/cli/p.db", {{"MANEHOLT_PREFS", "/env/p.db"}, {"HOME", "/home/u"}}, "/cli/p.db"},
      {"MANEHOLT_PREFS", "", {{"MANEHOLT_PREFS", "/env/p.db"}, {"XDG_DATA_HOME", "/xdg"}}, "/env/p.db"},
      {"XDG_DATA_HOME", "", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/xdg/maneholt/prefs.db"},
      {"empty variables are unset",
       "",
       {{"MANEHOLT_PREFS", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}},
       "/home/u/.local/share/maneholt/prefs.db"},
      {"relative XDG_DATA_HOME is ignored",
       "",
       {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/u"}},
       "/home/u/.local/share/maneholt/prefs.db"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes the place of the real environment, so the result doesn't depend on the machine. A
    // missing name gives nullopt and an empty one an empty string, which resolvePrefsPath has to
    // treat alike.
    auto env = [&](const char* name) -> std::optional<std::string> {
      auto it = c.env.find(name);
      return it == c.env.end() ? std::nullopt : std::optional(it->second);
    };
    EXPECT_EQ(resolvePrefsPath(c.commandLine, env), c.expected);
  }
}

}  // namespace
}  // namespace mh::test
