/*
 * Runs the play scene's hub component inside a small simulated world and checks three things: the
 * references it collects at start, what it updates from frame to frame, and what its methods do
 * when called directly. Most tests call Iniciar to load and start the scene, set a speed, flag or
 * tank by hand, step the world and read the scene objects. State that the start itself reads has
 * to be in place earlier, through Gravar, the device or the options of Iniciar. Two tests use
 * Carregar instead, so that their own first step runs the start. The Instance test builds a bare
 * world without the scene.
 */
#include "game/play/game_controller.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "platform/shadow/blob_shadow.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "tests/content/cena_jogo_fixture.hpp"

namespace game::test {
namespace {

using engine::Vector3;

// Both accessors look their object up on each call, so a loop that calls Iniciar again gets the
// objects of the current run. They dereference without a check: use them only once a car and a
// player have been found.
class GameControllerTest : public CenaJogoTeste {
 protected:
  platform::CarController& Controle() { return *CarroAtual().carro.vexoCarScript; }
  engine::Transform& Jogador() { return cena.hub->playerComponentes.player->transform(); }
};

// ---- start -------------------------------------------------------------------------------------

TEST_F(GameControllerTest, TheScenesStartOrderLetsTheHubFindTheSpawnedCarAndCharacter) {
  Iniciar();
  GameController& hub = *cena.hub;
  // Fatal, because the references taken below need a car to exist.
  ASSERT_NE(Carro::Instance(), nullptr);
  Carro& carro = CarroAtual();
  PersonagemController& personagem = Personagem();

  // Compares addresses, so the hub must hold the spawned object itself and not an equal-looking
  // one.
  EXPECT_EQ(hub.carro.Get(), &carro.gameObject());
  EXPECT_EQ(hub.posPlayer, carro.player.posPlayerFora);
  EXPECT_EQ(hub.posPlayerDentro, carro.player.posPlayerDentro);
  EXPECT_EQ(hub.playerComponentes.player, personagem.personagem.player);
  EXPECT_EQ(hub.playerComponentes.AnimPlayer.Get(), personagem.personagem.player->GetComponent<engine::Animator>());
  EXPECT_EQ(hub.playerComponentes.ShadowPlayer, personagem.sombra.projetorSombra);

  // Each pair holds the hub's reference first and the character's second, the order the structured
  // binding below relies on.
  const std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>>> ik = {
      {hub.ik.HandIKL, personagem.ik.HandIKL},   {hub.ik.HandPoleL, personagem.ik.HandPoleL},
      {hub.ik.HandIKR, personagem.ik.HandIKR},   {hub.ik.HandPoleR, personagem.ik.HandPoleR},
      {hub.ik.LegIKL, personagem.ik.LegIKL},     {hub.ik.LegPoleL, personagem.ik.LegPoleL},
      {hub.ik.LegIKR, personagem.ik.LegIKR},     {hub.ik.LegPoleR, personagem.ik.LegPoleR},
  };
  for (const auto& [doHub, doPersonagem] : ik) {
    // Two empty references would compare equal and pass, and the name is read on the next line, so
    // the character's side must be set first.
    ASSERT_TRUE(doPersonagem);
    SCOPED_TRACE(doPersonagem->name);
    EXPECT_EQ(doHub, doPersonagem);
  }

  // The hub hands the character's own anchors to the two on-foot cameras: view 1 gets the 01 pair
  // and view 2 the 02 pair.
  const auto* visao1 = cena.visao01->GetComponent<platform::OrbitFollowCamera>();
  const auto* visao2 = cena.visao02->GetComponent<platform::OrbitFollowCamera>();
  EXPECT_EQ(visao1->follow, personagem.cameraAux.seguir01);
  EXPECT_EQ(visao1->lookAt, personagem.cameraAux.focus01);
  EXPECT_EQ(visao2->follow, personagem.cameraAux.seguir02);
  EXPECT_EQ(visao2->lookAt, personagem.cameraAux.focus02);
}

TEST_F(GameControllerTest, WithoutTheStartOrderTheHubStartsBeforeAnyCarExists) {
  // Created ahead of Iniciar, because the message is written during the start.
  engine::LogCapture log;
  Iniciar({.ordemDeInicio = false});
  EXPECT_FALSE(cena.hub->carro);
  EXPECT_FALSE(cena.hub->playerComponentes.player);
  EXPECT_TRUE(log.ContainsSubstring("GameController: nenhum carro atual ao iniciar"));
}

TEST_F(GameControllerTest, StartResetsTheSlidesAndHidesTheInCarHud) {
  // Only loads the scene. The flags are set to true before the first step, so finding them false
  // afterwards shows that the start cleared them.
  Carregar();
  cena.hub->entrandoCarro = true;
  cena.hub->saindoCarro = true;
  world.Step(kPasso);
  EXPECT_FALSE(cena.hub->entrandoCarro);
  EXPECT_FALSE(cena.hub->saindoCarro);
  EXPECT_FALSE(cena.canvasCarro->ActiveSelf());
}

TEST_F(GameControllerTest, TheFadeCoversTheFirstThreeSeconds) {
  Iniciar();
  EXPECT_TRUE(cena.fade->ActiveSelf());
  // 2.9 s and then 3.1 s bracket the three-second mark, so the test does not hang on the exact
  // frame in which the fade goes.
  world.RunFor(2.9);
  EXPECT_TRUE(cena.fade->ActiveSelf());
  world.RunFor(0.2);
  EXPECT_FALSE(cena.fade->ActiveSelf());
  // The hiding is a delayed call looked up by its name. Once it has run, none may be left pending.
  EXPECT_FALSE(cena.hub->IsInvoking("EsconderFade"));
}

TEST_F(GameControllerTest, TheAudioListenerMovesOntoTheCharacterWithAZeroRotation) {
  Iniciar();
  const engine::Transform& ouvinte = cena.ouvinte->transform();
  EXPECT_EQ(ouvinte.Parent(), &Personagem().transform());
  EXPECT_EQ(ouvinte.localPosition, Vector3::Zero());
  // Four zeros are not the identity rotation, whose w is 1, so the stored value is compared
  // exactly here and its effect is checked separately below.
  EXPECT_EQ(ouvinte.localRotation, engine::Quaternion(0, 0, 0, 0));
  // Read as no turn from the parent.
  EXPECT_LT(engine::Quaternion::Angle(ouvinte.Rotation(), Personagem().transform().Rotation()), 1e-3f);
}

TEST_F(GameControllerTest, SmallDevicesLoseTheCharactersShadow) {
  struct Caso {
    int memoriaMB;
    bool sombraAtiva;
  };
  // 1500 MB still counts as small and 1501 MB is the first size that keeps the shadow, so the
  // limit is inclusive.
  for (const Caso& caso : std::vector<Caso>{{1500, false}, {1024, false}, {1501, true}}) {
    SCOPED_TRACE("memory " + std::to_string(caso.memoriaMB) + " MB");
    // Set before Iniciar, since the shadow is checked right after it with no further step.
    world.Device().systemMemorySizeMB = caso.memoriaMB;
    Iniciar();
    EXPECT_EQ(cena.hub->playerComponentes.ShadowPlayer->gameObject().ActiveSelf(), caso.sombraAtiva);
  }
}

TEST_F(GameControllerTest, ThePoliceLightControlComesOnOnlyForAPoliceCarInSkin2) {
  struct Caso {
    const char* nome;
    int idCarro;  // 0 Picape (no police skin), 1 Sedan (skin 2 is police)
    int skin;
    bool ativoNaCena;
    bool ativo;
  };
  // The last two rows differ only in how the scene has the object, and each ends as it began: for
  // a car without a police skin the hub does not switch it off.
  const std::vector<Caso> casos = {
      {"police car, skin 2", 1, 2, false, true},
      {"police car, skin 1", 1, 1, false, false},
      {"car without a police skin, skin 2, off in the scene", 0, 2, false, false},
      {"car without a police skin, skin 2, on in the scene", 0, 2, true, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Stored before Iniciar so that the spawned car already has the choice. The skin is saved per
    // car id, so both calls must name the same car.
    Gravar([&](SaveController& s) {
      s.SetCarroEscolhido(caso.idCarro);
      s.SetSkinCarro(caso.idCarro, caso.skin);
    });
    Iniciar({.girFlexAtivo = caso.ativoNaCena});
    ASSERT_EQ(CarroAtual().carro.idCarro, caso.idCarro);
    EXPECT_EQ(cena.girFlex->ActiveSelf(), caso.ativo);
  }
}

TEST_F(GameControllerTest, TheTrunkSliderStartsAtTheCarsLastOpening) {
  // A car of the scene's own: the spawner in test mode creates only the character.
  Iniciar({.testMode = true, .carroNaCena = "Hatch", .portaMalaFloat = 0.6f});
  EXPECT_EQ(CarroAtual().gameObject().name, "Hatch(Clone)");
  // The value comes from the portaMalaFloat given to the scene's car, so 0.6 there must read 0.6
  // on the slider.
  EXPECT_FLOAT_EQ(cena.portaMala->Value(), 0.6f);
}

// ---- the exit button ---------------------------------------------------------------------------

TEST_F(GameControllerTest, TheExitButtonShowsOnlyToASeatedPlayerWhenTheCarIsAlmostStillWithTheDriverDoorClosed) {
  struct Caso {
    float kmh;
    bool portaFL;
    bool mostrado;
  };
  // 0.05 km/h still shows the button and 0.1 km/h does not, so the limit lies above the first and
  // excludes the second. An open driver door hides it even at a standstill.
  const std::vector<Caso> casos = {
      {0.0f, false, true}, {0.05f, false, true}, {0.1f, false, false}, {30.0f, false, false},
      {0.0f, true, false}, {0.05f, true, false}, {30.0f, true, false},
  };
  using Estado = GameController::EstadoCarro;
  for (const Estado estado : {Estado::APe, Estado::Entrando, Estado::NoCarro}) {
    Iniciar();
    GameController& hub = *cena.hub;
    // The states are reached through the hub's own calls. The seated case passes through Entrando
    // first and then calls DentroCarro directly, which saves waiting for the sequence.
    if (estado != Estado::APe) hub.EntrarCarro();
    if (estado == Estado::NoCarro) hub.DentroCarro();
    ASSERT_EQ(hub.Estado(), estado);
    // The speed is set by hand here, as the vehicle package would report it: without its body the
    // car controller does not measure one of its own.
    world.DestroyImmediate(CarroAtual().gameObject().GetComponent<engine::Rigidbody>());
    for (const Caso& caso : casos) {
      SCOPED_TRACE(std::string(estado == Estado::NoCarro ? "seated, " : "not seated, ") + std::to_string(caso.kmh) +
                   " km/h, driver door " + (caso.portaFL ? "open" : "closed"));
      Controle().speed = caso.kmh;
      CarroAtual().portas.portaFL = caso.portaFL;
      // The button is switched in the frame update, so new values show only after a step.
      world.Step(kPasso);
      EXPECT_EQ(cena.botaoSair->ActiveSelf(), caso.mostrado && estado == Estado::NoCarro);
    }
  }
}

// ---- sliding into and out of the seat ----------------------------------------------------------

TEST_F(GameControllerTest, TheSlideCoversVelTimesTheFrameOfTheRemainingDistance) {
  struct Caso {
    const char* nome;
    bool entrando;
    float frame;
    float restante;  // share of the distance left after one frame
  };
  // One frame covers a share of 1.2 times its length. At 60 fps that is 1.2 / 60 = 0.02, which
  // leaves 0.98. A frame of 1 / 1.2 s gives exactly 1, and one of 2 s gives 2.4, which is clamped
  // to 1 so that the player lands on the target and does not overshoot it.
  const std::vector<Caso> casos = {
      {"into the seat at 60 fps", true, 1.0f / 60.0f, 0.98f},
      {"out of the car at 60 fps", false, 1.0f / 60.0f, 0.98f},
      {"into the seat, a frame of 1 / 1.2 s", true, 1.0f / 1.2f, 0.0f},
      {"out of the car, a frame of 2 s", false, 2.0f, 0.0f},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Iniciar();
    // Long frames count in full here, so that the clamp of the factor shows.
    world.GetTime().maximumDeltaTime = 10.0f;
    GameController& hub = *cena.hub;
    // Getting in slides towards the seat point, getting out towards the point outside the car.
    const engine::Transform& alvo = caso.entrando ? *hub.posPlayerDentro : *hub.posPlayer;
    // The offset (4, 0, -3) puts the player 5 units away, so a 60 fps frame should leave about
    // 4.9. Dividing by the starting distance makes the check independent of that length.
    Jogador().SetPosition(alvo.Position() + Vector3(4, 0, -3));
    const float antes = Vector3::Distance(Jogador().Position(), alvo.Position());
    // Both flags are written, so that just one direction is active during the step.
    hub.entrandoCarro = caso.entrando;
    hub.saindoCarro = !caso.entrando;
    world.Step(caso.frame);
    EXPECT_NEAR(Vector3::Distance(Jogador().Position(), alvo.Position()) / antes, caso.restante, 1e-5f);
  }
}

TEST_F(GameControllerTest, WithoutASlideThePlayerStaysPut) {
  Iniciar();
  Jogador().SetPosition({1, 2, 3});
  // Read back instead of reusing the literal, since setting a world position under a parent can
  // round it.
  const Vector3 antes = Jogador().Position();
  world.RunFrames(30);
  EXPECT_EQ(Jogador().Position(), antes);
}

// ---- fuel gauge --------------------------------------------------------------------------------

TEST_F(GameControllerTest, TheFuelGaugeShowsTheTanksShareRedAtAThirdOrLess) {
  struct Caso {
    float litros;
    float capacidade;
    float fill;
    bool vermelho;
  };
  // The fill is litres over capacity, kept within 0 and 1: 80 of 50 would be 1.6 and shows 1. A
  // capacity of zero gives an empty gauge, not the result of a division by zero. Red still holds
  // at 0.3 and has turned green at 0.31.
  const std::vector<Caso> casos = {
      {30.0f, 100.0f, 0.3f, true}, {31.0f, 100.0f, 0.31f, false}, {50.0f, 50.0f, 1.0f, false},
      {80.0f, 50.0f, 1.0f, false}, {0.0f, 50.0f, 0.0f, true},     {20.0f, 0.0f, 0.0f, true},
      {0.0f, 0.0f, 0.0f, true},
  };
  Iniciar();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.litros) + " of " + std::to_string(caso.capacidade) + " litres");
    Controle().fuelTank = caso.litros;
    Controle().fuelTankCapacity = caso.capacidade;
    // Five seconds is short of the wait in the frame update, so this shows that a direct call
    // refreshes at once and also restarts the timer.
    cena.hub->tempoGasolinaUI = 5.0f;
    cena.hub->AtualizarGasolinaCarroUI();
    EXPECT_FLOAT_EQ(cena.gasolina->FillAmount(), caso.fill);
    EXPECT_EQ(cena.gasolina->color, caso.vermelho ? engine::Color::Red() : engine::Color::Green());
    EXPECT_EQ(cena.hub->tempoGasolinaUI, 0.0f);
  }
}

