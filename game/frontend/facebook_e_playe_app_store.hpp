#pragma once
// FacebookEPlayeAppStore: the link operations one set of menu buttons is wired to (the maker's
// pages and the store pages of the maker's other games), and the quit button.

#include <string>

#include "engine/core/component.hpp"

namespace game {

class FacebookEPlayeAppStore final : public engine::Component {
 public:
  void AbrirDiscord();
  void AbrirFacebook();
  void AbrirInstagramTolmar();
  void AbrirYoutube();
  void AbrirTY(std::string endereco);
  void AbrirNALTO();
  void AbrirNALTOLite();
  void AbrirQuillet();
  void AbrirDrovenia();
  void AbrirPerkasso();
  void AbrirWimbreth();
  void AbrirDraw();  // the Wimbreth page too
  void Sair();
};

}  // namespace game
