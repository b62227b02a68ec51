/*
 * Forwards menu button presses to the functions in links, which take the address from the current
 * link settings and hand it to the system's URL opener; it keeps no state, so the calls may come
 * in any order.
 */
#include "game/frontend/facebook_e_playe_app_store.hpp"

#include "engine/core/application.hpp"
#include "game/frontend/links.hpp"

namespace game {

using platform::os::StoreGame;

void FacebookEPlayeAppStore::AbrirDiscord() { links::AbrirChat(); }
void FacebookEPlayeAppStore::AbrirFacebook() { links::AbrirGrupoSocial(); }
void FacebookEPlayeAppStore::AbrirInstagramTolmar() { links::AbrirPerfilFotos(); }
void FacebookEPlayeAppStore::AbrirYoutube() { links::AbrirCanalVideos(); }
// The address comes from the caller here, not from the link settings, and is passed on unchanged.
void FacebookEPlayeAppStore::AbrirTY(std::string endereco) { links::AbrirEndereco(endereco); }
void FacebookEPlayeAppStore::AbrirNALTO() { links::AbrirLoja(StoreGame::Fenwary); }
void FacebookEPlayeAppStore::AbrirNALTOLite() { links::AbrirLoja(StoreGame::FenwaryLite); }
// This is the one store page for which links::AbrirLoja also asks for a page language.
void FacebookEPlayeAppStore::AbrirQuillet() { links::AbrirLoja(StoreGame::Quillet); }
void FacebookEPlayeAppStore::AbrirDrovenia() { links::AbrirLoja(StoreGame::Drovenia); }
void FacebookEPlayeAppStore::AbrirPerkasso() { links::AbrirLoja(StoreGame::Perkasso); }
void FacebookEPlayeAppStore::AbrirWimbreth() { links::AbrirLoja(StoreGame::Wimbreth); }
void FacebookEPlayeAppStore::AbrirDraw() { links::AbrirLoja(StoreGame::Wimbreth); }
void FacebookEPlayeAppStore::Sair() { engine::Application::Quit(); }

}  // namespace game
