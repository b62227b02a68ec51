#include "game/frontend/links.hpp"

#include "platform/os/url_opener.hpp"

namespace game::links {
namespace {

using platform::os::LinkSettings;

// The opener logs why it refused an address; there is nothing more the game can do about it.
void Abrir(const std::string& endereco) { (void)platform::os::UrlOpener::Open(endereco); }

}  // namespace

void AbrirChat() { Abrir(LinkSettings::Current().chat); }
void AbrirGrupoSocial() { Abrir(LinkSettings::Current().socialGroup); }
void AbrirPerfilFotos() { Abrir(LinkSettings::Current().photoProfile); }
void AbrirCanalVideos() { Abrir(LinkSettings::Current().videoChannel); }
void AbrirEndereco(const std::string& endereco) { Abrir(endereco); }

void AbrirLoja(platform::os::StoreGame jogo) {
  const bool pedeIdioma = jogo == platform::os::StoreGame::Quillet;
  Abrir(LinkSettings::Current().StorePage(jogo, pedeIdioma ? kIdiomaQuillet : ""));
}

}  // namespace game::links
