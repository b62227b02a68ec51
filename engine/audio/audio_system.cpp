#include "engine/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

namespace engine {

namespace {

// Output is mixed in blocks of this many samples, so a long frame needs no longer buffers.
constexpr int kBlock = 1024;
constexpr std::size_t kHistoryMask = AudioSystem::kHistory - 1;
static_assert((AudioSystem::kHistory & kHistoryMask) == 0);
// The last frame's output is kept up to this many seconds (a long single frame keeps its end).
constexpr std::size_t kLastFrameLimit = 10 * AudioSystem::kSampleRate;
constexpr float kRampStep = 1.0f / static_cast<float>(AudioSystem::kRampSamples);

// One biquad section (transposed direct form II) for both channels.
struct FilterSection {
  float b0, b1, b2, a1, a2, zl1, zl2, zr1, zr2;
};

// Both channels side by side in one register (the last two lanes idle).
using Lanes = float __attribute__((vector_size(16)));

// A section as the pass below runs it. With y = b0 x + z1 put into the state updates,
//   z1' = (b1 - a1 b0) x + z2 - a1 z1,   z2' = (b2 - a2 b0) x - a2 z1,
// so the state waits on one multiply and one subtraction a sample rather than on the output's
// addition as well: the chain from one sample to the next is what bounds a filter.
struct FilterLanes {
  Lanes b0, c1, c2, a1, a2, z1, z2;
};

FilterLanes ToLanes(const FilterSection& q) {
  const float c1 = static_cast<float>(double{q.b1} - double{q.a1} * double{q.b0});
  const float c2 = static_cast<float>(double{q.b2} - double{q.a2} * double{q.b0});
  return {Lanes{q.b0, q.b0, 0, 0}, Lanes{c1, c1, 0, 0}, Lanes{c2, c2, 0, 0}, Lanes{q.a1, q.a1, 0, 0},
          Lanes{q.a2, q.a2, 0, 0},  Lanes{q.zl1, q.zr1, 0, 0}, Lanes{q.zl2, q.zr2, 0, 0}};
}

inline void FilterStep(FilterLanes& q, Lanes& v) {
  const Lanes y = q.b0 * v + q.z1;
  const Lanes z1 = (q.c1 * v + q.z2) - q.a1 * q.z1;
  q.z2 = q.c2 * v - q.a2 * q.z1;
  q.z1 = z1;
  v = y;
}

void KeepState(const FilterLanes& q, FilterSection& f) {
  f.zl1 = q.z1[0];
  f.zr1 = q.z1[1];
  f.zl2 = q.z2[0];
  f.zr2 = q.z2[1];
}

// Every section in one pass: each sample's chain through the sections overlaps the next
// sample's, where a pass per section would wait on every sample. The count is fixed at compile
// time so that the states stay in registers: through memory every sample would wait on the
// last one's stores.
template <int N>
void FilterPass(FilterSection (&f)[3], const float* x, const float* mono, float* m, int frames, float from,
                float delta) {
  FilterLanes s0 = ToLanes(f[0]), s1 = ToLanes(f[1]), s2 = ToLanes(f[2]);
  for (int i = 0; i < frames; ++i) {
    Lanes v{x[2 * i] + mono[i], x[2 * i + 1] + mono[i], 0, 0};
    if constexpr (N >= 1) FilterStep(s0, v);
    if constexpr (N >= 2) FilterStep(s1, v);
    if constexpr (N >= 3) FilterStep(s2, v);
    const float g = from + delta * static_cast<float>(i + 1);
    m[2 * i] += v[0] * g;
    m[2 * i + 1] += v[1] * g;
  }
  if constexpr (N >= 1) KeepState(s0, f[0]);
  if constexpr (N >= 2) KeepState(s1, f[1]);
  if constexpr (N >= 3) KeepState(s2, f[2]);
}

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

float SafeVolume(float v) { return std::clamp(Finite(v, 0.0f), 0.0f, 1.0f); }
// A NaN or negative pitch holds the clip where it is; above 3 it plays at 3.
float SafePitch(float p) { return std::clamp(Finite(p, 0.0f), 0.0f, 3.0f); }

// The distance fade of a source heard from `listener` (none: heard at full volume).
float DistanceGain(const AudioSource& s, const AudioListener* listener) {
  const float blend = std::clamp(Finite(s.spatialBlend, 0.0f), 0.0f, 1.0f);
  if (blend <= 0.0f || listener == nullptr) return 1.0f;
  const Vector3 a = s.transform().Position();
  const Vector3 b = listener->transform().Position();
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
  const float minD = std::max(Finite(s.minDistance, 1.0f), 0.001f);
  const float maxD = std::max(Finite(s.maxDistance, 500.0f), minD);
  float fade = 0.0f;
  if (std::isfinite(d)) {
    if (s.rolloffMode == AudioRolloffMode::Linear)
      fade = d <= minD ? 1.0f : d >= maxD || maxD <= minD ? 0.0f : 1.0f - (d - minD) / (maxD - minD);
    else  // logarithmic, and custom without a curve of its own
      fade = minD / std::clamp(d, minD, maxD);
  }
  return (1.0f - blend) + blend * fade;
}

}  // namespace

AudioSystem::AudioSystem(World& world) : world_(world) {
  master_.assign(static_cast<std::size_t>(kBlock) * kOutputChannels, 0.0f);
  world.AddPhaseHook(FramePhase::Audio, [this] { Render(world_.GetTime().unscaledDeltaTime); });
}

AudioSystem::~AudioSystem() {
  // A world frees its objects before its systems, so no source should be left; one that is must
  // not reach back into a freed mixer.
  for (Voice& v : voices_)
    if (v.source) v.source->system_ = nullptr;
}

// ---- listeners --------------------------------------------------------------------------

void AudioSystem::AddListener(AudioListener& listener) {
  for (const Ref<AudioListener>& l : listeners_)
    if (l == &listener) return;
  listeners_.emplace_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) {
  std::erase_if(listeners_, [&](const Ref<AudioListener>& l) { return !l || l == &listener; });
}

const AudioListener* AudioSystem::Listener() const {
  for (const Ref<AudioListener>& l : listeners_)
    if (const AudioListener* a = l.Get(); a && !a->DestroyPending() && a->IsActiveAndEnabled()) return a;
  return nullptr;
}

// ---- voices -----------------------------------------------------------------------------

int AudioSystem::Acquire() {
  int index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<int>(voices_.size());
    voices_.emplace_back();
    voices_.back().history.assign(kHistory * 2, 0.0f);
    // Room for every voice in the lists, so that starting one later never allocates.
    active_.reserve(voices_.size());
    free_.reserve(voices_.size());
  }
  Voice& v = voices_[static_cast<std::size_t>(index)];
  v.source = nullptr;
  v.owner = nullptr;
  v.position = 0.0;
  v.gain = 0.0f;
  v.target = 0.0f;
  v.scale = 1.0f;
  v.tail = false;
  v.written = 0;
  active_.push_back(index);
  return index;
}

