/*
 * Turns a language index into the localization package's code and the flag on the button. Awake
 * and SetLanguage both end in Aplicar, which does no range check, so the index is narrowed before
 * it gets there: by the device table or by SetLanguage's own test. The device table, kCodigos and
 * Bandeira's list share one numbering, so a change to it has to reach all three.
 */
#include "game/frontend/set_languages.hpp"

#include <string>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "platform/localization/localization.hpp"

namespace game {
namespace {

// These two must match the places of "hi" and "ms" in kCodigos.
constexpr int kHindi = 11;
constexpr int kMalaio = 12;

// The sixteen device languages the game follows, by the name the system gives them. Chinese,
// Hindi, Malay and the rest are left to the panel.
constexpr std::pair<std::string_view, int> kIdiomasDoAparelho[] = {
    {"Afrikaans", 14}, {"Arabic", 13},   {"English", 0},  {"French", 3},    {"German", 7},   {"Indonesian", 9},
    {"Italian", 4},    {"Japanese", 6},  {"Polish", 16},  {"Portuguese", 1}, {"Romanian", 15}, {"Russian", 5},
    {"Spanish", 2},    {"Thai", 8},      {"Turkish", 10}, {"Ukrainian", 17},
};

}  // namespace

int SetLanguages::IndiceDoIdiomaDoAparelho(std::string_view idiomaDoAparelho) {
  // The match is exact, case included: "German" gives 7, "german" gives -1.
  for (const auto& [nome, indice] : kIdiomasDoAparelho)
    if (nome == idiomaDoAparelho) return indice;
  return -1;
}

void SetLanguages::Awake() {
  platform::localization::Localization::Current().Read();
  const int doAparelho = IndiceDoIdiomaDoAparelho(engine::SystemInfo::SystemLanguage());
  // English is index 0, so zero has to count as found here.
  if (doAparelho >= 0) {
    Aplicar(doAparelho);
    return;
  }
  const int guardado = engine::Prefs().GetInt(kIdioma, 0);
  // Zero can stand for "nothing stored" because English, the language with that index, is never
  // written.
  if (guardado == 0) {
    if (engine::GameObject* painel = painelEscolherIdioma.Get()) painel->SetActive(true);
    return;
  }
  // A stored value outside the table (a damaged store) sets nothing, as SetLanguage does.
  SetLanguage(guardado);
}

void SetLanguages::SetLanguage(int index) {
  if (index < 0 || index >= kQtdIdiomas) return;
  Aplicar(index);
  // The language is already applied here, so a write that fails costs only the memory of it on the
  // next run.
  if (index == kHindi || index == kMalaio) (void)engine::Prefs().SetInt(kIdioma, index);
}

void SetLanguages::Aplicar(int index) {
  platform::localization::Localization::Current().SetLanguage(kCodigos[static_cast<std::size_t>(index)]);
  if (engine::Button* botao = bntLanguage.Get())
    if (auto* imagem = botao->gameObject().GetComponent<engine::Image>()) imagem->sprite = Bandeira(index);
}

engine::Ref<engine::Sprite> SetLanguages::Bandeira(int index) const {
  // Pointers, so that only the chosen reference is copied. The order is that of kCodigos: index 7
  // is "gr" there and spriteAlemanha here.
  const std::array<const engine::Ref<engine::Sprite>*, kQtdIdiomas> bandeiras = {
      &spriteEnglish,   &spritePortugues, &spriteEspanhol, &spriteFrances,  &spriteItaliano, &spriteRusso,
      &spriteJapones,   &spriteAlemanha,  &spriteThailandia, &spriteIndonesia, &spriteTurquia, &spriteIndia,
      &spriteMalasia,   &spriteArabe,     &spriteAfricanes, &spriteRomenio,  &spritePolonia,  &spriteUcrania};
  return *bandeiras[static_cast<std::size_t>(index)];
}

}  // namespace game
