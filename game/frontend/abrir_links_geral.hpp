#pragma once
// AbrirLinksGeral: the same links as FacebookEPlayeAppStore under the names the other screens'
// buttons are wired to.

#include <string>

#include "engine/core/component.hpp"

namespace game {

class AbrirLinksGeral final : public engine::Component {
 public:
  void AbrirDiscord();
  void AbrirGrupoFacebook();
  void AbrirInstagramTolmar();
  void AbrirCanalYoutube();
  void AbrirTYLink(std::string endereco);
  void JogoNALTO();
  void JogoNALTOLite();
  void JogoQuillet();
  void JogoDrovenia();
  void JogoPerkasso();
  void JogoWimbreth();
};

}  // namespace game