TEST_F(GameControllerTest, TheFuelGaugeIsRefreshedAtStartAndThenOnlyAfterMoreThanTenSeconds) {
  // Quarter-second frames add up to exactly 10 s.
  constexpr float kQuarto = 0.25f;
  Carregar();
  world.Step(kQuarto);  // the hub starts, then its first update
  // The gauge shows the tank as it was at start.
  const float noInicio = Controle().fuelTank / Controle().fuelTankCapacity;
  EXPECT_FLOAT_EQ(cena.gasolina->FillAmount(), noInicio);
  // 40 of 40 makes a share of exactly 1, the value the gauge must show once it refreshes.
  Controle().fuelTankCapacity = 40.0f;
  Controle().fuelTank = 40.0f;
  // The first step already counted 0.25 s, so 39 more make 40 × 0.25 = 10 s. A quarter is exact in
  // binary, which allows the exact comparison. Ten is not more than ten, so the gauge keeps its
  // old value.
  for (int i = 0; i < 39; ++i) world.Step(kQuarto);
  EXPECT_EQ(cena.hub->tempoGasolinaUI, 10.0f);
  EXPECT_FLOAT_EQ(cena.gasolina->FillAmount(), noInicio);
  // Now the timer passes ten seconds, at 10.25, so the gauge refreshes and the timer returns to
  // zero.
  world.Step(kQuarto);
  EXPECT_EQ(cena.gasolina->FillAmount(), 1.0f);
  EXPECT_EQ(cena.hub->tempoGasolinaUI, 0.0f);
}

