/*
 * Keeps each current object beside the function that reads it, and calls that function only while
 * the object is still there, so a car or character that has gone reads as zeros.
 */
#include "game/save/save_context.hpp"

namespace game {

SaveContext* SaveContext::Current() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? &world->GetSystem<SaveContext>() : nullptr;
}

void SaveContext::SetCarro(const engine::Component* carro, LerCarro ler) {
  carro_ = carro;
  // Cleared along with the car, so no reader is left without an object.
  lerCarro_ = carro ? ler : nullptr;
}

void SaveContext::SetPersonagem(const engine::Component* personagem, LerSkinPersonagem ler) {
  personagem_ = personagem;
  lerSkinPersonagem_ = personagem ? ler : nullptr;
}

CarroNoSave SaveContext::Carro() const {
  const engine::Component* carro = carro_.Get();
  return carro && lerCarro_ ? lerCarro_(*carro) : CarroNoSave{};
}

int SaveContext::SkinPersonagem() const {
  const engine::Component* personagem = personagem_.Get();
  return personagem && lerSkinPersonagem_ ? lerSkinPersonagem_(*personagem) : 0;
}

}  // namespace game