void AudioSystem::Release(int index) {
  Voice& v = voices_[static_cast<std::size_t>(index)];
  if (v.source) {
    v.source->voice_ = -1;
    v.source = nullptr;
  }
  v.owner = nullptr;
  v.clip.Reset();
  v.group.Reset();
  std::erase(active_, index);
  free_.push_back(index);
}

void AudioSystem::Detach(AudioSource& source) {
  if (source.voice_ < 0) return;
  Voice& v = voices_[static_cast<std::size_t>(source.voice_)];
  v.source = nullptr;
  v.tail = true;
  v.target = 0.0f;
  source.voice_ = -1;
  if (v.gain <= 0.0f && !mixing_) Release(static_cast<int>(&v - voices_.data()));
}

void AudioSystem::StartSource(AudioSource& source) {
  Detach(source);
  const int index = Acquire();
  Voice& v = voices_[static_cast<std::size_t>(index)];
  v.source = &source;
  v.clip = source.clip;
  v.loop = source.loop;
  v.position = source.startPosition_;
  source.startPosition_ = 0.0;
  source.voice_ = index;
  UpdateVoice(v);
}

void AudioSystem::StopSource(AudioSource& source) { Detach(source); }

void AudioSystem::StartOneShot(AudioSource& source, const Ref<AudioClip>& clip, float volumeScale) {
  const int index = Acquire();
  Voice& v = voices_[static_cast<std::size_t>(index)];
  v.owner = &source;
  v.clip = clip;
  v.loop = false;
  v.scale = SafeVolume(volumeScale);
  UpdateVoice(v);
}

