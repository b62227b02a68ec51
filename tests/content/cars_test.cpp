/*
 * Checks the cars that RegisterCars adds to a world: first as freshly instantiated objects, then
 * after they have started in the test scene, and last in the menu's showroom. CarsTest reads
 * template fields without running a frame, while CarInitTest and CarroceriaTest run once per car
 * id, load the scene and step the world so that the car's own start code acts. A car's id is its
 * index in CarNames(), and that ties ids, names and failure traces together. The helpers at the
 * top walk the object tree by child index and compare materials by name, so the checks depend on
 * child order and asset names. A template change that reorders children will therefore show up
 * here even if nothing looks different.
 */
#include "content/cars.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/content.hpp"
#include "content/menu.hpp"
#include "content/test_scenes.hpp"
#include "engine/physics/collider.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/lens_flare.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/audio/componente_som.hpp"
#include "game/audio/mobile_rpm_from_vexo_v3.hpp"
#include "game/audio/mobile_set_rpm_to_slider.hpp"
#include "game/audio/motavox_mobile.hpp"
#include "game/car/carro.hpp"
#include "game/car/carros_skin_itens.hpp"
#include "game/car/eventos_carro_animacao.hpp"
#include "game/car/lens_flare_giro_flex.hpp"
#include "game/car/texturas_som.hpp"
#include "game/frontend/menu_controller.hpp"
#include "game/save/save_controller.hpp"
#include "platform/shadow/blob_shadow.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/wheel_collider.hpp"
#include "game/audio/mixer_controller_som.hpp"

