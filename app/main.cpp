// The runner: loads the boot scene (or --scene NAME) and runs frames until the
// game quits or a bound is reached. In a window (the default when a display is
// present) frames follow real time and a person plays; headless, frames are
// 1 / target frame rate on the simulated clock. The story narrator tells the
// game on standard output; the log goes to standard error as it comes.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "DemoTicker.h"
#include "app/AllTypes.h"
#include "app/WindowLoop.h"
#include "app/story/StoryNarrator.h"
#include "engine/store/EncryptedEntries.h"
#include "engine/store/PlainStore.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/platform/VirtualDisplay.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;
static_assert(sizeof(std::sig_atomic_t) == sizeof(int));
// The world a termination request stops inside its frame (requestStop is a
// lock-free atomic store, safe in a signal handler).
std::atomic<engine::World*> stoppable{nullptr};
void onSignal(int) {
  interrupted = 1;
  if (engine::World* w = stoppable.load()) w->requestStop();
}

// Honours a termination request within a second even when the frame does not
// come to a step boundary (one handler running on): every frame before it
// was flushed and synced, so the process may end there, as after a crash.
void startWatchdog(const std::atomic<bool>& finished) {
  std::thread([&finished] {
    while (!interrupted) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto asked = std::chrono::steady_clock::now();
    while (!finished.load()) {
      if (std::chrono::steady_clock::now() - asked > std::chrono::seconds(1)) {
        static const char text[] =
            "quorvet: interrupted inside a frame that did not end within a second; every frame before it is saved\n";
        (void)!::write(2, text, sizeof text - 1);
        ::_exit(1);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }).detach();
}

void usage(std::FILE* out) {
  std::fprintf(out,
               "usage: quorvet [--scene NAME] [--settings FILE] [--input FILE] [--seconds S] [--frames N] [--seed N]\n"
               "               [--quiet] [--window | --headless] [--mute] [--screenshot FILE]\n"
               "  --scene NAME     load this scene instead of the boot scene of the settings\n"
               "  --settings FILE  read settings (a JSON object) from FILE\n"
               "  --input FILE     inject input from a script (see engine/input/InputScript.h)\n"
               "  --seconds S      stop after S simulated seconds (0 to 1000000)\n"
               "  --frames N       stop after N frames (a whole number, 0 to 100000000)\n"
               "  --seed N         seed the random generator with N, so that a run repeats its draws\n"
               "                   (without it the generator is seeded from the system)\n"
               "  --quiet          the story, each warning once and errors; no info lines or sounds\n"
               "  --window         play in a window (the default when a display is present)\n"
               "  --headless       no window: frames on the simulated clock only\n"
               "  --mute           no sound in the window (as the \"mute\" setting; headless is silent)\n"
               "  --screenshot FILE  write the last frame (--frames N, default 1) as PNG and stop;\n"
               "                   frames are exactly 1 / target frame rate, and a private X server\n"
               "                   is started when there is no display\n"
               "Saved state goes to the \"dataFolder\" setting, by default ~/.local/share/quorvet.\n"
               "Scenes and the rest of the content come from the \"contentFolder\" setting, by default\n"
               "../share/quorvet beside the program, else the checkout it was built from.\n"
               "Exit status: 0 when done, 1 when changes could not be saved, 2 for a bad argument,\n"
               "settings, input or scene file.\n");
}

std::string defaultDataFolder() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/quorvet";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/quorvet";
  return ".quorvet-data";
}

// The content folder: the "contentFolder" setting, else the installed one
// beside the program (<prefix>/bin/quorvet reads <prefix>/share/quorvet), else
// the checkout the program was built from. "" when none holds scenes.
std::string contentFolder(const engine::Settings& settings) {
  namespace fs = std::filesystem;
  std::vector<fs::path> candidates;
  if (const std::string named = settings.text("contentFolder"); !named.empty()) {
    candidates.push_back(named);
  } else {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) candidates.push_back(self.parent_path().parent_path() / "share" / "quorvet");
    candidates.push_back(engine::defaultContentDir());
  }
  for (const fs::path& dir : candidates) {
    std::error_code ec;
    if (fs::is_directory(dir / "scenes", ec)) return dir.lexically_normal().string();
  }
  return "";
}

// The classes scenes can name: every folder's, and the demo scene's ticker.
void registerTypes() {
  game::registerAllTypes();
  engine::Registry::instance().add<DemoTicker>();
}

// Bounds of --seconds and --frames: far beyond any run, well inside the clock.
constexpr double kMaxSeconds = 1e6;
constexpr double kMaxFrames = 1e8;

