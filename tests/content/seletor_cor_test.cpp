#include "content/seletor_cor.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../game/car/carro_fixture.hpp"
#include "content/content.hpp"
#include "content/mapa_novo.hpp"
#include "content/oficina.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/box_slider.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_events.hpp"
#include "engine/ui/widget_registry.hpp"
#include "game/car/carro.hpp"
#include "game/car/intensidade_cor_vidros.hpp"
#include "game/frontend/color_picker.hpp"
#include "game/frontend/oficina_entrar.hpp"
#include "game/play/game_controller.hpp"
#include "game/save/save_controller.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace content {
namespace {

using game::Carro;
using game::SaveController;
using game::test::Escrita;
using game::test::GravadorPrefs;

// The scene with a real car of the content, its store recording every write.
constexpr float kPasso = 1.0f / 60.0f;

class SeletorCorTest : public ::testing::Test {
 protected:

  SeletorCorTest() {
    RegisterAll(world);
    gravador = game::test::InstalarGravador(world);
  }
  void Carregar() {
    ASSERT_TRUE(world.LoadScene(kCenaTesteSeletores));
    world.Step(kPasso);
    carro = Carro::Instance();
    save = SaveController::Instance();
    ASSERT_NE(carro, nullptr);
    ASSERT_NE(save, nullptr);
  }
  // Presses the panel's opening button; one frame, so a first opening has started.
  void Abrir(AlvoCor alvo) {
    ASSERT_TRUE(engine::WidgetRegistry::PressByName("Abrir" + std::string(PrefixoCor(alvo))));
    world.Step(kPasso);
  }
  engine::Slider* Slider(const std::string& nome) { return dynamic_cast<engine::Slider*>(engine::WidgetRegistry::FindByName(nome)); }
  std::string Chave(const std::string& prefixo) const {
    const int id = carro->carro.idCarro;
    return prefixo + std::to_string(id) + "_" + std::to_string(save->GetSkinCarro(id));
  }
  std::vector<std::string> ChavesEscritas() const {
    std::vector<std::string> out;
    for (const Escrita& e : gravador->escritas) out.push_back(e.key);
    return out;
  }

