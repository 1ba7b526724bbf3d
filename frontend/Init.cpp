/*
 * Runs the launch as a chain of coroutines. Awake subscribes to the remote configuration and
 * fetches it. Start runs Gate, which passes the network, consent and remote-answer steps in that
 * order and then starts L to pick a scene. The remote callback and the gate meet through
 * updatedFromServer, so the answer may arrive before, during or after the other steps.
 */
#include "frontend/Init.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "creatures/Prefs.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/services/HttpProbe.h"
#include "engine/services/HttpRequest.h"
#include "engine/services/RemoteConfig.h"
#include "frontend/Ads.h"
#include "frontend/Fade.h"

namespace {
struct InitState {
  int Vursion = 0;
};

// Bytes taken from a probe's body.
constexpr size_t kProbeBuffer = 80;
}  // namespace

// Kept in the world's class state, not in the component, so it does not go away with the boot
// scene's object. It is 0 until a fresh answer sets it.
int& Init::Vursion() {
  return engine::World::current()->classState<InitState>().Vursion;
}

void Init::Awake() {
  world().app().setTargetFrameRate(60);
  // The answer may come after this scene is gone; the handle then tests unset.
  engine::Ref<Init> self(this);
  // Subscribed before the fetch, so an answer that comes at once is not missed.
  world().remoteConfig().subscribe([self](int origin, int status) {
    Init* init = self.get();
    if (!init) return;
    init->world().guard(init, "ApplyRemoteSettings", [&] { init->ApplyRemoteSettings(origin, status); });
  });
  world().remoteConfig().fetch(engine::RemoteAttributes{}, engine::RemoteAttributes{});
}

void Init::Start() {
  start(Gate());
}

engine::Seq Init::Gate() {
  // Runs ahead of the probe, so the set-up and a possible splash do not depend on the probe's
  // result.
  Ads::Config();

  // The probe runs off the frame thread; the gate waits for it frame by frame.
  std::shared_ptr<engine::HttpRequest> probe = world().httpGet(world().probeAddress());
  while (!probe->done()) co_await engine::nextFrame();
  // An empty body ends the gate here: the panel is shown and the consent and remote steps are
  // never reached.
  if (BodyOf(probe->result()).empty()) {
    FailedInternet->show();
    co_await engine::nextFrame();
    co_return;
  }

  if (!HasGDPR()) {
    gdpr->show();
    while (!Prefs::HasKey("gdpr")) co_await engine::nextFrame();
    gdpr->hide();
  }

  // Kept as it is on purpose: without a fresh answer the gate waits for ever.
  // After 15 seconds its label reads "restart"; only a fresh answer, however
  // late, lets the launch go on.
  while (true) {
    // Tested before the timer, so an answer that came during the probe or the consent step lets
    // the launch go on without a further frame.
    if (updatedFromServer) {
      start(L());
      co_return;
    }
    // Counts down only in this loop, so time spent on the consent panel does not use up the 15 s.
    if (timer > 0)
      timer -= world().frameTime();
    else
      txt->text = "restart";
    co_await engine::nextFrame();
  }
}

void Init::ApplyRemoteSettings(int origin, int status) {
  (void)status;
  engine::Log& log = world().log();
  switch (origin) {
    case engine::RemoteConfig::kOriginFresh:
      log.info("New settings loaded this session; update values accordingly.");
      // Taken before updatedFromServer is set, because L routes by this value. If the key is
      // absent the default 0 selects the toy scene.
      Vursion() = world().remoteConfig().getInt("Vursion", 0);
      updatedFromServer = true;
      log.info("Vursion:" + std::to_string(Vursion()));
      break;
    // Cached and default answers are only logged; updatedFromServer stays false and the gate goes
    // on waiting.
    case engine::RemoteConfig::kOriginCached:
      log.info("No settings loaded this session; using cached values from a previous session.");
      break;
    case engine::RemoteConfig::kOriginDefaults:
      log.info("No settings loaded this session; using default values.");
      break;
    default:
      break;
  }
}

bool Init::InternetConnected() {
  return !GetHtmlFromUri(world().probeAddress()).empty();
}

// Turns a std::exception from the probe into a warning and "", which InternetConnected reads as no
// connection.
std::string Init::GetHtmlFromUri(const std::string& address) {
  try {
    return BodyOf(world().httpProbe().get(address));
  } catch (const std::exception& e) {
    world().log().warning(std::string("network probe of ") + address + " failed: " + e.what());
    return "";
  }
}

