/*
 * Turns animator JSON into a shared, read-only definition, stopping at the first problem with an
 * error text that begins with the origin. parse walks the states and hands each entry of "actions"
 * to readAction, which converts times to ticks and checks method names against the class registry,
 * so classes must be registered before parsing. Each state's actions are then put in time order,
 * and the entry name is resolved last, against the finished states. The field reader at the end
 * clears the definition, asks AnimationModule for a named one or parses an inline one, and reports
 * failures as FieldError.
 */
#include "engine/animation/AnimatorDefinition.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/JsonInt.h"
#include "engine/animation/AnimationModule.h"
#include "engine/core/World.h"

namespace engine {

namespace {

using nlohmann::json;

// A hit on one class is enough, since a definition does not say which object will play it. Passing
// this check does not prove that the playing object has the method.
bool methodRegistered(const std::string& name) {
  auto& reg = Registry::instance();
  for (const auto& cls : reg.names())
    if (const ClassInfo* info = reg.find(cls); info && info->method(name)) return true;
  return false;
}

int64_t readSeconds(const json& v, const std::string& what) {
  if (!v.is_number()) throw std::runtime_error(what + " must be a number of seconds");
  double s = v.get<double>();
  // Written as !(s >= 0) so that NaN is refused too, because every comparison with NaN is false.
  // The upper bound gives at most 4.2e10 ticks, too many for 32 bits but well inside int64; 1.5 s
  // becomes 63000 ticks.
  if (!(s >= 0) || s > 1e6) throw std::runtime_error(what + " must be between 0 and 1e6 seconds");
  return secondsToTicks(s);
}

AnimatorAction readAction(const json& a, const std::string& where) {
  if (!a.is_object()) throw std::runtime_error(where + ": an action must be an object");
  AnimatorAction out;
  // Counts the call, show and hide keys. The default json object iterates its keys in sorted
  // order, so "arg" arrives before "call" and rules that span several keys have to wait until the
  // loop ends.
  int kinds = 0;
  for (auto it = a.begin(); it != a.end(); ++it) {
    const std::string& k = it.key();
    if (k == "time") {
      out.time = readSeconds(*it, where + ": \"time\"");
    } else if (k == "call") {
      if (!it->is_string() || it->get<std::string>().empty())
        throw std::runtime_error(where + ": \"call\" must name a method");
      out.kind = AnimatorAction::Kind::Call;
      out.method = it->get<std::string>();
      ++kinds;
    } else if (k == "show" || k == "hide") {
      // An empty path passes, unlike an empty method name, because "" addresses the animator's own
      // object.
      if (!it->is_string()) throw std::runtime_error(where + ": \"" + k + "\" must be an object path");
      out.kind = k == "show" ? AnimatorAction::Kind::Show : AnimatorAction::Kind::Hide;
      out.path = it->get<std::string>();
      ++kinds;
    } else if (k == "arg") {
      // The order of tests picks the type held by the Arg: is_number is also true for integers, so
      // the integer test must come first. 3 is stored as an int and 3.0 as a float; null, lists
      // and objects are refused.
      if (it->is_boolean()) out.arg = it->get<bool>();
      else if (it->is_number_integer()) {
        auto x = jsonInt32(*it);
        if (!x) throw std::runtime_error(where + ": \"arg\" is out of range");
        out.arg = *x;
      } else if (it->is_number()) out.arg = static_cast<float>(it->get<double>());
      else if (it->is_string()) out.arg = it->get<std::string>();
      else throw std::runtime_error(where + ": \"arg\" must be a bool, number or text");
    } else {
      throw std::runtime_error(where + ": unknown key \"" + k + "\"");
    }
  }
  if (!a.contains("time")) throw std::runtime_error(where + ": an action needs a \"time\"");
  if (kinds != 1) throw std::runtime_error(where + ": an action needs exactly one of \"call\", \"show\", \"hide\"");
  if (a.contains("arg") && out.kind != AnimatorAction::Kind::Call)
    throw std::runtime_error(where + ": \"arg\" goes only with \"call\"");
  if (out.kind == AnimatorAction::Kind::Call && !methodRegistered(out.method))
    throw std::runtime_error(where + ": no class registers the method \"" + out.method + "\"");
  return out;
}

}  // namespace

std::shared_ptr<const AnimatorDefinition> AnimatorDefinition::parse(const json& j, const std::string& origin) {
  auto def = std::make_shared<AnimatorDefinition>();
  def->origin_ = origin;
  if (!j.is_object()) throw std::runtime_error(origin + ": an animator definition must be an object");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "entry" && it.key() != "states")
      throw std::runtime_error(origin + ": unknown key \"" + it.key() + "\"");
  if (j.contains("states")) {
    const json& states = j["states"];
    if (!states.is_object()) throw std::runtime_error(origin + ": \"states\" must map names to states");
    for (auto s = states.begin(); s != states.end(); ++s) {
      std::string where = origin + ": state \"" + s.key() + "\"";
      if (!s->is_object()) throw std::runtime_error(where + " must be an object");
      AnimatorStateDef st;
      // Keys are unique within a parsed JSON object, so no two states share a name and the lookup
      // by name is unambiguous.
      st.name = s.key();
      for (auto k = s->begin(); k != s->end(); ++k) {
        if (k.key() == "length") {
          st.length = readSeconds(*k, where + ": \"length\"");
        } else if (k.key() == "loop") {
          if (!k->is_boolean()) throw std::runtime_error(where + ": \"loop\" must be true or false");
          st.loop = k->get<bool>();
        } else if (k.key() == "actions") {
          if (!k->is_array()) throw std::runtime_error(where + ": \"actions\" must be a list");
          for (size_t i = 0; i < k->size(); ++i)
            st.actions.push_back(readAction((*k)[i], where + ", action " + std::to_string(i)));
        } else {
          throw std::runtime_error(where + ": unknown key \"" + k.key() + "\"");
        }
      }
      // Tested in ticks, after rounding: a looping state of 0.00001 s comes to 0.42 ticks, rounds
      // to 0 and is refused just like one without a length.
      if (st.loop && st.length == 0) throw std::runtime_error(where + ": a looping state needs a length above 0");
      // Runs after all keys are read, because "actions" can be visited before "length". A length
      // of 0 means undeclared and sets no limit; an action exactly at the end is allowed, so 2.0 s
      // (84000 ticks) fits a state of 2.0 s.
      for (const auto& a : st.actions)
        if (st.length > 0 && a.time > st.length)
          throw std::runtime_error(where + ": an action's time lies beyond the state's length");
      // The sort must be stable: a show and a call both at 2.0 s keep the order in which the file
      // lists them.
      std::stable_sort(st.actions.begin(), st.actions.end(),
                       [](const AnimatorAction& a, const AnimatorAction& b) { return a.time < b.time; });
      def->states_.push_back(std::move(st));
    }
  }
  if (j.contains("entry")) {
    if (!j["entry"].is_string()) throw std::runtime_error(origin + ": \"entry\" must name a state");
    def->entry_ = j["entry"].get<std::string>();
    // Needs states_ to be filled already, so this block has to follow the one for "states".
    // Without an "entry" key the name stays empty and is not checked.
    if (!def->state(def->entry_)) throw std::runtime_error(origin + ": entry state \"" + def->entry_ + "\" is not declared");
  }
  return def;
}

// Exact, case-sensitive search; nullptr means the state is not declared. The pointer leads into
// states_, so the caller must keep the definition alive while using it.
const AnimatorStateDef* AnimatorDefinition::state(const std::string& name) const {
  for (const auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

// The assignment happens only once loading or parsing has succeeded, so when either throws, out
// keeps the definition it had.
void FieldTraits<AnimatorController>::read(AnimatorController& out, const nlohmann::json& v, LoadContext& ctx) {
  try {
    if (v.is_null()) out.definition.reset();
    else if (v.is_string()) out.definition = ctx.world().module<AnimationModule>().definition(v.get<std::string>());
    else if (v.is_object()) out.definition = AnimatorDefinition::parse(v, "inline animator definition");
    else detail::badValue(kind(), v);
  } catch (const FieldError&) {
    // Comes before the general handler so that a FieldError passes through unchanged instead of
    // being rebuilt from its message alone.
    throw;
  } catch (const std::exception& e) {
    throw FieldError(e.what());
  }
}

}  // namespace engine
