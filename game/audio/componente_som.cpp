#include "game/audio/componente_som.hpp"

#include "engine/core/world.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
ComponenteSom::~ComponenteSom() = default;

ComponenteSom* ComponenteSom::Instance() { return engine::CachedObjectOfType<ComponenteSom>(); }

}  // namespace game
