// The in-car HUD of the play map, pressed as a player presses it: every control on a two-door and a
// four-door car, what it does to the car, what it stores, and the roof buttons' three-second locks.

#include "content/hud_jogo.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/mapa_novo.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_events.hpp"
#include "engine/ui/widget_registry.hpp"
#include "game/audio/mixer_controller_som.hpp"
#include "game/car/buzina.hpp"
#include "game/car/carro.hpp"
#include "game/car/vexo_carrocinha.hpp"
#include "game/play/funcao_carro_ui.hpp"
#include "game/play/game_controller.hpp"
#include "game/save/prefs_keys.hpp"
#include "game/save/save_controller.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/wheel_collider.hpp"
#include "tests/content/controles_cena.hpp"

namespace content {
namespace {

using engine::GameObject;
using game::Carro;
using game::GameController;

constexpr float kPasso = 1.0f / 60.0f;
constexpr int kPicape = 0;  // two doors, two windows, every roof part
constexpr int kSedan = 1;   // four doors, four windows, a sunroof only

// The map opened on one car, with its neon and LEDs installed or not, and the in-car HUD shown as
// the enter button shows it.
class HudCarro {
 public:
  HudCarro(int idCarro, bool luzesInstaladas) {
    RegisterAll(world);
    GameObject* go = world.CreateGameObject("SaveTemporario");
    auto* save = go->AddComponent<game::SaveController>();
    save->SetCarroEscolhido(idCarro);
    save->SetPecaBoll(idCarro, save->pecaCarro.neon, luzesInstaladas);
    save->SetPecaBoll(idCarro, save->pecaCarro.ledSom, luzesInstaladas);
    world.DestroyImmediate(go);
    EXPECT_TRUE(world.LoadScene(kMapaNovo));
    world.Step(0.0f);
    hub = GameController::Instance();
    carro = Carro::Instance();
    if (!hub || !carro) return;
    // As the enter sequence leaves them.
    hub->canvasCarro->SetActive(true);
    hub->cameraCarro->SetActive(true);
    funcoes = hub->canvasCarro->GetComponent<game::FuncaoCarroUI>();
    if (funcoes) funcoes->AtivarOpDisponiveis();
    world.Step(kPasso);  // the HUD's own starts
  }
  ~HudCarro() {
    platform::CarCamera::onViewChanged = nullptr;
    platform::CarCamera::isTopCamera = false;
  }

  // Shown and interactable, as a finger needs it.
  static bool Pode(std::string_view rotulo, std::string_view arg = "") {
    engine::Widget* w = test::Controle(rotulo, arg);
    return w && w->IsInteractable() && w->gameObject().ActiveInHierarchy();
  }
  static bool Apertar(std::string_view rotulo, std::string_view arg = "") {
    return Pode(rotulo, arg) && test::Tocar(rotulo, arg);
  }

  bool Parametro(const char* nome) const { return carro->carro.animatorCarro->GetBool(nome); }
  static bool Ativo(const engine::Ref<GameObject>& go) { return go && go->ActiveSelf(); }

