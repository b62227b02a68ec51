/*
 * Gives each button a method without logic of its own: the work is done by the shared functions in
 * links, so a change there reaches these buttons too.
 */
#include "game/frontend/abrir_links_geral.hpp"

#include "game/frontend/links.hpp"

namespace game {

using platform::os::StoreGame;

void AbrirLinksGeral::AbrirDiscord() { links::AbrirChat(); }
void AbrirLinksGeral::AbrirGrupoFacebook() { links::AbrirGrupoSocial(); }
void AbrirLinksGeral::AbrirInstagramTolmar() { links::AbrirPerfilFotos(); }
void AbrirLinksGeral::AbrirCanalYoutube() { links::AbrirCanalVideos(); }
// The one link whose target comes from the caller; it is handed on as received.
void AbrirLinksGeral::AbrirTYLink(std::string endereco) { links::AbrirEndereco(endereco); }
// The enumerator decides which store page opens. The method name is only what the buttons are
// wired to, so the two need not match.
void AbrirLinksGeral::JogoNALTO() { links::AbrirLoja(StoreGame::Fenwary); }
void AbrirLinksGeral::JogoNALTOLite() { links::AbrirLoja(StoreGame::FenwaryLite); }
void AbrirLinksGeral::JogoQuillet() { links::AbrirLoja(StoreGame::Quillet); }
void AbrirLinksGeral::JogoDrovenia() { links::AbrirLoja(StoreGame::Drovenia); }
void AbrirLinksGeral::JogoPerkasso() { links::AbrirLoja(StoreGame::Perkasso); }
void AbrirLinksGeral::JogoWimbreth() { links::AbrirLoja(StoreGame::Wimbreth); }

}  // namespace game
