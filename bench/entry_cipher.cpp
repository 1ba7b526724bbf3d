// Encrypting and reading back one store entry, with the derived key cached
// (the normal path) and with the cache cleared before every entry.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/store/EntryCipher.h"

namespace {

constexpr const char* kPassword = "bench-password";
constexpr const char* kSalt = "0123456789";

void roundTrip(benchmark::State& state, bool cached) {
  const std::string text = "Zadeshish" + std::string("Level");
  engine::ClearEntryKeyCache();
  for (auto _ : state) {
    if (!cached) engine::ClearEntryKeyCache();
    std::string stored = engine::EncryptEntry(text, kPassword, kSalt);
    if (!cached) engine::ClearEntryKeyCache();
    engine::DecryptResult result = engine::DecryptEntry(stored, kPassword, kSalt);
    benchmark::DoNotOptimize(result);
    if (!result.ok) state.SkipWithError("round trip failed");
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_EntryRoundTripCachedKey(benchmark::State& state) { roundTrip(state, true); }
void BM_EntryRoundTripKeyPerEntry(benchmark::State& state) { roundTrip(state, false); }

BENCHMARK(BM_EntryRoundTripCachedKey);
BENCHMARK(BM_EntryRoundTripKeyPerEntry);

}  // namespace

BENCHMARK_MAIN();
