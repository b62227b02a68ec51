// Carro::Init on a store that is empty, filled, shared between skins and cars, reopened from disk
// or filled with hostile values; and what the car does around it (start, the routine after it).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/prefs/sqlite_prefs_store.hpp"
#include "game/audio/motavox_mobile.hpp"
#include "game/save/prefs_array_store.hpp"
#include "platform/shadow/blob_shadow.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/wheel_collider.hpp"
#include "tests/engine/prefs/prefs_test_support.hpp"
#include "tests/game/car/carro_fixture.hpp"

namespace game::test {
namespace {

using engine::Color;
using engine::GameObject;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Front left, front right, rear left, rear right: indices 0 and 1 are front, 2 and 3 rear. The
// controller is dereferenced unchecked, so the car must be built with comControle.
std::vector<platform::WheelCollider*> Colisores(const Carro& carro) {
  const platform::CarController* c = carro.carro.vexoCarScript.Get();
  return {c->frontLeftWheelCollider.Get(), c->frontRightWheelCollider.Get(), c->rearLeftWheelCollider.Get(),
          c->rearRightWheelCollider.Get()};
}

engine::Material* Pintura(const Carro& carro) { return Copia(carro.carro.skinnedMeshRendererCarro.Get(), "CorCarro"); }

// The rim model shown on each wheel, -1 when none or several.
std::vector<int> ArosMostrados(const Carro& carro) {
  // Gives one entry per wheel, in the same order as Colisores, so a car with matching rims
  // compares equal to four copies of one number.
  std::vector<int> out;
  for (const auto* roda : {&carro.rodas.FL, &carro.rodas.FR, &carro.rodas.RL, &carro.rodas.RR}) {
    int mostrado = -1;
    const std::vector<bool> ativos = Ativos(Filho(*roda, 0));
    // Stops one short of the end to leave out the calliper. Writing i + 1 on the left also keeps
    // an empty list from wrapping around, as size() - 1 would.
    for (std::size_t i = 0; i + 1 < ativos.size(); ++i)
      if (ativos[i]) mostrado = mostrado == -1 ? static_cast<int>(i) : -2;
    out.push_back(mostrado);
  }
  return out;
}

class CarroInitTest : public CarroTeste {};

// Walks through what Init shows when no key exists. Some values are the car's fixed defaults; rim,
// wheel size, offsets and roar come from the template, so they are compared with the model.
TEST_F(CarroInitTest, EmptyStoreShowsTheDefaults) {
  const ModeloCarro modelo;
  Carro& carro = *Iniciar(modelo);

  EXPECT_EQ(carro.carroSkin.numSkin, 0);
  engine::Material* pintura = Pintura(carro);
  EXPECT_EQ(pintura->color, Color(1, 0, 0, 1));
  EXPECT_FALSE(pintura->MainTexture());
  EXPECT_EQ(pintura->GetFloat("_Glossiness"), 1.0f);
  EXPECT_EQ(pintura->GetFloat("_Metallic"), 0.3f);
  // The paint is also kept as a vector of red, green and blue, without the alpha.
  EXPECT_EQ(carro.carro.vectorCorCarro, engine::Vector3(1, 0, 0));

  EXPECT_EQ(ArosMostrados(carro), std::vector<int>(4, modelo.rodaPadrao));
  // Each wheel's rim renderer is checked, since each has its own copy of the shared CorRoda.
  for (const auto& aro : carro.rodas.skineedMeshRendererRodas) {
    engine::Material* corRoda = Copia(aro.Get(), "CorRoda");
    EXPECT_EQ(corRoda->color, Color(1, 1, 1, 1));
    EXPECT_EQ(corRoda->GetFloat("_Glossiness"), 0.0f);
    EXPECT_EQ(corRoda->GetFloat("_Metallic"), 0.0f);
  }

  EXPECT_EQ(Copia(carro.carro.skinnedMeshRendererCarro.Get(), "CorVidro")->color, Color(0, 0, 0, 0.5f));
  EXPECT_EQ(carro.carro.alfaVidro, 0.5f);

  const platform::CarController& controle = *carro.carro.vexoCarScript;
  EXPECT_EQ(controle.headlightsColor, Color(1, 1, 1, 1));
  for (const auto& farol : controle.headLights) EXPECT_EQ(farol->color, Color(1, 1, 1, 1));
  for (const platform::WheelCollider* colisor : Colisores(carro)) {
    EXPECT_EQ(colisor->suspensionDistance, 0.3f);
    EXPECT_EQ(colisor->camber, 0.0f);
    EXPECT_EQ(colisor->radius, 0.4015893f);  // size 4, the template's
  }
  EXPECT_EQ(carro.rodas.tamanhoPneu, modelo.tamanhoPneu);
  EXPECT_EQ(Filho(carro.rodas.FL, 0)->transform().localScale, engine::Vector3(1, 1, 1));

  // Wheel shapes reach the animators; the offsets are the template's.
  EXPECT_EQ(carro.rodas.flAnimator->GetFloat("aro"), 0.0f);
  // The front right wheel gets the front offset of 0.1 and the rear right one the rear offset of
  // 0.2, so a mix-up of the axles would show.
  EXPECT_EQ(carro.rodas.frAnimator->GetFloat("fora"), modelo.posRodaFrenteInit);
  EXPECT_EQ(carro.rodas.rrAnimator->GetFloat("fora"), modelo.posRodaTrasInit);
  EXPECT_EQ(carro.rodas.rlAnimator->GetFloat("tala"), 0.0f);

  // One more than qtdSons, for the child that stands for no sound system.
  EXPECT_EQ(Ativos(carro.sonsCarro.sons.Get()), SoAtivo(modelo.qtdSons + 1, 0));
  EXPECT_FALSE(carro.neonCarro.neonCarroLigado);
  EXPECT_FALSE(carro.neonCarro.neon->Enabled());
  EXPECT_FALSE(carro.sonsCarro.ledSomCarroLigado);
  // The light can be read although no system is shown: the template has LED lights only under
  // models 1 and up, so one of those was bound.
  EXPECT_FALSE(carro.sonsCarro.LedSom_PointLight->Enabled());
  EXPECT_EQ(carro.sonsCarro.corLedSom, Color(1, 0, 0, 1));
  EXPECT_EQ(carro.neonCarro.corNeon, Color(1, 0, 0, 1));
  EXPECT_EQ(Ativos(carro.portas.forrosL.Get()), SoAtivo(modelo.qtdForros, 0));
  EXPECT_EQ(Ativos(carro.ronco.roncos.Get()), SoAtivo(modelo.qtdRoncos, modelo.roncoInicial));
  EXPECT_EQ(Filho(carro.ronco.roncos, modelo.roncoInicial)->GetComponent<Motavox_mobile>()->masterVolume, 0.405f);
  // Box 5, horn 4, tweeter 3 and speaker 0 all fit the scene's lists of six textures and two
  // cones. A scene with fewer textures would put these defaults out of range.
  EXPECT_EQ((std::array{carro.sonsCarro.numTexturaCorCaixa, carro.sonsCarro.numTexturaCorCorneta,
                        carro.sonsCarro.numTexturaCorTwister, carro.sonsCarro.numTexturaAltoFalante}),
            (std::array{5, 4, 3, 0}));

  EXPECT_EQ(Abafado(cena), 5000.0f);
  EXPECT_FALSE(carro.carro.retrovisor->ActiveSelf());
  EXPECT_EQ(Copia(carro.carro.skinnedMeshRendererCarro.Get(), "RetrovisorFuncional")->MainTexture(),
            cena.save->retrovisorFake);
  // The animator is found through the character's player object, not set by the fixture.
  EXPECT_EQ(carro.player.playerAnimator.Get(), cena.animadorJogador);
}

TEST_F(CarroInitTest, EmptyStoreStoresExactlyTheShownChoices) {
  world.Step(kPasso);  // the scene starts first: the character stores its own look
  // Replaces the store with an empty one, so the list holds just what is written from here on.
  GravadorPrefs* gravador = InstalarGravador(world);
  Iniciar();
  // The order counts, as vectors compare element by element. Only these indices are stored;
  // colours, finishes, suspension and shapes are shown from their defaults without a write.
  const std::vector<Escrita> esperadas = {
      {"TamanhoRoda1_0", 4},
      {"roda_carro1_0", 1},
      {"som_carro1_0", 0},
      {"TexturaCaixaSomCarro1_0", 5},
      {"TexturaCornetaSomCarro1_0", 4},
      {"TexturaTwisterSomCarro1_0", 3},
      {"TexturaAltoFalanteCarro1_0", 0},
      {"somPorta_carro1_0", 0},
  };
  EXPECT_EQ(gravador->escritas, esperadas);
}

TEST_F(CarroInitTest, MusicStartsMuffledOnlyForACarWhoseTrunkMuffles) {
  // The car that does not muffle goes first, while the mixer still holds its exposed 5000. The
  // second car then has to bring it down to 500.
  for (const bool abafa : {false, true}) {
    SCOPED_TRACE(abafa ? "trunk muffles" : "trunk does not muffle");
    ModeloCarro modelo;
    modelo.portaMalaAbafaSom = abafa;
    Iniciar(modelo);
    EXPECT_EQ(Abafado(cena), abafa ? 500.0f : 5000.0f);
  }
}

// One stored value (car 1, skin 0) and what the car shows for it.
struct Guardado {
  // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
  // must differ from the other cases.
  const char* nome;
  // Runs before the car is created, because Init reads the store on the car's first step.
  std::function<void(engine::PrefsStore&)> guardar;
  std::function<void(const Carro&)> conferir;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the bytes of the
// struct.
void PrintTo(const Guardado& caso, std::ostream* os) { *os << caso.nome; }

class CarroInitGuardadoTest : public CarroTeste, public ::testing::WithParamInterface<Guardado> {};

TEST_P(CarroInitGuardadoTest, StoredValueIsShown) {
  // Filling the store has to come before Iniciar; a value stored later would wait for another
  // Init.
  GetParam().guardar(world.Prefs());
  GetParam().conferir(*Iniciar());
}

// Each case stores something other than the default, so ignoring the key would fail it. Keys end
// in the car id, an underscore and the skin, so "roda_carro1_0" is the rim of car 1 under skin 0.
const std::vector<Guardado> kGuardados = {
    {"rim", [](auto& p) { p.SetInt("roda_carro1_0", 3); },
     [](const Carro& c) { EXPECT_EQ(ArosMostrados(c), std::vector<int>(4, 3)); }},
    {"wheel_size", [](auto& p) { p.SetInt("TamanhoRoda1_0", 10); },
     [](const Carro& c) {
       // Size 10 scales the rim holder by 1.3, and the collider follows: 0.4015893 times 1.3 is
       // about 0.5220661. Both must change together or the wheel would not match its contact
       // radius.
       EXPECT_EQ(Filho(c.rodas.RR, 0)->transform().localScale, engine::Vector3(1.3f, 1.3f, 1.3f));
       for (auto* w : Colisores(c)) EXPECT_EQ(w->radius, 0.5220661f);
     }},
    {"rim_size_offsets_width",
     [](auto& p) {
       // Rim size and width have one key for the whole car, while the offset has one for each
       // axle.
       p.SetFloat("TamanhoAroRodaCarro1_0", 0.7f);
       p.SetFloat("OffsetRodaDianteira1_0", 0.4f);
       p.SetFloat("OffsetRodaTraseira1_0", 0.5f);
       p.SetFloat("TalaRoda_1_0", 0.6f);
     },
     [](const Carro& c) {
       // Rim size and width must reach all four animators; the offsets are then read on one front
       // and one rear wheel.
       for (const auto* a : {&c.rodas.flAnimator, &c.rodas.frAnimator, &c.rodas.rlAnimator, &c.rodas.rrAnimator}) {
         EXPECT_EQ((*a)->GetFloat("aro"), 0.7f);
         EXPECT_EQ((*a)->GetFloat("tala"), 0.6f);
       }
       EXPECT_EQ(c.rodas.flAnimator->GetFloat("fora"), 0.4f);
       EXPECT_EQ(c.rodas.rrAnimator->GetFloat("fora"), 0.5f);
     }},
    {"suspension_and_camber",
     [](auto& p) {
       // These keys have an underscore before the car id as well, unlike "TamanhoRoda1_0". The
       // spelling must be kept, because a key written another way would simply read as absent.
       p.SetFloat("FrontSuspensionsDistance_1_0", 0.1f);
       p.SetFloat("RearSuspensionsDistance_1_0", 0.2f);
       p.SetFloat("FrontCamber_1_0", -3.0f);
       p.SetFloat("RearCamber_1_0", 2.0f);
     },
     [](const Carro& c) {
       const auto w = Colisores(c);
       // The four checks touch each collider once: suspension on front right and rear left, camber
       // on front left and rear right.
       EXPECT_EQ(w[1]->suspensionDistance, 0.1f);
       EXPECT_EQ(w[2]->suspensionDistance, 0.2f);
       EXPECT_EQ(w[0]->camber, -3.0f);
       EXPECT_EQ(w[3]->camber, 2.0f);
       EXPECT_EQ(c.rodas.valorSupensaoTras, 0.2f);
     }},
    {"paint",
     [](auto& p) {
       engine::World::Current();
       PrefsArrayStore::SetColor("corCarro1_0", Color(0, 0.5f, 1, 1));
       p.SetFloat("CorCarro_Glossines1_0", 0.25f);
       p.SetFloat("CorCarro_Metallic1_0", 0.75f);
     },
     [](const Carro& c) {
       engine::Material* m = Pintura(c);
       EXPECT_EQ(m->color, Color(0, 0.5f, 1, 1));
       EXPECT_EQ(m->GetFloat("_Glossiness"), 0.25f);
       EXPECT_EQ(m->GetFloat("_Metallic"), 0.75f);
     }},
    {"rim_paint",
     [](auto& p) {
       PrefsArrayStore::SetColor("corRoda1_0", Color(0.2f, 0.2f, 0.2f, 1));
       p.SetFloat("CorRoda_Glossiness1_0", 0.9f);
       p.SetFloat("CorRoda_Metallic1_0", 1.0f);
     },
     [](const Carro& c) {
       // The loop covers each rim renderer, since painting one copy leaves the others as they
       // were.
       for (const auto& aro : c.rodas.skineedMeshRendererRodas) {
         engine::Material* m = Copia(aro.Get(), "CorRoda");
         EXPECT_EQ(m->color, Color(0.2f, 0.2f, 0.2f, 1));
         EXPECT_EQ(m->GetFloat("_Glossiness"), 0.9f);
         EXPECT_EQ(m->GetFloat("_Metallic"), 1.0f);
       }
     }},
    {"glass_tint_over_the_colour_alpha",
     [](auto& p) {
       // The colour is stored with alpha 1 and the tint with 0. The result has alpha 0, so the
       // separate tint key wins over the colour's own alpha.
       PrefsArrayStore::SetColor("corVidro1_0", Color(0.1f, 0.2f, 0.3f, 1));
       p.SetFloat("alfa_1_0", 0.0f);
     },
     [](const Carro& c) {
       EXPECT_EQ(Copia(c.carro.skinnedMeshRendererCarro.Get(), "CorVidro")->color, Color(0.1f, 0.2f, 0.3f, 0));
     }},
    {"headlights", [](auto&) { PrefsArrayStore::SetColor("corFarol1_0", Color(1, 1, 0, 1)); },
     [](const Carro& c) {
       for (const auto& farol : c.carro.vexoCarScript->headLights) EXPECT_EQ(farol->color, Color(1, 1, 0, 1));
     }},
    {"sound_system_and_textures",
     [](auto& p) {
       // System 2 rather than 1, so that binding the first model's box by mistake would be
       // noticed.
       p.SetInt("som_carro1_0", 2);
       p.SetInt("TexturaCaixaSomCarro1_0", 1);
       p.SetInt("TexturaCornetaSomCarro1_0", 2);
       p.SetInt("TexturaTwisterSomCarro1_0", 0);
       p.SetInt("TexturaAltoFalanteCarro1_0", 1);
     },
     [](const Carro& c) {
       EXPECT_EQ(Ativos(c.sonsCarro.sons.Get()), SoAtivo(3, 2));
       engine::SkinnedMeshRenderer* caixa = c.sonsCarro.caixaDeSom.Get();
       // An assertion that ends the check here, as reading textures from the wrong box would only
       // add confusing failures.
       ASSERT_EQ(&caixa->gameObject(), Filho(Filho(c.sonsCarro.sons, 2), 0));
       EXPECT_EQ(Copia(caixa, "CorCaixa")->MainTexture()->name, "Cor1");
       EXPECT_EQ(Copia(caixa, "CorCorneta")->MainTexture()->name, "Cor2");
       EXPECT_EQ(Copia(caixa, "CorTwister")->MainTexture()->name, "Cor0");
       EXPECT_EQ(Copia(caixa, "AltoFalante")->MainTexture()->name, "Cone1");
       // Textures go to materials by name, so the box's plain plastic must stay without one.
       EXPECT_FALSE(Copia(caixa, "Plastico")->MainTexture());
     }},
    {"led_kit",
     [](auto& p) {
       // A system is chosen too, so that the strip and light checked below belong to a shown
       // model.
       p.SetInt("som_carro1_0", 1);
       p.SetInt("LedSomcarro1_0", 1);
       PrefsArrayStore::SetColor("CorLedSomCarro1_0", Color(0, 1, 0, 1));
     },
     [](const Carro& c) {
       EXPECT_TRUE(c.sonsCarro.ledSomCarroLigado);
       // The kit lights two things in the same colour: the strip, through its material, and the
       // point light under it.
       EXPECT_TRUE(c.sonsCarro.ledsSomMeshRender->Enabled());
       EXPECT_EQ(Copia(c.sonsCarro.ledsSomMeshRender.Get(), "Led")->color, Color(0, 1, 0, 1));
       EXPECT_TRUE(c.sonsCarro.LedSom_PointLight->Enabled());
       EXPECT_EQ(c.sonsCarro.LedSom_PointLight->color, Color(0, 1, 0, 1));
     }},
    {"neon_kit",
     [](auto& p) {
       p.SetInt("Neoncarro1_0", 1);
       PrefsArrayStore::SetColor("CorNeonCarro1_0", Color(0, 0, 1, 1));
     },
     [](const Carro& c) {
       EXPECT_TRUE(c.neonCarro.neon->Enabled());
       EXPECT_EQ(c.neonCarro.neon->color, Color(0, 0, 1, 1));
       // Neon and shadow projector exclude each other here: with the neon on, the projector is
       // off.
       EXPECT_FALSE(c.sombra.projetorSombra->Enabled());
     }},
    {"door_panel", [](auto& p) { p.SetInt("somPorta_carro1_0", 2); },
     [](const Carro& c) {
       for (const auto* f : {&c.portas.forrosL, &c.portas.forrosR, &c.portas.forrosL02, &c.portas.forrosR02})
         EXPECT_EQ(Ativos(f->Get()), SoAtivo(3, 2));
     }},
    {"engine_roar",
     [](auto& p) {
       p.SetInt("RoncoCarro1_0", 2);
       // This key names neither car nor skin, so one volume holds for all of them.
       p.SetFloat("VolumeRoncoCarro", 0.8f);
     },
     [](const Carro& c) {
       EXPECT_EQ(Ativos(c.ronco.roncos.Get()), SoAtivo(3, 2));
       EXPECT_EQ(Filho(c.ronco.roncos, 2)->GetComponent<Motavox_mobile>()->masterVolume, 0.8f);
     }},
    {"skin", [](auto& p) { p.SetInt("skinCarro1", 2); },
     [](const Carro& c) {
       // The skin's own key carries just the car id, because it decides the suffix of the others.
       // Skin 2 puts its texture on the paint and shows the extra item.
       EXPECT_EQ(c.carroSkin.numSkin, 2);
       EXPECT_EQ(Pintura(c)->MainTexture()->name, "Skin2");
       EXPECT_TRUE(c.carroSkin.skinItem->ActiveSelf());
     }},
};

// Each row becomes its own test with a fresh world and scene, named after the row.
INSTANTIATE_TEST_SUITE_P(Valores, CarroInitGuardadoTest, ::testing::ValuesIn(kGuardados),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(CarroInitTest, ValuesUnderOneSkinAreInvisibleUnderAnother) {
  engine::PrefsStore& prefs = world.Prefs();
  // Rim 3 belongs to skin 0 and rim 2 to skin 1. With skin 1 chosen the car must show 2.
  prefs.SetInt("roda_carro1_0", 3);
  prefs.SetInt("roda_carro1_1", 2);
  prefs.SetInt("skinCarro1", 1);
  Carro& carro = *Iniciar();
  EXPECT_EQ(ArosMostrados(carro), std::vector<int>(4, 2));

  // Garage work under skin 1 stays with skin 1.
  carro.MudarSomPortaMala(1);
  // The -1 default separates a missing key from a stored value, so this also proves that the key
  // exists.
  EXPECT_EQ(prefs.GetInt("som_carro1_1", -1), 1);
  EXPECT_FALSE(prefs.HasKey("som_carro1_0"));

  // The menu picks skin 0 and shows the car again: skin 0's own values.
  prefs.SetInt("skinCarro1", 0);
  // Init reads the chosen skin again and then everything kept under it: the rim goes from 2 back
  // to 3.
  carro.Init();
  EXPECT_EQ(carro.carroSkin.numSkin, 0);
  EXPECT_EQ(ArosMostrados(carro), std::vector<int>(4, 3));
  // Skin 0 has no stored sound system, so it falls to 0 instead of keeping the 1 picked under skin
  // 1.
  EXPECT_EQ(carro.sonsCarro.somSelecionado, 0);
  EXPECT_EQ(prefs.GetInt("som_carro1_1", -1), 1);
}

// Cars waking together: each loads and stores its own values, whichever car is current.
TEST_F(CarroInitTest, CarsWakingTogetherEachUseTheirOwnSkinAndDefaults) {
  engine::PrefsStore& prefs = world.Prefs();
  // Car 1 uses skin 1 and car 2 has no stored skin, so it uses 0. Any mix of the two shows up as a
  // key with the wrong suffix.
  prefs.SetInt("skinCarro1", 1);
  ModeloCarro a;
  a.idCarro = 1;
  a.rodaPadrao = 3;
  a.tamanhoPneu = 2;
  ModeloCarro b;
  b.idCarro = 2;
  b.rodaPadrao = 0;
  b.tamanhoPneu = 9;
  // Made without a step in between, so both are awake before either starts. The last one to wake
  // is the current car.
  Carro* carroA = CriarCarro(world, a, "A");
  Carro* carroB = CriarCarro(world, b, "B");
  ASSERT_EQ(Carro::Instance(), carroB);
  world.Step(kPasso);  // both start: A's Init runs while B is current

  EXPECT_EQ(prefs.GetInt("roda_carro1_1", -1), 3);
  EXPECT_EQ(prefs.GetInt("TamanhoRoda1_1", -1), 2);
  EXPECT_EQ(prefs.GetInt("roda_carro2_0", -1), 0);
  EXPECT_EQ(prefs.GetInt("TamanhoRoda2_0", -1), 9);
  // The keys that would appear if a car stored its values under the other's skin.
  EXPECT_FALSE(prefs.HasKey("roda_carro1_0"));
  EXPECT_FALSE(prefs.HasKey("roda_carro2_1"));
  EXPECT_EQ(ArosMostrados(*carroA), std::vector<int>(4, 3));
  EXPECT_EQ(ArosMostrados(*carroB), std::vector<int>(4, 0));
  // Init gives the current car back.
  EXPECT_EQ(Carro::Instance(), carroB);
}

TEST_F(CarroInitTest, AChangeSurvivesReopeningTheStoreFile) {
  engine::test::TempFolder pasta;
  // Both worlds open this same path; the folder is declared first and so outlives them.
  const std::filesystem::path arquivo = pasta / "prefs.db";
  {
    // A world of its own inside a block: it is gone before the file is opened again, so nothing
    // can be carried over in memory.
    engine::World mundo;
    std::string erro;
    auto store = engine::SqlitePrefsStore::Open(arquivo, &erro);
    ASSERT_TRUE(store) << erro;
    mundo.SetPrefs(std::move(store));
    CriarCena(mundo);
    Carro& carro = *CriarCarro(mundo);
    mundo.Step(kPasso);
    // Five changes, each to a value that differs from the default: rim 1 to 2, size 4 to 7, system
    // 0 to 2, tweeter texture 3 to 1, panel 0 to 1.
    carro.MudarRodaCarro(2);
    carro.MudarTamanhoRoda(7);
    carro.MudarSomPortaMala(2);
    carro.MudarTexturaSomCarro(1, "CorTwister");
    carro.MudarForroPorta(1);
    mundo.SetPrefs(std::make_unique<engine::MemoryPrefsStore>());  // closes the file
  }
  engine::World mundo;
  std::string erro;
  auto store = engine::SqlitePrefsStore::Open(arquivo, &erro);
  ASSERT_TRUE(store) << erro;
  mundo.SetPrefs(std::move(store));
  CriarCena(mundo);
  Carro& carro = *CriarCarro(mundo);
  mundo.Step(kPasso);
  // Both the chosen numbers and what is shown are checked, so the values must have been read from
  // the file and applied as well.
  EXPECT_EQ(ArosMostrados(carro), std::vector<int>(4, 2));
  EXPECT_EQ(carro.rodas.tamanhoPneu, 7);
  EXPECT_EQ(carro.sonsCarro.somSelecionado, 2);
  EXPECT_EQ(carro.sonsCarro.numTexturaCorTwister, 1);
  EXPECT_EQ(Copia(carro.sonsCarro.caixaDeSom.Get(), "CorTwister")->MainTexture()->name, "Cor1");
  EXPECT_EQ(Ativos(carro.portas.forrosR.Get()), SoAtivo(3, 1));
  mundo.SetPrefs(std::make_unique<engine::MemoryPrefsStore>());
}

// ---- hostile stores ---------------------------------------------------------------------------

// A hostile value under one key (car 1, skin 0), the warnings and errors Init logs for it ("warning: "
// or "error: " and the line, in order), what the car shows instead, and what the key holds afterwards.
// An index out of range is named by its part and value, with the range and the index used instead; a
// colour that cannot be read is named by its key.
struct Hostil {
  const char* nome;
  std::function<void(engine::PrefsStore&)> guardar;
  // The complete list, so an empty one means that the bad value must be replaced without a word in
  // the log.
  std::vector<std::string> registro;
  // Also gets the store, to tell a key that was left alone from one that was written over.
  std::function<void(const Carro&, const engine::PrefsStore&)> conferir;
};

void PrintTo(const Hostil& caso, std::ostream* os) { *os << caso.nome; }

std::vector<std::string> AvisosEErros(const engine::LogCapture& log) {
  std::vector<std::string> linhas;
  // Keeps warnings and everything above them; lesser messages are free to change without breaking
  // a case.
  for (const engine::LogEntry& e : log.Entries())
    if (e.level >= engine::LogLevel::Warning)
      linhas.push_back(std::string(engine::LogLevelName(e.level)) + ": " + e.text);
  return linhas;
}

class CarroInitHostilTest : public CarroTeste, public ::testing::WithParamInterface<Hostil> {};

TEST_P(CarroInitHostilTest, FallsBackAndLeavesUnusableIndicesInTheStore) {
  GetParam().guardar(world.Prefs());
  // Opened after the store is filled, so only what the car logs while waking and starting is
  // compared.
  engine::LogCapture log;
  const Carro& carro = *Iniciar();
  // Compares text, order and count, so one unexpected extra line fails the case.
  EXPECT_EQ(AvisosEErros(log), GetParam().registro);
  GetParam().conferir(carro, world.Prefs());
}

// Rim 1 is the template's rodaPadrao, the fallback when the stored rim cannot be used.
void ArosDoPadrao(const Carro& c) { EXPECT_EQ(ArosMostrados(c), std::vector<int>(4, 1)); }

// Two kinds of bad value behave differently. An index of the right type but out of range is
// reported and left in the store, while a value of the wrong type reads as absent and is replaced
// by the default without a warning.
const std::vector<Hostil> kHostis = {
    {"rim_too_high", [](auto& p) { p.SetInt("roda_carro1_0", 99); },
     {"warning: Carro 1: roda 99 guardado fora de 0..3, usando 1"},
     [](const Carro& c, const auto& p) {
       ArosDoPadrao(c);
       EXPECT_EQ(c.rodas.rodaSelecionada, 1);
       // The car shows rim 1 but the key keeps 99: a fallback is not stored over the owner's
       // value.
       EXPECT_EQ(p.GetInt("roda_carro1_0"), 99);
     }},
    // Child 4 is the calliper, not a rim: one past the models.
    {"rim_is_the_extra_child", [](auto& p) { p.SetInt("roda_carro1_0", 4); },
     {"warning: Carro 1: roda 4 guardado fora de 0..3, usando 1"},
     [](const Carro& c, const auto& p) {
       ArosDoPadrao(c);
       // Choosing among rims 0..3 must not switch off the calliper that follows them.
       EXPECT_TRUE(Filho(Filho(c.rodas.FL, 0), 4)->ActiveSelf());
       EXPECT_EQ(p.GetInt("roda_carro1_0"), 4);
     }},
    {"rim_negative", [](auto& p) { p.SetInt("roda_carro1_0", -1); },
     {"warning: Carro 1: roda -1 guardado fora de 0..3, usando 1"},
     [](const Carro& c, const auto& p) {
       ArosDoPadrao(c);
       EXPECT_EQ(p.GetInt("roda_carro1_0"), -1);
     }},
    {"rim_as_text", [](auto& p) { p.SetString("roda_carro1_0", "tres"); },
     {},
     [](const Carro& c, const auto& p) {
       ArosDoPadrao(c);
       // Reading with -7 as default would give -7 if the text were still there; getting 1 shows
       // that the key now holds a number.
       EXPECT_EQ(p.GetInt("roda_carro1_0", -7), 1);  // read as absent, so stored from its default
     }},
    {"wheel_size_11", [](auto& p) { p.SetInt("TamanhoRoda1_0", 11); },
     {"warning: Carro 1: tamanho de roda 11 guardado fora de 0..10, usando 4"},
     [](const Carro& c, const auto& p) {
       EXPECT_EQ(c.rodas.tamanhoPneu, 4);
       // The fallback size 4 is used all the way through, giving scale 1 and the matching radius.
       EXPECT_EQ(c.rodas.tamanhoRoda, 1.0f);
       EXPECT_EQ(Colisores(c)[0]->radius, 0.4015893f);
       EXPECT_EQ(p.GetInt("TamanhoRoda1_0"), 11);
     }},
    {"wheel_size_int_min", [](auto& p) { p.SetInt("TamanhoRoda1_0", INT_MIN); },
     {"warning: Carro 1: tamanho de roda -2147483648 guardado fora de 0..10, usando 4"},
     [](const Carro& c, const auto& p) {
       EXPECT_EQ(c.rodas.tamanhoPneu, 4);
       // The lowest int guards against arithmetic on the value before its range is checked, where
       // a subtraction could overflow.
       EXPECT_EQ(p.GetInt("TamanhoRoda1_0"), INT_MIN);
     }},
    {"wheel_size_as_float", [](auto& p) { p.SetFloat("TamanhoRoda1_0", 3.0f); },
     {},
     [](const Carro& c, const auto& p) {
       // A float is not converted: the stored 3.0 does not become size 3, the template's 4 is
       // used.
       EXPECT_EQ(c.rodas.tamanhoPneu, 4);
       EXPECT_EQ(p.GetInt("TamanhoRoda1_0", -7), 4);
     }},
    {"sound_system_int_max", [](auto& p) { p.SetInt("som_carro1_0", INT_MAX); },
     {"warning: Carro 1: som 2147483647 guardado fora de 0..2, usando 0"},
     [](const Carro& c, const auto& p) {
       // A check that added 1 to the index before comparing would overflow with this value.
       EXPECT_EQ(Ativos(c.sonsCarro.sons.Get()), SoAtivo(3, 0));
       EXPECT_EQ(p.GetInt("som_carro1_0"), INT_MAX);
       EXPECT_EQ(p.GetInt("TexturaCaixaSomCarro1_0", -7), 5);  // the textures are good and stored
     }},
    {"door_panel_negative", [](auto& p) { p.SetInt("somPorta_carro1_0", -5); },
     {"warning: Carro 1: forro de porta -5 guardado fora de 0..2, usando 0"},
     [](const Carro& c, const auto& p) {
       EXPECT_EQ(Ativos(c.portas.forrosL02.Get()), SoAtivo(3, 0));
       EXPECT_EQ(p.GetInt("somPorta_carro1_0"), -5);
     }},
    {"roar_too_high", [](auto& p) { p.SetInt("RoncoCarro1_0", 3); },
     {"warning: Carro 1: ronco 3 guardado fora de 0..2, usando 1"},
     [](const Carro& c, const auto&) { EXPECT_EQ(Ativos(c.ronco.roncos.Get()), SoAtivo(3, 1)); }},
    {"skin_without_texture", [](auto& p) { p.SetInt("skinCarro1", 3); },
     {"warning: Carro 1: skin 3 guardado fora de 0..2, usando 0"},
     [](const Carro& c, const auto& p) {
       // Skins run 0..2, as the template has three entries, so 3 is the first one refused.
       EXPECT_EQ(c.carroSkin.numSkin, 0);
       EXPECT_EQ(Pintura(c)->color, Color(1, 0, 0, 1));
       EXPECT_TRUE(p.HasKey("roda_carro1_0"));  // keys of skin 0
     }},
    {"textures_past_their_lists",
     [](auto& p) {
       // Each value sits right at an edge: 6 is one past six textures, -1 is just below zero and 2
       // is one past two cones.
       p.SetInt("TexturaCaixaSomCarro1_0", 6);
       p.SetInt("TexturaCornetaSomCarro1_0", -1);
       p.SetInt("TexturaAltoFalanteCarro1_0", 2);
       // Shows system 1, so there is a visible box whose textures can be read.
       p.SetInt("som_carro1_0", 1);
     },
     {"warning: Carro 1: CorCaixa 6 guardado fora de 0..5, usando 5",
      "warning: Carro 1: CorCorneta -1 guardado fora de 0..5, usando 4",
      "warning: Carro 1: AltoFalante 2 guardado fora de 0..1, usando 0"},
     [](const Carro& c, const auto& p) {
       // Each part falls back to its own default, 5, 4 and 0, and not to one common index.
       EXPECT_EQ(c.sonsCarro.numTexturaCorCaixa, 5);
       EXPECT_EQ(c.sonsCarro.numTexturaCorCorneta, 4);
       EXPECT_EQ(c.sonsCarro.numTexturaAltoFalante, 0);
       EXPECT_EQ(Copia(c.sonsCarro.caixaDeSom.Get(), "CorCaixa")->MainTexture()->name, "Cor5");
       EXPECT_EQ(Copia(c.sonsCarro.caixaDeSom.Get(), "AltoFalante")->MainTexture()->name, "Cone0");
       EXPECT_EQ(p.GetInt("TexturaCaixaSomCarro1_0"), 6);
       EXPECT_EQ(p.GetInt("TexturaCornetaSomCarro1_0"), -1);
       EXPECT_EQ(p.GetInt("TexturaAltoFalanteCarro1_0"), 2);
       // The tweeter had no key, so its default 3 is stored although its three neighbours were
       // refused and left alone.
       EXPECT_EQ(p.GetInt("TexturaTwisterSomCarro1_0", -7), 3);
     }},
    {"infinite_suspension_and_camber",
     [](auto& p) {
       // One infinity for each axle and each sign, since a check that looked at just one side
       // would let the other through to the wheel colliders.
       p.SetFloat("FrontSuspensionsDistance_1_0", kInf);
       p.SetFloat("RearCamber_1_0", -kInf);
     },
     {},
     [](const Carro& c, const auto&) {
       EXPECT_EQ(Colisores(c)[0]->suspensionDistance, 0.3f);
       EXPECT_EQ(Colisores(c)[3]->camber, 0.0f);
     }},
    {"infinite_wheel_shapes",
     [](auto& p) {
       // Infinity of either sign and text in place of a number must all end in the default shape.
       p.SetFloat("TamanhoAroRodaCarro1_0", kInf);
       p.SetFloat("OffsetRodaDianteira1_0", -kInf);
       p.SetString("TalaRoda_1_0", "larga");
     },
     {},
     [](const Carro& c, const auto&) {
       EXPECT_EQ(c.rodas.flAnimator->GetFloat("aro"), 0.0f);
       // The offset falls back to the template's 0.1, while rim size and width fall back to 0.
       EXPECT_EQ(c.rodas.frAnimator->GetFloat("fora"), 0.1f);
       EXPECT_EQ(c.rodas.rrAnimator->GetFloat("tala"), 0.0f);
     }},
    {"infinite_finish_and_tint",
     [](auto& p) {
       // Four fallbacks that differ: gloss 1, rim metallic 0, tint 0.5 and volume 0.405. A single
       // replacement number for all of them would fail.
       p.SetFloat("CorCarro_Glossines1_0", kInf);
       p.SetFloat("CorRoda_Metallic1_0", -kInf);
       p.SetFloat("alfa_1_0", kInf);
       p.SetFloat("VolumeRoncoCarro", kInf);
     },
     {},
     [](const Carro& c, const auto&) {
       EXPECT_EQ(Pintura(c)->GetFloat("_Glossiness"), 1.0f);
       EXPECT_EQ(Copia(c.rodas.skineedMeshRendererRodas[2].Get(), "CorRoda")->GetFloat("_Metallic"), 0.0f);
       EXPECT_EQ(c.carro.corVidro.a, 0.5f);
       EXPECT_EQ(Filho(c.ronco.roncos, 1)->GetComponent<Motavox_mobile>()->masterVolume, 0.405f);
     }},
    // An unreadable colour reads as (0, 0, 0, 0), as the store documents for every colour key.
    {"paint_not_base64", [](auto& p) { p.SetString("corCarro1_0", "not base64!"); },
     {"error: Corrupt preference file for corCarro1_0"},
     [](const Carro& c, const auto&) { EXPECT_EQ(Pintura(c)->color, Color(0, 0, 0, 0)); }},
    {"paint_empty_text", [](auto& p) { p.SetString("corCarro1_0", ""); },
     {"error: Corrupt preference file for corCarro1_0"},
     [](const Carro& c, const auto&) { EXPECT_EQ(Pintura(c)->color, Color(0, 0, 0, 0)); }},
    {"headlights_as_number", [](auto& p) { p.SetInt("corFarol1_0", 5); },
     {"error: Corrupt preference file for corFarol1_0"},
     [](const Carro& c, const auto&) { EXPECT_EQ(c.carro.vexoCarScript->headlightsColor, Color(0, 0, 0, 0)); }},
    // A record that decodes but holds NaN or infinities counts as absent.
    {"rim_paint_nan", [](auto&) { PrefsArrayStore::SetColor("corRoda1_0", Color(kNaN, 0, 0, 1)); },
     {},
     [](const Carro& c, const auto&) {
       // White is the default rim colour; transparent black would mean the record was treated as
       // unreadable instead of absent.
       EXPECT_EQ(Copia(c.rodas.skineedMeshRendererRodas[0].Get(), "CorRoda")->color, Color(1, 1, 1, 1));
     }},
    {"neon_colour_infinite",
     [](auto& p) {
       // The kit is installed so that the neon light takes a colour. One infinite channel discards
       // the whole colour, giving the default red rather than a mix.
       p.SetInt("Neoncarro1_0", 1);
       PrefsArrayStore::SetColor("CorNeonCarro1_0", Color(0, kInf, 0, 1));
     },
     {},
     [](const Carro& c, const auto&) { EXPECT_EQ(c.neonCarro.neon->color, Color(1, 0, 0, 1)); }},
    {"glass_nan", [](auto&) { PrefsArrayStore::SetColor("corVidro1_0", Color(0, 0, 0, kNaN)); },
     {},
     [](const Carro& c, const auto&) { EXPECT_EQ(c.carro.corVidro, Color(0, 0, 0, 0.5f)); }},
    {"kits_not_one",
     [](auto& p) {
       // Only 1 counts as installed, so 2 leaves the neon off, and text in the LED key reads as
       // absent.
       p.SetInt("Neoncarro1_0", 2);
       p.SetString("LedSomcarro1_0", "sim");
     },
     {},
     [](const Carro& c, const auto&) {
       EXPECT_FALSE(c.neonCarro.neonCarroLigado);
       EXPECT_FALSE(c.sonsCarro.ledSomCarroLigado);
     }},
};

INSTANTIATE_TEST_SUITE_P(Valores, CarroInitHostilTest, ::testing::ValuesIn(kHostis),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// Every key Init reads, hostile at once, on cars of every shape down to empty holders.
TEST_F(CarroInitTest, AHostileStoreLoadsEveryCarShape) {
  engine::PrefsStore& prefs = world.Prefs();
  // Ids 0 to 3 are the positions of the four shapes below, so each car meets its own set of bad
  // keys.
  for (int id = 0; id < 4; ++id) {
    // Odd ids get the lowest int and even ids the highest, so both ends of the range are tried
    // across the cars.
    for (const char* prefixo :
         {"roda_carro", "som_carro", "somPorta_carro", "RoncoCarro", "TamanhoRoda", "TexturaCaixaSomCarro",
          "TexturaCornetaSomCarro", "TexturaTwisterSomCarro", "TexturaAltoFalanteCarro", "Neoncarro", "LedSomcarro"})
      prefs.SetInt(prefixo + std::to_string(id) + "_0", id % 2 ? INT_MIN : INT_MAX);
    // The floats alternate in the same way, plus infinity for odd ids and minus infinity for even
    // ones.
    for (const char* prefixo :
         {"TamanhoAroRodaCarro", "OffsetRodaDianteira", "OffsetRodaTraseira", "FrontSuspensionsDistance_",
          "RearSuspensionsDistance_", "FrontCamber_", "RearCamber_", "TalaRoda_", "CorCarro_Glossines",
          "CorCarro_Metallic", "CorRoda_Glossiness", "CorRoda_Metallic", "alfa_"})
      prefs.SetFloat(prefixo + std::to_string(id) + "_0", id % 2 ? kInf : -kInf);
    for (const char* prefixo : {"corCarro", "corRoda", "corVidro", "corFarol", "CorLedSomCarro", "CorNeonCarro"})
      prefs.SetString(prefixo + std::to_string(id) + "_0", id % 2 ? "%%%" : "");
    // The skin is refused too, which sends each car back to skin 0. That is why the keys above all
    // end in "_0".
    prefs.SetInt("skinCarro" + std::to_string(id), -3);
  }
  prefs.SetString("VolumeRoncoCarro", "alto");

  struct Forma {
    const char* nome;
    ModeloCarro modelo;
  };
  auto vazio = [] {
    ModeloCarro m;
    m.qtdAros = 0;
    m.qtdSons = 0;
    m.qtdForros = 0;
    m.qtdRoncos = 0;
    m.qtdSkins = 0;
    // The template's own fallbacks are unusable as well: rim 5 where there are none, roar -1 and
    // size 20 on a scale of 0..10. Init has to cope when the value it falls back on is out of
    // range too.
    m.rodaPadrao = 5;
    m.roncoInicial = -1;
    m.tamanhoPneu = 20;
    m.comControle = false;
    m.comMateriaisCorpo = false;
    m.comSkinItem = false;
    return m;
  };
  std::vector<Forma> formas = {{"full", {}}, {"menu", {}}, {"empty_holders", vazio()}, {"two_doors", {}}};
  // The menu shape and the two-door shape differ from the full car by one setting each, applied
  // here.
  formas[1].modelo.carroMenu = true;
  formas[3].modelo.qtdPortas = 2;
  engine::LogCapture log;
  for (std::size_t i = 0; i < formas.size(); ++i) {
    SCOPED_TRACE(formas[i].nome);
    formas[i].modelo.idCarro = static_cast<int>(i);
    Carro& carro = *Iniciar(formas[i].modelo, formas[i].nome);
    // One second also lets the routine after Init run, whose wait takes about 0.4 s.
    world.RunFor(1.0);
    EXPECT_EQ(carro.carroSkin.numSkin, 0);
    // For the empty shape both the stored size and the template's 20 are outside 0..10, yet the
    // car must end up within it.
    EXPECT_GE(carro.rodas.tamanhoPneu, 0);
    EXPECT_LE(carro.rodas.tamanhoPneu, 10);
    EXPECT_TRUE(std::isfinite(carro.rodas.valorSuspensaoFrente));
    EXPECT_TRUE(std::isfinite(carro.carro.corVidro.a));
    // Index 0 is the answer even where the sound and panel holders have no models to choose from.
    EXPECT_EQ(carro.sonsCarro.somSelecionado, 0);
    EXPECT_EQ(carro.portas.forroSelecionado, 0);
  }
  // Nothing the cars could not show was written over.
  EXPECT_EQ(prefs.GetInt("roda_carro0_0"), INT_MAX);
  // Car 1 has an odd id, so its untouched value is the lowest int; cars 0 and 2 keep the highest.
  // Car 2 is the one with empty holders.
  EXPECT_EQ(prefs.GetInt("som_carro1_0"), INT_MIN);
  EXPECT_EQ(prefs.GetInt("TexturaCaixaSomCarro2_0"), INT_MAX);
}

// ---- start and the routine after Init -------------------------------------------------------

TEST_F(CarroInitTest, SmallMemoryLosesTheShadow) {
  struct Caso {
    int memoriaMB;
    bool sombraAtiva;
  };
  // 1500 MB still counts as small and 1501 does not, which pins the limit to the exact value.
  for (const Caso& caso : std::vector<Caso>{{1500, false}, {1501, true}, {512, false}}) {
    SCOPED_TRACE(std::to_string(caso.memoriaMB) + " MB");
    // Set before the car is made, because the decision falls while it starts.
    world.Device().systemMemorySizeMB = caso.memoriaMB;
    const Carro& carro = *Iniciar();
    EXPECT_EQ(carro.sombra.sombraCarro->gameObject().ActiveSelf(), caso.sombraAtiva);
  }
}

TEST_F(CarroInitTest, APlayCarsShadowLeavesTheCarAMenuCarsStays) {
  for (const bool menu : {false, true}) {
    SCOPED_TRACE(menu ? "menu car" : "play car");
    ModeloCarro modelo;
    modelo.carroMenu = menu;
    Carro* carro = CriarCarro(world, modelo);
    // Moves the car off the origin, so that a shadow losing its place when it is detached would be
    // seen.
    carro->transform().localPosition = engine::Vector3(5, 0, 0);
    // Read before the step, while the shadow is still the car's child.
    const engine::Vector3 onde = carro->sombra.sombraCarro->Position();
    world.Step(kPasso);
    const engine::Transform& sombra = *carro->sombra.sombraCarro;
    EXPECT_EQ(sombra.Parent(), menu ? &carro->transform() : nullptr);
    // A detached shadow must keep its place in the world: only its parent changes.
    EXPECT_EQ(sombra.Position(), onde);
  }
}

TEST_F(CarroInitTest, ThePanelsMoveOntoTheirDoors) {
  for (const int qtdPortas : {4, 2}) {
    SCOPED_TRACE(std::to_string(qtdPortas) + " doors");
    ModeloCarro modelo;
    modelo.qtdPortas = qtdPortas;
    const Carro& carro = *Iniciar(modelo);
    const auto& p = carro.portas;
    EXPECT_EQ(p.forrosL->transform().Parent(), &p.portaL->transform());
    EXPECT_EQ(p.forrosR->transform().Parent(), &p.portaR->transform());
    // The fixture creates the holders under the body, so on a two-door car the rear ones are
    // expected right where they began.
    const engine::Transform* corpo = &carro.carro.skinnedMeshRendererCarro->transform();
    EXPECT_EQ(p.forrosL02->transform().Parent(), qtdPortas == 4 ? &p.portaL02->transform() : corpo);
    EXPECT_EQ(p.forrosR02->transform().Parent(), qtdPortas == 4 ? &p.portaR02->transform() : corpo);
  }
}

TEST_F(CarroInitTest, AfterInitTheControlGoesAndTheFirstVehiclesCarBecomesCurrent) {
  Carro* primeiro = Iniciar({}, "Primeiro");
  Carro* segundo = CriarCarro(world, {}, "Segundo");
  // Both cars are given control by hand, so that its later loss can only come from the routine.
  segundo->carro.vexoCarScript->canControl = true;
  world.Step(kPasso);  // the second car starts at 0.04 s
  ASSERT_EQ(Carro::Instance(), segundo);
  // The first car started at 0.02 s and the second at 0.04 s; with a wait of 0.4 s each, the ends
  // are far enough apart to be checked one by one.
  primeiro->carro.vexoCarScript->canControl = true;

  // Frames of 0.01 s: the first car's wait ends at 0.42 s, the second's at 0.44 s.
  world.RunFor(0.37, 100.0f);  // 0.41 s
  EXPECT_TRUE(primeiro->carro.vexoCarScript->canControl);
  EXPECT_EQ(Carro::Instance(), segundo);
  world.RunFor(0.02, 100.0f);  // 0.43 s
  EXPECT_FALSE(primeiro->carro.vexoCarScript->canControl);
  EXPECT_TRUE(segundo->carro.vexoCarScript->canControl);
  // The end of the first car's wait does two things at once: it takes that car's control away and
  // makes the first registered vehicle's car current.
  EXPECT_EQ(Carro::Instance(), primeiro);
  world.RunFor(0.02, 100.0f);  // 0.45 s
  EXPECT_FALSE(segundo->carro.vexoCarScript->canControl);
  EXPECT_EQ(Carro::Instance(), primeiro);  // the first registered vehicle, whoever ran Init
}

TEST_F(CarroInitTest, WithNoRegisteredVehicleTheCurrentCarStays) {
  // Without the controller the car registers no vehicle, so the routine finds none to switch to.
  ModeloCarro semControle;
  semControle.comControle = false;
  Carro* carro = Iniciar(semControle);
  Carro* outro = CriarCarro(world, semControle, "Outro");
  world.RunFor(1.0);
  // The last car to wake is still current after both routines have had time to finish.
  EXPECT_EQ(Carro::Instance(), outro);
  // Makes the other car current by hand, to show that the routine keeps whichever one it finds and
  // does not merely favour the newest.
  carro->SetInstance(carro);
  carro->Init();
  world.RunFor(1.0);
  EXPECT_EQ(Carro::Instance(), carro);
}

TEST_F(CarroInitTest, EveryInitStartsAnotherRoutine) {
  Carro& carro = *Iniciar();
  // Past the 0.4 s wait of the first routine, so it cannot be the one that takes the control away
  // below.
  world.RunFor(0.5);
  carro.carro.vexoCarScript->canControl = true;
  carro.Init();
  world.RunFor(0.3);
  // At 0.3 s after the second Init the new wait is still running; at 0.5 s it is over. The wait is
  // thus counted from that Init, not from the car's start.
  EXPECT_TRUE(carro.carro.vexoCarScript->canControl);
  world.RunFor(0.2);
  EXPECT_FALSE(carro.carro.vexoCarScript->canControl);
}

TEST_F(CarroInitTest, PlayCarsSwitchTheWheelAnimatorsOffTenSecondsLaterMenuCarsNever) {
  for (const bool menu : {false, true}) {
    SCOPED_TRACE(menu ? "menu car" : "play car");
    ModeloCarro modelo;
    modelo.carroMenu = menu;
    Carro& carro = *Iniciar(modelo);
    // Just short of ten seconds, then 0.2 s more, so the switch is pinned to the interval between
    // 9.9 and 10.1 s.
    world.RunFor(9.9);
    EXPECT_TRUE(carro.rodas.rrAnimator->Enabled());
    world.RunFor(0.2);
    for (const auto* a :
         {&carro.rodas.flAnimator, &carro.rodas.frAnimator, &carro.rodas.rlAnimator, &carro.rodas.rrAnimator})
      EXPECT_EQ((*a)->Enabled(), menu);
    // Nothing is left pending for either car: the play car's call has run, and the menu car has
    // none waiting.
    EXPECT_EQ(carro.IsInvoking("DesativarAnimatorRodas"), false);
    // A menu car does not take the player's animator, so the reference stays null although the
    // scene has a character.
    EXPECT_EQ(carro.player.playerAnimator.Get(), menu ? nullptr : cena.animadorJogador);
  }
}

TEST_F(CarroInitTest, EveryInitLightsAnInstalledNeonAndPutsThePlainMirrorBack) {
  // The stored kit is what brings the neon back after it is switched off below.
  world.Prefs().SetInt("Neoncarro1_0", 1);
  Carro& carro = *Iniciar();
  // Both switches are set against what Init shows, so the checks after it can pass only if Init
  // resets them.
  carro.NeonCarro(false);
  carro.Retrovisor(true);
  ASSERT_TRUE(carro.carro.retrovisor->ActiveSelf());
  carro.Init();
  EXPECT_TRUE(carro.neonCarro.neonCarroLigado);
  EXPECT_TRUE(carro.neonCarro.neon->Enabled());
  EXPECT_FALSE(carro.carro.retrovisorRealista);
  EXPECT_FALSE(carro.carro.retrovisor->ActiveSelf());
  // Three signs of the plain mirror must agree: the flag, the hidden mirror object and the texture
  // on the body.
  EXPECT_EQ(Copia(carro.carro.skinnedMeshRendererCarro.Get(), "RetrovisorFuncional")->MainTexture(),
            cena.save->retrovisorFake);
}

TEST(CarroInitSemCenaTest, WithoutAStoreInitLogsAndChangesNothing) {
  // A plain TEST with its own world, since the shared fixture would create the SaveController that
  // has to be absent here.
  engine::World world;
  GravadorPrefs* gravador = InstalarGravador(world);
  engine::LogCapture log;
  Carro& carro = *CriarCarro(world);
  // Runs well past the usual 0.4 s wait, so a routine started in spite of the failed Init would
  // have had time to act.
  world.RunFor(1.0);
  EXPECT_TRUE(log.ContainsSubstring("Init sem SaveController"));
  EXPECT_TRUE(gravador->escritas.empty());
  // Control was never taken away, which shows that the routine after Init did not run either.
  EXPECT_TRUE(carro.carro.vexoCarScript->canControl);
}

}  // namespace
}  // namespace game::test
