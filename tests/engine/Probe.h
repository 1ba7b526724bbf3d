/*
 * Life steps and callable methods append the label, a dot and the step's name to one list shared
 * by the probes, so a test can compare the order of calls across objects.
 */
#pragma once
// A test component that records its life steps into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace enginetest {

// Entries stay from one test to the next, so a test that checks the list clears it first.
std::vector<std::string>& journal();

class Probe : public engine::Component {
  ENGINE_COMPONENT(Probe)
 public:
  std::string label = "p";
  int value = 0;
  float amount = 0;
  engine::Ref<engine::Object> other;
  void Awake() override { journal().push_back(label + ".Awake"); }
  void OnEnable() override { journal().push_back(label + ".OnEnable"); }
  void OnDisable() override { journal().push_back(label + ".OnDisable"); }
  void Start() override { journal().push_back(label + ".Start"); }
  void Update() override { journal().push_back(label + ".Update"); }
  void FixedUpdate() override { journal().push_back(label + ".FixedUpdate"); }
  void Ping() { journal().push_back(label + ".Ping"); }
  void Take(int v) { journal().push_back(label + ".Take " + std::to_string(v)); }
  void TakeFloat(float v) { journal().push_back(label + ".TakeFloat " + engine::formatFloat(v)); }
  // Reads through other between two entries: if the reference is unset, the read throws
  // UnsetReference and the ".after" entry is missing.
  void Fail() { journal().push_back(label + ".Fail"); (void)other->name(); journal().push_back(label + ".after"); }
  static void Describe(engine::ClassDef<Probe>& d);
};

}  // namespace enginetest
