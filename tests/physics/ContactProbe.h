/*
 * Turns the trigger and collision calls that an object receives into text in one journal shared by
 * all probes, so tests can compare contacts and their order as strings. Every handler goes through
 * note().
 */
#pragma once
// Records the contacts its object hears: "<label>.<kind> <other's tag>".
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace physicstest {

std::vector<std::string>& journal();

class ContactProbe : public engine::Component {
  ENGINE_COMPONENT(ContactProbe)
 public:
  std::string label = "p";
  // Optional hooks; an empty one is skipped. They run after the line is written, so whatever a
  // hook sets off is logged later.
  std::function<void(ContactProbe&, engine::Collider&)> onEnter, onExit;
  // Gains one entry for each line this probe writes, but is not emptied with the journal.
  std::vector<float> frameTimes;

  void OnTriggerEnter(engine::Collider& other) override {
    note("Enter", other);
    if (onEnter) onEnter(*this, other);
  }
  void OnTriggerStay(engine::Collider& other) override { note("Stay", other); }
  void OnTriggerExit(engine::Collider& other) override {
    note("Exit", other);
    if (onExit) onExit(*this, other);
  }
  void OnCollisionEnter(engine::Collision& c) override { note("Begin", *c.collider); }
  void OnCollisionExit(engine::Collision& c) override { note("End", *c.collider); }

  static void Describe(engine::ClassDef<ContactProbe>& d);

 private:
  void note(const char* kind, engine::Collider& other) {
    frameTimes.push_back(world().frameTime());
    journal().push_back(label + "." + kind + " " + other.object().tag());
  }
};

}  // namespace physicstest
