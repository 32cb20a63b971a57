// The store against other processes: killed in the middle of writing, writing at the same time, and
// running out of room for the file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <string>
#include <vector>

#include "engine/prefs/prefs_store.h"
#include "tests/support/test_support.h"

namespace mh::test {
namespace {

// prefs_helper running with its standard output on a pipe.
class Helper {
 public:
  explicit Helper(std::vector<std::string> args) {
    args.insert(args.begin(), PREFS_HELPER);
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    // A small pipe keeps the helper from printing far ahead of what the test has read, so the
    // kill always lands while it is still writing.
    fcntl(fds[0], F_SETPIPE_SZ, 4096);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], STDOUT_FILENO);
      close(fds[0]);
      close(fds[1]);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(fds[1]);
    out_ = fdopen(fds[0], "r");
  }
  ~Helper() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      wait();
    }
    if (out_) fclose(out_);
  }

  // The next line it printed, or false at the end of its output.
  bool readLine(std::string& line) {
    char buffer[256];
    if (!fgets(buffer, sizeof buffer, out_)) return false;
    line = buffer;
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return true;
  }
  void kill9() { kill(pid_, SIGKILL); }
  // Its exit status as waitpid gives it.
  int wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
};

TEST(PrefsProcess, AKillAtAnyMomentLosesNoWriteThatReturned) {
  TempDir dir;
  const auto path = dir / "prefs.db";
  std::mt19937 random(std::random_device{}());
  for (int round = 0; round < 3; ++round) {
    const int killAfter = std::uniform_int_distribution<int>(1, 9000)(random);
    SCOPED_TRACE("killed after printing " + std::to_string(killAfter) + " values");
    std::filesystem::remove(path);
    int lastPrinted = 0;
    {
      Helper writer({"count", path.string(), "Points", "10000"});
      std::string line;
      while (lastPrinted < killAfter && writer.readLine(line)) lastPrinted = std::stoi(line);
      writer.kill9();
      while (writer.readLine(line)) lastPrinted = std::stoi(line);  // what it printed before dying
      const int status = writer.wait();
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended before the kill";
    }
    ASSERT_GE(lastPrinted, killAfter);
    auto store = PrefsStore::open(path);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->saved());  // opened as it was, not set aside as damaged
    EXPECT_GE(store->getInt("Points"), lastPrinted);
    EXPECT_LE(store->getInt("Points"), lastPrinted + 1);  // at most the write it was in when killed
  }
}

TEST(PrefsProcess, TwoProcessesWritingOneFileBothLandAndTheFirstKeepsWorking) {
  TempDir dir;
  const auto path = dir / "prefs.db";
  auto first = PrefsStore::open(path);
  ASSERT_TRUE(first);
  first->setString("owner", "first");
  {
    Helper second({"count", path.string(), "Second", "2000"});
    for (int i = 1; i <= 2000; ++i) first->setInt("First", i);
    std::string line, last;
    while (second.readLine(line)) last = line;
    const int status = second.wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second process could not write";
    EXPECT_EQ(last, "2000");
  }
  EXPECT_TRUE(first->saved());
  first->setInt("First", 2001);
  EXPECT_TRUE(first->save());
  first.reset();

  auto reopened = PrefsStore::open(path);
  ASSERT_TRUE(reopened);
  EXPECT_TRUE(reopened->saved());
  EXPECT_EQ(reopened->getInt("First"), 2001);
  EXPECT_EQ(reopened->getInt("Second"), 2000);
  EXPECT_EQ(reopened->getString("owner"), "first");
}

TEST(PrefsProcess, AFullDiskIsLoggedOnceAndTheGameGoesOnFromMemoryUntilItCanWriteAgain) {
  TempDir dir;
  const auto path = dir / "prefs.db";
  Helper helper({"full", path.string()});
  std::string line;
  ASSERT_TRUE(helper.readLine(line));
  const int status = helper.wait();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(line, "memory=1 unsaved=1 failures=1 again=1 recovered=1");

  // What was written while the file could not grow reached it once it could.
  auto store = PrefsStore::open(path);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->getInt("before"), 1);
  EXPECT_EQ(store->getInt("during"), 50);
  EXPECT_EQ(store->getString("big50").size(), 2000u);
  EXPECT_EQ(store->getInt("after"), 1);
}

}  // namespace
}  // namespace mh::test
