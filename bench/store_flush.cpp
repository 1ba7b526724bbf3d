// One frame of the plain store: 1,000 keys changed, then the frame's flush.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/FileStore.h"
#include "engine/store/MemoryStore.h"

namespace {

constexpr int kChanged = 1000;

std::vector<std::string> keyNames() {
  std::vector<std::string> keys;
  for (int i = 0; i < kChanged; ++i) keys.push_back("Creature" + std::to_string(i) + "Health");
  return keys;
}

void frames(benchmark::State& state, engine::PlainStore& store) {
  auto keys = keyNames();
  float value = 0;
  for (auto _ : state) {
    value += 1;
    for (const auto& k : keys) store.setFloat(k, value);
    store.flush();
  }
  state.SetItemsProcessed(state.iterations() * kChanged);
}

void BM_MemoryStoreFrame(benchmark::State& state) {
  engine::MemoryStore store;
  frames(state, store);
}
BENCHMARK(BM_MemoryStoreFrame);

// Journal appends with one sync each, and a compaction whenever the journal
// passes the default 1 MiB bound (about every 35 frames here).
void BM_FileStoreFrame(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    engine::Log log;
    engine::FileStore store(dir, log);
    frames(state, store);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FileStoreFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