// A plain decimal number ("12", "0.5"), finite and within 0..max; no signs,
// exponents, hexadecimal, "inf" or "nan". Whole numbers only when asked.
bool parseBound(const char* text, double max, bool whole, double& out) {
  bool digits = false, point = false;
  for (const char* p = text; *p; ++p) {
    if (*p >= '0' && *p <= '9') digits = true;
    else if (*p == '.' && !point && !whole) point = true;
    else return false;
  }
  if (!digits) return false;
  out = std::strtod(text, nullptr);
  return out >= 0 && out <= max;
}

// Says what the store could not write, after the last flush failed: plain
// keys by name, encrypted ones by their plain name, never the stored form
// (which holds the salt).
void reportUnsaved(engine::World& world) {
  const engine::PlainStore& store = world.prefs();
  const std::string password = world.settings().text("storePassword");
  const std::string salt = world.settings().text("storeSalt");
  std::vector<std::string> keys = store.unsaved();
  std::string list;
  const size_t shown = std::min<size_t>(keys.size(), 10);
  for (size_t i = 0; i < shown; ++i) list += (i ? ", " : "") + engine::describeStoredKey(keys[i], password, salt);
  if (keys.size() > shown) list += " and " + std::to_string(keys.size() - shown) + " more";
  std::fprintf(stderr, "quorvet: not saved: %zu changed entr%s (%s) could not be written: %s\n", keys.size(),
               keys.size() == 1 ? "y" : "ies", list.c_str(), store.writeFailure().c_str());
}

bool parseSeed(const char* text, uint64_t& out) {
  if (!*text || *text == '-' || *text == '+') return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoull(text, &end, 10);
  return end && *end == '\0' && errno == 0;
}

