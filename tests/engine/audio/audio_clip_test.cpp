/*
 * Writes a WAV file with AudioWavWriter, loads it into an AudioClip and compares the two, then
 * checks that unusable files and sample layouts are refused without touching what a clip already
 * holds. Samples are interleaved, so a stereo frame takes two floats.
 */
#include "engine/audio/audio_clip.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_wav_writer.hpp"
#include "engine/log/log.hpp"

namespace engine {
namespace {

// The process id in the name keeps test processes that run at the same time from writing to one
// file.
std::filesystem::path TempFile(const char* name) {
  return std::filesystem::temp_directory_path() / (std::string("carro_") + std::to_string(::getpid()) + "_" + name);
}

TEST(AudioClipTest, AWrittenWavReadsBackAsAClip) {
  const std::filesystem::path path = TempFile("ida_volta.wav");
  AudioWavWriter writer;
  ASSERT_TRUE(writer.Open(path.string(), 2, 44100));
  std::vector<float> block;
  // The left channel climbs from 0 to 0.999 and the right one holds -0.5, so swapped channels
  // would show.
  for (int i = 0; i < 1000; ++i) {
    block.push_back(static_cast<float>(i) / 1000.0f);
    block.push_back(-0.5f);
  }
  block[1] = 3.0f;  // clipped, not wrapped
  ASSERT_TRUE(writer.Write(block));
  ASSERT_TRUE(writer.Write(block));
  EXPECT_EQ(writer.FramesWritten(), 2000);
  ASSERT_TRUE(writer.Close());

  AudioClip clip("lido");
  std::string error;
  ASSERT_TRUE(clip.LoadFile(path.string(), &error)) << error;
  EXPECT_EQ(clip.Channels(), 2);
  EXPECT_EQ(clip.Frequency(), 44100);
  EXPECT_EQ(clip.FrameCount(), 2000u);
  EXPECT_NEAR(clip.Length(), 2000.0 / 44100, 1e-9);
  // Index 2 * 500 is the left sample of frame 500, written as 500 / 1000.
  EXPECT_NEAR(clip.Samples()[2 * 500], 0.5f, 1e-3f);
  EXPECT_NEAR(clip.Samples()[1], 1.0f, 1e-3f);
  EXPECT_NEAR(clip.Samples()[3], -0.5f, 1e-3f);
  std::filesystem::remove(path);
}

TEST(AudioClipTest, WhatCannotBeAClipIsRefusedAndTheOldSamplesStay) {
  AudioClip clip("porta");
  ASSERT_TRUE(clip.SetData({0.1f, 0.2f}, 1, 48000));
  const std::filesystem::path text = TempFile("nao_e_som.wav");
  std::ofstream(text) << "not a sound";
  std::string error;
  EXPECT_FALSE(clip.LoadFile(text.string(), &error));
  EXPECT_NE(error.find(text.string()), std::string::npos);
  EXPECT_FALSE(clip.LoadFile("/nonexistent-carro/x.wav", &error));
  LogCapture log;
  EXPECT_FALSE(clip.SetData({1, 2, 3}, 2, 48000));  // not whole frames
  EXPECT_FALSE(clip.SetData({1, 2}, 3, 48000));
  EXPECT_FALSE(clip.SetData({1, 2}, 1, 0));
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_EQ(clip.FrameCount(), 2u);
  // Both failed loads and the three refused SetData calls leave the first samples in place.
  EXPECT_EQ(clip.Samples()[1], 0.2f);
  std::filesystem::remove(text);
  AudioWavWriter writer;
  EXPECT_FALSE(writer.Open("/nonexistent-carro/x.wav", 2, 48000, &error));
  // After a failed Open there is no file to write to, and Write reports it.
  EXPECT_FALSE(writer.Write(std::vector<float>{0.0f, 0.0f}));
}

}  // namespace
}  // namespace engine
