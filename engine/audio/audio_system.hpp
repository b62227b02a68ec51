#pragma once
// The world's software mixer. In the audio phase of every frame it renders the frame's length
// of real time (unscaled) at 48 kHz, stereo, carrying the fraction of a sample to the next
// frame: every playing source resampled by its pitch, faded by distance to the listener, ramped
// against clicks, summed into its mixer's bus, through that mixer's filters and level, into the
// output. Sources keep one pooled voice each while they play, and stopped or removed sources
// fade out on a voice of their own, so sources made and removed every frame allocate nothing
// once the pool has grown to the most ever heard at once.

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"

namespace engine {

class AudioSystem final : public WorldSystem {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kOutputChannels = 2;
  // Samples kept of what each voice played, per channel: the longest spectrum read (8192 bins)
  // transforms twice as many.
  static constexpr std::size_t kHistory = 16384;
  // A start, a stop or a jump in volume moves the gain by at most 1 over this many samples (5 ms).
  static constexpr int kRampSamples = 240;

  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  // Mixes `seconds` of output now (the audio phase calls it with the frame's real time).
  void Render(double seconds);

  // The interleaved stereo output of the last frame's mix.
  std::span<const float> LastFrame() const { return lastFrame_; }
  // Called with every block of output, in order, as it is mixed (the program writes them to a
  // file). An empty function stops it.
  void SetOutputTap(std::function<void(std::span<const float>)> tap) { tap_ = std::move(tap); }
  // Off: no samples are made (a run without sound output). Time goes on as if they were: clips
  // advance, those that do not loop end, fades finish; no block reaches the tap, the last frame
  // is empty and spectra read zeros. On by default.
  void SetMixing(bool on) { mixingOn_ = on; }
  bool Mixing() const { return mixingOn_; }
  // Samples per channel mixed since the world began.
  long long SamplesMixed() const { return samplesMixed_; }

  // The pool: voices ever made, and those playing (a source's or a fading tail).
  std::size_t VoiceCapacity() const { return voices_.size(); }
  std::size_t ActiveVoices() const { return active_.size(); }
  // Sources attached to a voice now, in the order they started.
  std::vector<const AudioSource*> PlayingSources() const;

  // Listeners join while enabled; the first one enabled is heard through. Without one, sources
  // are heard at full volume (no distance fade).
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);
  const AudioListener* Listener() const;

  // Used by AudioSource.
  void StartSource(AudioSource& source);
  void StopSource(AudioSource& source);  // the sound fades out on its voice, no longer the source's
  void StartOneShot(AudioSource& source, const Ref<AudioClip>& clip, float volumeScale);
  void ForgetSource(AudioSource& source);  // it is being destroyed
  double SourcePosition(const AudioSource& source) const;  // frames of its clip
  void SetSourcePosition(AudioSource& source, double frames);
  // Copies the last samples.size() samples the source's voice played on `channel`; false
  // (nothing copied) without a voice.
  bool SourceHistory(const AudioSource& source, int channel, std::span<float> samples) const;

 private:
  struct Voice {
    AudioSource* source = nullptr;  // null: a one-shot or a fading tail
    const AudioSource* owner = nullptr;  // the one-shot's source while it lives (volume, place)
    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> group;
    double position = 0.0;  // frames of the clip
    double step = 0.0;      // frames of the clip per output sample
    float gain = 0.0f;      // now
    float target = 0.0f;    // where the ramp goes
    float scale = 1.0f;     // a one-shot's volume scale
    bool loop = false;
    bool tail = false;      // fading to silence, then free
    int channels = 1;
    std::vector<float> history;  // kHistory per channel, a ring
    std::size_t written = 0;     // samples written to the ring, per channel
  };
  struct Bus {
    Ref<AudioMixer> mixer;
    std::vector<float> buffer;  // stereo, interleaved
    std::vector<float> mono;    // mono voices, added to both channels once for the whole bus
    // Two low-pass sections (24 dB per octave) for "abafado", a low shelf for "grave".
    struct Biquad {
      float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
      float z1[kOutputChannels] = {0, 0}, z2[kOutputChannels] = {0, 0};
    };
    Biquad lowPass[2], shelf;
    float cutoff = -1.0f, bass = 0.0f;  // the values the sections were designed for
    bool lowPassOn = false, shelfOn = false;
    float level = 1.0f;  // linear, of the last block (the next ramps from it)
    bool used = false;
  };

  int Acquire();
  void Release(int index);
  void Detach(AudioSource& source);  // its voice becomes a fading tail
  void UpdateVoice(Voice& v);
  void MixVoice(Voice& v, float* stereo, float* mono, int frames);
  Bus& BusFor(const Voice& v);
  void ProcessBus(Bus& bus, int frames);
  void RenderBlock(int frames);
  void AdvanceUnheard(long long frames);

  World& world_;
  std::vector<Voice> voices_;
  std::vector<int> free_;
  std::vector<int> active_;  // in start order
  std::vector<Bus> buses_;
  std::vector<float> master_;
  std::vector<float> lastFrame_;
  std::vector<Ref<AudioListener>> listeners_;
  std::function<void(std::span<const float>)> tap_;
  double carry_ = 0.0;  // the fraction of a sample not yet mixed
  long long samplesMixed_ = 0;
  bool mixing_ = false;
  bool mixingOn_ = true;
};

}  // namespace engine
