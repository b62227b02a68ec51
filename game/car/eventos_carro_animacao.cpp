#include "game/car/eventos_carro_animacao.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/core/message.hpp"
#include "engine/core/random.hpp"
#include "game/car/carro.hpp"

namespace game {

void EventosCarroAnimacao::Start() {
  audioSource = gameObject().GetComponent<engine::AudioSource>();
  if (!audioSource) engine::Log::Warning("EventosCarroAnimacao em '" + gameObject().name + "' sem AudioSource");
  Invoke("AtivarAudioSource", kAtrasoAtivar, [this] { AtivarAudioSource(); });
  // A showroom car is looked at, not heard. The switch-on later leaves the mute alone.
  const Carro* atual = Carro::Instance();
  if (atual && atual->carro.carroMenu)
    if (engine::AudioSource* fonte = audioSource.Get()) fonte->mute = true;
}

bool EventosCarroAnimacao::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<EventosCarroAnimacao> tabela =
      engine::MessageTable<EventosCarroAnimacao>()
          .On("AbrirPortaCarro", &EventosCarroAnimacao::AbrirPortaCarro)
          .On("FecharPortaCarro", &EventosCarroAnimacao::FecharPortaCarro)
          .On("SomEfeitoRodas", &EventosCarroAnimacao::SomEfeitoRodas)
          .On("SomEfeitoSom", &EventosCarroAnimacao::SomEfeitoSom);
  return tabela.Dispatch(*this, name, arg);
}

void EventosCarroAnimacao::AbrirPortaCarro() { Tocar(abrirPortaCarro); }
void EventosCarroAnimacao::FecharPortaCarro() { Tocar(fecharPortaCarro); }
void EventosCarroAnimacao::AbrirPortaMalaCarro() { Tocar(abrirPortaMalaCarro); }
void EventosCarroAnimacao::FecharPortaMalaCarro() { Tocar(fecharPortaMalaCarro); }

void EventosCarroAnimacao::SomEfeitoRodas() { Sortear(somMudarRoda, kSorteioSomMudarRoda, "somMudarRoda"); }
void EventosCarroAnimacao::SomEfeitoSom() { Sortear(somMudarCaixaSom, kSorteioSomMudarCaixaSom, "somMudarCaixaSom"); }

void EventosCarroAnimacao::AtivarAudioSource() {
  if (engine::AudioSource* fonte = audioSource.Get()) fonte->SetEnabled(true);
}

void EventosCarroAnimacao::Tocar(const engine::Ref<engine::AudioClip>& clip) {
  engine::AudioSource* fonte = audioSource.Get();
  // Before the switch-on the sound is dropped on purpose, so the source is not asked (it would
  // warn about playing while off).
  if (!fonte || !fonte->IsActiveAndEnabled()) return;
  fonte->PlayOneShot(clip);
}

void EventosCarroAnimacao::Sortear(const std::vector<engine::Ref<engine::AudioClip>>& clips, int qtd,
                                   std::string_view lista) {
  // Drawn even when nothing will be heard, so the world's sequence of draws does not depend on
  // whether the source is on yet.
  const int indice = engine::Random::Current().Range(0, qtd);
  if (indice >= static_cast<int>(clips.size())) {
    engine::Log::Warning("EventosCarroAnimacao em '" + gameObject().name + "': " + std::string(lista) + " tem " +
                         std::to_string(clips.size()) + " sons, sorteado o " + std::to_string(indice));
    return;
  }
  Tocar(clips[static_cast<std::size_t>(indice)]);
}

}  // namespace game