  engine::World world;
  GravadorPrefs* gravador = nullptr;
  Carro* carro = nullptr;
  SaveController* save = nullptr;
};

struct Alvo {
  AlvoCor alvo;
  const char* chave;  // the stored key's prefix
  int SaveController::CoresPeca::*slot;
  // What the car shows of the colour picked.
  std::function<void(const Carro&, const engine::Color&)> conferir;
};

const std::vector<Alvo>& Alvos() {
  static const std::vector<Alvo> alvos = {
      {AlvoCor::Pintura, "corCarro", &SaveController::CoresPeca::carro,
       [](const Carro& c, const engine::Color& k) { EXPECT_EQ(c.carro.corCarro, k); }},
      {AlvoCor::Roda, "corRoda", &SaveController::CoresPeca::roda,
       [](const Carro& c, const engine::Color& k) { EXPECT_EQ(c.rodas.corRoda, k); }},
      {AlvoCor::Vidro, "corVidro", &SaveController::CoresPeca::vidro,
       [](const Carro& c, const engine::Color& k) {
         EXPECT_EQ(c.carro.corVidro, engine::Color(k.r, k.g, k.b, 0.5f));  // the fresh device's tint
       }},
      {AlvoCor::Neon, "CorNeonCarro", &SaveController::CoresPeca::neon,
       [](const Carro& c, const engine::Color& k) {
         EXPECT_EQ(c.neonCarro.corNeon, k);
         EXPECT_TRUE(c.neonCarro.neonCarroLigado) << "picking a neon colour lights it";
       }},
      {AlvoCor::Led, "CorLedSomCarro", &SaveController::CoresPeca::ledSom,
       [](const Carro& c, const engine::Color& k) {
         EXPECT_EQ(c.sonsCarro.corLedSom, k);
         EXPECT_TRUE(c.sonsCarro.ledSomCarroLigado) << "picking an LED colour lights it";
       }},
      {AlvoCor::Farol, "corFarol", &SaveController::CoresPeca::farol,
       [](const Carro& c, const engine::Color& k) {
         EXPECT_EQ(c.sinalizadores.corFarolCarro, k);
         EXPECT_EQ(c.sinalizadores.vectorCorFarol, engine::Vector3(k.r, k.g, k.b));
         const platform::CarController* veiculo = platform::VehicleSceneManager::ActivePlayerVehicle();
         ASSERT_NE(veiculo, nullptr);
         EXPECT_EQ(veiculo->headlightsColor, k);
       }},
  };
  return alvos;
}

TEST_F(SeletorCorTest, EachPickerAppliesItsColourAndStoresExactlyItsKey) {
  Carregar();
  for (const Alvo& a : Alvos()) {
    const std::string prefixo(PrefixoCor(a.alvo));
    SCOPED_TRACE(prefixo);
    gravador->escritas.clear();
    Abrir(a.alvo);
    // Opening loads the car's colour (applied when it differs from the picker's) and starts the
    // picker, which stores it again: its key and nothing else.
    const std::vector<std::string> abertura = ChavesEscritas();
    EXPECT_FALSE(abertura.empty());
    EXPECT_EQ(std::set<std::string>(abertura.begin(), abertura.end()), std::set<std::string>{Chave(a.chave)});
    if (a.alvo == AlvoCor::Neon) {
      EXPECT_TRUE(carro->neonCarro.neonCarroLigado);
    }

    gravador->escritas.clear();
    engine::Slider* g = Slider(prefixo + "G");
    ASSERT_NE(g, nullptr);
    const float novo = g->Value() < 0.5f ? 0.75f : 0.25f;
    g->SetValue(novo);  // as the slide command moves it
    EXPECT_EQ(ChavesEscritas(), std::vector<std::string>{Chave(a.chave)});
    const engine::Color guardada = save->GetCor(carro->carro.idCarro, save->coresPeca.*a.slot);
    EXPECT_FLOAT_EQ(guardada.g, novo);
    a.conferir(*carro, guardada);

    // A channel set to the value it holds stores nothing.
    gravador->escritas.clear();
    g->SetValue(novo);
    Slider(prefixo + "R")->SetValue(Slider(prefixo + "R")->Value());
    EXPECT_TRUE(gravador->escritas.empty());
  }
}

TEST_F(SeletorCorTest, AGlassColourKeepsTheStoredTintOfTheCarAndSkin) {
  Carregar();
  save->SetAlfaVidro(carro->carro.idCarro, 0.7f);
  Abrir(AlvoCor::Vidro);
  EXPECT_FLOAT_EQ(game::IntensidadeCorVidros::Instance()->valor, 0.7f);
  EXPECT_FLOAT_EQ(Slider("IntensidadeCorVidros")->Value(), 0.7f);
  gravador->escritas.clear();
  Slider("CorVidroB")->SetValue(0.9f);
  EXPECT_EQ(ChavesEscritas(), std::vector<std::string>{Chave("corVidro")}) << "the tint itself is not written";
  const engine::Color guardada = save->GetCor(carro->carro.idCarro, save->coresPeca.vidro);
  EXPECT_FLOAT_EQ(guardada.b, 0.9f);
  EXPECT_FLOAT_EQ(guardada.a, 0.7f);
  EXPECT_FLOAT_EQ(carro->carro.corVidro.a, 0.7f);
  // Moving the tint afterwards keeps the colour picked.
  Slider("IntensidadeCorVidros")->SetValue(0.3f);
  EXPECT_EQ(save->GetCor(carro->carro.idCarro, save->coresPeca.vidro), engine::Color(guardada.r, guardada.g, 0.9f, 0.3f));
  EXPECT_FLOAT_EQ(save->GetAlfaVidro(carro->carro.idCarro), 0.3f);
}

TEST_F(SeletorCorTest, PaintAndRimPanelsShowTheirMetalAndGloss) {
  Carregar();
  carro->carro.corCarro_Metallic = 0.25f;
  carro->carro.corCarro_Glossiness = 0.75f;
  carro->rodas.corRoda_Metallic = 0.6f;
  carro->rodas.corRoda_Glossiness = 0.1f;
  Abrir(AlvoCor::Pintura);
  EXPECT_FLOAT_EQ(Slider("MetalicoCarro")->Value(), 0.25f);
  EXPECT_FLOAT_EQ(Slider("BrilhoCarro")->Value(), 0.75f);
  Abrir(AlvoCor::Roda);
  EXPECT_FLOAT_EQ(Slider("MetalicoRoda")->Value(), 0.6f);
  EXPECT_FLOAT_EQ(Slider("BrilhoRoda")->Value(), 0.1f);
}

// Opening one panel closes the others; a panel opened again loads the car's colour as it is now.
TEST_F(SeletorCorTest, APanelLoadsTheCarsColourEachTimeItOpens) {
  Carregar();
  Abrir(AlvoCor::Pintura);
  Abrir(AlvoCor::Roda);
  EXPECT_EQ(engine::WidgetRegistry::FindByName("CorCarroG"), nullptr);
  carro->carro.corCarro = engine::Color(0, 0.2f, 1, 1);
  gravador->escritas.clear();
  Abrir(AlvoCor::Pintura);
  EXPECT_FLOAT_EQ(Slider("CorCarroB")->Value(), 1.0f);
  EXPECT_FLOAT_EQ(Slider("CorCarroG")->Value(), 0.2f);
  EXPECT_EQ(dynamic_cast<engine::InputField*>(engine::WidgetRegistry::FindByName("CorCarroHex"))->GetText(), "#0033FF");
  // Loading a colour that differs applies and stores it.
  EXPECT_EQ(ChavesEscritas(), std::vector<std::string>{Chave("corCarro")});
}

TEST_F(SeletorCorTest, TheBoxAndTheHexFieldReachThePicker) {
  Carregar();
  Abrir(AlvoCor::Neon);
  auto* caixa = dynamic_cast<engine::BoxSlider*>(engine::WidgetRegistry::FindByName("CorNeonSV"));
  ASSERT_NE(caixa, nullptr);
  const engine::Rect r = caixa->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
  gravador->escritas.clear();
  ASSERT_TRUE(engine::UiEvents::TouchAt(caixa->gameObject(), {r.x + r.width * 0.25f, r.y + r.height * 0.8f}, {}));
  // Saturation, then value: each stored on its own.
  EXPECT_EQ(ChavesEscritas(), (std::vector<std::string>{Chave("CorNeonCarro"), Chave("CorNeonCarro")}));
  ASSERT_TRUE(engine::UiEvents::Type(engine::WidgetRegistry::FindByName("CorNeonHex")->gameObject(), "0f0"));
  EXPECT_EQ(carro->neonCarro.corNeon, engine::Color::Green());
  EXPECT_EQ(save->GetCor(carro->carro.idCarro, save->coresPeca.neon), engine::Color::Green());
}

// Pressed between two frames, before anything on the panel has started: the presets already show
// their colours and only the RGB sliders are there.
TEST_F(SeletorCorTest, APanelIsUsableTheMomentItOpens) {
  Carregar();
  ASSERT_TRUE(engine::WidgetRegistry::PressByName("AbrirCorVidro"));
  EXPECT_EQ(engine::WidgetRegistry::FindByName("CorVidroH"), nullptr);
  ASSERT_NE(Slider("CorVidroR"), nullptr);
  ASSERT_TRUE(engine::WidgetRegistry::PressByName("CorVidroPreset6"));
  EXPECT_EQ(carro->carro.corVidro, engine::Color(0, 0, 1, 0.5f));
  world.Step(kPasso);
  EXPECT_EQ(carro->carro.corVidro, engine::Color(0, 0, 1, 0.5f));
  EXPECT_EQ(save->GetCor(carro->carro.idCarro, save->coresPeca.vidro), engine::Color(0, 0, 1, 0.5f));
}

// The pickers as the garage holds them: under the garage panel's "Seletores", given the panel's
// metal and gloss sliders. Every control of an open picker, its opening buttons and the
// garage's own controls stay within a finger's reach; none covers another.
TEST(SeletorCorNaOficinaTest, InTheGaragePanelNothingCoversAnything) {
  engine::World world;
  RegisterAll(world);
  ASSERT_TRUE(world.LoadScene(kMapaNovo));
  world.RunFor(0.5);
  const game::OficinaEntrar* gatilho = world.FindObjectOfType<game::OficinaEntrar>();
  ASSERT_NE(gatilho, nullptr);
  engine::GameObject* painel = gatilho->painelOficina.Get();
  ASSERT_NE(painel, nullptr);
  EXPECT_EQ(painel->name, kPainelOficina);
  engine::Transform* seletores = painel->transform().Find("Seletores");
  ASSERT_NE(seletores, nullptr);
  const auto slider = [&](const char* nome) {
    engine::Transform* t = painel->transform().Find(nome);
    return t ? t->gameObject().GetComponent<engine::Slider>() : nullptr;
  };
  engine::Slider* metalCarro = slider("SlideMetalCarro");
  ASSERT_NE(metalCarro, nullptr);
  painel->SetActive(true);  // as the garage zone shows it
  // The garage is for a seated player: the in-car HUD is up beside it, the on-foot one down.
  game::GameController* hub = game::GameController::Instance();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->canvasCarro);
  hub->canvasCarro->SetActive(true);
  engine::GameObject* aPe = engine::GameObject::Find("CanvasPlayer");
  ASSERT_NE(aPe, nullptr);
  aPe->SetActive(false);
  world.Step(kPasso);