// ---- far clip ----------------------------------------------------------------------------------

TEST_F(GameControllerTest, TheFarClipFollowsTheQuality) {
  struct Caso {
    int qualidade;
    float farClip;
  };
  // For 4 and -1 the expected 1000 equals the value the loop writes first, so these rows hold when
  // the plane is left untouched.
  const std::vector<Caso> casos = {{0, 150}, {1, 200}, {2, 300}, {3, 600}, {4, 1000}, {-1, 1000}};
  Iniciar();
  for (const Caso& caso : casos) {
    SCOPED_TRACE("quality " + std::to_string(caso.qualidade));
    // Reset on each pass, or the row for quality 4 would still see the 600 set for quality 3.
    cena.cam->farClipPlane = 1000.0f;
    cena.save->SetQualidade(caso.qualidade);
    cena.hub->FarClipCameras();
    EXPECT_EQ(cena.cam->farClipPlane, caso.farClip);
  }
}

TEST_F(GameControllerTest, StartSetsTheFarClipFromTheStoredQuality) {
  Gravar([](SaveController& s) { s.SetQualidade(0); });
  Iniciar();
  EXPECT_EQ(cena.cam->farClipPlane, 150.0f);
}

// ---- Instance ----------------------------------------------------------------------------------

TEST(GameControllerInstanceTest, IsNullWithoutAHubAndSearchesAgainOnTheNextCall) {
  engine::World world;
  // Asked before a hub exists, so an empty answer must not be remembered: the call after the hub
  // is created has to find it.
  EXPECT_EQ(GameController::Instance(), nullptr);
  auto* hub = world.CreateGameObject("GameController")->AddComponent<GameController>();
  EXPECT_EQ(GameController::Instance(), hub);
  // The object is gone at once, without a step. The next call must notice that and not hand out
  // the old pointer.
  world.DestroyImmediate(&hub->gameObject());
  EXPECT_EQ(GameController::Instance(), nullptr);
  auto* outro = world.CreateGameObject("GameController")->AddComponent<GameController>();
  EXPECT_EQ(GameController::Instance(), outro);
}

