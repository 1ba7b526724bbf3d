// The monkey soak: every scene under content/scenes is loaded in turn and fed
// seeded random input (joysticks, axes, look drags, clicks on shown
// interactable buttons, keys, taps, edits, slides) for a long simulated time
// over a file store. After every frame no error line may have been logged
// but those named below; at the end the data folder must open cleanly and
// every enciphered entry must decipher.
//
// A button that loads another scene is followed: the soak goes on in
// whatever scene is active, and once it has been away from its own scene for
// kAwayLimit it loads its scene again. A button that quits the game ends
// that run: the world is closed, and a new one opened over the same data
// folder goes on from the scene.
//
//   QUORVET_SOAK_SECONDS  simulated seconds per scene (default 600; 36000 for ten hours)
//   QUORVET_SOAK_SEED     the seed, to replay a failure (default: from the scene's name)
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "creatures/EncryptedPrefs.h"
#include "engine/core/World.h"
#include "engine/input/Monkey.h"
#include "tests/support/SavedGame.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr double kAwayLimit = 60.0;

// Error lines a scene logs by design under random input, by scene name ("*":
// every scene), as regular expressions over the line's text. None so far.
const std::vector<std::pair<std::string, std::string>> kExpectedErrors = {};

std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(defaultContentDir() + "/scenes"))
    if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

double soakSeconds() {
  const char* s = std::getenv("QUORVET_SOAK_SECONDS");
  return s && *s ? std::atof(s) : 600.0;
}

uint64_t soakSeed(const std::string& scene) {
  if (const char* s = std::getenv("QUORVET_SOAK_SEED"); s && *s) return std::strtoull(s, nullptr, 10);
  return std::hash<std::string>{}(scene) % 1000000007u;
}

bool expectedError(const std::string& scene, const std::string& text) {
  for (const auto& [where, pattern] : kExpectedErrors)
    if ((where == "*" || where == scene) && std::regex_search(text, std::regex(pattern))) return true;
  return false;
}

fs::path freshFolder(const std::string& scene) {
  std::string pattern = (fs::path(testing::TempDir()) / ("soak-" + scene + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

std::unique_ptr<World> openWorld(const fs::path& data, uint64_t seed) {
  WorldOptions o;
  o.settings.set("dataFolder", data.string());
  o.services = makeServices(o.settings);
  o.random = std::make_unique<GeneratorRandom>(seed);
  return std::make_unique<World>(std::move(o));
}

// The log's last lines but the encrypted store's notes on its password and
// on missing entries.
std::string lastLines(World& world, size_t n = 30) {
  std::vector<const LogLine*> kept;
  for (const LogLine& l : world.log().lines())
    if (l.text != EncryptedPrefs::kPasswordWarning && l.text.rfind(EncryptedPrefs::kDecryptWarning, 0) != 0)
      kept.push_back(&l);
  std::string out;
  for (size_t i = kept.size() > n ? kept.size() - n : 0; i < kept.size(); ++i)
    out += "  [" + std::to_string(kept[i]->frame) + "] " + toString(kept[i]->level) + ": " + kept[i]->text + "\n";
  return out;
}

std::string recentActions(const Monkey& monkey) {
  std::string out;
  for (const std::string& a : monkey.recent()) out += "  " + a + "\n";
  return out;
}

class MonkeySoak : public testing::TestWithParam<std::string> {};

TEST_P(MonkeySoak, RandomInputLogsNoErrorAndTheSaveStillReads) {
  const std::string scene = GetParam();
  const uint64_t seed = soakSeed(scene);
  const double seconds = soakSeconds();
  const std::string replay = "replay: QUORVET_SOAK_SEED=" + std::to_string(seed) +
                             " QUORVET_SOAK_SECONDS=" + std::to_string(seconds) +
                             " test_soak --gtest_filter='*/" + scene + "'";
  // Printed first, so that a crash still names the seed.
  std::printf("soak of scene \"%s\": seed %llu, %g simulated s (%s)\n", scene.c_str(),
              static_cast<unsigned long long>(seed), seconds, replay.c_str());
  std::fflush(stdout);

  const fs::path data = freshFolder(scene);
  Monkey monkey(seed);
  double simulated = 0, away = 0;
  int runs = 0, reloads = 0;
  std::vector<std::string> visited;
  while (simulated < seconds) {
    std::unique_ptr<World> world = openWorld(data, seed + runs++);
    std::vector<LogLine> errors;
    for (const LogLine& l : world->log().lines())
      if (l.level == LogLevel::Error) errors.push_back(l);
    world->log().setSink([&](const LogLine& l) {
      if (l.level == LogLevel::Error && !expectedError(world->activeSceneName(), l.text)) errors.push_back(l);
    });
    auto check = [&]() {
      if (errors.empty()) return true;
      ADD_FAILURE() << "error in scene \"" << world->activeSceneName() << "\" at frame " << errors.front().frame
                    << " (" << simulated << " s simulated): " << errors.front().text << "\n"
                    << "the log before it:\n" << lastLines(*world) << "the monkey's latest actions:\n"
                    << recentActions(monkey) << replay;
      return false;
    };
    ASSERT_NO_THROW(world->loadScene(scene)) << replay;
    if (!check()) return;
    while (simulated < seconds && !world->app().quitRequested()) {
      monkey.before(*world);
      world->frame();
      simulated += world->unscaledDeltaTime();
      if (!check()) return;
      const std::string& active = world->activeSceneName();
      if (std::find(visited.begin(), visited.end(), active) == visited.end()) visited.push_back(active);
      away = active == scene ? 0 : away + world->unscaledDeltaTime();
      if (away >= kAwayLimit) {
        world->switchScene(scene);
        away = 0;
        ++reloads;
      }
    }
    world.reset();
    const std::string problems = testsupport::savedStateProblems(data);
    ASSERT_EQ(problems, "") << "the saved state does not read after " << simulated << " s simulated\n" << replay;
  }
  const auto& c = monkey.counts();
  std::string scenes;
  for (const auto& s : visited) scenes += (scenes.empty() ? "" : ", ") + s;
  std::printf("soak of scene \"%s\": %g s simulated in %d run(s), %d reload(s); scenes %s; %lld clicks, %lld drags, "
              "%lld joystick moves, %lld axes, %lld keys, %lld taps, %lld edits, %lld slides\n",
              scene.c_str(), simulated, runs, reloads, scenes.c_str(), static_cast<long long>(c.clicks),
              static_cast<long long>(c.drags), static_cast<long long>(c.joysticks), static_cast<long long>(c.axes),
              static_cast<long long>(c.keys), static_cast<long long>(c.taps), static_cast<long long>(c.edits),
              static_cast<long long>(c.slides));
  std::error_code ec;
  fs::remove_all(data, ec);
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Scenes, MonkeySoak, testing::ValuesIn(sceneNames()), testName);

}  // namespace
