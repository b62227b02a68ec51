#pragma once
// The engine-roar variants of the cars: which engine loop each layer of a variant's synthesiser
// plays, and the volume and pitch curves it plays them with.

#include <array>
#include <string_view>

namespace engine {
class World;
}
namespace game {
class Motavox_mobile;
}

namespace content {

// One engine loop: the clip's asset name and the engine speed it was taken at, at which it plays
// at pitch 1.
struct LoopMotor {
  std::string_view clip;
  float rpmNominal;
};

// The loops the light synthesiser uses, shared by every car: idle, the on-load takes of low,
// medium and high speed, the rev limiter and the reversing whine (no engine speed of its own: it
// follows the road speed).
struct LoopsRonco {
  LoopMotor idle, baixa, media, alta, limitador, re;
};
const LoopsRonco& Loops();

// Puts the loops and this variant's curves on the synthesiser. `tomMotor` is the car's own pitch
// (below 1 a deeper engine); `variante` of `qtdVariantes` goes from the car's mildest engine (0)
// to its most tuned one, which revs harder into the limiter; `maxRpm` is the engine speed the
// driving bridge will give the synthesiser as its ratio 1.
void VestirRonco(engine::World& world, game::Motavox_mobile& motor, float tomMotor, int variante, int qtdVariantes,
                 float maxRpm);

}  // namespace content
