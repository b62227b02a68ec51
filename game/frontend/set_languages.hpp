#pragma once
// SetLanguages: picks the language of the interface. The device's language, when it is one the
// game knows, always wins; on any other device the choice made on the language panel is used
// (only Hindi and Malay are remembered across runs), or the panel opens for the player to choose.
// The language button shows the flag of the language in use.

#include <array>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Button;
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

class SetLanguages final : public engine::Component {
 public:
  static constexpr int kQtdIdiomas = 18;
  // Stored straight in the preferences store: a language index, only 11 or 12 ever written.
  static constexpr std::string_view kIdioma = "idioma";
  // The localization package's code of each index, in the panel's order.
  static constexpr std::array<std::string_view, kQtdIdiomas> kCodigos = {
      "eng", "pt-br", "es", "fr", "it", "rus", "jp", "gr", "thai", "ido", "tr", "hi", "ms", "ar", "af", "ro", "pl", "uk"};
  // The index of a device language the game knows by its system name ("German"), -1 for others.
  static int IndiceDoIdiomaDoAparelho(std::string_view idiomaDoAparelho);

  engine::Ref<engine::Button> bntLanguage;
  engine::Ref<engine::GameObject> painelEscolherIdioma;
  engine::Ref<engine::Sprite> spriteEnglish, spritePortugues, spriteEspanhol, spriteFrances, spriteItaliano, spriteRusso,
      spriteJapones, spriteAlemanha, spriteThailandia, spriteIndonesia, spriteTurquia, spriteIndia, spriteMalasia,
      spriteArabe, spriteAfricanes, spriteRomenio, spritePolonia, spriteUcrania;

  void Awake() override;
  // Bound to the panel's buttons. An index outside 0..17 does nothing; the panel stays open.
  void SetLanguage(int index);

 private:
  void Aplicar(int index);
  engine::Ref<engine::Sprite> Bandeira(int index) const;
};

}  // namespace game
