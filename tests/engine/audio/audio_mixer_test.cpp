/*
 * Checks that an AudioMixer keeps exposed parameters by name and refuses names that were not
 * exposed.
 */
#include "engine/audio/audio_mixer.hpp"

#include <gtest/gtest.h>

#include "engine/log/log.hpp"

namespace engine {
namespace {

class AudioMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mixer.Expose("abafado", 5000.0f);
    mixer.Expose("grave", 0.0f);
    mixer.Expose("volume", 0.0f);
  }
  float Read(const char* name) const {
    // If the name is missing, the check fails and -1 comes back, a value that these tests store
    // nowhere.
    float v = -1.0f;
    EXPECT_TRUE(mixer.GetFloat(name, v)) << name;
    return v;
  }
  AudioMixer mixer{"Musica"};
};

TEST_F(AudioMixerTest, ExposedParametersKeepTheirValuesByName) {
  EXPECT_EQ(mixer.Exposed(), (std::vector<std::string>{"abafado", "grave", "volume"}));
  EXPECT_EQ(Read("abafado"), 5000.0f);
  EXPECT_TRUE(mixer.SetFloat("abafado", 500.0f));
  EXPECT_TRUE(mixer.SetFloat("volume", -80.0f));
  EXPECT_EQ(Read("abafado"), 500.0f);
  EXPECT_EQ(Read("grave"), 0.0f);
  EXPECT_EQ(Read("volume"), -80.0f);
}

TEST_F(AudioMixerTest, UnexposedNameIsRefusedAndChangesNothing) {
  LogCapture log;
  EXPECT_FALSE(mixer.SetFloat("Abafado", 1.0f));  // names are case-sensitive
  float untouched = 7.0f;
  // A failed read leaves the caller's variable as it was, so a default put there beforehand
  // survives.
  EXPECT_FALSE(mixer.GetFloat("eco", untouched));
  EXPECT_EQ(untouched, 7.0f);
  EXPECT_EQ(Read("abafado"), 5000.0f);
  EXPECT_EQ(mixer.Exposed().size(), 3u);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AudioMixerTest, ExposingANameTwiceKeepsTheFirst) {
  // The value is moved off its initial 0 first, so the test tells keeping the current value from
  // resetting it to either declaration's initial value.
  mixer.SetFloat("grave", 3.0f);
  LogCapture log;
  mixer.Expose("grave", 10.0f);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(Read("grave"), 3.0f);
  EXPECT_EQ(mixer.Exposed().size(), 3u);
}

}  // namespace
}  // namespace engine
