#pragma once
// What the save store knows of the current car and the current character: the numbers its
// per-skin keys carry and the defaults that name a field of the car. The car and the character
// hand themselves in when they become current, and the store reads them through this at the
// moment of each call, so it never needs to know what a car or a character is. One per world.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace game {

// A car as the store sees it.
struct CarroNoSave {
  int idCarro = 0;
  int numSkin = 0;       // the paint skin in every per-skin key
  int rodaPadrao = 0;    // the defaults of the keys that default to a field of the car
  int roncoInicial = 0;
  int tamanhoPneu = 0;   // the wheel size the car shows
  float posRodaFrenteInit = 0.0f;
  float posRodaTrasInit = 0.0f;
};

class SaveContext final : public engine::WorldSystem {
 public:
  using LerCarro = CarroNoSave (*)(const engine::Component& carro);
  using LerSkinPersonagem = int (*)(const engine::Component& personagem);

  explicit SaveContext(engine::World&) {}

  // The running world's; null when no world runs.
  static SaveContext* Current();

  // `carro` is now the current car (null: none). The store calls `ler` on it at each call that
  // needs it, and only while it lives, so a field changed since reads as it is now.
  void SetCarro(const engine::Component* carro, LerCarro ler);
  void SetPersonagem(const engine::Component* personagem, LerSkinPersonagem ler);

  // The current car's numbers; all zero (skin 0, zero defaults) without a living current car.
  // A per-skin key without a car is then one of skin 0, the one set every car has.
  CarroNoSave Carro() const;
  // The current character's skin; 0 without a living current character.
  int SkinPersonagem() const;

 private:
  engine::Ref<const engine::Component> carro_;
  LerCarro lerCarro_ = nullptr;
  engine::Ref<const engine::Component> personagem_;
  LerSkinPersonagem lerSkinPersonagem_ = nullptr;
};

}  // namespace game
