#pragma once
// A sound an audio source plays: interleaved float samples at a rate, made by content code or read
// from a WAV file. Clips are assets: the world keeps them, everything else refers to them through
// Ref<AudioClip>. Clips of one generated sound may share their samples (they never change once set).

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"

namespace engine {

class AudioClip final : public Object {
 public:
  AudioClip() = default;
  explicit AudioClip(std::string clipName) { name = std::move(clipName); }

  // `interleaved` holds frames x channels values. A channel count outside 1..2, a rate not above
  // 0, or a sample count that is not a whole number of frames is refused (an error in the log,
  // the clip keeps what it had).
  bool SetData(std::vector<float> interleaved, int channelCount, int sampleRate);
  bool SetShared(std::shared_ptr<const std::vector<float>> interleaved, int channelCount, int sampleRate);
  // Reads a WAV (or any file libsndfile reads) of one or two channels. False with the reason
  // when it cannot; the clip then keeps what it had.
  bool LoadFile(const std::string& path, std::string* error = nullptr);

  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }
  // Frames: one sample per channel each.
  std::size_t FrameCount() const { return frames_; }
  double Length() const { return frames_ == 0 ? 0.0 : static_cast<double>(frames_) / frequency_; }
  // A clip without samples is a placeholder: it plays silence and never ends by itself.
  bool HasSamples() const { return frames_ > 0; }
  const float* Samples() const { return data_ ? data_->data() : nullptr; }

 private:
  std::shared_ptr<const std::vector<float>> data_;
  int channels_ = 1;
  int frequency_ = 48000;
  std::size_t frames_ = 0;
};

}  // namespace engine
