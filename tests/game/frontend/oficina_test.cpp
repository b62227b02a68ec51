/*
 * Exercises the garage screen on a full car scene with a camera, an ad wrapper and a recording
 * preference store. An operation takes a slider or a choice, changes the car and writes a key for
 * the current car and skin; one table of operations serves the fixture, the SQLite round trip and
 * the empty world. Entering stops the engine and arranges the view, and leaving puts back what
 * entering took, so the order of the two matters. The roar test swaps the RPM feeds of the engine
 * variants and has to end before leaving starts the engine.
 */
#include "game/frontend/oficina.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <unistd.h>
#include <string>
#include <vector>

#include "engine/prefs/sqlite_prefs_store.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "game/ads/admob_ads.hpp"
#include "game/audio/audio_source_get_spectrum_data_example.hpp"
#include "game/audio/componente_som.hpp"
#include "game/audio/mobile_rpm_from_vexo_v3.hpp"
#include "game/audio/mobile_set_rpm_to_slider.hpp"
#include "game/play/game_controller.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/wheel_collider.hpp"
#include "tests/game/car/carro_fixture.hpp"

namespace game::test {
namespace {

using engine::GameObject;

// The garage with what it reaches around the car: a hub that never starts (its camera-distance
// slider, its car camera, its trunk slider), the ad wrapper with a banner on show, the speaker, and
// on the car a tarp, the two feeds on each roar variant and a descriptor on each sound model.
class OficinaTeste : public CarroTeste {
 protected:
  // Set up here and not in a constructor because it uses ASSERT_EQ, which returns from the
  // function and so cannot stand in a constructor.
  void SetUp() override {
    gravador = InstalarGravador(world);
    // CabecaEscondida reads this parameter, so the animator has to declare it.
    cena.animadorJogador->AddParameter("SemCabeca", engine::AnimatorParameterType::Bool);
    carro = Iniciar();
    controle = carro->carro.vexoCarScript.Get();
    controle->fuelTank = 10;
    controle->StartEngine();

    GameObject* hubGo = world.CreateGameObject("GameController");
    hub = hubGo->AddComponent<GameController>();
    hub->SetEnabled(false);  // found by Instance, never started
    hub->fovCameraPause = world.CreateGameObject("FovCamera")->AddComponent<engine::Slider>();
    hub->fovCameraPause->SetMaxValue(70);
    hub->fovCameraPause->SetMinValue(30);
    // 47 is the field of view the tests expect back after leaving. It differs from the camera's
    // own 55 below, so the result shows that the slider was the source.
    hub->fovCameraPause->SetValueWithoutNotify(47);
    hub->slideAbrirPortaMala = world.CreateGameObject("SlidePortaMala")->AddComponent<engine::Slider>();
    camera = world.CreateGameObject("CameraCarro")->AddComponent<platform::CarCamera>();
    // Neither 55 nor 3 is what entering sets (25 and 14), so a step that did nothing would show.
    camera->thirdPersonMinimumFov = 55;
    camera->thirdPersonPitch = 3;
    hub->vexoCam = camera;

    ads = AdmobAds::Instance();  // it asks for its banner when it starts
    world.RunFor(1.0, 50);
    // The banner must be up from the start: entering is judged by its disappearance and leaving by
    // its return.
    ASSERT_EQ(ads->Banner(), AdmobAds::BannerState::Shown);

    GameObject* lona = world.CreateGameObject("Lona", &carro->transform());
    carro->extraCarro.temLona = true;
    carro->extraCarro.lonaAnimator = lona->AddComponent<engine::Animator>();
    carro->extraCarro.lonaAnimator->AddParameter("abrirLona", engine::AnimatorParameterType::Bool);
    // The tarp begins open in the animator as well as in the car's flag, with its collider object
    // active, so entering has all three to change.
    carro->extraCarro.lonaAnimator->SetBool("abrirLona", true);
    carro->carro._abrirLona = true;
    carro->extraCarro.boxColiderLona = world.CreateGameObject("ColisorLona", &lona->transform());

    // Each roar variant gets both feeds, with the slider feed switched off as it is while driving;
    // TestarRoncoMoto swaps the two.
    for (int i = 0; i < carro->ronco.roncos->transform().ChildCount(); ++i) {
      GameObject& variante = carro->ronco.roncos->transform().GetChild(i)->gameObject();
      variante.AddComponent<Mobile_RPMFromVexo_V3>();
      variante.AddComponent<MobileSetRPMToSlider>()->SetEnabled(false);
    }

    GameObject* ofGo = world.CreateGameObject("Oficina");
    oficina = ofGo->AddComponent<Oficina>();
    // The list holds addresses so that the loop fills the garage's own six fields; looping over
    // the pointers themselves would fill copies.
    for (auto* botao : {&oficina->bntLedSom, &oficina->bntNeonCarro, &oficina->bntCorCaixa, &oficina->bntCorCorneta,
                        &oficina->bntCorTwister, &oficina->bntCorAltoFalante})
      *botao = world.CreateGameObject("Botao", &ofGo->transform());
    oficina->toggleTestarRonco = world.CreateGameObject("ToggleTestarRonco")->AddComponent<engine::Toggle>();
    slider = world.CreateGameObject("Slider")->AddComponent<engine::Slider>();
    // The range covers all slider values in the table, down to the camber of -4; a narrower one
    // could clamp them.
    slider->SetMinValue(-10);
    slider->SetMaxValue(10);
    world.Step(kPasso);
    // Drops whatever was written while the scene started, so a test sees only the writes it
    // causes.
    gravador->escritas.clear();
  }

