/*
 * Starts, stops and positions a source's sound through the world's AudioSystem, and reads back
 * what it played for spectrum and waveform displays. The system is looked up at the first accepted
 * play; until then the other methods do without it. Positions are kept in frames and converted to
 * seconds at the public calls.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/spectrum.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"

namespace engine {

namespace {
enum WarnBits : std::uint32_t { kWarnLength = 1u << 0, kWarnChannel = 1u << 1 };
}

AudioSource::~AudioSource() {
  if (system_) system_->ForgetSource(*this);
}

AudioSystem& AudioSource::System() {
  if (!system_) system_ = &World::Current().GetSystem<AudioSystem>();
  return *system_;
}

// True only the first time for each bit, so each kind of warning is logged once per source.
bool AudioSource::WarnOnce(std::uint32_t bit) const {
  if (warned_ & bit) return false;
  warned_ |= bit;
  return true;
}

// Not IsActiveAndEnabled: a scene builder may start a source before its batch wakes.
bool AudioSource::CanPlay(const char* operation) const {
  if (Enabled() && gameObject().ActiveInHierarchy()) return true;
  Log::Warning(std::string("AudioSource.") + operation + ": can't play a disabled audio source on '" +
               gameObject().name + "'");
  return false;
}

// Playing without a clip stops the current sound and does not count in timesPlayed_.
void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  if (!clip) {
    Stop();
    return;
  }
  playing_ = true;
  ++timesPlayed_;
  System().StartSource(*this);
}

void AudioSource::Stop() {
  playing_ = false;
  if (system_) system_->StopSource(*this);
}

// A source with a voice reports the mixer's position, any other the stored start position: 24000
// frames at 48000 Hz read as 0.5 seconds.
double AudioSource::PlaybackTime() const {
  const AudioClip* c = clip.Get();
  if (!c || !c->HasSamples()) return 0.0;
  const double frames = system_ && voice_ >= 0 ? system_->SourcePosition(*this) : startPosition_;
  return frames / c->Frequency();
}

void AudioSource::SetPlaybackTime(double seconds) {
  const AudioClip* c = clip.Get();
  if (!c || !c->HasSamples()) return;
  double frames = std::isfinite(seconds) ? seconds * c->Frequency() : 0.0;
  // The HasSamples check above guarantees at least one frame, so the subtraction cannot wrap. In a
  // clip of 48000 frames at 48000 Hz, 5 seconds asks for frame 240000 and gets 47999.
  frames = std::clamp(frames, 0.0, static_cast<double>(c->FrameCount() - 1));
  if (system_ && voice_ >= 0)
    system_->SetSourcePosition(*this, frames);
  else
    startPosition_ = frames;
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShotClip, float volumeScale) {
  if (!oneShotClip) {
    if (!warnedEmptyOneShot_) Log::Warning("AudioSource.PlayOneShot on '" + gameObject().name + "' without a clip");
    warnedEmptyOneShot_ = true;
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  oneShots_.push_back({oneShotClip, volumeScale});
  System().StartOneShot(*this, oneShotClip, volumeScale);
}

// The bins are zeroed first, so every early return leaves silence. An override comes before the
// length and channel checks and so works for any size: 8 override bins copied into 64 leave the
// last 56 at zero.
void AudioSource::GetSpectrumData(std::span<float> samples, int channel, FFTWindow window) const {
  std::fill(samples.begin(), samples.end(), 0.0f);
  if (hasOverride_) {
    std::copy_n(spectrumOverride_.begin(), std::min(samples.size(), spectrumOverride_.size()), samples.begin());
    return;
  }
  if (!SpectrumLengthAccepted(samples.size())) {
    if (WarnOnce(kWarnLength))
      Log::Warning("AudioSource.GetSpectrumData on '" + gameObject().name + "': " + std::to_string(samples.size()) +
                   " bins; a power of two from 64 to 8192 is read");
    return;
  }
  const AudioClip* c = clip.Get();
  if (channel < 0 || (c && channel >= c->Channels())) {
    if (WarnOnce(kWarnChannel))
      Log::Warning("AudioSource.GetSpectrumData on '" + gameObject().name + "': no channel " + std::to_string(channel));
    return;
  }
  // The spectrum takes two samples per bin, so 1024 bins need 2048. The buffer is kept per thread
  // to avoid allocating on every call; its old contents are not used, since a failed history read
  // returns first.
  thread_local std::vector<float> played;
  played.resize(samples.size() * 2);
  if (!system_ || !system_->SourceHistory(*this, channel, played)) return;
  MagnitudeSpectrum(played, window, samples);
}

void AudioSource::GetOutputData(std::span<float> samples, int channel) const {
  std::fill(samples.begin(), samples.end(), 0.0f);
  if (samples.size() > AudioSystem::kHistory || channel < 0 || !system_) return;
  system_->SourceHistory(*this, channel, samples);
}

// An empty vector still overrides and makes every bin read 0, which is why a separate flag is kept
// instead of testing for emptiness.
void AudioSource::SetSpectrumOverride(std::vector<float> bins) {
  spectrumOverride_ = std::move(bins);
  hasOverride_ = true;
}

void AudioSource::ClearSpectrumOverride() {
  spectrumOverride_.clear();
  hasOverride_ = false;
}

// Runs at every enable, so playOnAwake also restarts a source that was disabled and enabled again.
void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