void AudioSystem::ForgetSource(AudioSource& source) {
  Detach(source);
  for (Voice& v : voices_)
    if (v.owner == &source) v.owner = nullptr;  // the one-shot plays out at its last level
  source.system_ = nullptr;
}

double AudioSystem::SourcePosition(const AudioSource& source) const {
  return source.voice_ < 0 ? 0.0 : voices_[static_cast<std::size_t>(source.voice_)].position;
}

void AudioSystem::SetSourcePosition(AudioSource& source, double frames) {
  if (source.voice_ >= 0) voices_[static_cast<std::size_t>(source.voice_)].position = frames;
}

bool AudioSystem::SourceHistory(const AudioSource& source, int channel, std::span<float> samples) const {
  if (source.voice_ < 0) return false;
  const Voice& v = voices_[static_cast<std::size_t>(source.voice_)];
  if (channel < 0 || channel >= v.channels || samples.size() > kHistory) {
    std::fill(samples.begin(), samples.end(), 0.0f);
    return true;
  }
  const float* ring = v.history.data() + static_cast<std::size_t>(channel) * kHistory;
  const std::size_t n = samples.size();
  const std::size_t have = std::min(n, v.written);
  std::fill(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(n - have), 0.0f);  // before it played
  // At most two runs of the ring: from the oldest sample wanted to the ring's end, then on from
  // its start.
  const std::size_t from = (v.written - have) & kHistoryMask;
  const std::size_t first = std::min(have, kHistory - from);
  float* to = samples.data() + (n - have);
  std::memcpy(to, ring + from, first * sizeof(float));
  std::memcpy(to + first, ring, (have - first) * sizeof(float));
  return true;
}

std::vector<const AudioSource*> AudioSystem::PlayingSources() const {
  std::vector<const AudioSource*> out;
  for (int i : active_)
    if (const AudioSource* s = voices_[static_cast<std::size_t>(i)].source) out.push_back(s);
  return out;
}

// ---- mixing -----------------------------------------------------------------------------

void AudioSystem::UpdateVoice(Voice& v) {
  const AudioListener* listener = Listener();
  if (v.tail) {
    v.target = 0.0f;
    return;
  }
  const AudioSource* s = v.source ? v.source : v.owner;
  if (s == nullptr) return;  // a one-shot whose source is gone keeps its level
  if (v.source) {
    if (!(v.clip == s->clip)) {  // a new clip starts from its beginning
      v.clip = s->clip;
      v.position = 0.0;
    }
    v.loop = s->loop;
    v.group = s->outputAudioMixerGroup;
  } else {
    v.group = s->outputAudioMixerGroup;
  }
  const AudioClip* c = v.clip.Get();
  v.channels = c ? c->Channels() : 1;
  const double rate = c ? c->Frequency() : kSampleRate;
  v.step = SafePitch(s->pitch) * rate / kSampleRate;
  const float level = s->mute ? 0.0f : SafeVolume(s->volume) * v.scale;
  v.target = level * DistanceGain(*s, listener);
  if (!std::isfinite(v.target)) v.target = 0.0f;
}

