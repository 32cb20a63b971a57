// The store's write and read cost beside a store that rewrites a whole JSON file on every write (the
// simple way to make each write durable against a kill). Both hold the same 200 keys, about the size
// of a played save. The ratios are printed at the end, from the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"

namespace {

constexpr int kKeys = 200;

std::filesystem::path scratchDir() {
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "maneholt-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern);
  }();
  return dir;
}

// The baseline: values in memory, the whole file written to a temporary name and renamed over the
// old one on every write, so a kill leaves either the old or the new file.
class JsonFileStore {
 public:
  explicit JsonFileStore(std::filesystem::path path) : path_(std::move(path)) {}
  int32_t getInt(const std::string& key, int32_t fallback = 0) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.is_number_integer() ? it->second.get<int32_t>() : fallback;
  }
  void setInt(const std::string& key, int32_t value) {
    values_[key] = value;
    rewrite();
  }
  void setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    rewrite();
  }

 private:
  void rewrite() {
    const auto temp = path_.string() + ".tmp";
    {
      std::ofstream out(temp, std::ios::trunc);
      out << nlohmann::json(values_).dump();
    }
    std::filesystem::rename(temp, path_);
  }
  std::filesystem::path path_;
  std::map<std::string, nlohmann::json> values_;
};

template <class Store>
void fill(Store& store) {
  for (int i = 0; i < kKeys; ++i) {
    if (i % 2)
      store.setInt("TempItem" + std::to_string(i), i);
    else
      store.setString("Key number " + std::to_string(i), "a value of some thirty characters");
  }
}

std::shared_ptr<mh::PrefsStore> sqliteStore(const char* name) {
  std::filesystem::remove(scratchDir() / name);
  auto store = mh::PrefsStore::open(scratchDir() / name);
  if (!store || !store->saved()) std::abort();
  fill(*store);
  return store;
}

JsonFileStore jsonStore(const char* name) {
  JsonFileStore store(scratchDir() / name);
  fill(store);
  return store;
}

void BM_Write_Store(benchmark::State& state) {
  auto store = sqliteStore("write.db");
  int32_t i = 0;
  for (auto _ : state) store->setInt("TotalScore", ++i);
  if (!store->saved()) state.SkipWithError("a write did not reach the file");
}
BENCHMARK(BM_Write_Store);

void BM_Write_JsonFile(benchmark::State& state) {
  auto store = jsonStore("write.json");
  int32_t i = 0;
  for (auto _ : state) store.setInt("TotalScore", ++i);
}
BENCHMARK(BM_Write_JsonFile);

void BM_Read_Store(benchmark::State& state) {
  auto store = sqliteStore("read.db");
  for (auto _ : state) benchmark::DoNotOptimize(store->getInt("TempItem101"));
}
BENCHMARK(BM_Read_Store);

void BM_Read_JsonFile(benchmark::State& state) {
  auto store = jsonStore("read.json");
  for (auto _ : state) benchmark::DoNotOptimize(store.getInt("TempItem101"));
}
BENCHMARK(BM_Read_JsonFile);

// save(): checkpoint and device sync, as on suspend or when the audio settings close.
void BM_Save_Store(benchmark::State& state) {
  auto store = sqliteStore("save.db");
  int32_t i = 0;
  for (auto _ : state) {
    store->setInt("TotalScore", ++i);
    if (!store->save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_Save_Store);

// Keeps each run's time per iteration so the ratios can be printed after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)  // with repetitions, the median speaks for the runs
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
        times_[run.run_name.str()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    ratio("write", "BM_Write_JsonFile", "BM_Write_Store");
    ratio("read", "BM_Read_JsonFile", "BM_Read_Store");
  }

 private:
  void ratio(const char* what, const std::string& baseline, const std::string& ours) {
    if (!times_.count(baseline) || !times_.count(ours) || times_[ours] <= 0) return;
    std::printf("%s: JSON file rewrite / store = %.2f\n", what, times_[baseline] / times_[ours]);
  }
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  mh::Log::toStderr(false);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::filesystem::remove_all(scratchDir());
  return 0;
}
