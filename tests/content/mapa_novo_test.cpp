#include "content/mapa_novo.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/cars.hpp"
#include "content/content.hpp"
#include "content/music_tracks.hpp"
#include "content/servicos_cena.hpp"
#include "content/player.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_events.hpp"
#include "engine/ui/widget_registry.hpp"
#include "game/car/carro.hpp"
#include "game/car/eventos_carro_animacao.hpp"
#include "game/character/character.hpp"
#include "game/character/loja_de_roupa.hpp"
#include "game/character/personagem_controller.hpp"
#include "game/ads/admob_ads.hpp"
#include "game/play/game_controller.hpp"
#include "game/play/spawn_controller.hpp"
#include "game/audio/audio_source_get_spectrum_data_example.hpp"
#include "game/save/prefs_keys.hpp"
#include "game/save/save_controller.hpp"
#include "tests/content/controles_cena.hpp"
#include "tests/engine/audio/audio_test_signals.hpp"
#include "platform/camera/orbit_follow_camera.hpp"
#include "platform/shadow/blob_shadow.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/wheel_collider.hpp"

namespace content {
namespace {

using engine::GameObject;
using game::Carro;
using game::GameController;
using game::PersonagemController;

constexpr float kPasso = 1.0f / 60.0f;

// The map as the program opens it: everything registered, the store written first (through a
// store object of its own, gone before the load), then the load and one frame of no length.
class Mapa {
 public:
  Mapa() { RegisterAll(world); }
  ~Mapa() {
    // The hook and the view flag outlive every world.
    platform::CarCamera::onViewChanged = nullptr;
    platform::CarCamera::isTopCamera = false;
  }

  void Gravar(const std::function<void(game::SaveController&)>& gravar) {
    GameObject* go = world.CreateGameObject("SaveTemporario");
    gravar(*go->AddComponent<game::SaveController>());
    world.DestroyImmediate(go);
  }

  GameController& Abrir() {
    EXPECT_TRUE(world.LoadScene(kMapaNovo));
    world.Step(0.0f);
    GameController* hub = GameController::Instance();
    EXPECT_NE(hub, nullptr);
    return *hub;
  }

