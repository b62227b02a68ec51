#pragma once
// The addresses the menu's link buttons open, shared by both link components: each operation
// hands its one address to the system's URL opener and returns at once, with no second try.

#include <string>

#include "platform/os/link_settings.hpp"

namespace game::links {

// The store asks for this page language on the Quillet page.
inline constexpr const char* kIdiomaQuillet = "pt-BR";

void AbrirChat();
void AbrirGrupoSocial();
void AbrirPerfilFotos();
void AbrirCanalVideos();
// Exactly the text the button gives.
void AbrirEndereco(const std::string& endereco);
void AbrirLoja(platform::os::StoreGame jogo);

}  // namespace game::links
