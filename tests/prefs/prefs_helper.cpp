// A second process for the store's tests: they kill it, race it against themselves, or starve it of
// disk space, then look at what it left in the file.
//
//   prefs_helper count PATH KEY N   write 1..N to KEY, printing each value once its write returned
//   prefs_helper full PATH          write until the file may grow no more, go on from memory, then
//                                   let it grow again; prints what it saw
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"

namespace {

int count(const char* path, const char* key, int n) {
  std::string error;
  auto store = mh::PrefsStore::open(path, &error);
  if (!store) {
    std::fprintf(stderr, "open failed: %s\n", error.c_str());
    return 3;
  }
  for (int i = 1; i <= n; ++i) {
    store->setInt(key, i);
    std::printf("%d\n", i);
    std::fflush(stdout);
  }
  return 0;
}

int full(const char* path) {
  mh::LogCapture log;
  auto store = mh::PrefsStore::open(path);
  if (!store || !store->saved()) return 3;
  store->setInt("before", 1);

  // From here on no file of this process may grow past its present size (plus a little slack).
  // Writing past the limit fails with EFBIG instead of killing the process.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  std::error_code ec;
  const auto wal = std::filesystem::path(std::string(path) + "-wal");
  const auto limit = std::max(std::filesystem::file_size(path, ec), std::filesystem::file_size(wal, ec)) + 1024;
  rlimit tight = old;
  tight.rlim_cur = limit;
  setrlimit(RLIMIT_FSIZE, &tight);

  const std::string big(2000, 'x');
  int32_t lastBig = 0;
  for (int32_t i = 1; i <= 50; ++i) {
    store->setString("big" + std::to_string(i), big);
    store->setInt("during", i);
    lastBig = i;
  }
  const bool keptInMemory = store->getInt("during") == lastBig && store->getString("big1") == big;
  const bool reportedUnsaved = !store->saved() && !store->save();
  const int failureLines = log.count("cannot be written");

  setrlimit(RLIMIT_FSIZE, &old);
  store->setInt("after", 1);
  const bool savedAgain = store->saved() && store->save();
  std::printf("memory=%d unsaved=%d failures=%d again=%d recovered=%d\n", keptInMemory, reportedUnsaved, failureLines,
              savedAgain, log.count("is being written again"));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  mh::Log::toStderr(false);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "count" && argc == 5) return count(argv[2], argv[3], std::atoi(argv[4]));
  if (mode == "full" && argc == 3) return full(argv[2]);
  std::fprintf(stderr, "usage: prefs_helper count PATH KEY N | full PATH\n");
  return 2;
}
