/*
 * Measures what AudioSystem mixes by collecting its output blocks through a tap and looking at
 * levels, spectra and the steps between samples. The fixture's Play clears the collected samples,
 * steps the world for a given time and returns channel 0 of that stretch alone. Starts, stops and
 * volume changes are ramped, so tests read a settled level from the last sample of a stretch and
 * let a short one run between cases. Further tests cover the music group's filters, spectrum
 * queries, the pool of voices, the choice of listener and running with mixing off.
 */
#include "engine/audio/audio_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "audio_test_signals.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"

namespace engine {
namespace {

using namespace audio_test;
constexpr int kRate = AudioSystem::kSampleRate;

class AudioSystemTest : public ::testing::Test {
 protected:
  AudioSystemTest() {
    // One call to Play spans many blocks, so each block is appended. The samples are interleaved,
    // which is why Play picks out a channel afterwards.
    audio.SetOutputTap([this](std::span<const float> block) { heard.insert(heard.end(), block.begin(), block.end()); });
  }

  AudioClip* Clip(std::vector<float> samples, int channels = 1, int rate = kRate) {
    AudioClip* c = world.CreateAsset<AudioClip>("clip" + std::to_string(++clips));
    c->SetData(std::move(samples), channels, rate);
    return c;
  }
  AudioSource* Source(AudioClip* clip, bool loop = true, Vector3 at = {}) {
    GameObject* go = world.CreateGameObject("Fonte" + std::to_string(++sources));
    go->transform().SetPosition(at);
    auto* s = go->AddComponent<AudioSource>();
    // Switched off before the clip is set, so that a source sounds only when the test calls Play.
    s->playOnAwake = false;
    s->clip = clip;
    s->loop = loop;
    return s;
  }
  // Steps frames of 1/60 s for `seconds` and gives channel 0 of what they mixed.
  std::vector<float> Play(double seconds) {
    heard.clear();
    world.RunFor(seconds, 60.0f);
    return Channel(heard, 0);
  }

