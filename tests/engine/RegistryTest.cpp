// The class list: the same class listed twice is one entry; another class
// under a taken name is an error naming both; one class under several names,
// each with its own data, fields and methods.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace registrytest_a {
// Shares its short name with the class in registrytest_b, so only the namespace tells the two
// apart.
class Twin : public engine::Component {
  ENGINE_COMPONENT(Twin)
};
ENGINE_CLASS(Twin)
}  // namespace registrytest_a

namespace registrytest_b {
class Twin : public engine::Component {
  ENGINE_COMPONENT(Twin)
};
ENGINE_CLASS(Twin)
}  // namespace registrytest_b

namespace registrytest_v {
// One class serving two names: what it says, and a volume field only where loud.
struct Tone {
  const char* word;
  bool loud;
};
class Voice : public engine::Component {
  ENGINE_VARIANT_COMPONENT(Voice)
 public:
  Voice(const engine::ClassInfo& variant, const Tone& tone) : engineVariant_(variant), tone(tone) {}
  // A reference, not a copy: the Tone must outlive the component, which holds for kLow and kHigh
  // at namespace scope.
  const Tone& tone;
  int volume = 1;
  std::string said;
  // With kHigh and the default volume of 1 this gives "HEY 1".
  void Speak() { said = std::string(tone.word) + " " + std::to_string(volume); }
  // Describes one variant at a time. Speak is listed for both, while volume is a field only of the
  // loud one; a quiet Voice still has the member, which keeps its 1 because a scene cannot name
  // it.
  static void DescribeVariant(engine::ClassDef<Voice>& d, const Tone& t) {
    d.method("Speak", &Voice::Speak);
    if (t.loud) d.field("volume", &Voice::volume);
  }
};
ENGINE_CLASS(Voice)

const Tone kLow{"hm", false};
const Tone kHigh{"HEY", true};
// The order of these definitions matters: the tones come first, then the class infos that refer to
// them, then the registration that uses both infos.
const engine::ClassInfo& kLowClass = engine::variantClass<Voice>("Low", kLow, &Voice::DescribeVariant);
const engine::ClassInfo& kHighClass = engine::variantClass<Voice>("High", kHigh, &Voice::DescribeVariant);
// Named by a scene below.
[[maybe_unused]] const bool kVoicesListed =
    (engine::Registry::instance().add(kLowClass), engine::Registry::instance().add(kHighClass), true);
}  // namespace registrytest_v

namespace {

using registrytest_v::Voice;

TEST(Registry, OneClassUnderTwoNamesKeepsEachNamesDataAndIsFoundAsTheClass) {
  engine::World world;
  engine::Object* o = world.createObject("Bell");
  // The cast holds because both infos were made from Voice.
  auto* low = static_cast<Voice*>(o->addComponent(registrytest_v::kLowClass));
  auto* high = static_cast<Voice*>(o->addComponent(registrytest_v::kHighClass));
  EXPECT_EQ(low->className(), "Low");
  EXPECT_EQ(high->displayName(), "Bell (High)");
  // Looking up by C++ type matches both variants; the single form returns the one added first.
  EXPECT_EQ(o->getComponent<Voice>(), low);
  EXPECT_EQ(o->getComponents<Voice>().size(), 2u);
  // The result counts the components that took the call: low and high make 2.
  EXPECT_EQ(world.send(o, "Speak"), 2);
  EXPECT_EQ(low->said, "hm 1");
  EXPECT_EQ(high->said, "HEY 1");
  EXPECT_NE(registrytest_v::kHighClass.field("volume"), nullptr);
  EXPECT_EQ(registrytest_v::kLowClass.field("volume"), nullptr);

  // Another class under a taken name is refused, naming both.
  engine::Registry r;
  // Both calls stand outside the try below, so a throw on the repeated entry would fail the test.
  r.add(registrytest_v::kLowClass);
  r.add(registrytest_v::kLowClass);
  // The C++ class is Voice here too, but the info is a different one with other data, so it
  // clashes with the Low already listed.
  static const engine::ClassInfo& otherLow = engine::variantClass<Voice>("Low", registrytest_v::kHigh, &Voice::DescribeVariant);  // kept, like every class
  try {
    r.add(otherLow);
    FAIL() << "a second class named Low was taken";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("registrytest_v::Voice as \"Low\""), std::string::npos) << e.what();
  }
}

TEST(Registry, ASceneGivesEachNameOnlyItsOwnFields) {
  using nlohmann::json;
  auto scene = [](const char* cls) {
    return json{{"objects", json::array({{{"name", "Bell"},
                                          {"components", json::array({{{"class", cls}, {"fields", {{"volume", 5}}}}})}}})}};
  };
  engine::World world;
  // The names are found because kVoicesListed put both variants into the shared registry, not into
  // a local one like r above.
  world.registerScene("Loud", scene("High"));
  world.loadScene("Loud");
  auto* high = world.findComponent<Voice>();
  ASSERT_NE(high, nullptr);
  EXPECT_EQ(high->className(), "High");
  EXPECT_EQ(high->volume, 5);
  world.registerScene("Quiet", scene("Low"));
  // The same fields that load for High make the load throw for Low, whose description has no
  // volume.
  EXPECT_THROW(world.loadScene("Quiet"), engine::SceneError);
}

TEST(Registry, AClassListedTwiceIsOneEntryAnotherUnderItsNameIsRefusedNamingBoth) {
  engine::Registry r;
  r.add<registrytest_a::Twin>();
  r.add<registrytest_a::Twin>();
  EXPECT_EQ(r.names(), std::vector<std::string>{"Twin"});
  try {
    r.add<registrytest_b::Twin>();
    FAIL() << "a second class named Twin was taken";
  } catch (const std::logic_error& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("\"Twin\""), std::string::npos) << what;
    EXPECT_NE(what.find("registrytest_a::Twin"), std::string::npos) << what;
    EXPECT_NE(what.find("registrytest_b::Twin"), std::string::npos) << what;
  }
  // The refused add left the first entry in place.
  EXPECT_EQ(r.find("Twin"), &registrytest_a::Twin::StaticClass());
}

}  // namespace