// ---- on-foot views and dances ------------------------------------------------------------------

TEST_F(GameControllerTest, PlayerMudarCameraShowsView1Or2AndIgnoresOtherNumbers) {
  struct Caso {
    int visao;
    bool visao01;
    bool visao02;
  };
  // Numbers other than 1 and 2 must leave both views on, a combination that neither valid view
  // produces, so an ignored call can be told from a handled one.
  const std::vector<Caso> casos = {{1, true, false}, {2, false, true}, {0, true, true}, {3, true, true},
                                   {-1, true, true}};
  Iniciar();
  for (const Caso& caso : casos) {
    SCOPED_TRACE("view " + std::to_string(caso.visao));
    cena.visao01->SetActive(true);
    cena.visao02->SetActive(true);
    cena.hub->PlayerMudarCamera(caso.visao);
    EXPECT_EQ(cena.visao01->ActiveSelf(), caso.visao01);
    EXPECT_EQ(cena.visao02->ActiveSelf(), caso.visao02);
  }
}

TEST_F(GameControllerTest, TheDanceButtonsTriggerTheCharactersAnimator) {
  Iniciar();
  engine::Animator& animador = *cena.hub->playerComponentes.AnimPlayer;
  // The triggers are read right after each call, with no step in between that could let the
  // animator consume them. The check that danceOnOff is unset has to come before the call that
  // sets it.
  cena.hub->PlayerMudarDanca();
  EXPECT_TRUE(animador.IsTriggerSet("dance"));
  EXPECT_FALSE(animador.IsTriggerSet("danceOnOff"));
  cena.hub->PlayerDanceOnOF();
  EXPECT_TRUE(animador.IsTriggerSet("danceOnOff"));
}