  // The callback is static and outlives the fixture. One test sets it to a lambda that refers to
  // its own locals, so it has to be gone before the next test changes a camera.
  void TearDown() override { platform::CarCamera::onViewChanged = nullptr; }

  // Distinct keys written since the last clear.
  std::set<std::string> Chaves() const {
    std::set<std::string> chaves;
    for (const Escrita& e : gravador->escritas) chaves.insert(e.key);
    return chaves;
  }

  bool CabecaEscondida() const { return cena.animadorJogador->GetBool("SemCabeca"); }
  bool RodasAnimadas() const { return carro->rodas.flAnimator->Enabled() && carro->rodas.rrAnimator->Enabled(); }

  // One entry per roar variant in child order. The argument chooses the feed: true reads the one
  // used while driving, false the one driven by the slider.
  std::vector<bool> Feeds(bool dirigindo) const {
    std::vector<bool> ligados;
    for (int i = 0; i < carro->ronco.roncos->transform().ChildCount(); ++i) {
      const GameObject& v = carro->ronco.roncos->transform().GetChild(i)->gameObject();
      ligados.push_back(dirigindo ? v.GetComponent<Mobile_RPMFromVexo_V3>()->Enabled()
                                  : v.GetComponent<MobileSetRPMToSlider>()->Enabled());
    }
    return ligados;
  }