  World world;
  // Bound to the world above, which must therefore be declared, and so constructed, first.
  AudioSystem& audio = world.GetSystem<AudioSystem>();
  std::vector<float> heard;
  int clips = 0, sources = 0;
};

TEST_F(AudioSystemTest, EachFrameMixesItsRealTimeCarryingTheFraction) {
  struct Case {
    float fps;
    int frames;
    long long samples;
  };
  // The expected count is frames / fps * 48000. At 7 fps a frame is worth 6857.14 samples, so
  // dropping the fraction each time would lose samples; a single frame at 33 fps is worth 1454.5
  // and mixes the whole part.
  for (const Case& c : {Case{60, 60, 48000}, Case{7, 7, 48000}, Case{144, 432, 144000}, Case{33, 1, 1454}}) {
    SCOPED_TRACE(testing::Message() << c.fps << " fps");
    const long long before = audio.SamplesMixed();
    world.RunFrames(c.frames, c.fps);
    // A fraction left over from the case before can add one sample to this one, hence the
    // tolerance of 1.
    EXPECT_NEAR(static_cast<double>(audio.SamplesMixed() - before), static_cast<double>(c.samples), 1.0);
  }
  // Paused game time still sounds: the mix follows real time.
  world.GetTime().timeScale = 0.0f;
  const long long before = audio.SamplesMixed();
  world.RunFrames(60, 60.0f);
  EXPECT_EQ(audio.SamplesMixed() - before, 48000);
}

TEST_F(AudioSystemTest, PitchResamplesTheClip) {
  struct Case {
    int clipRate;
    float pitch;
    double hz;  // heard
  };
  // The heard pitch is 440 times the pitch factor whatever the clip's own rate: a 22050 Hz clip at
  // pitch 2 must give 880 Hz. A mixer that ignored the clip's rate would fail the last two cases.
  for (const Case& c : {Case{kRate, 1.0f, 440.0}, Case{kRate, 1.5f, 660.0}, Case{kRate, 0.5f, 220.0},
                        Case{24000, 1.0f, 440.0}, Case{22050, 2.0f, 880.0}}) {
    SCOPED_TRACE(testing::Message() << c.clipRate << " Hz clip at pitch " << c.pitch);
    AudioSource* s = Source(Clip(Sine(440.0, c.clipRate, c.clipRate), 1, c.clipRate));
    s->pitch = c.pitch;
    s->Play();
    EXPECT_NEAR(PeakHz(Play(0.5)), c.hz, 2 * BinHz());
    s->Stop();
    // Lets the stopped voice fade out, so that its tone does not reach the next case's spectrum.
    Play(0.05);
  }
}

TEST_F(AudioSystemTest, LoopsWithoutASeamAtAnyPitch) {
  // 100 whole periods of 480 Hz: the loop point falls where the wave carries on.
  for (float pitch : {1.0f, 1.37f, 0.61f}) {
    SCOPED_TRACE(testing::Message() << "pitch " << pitch);
    AudioSource* s = Source(Clip(Sine(480.0, 10000)));
    s->pitch = pitch;
    s->Play();
    Play(0.05);  // past the start's ramp
    const std::vector<float> out = Play(1.0);  // the loop point goes by four to eight times
    // The steepest step of a full-scale sine between two samples, about 0.063 at pitch 1. A seam
    // at the loop point would exceed it.
    const float sineStep = static_cast<float>(2.0 * std::numbers::pi * 480.0 * pitch / kRate);
    EXPECT_LE(LargestStep(out, out.front()), sineStep * 1.01f);
    EXPECT_TRUE(s->IsPlaying());
    s->Stop();
    Play(0.05);
  }
}

TEST_F(AudioSystemTest, AClipThatDoesNotLoopEndsAndAPlaceholderNeverDoes) {
  AudioSource* once = Source(Clip(Sine(200.0, kRate / 4)), false);
  AudioSource* placeholder = Source(world.CreateAsset<AudioClip>("sem_amostras"), false);
  once->Play();
  placeholder->Play();
  Play(0.2);
  EXPECT_TRUE(once->IsPlaying());
  Play(0.1);
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_TRUE(placeholder->IsPlaying());
  EXPECT_EQ(audio.PlayingSources(), std::vector<const AudioSource*>{placeholder});
}

// A full-scale constant: any click shows as a step of the output.
struct RampCase {
  const char* name;
  // Plain function pointers are enough here because the lambdas below capture nothing.
  void (*before)(AudioSource&);  // sets the source up, playing
  void (*act)(AudioSource&);     // the change the ramp must smooth
};

// GoogleTest finds this by its name and uses it to print a failing case by name instead of as raw
// bytes.
void PrintTo(const RampCase& c, std::ostream* out) { *out << c.name; }

class RampTest : public AudioSystemTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(RampTest, NoStepAboveTheRamp) {
  // With a constant clip the loop point makes no step of its own, so whatever moves in the output
  // comes from the change under test.
  AudioSource* s = Source(Clip(std::vector<float>(4800, 1.0f)));
  GetParam().before(*s);
  std::vector<float> out = Play(0.1);
  GetParam().act(*s);
  const std::vector<float> after = Play(0.1);
  // The stretches before and after the change are joined so that a jump exactly at their boundary
  // is measured too.
  out.insert(out.end(), after.begin(), after.end());
  const float ramp = 1.0f / AudioSystem::kRampSamples;
  EXPECT_LE(LargestStep(out), ramp * 1.001f);
  EXPECT_GT(LargestStep(out), ramp * 0.5f);  // it did move
}

// In the removed case the source's object is destroyed while it sounds, so the fade must not
// depend on the source still existing. The last argument names each test after its case;
// GoogleTest takes only letters, digits and underscores there, hence volume_jump.
INSTANTIATE_TEST_SUITE_P(
    Changes, RampTest,
    ::testing::Values(RampCase{"start", [](AudioSource&) {}, [](AudioSource& s) { s.Play(); }},
                      RampCase{"stop", [](AudioSource& s) { s.Play(); }, [](AudioSource& s) { s.Stop(); }},
                      RampCase{"volume_jump", [](AudioSource& s) { s.volume = 0.1f; s.Play(); },
                               [](AudioSource& s) { s.volume = 1.0f; }},
                      RampCase{"mute", [](AudioSource& s) { s.Play(); }, [](AudioSource& s) { s.mute = true; }},
                      RampCase{"restart", [](AudioSource& s) { s.Play(); }, [](AudioSource& s) { s.Play(); }},
                      RampCase{"removed", [](AudioSource& s) { s.Play(); },
                               [](AudioSource& s) { World::Current().Destroy(&s.gameObject()); }}),
    [](const ::testing::TestParamInfo<RampCase>& p) { return std::string(p.param.name); });

TEST_F(AudioSystemTest, DistanceFadesByRolloffMode) {
  struct Case {
    const char* name;
    AudioRolloffMode mode;
    float blend, distance, level;
  };
  // With distances from 1 to 50, the logarithmic fade is min / distance, held at 1/50 beyond the
  // maximum. The linear one at 25.5 gives (50 - 25.5) / 49 = 0.5. A blend of 0.5 averages the flat
  // level 1 with the faded 0.1, giving 0.55.
  const Case cases[] = {
      {"log inside min", AudioRolloffMode::Logarithmic, 1, 0.5f, 1.0f},
      {"log at 2 min", AudioRolloffMode::Logarithmic, 1, 2, 0.5f},
      {"log at 10 min", AudioRolloffMode::Logarithmic, 1, 10, 0.1f},
      {"log held at max", AudioRolloffMode::Logarithmic, 1, 100, 1.0f / 50},
      {"linear halfway", AudioRolloffMode::Linear, 1, 25.5f, 0.5f},
      {"linear silent at max", AudioRolloffMode::Linear, 1, 60, 0.0f},
      {"custom fades as log", AudioRolloffMode::Custom, 1, 4, 0.25f},
      {"flat source", AudioRolloffMode::Linear, 0, 60, 1.0f},
      {"half 3D", AudioRolloffMode::Logarithmic, 0.5f, 10, 0.55f},
  };
  // The listener stays at the origin, so a source's z coordinate is its distance.
  world.CreateGameObject("Ouvido")->AddComponent<AudioListener>();
  AudioClip* dc = Clip(std::vector<float>(4800, 1.0f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSource* s = Source(dc, true, {0, 0, c.distance});
    s->spatialBlend = c.blend;
    s->rolloffMode = c.mode;
    s->minDistance = 1;
    s->maxDistance = 50;
    s->Play();
    EXPECT_NEAR(Play(0.1).back(), c.level, 1e-4f);
    s->Stop();
    Play(0.02);
  }
}

TEST_F(AudioSystemTest, BadValuesNeverReachASample) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    float volume, pitch, minDistance, maxDistance, blend;
    float level;  // of the settled constant
  };
  world.CreateGameObject("Ouvido")->AddComponent<AudioListener>();
  // A volume that is negative or not finite gives silence, and 4 is held to 1. Bad pitches,
  // distances and blends still leave the source heard at full level: it sits 0.5 from the
  // listener, and a constant clip sounds the same at whatever pitch is used instead.
  for (const Case& c : {Case{nan, 1, 1, 50, 0, 0}, Case{inf, 1, 1, 50, 0, 0}, Case{-1, 1, 1, 50, 0, 0},
                        Case{4, 1, 1, 50, 0, 1}, Case{1, nan, 1, 50, 0, 1}, Case{1, inf, 1, 50, 0, 1},
                        Case{1, -2, 1, 50, 0, 1}, Case{1, 1, nan, nan, 1, 1}, Case{1, 1, -5, -9, 1, 1},
                        Case{1, 1, 1, 50, nan, 1}, Case{1, 1, inf, inf, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pitch " << c.pitch << " distances "
                                    << c.minDistance << ".." << c.maxDistance << " blend " << c.blend);
    AudioSource* s = Source(Clip(std::vector<float>(4800, 1.0f)), true, {0, 0, 0.5f});
    s->volume = c.volume;
    s->pitch = c.pitch;
    s->minDistance = c.minDistance;
    s->maxDistance = c.maxDistance;
    s->spatialBlend = c.blend;
    s->Play();
    const std::vector<float> out = Play(0.1);
    // This checks the collected samples of all channels, not just the one that Play returned.
    for (float v : heard) ASSERT_TRUE(std::isfinite(v));
    EXPECT_NEAR(out.back(), c.level, 1e-4f);
    s->Stop();
    Play(0.02);
  }
}

class MusicBusTest : public AudioSystemTest {
 protected:
  // The world in the base class and the mixer member are both constructed before this body runs,
  // so the names can be exposed here.
  MusicBusTest() {
    mixer->Expose("abafado", 5000.0f);
    mixer->Expose("grave", 0.0f);
    mixer->Expose("volume", 0.0f);
  }
  // White noise, through the music group.
  AudioSource* Music() {
    std::vector<float> noise(kRate);
    unsigned state = 7;
    // The state wraps around as unsigned arithmetic does. Dropping the low 8 bits leaves 24, and
    // dividing by 2 to the 24th and taking away 0.5 gives values from -0.5 up to just under 0.5.
    // The fixed seed makes the noise the same on each run.
    for (float& v : noise) v = static_cast<float>((state = state * 1664525u + 1013904223u) >> 8) / 16777216.0f - 0.5f;
    AudioSource* s = Source(Clip(std::move(noise)));
    s->outputAudioMixerGroup = group;
    s->Play();
    return s;
  }
  std::vector<float> Settled(double seconds) {
    // The first 0.2 s are thrown away so that ramps and filter state from the last change do not
    // enter the measurement.
    Play(0.2);
    return Play(seconds);
  }
  AudioMixer* mixer = world.CreateAsset<AudioMixer>("MixerSom");
  AudioMixerGroup* group = world.CreateAsset<AudioMixerGroup>("Musica", mixer);
};

TEST_F(MusicBusTest, AbafadoIsALowPassAtItsCutoff) {
  Music();
  const double open = EnergyAbove(Settled(1.4), 2000.0);
  mixer->SetFloat("abafado", 500.0f);
  const double muffled = EnergyAbove(Settled(1.4), 2000.0);
  // These are energies, so decibels take a factor of 10: the energy above 2000 Hz must fall at
  // least a hundredfold when the cutoff drops from 5000 to 500.
  EXPECT_GE(10.0 * std::log10(open / muffled), 20.0);
  // Below the cutoff little changes.
  mixer->SetFloat("abafado", 5000.0f);
  const std::vector<float> clear = Settled(1.4);
  mixer->SetFloat("abafado", 500.0f);
  const std::vector<float> closed = Settled(1.4);
  // The energy above 0 less that above 300 Hz is what lies in the low band. It may differ by a
  // quarter between the two cutoffs.
  EXPECT_NEAR(EnergyAbove(closed, 0.0) - EnergyAbove(closed, 300.0), EnergyAbove(clear, 0.0) - EnergyAbove(clear, 300.0),
              0.25 * (EnergyAbove(clear, 0.0) - EnergyAbove(clear, 300.0)));
}

TEST_F(MusicBusTest, VolumeIsALevelInDecibels) {
  Music();
  const float full = Rms(Settled(0.5));
  struct Case {
    float db, ratio;
  };
  // The ratio is 10 to the power db / 20, so -20 gives 0.1 and 6.0206 doubles the level. At -80
  // and below the output counts as silent, and a value that is not a number acts like 0 dB.
  for (const Case& c : {Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{6.0206f, 2.0f}, Case{-80, 0}, Case{-200, 0},
                        Case{std::numeric_limits<float>::quiet_NaN(), 1.0f}}) {
    SCOPED_TRACE(testing::Message() << c.db << " dB");
    mixer->SetFloat("volume", c.db);
    EXPECT_NEAR(Rms(Settled(0.5)) / full, c.ratio, 0.01f);
  }
}

TEST_F(MusicBusTest, GraveLiftsTheBassOnly) {
  AudioSource* s = Source(Clip(Sine(50.0, kRate)));
  s->outputAudioMixerGroup = group;
  s->Play();
  // The second tone lies far above the bass and plays at a quarter of full scale, so one spectrum
  // shows both the lifted and the untouched range.
  AudioSource* high = Source(Clip(Sine(5000.0, kRate, kRate, 0.25f)));
  high->outputAudioMixerGroup = group;
  high->Play();
  const std::vector<float> flat = Bins(Settled(0.5));
  mixer->SetFloat("grave", 12.0f);
  const std::vector<float> lifted = Bins(Settled(0.5));
  // Turns a frequency into the nearest bin. Both spectra are read at the same bins, so any window
  // loss cancels out in the ratio.
  auto at = [](const std::vector<float>& b, double hz) { return b[static_cast<std::size_t>(std::lround(hz / BinHz()))]; };
  // Bins hold amplitudes, so decibels take a factor of 20 here: 12 dB is close to four times the
  // amplitude.
  EXPECT_NEAR(20.0 * std::log10(at(lifted, 50) / at(flat, 50)), 12.0, 1.0);
  EXPECT_NEAR(20.0 * std::log10(at(lifted, 5000) / at(flat, 5000)), 0.0, 0.5);
}

// The bus's sections against the textbook ones run in double precision on the same samples: the
// mixer reorders the sums for speed, which may move the last bits and nothing more.
TEST_F(MusicBusTest, TheFiltersAgreeWithTheTextbookSections) {
  struct Case {
    float cutoff, bass;
  };
  for (const Case& c : {Case{500.0f, 6.0f}, Case{60.0f, -12.0f}, Case{12000.0f, 0.0f}, Case{20000.0f, 24.0f}}) {
    SCOPED_TRACE(testing::Message() << "abafado " << c.cutoff << ", grave " << c.bass);
    // A new world for each case starts the filters from empty state and lines the first output
    // sample up with the first noise sample, which the comparison by index depends on.
    World fresh;
    AudioSystem& bus = fresh.GetSystem<AudioSystem>();
    std::vector<float> out;
    bus.SetOutputTap([&](std::span<const float> block) { out.insert(out.end(), block.begin(), block.end()); });
    auto* m = fresh.CreateAsset<AudioMixer>("MixerSom");
    m->Expose("abafado", c.cutoff);
    m->Expose("grave", c.bass);
    m->Expose("volume", 0.0f);
    std::vector<float> noise(kRate / 2);
    unsigned state = 3;
    for (float& v : noise) v = static_cast<float>((state = state * 1664525u + 1013904223u) >> 8) / 16777216.0f - 0.5f;
    auto* clip = fresh.CreateAsset<AudioClip>("Ruido");
    clip->SetData(noise, 1, kRate);
    auto* s = fresh.CreateGameObject("Musica")->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->clip = clip;
    s->outputAudioMixerGroup = fresh.CreateAsset<AudioMixerGroup>("Musica", m);
    s->Play();
    // Rendering 0.4 s directly takes 19200 of the clip's 24000 samples, so the clip neither loops
    // nor ends during the comparison.
    bus.Render(0.4);
    const std::vector<float> heardLeft = Channel(out, 0);
    // The loop further down indexes the noise by this size, so a wrong size has to end the test
    // here.
    ASSERT_EQ(heardLeft.size(), static_cast<std::size_t>(0.4 * kRate));

    struct Section {
      double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
      double Step(double x) {
        const double y = b0 * x + z1;
        // The order matters: z1 needs the z2 left by the previous sample, so z2 is replaced last.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
      }
    };
    std::vector<Section> chain;
    const double pi = std::numbers::pi;
    // With no bass change there is no shelf section in the chain at all.
    if (c.bass != 0.0f) {
      // A low shelf at 200 Hz. Dividing by 40 makes A the square root of the amplitude gain,
      // because the shelf's gain at the lowest frequencies is A squared: 6 dB gives A of about
      // 1.41 and a gain of about 2.
      const double A = std::pow(10.0, c.bass / 40.0), w0 = 2.0 * pi * 200.0 / kRate, cw = std::cos(w0);
      const double sa = 2.0 * std::sqrt(A) * std::sin(w0) / 2.0 * std::sqrt(2.0), a0 = (A + 1) + (A - 1) * cw + sa;
      chain.push_back({A * ((A + 1) - (A - 1) * cw + sa) / a0, 2 * A * ((A - 1) - (A + 1) * cw) / a0,
                       A * ((A + 1) - (A - 1) * cw - sa) / a0, -2 * ((A - 1) + (A + 1) * cw) / a0,
                       ((A + 1) + (A - 1) * cw - sa) / a0});
    }
    // From 20000 up the low-pass is open, so the last case is compared against the shelf alone.
    if (c.cutoff < 20000.0f) {
      const double w0 = 2.0 * pi * c.cutoff / kRate, cw = std::cos(w0);
      // These two Q values make the pair of second-order sections a fourth-order Butterworth
      // low-pass.
      for (double q : {0.54119610, 1.30656296}) {
        const double alpha = std::sin(w0) / (2.0 * q), a0 = 1.0 + alpha;
        chain.push_back({(1.0 - cw) / 2.0 / a0, (1.0 - cw) / a0, (1.0 - cw) / 2.0 / a0, -2.0 * cw / a0, (1.0 - alpha) / a0});
      }
    }
    double gain = 0.0, worst = 0.0;
    for (std::size_t i = 0; i < heardLeft.size(); ++i) {
      // The gain is raised before it is used, so the first sample is scaled by one ramp step and
      // not by zero. It is applied ahead of the filters, because the source's ramp comes before
      // the group's sections.
      gain = std::min(1.0, gain + 1.0 / AudioSystem::kRampSamples);  // the start's ramp
      double y = noise[i] * gain;
      for (Section& q : chain) y = q.Step(y);
      worst = std::max(worst, std::abs(y - heardLeft[i]));
    }
    EXPECT_LT(worst, 1e-4);
  }
}

TEST_F(MusicBusTest, AMixerWithoutTheNamesLeavesItsSoundAlone) {
  AudioMixer* plain = world.CreateAsset<AudioMixer>("Outro");
  // The only exposed name is not one the bus acts on, so the constant 0.5 must come through
  // neither filtered nor scaled.
  plain->Expose("eco", 1.0f);
  AudioMixerGroup* other = world.CreateAsset<AudioMixerGroup>("Efeitos", plain);
  AudioSource* s = Source(Clip(std::vector<float>(4800, 0.5f)));
  s->outputAudioMixerGroup = other;
  s->Play();
  EXPECT_NEAR(Play(0.1).back(), 0.5f, 1e-5f);
}

TEST_F(AudioSystemTest, SpectrumOfAPureToneProbesItsBin) {
  // Bin 40 of 1024: 40 x 24000 / 1024 Hz.
  const double hz = 40.0 * 24000.0 / 1024.0;
  AudioSource* s = Source(Clip(Sine(hz, kRate, kRate, 0.5f)));
  s->Play();
  Play(0.2);
  std::vector<float> bins(1024);
  // The window shapes spread a tone over neighbouring bins by different amounts, but the highest
  // bin must stay the tone's own.
  for (FFTWindow w : {FFTWindow::Rectangular, FFTWindow::Hamming, FFTWindow::Blackman, FFTWindow::BlackmanHarris}) {
    SCOPED_TRACE(static_cast<int>(w));
    s->GetSpectrumData(bins, 0, w);
    std::size_t peak = 0;
    for (std::size_t k = 0; k < bins.size(); ++k)
      if (bins[k] > bins[peak]) peak = k;
    EXPECT_EQ(peak, 40u);
    if (w == FFTWindow::Rectangular) {
      // The tone completes whole periods within the analysed stretch, so the rectangular window
      // puts its full amplitude of 0.5 in bin 40 and next to nothing 20 bins away.
      EXPECT_NEAR(bins[40], 0.5f, 0.01f);
      EXPECT_LT(bins[60], 0.01f);
    }
  }
  // The volume is part of what it played.
  s->volume = 0.5f;
  // Plays long enough for the analysed samples to be replaced by ones at the new volume; 0.5 * 0.5
  // then gives the 0.25 expected below.
  Play(0.2);
  s->GetSpectrumData(bins, 0, FFTWindow::Rectangular);
  EXPECT_NEAR(bins[40], 0.25f, 0.01f);
}

TEST_F(AudioSystemTest, SpectrumReadsZerosWhereItCannotAnswer) {
  AudioSource* s = Source(Clip(Sine(1000.0, kRate)));
  // The buffer is filled with 9 so that zeros prove it was written and not merely left alone.
  std::vector<float> bins(256, 9.0f);
  s->GetSpectrumData(bins, 0, FFTWindow::Rectangular);  // never played
  EXPECT_EQ(bins, std::vector<float>(256, 0.0f));
  s->Play();
  Play(0.1);
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    // A buffer of 100 is answered with zeros and a warning, while the lengths 256 and 1024 used
    // elsewhere here are accepted.
    std::vector<float> odd(100, 9.0f);
    s->GetSpectrumData(odd, 0, FFTWindow::Rectangular);
    EXPECT_EQ(odd, std::vector<float>(100, 0.0f));
    bins.assign(256, 9.0f);
    s->GetSpectrumData(bins, 1, FFTWindow::Rectangular);  // a mono clip has no channel 1
    EXPECT_EQ(bins, std::vector<float>(256, 0.0f));
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);  // once per kind
  // The override answers in place of the played samples until it is cleared, after which the real
  // spectrum is read again.
  s->SetSpectrumOverride({0.0f, 0.75f});
  s->GetSpectrumData(bins, 0, FFTWindow::Rectangular);
  EXPECT_EQ(bins[1], 0.75f);
  EXPECT_EQ(bins[2], 0.0f);  // past the override's end
  s->ClearSpectrumOverride();
  s->GetSpectrumData(bins, 0, FFTWindow::Rectangular);
  // 256 bins are 93.75 Hz apart, so 1000 Hz falls at 10.67, between bins 10 and 11. The energy is
  // shared by its neighbours, so the check is a loose lower bound.
  EXPECT_GT(bins[static_cast<std::size_t>(1000.0 * 256 / 24000)], 0.1f);
}

TEST_F(AudioSystemTest, SourcesMadeAndRemovedEveryFrameStopGrowingThePool) {
  AudioClip* tone = Clip(Sine(300.0, kRate));
  std::vector<std::size_t> capacity;
  for (int frame = 0; frame < 120; ++frame) {
    for (int k = 0; k < 6; ++k) {
      AudioSource* s = Source(tone);
      s->Play();
      // The object goes before the frame is stepped, so its voice has to be released without help
      // from the source.
      world.Destroy(&s->gameObject());
    }
    world.Step(1.0f / 60.0f);
    capacity.push_back(audio.VoiceCapacity());
  }
  // By frame 10 the pool has reached its working size, and the following hundred or so frames must
  // reuse those voices.
  EXPECT_EQ(capacity.back(), capacity[10]);
  EXPECT_LE(capacity.back(), 12u);  // the frame's six and the six fading from the frame before
  // Two frames without new sources let the remaining fades finish, which frees the last voices.
  world.RunFrames(2);
  EXPECT_EQ(audio.ActiveVoices(), 0u);
}

TEST_F(AudioSystemTest, OneShotsPlayOverTheClip) {
  AudioSource* s = Source(Clip(std::vector<float>(4800, 0.25f)));
  s->Play();
  Play(0.1);
  s->PlayOneShot(Clip(std::vector<float>(kRate / 10, 0.5f)), 0.5f);
  // Halfway through the one-shot the levels add up: 0.25 from the clip plus 0.5 * 0.5 from the
  // one-shot. The next stretch runs past its 0.1 s and leaves the clip alone.
  EXPECT_NEAR(Play(0.05).back(), 0.5f, 1e-4f);
  EXPECT_NEAR(Play(0.1).back(), 0.25f, 1e-4f);  // played out
}

TEST_F(AudioSystemTest, PlaybackTimeMovesWithTheClipAndJumps) {
  AudioSource* s = Source(Clip(Sine(100.0, 2 * kRate)), false);
  // Set before Play, which must start from here and not from the beginning. Twenty frames take it
  // to about 1.83 s, short of the 2 s end, where this source would stop because it does not loop.
  s->SetPlaybackTime(1.5);
  s->Play();
  world.RunFrames(20);
  EXPECT_NEAR(s->PlaybackTime(), 1.5 + 20.0 / 60, 1e-6);
  // A time that is not a number falls back to the start of the clip.
  s->SetPlaybackTime(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(s->PlaybackTime(), 0.0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(AudioSystemTest, TheFirstListenerEnabledIsHeardFromAndTheNextTakesOver) {
  GameObject* near = world.CreateGameObject("Perto");
  near->AddComponent<AudioListener>();
  GameObject* far = world.CreateGameObject("Longe");
  far->transform().SetPosition({0, 0, 40});
  far->AddComponent<AudioListener>();
  AudioSource* s = Source(Clip(std::vector<float>(4800, 1.0f)), true, {0, 0, 4});
  s->spatialBlend = 1.0f;
  s->maxDistance = 100.0f;
  s->Play();
  // Both listeners are active, but the first one enabled counts. It is 4 away, so the level is
  // 1/4.
  EXPECT_NEAR(Play(0.1).back(), 0.25f, 1e-4f);
  near->SetActive(false);
  // The other listener stands at 40 and the source at 4, so the distance is 36, still within the
  // maximum of 100 where the fade would be held.
  EXPECT_NEAR(Play(0.1).back(), 1.0f / 36, 1e-4f);
  world.Destroy(far);
  EXPECT_NEAR(Play(0.1).back(), 1.0f, 1e-4f);  // nobody listening: heard at full volume
  // A reactivated listener is taken up again, bringing back the distance of 4.
  near->SetActive(true);
  EXPECT_NEAR(Play(0.1).back(), 0.25f, 1e-4f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(AudioSystemTest, WithoutMixingTimeGoesOnAndNothingIsHeard) {
  AudioSource* once = Source(Clip(Sine(200.0, kRate / 4)), false);
  AudioSource* looping = Source(Clip(Sine(300.0, kRate)));
  once->Play();
  looping->Play();
  Play(0.1);
  // Only the sound is switched off: the 0.3 s that follow still count as 14400 samples and move
  // the sources on, but the tap receives nothing.
  audio.SetMixing(false);
  const long long before = audio.SamplesMixed();
  EXPECT_TRUE(Play(0.3).empty());
  EXPECT_EQ(audio.SamplesMixed() - before, 14400);
  EXPECT_FALSE(once->IsPlaying());  // its quarter second ran out unheard
  EXPECT_TRUE(looping->IsPlaying());
  EXPECT_TRUE(audio.LastFrame().empty());
  std::vector<float> bins(256, 1.0f);
  // With nothing mixed there are no recent samples to analyse, so a playing source also reads as
  // zeros.
  looping->GetSpectrumData(bins, 0, FFTWindow::Rectangular);
  EXPECT_EQ(bins, std::vector<float>(256, 0.0f));
  audio.SetMixing(true);
  // The looping source is heard again without another Play. A full-scale sine has an RMS near
  // 0.71, which leaves room for the ramp at the start.
  EXPECT_GT(Rms(Play(0.1)), 0.5f);
}

}  // namespace
}  // namespace engine
