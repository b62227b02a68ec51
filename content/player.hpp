#pragma once
// The walking character as an editor would hold it: one object template "Player/Personagem" with
// its animator, body, skins and clothes, camera targets, IK targets and rig, and blob shadow, all
// known to its PersonagemController.

#include <string_view>

namespace engine {
class World;
}  // namespace engine

namespace content {

inline constexpr std::string_view kPlayerPath = "Player/";
inline constexpr std::string_view kNomePersonagem = "Personagem";

// Registers the character template and makes its world assets (body material, clothes textures).
// Calling it again on the same world finds the assets instead of making them twice.
void RegisterPlayer(engine::World& world);

}  // namespace content
