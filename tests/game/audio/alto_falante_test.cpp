// The music speaker's cone: which player it follows, how its bands map onto the spectrum, the
// peak search and where the cone goes.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_source_get_spectrum_data_example.hpp"
#include "game/save/prefs_keys.hpp"
#include "platform/services/music_player.hpp"

namespace game {
namespace {

using Alto = AudioSourceGetSpectrumDataExample;

// A scene with both music players (their spectra injected) and a cone at rest at (0, 0.1, 0.12).
struct Cena {
  engine::World world;
  engine::AudioSource* player1 = nullptr;
  engine::AudioSource* player2 = nullptr;
  Alto* cone = nullptr;
  const engine::Vector3 repouso{0.0f, 0.1f, 0.12f};

  explicit Cena(int nSamples = 8192) {
    engine::GameObject* seletor = world.CreateGameObject("SeletorMusicaDispositivo");
    player1 = seletor->AddComponent<engine::AudioSource>();
    seletor->AddComponent<platform::services::MusicPlayer>();
    engine::GameObject* arquivos = world.CreateGameObject("MusicFileManager");
    player2 = arquivos->AddComponent<engine::AudioSource>();
    engine::GameObject* objeto = world.CreateGameObject("ConeAltoFalante");
    objeto->transform().localPosition = repouso;
    objeto->SetActive(false);
    cone = objeto->AddComponent<Alto>();
    cone->nSamples = nSamples;
    objeto->SetActive(true);
    world.Step(1.0f / 60.0f);  // the start
  }
  // Bins of a spectrum of nSamples, all 0 but the ones given.
  static std::vector<float> Bins(int n, std::initializer_list<std::pair<int, float>> niveis) {
    std::vector<float> b(static_cast<std::size_t>(n), 0.0f);
    for (auto [i, v] : niveis) b[static_cast<std::size_t>(i)] = v;
    return b;
  }
  engine::Vector3 Posicao() const { return cone->transform().localPosition; }
};

TEST(AltoFalanteTest, StartTakesBothPlayersAndHalfTheOutputRate) {
  Cena c;
  EXPECT_EQ(c.cone->sistemaSom1.Get(), c.player1);
  EXPECT_EQ(c.cone->sistemaSom2.Get(), c.player2);
  EXPECT_EQ(c.cone->speaker.Get(), &c.cone->transform());
  EXPECT_EQ(c.cone->Nyquist(), 24000.0f);
}

// Nothing stored: no player followed, no spectrum read, the cone held at rest.
TEST(AltoFalanteTest, WithNoPlayerChosenNothingIsReadAndTheConeRests) {
  Cena c;
  EXPECT_EQ(c.cone->som, 0);
  c.player1->SetSpectrumOverride(Cena::Bins(8192, {{30, 1.0f}}));
  c.player2->SetSpectrumOverride(Cena::Bins(8192, {{30, 1.0f}}));
  c.cone->altoFalanteRealista = true;
  for (int i = 0; i < 10; ++i) c.world.Step(1.0f / 60.0f);
  EXPECT_EQ(c.cone->PeakLevel(), 0.0f);
  EXPECT_EQ(c.cone->BandLevel(80.0f, 100.0f), 0.0f);
  EXPECT_EQ(c.Posicao(), c.repouso);
}

// The band's edges, held to 20 Hz .. nyquist, map to floor(f x n / nyquist); the level is the
// mean of the bins between them, both included. Bin k holds k + 1 here.
TEST(AltoFalanteTest, BandsMapOntoTheBinsBetweenTheirEdges) {
  Cena c(1024);  // 23.4375 Hz a bin
  std::vector<float> rampa(1024);
  for (std::size_t k = 0; k < rampa.size(); ++k) rampa[k] = static_cast<float>(k + 1);
  c.player2->SetSpectrumOverride(rampa);
  c.cone->som = 2;
  c.cone->altoFalanteRealista = true;
  c.world.Step(1.0f / 60.0f);
  struct Caso {
    const char* nome;
    float lo, hi, nivel;
  };
  const float fim = 1024.0f;
  for (const Caso& k : std::initializer_list<Caso>{
           {"below 20 Hz reads the 20 Hz bin", 1.0f, 4.0f, 1.0f},
           {"100 to 200 Hz: bins 4 to 8", 100.0f, 200.0f, 7.0f},
           {"the default top band", 298.0f, 301.0f, 13.0f},
           {"hi under lo is held to lo", 300.0f, 100.0f, 13.0f},
           {"up to nyquist ends on the last bin", 23990.0f, 24000.0f, fim},
           {"wholly past nyquist reads the last bin", 30000.0f, 40000.0f, fim},
           {"no number reads from 20 Hz", std::numeric_limits<float>::quiet_NaN(), 30.0f, 1.5f},
           {"infinite edges stay in the buffer", -INFINITY, INFINITY, (1.0f + fim) / 2.0f},
       }) {
    SCOPED_TRACE(k.nome);
    EXPECT_FLOAT_EQ(c.cone->BandLevel(k.lo, k.hi), k.nivel);
  }
}

// Editor values that reach far past the spectrum's end still read only bins inside it.
TEST(AltoFalanteTest, NoEditorValueReadsPastTheEnd) {
  Cena c(64);
  c.player1->SetSpectrumOverride(Cena::Bins(64, {{63, 2.0f}}));
  c.cone->som = 1;
  c.cone->fidelity = 5000.0f;
  c.cone->samplesLength = 40;
  c.cone->maxFreq = 0.0f;
  c.cone->altoFalanteRealista = true;
  c.world.Step(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(c.cone->BandLevel(25001.0f, 30001.0f), 2.0f);
  EXPECT_FLOAT_EQ(c.cone->BandLevel(20001.0f, 25001.0f), 2.0f / 11.0f) << "bins 53 to 63";
  // A maximum of 0 weighs every later peak at the crossover's far end: nothing moves, nothing breaks.
  EXPECT_EQ(c.cone->PeakLevel(), 0.0f);
  EXPECT_TRUE(std::isfinite(c.cone->PeakFrequency()));
  EXPECT_EQ(c.Posicao(), c.repouso);
}

// 8192 bins of 2.9297 Hz. The strongest band wins and its level is weighted by the crossover at
// the peak found before it: the first peak of a frame at 0.
TEST(AltoFalanteTest, ThePeakIsTheStrongestBandWeightedAtThePreviousPeak) {
  Cena c;
  c.cone->som = 1;
  c.cone->altoFalanteRealista = true;
  c.cone->crossover = engine::AnimationCurve::Linear({{0.0f, 1.0f}, {1.0f, 0.0f}});
  // Bin 20 (58.6 Hz): bands 19 (58..61 Hz, bins 19-20) and 20 (61..64, bins 20-21) read 0.5.
  c.player1->SetSpectrumOverride(Cena::Bins(8192, {{20, 1.0f}}));
  c.world.Step(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(c.cone->PeakFrequency(), 59.5f) << "an equal band later does not replace it";
  EXPECT_FLOAT_EQ(c.cone->PeakLevel(), 0.5f) << "the first peak weighs 1";

  // A louder bin at 249 Hz (bin 85) is read by two bands: 247..250 Hz (bins 84-85) and 250..253
  // (bins 85-86), 2 each. The first raises the peak to 2 x w(59.5 / 300); the second's raw 2 beats
  // that weighted level and is weighted at the first one's 248.5 Hz, not at its own 251.5.
  c.player1->SetSpectrumOverride(Cena::Bins(8192, {{20, 1.0f}, {85, 4.0f}}));
  c.world.Step(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(c.cone->PeakFrequency(), 251.5f);
  EXPECT_NEAR(c.cone->PeakLevel(), 2.0f * (1.0f - 248.5f / 300.0f), 1e-5f);
}

// The cone moves back along Y (or Z, which wins with both on) by level x excursion x sin(t f),
// and stays at its last offset once the effect is turned off.
TEST(AltoFalanteTest, TheConeMovesWithThePeakAndStaysWhenTheEffectEnds) {
  Cena c;
  c.cone->som = 2;
  c.cone->excursion = 0.1f;
  c.cone->altoFalanteRealista = true;
  c.player2->SetSpectrumOverride(Cena::Bins(8192, {{20, 1.0f}}));
  c.world.Step(1.0f / 60.0f);
  auto desvio = [&c] {
    return c.cone->PeakLevel() * 0.1f *
           std::sin(static_cast<float>(engine::Time::CurrentTime()) * c.cone->PeakFrequency());
  };
  const float d = desvio();
  ASSERT_NE(d, 0.0f);
  EXPECT_NEAR(c.Posicao().y, c.repouso.y - d, 1e-6f);
  EXPECT_EQ(c.Posicao().z, c.repouso.z);

  c.cone->batidaCimaBaixo = true;
  c.world.Step(1.0f / 60.0f);
  const engine::Vector3 ultima = c.Posicao();
  EXPECT_EQ(ultima.y, c.repouso.y) << "the second position replaces the first";
  EXPECT_NEAR(ultima.z, c.repouso.z - desvio(), 1e-6f);

  c.cone->altoFalanteRealista = false;
  for (int i = 0; i < 5; ++i) c.world.Step(1.0f / 60.0f);
  EXPECT_EQ(c.Posicao(), ultima);
}

// What the player really plays: a bass note at 58.6 Hz through the mixer puts the peak there.
TEST(AltoFalanteTest, FollowsTheBassOfWhatThePlayerReallyPlays) {
  Cena c;
  engine::AudioClip* grave = c.world.CreateAsset<engine::AudioClip>("Grave");
  std::vector<float> amostras(48000);
  for (std::size_t i = 0; i < amostras.size(); ++i)
    amostras[i] = 0.5f * std::sin(2.0f * 3.14159265f * 20.0f * 48000.0f / 16384.0f * static_cast<float>(i) / 48000.0f);
  grave->SetData(std::move(amostras), 1, 48000);
  c.player1->gameObject().GetComponent<platform::services::MusicPlayer>()->wanted = [] { return true; };
  c.player1->clip = grave;
  c.player1->loop = true;
  c.player1->Play();
  c.cone->som = 1;
  c.cone->altoFalanteRealista = true;
  for (int i = 0; i < 30; ++i) c.world.Step(1.0f / 60.0f);
  EXPECT_NEAR(c.cone->PeakFrequency(), 59.5f, 3.0f);
  EXPECT_GT(c.cone->PeakLevel(), 0.1f);
}

}  // namespace
}  // namespace game
