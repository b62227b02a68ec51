// The player's clip events for the limb constraints, the look-at and right-hand IK, and the
// player trigger zones that run the scene's call lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/animation/two_bone_ik_constraint.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/character/eventos_animacao_player.hpp"
#include "game/character/eventos_cena_personagem.hpp"
#include "game/character/ik_control.hpp"
#include "game/character/personagem_controller.hpp"

namespace game {
namespace {

constexpr float kPasso = 1.0f / 60.0f;

// The player with its four limb constraints, all at weight 0, and the clip-event receiver.
class EventosAnimacaoPlayerTeste : public ::testing::Test {
 protected:
  // The clip-event receiver sits on a child of the object that holds PersonagemController, and the
  // four constraints are reached through that controller's ikRig. A test can therefore check that
  // an event on the child gets to weights owned further up.
  EventosAnimacaoPlayerTeste() {
    engine::GameObject* raiz = world.CreateGameObject("Player");
    personagem = raiz->AddComponent<PersonagemController>();
    // Loops over the addresses of the four rig fields, so each one gets a constraint object of its
    // own.
    for (auto* campo : {&rig().HandIKL, &rig().HandIKR, &rig().LegIKL, &rig().LegIKR}) {
      auto* c = world.CreateGameObject("Restricao", &raiz->transform())->AddComponent<engine::TwoBoneIKConstraint>();
      c->weight = 0.0f;
      *campo = c;
    }
    jogador = world.CreateGameObject("Personagem", &raiz->transform());
    eventos = jogador->AddComponent<EventosAnimacaoPlayer>();
  }

  PersonagemController::IKRig& rig() { return personagem->ikRig; }
  // The order is left hand, right hand, left leg, right leg; the weight lists in the cases rely on
  // it.
  std::vector<float> Pesos() {
    return {rig().HandIKL->weight, rig().HandIKR->weight, rig().LegIKL->weight, rig().LegIKR->weight};
  }
  // Calls the receiver's methods by name, with no step in between, so all the names given count as
  // events of one frame.
  void Eventos(const std::vector<std::string>& nomes) {
    for (const std::string& n : nomes) jogador->SendMessage(n);
  }