  engine::LogCapture log;
  engine::World world;
};

bool Perto(const engine::Vector3& a, const engine::Vector3& b) { return engine::Vector3::Distance(a, b) < 1e-4f; }

TEST(MapaNovoTest, TheSpawnerCreatesTheCarAndTheCharacterForTheHubOnAFreshStore) {
  Mapa mapa;
  GameController& hub = mapa.Abrir();

  Carro* carro = Carro::Instance();
  ASSERT_NE(carro, nullptr);
  EXPECT_EQ(carro->carro.idCarro, 0);
  EXPECT_EQ(carro->gameObject().name, "Picape(Clone)");
  EXPECT_TRUE(Perto(carro->transform().Position(), {3.5f, 0, 0}));
  // Turned a quarter about the vertical axis: it faces +x.
  EXPECT_TRUE(Perto(carro->transform().Rotation() * engine::Vector3(0, 0, 1), {1, 0, 0}));
  EXPECT_EQ(mapa.world.FindObjectsOfType<Carro>().size(), 1u);

  PersonagemController* personagem = PersonagemController::Instance();
  ASSERT_NE(personagem, nullptr);
  EXPECT_EQ(personagem->gameObject().name, std::string(kNomePersonagem) + "(Clone)");
  EXPECT_TRUE(Perto(personagem->transform().Position(), {0, 0, -3}));

  // The hub found both when it started: the spawner had started first.
  EXPECT_EQ(hub.carro.Get(), &carro->gameObject());
  EXPECT_EQ(hub.playerComponentes.player.Get(), &personagem->gameObject());
  // The car took the character's animator when it started, after them.
  EXPECT_EQ(carro->player.playerAnimator.Get(), personagem->gameObject().GetComponent<engine::Animator>());

  for (const engine::LogEntry& e : mapa.log.Entries())
    EXPECT_LT(e.level, engine::LogLevel::Warning) << e.text;
  mapa.world.RunFor(12.0);  // the fade, the wheel animators' rest, ten seconds of gauge
  EXPECT_EQ(mapa.log.Count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(mapa.log.Count(engine::LogLevel::Error), 0);
}

TEST(MapaNovoTest, TheStoredCarAndSkinSpawn) {
  struct Caso {
    int carro, skin;
    const char* nome;
    bool giroFlex;  // the police skin switches its control on
  };
  const std::vector<Caso> casos = {
      {0, 0, "Picape(Clone)", false},
      {1, 1, "Sedan(Clone)", false},
      {1, 2, "Sedan(Clone)", true},
      {2, 2, "Hatch(Clone)", false},
      {8, 1, "CabineDupla(Clone)", false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome + std::string(" skin ") + std::to_string(caso.skin));
    Mapa mapa;
    mapa.Gravar([&](game::SaveController& s) {
      s.SetCarroEscolhido(caso.carro);
      s.SetSkinCarro(caso.carro, caso.skin);
    });
    GameController& hub = mapa.Abrir();
    Carro* carro = Carro::Instance();
    ASSERT_NE(carro, nullptr);
    EXPECT_EQ(carro->gameObject().name, caso.nome);
    EXPECT_EQ(carro->carro.idCarro, caso.carro);
    EXPECT_EQ(carro->carroSkin.numSkin, caso.skin);
    ASSERT_TRUE(hub.girFlexObj);
    EXPECT_EQ(hub.girFlexObj->ActiveSelf(), caso.giroFlex);
    EXPECT_EQ(mapa.log.Count(engine::LogLevel::Error), 0);
  }
}

// The spawner's two lists name the same cars in id order, one for every id the menu can store and
// at least the nine the easter egg draws from.
TEST(MapaNovoTest, TheSpawnersListsHoldEveryCarTemplateInIdOrder) {
  Mapa mapa;
  mapa.Abrir();
  auto* spawner = mapa.world.FindObjectOfType<game::SpawnController>();
  ASSERT_NE(spawner, nullptr);
  EXPECT_EQ(spawner->nomeCarros, CarNames());
  ASSERT_EQ(spawner->carros.size(), spawner->nomeCarros.size());
  EXPECT_GE(spawner->nomeCarros.size(), static_cast<std::size_t>(game::SpawnController::kCarrosEasterEgg));
  for (std::size_t id = 0; id < spawner->carros.size(); ++id) {
    SCOPED_TRACE("car " + std::to_string(id));
    EXPECT_EQ(spawner->carros[id].path, std::string(game::SpawnController::kPastaCarros) + spawner->nomeCarros[id]);
    EXPECT_TRUE(mapa.world.HasTemplate(spawner->carros[id].path));
  }
}

TEST(MapaNovoTest, AStoredCarOutOfRangeFallsBackToCarZero) {
  const int qtd = static_cast<int>(CarNames().size());
  for (int guardado : {qtd, -1, 99}) {
    SCOPED_TRACE(guardado);
    Mapa mapa;
    mapa.Gravar([&](game::SaveController& s) { s.SetCarroEscolhido(guardado); });
    mapa.Abrir();
    ASSERT_NE(Carro::Instance(), nullptr);
    EXPECT_EQ(Carro::Instance()->carro.idCarro, 0);
    EXPECT_TRUE(mapa.log.Contains("SpawnController: carro escolhido " + std::to_string(guardado) +
                                  " fora da lista de " + std::to_string(qtd) +
                                  " carros, usando o carro 0"));
    EXPECT_EQ(mapa.log.Count(engine::LogLevel::Error), 0);
  }
}

TEST(MapaNovoTest, TheHubFillsItsReferencesWhenItStarts) {
  Mapa mapa;
  GameController& hub = mapa.Abrir();
  ASSERT_NE(Carro::Instance(), nullptr);
  ASSERT_NE(PersonagemController::Instance(), nullptr);
  const Carro& carro = *Carro::Instance();
  const PersonagemController& personagem = *PersonagemController::Instance();
  const GameController::PlayerComponentes& p = hub.playerComponentes;

  EXPECT_EQ(p.player.Get(), personagem.personagem.player.Get());
  EXPECT_EQ(p.AnimPlayer.Get(), personagem.gameObject().GetComponent<engine::Animator>());
  ASSERT_TRUE(p.ShadowPlayer);
  EXPECT_EQ(p.ShadowPlayer, personagem.sombra.projetorSombra);
  using IK = GameController::IK;
  for (auto campo : {&IK::HandIKL, &IK::HandPoleL, &IK::HandIKR, &IK::HandPoleR, &IK::LegIKL, &IK::LegPoleL,
                     &IK::LegIKR, &IK::LegPoleR}) {
    ASSERT_TRUE(hub.ik.*campo);
    EXPECT_EQ(hub.ik.*campo, personagem.ik.*campo);
  }
  EXPECT_EQ(hub.carro.Get(), &carro.gameObject());
  ASSERT_TRUE(hub.posPlayer);
  EXPECT_EQ(hub.posPlayer, carro.player.posPlayerFora);
  ASSERT_TRUE(hub.posPlayerDentro);
  EXPECT_EQ(hub.posPlayerDentro, carro.player.posPlayerDentro);

  // The two views follow the character's targets; the listener rides on the character.
  const auto* visao01 = p.VisaoCam01->GetComponent<platform::OrbitFollowCamera>();
  const auto* visao02 = p.VisaoCam02->GetComponent<platform::OrbitFollowCamera>();
  EXPECT_EQ(visao01->follow, personagem.cameraAux.seguir01);
  EXPECT_EQ(visao01->lookAt, personagem.cameraAux.focus01);
  EXPECT_EQ(visao02->follow, personagem.cameraAux.seguir02);
  EXPECT_EQ(visao02->lookAt, personagem.cameraAux.focus02);
  EXPECT_EQ(p.audioListner->transform().Parent(), &personagem.transform());

  // On foot: the in-car HUD and the car camera are off, view 1 is on; the fade covers three seconds.
  EXPECT_FALSE(hub.canvasCarro->ActiveSelf());
  EXPECT_FALSE(hub.cameraCarro->ActiveSelf());
  EXPECT_TRUE(p.VisaoCam01->ActiveSelf());
  EXPECT_FALSE(p.VisaoCam02->ActiveSelf());
  EXPECT_EQ(engine::Camera::Main(), hub.cam.Get());
  EXPECT_TRUE(hub.fade->ActiveSelf());
  mapa.world.RunFor(3.1);
  EXPECT_FALSE(hub.fade->ActiveSelf());
}

// A reference the scene forgets reads empty only when something needs it, perhaps much later.
TEST(MapaNovoTest, TheSceneSetsEveryReferenceOfTheHub) {
  Mapa mapa;
  ASSERT_TRUE(mapa.world.LoadScene(kMapaNovo));  // not started: only the scene's own references
  GameController* hub = mapa.world.FindObjectOfType<GameController>();
  ASSERT_NE(hub, nullptr);
  const GameController::PlayerComponentes& p = hub->playerComponentes;
  struct Campo {
    const char* nome;
    bool posto;
  };
  const std::vector<Campo> campos = {
      {"VidroSliderFL", bool(hub->slideVidroCarro.VidroSliderFL)},
      {"VidroSliderFR", bool(hub->slideVidroCarro.VidroSliderFR)},
      {"VidroSliderRL", bool(hub->slideVidroCarro.VidroSliderRL)},
      {"VidroSliderRR", bool(hub->slideVidroCarro.VidroSliderRR)},
      {"bntLona", bool(hub->bntsCarro.bntLona)},
      {"bntTetoSolar", bool(hub->bntsCarro.bntTetoSolar)},
      {"bntCapota", bool(hub->bntsCarro.bntCapota)},
      {"slideAbrirPortaMala", bool(hub->slideAbrirPortaMala)},
      {"cam", bool(hub->cam)},
      {"fade", bool(hub->fade)},
      {"canvasCarro", bool(hub->canvasCarro)},
      {"cameraCarro", bool(hub->cameraCarro)},
      {"BotaoSair", bool(hub->BotaoSair)},
      {"fovCameraPause", bool(hub->fovCameraPause)},
      {"vexoCam", bool(hub->vexoCam)},
      {"gasolinaUI", bool(hub->gasolinaUI)},
      {"girFlexObj", bool(hub->girFlexObj)},
      {"audioListner", bool(p.audioListner)},
      {"canvasPlayer", bool(p.canvasPlayer)},
      {"gamePadPlayer", bool(p.gamePadPlayer)},
      {"eventCF", bool(p.eventCF)},
      {"cameraPersonagem", bool(p.cameraPersonagem)},
      {"VisaoCam01", bool(p.VisaoCam01)},
      {"VisaoCam02", bool(p.VisaoCam02)},
      {"DanceButton", bool(p.DanceButton)},
      {"bntEntrarCarro", bool(hub->auxCarro.bntEntrarCarro)},
  };
  for (const Campo& c : campos) EXPECT_TRUE(c.posto) << c.nome;

  EXPECT_EQ(hub->cam->gameObject().tag, "MainCamera");
  EXPECT_EQ(hub->cameraCarro.Get(), &hub->vexoCam->gameObject());
  EXPECT_EQ(hub->gasolinaUI->type, engine::Image::Type::Filled);
  for (const auto* visao : {&p.VisaoCam01, &p.VisaoCam02})
    EXPECT_NE((*visao)->GetComponent<platform::OrbitFollowCamera>(), nullptr);
  // The enter button shows only at a car's driver door.
  EXPECT_FALSE(hub->auxCarro.bntEntrarCarro->gameObject().ActiveSelf());

  // Each control the hub holds carries the binding of its own part: a swapped wire would move the
  // wrong window.
  struct Fio {
    engine::Widget* widget;
    const char* rotulo;
    const char* arg;
  };
  const std::vector<Fio> fios = {
      {hub->slideVidroCarro.VidroSliderFL.Get(), "GameController.RegularVidrosCarro", "1"},
      {hub->slideVidroCarro.VidroSliderFR.Get(), "GameController.RegularVidrosCarro", "2"},
      {hub->slideVidroCarro.VidroSliderRL.Get(), "GameController.RegularVidrosCarro", "3"},
      {hub->slideVidroCarro.VidroSliderRR.Get(), "GameController.RegularVidrosCarro", "4"},
      {hub->bntsCarro.bntLona.Get(), "GameController.AbrirLona", ""},
      {hub->bntsCarro.bntTetoSolar.Get(), "GameController.AbrirTetoSolar", ""},
      {hub->bntsCarro.bntCapota.Get(), "GameController.AbrirCapota", ""},
      {hub->slideAbrirPortaMala.Get(), "GameController.AbrirPortaMala", ""},
      {hub->fovCameraPause.Get(), "GameController.RegularDistanciaCamera", ""},
      {hub->girFlexObj->GetComponent<engine::Button>(), "GameController.GiroFlex", ""},
  };
  for (const Fio& f : fios) {
    SCOPED_TRACE(f.rotulo + std::string(" ") + f.arg);
    ASSERT_NE(f.widget, nullptr);
    const engine::WidgetInfo info = engine::WidgetRegistry::Describe(*f.widget);
    ASSERT_EQ(info.bindings.size(), 1u);
    EXPECT_EQ(info.bindings.front().label, f.rotulo);
    EXPECT_EQ(engine::BindingArgText(info.bindings.front().fixedArg), f.arg);
  }
  // The dance toggle first holds or frees the character, then starts or ends the dance.
  auto* danca = p.DanceButton->GetComponent<engine::Toggle>();
  ASSERT_NE(danca, nullptr);
  const engine::WidgetInfo infoDanca = engine::WidgetRegistry::Describe(*danca);
  ASSERT_EQ(infoDanca.bindings.size(), 2u);
  EXPECT_EQ(infoDanca.bindings[0].label, "GameController.PlayerSetDance");
  EXPECT_EQ(infoDanca.bindings[1].label, "GameController.PlayerDanceOnOF");

  // The program lists the screens as the direct children of the top-level canvases.
  const std::vector<const GameObject*> paineis = {p.canvasPlayer.Get(), p.gamePadPlayer.Get(), hub->canvasCarro.Get(),
                                                  hub->fade.Get()};
  for (const GameObject* painel : paineis) {
    SCOPED_TRACE(painel->name);
    const engine::Transform* pai = painel->transform().Parent();
    ASSERT_NE(pai, nullptr);
    EXPECT_NE(pai->gameObject().GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(pai->Parent(), nullptr);
  }
}

TEST(MapaNovoTest, TheOnFootControlsReachTheHub) {
  Mapa mapa;
  GameController& hub = mapa.Abrir();
  const GameController::PlayerComponentes& p = hub.playerComponentes;
  ASSERT_TRUE(p.AnimPlayer);
  ASSERT_TRUE(test::Tocar("GameController.PlayerMudarCamera", "2"));
  EXPECT_FALSE(p.VisaoCam01->ActiveSelf());
  EXPECT_TRUE(p.VisaoCam02->ActiveSelf());
  ASSERT_TRUE(test::Tocar("GameController.PlayerMudarCamera", "1"));
  EXPECT_TRUE(p.VisaoCam01->ActiveSelf());
  ASSERT_TRUE(test::Tocar("GameController.PlayerMudarDanca"));
  EXPECT_TRUE(p.AnimPlayer->IsTriggerSet("dance"));
  // The dance button shows only once the character stands on the ground.
  for (int i = 0; i < 30; ++i) mapa.world.Step(kPasso);
  ASSERT_TRUE(test::Tocar("GameController.PlayerDanceOnOF"));
  EXPECT_TRUE(p.AnimPlayer->IsTriggerSet("danceOnOff"));
}

// The in-car touch panel shows the gas the options stored: the plain button or the slider.
TEST(MapaNovoTest, TheInCarPanelShowsTheStoredAccelerator) {
  for (int tipo : {0, 1}) {
    SCOPED_TRACE(tipo);
    Mapa mapa;
    mapa.Gravar([tipo](game::SaveController& save) { save.SetAcelerador(tipo); });
    GameController& hub = mapa.Abrir();
    hub.canvasCarro->SetActive(true);  // as the enter sequence does
    mapa.world.Step(kPasso);
    const engine::Transform* controles = hub.canvasCarro->transform().Find("ControlesToque");
    ASSERT_NE(controles, nullptr);
    for (const char* nome : {"SetasDirecao/BntEsquerda", "SetasDirecao/BntDireita", "BntFreio", "BntAcelerar", "SlideAcelerador"})
      ASSERT_NE(controles->Find(nome), nullptr) << nome;
    for (const char* nome : {"SetasDirecao/BntEsquerda", "SetasDirecao/BntDireita", "BntFreio"})
      EXPECT_TRUE(controles->Find(nome)->gameObject().ActiveInHierarchy()) << nome;
    EXPECT_EQ(controles->Find("BntAcelerar")->gameObject().ActiveSelf(), tipo == 0);
    EXPECT_EQ(controles->Find("SlideAcelerador")->gameObject().ActiveSelf(), tipo == 1);
  }
}

// The dance toggle holds the character where it stands, stick or not, and lets it go again; at
// the car's driver door the dance button is not offered.
TEST(MapaNovoTest, DancingHoldsTheCharacterAndTheCarDoorHidesTheDance) {
  Mapa mapa;
  GameController& hub = mapa.Abrir();
  mapa.world.RunFor(3.5f);
  PersonagemController* personagem = PersonagemController::Instance();
  ASSERT_NE(personagem, nullptr);
  auto* andar = personagem->gameObject().GetComponent<game::NaltoCharacter::Character>();
  ASSERT_NE(andar, nullptr);
  GameObject* danca = hub.playerComponentes.DanceButton.Get();
  ASSERT_NE(danca, nullptr);
  EXPECT_TRUE(danca->ActiveSelf()) << "grounded, away from any car door";

  ASSERT_TRUE(test::Tocar("GameController.PlayerSetDance"));
  EXPECT_TRUE(andar->DanceOff);
  EXPECT_FALSE(andar->Enabled());
  EXPECT_TRUE(hub.playerComponentes.AnimPlayer->IsTriggerSet("danceOnOff"));
  const engine::Vector3 parado = personagem->transform().Position();
  engine::Input::SetAxis("Vertical", 1);
  mapa.world.RunFor(0.5f);
  EXPECT_TRUE(Perto(personagem->transform().Position(), parado));
  EXPECT_TRUE(danca->ActiveSelf()) << "still there to stop the dance";

  ASSERT_TRUE(test::Tocar("GameController.PlayerSetDance"));
  EXPECT_FALSE(andar->DanceOff);
  EXPECT_TRUE(andar->Enabled());
  mapa.world.RunFor(0.5f);
  EXPECT_GT(personagem->transform().Position().z, parado.z + 1.0f) << "walks again";

  // The way the driving example goes: up the car's left, then across to its driver door.
  engine::Input::SetAxis("Vertical", 0);
  mapa.world.RunFor(0.5f);
  engine::Input::SetAxis("Horizontal", 1);
  mapa.world.RunFor(0.5f);
  engine::Input::SetAxis("Horizontal", 0);
  mapa.world.RunFor(0.5f);
  EXPECT_TRUE(andar->IsGrounded());
  EXPECT_FALSE(andar->dancecontrol);
  EXPECT_FALSE(danca->ActiveSelf()) << "at the car's door";
  EXPECT_TRUE(hub.auxCarro.bntEntrarCarro->gameObject().ActiveSelf());
}

// The character's enter and exit clips swing the driver door, and the body's clips make it heard:
// once open and once shut each way. The stored car is the ninth.
TEST(MapaNovoTest, GettingInAndOutSoundsTheDriverDoorOpeningAndClosing) {
  Mapa mapa;
  mapa.Gravar([](game::SaveController& s) { s.SetCarroEscolhido(8); });
  GameController& hub = mapa.Abrir();
  Carro* carro = Carro::Instance();
  ASSERT_NE(carro, nullptr);
  ASSERT_EQ(carro->carro.idCarro, 8);
  auto* fonte = carro->carro.animatorCarro->gameObject().GetComponent<engine::AudioSource>();
  ASSERT_NE(fonte, nullptr);
  const std::vector<std::string> portaAbreFecha = {carro->eventosCarroAnimacao->abrirPortaCarro->name,
                                                   carro->eventosCarroAnimacao->fecharPortaCarro->name};
  auto tocados = [fonte] {
    std::vector<std::string> nomes;
    for (const auto& tiro : fonte->OneShotsPlayed()) nomes.push_back(tiro.clip->name);
    fonte->ClearOneShotsPlayed();
    return nomes;
  };

  // The driving example's walk: up the car's left, then across to its driver door.
  mapa.world.RunFor(3.5f);
  for (const char* eixo : {"Vertical", "Horizontal"}) {
    engine::Input::SetAxis(eixo, 1);
    mapa.world.RunFor(0.5f);
    engine::Input::SetAxis(eixo, 0);
    mapa.world.RunFor(0.5f);
  }
  EXPECT_TRUE(tocados().empty());
  ASSERT_TRUE(test::Tocar("GameController.EntrarCarro"));
  mapa.world.RunFor(4.0f);
  ASSERT_TRUE(carro->carro.playerDentroCarro);
  EXPECT_EQ(tocados(), portaAbreFecha) << "getting in";

  ASSERT_TRUE(test::Tocar("GameController.SairCarro"));
  mapa.world.RunFor(4.0f);
  ASSERT_FALSE(carro->carro.playerDentroCarro);
  EXPECT_EQ(tocados(), portaAbreFecha) << "getting out";
  EXPECT_TRUE(hub.auxCarro.bntEntrarCarro->gameObject().ActiveSelf()) << "back at the door";
}

TEST(MapaNovoTest, TheClothesShopHidesTheBannerWhileItIsOpen) {
  Mapa mapa;
  GameController& hub = mapa.Abrir();
  const game::AdmobAds* ads = mapa.world.FindObjectOfType<game::AdmobAds>();
  ASSERT_NE(ads, nullptr);
  mapa.world.RunFor(1.0);  // the banner loads
  ASSERT_EQ(ads->Banner(), game::AdmobAds::BannerState::Shown);
  const game::LojaDeRoupa* loja = mapa.world.FindObjectOfType<game::LojaDeRoupa>();
  EXPECT_EQ(loja, nullptr) << "the shop is closed at start";

  ASSERT_TRUE(test::Tocar("LojaDeRoupa.EntrarLojaRoupa"));
  EXPECT_EQ(ads->Banner(), game::AdmobAds::BannerState::Hidden);
  loja = mapa.world.FindObjectOfType<game::LojaDeRoupa>();
  ASSERT_NE(loja, nullptr);
  EXPECT_TRUE(loja->gameObject().ActiveSelf());
  EXPECT_FALSE(hub.playerComponentes.canvasPlayer->ActiveSelf());
  EXPECT_FALSE(hub.playerComponentes.gamePadPlayer->ActiveSelf());

  ASSERT_TRUE(test::Tocar("LojaDeRoupa.EscolherEstiloSkin", "2"));
  ASSERT_TRUE(test::Tocar("LojaDeRoupa.EscolherRoupaPersonagem", "5"));
  ASSERT_NE(PersonagemController::Instance(), nullptr);
  const PersonagemController& personagem = *PersonagemController::Instance();
  EXPECT_EQ(personagem.personagem.numMeshSkinEscolhido, 2);
  EXPECT_EQ(personagem.personagem.numRoupaEscolhida, 5);
  EXPECT_EQ(personagem.personagem.personagemSkined->sharedMesh, "Personagem_Skin02");

  mapa.world.RunFrames(10);
  EXPECT_EQ(ads->Banner(), game::AdmobAds::BannerState::Hidden);
  ASSERT_TRUE(test::Tocar("LojaDeRoupa.SairLojaRoupa"));
  EXPECT_EQ(ads->Banner(), game::AdmobAds::BannerState::Shown);
  EXPECT_FALSE(loja->gameObject().ActiveSelf());
  EXPECT_TRUE(hub.playerComponentes.canvasPlayer->ActiveSelf());
  EXPECT_TRUE(hub.playerComponentes.gamePadPlayer->ActiveSelf());
}

// An ad wrapper that survives from an earlier scene (the menu's) serves the map: it brings none.
TEST(MapaNovoTest, TheMapUsesTheAdWrapperOfAnEarlierScene) {
  Mapa mapa;
  game::AdmobAds* sobrevivente = game::AdmobAds::Instance();
  mapa.Abrir();
  EXPECT_EQ(mapa.world.FindObjectsOfType<game::AdmobAds>().size(), 1u);
  EXPECT_EQ(game::AdmobAds::Instance(), sobrevivente);
}

}  // namespace
}  // namespace content

namespace content {
namespace {

// After two seconds the spawned car rests on its four wheels on the ground and the character
// stands beside it.
TEST(MapaNovoTest, TheCarRestsOnItsWheelsAndTheCharacterStandsOnTheGround) {
  Mapa mapa;
  mapa.Abrir();
  for (int i = 0; i < 120; ++i) mapa.world.Step(kPasso);
  Carro* carro = Carro::Instance();
  ASSERT_NE(carro, nullptr);
  const engine::Vector3 posicao = carro->transform().Position();
  EXPECT_NEAR(posicao.x, 3.5f, 0.05f);
  EXPECT_NEAR(posicao.z, 0.0f, 0.05f);
  EXPECT_GT(posicao.y, 0.0f) << "above the ground's top";
  EXPECT_LT(posicao.y, 0.5f) << "on its wheels, not floating";
  EXPECT_GT((carro->transform().Rotation() * engine::Vector3(0, 1, 0)).y, 0.99f) << "upright";
  auto* controle = carro->gameObject().GetComponent<platform::CarController>();
  ASSERT_NE(controle, nullptr);
  for (platform::WheelCollider* roda : {controle->frontLeftWheelCollider.Get(), controle->frontRightWheelCollider.Get(),
                                        controle->rearLeftWheelCollider.Get(), controle->rearRightWheelCollider.Get()}) {
    ASSERT_NE(roda, nullptr);
    EXPECT_TRUE(roda->wheel.IsGrounded());
  }
  auto* body = carro->gameObject().GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_LT(body->Velocity().Magnitude(), 0.1f) << "at rest";

  PersonagemController* personagem = PersonagemController::Instance();
  ASSERT_NE(personagem, nullptr);
  auto* andar = personagem->gameObject().GetComponent<game::NaltoCharacter::Character>();
  ASSERT_NE(andar, nullptr);
  EXPECT_TRUE(andar->IsGrounded());
  EXPECT_NEAR(personagem->transform().Position().y, 0.0f, 0.05f);
  EXPECT_NEAR(personagem->transform().Position().z, -3.0f, 0.01f);
}

}  // namespace
}  // namespace content

namespace content {
namespace {

// The car's sound system through a closed trunk: a car whose trunk muffles the music takes the
// hats and the highs away (the mixer's "abafado" at 500 Hz), open it lets them through (5000).
TEST(MapaNovoTest, AClosedTrunkMufflesTheMusicThroughTheMixer) {
  Mapa mapa;
  mapa.Gravar([](game::SaveController& s) { s.SetCarroEscolhido(1); });
  mapa.Abrir();
  Carro* carro = Carro::Instance();
  ASSERT_NE(carro, nullptr);
  ASSERT_TRUE(carro->carro.portaMalaAbafaSom);
  carro->ronco.roncos->SetActive(false);  // only the music is measured
  std::vector<float> heard;
  engine::AudioSystem& audio = mapa.world.GetSystem<engine::AudioSystem>();
  audio.SetOutputTap([&heard](std::span<const float> b) { heard.insert(heard.end(), b.begin(), b.end()); });
  auto* som = mapa.world.CreateGameObject("SistemaSom")->AddComponent<engine::AudioSource>();
  som->clip = MusicTrackClip(mapa.world, 0);
  som->loop = true;
  som->outputAudioMixerGroup = mapa.world.FindAsset<engine::AudioMixerGroup>(kGrupoMusica);
  som->Play();
  auto energiaAcima = [&](float abertura) {
    carro->AbrirPortaMala(abertura);
    mapa.world.RunFor(0.2);
    heard.clear();
    mapa.world.RunFor(2.0);
    return engine::audio_test::EnergyAbove(engine::audio_test::Channel(heard, 0), 2000.0);
  };
  const double aberta = energiaAcima(1.0f), fechada = energiaAcima(0.0f);
  EXPECT_GE(10.0 * std::log10(aberta / fechada), 20.0);
}

}  // namespace
}  // namespace content

namespace content {
namespace {

// The car's sound system plays the player the stored "numPlayerMusica" names, from the car: 1 the
// device's music picker, 2 the file manager; 0 (nothing stored) or no sound system fitted plays
// none. The speaker cone of the fitted model follows that player.
struct CasoMusica {
  const char* nome;
  int player;       // stored "numPlayerMusica"; -1 stores nothing
  int som;          // the sound-system model fitted (0: none)
  const char* toca;  // the player object heard, or "" for silence
};

class MapaMusicaTest : public ::testing::TestWithParam<CasoMusica> {};

TEST_P(MapaMusicaTest, TheChosenPlayerPlaysFromTheCar) {
  const CasoMusica& caso = GetParam();
  Mapa mapa;
  if (caso.player >= 0) game::SetNumPlayerMusica(caso.player);
  mapa.Gravar([&caso](game::SaveController& s) { s.SetPeca(0, s.pecaCarro.somPortaMala, caso.som); });
  mapa.Abrir();
  mapa.world.RunFor(1.0);
  Carro* carro = Carro::Instance();
  ASSERT_NE(carro, nullptr);
  std::vector<std::string> tocando;
  for (const engine::AudioSource* fonte : mapa.world.GetSystem<engine::AudioSystem>().PlayingSources())
    if (fonte->outputAudioMixerGroup == mapa.world.FindAsset<engine::AudioMixerGroup>(kGrupoMusica))
      tocando.push_back(fonte->gameObject().name);
  if (*caso.toca == '\0') {
    EXPECT_TRUE(tocando.empty()) << tocando.front();
  } else {
    ASSERT_EQ(tocando, std::vector<std::string>{caso.toca});
    const GameObject* tocador = GameObject::Find(caso.toca);
    ASSERT_NE(tocador, nullptr);
    EXPECT_EQ(tocador->transform().Parent(), &carro->transform()) << "heard from the car";
    const auto* cone = game::AudioSourceGetSpectrumDataExample::Instance();
    ASSERT_NE(cone, nullptr);
    EXPECT_TRUE(cone->gameObject().ActiveInHierarchy());
    EXPECT_EQ((caso.player == 1 ? cone->sistemaSom1 : cone->sistemaSom2).Get(),
              tocador->GetComponent<engine::AudioSource>());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tocadores, MapaMusicaTest,
    ::testing::Values(CasoMusica{"NothingStored", -1, 2, ""}, CasoMusica{"DevicePicker", 1, 2, "SeletorMusicaDispositivo"},
                      CasoMusica{"FileManager", 2, 1, "MusicFileManager"}, CasoMusica{"NoSoundSystem", 1, 0, ""},
                      CasoMusica{"NoSuchPlayer", 7, 2, ""}),
    [](const ::testing::TestParamInfo<CasoMusica>& p) { return std::string(p.param.nome); });

}  // namespace
}  // namespace content
