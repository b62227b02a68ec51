// Carro: the moving body parts (doors, trunk, hood, tarp, sunroof, soft-top, wiper, side windows)
// through the body animator, with the colliders that go with them; the trunk's sounds and the
// music muffling; the seated character's head; the car camera's target. A reference the car does
// not have (a two-door car's rear doors, a car without tarp or soft-top) is skipped.
#include <array>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "game/audio/mixer_controller_som.hpp"
#include "game/car/carro.hpp"
#include "game/car/eventos_carro_animacao.hpp"
#include "game/car/hub_carro.hpp"
#include "platform/vehicle/car_camera.hpp"

namespace game {
namespace {

// Door or window n (1..4) is entry n - 1: front-left, front-right, rear-left, rear-right.
struct Porta {
  bool Carro::Portas::*aberta;
  const char* parametro;
  engine::Ref<engine::GameObject> Carro::Portas::*colisor;
};
constexpr std::array<Porta, 4> kPortas = {{
    {&Carro::Portas::portaFL, "portaFL", &Carro::Portas::colPortaFL},
    {&Carro::Portas::portaFR, "portaFR", &Carro::Portas::colPortaFR},
    {&Carro::Portas::portaRL, "portaRL", &Carro::Portas::colPortaRL},
    {&Carro::Portas::portaRR, "portaRR", &Carro::Portas::colPortaRR},
}};
constexpr std::array<const char*, 4> kVidros = {"vidroFL", "vidroFR", "vidroRL", "vidroRR"};
constexpr int kPortaMotorista = 1;

void SetBool(const engine::Ref<engine::Animator>& animator, const char* parametro, bool valor) {
  if (engine::Animator* a = animator.Get()) a->SetBool(parametro, valor);
}

void Ativar(const engine::Ref<engine::GameObject>& objeto, bool ativo) {
  if (engine::GameObject* o = objeto.Get()) o->SetActive(ativo);
}

// A toggle of the body: the state flips and the animator shows it.
void Alternar(bool& estado, const engine::Ref<engine::Animator>& animator, const char* parametro) {
  estado = !estado;
  SetBool(animator, parametro, estado);
}

// The player may not get in through a door that stands open. Without a hub (the menu) there is no
// button.
void BotaoEntrarCarroInteragivel(bool interagivel) {
  HubCarro* hub = HubCarro::NaCena();
  if (engine::Button* botao = hub ? hub->BotaoEntrarCarro() : nullptr) botao->interactable = interagivel;
}

}  // namespace

void Carro::AbrirFecharPortas(int porta) {
  if (porta < 1 || porta > static_cast<int>(kPortas.size())) return;
  const Porta& p = kPortas[static_cast<std::size_t>(porta - 1)];
  bool& aberta = portas.*p.aberta;
  Alternar(aberta, carro.animatorCarro, p.parametro);
  Ativar(portas.*p.colisor, aberta);
  if (porta == kPortaMotorista) BotaoEntrarCarroInteragivel(!aberta);
}

void Carro::AbrirFecharPortasOficina(bool abrir) {
  const std::size_t qtd = portas.qtdPortas == 4 ? 4 : 2;
  for (std::size_t i = 0; i < qtd; ++i) SetBool(carro.animatorCarro, kPortas[i].parametro, abrir);
}

void Carro::AbrirFecharPortaL(bool abrir) { SetBool(carro.animatorCarro, kPortas[0].parametro, abrir); }

void Carro::AbrirPortaMala(float abertura) {
  if (engine::Animator* animator = carro.animatorCarro.Get()) animator->SetFloat("mala", abertura);
  carro.portaMalaFloat = abertura;
  const bool aberta = abertura >= kMalaAberta;
  carro.portaMalaAberto = aberta;
  // The flag remembers which sound was played last, so a slider dragged through many openings on
  // one side of the threshold plays nothing more. It follows the trunk even on a car without a
  // sound player, so that one added later does not replay a crossing.
  if (aberta != somPortaMalaTocado) {
    somPortaMalaTocado = aberta;
    if (EventosCarroAnimacao* sons = eventosCarroAnimacao.Get()) {
      if (aberta)
        sons->AbrirPortaMalaCarro();
      else
        sons->FecharPortaMalaCarro();
    }
  }
  if (aberta)
    DesabafarSom();
  else
    AbafarSom();
}

void Carro::AbafarSom() {
  if (MixerControllerSOM* mixer = MixerControllerSOM::Instance())
    mixer->Abafado(carro.portaMalaAbafaSom ? kAbafadoMalaFechada : kAbafadoLimpo);
}

void Carro::DesabafarSom() {
  if (MixerControllerSOM* mixer = MixerControllerSOM::Instance()) mixer->Abafado(kAbafadoLimpo);
}

void Carro::AbrirCapoCarro() { Alternar(carro._abrirCapo, carro.animatorCarro, "capo"); }

void Carro::LigarLimpadorVidro() { Alternar(carro._ligarParabrisa, carro.animatorCarro, "parabrisa"); }

void Carro::AbrirTetoSolar() { Alternar(carro._abrirTetoSolar, carro.animatorCarro, "tetoSolar"); }

void Carro::AbrirFecharLona() {
  Alternar(carro._abrirLona, extraCarro.lonaAnimator, "abrirLona");
  Ativar(extraCarro.boxColiderLona, carro._abrirLona);
}

void Carro::AbrirCapota() {
  Alternar(carro._abrirCapota, carro.animatorCarro, "capota");
  Ativar(extraCarro.colisorCapota, !carro._abrirCapota);
}

void Carro::RegularVidros(int vidro, float posicao) {
  if (vidro < 1 || vidro > static_cast<int>(kVidros.size())) return;
  if (engine::Animator* animator = carro.animatorCarro.Get())
    animator->SetFloat(kVidros[static_cast<std::size_t>(vidro - 1)], posicao);
}

float Carro::PosicaoVidro(int vidro) const {
  if (vidro < 1 || vidro > static_cast<int>(kVidros.size())) return 0.0f;
  const engine::Animator* animator = carro.animatorCarro.Get();
  const char* nome = kVidros[static_cast<std::size_t>(vidro - 1)];
  return animator && animator->HasParameter(nome) ? animator->GetFloat(nome) : 0.0f;
}

void Carro::EsconderCabeca() { SetBool(player.playerAnimator, "SemCabeca", true); }

void Carro::MostrarCabeca() { SetBool(player.playerAnimator, "SemCabeca", false); }

void Carro::SetTargetCamera() {
  // The hub calls this on entering the car; a scene without a car camera has nothing to point.
  if (auto* camera = engine::World::Current().FindObjectOfType<platform::CarCamera>())
    camera->SetTarget(carro.carroGameObject.Get());
}

}  // namespace game
