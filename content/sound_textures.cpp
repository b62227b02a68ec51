#include "content/sound_textures.hpp"

#include "content/assets.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/texture.hpp"
#include "game/car/texturas_som.hpp"

namespace content {
namespace {

// The stored defaults are colours 5, 4 and 3 and cone 0, so both lists must reach past them.
constexpr int kQtdCores = 8;
constexpr int kQtdAltoFalantes = 3;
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
