#include "game/character/personagem_controller.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/material.hpp"
#include "game/save/save_context.hpp"
#include "game/save/save_controller.hpp"

namespace game {
namespace {

constexpr int kMaiorSkin = 3;
constexpr int kMaiorRoupa = 6;

// The entry a stored number shows: itself from 1 to `maior`, 0 for anything else. A list shorter
// than the character promises shows entry 0 in place of the missing one, and an empty list shows
// nothing (nullopt); both are template faults, logged.
std::optional<std::size_t> Entrada(int numero, int maior, std::size_t tamanho, std::string_view lista) {
  std::size_t entrada = (numero >= 1 && numero <= maior) ? static_cast<std::size_t>(numero) : 0;
  if (entrada < tamanho) return entrada;
  if (tamanho == 0) {
    engine::Log::Warning("PersonagemController: " + std::string(lista) + " vazia, nada mostrado");
    return std::nullopt;
  }
  engine::Log::Warning("PersonagemController: " + std::string(lista) + " sem a entrada " + std::to_string(entrada) +
                       ", mostrando a 0");
  return 0;
}

}  // namespace

PersonagemController* PersonagemController::Instance() {
  engine::Ref<PersonagemController>* instance = engine::InstanceSlot<PersonagemController>();
  return instance ? instance->Get() : nullptr;
}

// The save store keys the clothes by the current character's skin, read through its context.
void PersonagemController::Awake() {
  if (engine::Ref<PersonagemController>* instance = engine::InstanceSlot<PersonagemController>())
    *instance = this;
  if (SaveContext* context = SaveContext::Current())
    context->SetPersonagem(this, [](const engine::Component& atual) {
      return static_cast<const PersonagemController&>(atual).personagem.numMeshSkinEscolhido;
    });
}

SaveController* PersonagemController::Save() {
  SaveController* save = SaveController::Instance();
  if (!save && !semSaveAvisado) {
    engine::Log::Error("PersonagemController: sem SaveController na cena, skin e roupa nao gravadas");
    semSaveAvisado = true;
  }
  return save;
}

void PersonagemController::Start() {
  if (engine::Transform* sombraPlayer = sombra.sombraPlayer.Get()) sombraPlayer->SetParent(nullptr);
  if (SaveController* save = Save()) personagem.numMeshSkinEscolhido = save->GetSkinPersonagem();
  TrocarSkinPersonagem(personagem.numMeshSkinEscolhido);
}

void PersonagemController::TrocarSkinPersonagem(int skin) {
  SaveController* save = Save();
  if (save) save->SetSkinPersonagem(skin);
  // The clothes key is built from this field: it must hold the new skin before the read.
  personagem.numMeshSkinEscolhido = skin;
  if (save) personagem.numRoupaEscolhida = save->GetRoupaPersonagem();
  AtualizarSkinPersonagem();
}

void PersonagemController::AtualizarSkinPersonagem() {
  engine::SkinnedMeshRenderer* corpo = personagem.personagemSkined.Get();
  const std::vector<std::string>& malhas = meshSkins.skinPadrao;
  if (corpo)
    if (auto k = Entrada(personagem.numMeshSkinEscolhido, kMaiorSkin, malhas.size(), "meshSkins.skinPadrao"))
      corpo->sharedMesh = malhas[*k];
  TrocarRoupaPersonagem(personagem.numRoupaEscolhida);
}

void PersonagemController::TrocarRoupaPersonagem(int roupa) {
  personagem.numRoupaEscolhida = roupa;
  if (SaveController* save = Save()) save->SetRoupaPersonagem(roupa);
  AtualizarRoupaPersonagem();
}

void PersonagemController::AtualizarRoupaPersonagem() {
  using Lista = std::vector<engine::Ref<engine::Texture>> TexturaSkin::*;
  static constexpr Lista kListas[] = {&TexturaSkin::SkinPadrao01, &TexturaSkin::SkinPadrao02,
                                      &TexturaSkin::SkinPadrao03, &TexturaSkin::SkinPadrao04};
  static constexpr const char* kNomes[] = {"texturaSkin.SkinPadrao01", "texturaSkin.SkinPadrao02",
                                           "texturaSkin.SkinPadrao03", "texturaSkin.SkinPadrao04"};
  const int skin = personagem.numMeshSkinEscolhido;
  // A skin without a clothes list keeps whatever texture the body wears.
  if (skin < 0 || skin > kMaiorSkin) return;
  engine::SkinnedMeshRenderer* corpo = personagem.personagemSkined.Get();
  if (!corpo) return;
  const std::vector<engine::Ref<engine::Texture>>& texturas = texturaSkin.*kListas[skin];
  const auto c = Entrada(personagem.numRoupaEscolhida, kMaiorRoupa, texturas.size(), kNomes[skin]);
  if (!c) return;
  // The body's own copy of its first material, so the shared material stays as the template made it.
  const std::vector<engine::Material*> materiais = corpo->Materials();
  if (!materiais.empty() && materiais.front()) materiais.front()->SetMainTexture(texturas[*c]);
}

}  // namespace game