  engine::World world;
  GameController* hub = nullptr;
  Carro* carro = nullptr;
  game::FuncaoCarroUI* funcoes = nullptr;
};

// One press of a control and what it must have done to the current car.
struct Controle {
  const char* nome;
  const char* rotulo;
  const char* arg;
  std::function<bool(const HudCarro&)> feito;
};

const std::vector<Controle>& Botoes() {
  static const std::vector<Controle> botoes = {
      {"door 1", "GameController.AbrirPortasCarro", "1",
       [](const HudCarro& h) { return h.Parametro("portaFL") && HudCarro::Ativo(h.carro->portas.colPortaFL); }},
      {"door 2", "GameController.AbrirPortasCarro", "2",
       [](const HudCarro& h) { return h.Parametro("portaFR") && HudCarro::Ativo(h.carro->portas.colPortaFR); }},
      {"door 3", "GameController.AbrirPortasCarro", "3",
       [](const HudCarro& h) { return h.Parametro("portaRL") && HudCarro::Ativo(h.carro->portas.colPortaRL); }},
      {"door 4", "GameController.AbrirPortasCarro", "4",
       [](const HudCarro& h) { return h.Parametro("portaRR") && HudCarro::Ativo(h.carro->portas.colPortaRR); }},
      {"hood", "GameController.AbrirCapoCarro", "", [](const HudCarro& h) { return h.Parametro("capo"); }},
      {"wiper", "GameController.LigarLimpadorVidro", "", [](const HudCarro& h) { return h.Parametro("parabrisa"); }},
      {"tarp", "GameController.AbrirLona", "",
       [](const HudCarro& h) {
         return h.carro->extraCarro.lonaAnimator->GetBool("abrirLona") && HudCarro::Ativo(h.carro->extraCarro.boxColiderLona);
       }},
      {"sunroof", "GameController.AbrirTetoSolar", "", [](const HudCarro& h) { return h.Parametro("tetoSolar"); }},
      {"soft-top", "GameController.AbrirCapota", "",
       [](const HudCarro& h) { return h.Parametro("capota") && !HudCarro::Ativo(h.carro->extraCarro.colisorCapota); }},
      {"neon", "GameController.LigarDesligarNeonCarro", "",
       [](const HudCarro& h) { return h.carro->neonCarro.neonCarroLigado != h.carro->neonCarro.neonCarroInstalado; }},
      {"neon pulse", "GameController.LigarDesligarNeonOSC", "", [](const HudCarro& h) { return h.carro->neonCarro.oscNeonCarro; }},
      {"LEDs", "GameController.LigarDesligarLedSomCarro", "",
       [](const HudCarro& h) { return h.carro->sonsCarro.ledSomCarroLigado != h.carro->sonsCarro.ledSomCarroInstalado; }},
      {"LED cycle", "GameController.LigarDesligarRGBLedSom", "", [](const HudCarro& h) { return h.carro->sonsCarro.rgbLedSom; }},
      {"music player 2", "GameController.SetSomCarro", "2",
       [](const HudCarro&) { return engine::Prefs().GetInt(game::kNumPlayerMusica, -1) == 2; }},
      {"music player 1", "GameController.SetSomCarro", "1",
       [](const HudCarro&) { return engine::Prefs().GetInt(game::kNumPlayerMusica, -1) == 1; }},
  };
  return botoes;
}

struct Carros {
  int id;
  int portas;  // 2 or 4
  bool lona, tetoSolar, capota;
};

class CadaCarro : public ::testing::TestWithParam<Carros> {};

std::string NomeCarro(const ::testing::TestParamInfo<Carros>& info) {
  return info.param.id == kPicape ? "TwoDoorPickup" : "FourDoorSedan";
}

// Every button the car has is shown and does its part; the ones it lacks are not on screen.
TEST_P(CadaCarro, EveryButtonTheCarHasActsOnItAndTheOthersAreHidden) {
  const Carros c = GetParam();
  HudCarro h(c.id, true);
  ASSERT_NE(h.funcoes, nullptr);
  auto tem = [&](const Controle& b) {
    const std::string nome = b.nome;
    if (nome == "door 3" || nome == "door 4") return c.portas == 4;
    if (nome == "tarp") return c.lona;
    if (nome == "sunroof") return c.tetoSolar;
    if (nome == "soft-top") return c.capota;
    return true;
  };
  for (const Controle& b : Botoes()) {
    SCOPED_TRACE(b.nome);
    if (!tem(b)) {
      EXPECT_FALSE(HudCarro::Pode(b.rotulo, b.arg));
      continue;
    }
    ASSERT_FALSE(b.feito(h));
    ASSERT_TRUE(HudCarro::Apertar(b.rotulo, b.arg));
    EXPECT_TRUE(b.feito(h));
  }
  // Windows 3 and 4 go with the windows the car has, not with its doors.
  for (int vidro = 1; vidro <= 4; ++vidro) {
    SCOPED_TRACE("window " + std::to_string(vidro));
    if (vidro > 2 && c.portas == 2) {
      EXPECT_FALSE(HudCarro::Pode("GameController.RegularVidrosCarro", std::to_string(vidro)));
      continue;
    }
    ASSERT_TRUE(test::Deslizar("GameController.RegularVidrosCarro", std::to_string(vidro), 0.2f * static_cast<float>(vidro)));
    EXPECT_FLOAT_EQ(h.carro->PosicaoVidro(vidro), 0.2f * static_cast<float>(vidro));
  }
}

INSTANTIATE_TEST_SUITE_P(MapaNovo, CadaCarro,
                         ::testing::Values(Carros{kPicape, 2, true, true, true}, Carros{kSedan, 4, false, true, false}),
                         NomeCarro);

// Doors 3 and 4 go by the car's door count and windows 3 and 4 by its window count, each on its
// own; a number other than 4 counts as two.
TEST(HudCarroTest, RearDoorsAndRearWindowsFollowTheirOwnCounts) {
  struct Caso {
    int portas, vidros;
  };
  for (const Caso& c : {Caso{2, 4}, Caso{4, 2}, Caso{4, 4}, Caso{3, 0}}) {
    SCOPED_TRACE(std::to_string(c.portas) + " doors, " + std::to_string(c.vidros) + " windows");
    HudCarro h(kPicape, false);
    h.carro->portas.qtdPortas = c.portas;
    h.carro->portas.qtdVidros = c.vidros;
    h.funcoes->AtivarOpDisponiveis();
    for (const char* porta : {"3", "4"}) EXPECT_EQ(HudCarro::Pode("GameController.AbrirPortasCarro", porta), c.portas == 4);
    for (const char* vidro : {"3", "4"})
      EXPECT_EQ(HudCarro::Pode("GameController.RegularVidrosCarro", vidro), c.vidros == 4);
  }
}

// A car that has no neon or LEDs installed greys out their switches; installed, they work.
TEST(HudCarroTest, TheLightSwitchesFollowWhatTheCarHasInstalled) {
  for (bool instaladas : {false, true}) {
    SCOPED_TRACE(instaladas);
    HudCarro h(kSedan, instaladas);
    for (const char* rotulo : {"GameController.LigarDesligarNeonCarro", "GameController.LigarDesligarLedSomCarro",
                               "GameController.LigarDesligarRGBLedSom"})
      EXPECT_EQ(HudCarro::Pode(rotulo), instaladas) << rotulo;
  }
}

// The neon switch ends the pulse and the LED switch the colour cycle, either way.
TEST(HudCarroTest, SwitchingTheNeonOrTheLedsEndsTheirPulseOrCycle) {
  HudCarro h(kPicape, true);
  ASSERT_TRUE(h.carro->neonCarro.neonCarroLigado);
  ASSERT_TRUE(HudCarro::Apertar("GameController.LigarDesligarNeonOSC"));
  ASSERT_TRUE(h.carro->neonCarro.oscNeonCarro);
  ASSERT_TRUE(HudCarro::Apertar("GameController.LigarDesligarNeonCarro"));
  EXPECT_FALSE(h.carro->neonCarro.neonCarroLigado);
  EXPECT_FALSE(h.carro->neonCarro.oscNeonCarro);
  ASSERT_TRUE(HudCarro::Apertar("GameController.LigarDesligarNeonCarro"));
  EXPECT_TRUE(h.carro->neonCarro.neonCarroLigado);
  EXPECT_FALSE(h.carro->neonCarro.oscNeonCarro) << "back on without the pulse";

  ASSERT_TRUE(h.carro->sonsCarro.ledSomCarroLigado);
  ASSERT_TRUE(HudCarro::Apertar("GameController.LigarDesligarRGBLedSom"));
  ASSERT_TRUE(h.carro->sonsCarro.rgbLedSom);
  ASSERT_TRUE(HudCarro::Apertar("GameController.LigarDesligarLedSomCarro"));
  EXPECT_FALSE(h.carro->sonsCarro.ledSomCarroLigado);
  EXPECT_FALSE(h.carro->sonsCarro.rgbLedSom);
  ASSERT_TRUE(HudCarro::Apertar("GameController.LigarDesligarLedSomCarro"));
  EXPECT_TRUE(h.carro->sonsCarro.ledSomCarroLigado);
  EXPECT_FALSE(h.carro->sonsCarro.rgbLedSom) << "back on without the cycle";
}

// The trailer's two light buttons act on the map's trailer, not on the car: the LED switch turns
// the trailer's sound-box lights on or off and ends their colour cycle; the cycle button starts it.
TEST(HudCarroTest, TheTrailerLightButtonsSwitchTheTrailersLightsNotTheCars) {
  HudCarro h(kPicape, true);
  game::Vexo_Carrocinha* carretinha = game::Vexo_Carrocinha::Instance();
  ASSERT_NE(carretinha, nullptr);
  const bool ledCarro = h.carro->sonsCarro.ledSomCarroLigado;
  const bool antes = carretinha->ledSomCarroLigado;
  ASSERT_TRUE(HudCarro::Apertar("GameController.LigarDesligarRGBLedSomCarretinha"));
  EXPECT_EQ(carretinha->rgbLedSom, true);
  ASSERT_TRUE(HudCarro::Apertar("GameController.LigarDesligarLedSomCarretinha"));
  EXPECT_EQ(carretinha->ledSomCarroLigado, !antes);
  EXPECT_FALSE(carretinha->rgbLedSom);
  ASSERT_TRUE(HudCarro::Apertar("GameController.LigarDesligarLedSomCarretinha"));
  EXPECT_EQ(carretinha->ledSomCarroLigado, antes);
  EXPECT_FALSE(carretinha->rgbLedSom);
  EXPECT_EQ(h.carro->sonsCarro.ledSomCarroLigado, ledCarro) << "the car's LEDs untouched";
  EXPECT_FALSE(h.carro->sonsCarro.rgbLedSom);
}

// Each roof button ignores presses for three seconds after one, on its own, and the lock ends on
// time even when the HUD and the hub were switched off and on meanwhile.
TEST(HudCarroTest, EachRoofButtonIsLockedForThreeSecondsOnItsOwn) {
  struct Teto {
    const char* rotulo;
    bool game::CarroDados::CarroConfig::*aberto;
  };
  const Teto tetos[] = {{"GameController.AbrirLona", &game::CarroDados::CarroConfig::_abrirLona},
                        {"GameController.AbrirTetoSolar", &game::CarroDados::CarroConfig::_abrirTetoSolar},
                        {"GameController.AbrirCapota", &game::CarroDados::CarroConfig::_abrirCapota}};
  for (const Teto& t : tetos) {
    SCOPED_TRACE(t.rotulo);
    HudCarro h(kPicape, false);
    ASSERT_TRUE(HudCarro::Apertar(t.rotulo));
    EXPECT_TRUE(h.carro->carro.*t.aberto);
    for (const Teto& outro : tetos)
      if (outro.rotulo != t.rotulo) {
        EXPECT_TRUE(HudCarro::Pode(outro.rotulo)) << outro.rotulo << " is not locked";
      }
    // A second press meets a greyed-out button: the part stays as it is.
    engine::UiEvents::Press(test::Controle(t.rotulo)->gameObject());
    EXPECT_TRUE(h.carro->carro.*t.aberto);
    h.hub->canvasCarro->SetActive(false);
    h.hub->gameObject().SetActive(false);
    h.world.RunFor(1.0);
    h.hub->gameObject().SetActive(true);
    h.hub->canvasCarro->SetActive(true);
    h.world.RunFor(GameController::kTravaTeto - 1.0 - 2 * kPasso);
    EXPECT_FALSE(HudCarro::Pode(t.rotulo)) << "still locked just before three seconds";
    h.world.RunFor(4 * kPasso);
    ASSERT_TRUE(HudCarro::Apertar(t.rotulo)) << "free again after three seconds";
    EXPECT_FALSE(h.carro->carro.*t.aberto);
  }
}

// A sound system put in the pickup's bed during the tarp's lock keeps the tarp button greyed out
// after it: the lock gives back only what the car allows.
TEST(HudCarroTest, TheTarpComesBackOnlyWhereTheCarAllowsIt) {
  HudCarro h(kPicape, false);
  ASSERT_TRUE(HudCarro::Apertar("GameController.AbrirLona"));
  h.carro->MudarSomPortaMala(2);  // a box the tarp does not close over
  ASSERT_EQ(h.carro->LonaInteragivel(), std::optional<bool>(false));
  h.world.RunFor(GameController::kTravaTeto + 0.5);
  EXPECT_FALSE(HudCarro::Pode("GameController.AbrirLona"));
  h.carro->MudarSomPortaMala(1);
  EXPECT_TRUE(HudCarro::Pode("GameController.AbrirLona"));
}

// The trunk slider shows and hides with its button and opens the trunk to its position.
TEST(HudCarroTest, TheTrunkButtonShowsItsSliderWhichOpensTheTrunk) {
  HudCarro h(kSedan, false);
  EXPECT_FALSE(HudCarro::Pode("GameController.AbrirPortaMala"));
  ASSERT_TRUE(HudCarro::Apertar("GameController.MostrarEscondeSlidePortaMala"));
  ASSERT_TRUE(HudCarro::Pode("GameController.AbrirPortaMala"));
  ASSERT_TRUE(test::Deslizar("GameController.AbrirPortaMala", "", 0.8f));
  EXPECT_FLOAT_EQ(h.carro->carro.portaMalaFloat, 0.8f);
  EXPECT_TRUE(h.carro->carro.portaMalaAberto);
  ASSERT_TRUE(HudCarro::Apertar("GameController.MostrarEscondeSlidePortaMala"));
  EXPECT_FALSE(HudCarro::Pode("GameController.AbrirPortaMala"));
}

// A suspension slider moves the axle's wheels and stores the travel for the car's next start.
TEST(HudCarroTest, TheSuspensionSlidersMoveTheWheelsAndStoreTheTravel) {
  HudCarro h(kSedan, false);
  platform::CarController* controle = h.carro->carro.vexoCarScript.Get();
  ASSERT_NE(controle, nullptr);
  ASSERT_TRUE(test::Deslizar("GameController.SetFrontSuspension", "", 0.3f));
  ASSERT_TRUE(test::Deslizar("GameController.SetRearSuspension", "", 0.1f));
  EXPECT_FLOAT_EQ(controle->frontLeftWheelCollider->suspensionDistance, 0.3f);
  EXPECT_FLOAT_EQ(controle->frontRightWheelCollider->suspensionDistance, 0.3f);
  EXPECT_FLOAT_EQ(controle->rearLeftWheelCollider->suspensionDistance, 0.1f);
  const game::SaveController* save = game::SaveController::Instance();
  EXPECT_FLOAT_EQ(save->GetPecaFloat(kSedan, save->pecaCarro.suspensaoFrente), 0.3f);
  EXPECT_FLOAT_EQ(save->GetPecaFloat(kSedan, save->pecaCarro.suspensaoTras), 0.1f);
}

// The camera slider sets the car camera's nearest zoom; the view button steps through the views,
// and only from the driver's seat does the music button take the muffle off.
TEST(HudCarroTest, TheCameraControlsAndTheUnmuffleInTheFirstPersonViewOnly) {
  HudCarro h(kSedan, false);
  ASSERT_TRUE(test::Deslizar("GameController.RegularDistanciaCamera", "", 35));
  EXPECT_FLOAT_EQ(h.hub->vexoCam->thirdPersonMinimumFov, 35);

  game::MixerControllerSOM* mixer = game::MixerControllerSOM::Instance();
  ASSERT_NE(mixer, nullptr);
  auto abafado = [&] {
    float v = -1;
    mixer->mixer->GetFloat("abafado", v);
    return v;
  };
  mixer->Abafado(Carro::kAbafadoMalaFechada);
  using Modo = platform::CarCamera::CameraMode;
  ASSERT_EQ(h.hub->vexoCam->Mode(), Modo::ThirdPerson);
  ASSERT_TRUE(HudCarro::Apertar("GameController.DesabafarSomDentroCarro"));
  EXPECT_EQ(abafado(), Carro::kAbafadoMalaFechada) << "third person leaves the mixer alone";
  ASSERT_TRUE(HudCarro::Apertar("CarCamera.ChangeCamera"));
  ASSERT_EQ(h.hub->vexoCam->Mode(), Modo::FirstPerson);
  ASSERT_TRUE(HudCarro::Apertar("GameController.DesabafarSomDentroCarro"));
  EXPECT_EQ(abafado(), Carro::kAbafadoLimpo);
  ASSERT_TRUE(HudCarro::Apertar("CarCamera.ChangeCamera"));
  EXPECT_EQ(h.hub->vexoCam->Mode(), Modo::Top);
  ASSERT_TRUE(HudCarro::Apertar("CarCamera.ChangeCamera"));
  EXPECT_EQ(h.hub->vexoCam->Mode(), Modo::ThirdPerson);
}

// The Android music button is shown, the iOS one hidden; the horn sounds at a press.
TEST(HudCarroTest, TheAndroidMusicButtonShowsAndTheHornSounds) {
  HudCarro h(kPicape, false);
  const engine::Transform& hud = h.hub->canvasCarro->transform();
  ASSERT_NE(hud.Find("BntMusicaAndroid"), nullptr);
  EXPECT_TRUE(hud.Find("BntMusicaAndroid")->gameObject().ActiveSelf());
  EXPECT_FALSE(hud.Find("BntMusicaIOS")->gameObject().ActiveSelf());

  const engine::Transform* buzina = hud.Find("ControlesToque/Buzina");
  ASSERT_NE(buzina, nullptr);
  auto* fonte = buzina->gameObject().GetComponent<engine::AudioSource>();
  ASSERT_NE(fonte, nullptr);
  ASSERT_TRUE(engine::UiEvents::Press(buzina->gameObject()));
  ASSERT_EQ(fonte->OneShotsPlayed().size(), 1u);
  EXPECT_EQ(fonte->OneShotsPlayed().front().clip->name, "Buzina");
}

// Window and door numbers outside 1..4 change nothing; without a car every control is harmless.
TEST(HudCarroTest, NumbersOutOfRangeAndAMissingCarChangeNothing) {
  HudCarro h(kSedan, true);
  h.hub->RegularVidrosCarro(5);
  h.hub->RegularVidrosCarro(0);
  h.hub->AbrirPortasCarro(5);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(h.carro->PosicaoVidro(n), 0.0f);
  EXPECT_FALSE(h.carro->portas.portaFL || h.carro->portas.portaFR || h.carro->portas.portaRL || h.carro->portas.portaRR);

  h.world.Destroy(&h.carro->gameObject());
  h.world.FlushDestroyed();
  ASSERT_EQ(Carro::Instance(), nullptr);
  engine::LogCapture log;
  int tocados = 0;
  for (const engine::WidgetInfo& info : engine::WidgetRegistry::List()) {
    engine::Widget* w = info.widget.Get();
    if (!w || !w->gameObject().transform().IsChildOf(h.hub->canvasCarro->transform())) continue;
    if (auto* slider = dynamic_cast<engine::Slider*>(w))
      slider->SetValue(slider->MaxValue());
    else
      engine::UiEvents::Press(w->gameObject());
    ++tocados;
  }
  EXPECT_GE(tocados, 25);
  h.world.RunFor(4.0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace content
