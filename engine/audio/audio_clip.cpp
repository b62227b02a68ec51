/*
 * Fills a clip from a vector, a shared buffer or a sound file. SetData and LoadFile both end in
 * SetShared, the one place that assigns the fields, so samples, channels, rate and frame count
 * change together or not at all.
 */
#include "engine/audio/audio_clip.hpp"

#include <sndfile.h>

#include "engine/log/log.hpp"

namespace engine {

bool AudioClip::SetData(std::vector<float> interleaved, int channelCount, int sampleRate) {
  return SetShared(std::make_shared<const std::vector<float>>(std::move(interleaved)), channelCount, sampleRate);
}

// A null buffer counts as zero samples and is accepted, which leaves a placeholder clip. The
// channel range is tested before the remainder, so a count of 0 never divides. Nine samples of two
// channels leave a remainder of 1 and are refused; ten make 5 frames.
bool AudioClip::SetShared(std::shared_ptr<const std::vector<float>> interleaved, int channelCount, int sampleRate) {
  const std::size_t count = interleaved ? interleaved->size() : 0;
  if (channelCount < 1 || channelCount > 2 || sampleRate <= 0 ||
      count % static_cast<std::size_t>(channelCount) != 0) {
    Log::Error("AudioClip '" + name + "': refused " + std::to_string(count) + " samples of " +
               std::to_string(channelCount) + " channels at " + std::to_string(sampleRate) + " Hz");
    return false;
  }
  data_ = std::move(interleaved);
  channels_ = channelCount;
  frequency_ = sampleRate;
  frames_ = count / static_cast<std::size_t>(channelCount);
  return true;
}

bool AudioClip::LoadFile(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = path + ": " + why;
    return false;
  };
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  // No handle exists after a failed open, so the reason is asked for with null.
  if (file == nullptr) return fail(sf_strerror(nullptr));
  if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0 || info.frames < 0) {
    sf_close(file);
    return fail("only one or two channels are read, this file has " + std::to_string(info.channels));
  }
  std::vector<float> samples(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  const sf_count_t read = sf_readf_float(file, samples.data(), info.frames);
  sf_close(file);
  // Keeps only the frames really read: if a stereo file announces 1000 and 900 arrive, 1800 values
  // remain.
  samples.resize(static_cast<std::size_t>(read < 0 ? 0 : read) * static_cast<std::size_t>(info.channels));
  for (float& s : samples)
    if (!(s == s)) s = 0.0f;  // a NaN in a float file stays out of the mix
  return SetData(std::move(samples), info.channels, info.samplerate);
}

}  // namespace engine
