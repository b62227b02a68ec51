#include "content/sound_textures.hpp"

#include "content/assets.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/texture.hpp"
#include "game/car/texturas_som.hpp"

namespace content {
namespace {

// As many as the garage's carousels have pages: colours 0 to 25 for the box, horn and tweeter and
// cones 0 to 12 for the woofer (the stored defaults, colours 5, 4 and 3 and cone 0, among them).
constexpr int kQtdCores = 26;
constexpr int kQtdAltoFalantes = 13;
constexpr int kTamanho = 256;  // pixels, square

}  // namespace

engine::GameObject* BuildTexturasSom(engine::World& world) {
  engine::GameObject* go = world.CreateGameObject("TexturasSom");
  auto* texturas = go->AddComponent<game::TexturasSom>();
  for (int i = 0; i < kQtdCores; ++i)
    texturas->texturas.emplace_back(FindOrCreateAsset<engine::Texture>(world, Numerado("CorSom", i), kTamanho, kTamanho));
  for (int i = 0; i < kQtdAltoFalantes; ++i)
    texturas->altoFalante.emplace_back(
        FindOrCreateAsset<engine::Texture>(world, Numerado("AltoFalante", i), kTamanho, kTamanho));
  return go;
}

}  // namespace content