  engine::World world;
  PersonagemController* personagem = nullptr;
  engine::GameObject* jogador = nullptr;
  EventosAnimacaoPlayer* eventos = nullptr;
};

TEST_F(EventosAnimacaoPlayerTeste, OsEventosDeUmQuadroChegamAosPesosNoQuadroSeguinte) {
  struct Caso {
    const char* nome;
    std::vector<float> antes;
    std::vector<std::string> eventos;
    std::vector<float> depois;
  };
  // Set events and remove events raise separate flags that the next step handles together. With
  // RemoveAll and SetHandIKR in one frame the right hand ends at 0, although the set came last.
  const std::vector<Caso> casos = {
      {"two limbs set in one frame", {0, 0, 0, 0}, {"SetHandIKL", "SetLegIKR"}, {1, 0, 0, 1}},
      {"every limb set", {0, 0, 0, 0}, {"SetHandIKL", "SetHandIKR", "SetLegIKL", "SetLegIKR"}, {1, 1, 1, 1}},
      {"removal wins over a set in the same frame", {1, 1, 1, 1}, {"RemoveAll", "SetHandIKR"}, {0, 0, 0, 0}},
      {"one limb removed", {1, 1, 1, 1}, {"RemoveLegIKL"}, {1, 1, 0, 1}},
      {"the empty events change nothing", {1, 0, 1, 0}, {"AbrirFechar", "EntrarMoto", "SaiuMoto"}, {1, 0, 1, 0}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // The cases share one rig, so all four weights are written again and nothing carries over from
    // the case before.
    rig().HandIKL->weight = caso.antes[0];
    rig().HandIKR->weight = caso.antes[1];
    rig().LegIKL->weight = caso.antes[2];
    rig().LegIKR->weight = caso.antes[3];
    Eventos(caso.eventos);
    EXPECT_EQ(Pesos(), caso.antes) << "an event only raises flags";
    world.Step(kPasso);
    EXPECT_EQ(Pesos(), caso.depois);
    // The step has to use up the flags. One left raised would act again on the next frame and undo
    // weights set since then.
    EXPECT_FALSE(eventos->iniciarSetIK);
    EXPECT_FALSE(eventos->iniciarRemoveIK);
    EXPECT_FALSE(eventos->boolSetHandIKR);
    EXPECT_FALSE(eventos->boolRemoveHandIKL);
  }
}

// Builds one bone below the hips and one beside them, both with colliders, to show that the change
// at start is limited to the hips' descendants.
TEST(EventosAnimacaoPlayer, AoIniciarOsOssosDoRagdollSeguemAAnimacaoSemColisores) {
  engine::World world;
  engine::GameObject* jogador = world.CreateGameObject("Personagem");
  engine::GameObject* quadril = world.CreateGameObject("Hips", &jogador->transform());
  engine::GameObject* perna = world.CreateGameObject("Perna", &quadril->transform());
  auto* corpo = perna->AddComponent<engine::Rigidbody>();
  auto* colisor = perna->AddComponent<engine::CapsuleCollider>();
  engine::GameObject* fora = world.CreateGameObject("Pe", &jogador->transform());
  auto* colisorFora = fora->AddComponent<engine::SphereCollider>();
  auto* eventos = jogador->AddComponent<EventosAnimacaoPlayer>();
  // Has to be set before the first step, because the bones are looked up from it when the
  // component starts.
  eventos->playerHips = &quadril->transform();
  world.Step(kPasso);
  // A kinematic body is not moved by forces, which lets the animation place the bone.
  EXPECT_TRUE(corpo->isKinematic);
  EXPECT_FALSE(colisor->Enabled());
  EXPECT_TRUE(colisorFora->Enabled()) << "only the bones under the hips";
}

TEST(IKControl, PesosEAlvosDaMaoDireitaEDoOlhar) {
  engine::World world;
  engine::GameObject* go = world.CreateGameObject("Personagem");
  auto* animador = go->AddComponent<engine::Animator>();
  auto* ik = go->AddComponent<IKControl>();
  engine::GameObject* olhar = world.CreateGameObject("Olhar");
  olhar->transform().SetPosition({1, 2, 3});
  engine::GameObject* mao = world.CreateGameObject("Mao");
  mao->transform().SetPosition({4, 5, 6});
  mao->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  // The first step lets IKControl find the Animator on its own object; the calls below depend on
  // that.
  world.Step(kPasso);
  ASSERT_EQ(ik->_animator.Get(), animador);
  using engine::AvatarIKGoal;

  ik->ikActive = true;
  ik->lookObj = &olhar->transform();
  // Called directly, so the weights can be read at once without an animation pass. Only the look
  // target is set here, which shows that the two targets are handled independently.
  ik->OnAnimatorIK(0);
  EXPECT_EQ(animador->LookAtWeight(), 1.0f);
  EXPECT_EQ(animador->LookAtPosition(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(animador->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f) << "no hand target, no hand weight";

  ik->rightHandObj = &mao->transform();
  ik->OnAnimatorIK(0);
  EXPECT_EQ(animador->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
  EXPECT_EQ(animador->GetIKRotationWeight(AvatarIKGoal::RightHand), 1.0f);
  EXPECT_EQ(animador->GetIKPosition(AvatarIKGoal::RightHand), engine::Vector3(4, 5, 6));
  EXPECT_NEAR(animador->GetIKRotation(AvatarIKGoal::RightHand).EulerAngles().y, 90.0f, 1e-3f);

  // Both targets stay assigned, so the weights drop to 0 because of the switch alone.
  ik->ikActive = false;
  ik->OnAnimatorIK(0);
  EXPECT_EQ(animador->LookAtWeight(), 0.0f);
  EXPECT_EQ(animador->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
  EXPECT_EQ(animador->GetIKRotationWeight(AvatarIKGoal::RightHand), 0.0f);
}

class EventosCenaPersonagemTeste : public ::testing::Test {
 protected:
  // The hook is static and outlives the test, so it is cleared here; otherwise a later test would
  // still get this one's answer about the kit.
  ~EventosCenaPersonagemTeste() override { EventosCenaPersonagem::ledCarretinhaInstalado = nullptr; }
  engine::World world;
};

TEST_F(EventosCenaPersonagemTeste, QuantasVezesCadaListaCorre) {
  struct Caso {
    const char* nome;
    bool led;
    bool loja;
    int kit;  // -1 no trailer in the scene, 0 kit missing, 1 kit installed
    const char* tag;
    int entradas;
    int saidas;
  };
  // On entering, the list runs once for each flag that applies, so both flags give 2, and the LED
  // flag counts only when the hook exists and reports the kit installed. On leaving, the list runs
  // once for the player whatever the flags. Any other tag runs neither.
  const std::vector<Caso> casos = {
      {"both flags with the kit", true, true, 1, "Player", 2, 1},
      {"LED zone with the kit", true, false, 1, "Player", 1, 1},
      {"LED zone without the kit", true, false, 0, "Player", 0, 1},
      {"LED zone without a trailer", true, false, -1, "Player", 0, 1},
      {"clothes shop", false, true, -1, "Player", 1, 1},
      {"neither flag", false, false, 1, "Player", 0, 1},
      {"not the player", true, true, 1, "Untagged", 0, 0},
  };
  // Static so that the lambda below can read it without a capture; only a lambda without captures
  // converts to a plain function pointer.
  static bool kitInstalado = false;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    kitInstalado = caso.kit == 1;
    // A null hook stands for a scene without a trailer, which is a different case from a hook that
    // answers false.
    EventosCenaPersonagem::ledCarretinhaInstalado = caso.kit < 0 ? nullptr : +[] { return kitInstalado; };
    // Each case gets a new zone, so listeners of earlier cases are not counted.
    auto* zona = world.CreateGameObject("Zona")->AddComponent<EventosCenaPersonagem>();
    zona->ligarLedCarretinha = caso.led;
    zona->lojaDeRoupa = caso.loja;
    int entradas = 0;
    int saidas = 0;
    // The listeners refer to counters local to this iteration, so the zone must not be triggered
    // after the iteration ends.
    zona->PersonagemEnterEvent.AddListener([&] { ++entradas; });
    zona->PersonagemExitEvent.AddListener([&] { ++saidas; });
    engine::GameObject* outro = world.CreateGameObject("Outro");
    outro->tag = caso.tag;
    auto* colisor = outro->AddComponent<engine::CapsuleCollider>();
    // The trigger methods are called directly, so the counts do not depend on physics contacts or
    // on stepping the world.
    zona->OnTriggerEnter(*colisor);
    zona->OnTriggerExit(*colisor);
    EXPECT_EQ(entradas, caso.entradas);
    EXPECT_EQ(saidas, caso.saidas);
  }
}

}  // namespace
}  // namespace game