std::string Init::BodyOf(const engine::HttpResult& r) {
  if (!r.ok) {
    if (!r.error.empty()) world().log().warning("network probe failed: " + r.error);
    return "";
  }
  // Both ends are included: 200 and 298 pass, 299 and 301 do not.
  if (r.status < 200 || r.status > 298) return "";
  // One read into a fixed buffer; what the read did not fill stays zero.
  std::string buffer(kProbeBuffer, '\0');
  // A 200-byte body is cut to 80 bytes, and a 5-byte body is followed by 75 zeros. The result is
  // 80 long in either case, so callers can test it with empty() but must not take its length for
  // the body's.
  buffer.replace(0, std::min(kProbeBuffer, r.body.size()), r.body, 0, kProbeBuffer);
  return buffer;
}

// Also records the result in playedB4. Gate calls it before showing the panel and then polls Prefs
// directly, so an answer given during this launch leaves playedB4 false.
bool Init::HasGDPR() {
  bool has = Prefs::HasKey("gdpr");
  if (has) playedB4 = true;
  return has;
}

// Vursion 0 opens "lol" after 5 s, and 2 opens it after the promotion panel. Other values, such as
// 1 or 3, load the assets and go to the menu if "Played" or "Safe" is nonzero, else to the
// prologue.
engine::Seq Init::L() {
  if (FailedInternet.isSet() && FailedInternet->shown()) FailedInternet->hide();

  if (Vursion() == 0) {
    co_await engine::wait(5.0f);
    world().switchScene("lol");
  } else if (Vursion() == 2) {
    Udube->show();
    // Counted frame by frame instead of in one fixed wait, so that Youdube can shorten it while it
    // runs.
    while (timeToWait > 0) {
      timeToWait -= world().frameTime();
      co_await engine::nextFrame();
    }
    world().switchScene("lol");
  } else if (Prefs::GetInt("Played") != 0 || Prefs::GetInt("Safe") != 0) {
    // The prologue opens by itself only on a first launch: once the menu has
    // opened ("Safe"), it is reached from the menu's New Game.
    start(SuccessLoad());
  } else {
    start(SuccessLoad2());
  }
}

engine::Seq Init::SuccessLoad() {
  return LoadAssetsThen("Menu", engine::Color::blue());
}

engine::Seq Init::SuccessLoad2() {
  return LoadAssetsThen("New", engine::Color::red());
}

// The scene name is taken by value because the coroutine outlives the call that made it; a
// reference to the caller's temporary string would dangle after the first suspension.
engine::Seq Init::LoadAssetsThen(std::string scene, engine::Color tint) {
  bar->object().parent()->show();
  bar->setFillAmount(loadProgress);
  if (engine::Object* blk = world().find("BLK"))
    if (auto* fade = blk->getComponent<Fade>()) fade->setEnabled(true);

  std::shared_ptr<engine::AsyncLoad> load = world().prepareTemplate("Assets");
  while (true) {
    if (load->done) {
      world().spawn(load->result);
      world().switchScene(scene);
      co_return;
    }
    // Truncated, not rounded: a progress of 0.456 gives 45, while the bar below takes the raw
    // 0.456.
    loadProgress = std::trunc(load->progress * 100.0f);
    bar->setFillAmount(load->progress);
    bar->crossFadeColor(tint, 3.0f, false);
    co_await engine::nextFrame();
  }
}

void Init::Q() {
  Ads::Interstitial();
  world().app().quit();
}

// Either choice stores "gdpr", which ends the consent wait in Gate.
void Init::Gdpr_(int i) {
  if (i == 1)
    Ads::YesGDPR();
  else
    Ads::NoGDPR();
}

void Init::Youdube() {
  world().app().openURL(world().settings().text("videoLink"));
  // Only ever shortens the wait: 40 s left becomes 3 s, but 2 s left stays 2 s.
  if (timeToWait > 3) timeToWait = 3;
}

void Init::T() {}

void Init::Describe(engine::ClassDef<Init>& d) {
  d.field("FailedInternet", &Init::FailedInternet)
      .field("Load", &Init::Load)
      .field("LoadingText", &Init::LoadingText)
      .field("Udube", &Init::Udube)
      .field("gdpr", &Init::gdpr)
      .field("bar", &Init::bar)
      .field("txt", &Init::txt)
      .field("timeToWait", &Init::timeToWait)
      .field("timer", &Init::timer)
      .method("Q", &Init::Q)
      .method("Gdpr_", &Init::Gdpr_)
      .method("Youdube", &Init::Youdube)
      .method("T", &Init::T);
}

ENGINE_CLASS(Init)
