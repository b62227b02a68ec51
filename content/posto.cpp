#include <string>

#include "content/lugares_mapa.hpp"
#include "content/objetos_cena.hpp"
#include "content/ui_builder.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/play/eventos_cena_carro.hpp"
#include "game/play/posto_de_gasolina.hpp"

namespace content {
namespace {

using engine::GameObject;

constexpr engine::Vector3 kTamanhoZonaPosto{14, 4, 10};

// The keypad's keys, laid as on a phone: 1 2 3 / 4 5 6 / 7 8 9 / clear 0 buy, 110 units apart
// around the screen's middle, the displays above and the gauge and the other keys below.
Caixa Tecla(int coluna, int linha) {
  return {.ancora = {0.5f, 0.5f},
          .posicao = {110.0f * static_cast<float>(coluna - 1), 150.0f - 100.0f * static_cast<float>(linha)},
          .tamanho = {100, 80}};
}

}  // namespace

void MontarPosto(engine::World& world, GameObject& canvas) {
  GameObject& painel = NovoPainel(world, canvas, "PainelPosto");
  Regra(painel, "the car is at the fuel station's pump with the player at the wheel");
  // Off until the zone shows it, so that showing it runs its clear.
  painel.SetActive(false);
  auto* posto = painel.AddComponent<game::PostoDeGasolina>();
  const engine::Ref<game::PostoDeGasolina> alvo = posto;

  posto->dinheiro = &NovoTexto(world, painel, "TextoDinheiro", {.ancora = {0.5f, 0.5f}, .posicao = {-60, 260}, .tamanho = {220, 60}}, "", 40);
  posto->qtdLitro = &NovoTexto(world, painel, "TextoLitros", {.ancora = {0.5f, 0.5f}, .posicao = {160, 260}, .tamanho = {200, 60}}, "", 40);
  engine::Image& gauge = NovaImagem(world, painel, "GasolinaPosto", {.ancora = {0.5f, 0.5f}, .posicao = {0, -310}, .tamanho = {320, 30}});
  gauge.type = engine::Image::Type::Filled;
  gauge.raycastTarget = false;
  posto->gasolinaUI = &gauge;

  for (int digito = 0; digito <= 9; ++digito) {
    const Caixa lugar = digito == 0 ? Tecla(1, 3) : Tecla((digito - 1) % 3, (digito - 1) / 3);
    NovoBotao(world, painel, "BntTecla" + std::to_string(digito), lugar, std::to_string(digito))
        .onClick.AddBinding("PostoDeGasolina.Botoes", digito, Em(alvo, &game::PostoDeGasolina::Botoes));
  }
  NovoBotao(world, painel, "BntCorrigir", Tecla(0, 3), "Corrigir")
      .onClick.AddBinding("PostoDeGasolina.Corrigir", Em(alvo, &game::PostoDeGasolina::Corrigir));
  NovoBotao(world, painel, "BntComprar", Tecla(2, 3), "Comprar")
      .onClick.AddBinding("PostoDeGasolina.Comprar", Em(alvo, &game::PostoDeGasolina::Comprar));
  NovoBotao(world, painel, "BntSairPosto", Tecla(0, 4), "Parar")
      .onClick.AddBinding("PostoDeGasolina.Sair", Em(alvo, &game::PostoDeGasolina::Sair));
  NovoBotao(world, painel, "BntEncher", Tecla(2, 4), "Encher")
      .onClick.AddBinding("PostoDeGasolina.Abastecer", Em(alvo, &game::PostoDeGasolina::Abastecer));

  // In front of the building, across the road's side: driving in with the player at the wheel shows
  // the panel (and hides the banner), driving out hides it.
  GameObject& zona = Novo(world, "ZonaPosto", nullptr, kZonaPosto);
  zona.layer = kLayerZonas;
  auto* colisor = zona.AddComponent<engine::BoxCollider>();
  colisor->size = kTamanhoZonaPosto;
  colisor->center = engine::Vector3(0, kTamanhoZonaPosto.y / 2, 0);
  colisor->isTrigger = true;
  auto* eventos = zona.AddComponent<game::EventosCenaCarro>();
  eventos->oficinaCarroEposto = true;
  const auto mostrar = Em(engine::Ref<GameObject>(&painel), &GameObject::SetActive);
  eventos->CarEnterEvent.SetBindingTarget(eventos->CarEnterEvent.AddBinding("GameObject.SetActive", true, mostrar), painel.name);
  eventos->CarExitEvent.SetBindingTarget(eventos->CarExitEvent.AddBinding("GameObject.SetActive", false, mostrar), painel.name);
}

}  // namespace content