namespace content {
namespace {

using engine::AnimatorParameterType;
using engine::GameObject;
using game::Carro;

// Null goes in and comes out, so calls can be nested, as in Filho(Filho(sons, 1), 0), without a
// check between them. A null from GetChild is passed on the same way.
GameObject* Filho(const GameObject* go, int i) {
  if (go == nullptr) return nullptr;
  engine::Transform* t = go->transform().GetChild(i);
  return t ? &t->gameObject() : nullptr;
}

// A missing object gives -1 and not 0, so it can be told from an object without children, and it
// fails lower bounds such as ">= 2" without a separate null check.
int QtdFilhos(const GameObject* go) { return go ? go->transform().ChildCount() : -1; }

// Gives one name per material slot, in slot order. An empty slot still adds an entry, so the size
// equals the slot count, and a null renderer gives an empty list in which Contem finds nothing.
std::vector<std::string> Materiais(const engine::Renderer* renderer) {
  std::vector<std::string> nomes;
  if (renderer)
    for (const auto& m : renderer->sharedMaterials) nomes.push_back(m ? m->name : "<empty>");
  return nomes;
}

bool Contem(const std::vector<std::string>& nomes, std::string_view nome) {
  return std::find(nomes.begin(), nomes.end(), nome) != nomes.end();
}

// The id indexes CarNames() directly, so it must lie between 0 and the number of cars minus one.
std::string Trace(int id) { return "car " + std::to_string(id) + " (" + CarNames()[static_cast<std::size_t>(id)] + ")"; }

// The name is a view and owns nothing. The lists in these tests are built from string literals,
// which live as long as the program; a temporary std::string here would dangle.
struct Parametro {
  std::string_view nome;
  AnimatorParameterType tipo;
};

// Sets every parameter through the setter of its declared type and reads it back; a parameter
// that is missing or of another type logs a warning and reads back 0 / false.
void ExpectParametros(engine::Animator* animator, const std::vector<Parametro>& parametros) {
  // A failed ASSERT in a helper returns from the helper alone. The calling test carries on with
  // its next check.
  ASSERT_NE(animator, nullptr);
  // Opened before the first setter so that the count at the end covers the whole loop, the
  // resetting calls included.
  engine::LogCapture log;
  for (const Parametro& p : parametros) {
    SCOPED_TRACE(std::string(p.nome));
    switch (p.tipo) {
      case AnimatorParameterType::Float:
        // 0.75 differs from the 0 that a missing parameter reads back, and a float holds it
        // exactly, so the plain equality below is sound. The value goes back to 0 so that the
        // animator is not left half way.
        animator->SetFloat(p.nome, 0.75f);
        EXPECT_EQ(animator->GetFloat(p.nome), 0.75f);
        animator->SetFloat(p.nome, 0.0f);
        break;
      case AnimatorParameterType::Bool:
        animator->SetBool(p.nome, true);
        EXPECT_TRUE(animator->GetBool(p.nome));
        animator->SetBool(p.nome, false);
        break;
      case AnimatorParameterType::Trigger:
        // The trigger is reset after the check so that it does not stay armed for a later step of
        // the world.
        animator->SetTrigger(p.nome);
        EXPECT_TRUE(animator->IsTriggerSet(p.nome));
        animator->ResetTrigger(p.nome);
        break;
      case AnimatorParameterType::Int:
        animator->SetInteger(p.nome, 3);
        EXPECT_EQ(animator->GetInteger(p.nome), 3);
        break;
    }
  }
  // Fails on a warning from one of the calls above even when the values read back were the
  // expected ones.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// gtest builds a new fixture for each test, so cars made in one test do not exist in the next. The
// constructor body runs after the world member is built, which lets it register the cars there.
class CarsTest : public ::testing::Test {
 protected:
  CarsTest() { RegisterCars(world); }

  // Every car once, in id order.
  std::vector<Carro*> TodosOsCarros() {
    // A car that cannot be instantiated, or has no Carro, leaves a null in its slot instead of
    // being skipped. The index in the list therefore stays equal to the car's id, and the tests
    // assert on null themselves.
    std::vector<Carro*> carros;
    for (const std::string& nome : CarNames()) {
      GameObject* go = world.Instantiate(std::string(kCarrosPath) + nome);
      carros.push_back(go ? go->GetComponent<Carro>() : nullptr);
    }
    return carros;
  }

  engine::World world;
};

TEST_F(CarsTest, EveryCarInstantiatesUnderItsNameWithItsId) {
  // With an empty name list the loop below would pass without checking anything, so a minimum is
  // asserted first.
  ASSERT_GE(CarNames().size(), 3u);
  // Has to be open before the cars are made, since the two counts at the end are about messages
  // logged while instantiating.
  engine::LogCapture log;
  const std::vector<Carro*> carros = TodosOsCarros();
  for (int id = 0; id < static_cast<int>(carros.size()); ++id) {
    SCOPED_TRACE(Trace(id));
    Carro* carro = carros[static_cast<std::size_t>(id)];
    ASSERT_NE(carro, nullptr);
    // Instantiate marks copies with a suffix: the car registered as "X" must come out as
    // "X(Clone)".
    EXPECT_EQ(carro->gameObject().name, CarNames()[static_cast<std::size_t>(id)] + "(Clone)");
    EXPECT_EQ(carro->carro.idCarro, id);
    // The template describes the car that is driven. ShowroomTest expects the opposite value on
    // the cars shown in the menu.
    EXPECT_FALSE(carro->carro.carroMenu);
    EXPECT_EQ(carro->transform().Parent(), nullptr);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CarsTest, TheControllerDrivesFourWheelsOfTheTemplateSize) {
  for (Carro* carro : TodosOsCarros()) {
    ASSERT_NE(carro, nullptr);
    SCOPED_TRACE(Trace(carro->carro.idCarro));
    auto* controle = carro->gameObject().GetComponent<platform::CarController>();
    ASSERT_NE(controle, nullptr);
    // Compares identity, not just presence: a reference that still pointed at the controller of
    // another car or of the template would fail here.
    EXPECT_EQ(carro->carro.vexoCarScript.Get(), controle);
    EXPECT_EQ(carro->carro.carroGameObject.Get(), &carro->gameObject());

    // The tyre size is a key into the car's own size table. The lookup gives an optional, so the
    // assertion must come before medida is dereferenced.
    const auto medida = carro->tamanhoRodas.MedidaDoTamanho(carro->rodas.tamanhoPneu);
    ASSERT_TRUE(medida.has_value());
    // Collects addresses. If two of the four controller fields named the same collider, the set
    // would end with 3 entries and the size check after the loop would fail.
    std::set<const platform::WheelCollider*> distintos;
    for (const auto* colisor : {controle->frontLeftWheelCollider.Get(), controle->frontRightWheelCollider.Get(),
                                controle->rearLeftWheelCollider.Get(), controle->rearRightWheelCollider.Get()}) {
      ASSERT_NE(colisor, nullptr);
      EXPECT_EQ(colisor->radius, medida->tamanhoRodaColl);
      distintos.insert(colisor);
    }
    EXPECT_EQ(distintos.size(), 4u);
    // The wheel fields repeat what the table says for the template's tyre size, so changing
    // tamanhoPneu in a template means changing these two with it.
    EXPECT_EQ(carro->rodas.tamanhoRodaColl, medida->tamanhoRodaColl);
    EXPECT_EQ(carro->rodas.tamanhoRoda, medida->tamanhoRoda);
    // Front wheels ahead of the rear ones, left ones on negative x.
    EXPECT_GT(carro->rodas.FL->transform().localPosition.z, carro->rodas.RL->transform().localPosition.z);
    EXPECT_LT(carro->rodas.FL->transform().localPosition.x, carro->rodas.FR->transform().localPosition.x);

    // The loop over an empty list would pass silently, hence the separate check that there are
    // headlights.
    ASSERT_FALSE(controle->headLights.empty());
    for (const auto& farol : controle->headLights) EXPECT_TRUE(farol);
  }
}

TEST_F(CarsTest, EachWheelHoldsItsRimModelsThenOneMoreChild) {
  for (Carro* carro : TodosOsCarros()) {
    ASSERT_NE(carro, nullptr);
    const Carro::Rodas& rodas = carro->rodas;
    // FL's first child is the holder of the rims. With 5 children under it, 4 are rims and qtdAros
    // is 4.
    const int qtdAros = QtdFilhos(Filho(rodas.FL.Get(), 0)) - 1;  // the last child is no rim
    ASSERT_GE(qtdAros, 2) << Trace(carro->carro.idCarro);
    // qtdRodasCarro is the highest rim index, not the number of rims: 4 rims give 3. That is why
    // the rim loops here run with "<=".
    EXPECT_EQ(rodas.qtdRodasCarro, qtdAros - 1) << Trace(carro->carro.idCarro);
    // The default rim is an index into the holder's children, so it has to stop before the last
    // child, which is no rim.
    EXPECT_GE(rodas.rodaPadrao, 0);
    EXPECT_LT(rodas.rodaPadrao, qtdAros);
    for (const auto& [nome, roda] : {std::pair{"FL", rodas.FL.Get()}, std::pair{"FR", rodas.FR.Get()},
                                     std::pair{"RL", rodas.RL.Get()}, std::pair{"RR", rodas.RR.Get()}}) {
      SCOPED_TRACE(Trace(carro->carro.idCarro) + ", wheel " + nome);
      GameObject* aros = Filho(roda, 0);
      ASSERT_NE(aros, nullptr);
      // Two more than the highest rim index: one because indices start at 0 and one for the extra
      // child. An index of 3 means 5 children, and the four wheels must agree on it.
      EXPECT_EQ(QtdFilhos(aros), rodas.qtdRodasCarro + 2);
      // The size is applied to the holder, so the rims under it are scaled together and changing
      // the rim model does not change the wheel's size.
      EXPECT_EQ(aros->transform().localScale.x, rodas.tamanhoRoda);
      ExpectParametros(aros->GetComponent<engine::Animator>(), {{"aro", AnimatorParameterType::Float},
                                                                {"fora", AnimatorParameterType::Float},
                                                                {"tala", AnimatorParameterType::Float}});
      for (int a = 0; a <= rodas.qtdRodasCarro; ++a) {
        SCOPED_TRACE("rim " + std::to_string(a));
        auto* renderer = Filho(aros, a)->GetComponent<engine::SkinnedMeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        // CarInitTest looks for the rim's own copy of this material by name, so a rim without it
        // could not show the stored colour.
        EXPECT_TRUE(Contem(Materiais(renderer), "CorRoda"));
      }
      // Index qtdRodasCarro + 1 is the extra child. It must not carry a skinned renderer, or it
      // could pass for one more rim.
      EXPECT_EQ(Filho(aros, rodas.qtdRodasCarro + 1)->GetComponent<engine::SkinnedMeshRenderer>(), nullptr);
    }
  }
}

TEST_F(CarsTest, TheBodyCarriesPaintGlassMirrorAndEveryAnimatorParameter) {
  // The type matters as much as the name. Doors and hood are switched, so they are Bool; trunk and
  // windows open by an amount, so they are Float; the two change effects fire once, so they are
  // Trigger. The same list is applied to each car, so a two-door car has to declare the rear door
  // and window parameters as well.
  const std::vector<Parametro> parametros = {
      {"portaFL", AnimatorParameterType::Bool},         {"portaFR", AnimatorParameterType::Bool},
      {"portaRL", AnimatorParameterType::Bool},         {"portaRR", AnimatorParameterType::Bool},
      {"mala", AnimatorParameterType::Float},           {"capo", AnimatorParameterType::Bool},
      {"parabrisa", AnimatorParameterType::Bool},       {"tetoSolar", AnimatorParameterType::Bool},
      {"capota", AnimatorParameterType::Bool},          {"vidroFL", AnimatorParameterType::Float},
      {"vidroFR", AnimatorParameterType::Float},        {"vidroRL", AnimatorParameterType::Float},
      {"vidroRR", AnimatorParameterType::Float},        {"efeitoMudarRoda", AnimatorParameterType::Trigger},
      {"efeitoMudarSom", AnimatorParameterType::Trigger},
  };
  for (Carro* carro : TodosOsCarros()) {
    ASSERT_NE(carro, nullptr);
    SCOPED_TRACE(Trace(carro->carro.idCarro));
    const std::vector<std::string> nomes = Materiais(carro->carro.skinnedMeshRendererCarro.Get());
    for (const char* nome : {"CorCarro", "CorVidro", "RetrovisorFuncional"}) EXPECT_TRUE(Contem(nomes, nome)) << nome;
    ExpectParametros(carro->carro.animatorCarro.Get(), parametros);
  }
}

// The body's clips send their sound events to the animator's object, so the sound player and its
// source must be there; the source starts off until the player switches it on.
TEST_F(CarsTest, TheBodyCarriesTheSoundPlayerWithEveryClip) {
  for (Carro* carro : TodosOsCarros()) {
    ASSERT_NE(carro, nullptr);
    SCOPED_TRACE(Trace(carro->carro.idCarro));
    game::EventosCarroAnimacao* eventos = carro->eventosCarroAnimacao.Get();
    ASSERT_NE(eventos, nullptr);
    ASSERT_TRUE(carro->carro.animatorCarro);
    // Animation events are delivered on the animator's object, so having the component somewhere
    // else on the car would not be enough.
    EXPECT_EQ(&eventos->gameObject(), &carro->carro.animatorCarro->gameObject());
    auto* fonte = eventos->gameObject().GetComponent<engine::AudioSource>();
    ASSERT_NE(fonte, nullptr);
    EXPECT_FALSE(fonte->Enabled());
    EXPECT_FALSE(fonte->playOnAwake);
    for (const auto* clip : {&eventos->abrirPortaCarro, &eventos->fecharPortaCarro, &eventos->abrirPortaMalaCarro,
                             &eventos->fecharPortaMalaCarro})
      EXPECT_TRUE(*clip);
    // EachGarageChangePlaysOneOfItsChangeSounds reads both lists by index up to the kSorteio
    // constants, so they need a minimum length and no empty entry.
    EXPECT_GE(eventos->somMudarRoda.size(), 3u);
    EXPECT_GE(eventos->somMudarCaixaSom.size(), 4u);
    for (const auto& clip : eventos->somMudarRoda) EXPECT_TRUE(clip);
    for (const auto& clip : eventos->somMudarCaixaSom) EXPECT_TRUE(clip);
  }
}

TEST_F(CarsTest, EverySoundModelHasItsBoxLedStripAndLight) {
  for (Carro* carro : TodosOsCarros()) {
    ASSERT_NE(carro, nullptr);
    GameObject* sons = carro->sonsCarro.sons.Get();
    ASSERT_NE(sons, nullptr);
    // Child 0 stands for having no sound system, so two children are the least that offers a real
    // model.
    ASSERT_GE(QtdFilhos(sons), 2) << Trace(carro->carro.idCarro);
    // Again a highest index and not a count: with 4 children, model 0 included, qtdSons is 3.
    EXPECT_EQ(carro->sonsCarro.qtdSons, QtdFilhos(sons) - 1);
    // Model 0 draws nothing, yet it still needs a ComponenteSom that says so through semSom and
    // leaves the repaint flags off.
    EXPECT_EQ(Filho(sons, 0)->GetComponentInChildren<engine::Renderer>(true), nullptr);
    const auto* semSom = Filho(sons, 0)->GetComponent<game::ComponenteSom>();
    ASSERT_NE(semSom, nullptr);
    EXPECT_TRUE(semSom->semSom);
    EXPECT_FALSE(semSom->corCaixa || semSom->corCorneta || semSom->corTwister || semSom->TexturaFundoAltoFalante);
    // Starts at 1 because model 0 has just been checked against the opposite rules.
    for (int k = 1; k < QtdFilhos(sons); ++k) {
      SCOPED_TRACE(Trace(carro->carro.idCarro) + ", model " + std::to_string(k));
      GameObject* modelo = Filho(sons, k);
      // Every model lets its box be repainted, and one of its speakers at least.
      const auto* descritor = modelo->GetComponent<game::ComponenteSom>();
      ASSERT_NE(descritor, nullptr);
      EXPECT_FALSE(descritor->semSom);
      EXPECT_TRUE(descritor->corCaixa);
      EXPECT_TRUE(descritor->corCorneta || descritor->TexturaFundoAltoFalante);
      // The child order inside a model is fixed: child 0 is the box and child 1 the LED strip,
      // whose own first child holds the light. CarInitTest finds the box by the same indices.
      const std::vector<std::string> caixa = Materiais(Filho(modelo, 0)->GetComponent<engine::SkinnedMeshRenderer>());
      // The four material names are required on each real model whatever its repaint flags say,
      // because the names are how the parts are found.
      for (const char* nome : {"CorCaixa", "CorCorneta", "CorTwister", "AltoFalante"})
        EXPECT_TRUE(Contem(caixa, nome)) << nome;
      auto* fita = Filho(modelo, 1)->GetComponent<engine::MeshRenderer>();
      ASSERT_NE(fita, nullptr);
      EXPECT_EQ(Materiais(fita).size(), 1u);
      EXPECT_NE(Filho(Filho(modelo, 1), 0)->GetComponent<engine::Light>(), nullptr);
    }
    // A gradient with one colour key has the same colour all along, so two keys are the least that
    // can show a change.
    EXPECT_GE(carro->sonsCarro.gradientRGBledSom.colorKeys.size(), 2u);
  }
}

TEST_F(CarsTest, DoorsPanelsAndColliders) {
  for (Carro* carro : TodosOsCarros()) {
    ASSERT_NE(carro, nullptr);
    SCOPED_TRACE(Trace(carro->carro.idCarro));
    const Carro::Portas& p = carro->portas;
    EXPECT_EQ(p.qtdVidros, p.qtdPortas);
    // A door count other than 4 is treated as a two-door car, the same rule QtdPortas follows in
    // CarroceriaTest.
    const bool quatro = p.qtdPortas == 4;
    // Puts the four doors in one shape so that a single loop can check them. The members are
    // references into the car's own Portas, which is alive for the whole pass of the loop.
    struct Porta {
      const char* nome;
      const engine::Ref<GameObject>& porta;
      const engine::Ref<GameObject>& colisor;
      const engine::Ref<GameObject>& forros;
      bool existe;
    };
    const std::vector<Porta> portas = {
        {"FL", p.portaL, p.colPortaFL, p.forrosL, true},
        {"FR", p.portaR, p.colPortaFR, p.forrosR, true},
        {"RL", p.portaL02, p.colPortaRL, p.forrosL02, quatro},
        {"RR", p.portaR02, p.colPortaRR, p.forrosR02, quatro},
    };
    for (const Porta& porta : portas) {
      SCOPED_TRACE(porta.nome);
      // Checked in both directions: on a two-door car the rear references must be empty, not
      // merely unused. The cast is there because the reference is compared with a bool.
      EXPECT_EQ(static_cast<bool>(porta.porta), porta.existe);
      EXPECT_EQ(static_cast<bool>(porta.colisor), porta.existe);
      EXPECT_EQ(static_cast<bool>(porta.forros), porta.existe);
      // The references of a door that does not exist are empty, so nothing below may dereference
      // them.
      if (!porta.existe) continue;
      EXPECT_FALSE(porta.colisor->ActiveSelf());  // every door starts closed
      // One panel choice is shown on all the doors, so the holders must offer the same number of
      // panels as the front left one.
      EXPECT_EQ(QtdFilhos(porta.forros.Get()), QtdFilhos(p.forrosL.Get()));
    }
    EXPECT_GE(QtdFilhos(p.forrosL.Get()), 2);
    // Highest panel index: 3 panels give qtdForros 2.
    EXPECT_EQ(p.qtdForros, QtdFilhos(p.forrosL.Get()) - 1);
  }
}

TEST_F(CarsTest, EveryRoarVariantCarriesAnEngineSound) {
  for (Carro* carro : TodosOsCarros()) {
    ASSERT_NE(carro, nullptr);
    SCOPED_TRACE(Trace(carro->carro.idCarro));
    GameObject* roncos = carro->ronco.roncos.Get();
    ASSERT_GE(QtdFilhos(roncos), 2);
    // Highest variant index, as with rims and sound models, so roncoInicial may be equal to it in
    // the check below.
    EXPECT_EQ(carro->ronco.qtdRoncos, QtdFilhos(roncos) - 1);
    EXPECT_GE(carro->ronco.roncoInicial, 0);
    EXPECT_LE(carro->ronco.roncoInicial, carro->ronco.qtdRoncos);
    for (int r = 0; r < QtdFilhos(roncos); ++r) {
      SCOPED_TRACE("variant " + std::to_string(r));
      const GameObject* variante = Filho(roncos, r);
      EXPECT_NE(variante->GetComponent<game::Motavox_mobile>(), nullptr);
      // Driving feeds the synthesiser; the garage's roar test takes over only while it runs.
      const auto* dirigindo = variante->GetComponent<game::Mobile_RPMFromVexo_V3>();
      const auto* teste = variante->GetComponent<game::MobileSetRPMToSlider>();
      // Both components are dereferenced next, so the test stops here if one is missing.
      ASSERT_TRUE(dirigindo && teste);
      EXPECT_TRUE(dirigindo->Enabled());
      EXPECT_FALSE(teste->Enabled());
    }
  }
}

TEST_F(CarsTest, SeatsLightsShadowAndTheOtherParts) {
  for (Carro* carro : TodosOsCarros()) {
    ASSERT_NE(carro, nullptr);
    SCOPED_TRACE(Trace(carro->carro.idCarro));
    const engine::Transform& raiz = carro->transform();
    // True for a strict descendant of this car. Null and the root itself are turned down, so a
    // reference that is empty, that was set to the car as a whole or that points into another car
    // fails.
    auto naCarro = [&raiz](const engine::Transform* t) { return t != nullptr && t != &raiz && t->IsChildOf(raiz); };

    EXPECT_TRUE(naCarro(carro->chassiCarro ? &carro->chassiCarro->transform() : nullptr));
    EXPECT_TRUE(naCarro(carro->player.posPlayerFora.Get()));
    // Beside the door the walking character may not dance: a trigger by the name it watches.
    const engine::Transform* semDanca =
        carro->player.posPlayerFora ? carro->player.posPlayerFora->Find("Pos_Player_Fora") : nullptr;
    ASSERT_NE(semDanca, nullptr);
    const auto* zona = semDanca->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(zona, nullptr);
    EXPECT_TRUE(zona->isTrigger);
    EXPECT_TRUE(naCarro(carro->player.posPlayerDentro.Get()));
    // Holds the addresses of the eight references so that they can share a loop. An empty one
    // becomes a null transform, which naCarro rejects.
    for (const auto* ik : {&carro->ik.HandIKL, &carro->ik.HandPoleL, &carro->ik.HandIKR, &carro->ik.HandPoleR,
                           &carro->ik.LegIKL, &carro->ik.LegPoleL, &carro->ik.LegIKR, &carro->ik.LegPoleR})
      EXPECT_TRUE(naCarro(*ik ? &(*ik)->transform() : nullptr));

    ASSERT_TRUE(carro->carro.engateTransform);
    EXPECT_EQ(carro->carro.engateTransform->gameObject().tag, "EngateCarro");
    ASSERT_TRUE(carro->carro.retrovisor);
    EXPECT_FALSE(carro->carro.retrovisor->ActiveSelf());  // realistic mirror off until the driver sits
    ASSERT_TRUE(carro->carro.adesivoEasterEgg);
    EXPECT_FALSE(carro->carro.adesivoEasterEgg->ActiveSelf());
    ASSERT_TRUE(carro->neonCarro.neon);
    EXPECT_FALSE(carro->neonCarro.neon->Enabled());

    // Before the first step the shadow still sits inside the car. CarInitTest expects it to have
    // no parent once Init has run.
    ASSERT_TRUE(naCarro(carro->sombra.sombraCarro.Get()));
    const GameObject& sombra = carro->sombra.sombraCarro->gameObject();
    EXPECT_EQ(carro->sombra.projetorSombra.Get(), sombra.GetComponent<platform::BlobShadowProjector>());
    EXPECT_EQ(carro->sombra.scriptSombra.Get(), sombra.GetComponent<platform::ShadowTextureRenderer>());
    // The two comparisons above would also hold if both sides were null, so presence is checked on
    // its own.
    EXPECT_TRUE(carro->sombra.projetorSombra);
    EXPECT_TRUE(carro->sombra.scriptSombra);

    // The menu shows a skin button for each: two or three.
    ASSERT_GE(carro->carroSkin.skinsTextura.size(), 2u);
    ASSERT_LE(carro->carroSkin.skinsTextura.size(), 3u);
    // Starts at 1: skin 0 may go without a texture, and the other entries may not.
    for (std::size_t s = 1; s < carro->carroSkin.skinsTextura.size(); ++s)
      EXPECT_TRUE(carro->carroSkin.skinsTextura[s]) << "skin " << s;
  }
}

TEST_F(CarsTest, TheDefaultsTheStoreFallsBackOnDifferBetweenCars) {
  // Pairs a label with a reader that returns float, so integer and float fields can go through the
  // same loop and the same kind of set.
  struct Campo {
    const char* nome;
    std::function<float(const Carro&)> ler;
  };
  const std::vector<Campo> campos = {
      {"rodaPadrao", [](const Carro& c) { return static_cast<float>(c.rodas.rodaPadrao); }},
      {"tamanhoPneu", [](const Carro& c) { return static_cast<float>(c.rodas.tamanhoPneu); }},
      {"posRodaFrenteInit", [](const Carro& c) { return c.rodas.posRodaFrenteInit; }},
      {"posRodaTrasInit", [](const Carro& c) { return c.rodas.posRodaTrasInit; }},
      {"roncoInicial", [](const Carro& c) { return static_cast<float>(c.ronco.roncoInicial); }},
  };
  const std::vector<Carro*> carros = TodosOsCarros();
  for (const Campo& campo : campos) {
    SCOPED_TRACE(campo.nome);
    std::set<float> valores;
    // The set drops equal values, so a size of 2 or more means that at least two cars differ. If
    // the cars agreed on a field, CarInitTest could not tell the template's value from a constant
    // written into Init.
    for (const Carro* carro : carros) valores.insert(campo.ler(*carro));
    EXPECT_GE(valores.size(), 2u);
  }
}

// Each optional part must be present on some car, and present completely wherever it is claimed.
TEST_F(CarsTest, BetweenThemTheCarsCoverEveryBranch) {
  // A label and a yes-or-no question about a car. Opposites such as four and two doors are listed
  // separately so that both sides have to occur.
  struct Ramo {
    const char* nome;
    std::function<bool(const Carro&)> tem;
  };
  const std::vector<Ramo> ramos = {
      {"four doors", [](const Carro& c) { return c.portas.qtdPortas == 4; }},
      {"two doors", [](const Carro& c) { return c.portas.qtdPortas != 4; }},
      {"sunroof", [](const Carro& c) { return c.extraCarro.temTetoSolar; }},
      {"tarp", [](const Carro& c) { return c.extraCarro.temLona; }},
      {"soft-top", [](const Carro& c) { return c.extraCarro.temCapota; }},
      {"police skin", [](const Carro& c) { return c.carroSkin.policia; }},
      {"trunk muffles the music", [](const Carro& c) { return c.carro.portaMalaAbafaSom; }},
      {"trunk never muffles", [](const Carro& c) { return !c.carro.portaMalaAbafaSom; }},
      {"a row in the tarp table",
       [](const Carro& c) {
         // CarInitTest lists the same ids as linhasLona and expects those cars to let the tarp be
         // used, so the two lists have to change together.
         const std::set<int> linhas = {0, 2, 8, 10, 17, 21, 23, 25};
         return linhas.count(c.carro.idCarro) != 0;
       }},
  };
  const std::vector<Carro*> carros = TodosOsCarros();
  for (const Ramo& ramo : ramos) {
    SCOPED_TRACE(ramo.nome);
    // One matching car is enough for a branch. The loop that follows looks at every car and asks
    // that a claimed part be complete.
    EXPECT_TRUE(std::any_of(carros.begin(), carros.end(), [&](const Carro* c) { return ramo.tem(*c); }));
  }

  for (const Carro* carro : carros) {
    SCOPED_TRACE(Trace(carro->carro.idCarro));
    const Carro::ExtraCarro& extra = carro->extraCarro;
    if (extra.temLona) {
      ExpectParametros(extra.lonaAnimator.Get(), {{"abrirLona", AnimatorParameterType::Bool}});
      ASSERT_TRUE(extra.boxColiderLona);
      EXPECT_FALSE(extra.boxColiderLona->ActiveSelf());  // the tarp starts closed
    }
    if (extra.temCapota) {
      ASSERT_TRUE(extra.colisorCapota);
      EXPECT_TRUE(extra.colisorCapota->ActiveSelf());  // the closed soft-top's collider
    }
    // The light bar is referenced from two places, the Carro and a CarrosSkinItens component. The
    // checks below hold the two to the same object and the same animator.
    if (carro->carroSkin.policia) {
      GameObject* item = carro->carroSkin.skinItem.Get();
      ASSERT_NE(item, nullptr);
      EXPECT_FALSE(item->ActiveSelf());  // skin 0 shows no light bar
      EXPECT_EQ(carro->carroSkin.animatorSkinItem.Get(), item->GetComponent<engine::Animator>());
      ExpectParametros(carro->carroSkin.animatorSkinItem.Get(), {{"giroflex", AnimatorParameterType::Trigger}});

      auto* itens = carro->gameObject().GetComponentInChildren<game::CarrosSkinItens>(true);
      ASSERT_NE(itens, nullptr);
      // The component must sit on an active object even though the light bar it refers to is
      // switched off, so it cannot live on the light bar itself.
      EXPECT_TRUE(itens->gameObject().ActiveInHierarchy());
      EXPECT_EQ(itens->skinItem.Get(), item);
      EXPECT_EQ(itens->animatorSkinItem, carro->carroSkin.animatorSkinItem);

      // The light bar is inactive at this point, so the search passes true to reach inside it.
      auto* giroFlex = item->GetComponentInChildren<game::LensFlareGiroFlex>(true);
      ASSERT_NE(giroFlex, nullptr);
      ASSERT_TRUE(giroFlex->lensFlare01);
      ASSERT_TRUE(giroFlex->lensFlare02);
      EXPECT_NE(giroFlex->lensFlare01, giroFlex->lensFlare02);
    } else {
      // The reverse rule: a car that does not claim the police skin must not carry a light bar
      // reference.
      EXPECT_FALSE(carro->carroSkin.skinItem);
    }
  }
}

TEST_F(CarsTest, CarsShareTheWorldsMaterialsAndRegisteringAgainMakesNoNewOnes) {
  engine::Material* corCarro = world.FindAsset<engine::Material>("CorCarro");
  ASSERT_NE(corCarro, nullptr);
  // The fixture's constructor has already registered the cars once, so this is the second time in
  // the same world. The pointer taken before must still be the one found by name.
  RegisterCars(world);
  EXPECT_EQ(world.FindAsset<engine::Material>("CorCarro"), corCarro);

  const std::vector<Carro*> carros = TodosOsCarros();
  for (const Carro* carro : carros) {
    SCOPED_TRACE(Trace(carro->carro.idCarro));
    // Reads the shared list, where the common asset itself has to appear. The copies that belong
    // to one renderer are what CarInitTest looks at after the start.
    const auto& shared = carro->carro.skinnedMeshRendererCarro->sharedMaterials;
    EXPECT_NE(std::find(shared.begin(), shared.end(), engine::Ref<engine::Material>(corCarro)), shared.end());
  }
  // A second copy of one car shares the skin textures of the first.
  GameObject* outro = world.Instantiate(std::string(kCarrosPath) + CarNames()[0]);
  ASSERT_NE(outro, nullptr);
  // Compares entry 1 because SeatsLightsShadowAndTheOtherParts makes sure that it is not empty;
  // entry 0 could be null on both sides and prove nothing.
  EXPECT_EQ(outro->GetComponent<Carro>()->carroSkin.skinsTextura[1], carros[0]->carroSkin.skinsTextura[1]);
}

// The first start of each car in the test scene, on an empty store: Init shows what the template
// and the store's defaults say, and complains about nothing.
class CarInitTest : public ::testing::TestWithParam<int> {
 protected:
  // The renderer's own copy of the named asset; null when it has none.
  static engine::Material* Copia(engine::Renderer* renderer, const std::string& asset) {
    if (renderer == nullptr) return nullptr;
    // The copy is recognised by its name: "CorCarro" is searched as "CorCarro (Instance)", so a
    // slot that still wears the shared asset does not match.
    for (engine::Material* m : renderer->Materials())
      if (m && m->name == asset + " (Instance)") return m;
    return nullptr;
  }
};

TEST_P(CarInitTest, InitOnAnEmptyStoreShowsTheTemplateDefaults) {
  const int id = GetParam();
  engine::World world;
  // Registers the whole content and not just the cars, because the scene is needed as well. It is
  // loaded before the car is made so that Init finds it in place.
  RegisterAll(world);
  ASSERT_TRUE(world.LoadScene(kCenaTesteCarro));
  // Opened after the scene has loaded, so the counts at the end are about the car and not about
  // loading.
  engine::LogCapture log;
  GameObject* go = world.Instantiate(std::string(kCarrosPath) + CarNames()[static_cast<std::size_t>(id)]);
  ASSERT_NE(go, nullptr);
  Carro* carro = go->GetComponent<Carro>();
  ASSERT_NE(carro, nullptr);
  // The template's values, before Init writes over the fields.
  const int rodaPadrao = carro->rodas.rodaPadrao;
  const int tamanhoPneu = carro->rodas.tamanhoPneu;
  const int roncoInicial = carro->ronco.roncoInicial;
  const float frente = carro->rodas.posRodaFrenteInit;
  const float tras = carro->rodas.posRodaTrasInit;

  world.Step(1.0f / 60);  // starts the car, which runs Init

  EXPECT_EQ(carro->carroSkin.numSkin, 0);
  engine::SkinnedMeshRenderer* corpo = carro->carro.skinnedMeshRendererCarro.Get();
  // The colours and amounts below are the same literals for every car id: they are what an empty
  // store gives, not template fields. They are read from the car's own copy of the material, since
  // the asset itself is shared by the cars.
  engine::Material* pintura = Copia(corpo, "CorCarro");
  ASSERT_NE(pintura, nullptr);
  EXPECT_EQ(pintura->color, engine::Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(pintura->GetFloat("_Glossiness"), 1.0f);
  EXPECT_FLOAT_EQ(pintura->GetFloat("_Metallic"), 0.3f);
  engine::Material* vidro = Copia(corpo, "CorVidro");
  ASSERT_NE(vidro, nullptr);
  EXPECT_FLOAT_EQ(vidro->color.a, 0.5f);

  // Wheels: the template's rim model and size on all four, with the template's offsets.
  const auto medida = carro->tamanhoRodas.MedidaDoTamanho(tamanhoPneu);
  ASSERT_TRUE(medida.has_value());
  EXPECT_EQ(carro->rodas.rodaSelecionada, rodaPadrao);
  EXPECT_EQ(carro->rodas.tamanhoPneu, tamanhoPneu);
  // Both arrays and skineedMeshRendererRodas share one order: front left, front right, rear left,
  // rear right. The loop depends on it when it takes w < 2 to mean a front wheel.
  const std::array<GameObject*, 4> rodas = {carro->rodas.FL.Get(), carro->rodas.FR.Get(), carro->rodas.RL.Get(),
                                            carro->rodas.RR.Get()};
  const std::array<engine::Animator*, 4> animadores = {carro->rodas.flAnimator.Get(), carro->rodas.frAnimator.Get(),
                                                       carro->rodas.rlAnimator.Get(), carro->rodas.rrAnimator.Get()};
  for (std::size_t w = 0; w < 4; ++w) {
    SCOPED_TRACE("wheel " + std::to_string(w));
    GameObject* aros = Filho(rodas[w], 0);
    ASSERT_NE(aros, nullptr);
    EXPECT_EQ(QtdFilhos(aros), carro->rodas.qtdRodasCarro + 2);
    // One rim is active and the others are not. With qtdRodasCarro 3 and rodaPadrao 1, child 1 is
    // on, children 0, 2 and 3 are off, and child 4, the extra one, stays on.
    for (int a = 0; a <= carro->rodas.qtdRodasCarro; ++a) EXPECT_EQ(Filho(aros, a)->ActiveSelf(), a == rodaPadrao) << a;
    EXPECT_TRUE(Filho(aros, carro->rodas.qtdRodasCarro + 1)->ActiveSelf());
    // The reference must follow the chosen rim, because the rim colour is read through it just
    // below.
    EXPECT_EQ(carro->rodas.skineedMeshRendererRodas[w].Get(),
              Filho(aros, rodaPadrao)->GetComponent<engine::SkinnedMeshRenderer>());
    engine::Material* aro = Copia(carro->rodas.skineedMeshRendererRodas[w].Get(), "CorRoda");
    ASSERT_NE(aro, nullptr);
    EXPECT_EQ(aro->color, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(aros->transform().localScale.x, medida->tamanhoRoda);
    ASSERT_EQ(animadores[w], aros->GetComponent<engine::Animator>());
    // Wheels 0 and 1 take the front offset, 2 and 3 the rear one.
    EXPECT_FLOAT_EQ(animadores[w]->GetFloat("fora"), w < 2 ? frente : tras);
  }
  auto* controle = go->GetComponent<platform::CarController>();
  // One front and one rear wheel, from opposite sides, stand in for the four.
  for (const auto* colisor : {controle->frontLeftWheelCollider.Get(), controle->rearRightWheelCollider.Get()})
    EXPECT_EQ(colisor->radius, medida->tamanhoRodaColl);

  // Roar: the template's variant alone.
  EXPECT_EQ(carro->ronco.roncoSelecionado, roncoInicial);
  for (int r = 0; r <= carro->ronco.qtdRoncos; ++r)
    EXPECT_EQ(Filho(carro->ronco.roncos.Get(), r)->ActiveSelf(), r == roncoInicial) << "roar " << r;

  // No sound system: model 0 shows, the references point at model 1, the box wears 5, 4, 3 and 0.
  GameObject* sons = carro->sonsCarro.sons.Get();
  EXPECT_EQ(carro->sonsCarro.somSelecionado, 0);
  for (int k = 0; k <= carro->sonsCarro.qtdSons; ++k) EXPECT_EQ(Filho(sons, k)->ActiveSelf(), k == 0) << "model " << k;
  // Model 0 has no renderer to refer to, so with no sound system selected the box reference rests
  // on the first real model, which is hidden.
  EXPECT_EQ(carro->sonsCarro.caixaDeSom.Get(), Filho(Filho(sons, 1), 0)->GetComponent<engine::SkinnedMeshRenderer>());
  const game::TexturasSom* texturas = game::TexturasSom::Instance();
  ASSERT_NE(texturas, nullptr);
  // Three parts draw from the common texture list, while the speaker has a list of its own,
  // altoFalante.
  const std::vector<std::pair<std::string, engine::Ref<engine::Texture>>> partes = {
      {"CorCaixa", texturas->texturas[5]},
      {"CorCorneta", texturas->texturas[4]},
      {"CorTwister", texturas->texturas[3]},
      {"AltoFalante", texturas->altoFalante[0]},
  };
  for (const auto& [parte, textura] : partes) {
    engine::Material* m = Copia(carro->sonsCarro.caixaDeSom.Get(), parte);
    ASSERT_NE(m, nullptr) << parte;
    EXPECT_EQ(m->MainTexture(), textura) << parte;
  }
  ASSERT_TRUE(carro->sonsCarro.LedSom_PointLight);
  EXPECT_FALSE(carro->sonsCarro.LedSom_PointLight->Enabled());
  EXPECT_FALSE(carro->neonCarro.neon->Enabled());
  EXPECT_TRUE(carro->sombra.projetorSombra->Enabled());  // the shadow shows while the neon is off

  // Door panel 0 on every door, each holder now riding on its door.
  EXPECT_EQ(carro->portas.forroSelecionado, 0);
  const Carro::Portas& p = carro->portas;
  // Pairs each holder with the door it must hang from. The rear pairs are added for four-door cars
  // alone, since their references are empty on the others.
  std::vector<std::pair<GameObject*, GameObject*>> forros = {{p.forrosL.Get(), p.portaL.Get()},
                                                             {p.forrosR.Get(), p.portaR.Get()}};
  if (p.qtdPortas == 4) {
    forros.emplace_back(p.forrosL02.Get(), p.portaL02.Get());
    forros.emplace_back(p.forrosR02.Get(), p.portaR02.Get());
  }
  for (const auto& [holder, porta] : forros) {
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->transform().Parent(), &porta->transform()) << holder->name;
    for (int f = 0; f <= p.qtdForros; ++f) EXPECT_EQ(Filho(holder, f)->ActiveSelf(), f == 0) << holder->name << f;
  }

  // Plain mirror; a closed trunk muffles only where the car says so; the play car's shadow left the car.
  EXPECT_FALSE(carro->carro.retrovisor->ActiveSelf());
  engine::Material* espelho = Copia(corpo, "RetrovisorFuncional");
  ASSERT_NE(espelho, nullptr);
  // With the realistic mirror off, the mirror's material shows the fixed picture that the
  // SaveController supplies.
  EXPECT_EQ(espelho->MainTexture(), game::SaveController::Instance()->retrovisorFake);
  // Starts at 0, which is neither of the two values expected below, so a call that left it
  // untouched would be noticed.
  float abafado = 0;
  ASSERT_TRUE(game::MixerControllerSOM::Instance()->mixer->GetFloat("abafado", abafado));
  // The trunk is closed after the start: a car whose trunk muffles the music gets 500, and the
  // others stay at 5000.
  EXPECT_EQ(abafado, carro->carro.portaMalaAbafaSom ? 500.0f : 5000.0f);
  EXPECT_EQ(carro->sombra.sombraCarro->Parent(), nullptr);
  // Every tarp-table row allows the tarp without a sound system.
  const std::set<int> linhasLona = {0, 2, 8, 10, 17, 21, 23, 25};
  if (linhasLona.count(id) != 0) {
    // Compares with a filled optional, so an empty answer fails just as false does. Cars outside
    // the list are not checked.
    EXPECT_EQ(carro->LonaInteragivel(), std::optional<bool>(true));
  }

  // What Init stored for skin 0.
  game::SaveController* save = game::SaveController::Instance();
  // The store was empty before the step, so finding the template's values in it shows that Init
  // wrote them.
  EXPECT_EQ(save->GetPeca(id, save->pecaCarro.roda), rodaPadrao);
  EXPECT_EQ(save->GetPeca(id, save->pecaCarro.tamanhoRoda), tamanhoPneu);
  EXPECT_EQ(save->GetPeca(id, save->pecaCarro.somPortaMala), 0);
  // The same 5 picks the texture the box wears above, so the stored index and the visible one
  // agree.
  EXPECT_EQ(save->GetTexturaSom(id, save->coresSom.corCaixa), 5);

  // The first step and this run come to about 0.52 s. The further 0.1 s below makes it about 0.62
  // s, clear of the half second at which the sound player is switched on.
  world.RunFor(0.5);  // past the 0.4 s wait after Init
  EXPECT_FALSE(controle->canControl);
  EXPECT_EQ(Carro::Instance(), carro);

  // From half a second on the body's sound player is heard, and it answers its clips' events.
  world.RunFor(0.1);
  GameObject& carroceria = carro->carro.animatorCarro->gameObject();
  auto* fonte = carroceria.GetComponent<engine::AudioSource>();
  ASSERT_NE(fonte, nullptr);
  EXPECT_TRUE(fonte->Enabled());
  EXPECT_FALSE(fonte->mute);
  // Sends the event by method name, the way a clip does, so renaming that method breaks the match
  // without a compile error. Finding exactly one sound afterwards also shows that the start itself
  // played nothing.
  carroceria.SendMessage("AbrirPortaCarro");
  ASSERT_EQ(fonte->OneShotsPlayed().size(), 1u);
  EXPECT_EQ(fonte->OneShotsPlayed()[0].clip, carro->eventosCarroAnimacao->abrirPortaCarro);

  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  // The counts above give just numbers, so this loop adds the text of each offending entry to the
  // failure.
  for (const engine::LogEntry& e : log.Entries())
    if (e.level >= engine::LogLevel::Warning) ADD_FAILURE() << e.text;
}

// Range leaves out its end, so the ids run from 0 to the number of cars minus one.
INSTANTIATE_TEST_SUITE_P(Cars, CarInitTest, ::testing::Range(0, static_cast<int>(CarNames().size())),
                         [](const ::testing::TestParamInfo<int>& carro) {
                           // gtest accepts letters, digits and underscores in these names and
                           // refuses duplicates, so a car name with a space in it would break the
                           // suite.
                           return CarNames()[static_cast<std::size_t>(carro.param)];
                         });

// ---- the body's clips and their sounds ---------------------------------------------------------

// One car started in the test scene, its sound player switched on: what its body's clips make it
// play, and the states they go through.
class CarroceriaTest : public ::testing::TestWithParam<int> {
 protected:
  // The setup lives here and not in a constructor because ASSERT macros return from the function,
  // which a constructor does not allow. gtest skips the test body after a fatal failure here, so
  // the tests can use the pointers unchecked.
  void SetUp() override {
    RegisterAll(world);
    ASSERT_TRUE(world.LoadScene(kCenaTesteCarro));
    GameObject* go = world.Instantiate(std::string(kCarrosPath) + CarNames()[static_cast<std::size_t>(GetParam())]);
    ASSERT_NE(go, nullptr);
    carro = go->GetComponent<Carro>();
    ASSERT_NE(carro, nullptr);
    animator = carro->carro.animatorCarro.Get();
    ASSERT_NE(animator, nullptr);
    fonte = animator->gameObject().GetComponent<engine::AudioSource>();
    ASSERT_NE(fonte, nullptr);
    eventos = carro->eventosCarroAnimacao.Get();
    ASSERT_NE(eventos, nullptr);
    world.RunFor(0.6);  // past the sound player's switch-on
    ASSERT_TRUE(fonte->IsActiveAndEnabled());
    // The tests compare complete lists of sounds, so they have to begin from an empty one.
    ASSERT_TRUE(fonte->OneShotsPlayed().empty()) << "a car that starts is not heard";
  }

  // Long enough for any of the body's clips to end.
  void Esperar() { world.RunFor(2.0); }

  // The clips played since the last call, by name.
  std::vector<std::string> Tocados() {
    // Reading also clears the record, so a second call in a row gives an empty list. A test that
    // needs the names twice has to keep the result.
    std::vector<std::string> nomes;
    for (const auto& tiro : fonte->OneShotsPlayed()) nomes.push_back(tiro.clip ? tiro.clip->name : "<none>");
    fonte->ClearOneShotsPlayed();
    return nomes;
  }
  // Builds the list that Tocados should return. With n 0 it is empty, so a part the car does not
  // have is expected to be silent by the same comparison.
  static std::vector<std::string> Vezes(const engine::Ref<engine::AudioClip>& clip, int n) {
    return std::vector<std::string>(static_cast<std::size_t>(n), clip ? clip->name : "<none>");
  }

  // The current state of the body's layer of that name; empty when the body has no such layer.
  std::string Estado(std::string_view camada) const {
    // Layers are found by name because their index may differ between cars. The empty answer lets
    // a test expect "" for a part that the car lacks.
    const engine::AnimatorController* controlador = animator->runtimeAnimatorController.Get();
    if (controlador == nullptr) return {};
    for (std::size_t i = 0; i < controlador->layers.size(); ++i)
      if (controlador->layers[i].name == camada) return animator->GetCurrentState(static_cast<int>(i)).name;
    return {};
  }

  int QtdPortas() const { return carro->portas.qtdPortas == 4 ? 4 : 2; }

  engine::World world;
  // Opens together with the fixture, so a warning logged during SetUp counts in the tests that
  // check it at their end.
  engine::LogCapture log;
  // These four point into objects that the world owns. SetUp fills them, and they hold as long as
  // the fixture does.
  Carro* carro = nullptr;
  engine::Animator* animator = nullptr;
  engine::AudioSource* fonte = nullptr;
  game::EventosCarroAnimacao* eventos = nullptr;
};

TEST_P(CarroceriaTest, EachDoorPlaysItsOpeningAndItsClosingSoundOnce) {
  const std::array<const char*, 4> camadas = {"PortaFL", "PortaFR", "PortaRL", "PortaRR"};
  // Goes through four doors on two-door cars too: calls for doors 3 and 4 must change no state,
  // play nothing and log no warning.
  for (int porta = 1; porta <= 4; ++porta) {
    SCOPED_TRACE("door " + std::to_string(porta));
    const bool tem = porta <= QtdPortas();
    const std::string camada = camadas[static_cast<std::size_t>(porta - 1)];
    // The call is a toggle, so the same line opens the door here and closes it further down. The
    // full wait between them lets the first clip finish.
    carro->AbrirFecharPortas(porta);
    Esperar();
    EXPECT_EQ(Tocados(), Vezes(eventos->abrirPortaCarro, tem ? 1 : 0));
    // State names are built from the layer name: "PortaFL" gives "AbrirPortaFL" here and
    // "FecharPortaFL" after closing.
    EXPECT_EQ(Estado(camada), tem ? "Abrir" + camada : "");
    carro->AbrirFecharPortas(porta);
    Esperar();
    EXPECT_EQ(Tocados(), Vezes(eventos->fecharPortaCarro, tem ? 1 : 0));
    EXPECT_EQ(Estado(camada), tem ? "Fechar" + camada : "");
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// The character's enter and exit clips swing the driver door through AbrirFecharPortaL, and the
// garage swings every door at once.
TEST_P(CarroceriaTest, TheClipsDriverDoorAndTheGaragesAllDoorsSoundAsTheDoorsDo) {
  // Takes the wanted state and does not toggle, unlike AbrirFecharPortas.
  carro->AbrirFecharPortaL(true);
  Esperar();
  EXPECT_EQ(Tocados(), Vezes(eventos->abrirPortaCarro, 1));
  carro->AbrirFecharPortaL(false);
  Esperar();
  EXPECT_EQ(Tocados(), Vezes(eventos->fecharPortaCarro, 1));

  carro->AbrirFecharPortasOficina(true);
  Esperar();
  // One sound per door, so 4 on a four-door car and 2 on the others.
  EXPECT_EQ(Tocados(), Vezes(eventos->abrirPortaCarro, QtdPortas()));
  carro->AbrirFecharPortasOficina(true);  // already open: no clip starts again
  Esperar();
  EXPECT_TRUE(Tocados().empty());
  carro->AbrirFecharPortasOficina(false);
  Esperar();
  EXPECT_EQ(Tocados(), Vezes(eventos->fecharPortaCarro, QtdPortas()));
}

// Shut while still swinging open, a door swings back and slams once; its opening is not heard
// twice.
TEST_P(CarroceriaTest, ADoorShutHalfOpenSlamsOnce) {
  carro->AbrirFecharPortas(1);
  // Short enough to catch the door still swinging; the other tests wait 2 s between the two calls.
  world.RunFor(0.2);
  carro->AbrirFecharPortas(1);
  Esperar();
  // Compares the whole list, so order and number both count: one opening, then one closing, and
  // nothing more.
  EXPECT_EQ(Tocados(), (std::vector<std::string>{eventos->abrirPortaCarro->name, eventos->fecharPortaCarro->name}));
  EXPECT_EQ(Estado("PortaFL"), "FecharPortaFL");
}

TEST_P(CarroceriaTest, EachGarageChangePlaysOneOfItsChangeSounds) {
  // Collects the names of the first qtd clips, the ones a change may draw. A list can be longer
  // than that, and a clip beyond the limit being played would count as a failure.
  auto nomes = [](const std::vector<engine::Ref<engine::AudioClip>>& clips, int qtd) {
    std::set<std::string> out;
    for (int i = 0; i < qtd; ++i) out.insert(clips[static_cast<std::size_t>(i)]->name);
    return out;
  };
  const std::set<std::string> rodas = nomes(eventos->somMudarRoda, game::EventosCarroAnimacao::kSorteioSomMudarRoda);
  const std::set<std::string> som =
      nomes(eventos->somMudarCaixaSom, game::EventosCarroAnimacao::kSorteioSomMudarCaixaSom);
  // A null sons means that the type is not known and nothing may be heard.
  struct Caso {
    const char* tipo;
    int vezes;  // calls in one frame's time
    const std::set<std::string>* sons;
  };
  // "Rodas" with a capital is in the list to show that the type is matched exactly.
  for (const Caso& caso : {Caso{"rodas", 1, &rodas}, Caso{"som", 1, &som}, Caso{"rodas", 2, &rodas},
                           Caso{"som", 2, &som}, Caso{"Rodas", 1, nullptr}, Caso{"", 1, nullptr}}) {
    SCOPED_TRACE(std::string("\"") + caso.tipo + "\" x" + std::to_string(caso.vezes));
    for (int i = 0; i < caso.vezes; ++i) {
      carro->EfeitoMudar(caso.tipo);
      // A second change in the middle of the first effect is heard too, once that effect ends.
      world.RunFor(0.1);
    }
    Esperar();
    // Kept in a variable because Tocados empties the record and the names are needed several times
    // below.
    const std::vector<std::string> tocados = Tocados();
    if (caso.sons == nullptr) {
      EXPECT_TRUE(tocados.empty());
      continue;
    }
    EXPECT_EQ(tocados.size(), static_cast<std::size_t>(caso.vezes));
    // Which clip is drawn is not fixed, so the check asks for membership in the pool and not for a
    // given name.
    for (const std::string& t : tocados) EXPECT_EQ(caso.sons->count(t), 1u) << t;
    // The effect layer has to return to rest after the last effect, also when two changes were
    // asked for 0.1 s apart.
    EXPECT_EQ(Estado("Efeitos"), "SemEfeito");
  }
}

// Hood, wiper, roof parts and windows move through their states without a sound; the trunk's
// sounds are the car's own, once per crossing.
TEST_P(CarroceriaTest, TheOtherPartsRunTheirClipsInSilence) {
  // Describes one moving part: whether the car has it, how to open and close it, and the states
  // expected at rest, after opening and after closing. The last may differ from the first: the
  // hood rests in CapoFechado but ends in FecharCapo, while windows and wiper go back to their
  // resting state.
  struct Parte {
    const char* nome;
    bool tem;
    std::function<void()> abrir, fechar;
    const char* camada;
    const char* repouso;
    const char* aberto;
    const char* fechado;
  };
  const Carro::ExtraCarro& extra = carro->extraCarro;
  // Where the car's method is a toggle, opening and closing are the same call. The windows take an
  // amount instead, and 0.4 already counts as open.
  const std::vector<Parte> partes = {
      {"hood", true, [&] { carro->AbrirCapoCarro(); }, [&] { carro->AbrirCapoCarro(); }, "Capo", "CapoFechado",
       "AbrirCapo", "FecharCapo"},
      {"wiper", true, [&] { carro->LigarLimpadorVidro(); }, [&] { carro->LigarLimpadorVidro(); }, "Parabrisa",
       "ParabrisaParado", "ParabrisaLigado", "ParabrisaParado"},
      {"sunroof", extra.temTetoSolar, [&] { carro->AbrirTetoSolar(); }, [&] { carro->AbrirTetoSolar(); },
       "TetoSolar", "TetoSolarFechado", "AbrirTetoSolar", "FecharTetoSolar"},
      {"soft-top", extra.temCapota, [&] { carro->AbrirCapota(); }, [&] { carro->AbrirCapota(); }, "Capota",
       "CapotaFechada", "AbrirCapota", "FecharCapota"},
      {"window 1", true, [&] { carro->RegularVidros(1, 0.4f); }, [&] { carro->RegularVidros(1, 0.0f); }, "VidroFL",
       "VidroFLFechado", "VidroFLAberto", "VidroFLFechado"},
      {"window 4", QtdPortas() == 4, [&] { carro->RegularVidros(4, 1.0f); }, [&] { carro->RegularVidros(4, 0.0f); },
       "VidroRR", "VidroRRFechado", "VidroRRAberto", "VidroRRFechado"},
  };
  for (const Parte& p : partes) {
    SCOPED_TRACE(p.nome);
    EXPECT_EQ(Estado(p.camada), p.tem ? p.repouso : "") << "at rest";
    // Called even when the car lacks the part. The state must then stay empty, and the log check
    // at the end makes sure that nothing complained.
    p.abrir();
    Esperar();
    EXPECT_EQ(Estado(p.camada), p.tem ? p.aberto : "");
    p.fechar();
    Esperar();
    EXPECT_EQ(Estado(p.camada), p.tem ? p.fechado : "");
    EXPECT_TRUE(Tocados().empty());
  }

  // The tarp rolls on its own animator.
  if (extra.temLona) {
    engine::Animator* lona = extra.lonaAnimator.Get();
    ASSERT_NE(lona, nullptr);
    // With a single layer, GetCurrentState can be called without naming one.
    ASSERT_EQ(lona->LayerCount(), 1);
    EXPECT_EQ(lona->GetCurrentState().name, "LonaFechada");
    carro->AbrirFecharLona();
    Esperar();
    EXPECT_EQ(lona->GetCurrentState().name, "AbrirLona");
    carro->AbrirFecharLona();
    Esperar();
    EXPECT_EQ(lona->GetCurrentState().name, "FecharLona");
    EXPECT_TRUE(Tocados().empty());
  }

  // Exactly at the threshold the trunk is open, just below it closed.
  const std::vector<std::pair<float, std::string>> mala = {{0.5f, "MalaAberta"}, {0.09f, "MalaFechada"},
                                                           {Carro::kMalaAberta, "MalaAberta"}, {0.0f, "MalaFechada"}};
  // Each value lies on the other side of the threshold from the one before: 0.5 opens, 0.09
  // closes, kMalaAberta opens, 0 closes. That makes four crossings, and their four sounds are read
  // together after the loop.
  for (const auto& [abertura, estado] : mala) {
    SCOPED_TRACE("trunk " + std::to_string(abertura));
    carro->AbrirPortaMala(abertura);
    world.RunFor(0.1);
    EXPECT_EQ(Estado("Mala"), estado);
  }
  EXPECT_EQ(Tocados(), (std::vector<std::string>{eventos->abrirPortaMalaCarro->name, eventos->fecharPortaMalaCarro->name,
                                                 eventos->abrirPortaMalaCarro->name, eventos->fecharPortaMalaCarro->name}));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(Cars, CarroceriaTest, ::testing::Range(0, static_cast<int>(CarNames().size())),
                         [](const ::testing::TestParamInfo<int>& carro) {
                           return CarNames()[static_cast<std::size_t>(carro.param)];
                         });

// Every showroom car is muted for good: browsing the whole showroom plays nothing, and even a door
// swung on a showroom car is not heard.
TEST(ShowroomTest, ShowroomCarsStaySilent) {
  engine::World world;
  RegisterAll(world);
  ASSERT_TRUE(world.LoadScene(kMenu));
  // A step of no length lets the menu start without time passing for the cars.
  world.Step(0.0f);
  game::MenuController* menu = game::MenuController::Instance();
  ASSERT_NE(menu, nullptr);
  std::vector<Carro*> vistos;
  for (int categoria = 1; categoria <= game::MenuController::kQtdCategorias; ++categoria) {
    menu->EscolherCategoria(categoria);
    // The cars of a category are siblings under one parent, so the parent's child count is the
    // number of cars to visit.
    const int quantos = menu->CarroAtual()->transform().Parent()->ChildCount();
    for (int i = 0; i < quantos; ++i) {
      // Choosing a category already shows its first car, so 3 cars need 2 calls.
      if (i > 0) menu->Proximo();
      world.RunFor(0.6);  // past the switch-on of the sound players
      Carro* carro = menu->CarroAtual();
      ASSERT_NE(carro, nullptr);
      vistos.push_back(carro);
      // Opening, the wheel change and closing make the three sounds that the loop below expects on
      // each source.
      carro->AbrirFecharPortas(1);
      carro->EfeitoMudar("rodas");
      world.RunFor(1.0);
      carro->AbrirFecharPortas(1);
      world.RunFor(1.0);
    }
  }
  // Cars seen over all categories against cars by name: one left out of the showroom makes the
  // count fall short.
  ASSERT_EQ(vistos.size(), CarNames().size());
  for (Carro* carro : vistos) {
    SCOPED_TRACE(Trace(carro->carro.idCarro));
    EXPECT_TRUE(carro->carro.carroMenu);
    auto* fonte = carro->carro.animatorCarro->gameObject().GetComponent<engine::AudioSource>();
    ASSERT_NE(fonte, nullptr);
    EXPECT_TRUE(fonte->mute);
    // The clips did run: the door's sounds went to a muted source.
    EXPECT_EQ(fonte->OneShotsPlayed().size(), 3u);
  }
  // Both are static and outlive this test's world, so they are put back here to keep later tests
  // in the same process from starting with what the menu left behind.
  platform::CarCamera::onViewChanged = nullptr;
  platform::CarCamera::isTopCamera = false;
}

}  // namespace
}  // namespace content
