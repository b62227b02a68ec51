// The horn: a press on its object sounds it once.
#include "game/car/buzina.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/ui_events.hpp"

namespace game {
namespace {

// The constructor builds the horn but runs no step, so each test decides when the horn starts.
class BuzinaTest : public ::testing::Test {
 protected:
  BuzinaTest() {
    objeto = world.CreateGameObject("Buzina");
    // The horn has to find a source on its own object when it starts, so the source goes on first
    // and the first test checks that this very one was taken.
    fonte = objeto->AddComponent<engine::AudioSource>();
    fonte->playOnAwake = false;
    buzina = objeto->AddComponent<Buzina>();
    buzina->SomBuzina = world.CreateAsset<engine::AudioClip>("SomBuzina");
  }

  // The horn's one-shots so far.
  std::size_t Buzinadas() const { return fonte->OneShotsPlayed().size(); }

  // Sends a lone down event with a chosen button and pointer id, where UiEvents::Press would add
  // the up and the click.
  void Descer(engine::PointerButton botao, int ponteiro) {
    engine::PointerEventData data;
    data.button = botao;
    data.pointerId = ponteiro;
    engine::UiEvents::Send(engine::PointerEventKind::Down, *objeto, data);
  }

  engine::World world;
  engine::GameObject* objeto = nullptr;
  engine::AudioSource* fonte = nullptr;
  Buzina* buzina = nullptr;
};

TEST_F(BuzinaTest, EachPressSoundsTheHornOnceOnItsOwnSource) {
  world.Step(0.02f);
  EXPECT_EQ(buzina->Source.Get(), fonte);
  engine::UiEvents::Press(*objeto);  // down, up and click: only the down sounds
  ASSERT_EQ(Buzinadas(), 1u);
  EXPECT_EQ(fonte->OneShotsPlayed()[0].clip, buzina->SomBuzina);
  engine::UiEvents::Press(*objeto);
  EXPECT_EQ(Buzinadas(), 2u);
}

TEST_F(BuzinaTest, OnlyAFingerOrTheLeftButtonAfterTheStartSoundsIt) {
  Descer(engine::PointerButton::Left, -1);  // not started yet: no source taken
  EXPECT_EQ(Buzinadas(), 0u);
  world.Step(0.02f);
  struct Caso {
    const char* nome;
    engine::PointerButton botao;
    int ponteiro;
    bool soa;
  };
  // The finger arrives as the left button with id 0, while the mouse rows carry ids -1 to -3. Ids
  // differ between the two sounding rows, so the id alone must not silence the horn.
  const std::vector<Caso> casos = {
      {"left button", engine::PointerButton::Left, -1, true},
      {"finger", engine::PointerButton::Left, 0, true},
      {"right button", engine::PointerButton::Right, -2, false},
      {"middle button", engine::PointerButton::Middle, -3, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Without the clearing, the second row would count 2 and the silent rows would inherit earlier
    // sounds.
    fonte->ClearOneShotsPlayed();
    Descer(caso.botao, caso.ponteiro);
    EXPECT_EQ(Buzinadas(), caso.soa ? 1u : 0u);
  }
}

TEST_F(BuzinaTest, AHornWithoutASourceWarnsAtItsStartAndStaysSilent) {
  engine::GameObject* outro = world.CreateGameObject("BuzinaMuda");
  auto* muda = outro->AddComponent<Buzina>();
  muda->SomBuzina = buzina->SomBuzina;
  // The fixture's own horn starts in the same step but has a source, so the single warning belongs
  // to the mute one.
  engine::LogCapture log;
  world.Step(0.02f);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  engine::UiEvents::Press(*outro);
  // Still 1: the press on the mute horn adds no second warning.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace game