void AudioSystem::MixVoice(Voice& v, float* out, float* monoOut, int frames) {
  const AudioClip* c = v.clip.Get();
  const std::size_t count = c ? c->FrameCount() : 0;
  float* ring0 = v.history.data();
  float* ring1 = ring0 + kHistory;
  auto finish = [&] {
    if (v.source) v.source->playing_ = false;
    v.tail = true;
    v.target = 0.0f;
    v.gain = 0.0f;
  };
  if (count == 0) {  // a placeholder: silence, and it never ends by itself
    v.gain = v.target;
    return;
  }
  const double length = static_cast<double>(count);
  if (!std::isfinite(v.position) || v.position < 0.0 || v.position >= length) v.position = v.loop ? 0.0 : length;
  if (v.position >= length) {
    finish();
    return;
  }
  // Silent and staying silent: the clip runs on unheard.
  if (v.gain == 0.0f && v.target == 0.0f) {
    for (int i = 0; i < frames; ++i) {
      const std::size_t w = (v.written + static_cast<std::size_t>(i)) & kHistoryMask;
      ring0[w] = 0.0f;
      ring1[w] = 0.0f;
    }
    v.written += static_cast<std::size_t>(frames);
    v.position += v.step * frames;
    if (v.position >= length) {
      if (v.loop)
        v.position = std::fmod(v.position, length);
      else
        finish();
    }
    return;
  }
  const float* s = c->Samples();
  const bool stereo = c->Channels() == 2;
  double pos = v.position;
  const double step = v.step;
  float g = v.gain;
  const float target = v.target;
  std::size_t w = v.written;
  int i = 0;
  while (i < frames) {
    // A run of samples with one gain increment (the ramp's, or none) ...
    int n = frames - i;
    float dg = 0.0f;
    bool rampEnds = false;
    if (g != target) {
      const int rampLeft = std::max(1, static_cast<int>(std::ceil(std::abs(target - g) / kRampStep - 1e-4f)));
      dg = (target - g) / static_cast<float>(rampLeft);
      rampEnds = rampLeft <= n;
      n = std::min(n, rampLeft);
    }
    // ... and, in the fast loop, only positions whose next sample is inside the clip.
    int m = n;
    if (step > 0.0) {
      const double room = static_cast<double>(count - 1) - pos;
      m = room <= 0.0 ? 0 : static_cast<int>(std::min<double>(n, std::ceil(room / step)));
    }
    float* o = out + 2 * i;
    float* mo = monoOut + i;
    if (m > 0) {
      // The run steps in fixed point (32 bits of fraction): an integer add a sample, where a
      // double would chain a slower add and a conversion from one sample to the next.
      constexpr double kOne = 4294967296.0;
      std::uint64_t fp = static_cast<std::uint64_t>(pos * kOne);
      const std::uint64_t fstep = static_cast<std::uint64_t>(step * kOne);
      constexpr float kFraction = 1.0f / 4294967296.0f;
      if (stereo && dg == 0.0f) {  // the music at its level: no ramp to chain one sample to the next
        for (int k = 0; k < m; ++k) {
          const std::size_t i0 = static_cast<std::size_t>(fp >> 32);
          const float fr = static_cast<float>(static_cast<std::uint32_t>(fp)) * kFraction;
          const float* f = s + 2 * i0;
          const float l = (f[0] + (f[2] - f[0]) * fr) * g, r = (f[1] + (f[3] - f[1]) * fr) * g;
          o[2 * k] += l;
          o[2 * k + 1] += r;
          const std::size_t at = (w + static_cast<std::size_t>(k)) & kHistoryMask;
          ring0[at] = l;
          ring1[at] = r;
          fp += fstep;
        }
        w += static_cast<std::size_t>(m);
      } else if (stereo) {
        for (int k = 0; k < m; ++k) {
          g += dg;
          const std::size_t i0 = static_cast<std::size_t>(fp >> 32);
          const float fr = static_cast<float>(static_cast<std::uint32_t>(fp)) * kFraction;
          const float* f = s + 2 * i0;
          const float l = (f[0] + (f[2] - f[0]) * fr) * g, r = (f[1] + (f[3] - f[1]) * fr) * g;
          o[2 * k] += l;
          o[2 * k + 1] += r;
          ring0[w & kHistoryMask] = l;
          ring1[w & kHistoryMask] = r;
          ++w;
          fp += fstep;
        }
      } else if (dg == 0.0f) {  // a steady gain, the usual case
        for (int k = 0; k < m; ++k) {
          const std::size_t i0 = static_cast<std::size_t>(fp >> 32);
          const float fr = static_cast<float>(static_cast<std::uint32_t>(fp)) * kFraction;
          const float x = (s[i0] + (s[i0 + 1] - s[i0]) * fr) * g;
          mo[k] += x;
          ring0[(w + static_cast<std::size_t>(k)) & kHistoryMask] = x;
          fp += fstep;
        }
        w += static_cast<std::size_t>(m);
      } else {
        for (int k = 0; k < m; ++k) {
          g += dg;
          const std::size_t i0 = static_cast<std::size_t>(fp >> 32);
          const float fr = static_cast<float>(static_cast<std::uint32_t>(fp)) * kFraction;
          const float x = (s[i0] + (s[i0 + 1] - s[i0]) * fr) * g;
          mo[k] += x;
          ring0[w & kHistoryMask] = x;
          ++w;
          fp += fstep;
        }
      }
      pos = static_cast<double>(fp) / kOne;
      if (rampEnds && m == n) g = target;
      i += m;
      continue;
    }
    // The last sample of the clip: across the loop point it leads into the first; past the end
    // of a clip that does not loop, into silence.
    g = rampEnds && n == 1 ? target : g + dg;
    const std::size_t i0 = std::min(static_cast<std::size_t>(pos), count - 1);
    const float fr = static_cast<float>(pos - static_cast<double>(i0));
    const bool toSilence = !v.loop;
    float l, r;
    if (stereo) {
      const float l1 = toSilence ? 0.0f : s[0], r1 = toSilence ? 0.0f : s[1];
      l = (s[2 * i0] + (l1 - s[2 * i0]) * fr) * g;
      r = (s[2 * i0 + 1] + (r1 - s[2 * i0 + 1]) * fr) * g;
    } else {
      const float b = toSilence ? 0.0f : s[0];
      l = r = (s[i0] + (b - s[i0]) * fr) * g;
    }
    if (stereo) {
      o[0] += l;
      o[1] += r;
    } else {
      mo[0] += l;
    }
    ring0[w & kHistoryMask] = l;
    ring1[w & kHistoryMask] = r;
    ++w;
    ++i;
    pos += step;
    if (pos >= length) {
      if (!v.loop) {
        v.written = w;
        finish();
        return;
      }
      pos = std::fmod(pos, length);
    }
  }
  v.position = pos;
  v.gain = g;
  v.written = w;
}