  // Every shown widget of the map, the play HUD's included, must take a finger put on it.
  const auto conferir = [](const std::string& quando) {
    int vistos = 0;
    for (const engine::WidgetInfo& info : engine::WidgetRegistry::List()) {
      engine::Widget* w = info.widget.Get();
      if (!w || !w->gameObject().GetComponent<engine::RectTransform>()) continue;
      ++vistos;
      const engine::PressLanding onde = engine::UiEvents::Landing(w->gameObject());
      EXPECT_TRUE(onde.reachesTarget) << quando << ": " << info.path << " is covered by "
                                      << (onde.object ? onde.object->name : std::string("nothing"));
    }
    EXPECT_GT(vistos, 20) << quando;
  };
  conferir("no picker open");
  // Paint and rims open from the paint tab, the others from the lights tab.
  const auto aba = [&world](AlvoCor alvo) {
    const bool pintura = alvo == AlvoCor::Pintura || alvo == AlvoCor::Roda;
    const bool tocou = engine::WidgetRegistry::PressByName(pintura ? "AbaPintura" : "AbaLuzes");
    world.Step(kPasso);
    return tocou;
  };
  for (AlvoCor alvo : kAlvosCor) {
    const std::string prefixo(PrefixoCor(alvo));
    ASSERT_TRUE(aba(alvo));
    ASSERT_TRUE(engine::WidgetRegistry::PressByName("Abrir" + prefixo)) << prefixo;
    world.Step(kPasso);
    ASSERT_NE(engine::WidgetRegistry::FindByName(prefixo + "Hex"), nullptr) << prefixo;
    conferir(prefixo + " open");
    ASSERT_TRUE(engine::WidgetRegistry::PressByName(prefixo + "RGBHSV"));
    conferir(prefixo + " open on HSV");
  }
  // The paint picker loads the garage's own metal slider.
  ASSERT_TRUE(aba(AlvoCor::Pintura));
  ASSERT_TRUE(engine::WidgetRegistry::PressByName("AbrirCorCarro"));
  world.Step(kPasso);
  EXPECT_FLOAT_EQ(metalCarro->Value(), game::Carro::Instance()->carro.corCarro_Metallic);
}

}  // namespace
}  // namespace content
