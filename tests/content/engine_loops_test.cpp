#include "content/engine_loops.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/engine/audio/audio_test_signals.hpp"

namespace content {
namespace {

using namespace engine::audio_test;

struct LoopCase {
  EngineLoop loop;
  double fundamentalHz;  // what a listener hears as the note
};

void PrintTo(const LoopCase& c, std::ostream* out) { *out << EngineLoopName(c.loop); }

class EngineLoopTest : public ::testing::TestWithParam<LoopCase> {};

// A four-cylinder fires twice per crank turn: the note is rpm / 30 Hz.
TEST_P(EngineLoopTest, SoundsAtItsNominalSpeedAndLoopsWithoutASeam) {
  const auto samples = EngineLoopSamples(GetParam().loop);
  ASSERT_GE(samples->size(), 96000u);
  // Two passes, so the spectrum and the step both see the loop point.
  std::vector<float> twice(*samples);
  twice.insert(twice.end(), samples->begin(), samples->end());
  EXPECT_NEAR(PeakHz(twice), GetParam().fundamentalHz, 2.5 * BinHz());
  const float inside = LargestStep(std::span<const float>(*samples).subspan(1), samples->front());
  const float seam = std::abs(samples->front() - samples->back());
  EXPECT_LE(seam, inside);
  float peak = 0.0f;
  for (float v : *samples) {
    ASSERT_TRUE(std::isfinite(v));
    peak = std::max(peak, std::abs(v));
  }
  EXPECT_LE(peak, 0.71f);
  EXPECT_GT(Rms(*samples), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Loops, EngineLoopTest,
                         ::testing::Values(LoopCase{EngineLoop::Idle, 30.0}, LoopCase{EngineLoop::LowOn, 2200 / 30.0},
                                           LoopCase{EngineLoop::LowOff, 2200 / 30.0},
                                           LoopCase{EngineLoop::MedOn, 3800 / 30.0}, LoopCase{EngineLoop::MedOff, 3800 / 30.0},
                                           LoopCase{EngineLoop::HighOn, 5600 / 30.0}, LoopCase{EngineLoop::HighOff, 5600 / 30.0},
                                           LoopCase{EngineLoop::MaxRpm, 7000 / 30.0},
                                           LoopCase{EngineLoop::Reversing, 800.0}),
                         [](const ::testing::TestParamInfo<LoopCase>& p) { return std::string(EngineLoopName(p.param.loop)); });

TEST(EngineLoopClipTest, EachWorldHasOneClipPerLoopSharingTheSamples) {
  engine::World first;
  engine::AudioClip* idle = EngineLoopClip(first, EngineLoop::Idle);
  EXPECT_EQ(EngineLoopClip(first, EngineLoop::Idle), idle);
  EXPECT_EQ(idle->name, "MotorMarchaLenta");
  EXPECT_EQ(idle->Channels(), 1);
  EXPECT_EQ(idle->Frequency(), 48000);
  engine::World second;
  // A clip made by name alone (a scene that names its loops) takes the loop's samples.
  engine::AudioClip* named = second.CreateAsset<engine::AudioClip>("MotorMarchaLenta");
  EXPECT_EQ(EngineLoopClip(second, EngineLoop::Idle), named);
  EXPECT_EQ(named->Samples(), idle->Samples());
}

TEST(EngineLoopClipTest, OnAndOffLoadTakesDifferInBrightness) {
  // On load the firing's upper harmonics carry more of the sound.
  for (auto [on, off] : {std::pair{EngineLoop::LowOn, EngineLoop::LowOff}, std::pair{EngineLoop::MedOn, EngineLoop::MedOff},
                         std::pair{EngineLoop::HighOn, EngineLoop::HighOff}}) {
    SCOPED_TRACE(std::string(EngineLoopName(on)));
    const auto a = EngineLoopSamples(on), b = EngineLoopSamples(off);
    EXPECT_GT(EnergyAbove(*a, 1000.0) / EnergyAbove(*a, 0.0), 1.5 * EnergyAbove(*b, 1000.0) / EnergyAbove(*b, 0.0));
  }
}

}  // namespace
}  // namespace content
