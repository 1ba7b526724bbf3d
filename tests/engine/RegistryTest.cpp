// The class list: the same class listed twice is one entry; another class
// under a taken name is an error naming both.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/Component.h"
#include "engine/Describe.h"

namespace registrytest_a {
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

namespace {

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
  EXPECT_EQ(r.find("Twin"), &registrytest_a::Twin::StaticClass());
}

}  // namespace
