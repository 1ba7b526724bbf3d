// The window's sound settings, "volume" and "mute", read and checked like
// the other keys: a bad value is refused naming the file and the key, and
// nothing of that file is taken.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Settings.h"

using engine::Settings;

TEST(SoundSettings, VolumeFromZeroToOneAndMuteTrueOrFalse) {
  Settings s;
  EXPECT_EQ(s.number("volume"), 1.0);
  EXPECT_FALSE(s.flag("mute"));
  s.loadJson(R"({"volume": 0.25, "mute": true})", "settings file s.json");
  EXPECT_EQ(s.number("volume"), 0.25);
  EXPECT_TRUE(s.flag("mute"));
  s.loadJson(R"({"volume": 0})", "settings file s.json");  // a whole number is a number
  EXPECT_EQ(s.number("volume"), 0.0);
  s.loadJson(R"({"volume": 1})", "settings file s.json");
  EXPECT_EQ(s.number("volume"), 1.0);

  struct Case {
    const char* file;
    const char* says;
  } refused[] = {
      {R"({"volume": 1.5})", "setting \"volume\" must be from 0 to 1"},
      {R"({"volume": -0.1})", "setting \"volume\" must be from 0 to 1"},
      {R"({"volume": "loud"})", "setting \"volume\" must be a number"},
      {R"({"volume": true})", "setting \"volume\" must be a number"},
      {R"({"mute": 1})", "setting \"mute\" must be true or false"},
      {R"({"mute": "yes"})", "setting \"mute\" must be true or false"},
      {R"({"mute": false, "volume": 2})", "setting \"volume\" must be from 0 to 1"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.file);
    try {
      s.loadJson(c.file, "settings file s.json");
      ADD_FAILURE() << "taken";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("s.json: ") + c.says), std::string::npos) << e.what();
    }
    EXPECT_EQ(s.number("volume"), 1.0);
    EXPECT_TRUE(s.flag("mute"));
  }
  EXPECT_THROW(s.set("volume", 1.01), std::invalid_argument);
  EXPECT_THROW(s.set("mute", 1), std::invalid_argument);
  EXPECT_THROW(s.number("mute"), std::logic_error);
}
