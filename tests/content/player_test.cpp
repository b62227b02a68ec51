/*
 * Instantiates the player template that RegisterPlayer adds to a world and checks the character
 * that comes out. One test walks the references PersonagemController holds, another runs a frame
 * to see stored preferences reach the mesh and clothes, and a third registers twice and compares
 * assets. The last drives the animator through the car sequences while a small listener component
 * on the same object records the messages. Each test calls RegisterPlayer on a fresh World before
 * instantiating, and stored choices are written before the first Step.
 */
#include "content/player.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/message.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/character/personagem_controller.hpp"
#include "game/save/save_controller.hpp"
#include "platform/shadow/blob_shadow.hpp"

namespace content {
namespace {

using engine::AnimatorParameterType;
using engine::GameObject;
using game::PersonagemController;

// The two parts are joined as they stand, with no separator added; the second part alone is also
// the base of the instance's name.
const std::string kCaminho = std::string(kPlayerPath) + std::string(kNomePersonagem);

// A template fault shows only when something reads the part: walk every one of them.
TEST(PlayerTest, TheTemplateHoldsEveryPartOfTheCharacter) {
  engine::World world;
  RegisterPlayer(world);
  // Created after registration and before instantiation, so the zero counts at the end cover
  // building the instance and every read made below.
  engine::LogCapture log;
  GameObject* raiz = world.Instantiate(kCaminho, {2, 0, 3});
  ASSERT_NE(raiz, nullptr);
  EXPECT_EQ(raiz->name, std::string(kNomePersonagem) + "(Clone)");
  EXPECT_EQ(raiz->tag, "Player");
  auto* c = raiz->GetComponent<PersonagemController>();
  ASSERT_NE(c, nullptr);
  // No Step has run yet, so instantiation alone must already have set the instance.
  EXPECT_EQ(PersonagemController::Instance(), c);

  // The hub and the car take the animator from the player object.
  EXPECT_EQ(c->personagem.player.Get(), raiz);
  auto* animator = raiz->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  const std::vector<std::pair<const char*, AnimatorParameterType>> parametros = {
      {"HorizontalSpeed", AnimatorParameterType::Float}, {"VerticalSpeed", AnimatorParameterType::Float},
      {"IsGrounded", AnimatorParameterType::Bool},       {"dance", AnimatorParameterType::Trigger},
      {"danceOnOff", AnimatorParameterType::Trigger},    {"EntrarCarro", AnimatorParameterType::Bool},
      {"SemCabeca", AnimatorParameterType::Bool},
  };
  // Set through the setter of its declared type, a parameter reads back without a warning.
  for (const auto& [nome, tipo] : parametros) {
    SCOPED_TRACE(nome);
    ASSERT_TRUE(animator->HasParameter(nome));
    switch (tipo) {
      case AnimatorParameterType::Float:
        // 0.5 has an exact binary form, so the exact comparison on the next line is sound.
        animator->SetFloat(nome, 0.5f);
        EXPECT_EQ(animator->GetFloat(nome), 0.5f);
        break;
      case AnimatorParameterType::Bool:
        animator->SetBool(nome, true);
        EXPECT_TRUE(animator->GetBool(nome));
        break;
      case AnimatorParameterType::Trigger:
        animator->SetTrigger(nome);
        EXPECT_TRUE(animator->IsTriggerSet(nome));
        break;
      // No row of the table uses this type; the case fails the test if one is ever added without a
      // matching check.
      case AnimatorParameterType::Int:
        ADD_FAILURE() << "the character has no int parameter";
        break;
    }
  }

  engine::SkinnedMeshRenderer* corpo = c->personagem.personagemSkined.Get();
  ASSERT_NE(corpo, nullptr);
  // The size is a fatal check because front() on an empty vector is undefined.
  ASSERT_EQ(corpo->sharedMaterials.size(), 1u);
  ASSERT_TRUE(corpo->sharedMaterials.front());
  EXPECT_EQ(corpo->sharedMaterials.front()->name, "RoupaPersonagem");

  ASSERT_EQ(c->meshSkins.skinPadrao.size(), 4u);
  // The set drops duplicates: four entries with one repeated would leave 3.
  EXPECT_EQ(std::set<std::string>(c->meshSkins.skinPadrao.begin(), c->meshSkins.skinPadrao.end()).size(), 4u);
  // Gathers textures by address across the lists. Four lists of 7 give 28; one texture wired into
  // two places would give 27, even though each list still has the right length.
  std::set<const engine::Texture*> texturas;
  const PersonagemController::TexturaSkin& t = c->texturaSkin;
  for (const auto* lista : {&t.SkinPadrao01, &t.SkinPadrao02, &t.SkinPadrao03, &t.SkinPadrao04}) {
    ASSERT_EQ(lista->size(), 7u);
    for (const auto& textura : *lista) {
      ASSERT_TRUE(textura);
      texturas.insert(textura.Get());
    }
  }
  EXPECT_EQ(texturas.size(), 28u) << "every skin has clothes of its own";

  const PersonagemController::CameraAux& aux = c->cameraAux;
  // Parent() must be the root's own transform, so a target nested one level deeper fails.
  for (const auto* alvo : {&aux.seguir01, &aux.focus01, &aux.seguir02, &aux.focus02}) {
    ASSERT_TRUE(*alvo);
    EXPECT_EQ((*alvo)->Parent(), &raiz->transform()) << (*alvo)->gameObject().name;
  }

  // The eight points rest under playerIKs, each under its own name: the hub matches them to a car's
  // points by field.
  ASSERT_TRUE(c->playerIKs);
  using IK = PersonagemController::IK;
  // Pairs each object name with the field that must hold it. If the left and right hand points
  // were swapped in the wiring, both fields would be non-null and only the name check would catch
  // it.
  const std::array<std::pair<const char*, engine::Ref<GameObject> IK::*>, 8> pontos = {{
      {"HandIKL", &IK::HandIKL}, {"HandPoleL", &IK::HandPoleL}, {"HandIKR", &IK::HandIKR},
      {"HandPoleR", &IK::HandPoleR}, {"LegIKL", &IK::LegIKL}, {"LegPoleL", &IK::LegPoleL},
      {"LegIKR", &IK::LegIKR}, {"LegPoleR", &IK::LegPoleR},
  }};
  for (const auto& [nome, campo] : pontos) {
    SCOPED_TRACE(nome);
    const GameObject* ponto = (c->ik.*campo).Get();
    ASSERT_NE(ponto, nullptr);
    EXPECT_EQ(ponto->name, nome);
    EXPECT_EQ(ponto->transform().Parent(), &c->playerIKs->transform());
  }

  const PersonagemController::IKRig& rig = c->ikRig;
  // Catches one constraint wired to two limbs, which the null and weight checks would let through.
  std::set<const engine::TwoBoneIKConstraint*> restricoes;
  for (const auto* r : {&rig.HandIKL, &rig.HandIKR, &rig.LegIKL, &rig.LegIKR}) {
    ASSERT_TRUE(*r);
    EXPECT_EQ((*r)->weight, 0.0f) << "nothing pulls the limbs on foot";
    restricoes.insert(r->Get());
  }
  EXPECT_EQ(restricoes.size(), 4u);

  ASSERT_TRUE(c->sombra.sombraPlayer);
  ASSERT_TRUE(c->sombra.projetorSombra);
  EXPECT_EQ(&c->sombra.projetorSombra->gameObject(), &c->sombra.sombraPlayer->gameObject());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The lists are wired in skin order: the stored skin and clothes show the matching mesh and texture.
TEST(PlayerTest, TheStoredSkinAndClothesShowWhenTheCharacterStarts) {
  struct Caso {
    int skin, roupa;
    std::string malha, textura;
  };
  // Covers both ends of the lists: skin 0 with clothes 0, and skin 3 with clothes 6, the last
  // index of 4 skins and of 7 clothes. The middle row uses different numbers for each, so swapped
  // indices show.
  const std::vector<Caso> casos = {
      {0, 0, "Personagem_Skin00", "Personagem_Skin00_Roupa00"},
      {2, 5, "Personagem_Skin02", "Personagem_Skin02_Roupa05"},
      {3, 6, "Personagem_Skin03", "Personagem_Skin03_Roupa06"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.malha + " " + caso.textura);
    engine::World world;
    RegisterPlayer(world);
    world.CreateGameObject("SaveController")->AddComponent<game::SaveController>();
    world.Prefs().SetInt("SkinPersonagem_", caso.skin);
    // The clothes key ends in the skin number, so each skin keeps its own choice: the second case
    // stores 5 under "RoupaPersonagem_2".
    world.Prefs().SetInt("RoupaPersonagem_" + std::to_string(caso.skin), caso.roupa);
    GameObject* raiz = world.Instantiate(kCaminho);
    ASSERT_NE(raiz, nullptr);
    // A step of zero length runs a frame without advancing time; the preferences have to be in
    // place by then.
    world.Step(0.0f);
    engine::SkinnedMeshRenderer* corpo = raiz->GetComponent<PersonagemController>()->personagem.personagemSkined.Get();
    EXPECT_EQ(corpo->sharedMesh, caso.malha);
    const engine::Texture* vestida = corpo->Materials().front()->MainTexture().Get();
    ASSERT_NE(vestida, nullptr);
    EXPECT_EQ(vestida->name, caso.textura);
    // The clothes go on the body's copy; the template's material stays bare for the next instance.
    EXPECT_FALSE(corpo->sharedMaterials.front()->MainTexture());
  }
}

TEST(PlayerTest, RegisteringAgainReusesTheAssets) {
  engine::World world;
  RegisterPlayer(world);
  const PersonagemController* primeiro = world.Instantiate(kCaminho)->GetComponent<PersonagemController>();
  // The first instance stays in the world, so its references can be compared with those made after
  // this second registration.
  RegisterPlayer(world);
  const PersonagemController* segundo = world.Instantiate(kCaminho)->GetComponent<PersonagemController>();
  EXPECT_EQ(primeiro->personagem.personagemSkined->sharedMaterials.front(),
            segundo->personagem.personagemSkined->sharedMaterials.front());
  EXPECT_EQ(primeiro->texturaSkin.SkinPadrao04.back(), segundo->texturaSkin.SkinPadrao04.back());
}

// Keeps the names of the sequences' events in the order the animator sends them.
class EventosSequencia final : public engine::Component {
 public:
  // Returns false for recorded names too, so listening never claims a message.
  bool HandleMessage(std::string_view name, const engine::MessageArg&) override {
    // Other messages are filtered out because the test compares whole lists. The transparent
    // std::less<> lets count take the string_view without building a string.
    static const std::set<std::string, std::less<>> kEventos = {"SETENTER", "Entrar",      "SETEXIT",
                                                                "Sair",     "AbrirPortaL", "FecharPortaL"};
    if (kEventos.count(name)) recebidos.emplace_back(name);
    return false;
  }
  std::vector<std::string> recebidos;
};

// The hub only sets the bool; the controller must then run each sequence once, in order, and
// settle in the seat or back on foot.
TEST(PlayerTest, TheEnterAndExitSequencesSendTheirEventsInOrder) {
  engine::World world;
  RegisterPlayer(world);
  GameObject* raiz = world.Instantiate(kCaminho);
  ASSERT_NE(raiz, nullptr);
  // Added before the first Step, so no event sent while stepping is missed.
  auto* eventos = raiz->AddComponent<EventosSequencia>();
  auto* animator = raiz->GetComponent<engine::Animator>();
  const auto correr = [&world](float segundos) {
    // Runs in small steps, about 40 for two seconds; summing floats can shift the count by one, so
    // the durations below leave slack instead of matching a sequence exactly.
    for (float t = 0; t < segundos; t += 0.05f) world.Step(0.05f);
  };

  // With the bool never set, standing on foot must send nothing.
  correr(2.0f);
  EXPECT_TRUE(eventos->recebidos.empty());
  EXPECT_TRUE(animator->GetCurrentState().IsName("Locomocao"));

  animator->SetBool("EntrarCarro", true);
  correr(4.0f);
  EXPECT_EQ(eventos->recebidos, (std::vector<std::string>{"SETENTER", "AbrirPortaL", "Entrar", "FecharPortaL"}));
  EXPECT_TRUE(animator->GetCurrentState().IsName("Sentado"));
  // Seated for long: nothing fires again.
  correr(5.0f);
  EXPECT_EQ(eventos->recebidos.size(), 4u);

  // Emptied so that the next comparison sees the exit events alone.
  eventos->recebidos.clear();
  animator->SetBool("EntrarCarro", false);
  correr(4.0f);
  EXPECT_EQ(eventos->recebidos, (std::vector<std::string>{"SETEXIT", "AbrirPortaL", "Sair", "FecharPortaL"}));
  EXPECT_TRUE(animator->GetCurrentState().IsName("Locomocao"));
}

}  // namespace
}  // namespace content
