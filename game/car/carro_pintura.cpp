// Carro: paint, paint skins, glass, rim paint, mirror and the skin item's police light. These only
// put the fields on the materials; whoever changes a field stores it.
#include <string>

#include "engine/log/log.hpp"
#include "game/car/aplicar_visual.hpp"
#include "game/car/carro.hpp"
#include "game/save/save_controller.hpp"

namespace game {

void Carro::MudarCorCarro() { AplicarCorCarro(); }
void Carro::MudarCorVidro() { AplicarCorVidro(); }
void Carro::MudarCorRoda() { AplicarCorRoda(); }

void Carro::Retrovisor(bool realista) {
  carro.retrovisorRealista = realista;
  AplicarRetrovisor();
}

void Carro::LigarGiroFlex() {
  if (engine::Animator* animator = carroSkin.animatorSkinItem.Get()) animator->SetTrigger("giroflex");
}

void Carro::AplicarCorCarro() {
  engine::SkinnedMeshRenderer* corpo = carro.skinnedMeshRendererCarro.Get();
  engine::Material* pintura = corpo ? MaterialPorNome(*corpo, "CorCarro") : nullptr;
  if (!pintura) return;  // not even vectorCorCarro changes

  const int skin = carroSkin.numSkin;
  engine::GameObject* item = carroSkin.skinItem.Get();
  if (skin != 0) {
    // A skin with no texture of its own (a bad number set from outside) would show white paint with
    // nothing on it: keep what is shown instead.
    if (skin < 0 || static_cast<std::size_t>(skin) >= carroSkin.skinsTextura.size()) {
      engine::Log::Warning("Carro " + std::to_string(carro.idCarro) + ": skin " + std::to_string(skin) +
                           " sem textura; pintura mantida");
      return;
    }
    pintura->color = engine::Color::White();
    pintura->SetMainTexture(carroSkin.skinsTextura[static_cast<std::size_t>(skin)]);
    // Skin 2 carries the skin item (a light bar...); skin 1 never does; from skin 3 on it stays as it was.
    if (item && skin == 2) item->SetActive(true);
    if (item && skin == 1) item->SetActive(false);
  } else {
    pintura->SetMainTexture(nullptr);
    pintura->color = carro.corCarro;
    if (item) item->SetActive(false);
  }
  // Paint skins keep the paint's smoothness and metalness.
  pintura->SetFloat("_Glossiness", carro.corCarro_Glossiness);
  pintura->SetFloat("_Metallic", carro.corCarro_Metallic);
  carro.vectorCorCarro = ConvertColorToVector3(carro.corCarro);
}

void Carro::AplicarCorVidro() {
  if (engine::SkinnedMeshRenderer* corpo = carro.skinnedMeshRendererCarro.Get())
    if (engine::Material* vidro = MaterialPorNome(*corpo, "CorVidro")) vidro->color = carro.corVidro;  // alpha = tint
  carro.vectorCorVidro = ConvertColorToVector3(carro.corVidro);
}

void Carro::AplicarCorRoda() {
  // All four wheels show the same rim model, so the front-left rim's material index holds for all.
  engine::SkinnedMeshRenderer* primeira = rodas.skineedMeshRendererRodas[0].Get();
  if (const std::optional<std::size_t> indice = primeira ? IndiceMaterial(*primeira, "CorRoda") : std::nullopt) {
    for (const engine::Ref<engine::SkinnedMeshRenderer>& aro : rodas.skineedMeshRendererRodas) {
      if (!aro) continue;
      const std::vector<engine::Material*> materiais = aro->Materials();
      if (*indice < materiais.size() && materiais[*indice])
        Pintar(*materiais[*indice], rodas.corRoda, rodas.corRoda_Glossiness, rodas.corRoda_Metallic);
    }
  }
  rodas.vectorCorRoda = ConvertColorToVector3(rodas.corRoda);
}

void Carro::AplicarRetrovisor() {
  if (engine::GameObject* retrovisor = carro.retrovisor.Get()) retrovisor->SetActive(carro.retrovisorRealista);
  engine::SkinnedMeshRenderer* corpo = carro.skinnedMeshRendererCarro.Get();
  engine::Material* espelho = corpo ? MaterialPorNome(*corpo, "RetrovisorFuncional") : nullptr;
  if (!espelho) return;
  // The two mirror textures belong to the scene's store; without one the material keeps its own.
  if (const SaveController* save = Save())
    espelho->SetMainTexture(carro.retrovisorRealista ? save->retrovisorRealista : save->retrovisorFake);
}

}  // namespace game
