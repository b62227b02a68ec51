#pragma once
// EventosCarroAnimacao: the car's player of door, trunk and change sounds. It sits on the body's
// object, beside the body animator and an audio source: the body's clips call the door and change
// sounds by message ("AbrirPortaCarro", "FecharPortaCarro", "SomEfeitoRodas", "SomEfeitoSom"), and
// the car calls the two trunk sounds.

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"

namespace game {

class EventosCarroAnimacao final : public engine::Component {
 public:
  // The source stays off this long after the start (s, game time), so that nothing the car does
  // while it is set up is heard.
  static constexpr double kAtrasoAtivar = 0.5;
  // How many of each change list are drawn from; the lists may hold more.
  static constexpr int kSorteioSomMudarRoda = 3;
  static constexpr int kSorteioSomMudarCaixaSom = 4;

  // Takes the audio source of its own object, switches it on kAtrasoAtivar later, and mutes it for
  // good when the current car is a showroom car.
  void Start() override;
  bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

  // Each plays its clip once over whatever is playing. Until the source is on (and without one)
  // nothing is heard.
  void AbrirPortaCarro();
  void FecharPortaCarro();
  void AbrirPortaMalaCarro();
  void FecharPortaMalaCarro();
  // One of the first kSorteioSomMudarRoda rim-change clips, drawn evenly from the world's random
  // numbers.
  void SomEfeitoRodas();
  // One of the first kSorteioSomMudarCaixaSom sound-system-change clips, drawn the same way.
  void SomEfeitoSom();

  // Fields in declaration order.
 private:
  engine::Ref<engine::AudioSource> audioSource;

 public:
  engine::Ref<engine::AudioClip> abrirPortaCarro;
  engine::Ref<engine::AudioClip> fecharPortaCarro;
  engine::Ref<engine::AudioClip> abrirPortaMalaCarro;
  engine::Ref<engine::AudioClip> fecharPortaMalaCarro;
  std::vector<engine::Ref<engine::AudioClip>> somMudarRoda;
  std::vector<engine::Ref<engine::AudioClip>> somMudarCaixaSom;

 private:
  void AtivarAudioSource();
  void Tocar(const engine::Ref<engine::AudioClip>& clip);
  void Sortear(const std::vector<engine::Ref<engine::AudioClip>>& clips, int qtd, std::string_view lista);
};

}  // namespace game
