// The car's sound player: its source switched on half a second after the start (and muted on a
// showroom car), the sounds its clips ask for by message, and the drawn change sounds.
#include "game/car/eventos_carro_animacao.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/log/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "tests/game/car/carro_fixture.hpp"

namespace game::test {
namespace {

// Seconds per frame. RunFor takes a frame rate instead, so the tests pass 1 / kPasso, which is 50
// frames a second.
constexpr float kPasso = 0.02f;

// Reuses a clip that already has this name, so asking for Roda0 twice gives one asset and not two
// that share a name.
engine::Ref<engine::AudioClip> Clip(engine::World& world, const std::string& nome) {
  if (auto* clip = world.FindAsset<engine::AudioClip>(nome)) return clip;
  return world.CreateAsset<engine::AudioClip>(nome);
}

std::vector<engine::Ref<engine::AudioClip>> Clips(engine::World& world, const std::string& base, int qtd) {
  std::vector<engine::Ref<engine::AudioClip>> out;
  for (int i = 0; i < qtd; ++i) out.push_back(Clip(world, base + std::to_string(i)));
  return out;
}

std::vector<std::string> Tocados(const engine::AudioSource& fonte) {
  std::vector<std::string> nomes;
  for (const auto& tiro : fonte.OneShotsPlayed()) nomes.push_back(tiro.clip ? tiro.clip->name : "<none>");
  return nomes;
}

// An object like a car's body: a source that starts off, and the player with its clips. The lists
// hold more clips than are drawn from, to show which ones can come up.
struct Corpo {
  // The world owns the object and its components, so these pointers are good only while that world
  // lives.
  engine::GameObject* objeto = nullptr;
  engine::AudioSource* fonte = nullptr;
  EventosCarroAnimacao* eventos = nullptr;
};

Corpo CriarCorpo(engine::World& world) {
  Corpo c;
  c.objeto = world.CreateGameObject("Carroceria");
  c.fonte = c.objeto->AddComponent<engine::AudioSource>();
  c.fonte->playOnAwake = false;
  c.fonte->SetEnabled(false);
  c.eventos = c.objeto->AddComponent<EventosCarroAnimacao>();
  c.eventos->abrirPortaCarro = Clip(world, "AbrirPorta");
  c.eventos->fecharPortaCarro = Clip(world, "FecharPorta");
  c.eventos->abrirPortaMalaCarro = Clip(world, "AbrirMala");
  c.eventos->fecharPortaMalaCarro = Clip(world, "FecharMala");
  // Five rim clips and six sound system clips, against draws from the first three and the first
  // four. Hearing Roda3 or Som4 would mean the draw reaches too far.
  c.eventos->somMudarRoda = Clips(world, "Roda", 5);
  c.eventos->somMudarCaixaSom = Clips(world, "Som", 6);
  return c;
}

class EventosCarroAnimacaoTest : public ::testing::Test {
 protected:
  // Started and switched on.
  Corpo Ligado() {
    Corpo c = CriarCorpo(world);
    // Runs past the half-second delay, so the source is already on when the test gets the object.
    world.RunFor(0.6, 1 / kPasso);
    return c;
  }

