// A libFuzzer program for one target of fuzz/checks (named at build time by
// QUORVET_FUZZ_TARGET). A broken check or an exception that escapes it is
// printed and aborts, so libFuzzer keeps the input as a crash.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "fuzz/checks/FuzzCheck.h"
#include "app/AllTypes.h"

namespace {
fuzz::Check check = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  game::registerAllTypes();
  check = fuzz::findCheck(QUORVET_FUZZ_TARGET);
  if (!check) {
    std::fprintf(stderr, "no fuzz target named %s\n", QUORVET_FUZZ_TARGET);
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    check(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const fuzz::CheckFailed& e) {
    std::fprintf(stderr, "fuzz target %s: check failed: %s\n", QUORVET_FUZZ_TARGET, e.what());
    std::abort();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fuzz target %s: exception escaped: %s\n", QUORVET_FUZZ_TARGET, e.what());
    std::abort();
  }
  return 0;
}