// ---- the car camera's views --------------------------------------------------------------------

TEST_F(GameControllerTest, TheCarCameraHidesTheDriversHeadOnlyInTheFirstPersonView) {
  using Modo = platform::CarCamera::CameraMode;
  struct Caso {
    Modo modo;
    bool semCabeca;
    bool topo;
  };
  // The rows run on one camera, so each starts from the mode before it. First person comes up
  // twice to show that the head is hidden again after it has been brought back.
  const std::vector<Caso> casos = {
      {Modo::FirstPerson, true, false}, {Modo::ThirdPerson, false, false}, {Modo::FirstPerson, true, false},
      {Modo::Top, false, true},         {Modo::ThirdPerson, false, false},
  };
  Iniciar();
  const engine::Animator& jogador = *CarroAtual().player.playerAnimator;
  platform::CarCamera& camera = *cena.hub->vexoCam;
  for (const Caso& caso : casos) {
    SCOPED_TRACE("mode " + std::to_string(static_cast<int>(caso.modo)));
    camera.ChangeCamera(caso.modo);
    EXPECT_EQ(camera.Mode(), caso.modo);
    EXPECT_EQ(jogador.GetBool("SemCabeca"), caso.semCabeca);
    // A static flag, shared by all cameras. The sequence ends in third person, which leaves it
    // false.
    EXPECT_EQ(platform::CarCamera::isTopCamera, caso.topo);
  }
}

TEST_F(GameControllerTest, AViewChangeWithoutACurrentCarDoesNothing) {
  Iniciar();
  // Destroy only queues the removal and FlushDestroyed carries it out. Both are needed before
  // Instance can report that there is no car.
  world.Destroy(&CarroAtual().gameObject());
  world.FlushDestroyed();
  ASSERT_EQ(Carro::Instance(), nullptr);
  // The camera's own mode still changes. Only the driver's side falls away, as there is no car
  // through which to reach the animator.
  cena.hub->vexoCam->ChangeCamera(platform::CarCamera::CameraMode::FirstPerson);
  EXPECT_EQ(cena.hub->vexoCam->Mode(), platform::CarCamera::CameraMode::FirstPerson);
}

}  // namespace
}  // namespace game::test