AudioSystem::Bus& AudioSystem::BusFor(const Voice& v) {
  const AudioMixerGroup* group = v.group.Get();
  AudioMixer* mixer = group ? group->audioMixer.Get() : nullptr;
  for (Bus& b : buses_)
    if (b.mixer == mixer) return b;
  Bus& b = buses_.emplace_back();
  b.mixer = mixer;
  b.buffer.assign(static_cast<std::size_t>(kBlock) * kOutputChannels, 0.0f);
  b.mono.assign(static_cast<std::size_t>(kBlock), 0.0f);
  return b;
}

void AudioSystem::ProcessBus(Bus& bus, int frames) {
  AudioMixer* mixer = bus.mixer.Get();
  float cutoff = 0.0f, bass = 0.0f, levelDb = 0.0f;
  const bool hasCutoff = mixer && mixer->GetFloat("abafado", cutoff);
  const bool hasBass = mixer && mixer->GetFloat("grave", bass);
  const bool hasLevel = mixer && mixer->GetFloat("volume", levelDb);
  constexpr float fs = static_cast<float>(kSampleRate);

  // "abafado": a 4th-order Butterworth low-pass (two sections) at the cutoff in Hz.
  cutoff = hasCutoff ? std::clamp(Finite(cutoff, 20000.0f), 20.0f, 20000.0f) : 20000.0f;
  bus.lowPassOn = hasCutoff && cutoff < 20000.0f;
  if (bus.lowPassOn && cutoff != bus.cutoff) {
    bus.cutoff = cutoff;
    const double w0 = 2.0 * std::numbers::pi * cutoff / fs;
    const double q[2] = {0.54119610, 1.30656296};
    for (int k = 0; k < 2; ++k) {
      const double alpha = std::sin(w0) / (2.0 * q[k]), cw = std::cos(w0), a0 = 1.0 + alpha;
      Bus::Biquad& f = bus.lowPass[k];
      f.b0 = static_cast<float>((1.0 - cw) / 2.0 / a0);
      f.b1 = static_cast<float>((1.0 - cw) / a0);
      f.b2 = f.b0;
      f.a1 = static_cast<float>(-2.0 * cw / a0);
      f.a2 = static_cast<float>((1.0 - alpha) / a0);
    }
  }
  // "grave": a low shelf at 200 Hz, its gain in dB.
  bass = hasBass ? std::clamp(Finite(bass, 0.0f), -24.0f, 24.0f) : 0.0f;
  bus.shelfOn = std::abs(bass) >= 0.01f;
  if (bus.shelfOn && bass != bus.bass) {
    bus.bass = bass;
    const double A = std::pow(10.0, bass / 40.0), w0 = 2.0 * std::numbers::pi * 200.0 / fs;
    const double cw = std::cos(w0), alpha = std::sin(w0) / 2.0 * std::sqrt(2.0), sa = 2.0 * std::sqrt(A) * alpha;
    const double a0 = (A + 1) + (A - 1) * cw + sa;
    Bus::Biquad& f = bus.shelf;
    f.b0 = static_cast<float>(A * ((A + 1) - (A - 1) * cw + sa) / a0);
    f.b1 = static_cast<float>(2 * A * ((A - 1) - (A + 1) * cw) / a0);
    f.b2 = static_cast<float>(A * ((A + 1) - (A - 1) * cw - sa) / a0);
    f.a1 = static_cast<float>(-2 * ((A - 1) + (A + 1) * cw) / a0);
    f.a2 = static_cast<float>(((A + 1) + (A - 1) * cw - sa) / a0);
  }
  // "volume": a level in dB; -80 and below is silence. It ramps over the block.
  levelDb = hasLevel ? std::clamp(Finite(levelDb, 0.0f), -80.0f, 20.0f) : 0.0f;
  const float level = levelDb <= -80.0f ? 0.0f : levelDb == 0.0f ? 1.0f : std::pow(10.0f, levelDb / 20.0f);

  // The sections in the order the sound meets them: the shelf, then the two low-pass halves.
  Bus::Biquad* sections[3];
  int count = 0;
  if (bus.shelfOn) sections[count++] = &bus.shelf;
  if (bus.lowPassOn) {
    sections[count++] = &bus.lowPass[0];
    sections[count++] = &bus.lowPass[1];
  }
  FilterSection f[3]{};
  for (int k = 0; k < count; ++k) {
    const Bus::Biquad& q = *sections[k];
    f[k] = {q.b0, q.b1, q.b2, q.a1, q.a2, q.z1[0], q.z2[0], q.z1[1], q.z2[1]};
  }
  const float* x = bus.buffer.data();
  const float* mono = bus.mono.data();
  float* m = master_.data();
  const float from = bus.level, delta = (level - from) / static_cast<float>(frames);
  if (count == 0 && delta == 0.0f) {  // a plain bus at a steady level: two frames at a time
    const Lanes gain{level, level, level, level};
    int i = 0;
    for (; i + 1 < frames; i += 2) {
      Lanes in, to;
      std::memcpy(&in, x + 2 * i, sizeof in);
      std::memcpy(&to, m + 2 * i, sizeof to);
      const Lanes centre{mono[i], mono[i], mono[i + 1], mono[i + 1]};
      to += (in + centre) * gain;
      std::memcpy(m + 2 * i, &to, sizeof to);
    }
    for (; i < frames; ++i) {
      m[2 * i] += (x[2 * i] + mono[i]) * level;
      m[2 * i + 1] += (x[2 * i + 1] + mono[i]) * level;
    }
    bus.level = level;
    return;
  }
  switch (count) {
    case 0: FilterPass<0>(f, x, mono, m, frames, from, delta); break;
    case 1: FilterPass<1>(f, x, mono, m, frames, from, delta); break;
    case 2: FilterPass<2>(f, x, mono, m, frames, from, delta); break;
    default: FilterPass<3>(f, x, mono, m, frames, from, delta); break;
  }
  for (int k = 0; k < count; ++k) {
    Bus::Biquad& q = *sections[k];
    const float z[4] = {f[k].zl1, f[k].zl2, f[k].zr1, f[k].zr2};
    // A state gone bad starts over; one fading into the smallest floats is let go to zero.
    const bool bad = !std::isfinite(z[0]) || !std::isfinite(z[1]) || !std::isfinite(z[2]) || !std::isfinite(z[3]);
    const bool tiny = std::abs(z[0]) + std::abs(z[1]) + std::abs(z[2]) + std::abs(z[3]) < 1e-20f;
    q.z1[0] = bad || tiny ? 0.0f : z[0];
    q.z2[0] = bad || tiny ? 0.0f : z[1];
    q.z1[1] = bad || tiny ? 0.0f : z[2];
    q.z2[1] = bad || tiny ? 0.0f : z[3];
  }
  bus.level = level;
}

