#include "content/music_tracks.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/engine/audio/audio_test_signals.hpp"

namespace content {
namespace {

using namespace engine::audio_test;

// What the speaker cone follows: the bass under 150 Hz swells on every beat.
TEST(MusicTrackTest, EveryTrackHasABeatInItsBassAndLoopsWithoutASeam) {
  for (int t = 0; t < kMusicTrackCount; ++t) {
    SCOPED_TRACE(std::string(MusicTrackName(t)));
    const auto samples = MusicTrackSamples(t);
    const std::vector<float> left = Channel(*samples, 0);
    const int beat = static_cast<int>(std::lround(48000 * 60 / MusicTrackBpm(t)));
    ASSERT_EQ(left.size() % static_cast<std::size_t>(beat), 0u);  // whole beats
    EXPECT_GE(left.size(), 4u * 48000 * 6 / 10);
    // The first 50 ms of each beat against the middle of it.
    for (std::size_t at = 0; at + static_cast<std::size_t>(beat) <= left.size(); at += static_cast<std::size_t>(beat)) {
      const std::span<const float> all(left);
      const float onBeat = Rms(all.subspan(at, 2400));
      const float between = Rms(all.subspan(at + static_cast<std::size_t>(beat) * 3 / 4, 2400));
      EXPECT_GT(onBeat, 2.0f * between) << "beat at sample " << at;
    }
    EXPECT_LE(std::abs(left.back() - left.front()), 0.05f);
    EXPECT_GT(EnergyAbove(left, 2000.0), 0.0);  // hats: something for a muffled trunk to take away
  }
  EXPECT_EQ(MusicTrackName(-1), MusicTrackName(0));
  EXPECT_EQ(MusicTrackName(kMusicTrackCount), MusicTrackName(0));
}

}  // namespace
}  // namespace content