  engine::World world;
};

TEST_F(EventosCarroAnimacaoTest, TheSourceComesOnHalfASecondAfterTheStartAndSoundsBeforeAreDropped) {
  Corpo c = CriarCorpo(world);
  engine::LogCapture log;
  world.Step(kPasso);  // starts
  EXPECT_TRUE(c.eventos->IsInvoking("AtivarAudioSource"));
  // 0.02 s for the first step plus 0.46 s makes 0.48 s, just short of the switch-on. The 0.06 s
  // further down takes it to 0.54 s, just past it.
  world.RunFor(0.46, 1 / kPasso);
  EXPECT_FALSE(c.fonte->Enabled());
  c.eventos->AbrirPortaCarro();
  c.objeto->SendMessage("SomEfeitoSom");
  EXPECT_TRUE(c.fonte->OneShotsPlayed().empty());

  world.RunFor(0.06, 1 / kPasso);
  EXPECT_TRUE(c.fonte->Enabled());
  EXPECT_FALSE(c.eventos->IsInvoking("AtivarAudioSource"));
  c.eventos->AbrirPortaCarro();
  // Only the sound asked for after the switch-on is listed, so the two earlier ones were dropped,
  // not held back for later.
  EXPECT_EQ(Tocados(*c.fonte), std::vector<std::string>{"AbrirPorta"});
  // Sounds dropped while the source is off are normal at the start and must not log anything.
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(EventosCarroAnimacaoTest, AShowroomCarsPlayerStaysMuted) {
  struct Caso {
    const char* nome;
    bool comCarro;
    bool carroMenu;
    bool mudo;
  };
  const std::vector<Caso> casos = {
      {"showroom car", true, true, true},
      {"play car", true, false, false},
      {"no car", false, false, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // A new world for each row keeps the car of one row from deciding the next, which matters most
    // for the row without a car.
    engine::World mundo;
    CriarCena(mundo);
    if (caso.comCarro) {
      ModeloCarro modelo;
      modelo.carroMenu = caso.carroMenu;
      CriarCarro(mundo, modelo);
    }
    Corpo c = CriarCorpo(mundo);
    mundo.RunFor(0.6, 1 / kPasso);
    // Muting does not replace the switch-on: the showroom car's source is enabled like the others
    // and only makes no sound.
    EXPECT_TRUE(c.fonte->Enabled());
    EXPECT_EQ(c.fonte->mute, caso.mudo);
  }
}

// The body's clips reach the player by message; each sound is a one-shot over what is playing.
TEST_F(EventosCarroAnimacaoTest, TheClipsMessagesPlayTheirSoundsOverWhatIsPlaying) {
  Corpo c = Ligado();
  c.fonte->clip = Clip(world, "Musica");
  // Looping keeps the music going however long the test runs, so if it stops, a sound effect has
  // stopped it.
  c.fonte->loop = true;
  c.fonte->Play();
  struct Caso {
    const char* mensagem;
    std::vector<std::string> podem;  // the clips the message may play
  };
  const std::vector<Caso> casos = {
      {"AbrirPortaCarro", {"AbrirPorta"}},
      {"FecharPortaCarro", {"FecharPorta"}},
      {"SomEfeitoRodas", {"Roda0", "Roda1", "Roda2"}},
      {"SomEfeitoSom", {"Som0", "Som1", "Som2", "Som3"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.mensagem);
    c.fonte->ClearOneShotsPlayed();
    c.objeto->SendMessage(caso.mensagem);
    const std::vector<std::string> tocados = Tocados(*c.fonte);
    // Stops the test if nothing was played, since the lines below read the first entry.
    ASSERT_EQ(tocados.size(), 1u);
    EXPECT_NE(std::find(caso.podem.begin(), caso.podem.end(), tocados[0]), caso.podem.end()) << tocados[0];
  }
  EXPECT_TRUE(c.fonte->IsPlaying());
  EXPECT_EQ(c.fonte->TimesPlayed(), 1);  // the music was not restarted
}

TEST_F(EventosCarroAnimacaoTest, ChangeSoundsAreDrawnEvenlyFromTheFirstOfTheirList) {
  struct Caso {
    const char* nome;
    void (EventosCarroAnimacao::*tocar)();
    std::string base;
    int sorteados;
  };
  const std::vector<Caso> casos = {
      {"rims", &EventosCarroAnimacao::SomEfeitoRodas, "Roda", EventosCarroAnimacao::kSorteioSomMudarRoda},
      {"sound systems", &EventosCarroAnimacao::SomEfeitoSom, "Som", EventosCarroAnimacao::kSorteioSomMudarCaixaSom},
  };
  Corpo c = Ligado();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    c.fonte->ClearOneShotsPlayed();
    // Three rim clips make 3000 draws and four sound system clips 4000, so each clip should come
    // up about 1000 times. The spread of such a count is under 30, which makes the margin of 100
    // more than three times that.
    const int porClip = 1000;
    for (int i = 0; i < caso.sorteados * porClip; ++i) (c.eventos->*caso.tocar)();
    std::map<std::string, int> contagem;
    for (const std::string& nome : Tocados(*c.fonte)) ++contagem[nome];
    // Must come before the lookups below, because indexing the map adds a missing name with a
    // count of zero. The size also catches a clip from beyond the drawn ones.
    ASSERT_EQ(contagem.size(), static_cast<std::size_t>(caso.sorteados));
    for (int k = 0; k < caso.sorteados; ++k) EXPECT_NEAR(contagem[caso.base + std::to_string(k)], porClip, 100) << k;
  }
}

TEST_F(EventosCarroAnimacaoTest, ASeedReplaysTheSameChangeSounds) {
  Corpo c = Ligado();
  auto tocar = [&c](std::uint64_t semente) {
    // The player draws from the current generator, so setting its seed fixes both kinds of sound.
    // They are drawn in turn below, so the replay covers the mixed order as well.
    engine::Random::Current().SetSeed(semente);
    c.fonte->ClearOneShotsPlayed();
    for (int i = 0; i < 30; ++i) {
      c.eventos->SomEfeitoSom();
      c.eventos->SomEfeitoRodas();
    }
    return Tocados(*c.fonte);
  };
  const std::vector<std::string> primeira = tocar(7);
  EXPECT_EQ(tocar(7), primeira);
  EXPECT_NE(tocar(8), primeira);
}

// A template with fewer clips than are drawn from: a draw past the list plays nothing and says so.
TEST_F(EventosCarroAnimacaoTest, ADrawPastAShortListPlaysNothing) {
  Corpo c = Ligado();
  // One clip against a draw among three: a draw of 0 plays Roda0, while 1 and 2 fall past the end
  // of the list.
  c.eventos->somMudarRoda = Clips(world, "Roda", 1);
  engine::LogCapture log;
  const int vezes = 60;
  for (int i = 0; i < vezes; ++i) c.eventos->SomEfeitoRodas();
  const std::vector<std::string> tocados = Tocados(*c.fonte);
  EXPECT_GT(tocados.size(), 0u);
  EXPECT_EQ(std::count(tocados.begin(), tocados.end(), "Roda0"), static_cast<long>(tocados.size()));
  // Each draw either plays or warns, never both or neither. If 20 of the 60 play, there must be 40
  // warnings.
  EXPECT_EQ(static_cast<int>(tocados.size()) + log.Count(engine::LogLevel::Warning), vezes);
}

TEST_F(EventosCarroAnimacaoTest, WithoutAnAudioSourceItWarnsOnceAndStaysSilent) {
  engine::GameObject* objeto = world.CreateGameObject("Carroceria");
  auto* eventos = objeto->AddComponent<EventosCarroAnimacao>();
  eventos->abrirPortaCarro = Clip(world, "AbrirPorta");
  engine::LogCapture log;
  world.RunFor(0.6, 1 / kPasso);
  objeto->SendMessage("AbrirPortaCarro");
  eventos->FecharPortaMalaCarro();
  // One warning covers the whole run: the start, the message and the direct call together add up
  // to one, even though the boot's clip was not set either.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace game::test