  GravadorPrefs* gravador = nullptr;
  Carro* carro = nullptr;
  platform::CarController* controle = nullptr;
  GameController* hub = nullptr;
  platform::CarCamera* camera = nullptr;
  AdmobAds* ads = nullptr;
  Oficina* oficina = nullptr;
  engine::Slider* slider = nullptr;
};

// ---- the operations: each on the car, and exactly its key under the current car and skin -------

struct Operacao {
  const char* nome;
  // Put on the slider before fazer runs. The two kits and the roar choice ignore the slider and
  // pass a literal of their own.
  float valor;
  std::function<void(Oficina&, const engine::Slider&)> fazer;
  // The first number is the car, the second the skin. Some names have an underscore before the car
  // number (TalaRoda_1_0) and others do not (OffsetRodaDianteira1_0); the spelling is compared
  // exactly, because a renamed key would no longer find a value already stored.
  const char* chave;  // car 1, skin 0
  // Looks at the part that should have changed. For the front and rear pairs it also looks at the
  // other axle, which must not have followed.
  std::function<bool(const Carro&)> noCarro;
};

float Animado(const engine::Ref<engine::Animator>& a, const char* p) { return a->GetFloat(p); }

const std::vector<Operacao>& Operacoes() {
  // Built once, on first use. The lambdas capture nothing and get garage, slider and car as
  // arguments, so the same rows work in any world. The checks compare floats with ==, which holds
  // only while a value reaches the car without being rescaled.
  static const std::vector<Operacao> ops = {
      {"tala", 0.6f, [](Oficina& o, const engine::Slider& s) { o.TalaRodaCarro(s); }, "TalaRoda_1_0",
       [](const Carro& c) { return Animado(c.rodas.rrAnimator, "tala") == 0.6f; }},
      {"roda frente", 0.4f, [](Oficina& o, const engine::Slider& s) { o.PosicaoRodaCarroFrente(s); },
       "OffsetRodaDianteira1_0",
       [](const Carro& c) { return Animado(c.rodas.frAnimator, "fora") == 0.4f && Animado(c.rodas.rlAnimator, "fora") != 0.4f; }},
      {"roda tras", 0.7f, [](Oficina& o, const engine::Slider& s) { o.PosicaoRodaCarroTras(s); },
       "OffsetRodaTraseira1_0",
       [](const Carro& c) { return Animado(c.rodas.rlAnimator, "fora") == 0.7f && Animado(c.rodas.flAnimator, "fora") != 0.7f; }},
      {"aro", 0.3f, [](Oficina& o, const engine::Slider& s) { o.TamanhoAroCarro(s); }, "TamanhoAroRodaCarro1_0",
       [](const Carro& c) { return Animado(c.rodas.flAnimator, "aro") == 0.3f; }},
      {"suspensao frente", 0.45f, [](Oficina& o, const engine::Slider& s) { o.SetFrontSuspension(s); },
       "FrontSuspensionsDistance_1_0",
       [](const Carro& c) {
         const platform::CarController& k = *c.carro.vexoCarScript;
         // The second half fails if the operation moves the rear axle too; one front and one rear
         // wheel are enough to tell.
         return k.frontLeftWheelCollider->suspensionDistance == 0.45f && k.rearLeftWheelCollider->suspensionDistance != 0.45f;
       }},
      {"suspensao tras", 0.15f, [](Oficina& o, const engine::Slider& s) { o.SetRearSuspension(s); },
       "RearSuspensionsDistance_1_0",
       [](const Carro& c) {
         const platform::CarController& k = *c.carro.vexoCarScript;
         return k.rearRightWheelCollider->suspensionDistance == 0.15f && k.frontRightWheelCollider->suspensionDistance != 0.15f;
       }},
      {"cambagem frente", -4.0f, [](Oficina& o, const engine::Slider& s) { o.SetFrontCambers(s); }, "FrontCamber_1_0",
       [](const Carro& c) {
         const platform::CarController& k = *c.carro.vexoCarScript;
         return k.frontRightWheelCollider->camber == -4.0f && k.rearRightWheelCollider->camber != -4.0f;
       }},
      {"cambagem tras", 3.0f, [](Oficina& o, const engine::Slider& s) { o.SetRearCambers(s); }, "RearCamber_1_0",
       [](const Carro& c) {
         const platform::CarController& k = *c.carro.vexoCarScript;
         return k.rearLeftWheelCollider->camber == 3.0f && k.frontLeftWheelCollider->camber != 3.0f;
       }},
      {"metal pintura", 0.8f, [](Oficina& o, const engine::Slider& s) { o.MudarMetalicCorCarro(s); },
       "CorCarro_Metallic1_0",
       [](const Carro& c) {
         // The setting lives in two places, the car's field and the material on its renderer.
         // Checking only the field would miss a change that never becomes visible.
         return c.carro.corCarro_Metallic == 0.8f &&
                Copia(c.carro.skinnedMeshRendererCarro.Get(), "CorCarro")->GetFloat("_Metallic") == 0.8f;
       }},
      {"brilho pintura", 0.25f, [](Oficina& o, const engine::Slider& s) { o.MudarSmoothnesCorCarro(s); },
       "CorCarro_Glossines1_0",
       [](const Carro& c) {
         return c.carro.corCarro_Glossiness == 0.25f &&
                Copia(c.carro.skinnedMeshRendererCarro.Get(), "CorCarro")->GetFloat("_Glossiness") == 0.25f;
       }},
      {"metal roda", 0.9f, [](Oficina& o, const engine::Slider& s) { o.MudarMetalicRoda(s); }, "CorRoda_Metallic1_0",
       [](const Carro& c) {
         // This row looks at wheel renderer 3 and the gloss row below at renderer 0, so between
         // them more than one wheel is covered.
         return c.rodas.corRoda_Metallic == 0.9f &&
                Copia(c.rodas.skineedMeshRendererRodas[3].Get(), "CorRoda")->GetFloat("_Metallic") == 0.9f;
       }},
      {"brilho roda", 0.35f, [](Oficina& o, const engine::Slider& s) { o.MudarSmoothnes(s); }, "CorRoda_Glossiness1_0",
       [](const Carro& c) {
         return c.rodas.corRoda_Glossiness == 0.35f &&
                Copia(c.rodas.skineedMeshRendererRodas[0].Get(), "CorRoda")->GetFloat("_Glossiness") == 0.35f;
       }},
      {"kit led", 1, [](Oficina& o, const engine::Slider&) { o.InstalarLedSom(true); }, "LedSomcarro1_0",
       [](const Carro& c) { return c.sonsCarro.ledSomCarroInstalado && c.sonsCarro.ledSomCarroLigado; }},
      {"kit neon", 1, [](Oficina& o, const engine::Slider&) { o.InstalarNeon(true); }, "Neoncarro1_0",
       [](const Carro& c) { return c.neonCarro.neonCarroInstalado && c.neonCarro.neonCarroLigado; }},
      {"ronco", 2, [](Oficina& o, const engine::Slider&) { o.MudarRoncoCarro(2); }, "RoncoCarro1_0",
       [](const Carro& c) { return c.ronco.roncoSelecionado == 2; }},
  };
  return ops;
}

TEST_F(OficinaTeste, EachOperationChangesTheCarAndStoresOnlyItsKey) {
  for (const Operacao& op : Operacoes()) {
    SCOPED_TRACE(op.nome);
    // Without clearing, the keys of earlier operations would still be in the set compared below.
    gravador->escritas.clear();
    slider->SetValueWithoutNotify(op.valor);
    op.fazer(*oficina, *slider);
    // The whole set is compared, so a missing key, a wrong key and an extra one all fail.
    EXPECT_EQ(Chaves(), std::set<std::string>{op.chave});
    EXPECT_TRUE(op.noCarro(*carro));
  }
}

TEST_F(OficinaTeste, AnotherSkinKeepsItsOwnValues) {
  // The skin number is taken when the operation runs: the key ends in _1_2 now, where the same
  // slider wrote TalaRoda_1_0 before.
  carro->carroSkin.numSkin = 2;
  slider->SetValueWithoutNotify(0.6f);
  oficina->TalaRodaCarro(*slider);
  EXPECT_EQ(Chaves(), std::set<std::string>{"TalaRoda_1_2"});
}

TEST(OficinaSqliteTest, EveryOperationSurvivesARestartOfTheStore) {
  // The process id in the folder name keeps test runs that go on at the same time apart.
  const std::filesystem::path pasta = std::filesystem::temp_directory_path() / ("oficina-" + std::to_string(::getpid()));
  // A run that stopped early may have left its folder behind, and old values could make the
  // reading below pass by mistake.
  std::filesystem::remove_all(pasta);
  const std::filesystem::path arquivo = pasta / "prefs.db";
  std::vector<Escrita> escritas;
  {
    engine::World world;
    std::string erro;
    auto sqlite = engine::SqlitePrefsStore::Open(arquivo, &erro);
    ASSERT_TRUE(sqlite) << erro;
    // The recorder wraps the SQLite store, so a write is both noted in memory and passed on to the
    // file.
    auto gravador = std::make_unique<GravadorPrefs>(std::move(sqlite));
    // The next line moves the recorder into the world, so a plain pointer is kept for reading it.
    // It is valid only while the world lives.
    GravadorPrefs* g = gravador.get();
    world.SetPrefs(std::move(gravador));
    CriarCena(world);
    Carro* carro = CriarCarro(world);
    world.Step(0.02f);
    auto* oficina = world.CreateGameObject("Oficina")->AddComponent<Oficina>();
    auto* slider = world.CreateGameObject("Slider")->AddComponent<engine::Slider>();
    slider->SetMinValue(-10);
    slider->SetMaxValue(10);
    world.Step(0.02f);
    // Only the writes of the operations may remain, because their number is compared with the
    // table further down.
    g->escritas.clear();
    for (const Operacao& op : Operacoes()) {
      slider->SetValueWithoutNotify(op.valor);
      op.fazer(*oficina, *slider);
    }
    ASSERT_TRUE(carro);
    // Copied out before the block ends: the world and its recorder are destroyed there, which also
    // lets go of the store before the file is opened again.
    escritas = g->escritas;
  }
  std::string erro;
  auto reaberto = engine::SqlitePrefsStore::Open(arquivo, &erro);
  ASSERT_TRUE(reaberto) << erro;
  // Holds only if each operation makes a single write; a key written twice would already show
  // here, unlike in a set of keys.
  ASSERT_EQ(escritas.size(), Operacoes().size());
  for (const Escrita& e : escritas) {
    SCOPED_TRACE(e.key);
    // A value is read back through the getter of the type it was written with. The fallbacks -99
    // and "?" are not among the values written, so a key missing from the file cannot pass.
    if (const float* f = std::get_if<float>(&e.valor)) {
      EXPECT_EQ(reaberto->GetFloat(e.key, -99), *f);
    } else if (const int* i = std::get_if<int>(&e.valor)) {
      EXPECT_EQ(reaberto->GetInt(e.key, -99), *i);
    } else {
      EXPECT_EQ(reaberto->GetString(e.key, "?"), std::get<std::string>(e.valor));
    }
  }
  // Releases the store before its folder is deleted.
  reaberto.reset();
  std::filesystem::remove_all(pasta);
}

TEST_F(OficinaTeste, ANewSoundModelStoresTheKitAgainAndLightsAnInstalledLed) {
  oficina->InstalarLedSom(true);
  // The LED is put out while its kit stays installed, so that MudarSom has something to light
  // again.
  carro->LedSomCarro(false);
  gravador->escritas.clear();
  oficina->MudarSom(1);
  // Membership is tested, not the whole set, so a change of model may store further keys without
  // failing here.
  EXPECT_EQ(Chaves().count("som_carro1_0"), 1u);
  EXPECT_EQ(Chaves().count("LedSomcarro1_0"), 1u);
  EXPECT_TRUE(carro->sonsCarro.ledSomCarroLigado);
  // Removing the kit puts the LED out; the HUD's button waits for the check.
  oficina->InstalarLedSom(false);
  EXPECT_FALSE(carro->sonsCarro.ledSomCarroLigado);
  EXPECT_TRUE(oficina->bntLedSom->ActiveSelf());
  oficina->VerificarLedeEoNeon();
  EXPECT_FALSE(oficina->bntLedSom->ActiveSelf());
}

TEST_F(OficinaTeste, TheKitButtonsFollowTheStoredFlagsNotTheCar) {
  // The store and the car are made to disagree in both directions, neon stored but not on the car
  // and LED on the car but not stored, so the buttons show which of them was asked.
  cena.save->SetPecaBoll(1, cena.save->pecaCarro.neon, true);
  carro->neonCarro.neonCarroInstalado = false;
  carro->sonsCarro.ledSomCarroInstalado = true;
  oficina->VerificarLedeEoNeon();
  EXPECT_TRUE(oficina->bntNeonCarro->ActiveSelf());
  EXPECT_FALSE(oficina->bntLedSom->ActiveSelf());
}

// ---- the texture buttons by the fitted model's descriptor --------------------------------------

struct Modelo {
  const char* nome;
  // The inputs, copied to the descriptor switch by switch. When comDescritor is false they are not
  // used.
  bool semSom, caixa, corneta, twister, fundo;
  bool comDescritor;
  // Shown afterwards: box, horn, tweeter, woofer.
  std::array<bool, 4> mostrados;
};

TEST_F(OficinaTeste, TheTextureButtonsShowWhatTheFittedModelOffers) {
  // The order of the rules shows in the rows with a horn: the horn alone leaves the woofer button
  // hidden, and the background flag, applied later, shows it again. semSom does not hide the box
  // button, and a model without a descriptor hides all four.
  const std::vector<Modelo> modelos = {
      {"nada", false, false, false, false, false, true, {false, false, false, false}},
      {"caixa", false, true, false, false, false, true, {true, false, false, false}},
      {"corneta esconde o alto-falante", false, false, true, false, false, true, {false, true, false, false}},
      {"o fundo vem depois da corneta", false, false, true, false, true, true, {false, true, false, true}},
      {"sem som e caixa", true, true, false, false, false, true, {true, false, false, false}},
      {"tudo", false, true, true, true, true, true, {true, true, true, true}},
      {"sem descritor", false, false, false, false, false, false, {false, false, false, false}},
  };
  // Child 1 is the model that MudarSom(1) fits, so descriptors added to it are the ones the garage
  // reads.
  GameObject& modelo = carro->sonsCarro.sons->transform().GetChild(1)->gameObject();
  oficina->MudarSom(1);
  for (const Modelo& m : modelos) {
    SCOPED_TRACE(m.nome);
    // Removed at once, because a removal put off to the end of the frame would leave the last
    // row's descriptor to be found in this one.
    if (auto* velho = modelo.GetComponent<ComponenteSom>()) world.DestroyImmediate(velho);
    if (m.comDescritor) {
      auto* d = modelo.AddComponent<ComponenteSom>();
      d->semSom = m.semSom;
      d->corCaixa = m.caixa;
      d->corCorneta = m.corneta;
      d->corTwister = m.twister;
      d->TexturaFundoAltoFalante = m.fundo;
    }
    // All four are switched on first, so a hidden button was hidden by this call and not by the
    // row before.
    for (auto* b : {&oficina->bntCorCaixa, &oficina->bntCorCorneta, &oficina->bntCorTwister, &oficina->bntCorAltoFalante})
      (*b)->SetActive(true);
    oficina->AtivarModificadoresSom();
    EXPECT_EQ((std::array<bool, 4>{oficina->bntCorCaixa->ActiveSelf(), oficina->bntCorCorneta->ActiveSelf(),
                                   oficina->bntCorTwister->ActiveSelf(), oficina->bntCorAltoFalante->ActiveSelf()}),
              m.mostrados);
  }
}

// ---- entering and leaving ----------------------------------------------------------------------

TEST_F(OficinaTeste, EnteringStepsInOrder) {
  // Head hidden and wheel animators off: the opposite of what entering should leave, so both later
  // steps can be seen to happen.
  carro->EsconderCabeca();
  carro->DesativarAnimatorRodas();
  // The camera's switch is the sixth step: everything before it has happened, nothing after it.
  struct NaTroca {
    // Except for cabeca the defaults are the opposite of what is expected, and chamado catches the
    // case where the callback never ran.
    bool chamado = false, motor = true, farol = false, banner = false, fov = false, cabeca = false, rodas = true;
  } visto;
  // Put in first person before the callback is set, so this switch is not recorded and entering
  // has a real change of view to make.
  camera->ChangeCamera(platform::CarCamera::CameraMode::FirstPerson);
  platform::CarCamera::onViewChanged = [&](bool primeiraPessoa) {
    EXPECT_FALSE(primeiraPessoa);
    // A snapshot taken in the middle of EntrarOficina. Engine, headlights, banner and field of
    // view belong to the steps before the switch; head and wheels come after it, so they are still
    // unchanged here and are checked again once the call returns.
    visto = {true, controle->engineRunning, controle->lowBeamHeadLightsOn, ads->Banner() == AdmobAds::BannerState::Hidden,
             camera->thirdPersonMinimumFov == 25 && camera->thirdPersonPitch == 14, !CabecaEscondida(), RodasAnimadas()};
  };
  oficina->EntrarOficina();
  EXPECT_TRUE(visto.chamado);
  EXPECT_FALSE(visto.motor);
  EXPECT_TRUE(visto.farol);
  EXPECT_TRUE(visto.banner);
  EXPECT_TRUE(visto.fov);
  EXPECT_FALSE(visto.cabeca);
  EXPECT_FALSE(visto.rodas);
  EXPECT_EQ(camera->Mode(), platform::CarCamera::CameraMode::ThirdPerson);
  EXPECT_FALSE(CabecaEscondida());
  EXPECT_TRUE(RodasAnimadas());
  EXPECT_FALSE(carro->extraCarro.lonaAnimator->GetBool("abrirLona"));
  EXPECT_FALSE(carro->carro._abrirLona);
  EXPECT_FALSE(carro->extraCarro.boxColiderLona->ActiveSelf());
  EXPECT_TRUE(oficina->Dentro());
  // Entering stores nothing.
  EXPECT_TRUE(gravador->escritas.empty());
}

TEST_F(OficinaTeste, LeavingRestoresWhatItShouldAndNothingElse) {
  // The stored setting is on. The component is switched off further down, so finding it on after
  // leaving means the value was taken from the store.
  cena.save->SetAltoFalanteRealista(true);
  auto* altoFalante = world.CreateGameObject("AltoFalante")->AddComponent<AudioSourceGetSpectrumDataExample>();
  // A model other than 0 is needed, since with none fitted leaving does not touch the speaker.
  oficina->MudarSom(2);
  carro->AbrirPortaMala(0.7f);
  oficina->EntrarOficina();
  altoFalante->altoFalanteRealista = false;
  hub->fovCameraPause->SetValueWithoutNotify(65);  // moved meanwhile: the value at entry comes back
  // A view chosen inside the garage: leaving must not put the third-person view back.
  camera->ChangeCamera(platform::CarCamera::CameraMode::Top);
  oficina->SairOficina();
  EXPECT_TRUE(controle->engineRunning);
  EXPECT_EQ(ads->Banner(), AdmobAds::BannerState::Shown);
  EXPECT_EQ(camera->thirdPersonMinimumFov, 47);
  EXPECT_EQ(camera->thirdPersonPitch, 14);  // not the 3 of before
  // The trunk was opened to 0.7 on the car before entering; leaving carries that position over to
  // the hub's slider.
  EXPECT_FLOAT_EQ(hub->slideAbrirPortaMala->Value(), 0.7f);
  EXPECT_TRUE(altoFalante->altoFalanteRealista);
  EXPECT_FALSE(RodasAnimadas());
  // Left as the garage put them.
  EXPECT_TRUE(controle->lowBeamHeadLightsOn);
  EXPECT_EQ(camera->Mode(), platform::CarCamera::CameraMode::Top);
  EXPECT_FALSE(carro->carro._abrirLona);
  EXPECT_FALSE(carro->extraCarro.boxColiderLona->ActiveSelf());
  EXPECT_FALSE(oficina->Dentro());
}

TEST_F(OficinaTeste, WithoutASoundSystemTheSpeakerIsLeftAsItWas) {
  cena.save->SetAltoFalanteRealista(true);
  auto* altoFalante = world.CreateGameObject("AltoFalante")->AddComponent<AudioSourceGetSpectrumDataExample>();
  // Choice 0 stands for no sound system. The stored setting is on, as in the test above, and yet
  // the component stays off after leaving.
  oficina->MudarSom(0);
  oficina->EntrarOficina();
  altoFalante->altoFalanteRealista = false;
  oficina->SairOficina();
  EXPECT_FALSE(altoFalante->altoFalanteRealista);
}

// ---- the roar test -----------------------------------------------------------------------------

TEST_F(OficinaTeste, TheRoarTestSwapsTheFeedsOfEveryVariantAndRunsTheEngine) {
  // Sized by the number of variants, so one variant left unswapped makes the comparison fail.
  const std::vector<bool> todos(static_cast<std::size_t>(carro->ronco.roncos->transform().ChildCount()), true);
  const std::vector<bool> nenhum(todos.size(), false);
  oficina->EntrarOficina();
  oficina->TestarRoncoMoto(true);
  EXPECT_EQ(Feeds(true), nenhum);
  EXPECT_EQ(Feeds(false), todos);
  EXPECT_TRUE(controle->engineRunning);
  oficina->TestarRoncoMoto(false);
  EXPECT_EQ(Feeds(true), todos);
  EXPECT_EQ(Feeds(false), nenhum);
  // Ending the test stops the engine, also inside the garage.
  EXPECT_FALSE(controle->engineRunning);
}

TEST_F(OficinaTeste, LeavingDuringTheRoarTestEndsItBeforeTheEngineStarts) {
  oficina->EntrarOficina();
  // Set silently and followed by the direct call, which together give the state a press would
  // leave.
  oficina->toggleTestarRonco->SetIsOnWithoutNotify(true);  // as the player switched it on
  oficina->TestarRoncoMoto(true);
  // Nothing may hear the toggle: its reset must not run the test's end a second time.
  int ouvidos = 0;
  oficina->toggleTestarRonco->onValueChanged.AddListener([&](bool) { ++ouvidos; });
  oficina->SairOficina();
  EXPECT_FALSE(oficina->RoncoEmTeste());
  EXPECT_FALSE(oficina->toggleTestarRonco->IsOn());
  // A notifying reset would call the listener, and on a wired toggle that would be a second call
  // to TestarRoncoMoto(false).
  EXPECT_EQ(ouvidos, 0);
  EXPECT_EQ(Feeds(true), std::vector<bool>(Feeds(true).size(), true));
  EXPECT_EQ(Feeds(false), std::vector<bool>(Feeds(false).size(), false));
  // Shows the order inside SairOficina: ending the roar test stops the engine, so it must come
  // before the engine is started. The other way round the car would leave with its engine off.
  EXPECT_TRUE(controle->engineRunning);
}

// ---- presses at the wrong moment ---------------------------------------------------------------

struct Momento {
  const char* nome;
  std::function<void(Oficina&)> fazer;
  bool dentro;
  bool motor;
  // Tells which path ran: 55 is the value set before each row, 25 the one entering sets, and 47
  // the slider's value that leaving gives back.
  float fov;
};

TEST_F(OficinaTeste, EnteringAndLeavingAtTheWrongMomentLeaveAGarageThatMakesSense) {
  // A repeated call has to change nothing. Entering twice and then leaving still ends outside with
  // 47, and leaving without having entered keeps the 55.
  const std::vector<Momento> momentos = {
      // The camera would otherwise take a field of view nobody read.
      {"sair sem ter entrado", [](Oficina& o) { o.SairOficina(); }, false, true, 55},
      {"sair duas vezes", [](Oficina& o) { o.EntrarOficina(); o.SairOficina(); o.SairOficina(); }, false, true, 47},
      {"entrar duas vezes", [](Oficina& o) { o.EntrarOficina(); o.EntrarOficina(); }, true, false, 25},
      {"entrar de novo e sair", [](Oficina& o) { o.EntrarOficina(); o.EntrarOficina(); o.SairOficina(); }, false, true, 47},
      {"teste de ronco e sair", [](Oficina& o) { o.EntrarOficina(); o.TestarRoncoMoto(true); o.SairOficina(); }, false,
       true, 47},
  };
  for (const Momento& m : momentos) {
    SCOPED_TRACE(m.nome);
    // The rows share one garage and one camera, and a row that leaves ends at 47, so field of view
    // and engine are put back before each.
    camera->thirdPersonMinimumFov = 55;
    controle->StartEngine();
    m.fazer(*oficina);
    EXPECT_EQ(oficina->Dentro(), m.dentro);
    EXPECT_EQ(controle->engineRunning, m.motor);
    EXPECT_EQ(camera->thirdPersonMinimumFov, m.fov);
    EXPECT_FALSE(oficina->RoncoEmTeste());
    // Rows that end inside are taken out here, so the next one starts outside.
    if (oficina->Dentro()) oficina->SairOficina();
  }
}

TEST(OficinaSemCenaTest, EveryOperationWithoutACarOrAStoreDoesNothing) {
  engine::World world;
  GravadorPrefs* gravador = InstalarGravador(world);
  auto* oficina = world.CreateGameObject("Oficina")->AddComponent<Oficina>();
  auto* slider = world.CreateGameObject("Slider")->AddComponent<engine::Slider>();
  // The garage starts in a world with neither a car nor the save component, so its later calls
  // have nothing to find.
  world.Step(0.02f);
  oficina->EntrarOficina();
  oficina->TestarRoncoMoto(true);
  oficina->SairOficina();
  // Only fazer is called; noCarro takes a car, and there is none. The calls must return without a
  // crash, and the empty recorder shows that nothing was stored under a made-up car number.
  for (const Operacao& op : Operacoes()) op.fazer(*oficina, *slider);
  oficina->VerificarLedeEoNeon();
  oficina->AtivarModificadoresSom();
  oficina->AbrirPortaMala();
  oficina->AbrirFecharTodasPortas(true);
  EXPECT_TRUE(gravador->escritas.empty());
}

}  // namespace
}  // namespace game::test
