#pragma once
// The launch gate of the boot scene: sets the frame rate, asks the remote
// configuration for "Vursion", sets up advertising, checks the network and the
// advertising consent, waits for a fresh remote answer and then routes to the
// toy scene, the menu or the prologue.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Values.h"
#include "engine/services/HttpProbe.h"
#include "engine/ui/Widgets.h"

class Init : public engine::Component {
  ENGINE_COMPONENT(Init)
 public:
  // Attribute records sent with the remote request; both are empty.
  struct userAttributes {};
  struct appAttributes {};

  // No-network panel.
  engine::Ref<engine::Object> FailedInternet;
  // Kept for the scene; the code does not use them.
  engine::Ref<engine::Object> Load;
  engine::Ref<engine::Object> LoadingText;
  // Promotion panel with its video button.
  engine::Ref<engine::Object> Udube;
  // Consent panel.
  engine::Ref<engine::Object> gdpr;
  // Loading bar; its parent is the loading display.
  engine::Ref<engine::Image> bar;
  // Waiting label; reads "restart" once the remote wait has run out.
  engine::Ref<engine::Text> txt;
  // Seconds the promotion panel stays before the toy scene opens.
  float timeToWait = 60;
  // Seconds of remote waiting before the label changes.
  float timer = 15;
  // Consent was already stored at launch.
  bool playedB4 = false;
  // A fresh remote answer has arrived.
  bool updatedFromServer = false;
  // Loading progress in whole percent.
  float loadProgress = 0;

  // The remote switch, kept for the rest of the run.
  static int& Vursion();

  // Frame rate and the remote request.
  void Awake() override;
  // Starts the gate.
  void Start() override;
  // Advertising set-up, network probe, consent, remote wait.
  engine::Seq Gate();
  // Remote answer: origin 2 takes "Vursion" and lets the gate go on.
  void ApplyRemoteSettings(int origin, int status);
  // True when the probe address answers with a body.
  bool InternetConnected();
  // Blocking GET; 80 characters on a 200..298 status, else "".
  std::string GetHtmlFromUri(const std::string& address);
  // What GetHtmlFromUri makes of a probe's result (the gate's probe runs off
  // the frame thread and is read with this).
  std::string BodyOf(const engine::HttpResult& r);
  // True when the consent answer is stored.
  bool HasGDPR();
  // Routes by "Vursion".
  engine::Seq L();
  // Loads "Assets" and opens "Menu".
  engine::Seq SuccessLoad();
  // Loads "Assets" and opens "New".
  engine::Seq SuccessLoad2();
  // Quit button: an interstitial, then quit.
  void Q();
  // Consent buttons: 1 agrees, anything else declines.
  void Gdpr_(int i);
  // Video button of the promotion panel: opens the video, shortens the wait to 3 s.
  void Youdube();
  // Does nothing.
  void T();

  static void Describe(engine::ClassDef<Init>& d);

 private:
  // Loads "Assets" showing progress, fades the bar toward `tint`, then opens `scene`.
  engine::Seq LoadAssetsThen(std::string scene, engine::Color tint);
};