void printStory(const story::NarratedLine& line) {
  std::printf("[frame %lld] %s\n", static_cast<long long>(line.frame), line.text.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::string scene, settingsFile, inputFile;
  double seconds = -1, frames = -1;
  bool quiet = false;
  bool mute = false;
  bool seeded = false;
  uint64_t seed = 0;
  enum class Mode { Auto, Window, Headless } mode = Mode::Auto;
  std::string screenshot;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "quorvet: %s needs a value\n", name);
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--scene") {
      scene = value("--scene");
      // A scene's name, never a path: content/scenes/<name>.json and nothing else.
      if (scene.empty() || scene.find('/') != std::string::npos || scene.find("..") != std::string::npos ||
          scene.find('\\') != std::string::npos) {
        std::fprintf(stderr, "quorvet: --scene needs a scene's name (no \"/\" or \"..\"), not \"%s\"\n",
                     engine::cutForMessage(scene, 100).c_str());
        return 2;
      }
    }
    else if (a == "--settings") settingsFile = value("--settings");
    else if (a == "--input") inputFile = value("--input");
    else if (a == "--seconds") {
      const char* text = value("--seconds");
      if (!parseBound(text, kMaxSeconds, false, seconds)) {
        std::fprintf(stderr, "quorvet: --seconds needs a number of seconds from 0 to %.0f, not \"%s\"\n",
                     kMaxSeconds, text);
        return 2;
      }
    } else if (a == "--frames") {
      const char* text = value("--frames");
      if (!parseBound(text, kMaxFrames, true, frames)) {
        std::fprintf(stderr, "quorvet: --frames needs a whole number from 0 to %.0f, not \"%s\"\n", kMaxFrames,
                     text);
        return 2;
      }
    } else if (a == "--seed") {
      if (!parseSeed(value("--seed"), seed)) {
        std::fprintf(stderr, "quorvet: --seed needs a whole number from 0\n");
        return 2;
      }
      seeded = true;
    } else if (a == "--quiet") quiet = true;
    else if (a == "--mute") mute = true;
    else if (a == "--window") mode = Mode::Window;
    else if (a == "--headless") mode = Mode::Headless;
    else if (a == "--screenshot") screenshot = value("--screenshot");
    else if (a == "--help" || a == "-h") {
      usage(stdout);
      return 0;
    } else {
      std::fprintf(stderr, "quorvet: unknown argument %s\n", a.c_str());
      usage(stderr);
      return 2;
    }
  }

  if (!screenshot.empty() && mode == Mode::Headless) {
    std::fprintf(stderr, "quorvet: --screenshot draws a window; it cannot go with --headless\n");
    return 2;
  }
  if (!screenshot.empty() && frames < 0) frames = 1;
  const bool windowed =
      !screenshot.empty() || mode == Mode::Window || (mode == Mode::Auto && engine::platform::VirtualDisplay::displayPresent());

  engine::WorldOptions options;
  if (seeded) options.random = std::make_unique<engine::GeneratorRandom>(seed);
  options.settings.set("dataFolder", defaultDataFolder());
  if (!settingsFile.empty()) {
    try {
      options.settings.loadFile(settingsFile);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "quorvet: %s\n", e.what());
      return 2;
    }
  }
  if (mute) options.settings.set("mute", true);
  options.contentDir = contentFolder(options.settings);
  if (options.contentDir.empty()) {
    const std::string named = options.settings.text("contentFolder");
    if (named.empty())
      std::fprintf(stderr, "quorvet: no content folder: neither ../share/quorvet beside the program nor the checkout it "
                           "was built from holds scenes/; the \"contentFolder\" setting names one\n");
    else
      std::fprintf(stderr, "quorvet: the content folder \"%s\" (setting \"contentFolder\") holds no scenes/\n",
                   named.c_str());
    return 2;
  }
  options.services = engine::makeServices(options.settings);
  if (scene.empty()) scene = options.settings.text("bootScene");
  engine::InputScript input;
  if (!inputFile.empty()) {
    try {
      input = engine::InputScript::load(inputFile);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "quorvet: %s\n", e.what());
      return 2;
    }
  }

  // A warning repeated many times (the stores warn at every access) is shown
  // three times, then hidden with a note; a quiet run shows it once.
  std::map<std::string, int> seen;
  std::unique_ptr<engine::World> world;
  try {
    registerTypes();
    world = std::make_unique<engine::World>(std::move(options));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quorvet: cannot start: %s\n", e.what());
    return 2;
  }
  auto print = [quiet, &seen](const engine::LogLine& line) {
    if (quiet && line.level == engine::LogLevel::Info) return;
    if (line.level == engine::LogLevel::Warning) {
      int n = ++seen[line.text];
      if (n > 3 || (quiet && n > 1)) return;
      if (n == 3) {
        engine::LogLine note = line;
        note.text += "  (further repeats of this warning are not shown)";
        engine::printLogLine(note);
        return;
      }
    }
    engine::printLogLine(line);
  };
  // What the world logged while it opened (the store's recovery among it) comes first.
  for (const engine::LogLine& line : world->log().lines()) print(line);
  world->log().setSink(print);
  // Story lines and the log share the terminal line by line.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  story::StoryNarrator narrator([quiet](const story::NarratedLine& line) {
    if (quiet && line.kind == story::LineKind::Detail) return;
    printStory(line);
  });
  try {
    world->loadScene(scene);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quorvet: cannot load scene: %s\n", e.what());
    return 2;
  }
  narrator.observe(*world);
  input.setReporter([&narrator](engine::World& w, const engine::InputScript::Action& action) { narrator.input(w, action); });
  stoppable = world.get();
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  static std::atomic<bool> finished{false};
  startWatchdog(finished);

  int64_t maxTicks = seconds >= 0 ? engine::secondsToTicks(seconds) : -1;
  int64_t maxFrames = frames >= 0 ? static_cast<int64_t>(frames) : -1;
  // The last frame's flush may have failed: stopping tries once more.
  auto saved = [&world] {
    if (world->prefs().flush()) return true;
    reportUnsaved(*world);
    return false;
  };
  if (windowed) {
    WindowRun run{maxFrames, maxTicks, screenshot, &interrupted};
    int code = runInWindow(*world, input, run);
    finished = true;
    stoppable = nullptr;
    const char* why = world->app().quitRequested() ? "quit" : interrupted ? "interrupted" : "bound reached";
    std::fprintf(stderr, "quorvet: %s after %lld frames, %.3f s, scene \"%s\"\n", why,
                 static_cast<long long>(world->frameCount()), world->realTime(), world->activeSceneName().c_str());
    return saved() || code != 0 ? code : 1;
  }
  while (!world->app().quitRequested() && !interrupted) {
    if (maxFrames >= 0 && world->frameCount() >= maxFrames) break;
    if (maxTicks >= 0 && world->clock().realTime >= maxTicks) break;
    input.applyBefore(*world);
    world->frame();
    narrator.observe(*world);
  }
  finished = true;
  stoppable = nullptr;
  const char* why = world->app().quitRequested() ? "quit" : interrupted ? "interrupted" : "bound reached";
  std::fprintf(stderr, "quorvet: %s after %lld frames, %.3f s simulated, scene \"%s\"\n", why,
               static_cast<long long>(world->frameCount()), world->realTime(), world->activeSceneName().c_str());
  if (!input.finished())
    std::fprintf(stderr, "quorvet: the input script was still waiting: %s\n", input.waitingFor().c_str());
  return saved() ? 0 : 1;
}