void AudioSystem::RenderBlock(int frames) {
  const std::size_t n = static_cast<std::size_t>(frames) * kOutputChannels;
  std::memset(master_.data(), 0, n * sizeof(float));
  for (Bus& b : buses_) {
    b.used = false;
  }
  for (std::size_t k = 0; k < active_.size(); ++k) {
    const int index = active_[k];
    Voice& v = voices_[static_cast<std::size_t>(index)];
    Bus& bus = BusFor(v);
    if (!bus.used) {
      std::memset(bus.buffer.data(), 0, n * sizeof(float));
      std::memset(bus.mono.data(), 0, static_cast<std::size_t>(frames) * sizeof(float));
      bus.used = true;
    }
    MixVoice(v, bus.buffer.data(), bus.mono.data(), frames);
  }
  for (Bus& b : buses_)
    if (b.used) ProcessBus(b, frames);
  // Voices done: a tail faded out, a clip played to its end.
  for (std::size_t k = active_.size(); k-- > 0;) {
    const int index = active_[k];
    const Voice& v = voices_[static_cast<std::size_t>(index)];
    if (v.tail && v.gain <= 0.0f) Release(index);
  }
  const std::span<const float> block(master_.data(), n);
  if (lastFrame_.size() + n > kLastFrameLimit * kOutputChannels)
    lastFrame_.erase(lastFrame_.begin(), lastFrame_.begin() + static_cast<std::ptrdiff_t>(std::min(n, lastFrame_.size())));
  lastFrame_.insert(lastFrame_.end(), block.begin(), block.end());
  samplesMixed_ += frames;
  if (tap_) tap_(block);
}

void AudioSystem::AdvanceUnheard(long long frames) {
  for (std::size_t k = active_.size(); k-- > 0;) {
    const int index = active_[k];
    Voice& v = voices_[static_cast<std::size_t>(index)];
    const AudioClip* c = v.clip.Get();
    v.gain = v.target;
    v.written = 0;  // nothing was heard
    if (c && c->HasSamples()) {
      const double length = static_cast<double>(c->FrameCount());
      v.position += v.step * static_cast<double>(frames);
      if (!std::isfinite(v.position) || v.position >= length) {
        if (v.loop && std::isfinite(v.position)) {
          v.position = std::fmod(v.position, length);
        } else {
          if (v.source) v.source->playing_ = false;
          v.tail = true;
          v.gain = 0.0f;
        }
      }
    }
    if (v.tail && v.gain <= 0.0f) Release(index);
  }
  samplesMixed_ += frames;
}

void AudioSystem::Render(double seconds) {
  if (mixing_) return;
  if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
  const double total = seconds * kSampleRate + carry_;
  const double whole = std::floor(total);
  carry_ = total - whole;
  long long left = static_cast<long long>(whole);
  lastFrame_.clear();
  mixing_ = true;
  for (int i : active_) UpdateVoice(voices_[static_cast<std::size_t>(i)]);
  if (!mixingOn_) {
    AdvanceUnheard(left);
    left = 0;
  }
  while (left > 0) {
    const int frames = static_cast<int>(std::min<long long>(left, kBlock));
    RenderBlock(frames);
    left -= frames;
  }
  mixing_ = false;
}

}  // namespace engine
