/*
 * Checks how SetLanguages picks the language, the button's flag and the panel's visibility from
 * the device language and a stored index. The fixture keeps one button, panel and caption in a
 * world while Start() replaces the selector, so what one run leaves in the preferences or on those
 * objects is there for the next. The tests cover device languages that are recognised, one that is
 * not, and indices outside the table. SetLanguage() is then called directly to see which choices
 * reach the store.
 */
#include "game/frontend/set_languages.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"
#include "platform/localization/localization.hpp"
#include "platform/localization/localized_text.hpp"

namespace game {
namespace {

using platform::localization::Localization;

// The language button, the panel (hidden, as the scene leaves it), eighteen flags named by their
// code, and one localized caption. Each Start() is a run of the game on the same store.
class SetLanguagesTest : public ::testing::Test {
 protected:
  SetLanguagesTest() {
    Localization::Current().folder = CARRO_LOCALIZATION_DIR;
    botao = world.CreateGameObject("BntLanguage");
    botao->AddComponent<engine::Image>();
    botao->AddComponent<engine::Button>();
    painel = world.CreateGameObject("PainelEscolherIdioma");
    painel->SetActive(false);
    // Flags are created in kCodigos order and named by code, so an index into the table is also an
    // index into flags, and Flag() can be compared with a language code.
    for (std::string_view code : SetLanguages::kCodigos) {
      engine::Sprite* s = world.CreateAsset<engine::Sprite>();
      s->name = std::string(code);
      flags.push_back(s);
    }
    engine::GameObject* caption = world.CreateGameObject("Legenda");
    text = caption->AddComponent<engine::Text>();
    caption->AddComponent<platform::localization::LocalizedText>()->SetKey("Jogar");
  }

  // Destroys the selector of the run before, so a reference returned by an earlier call must not
  // be used after the next one. The device language is set first, to be in place when the new
  // selector wakes.
  SetLanguages& Start(const std::string& deviceLanguage) {
    world.Device().systemLanguage = deviceLanguage;
    if (selector) world.DestroyImmediate(&selector->gameObject());
    engine::GameObject* go = world.CreateGameObject("SetLanguages");
    // Kept inactive while the fields are filled, so the button, panel and sprites are in place
    // when it wakes.
    go->SetActive(false);
    selector = go->AddComponent<SetLanguages>();
    selector->bntLanguage = botao->GetComponent<engine::Button>();
    selector->painelEscolherIdioma = painel;
    // The order must follow kCodigos: entry 1 takes the "pt-br" flag, entry 12 the "ms" one.
    // Swapping two entries would show the wrong flag for both languages.
    const std::vector<engine::Ref<engine::Sprite>*> fields = {
        &selector->spriteEnglish,   &selector->spritePortugues, &selector->spriteEspanhol,  &selector->spriteFrances,
        &selector->spriteItaliano,  &selector->spriteRusso,     &selector->spriteJapones,   &selector->spriteAlemanha,
        &selector->spriteThailandia, &selector->spriteIndonesia, &selector->spriteTurquia,  &selector->spriteIndia,
        &selector->spriteMalasia,   &selector->spriteArabe,     &selector->spriteAfricanes, &selector->spriteRomenio,
        &selector->spritePolonia,   &selector->spriteUcrania};
    for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = flags[i];
    go->SetActive(true);  // wakes
    world.Step(0);
    return *selector;
  }
  // Reads the image on the shared button, which outlives the selectors; "none" means no sprite has
  // been set.
  std::string Flag() const {
    const engine::Sprite* s = botao->GetComponent<engine::Image>()->sprite.Get();
    return s ? s->name : "none";
  }
  std::string Language() const { return Localization::Current().Language(); }

  engine::World world;
  engine::GameObject* botao = nullptr;
  engine::GameObject* painel = nullptr;
  engine::Text* text = nullptr;
  std::vector<engine::Sprite*> flags;
  SetLanguages* selector = nullptr;
};

TEST_F(SetLanguagesTest, AKnownDeviceLanguageIsTakenWithItsFlagAndTheStoreIsLeftAlone) {
  struct Case {
    const char* device;
    const char* code;
  };
  const std::vector<Case> cases = {
      {"Afrikaans", "af"}, {"Arabic", "ar"},    {"English", "eng"},   {"French", "fr"},   {"German", "gr"},
      {"Indonesian", "ido"}, {"Italian", "it"}, {"Japanese", "jp"},   {"Polish", "pl"},   {"Portuguese", "pt-br"},
      {"Romanian", "ro"},  {"Russian", "rus"},  {"Spanish", "es"},    {"Thai", "thai"},   {"Turkish", "tr"},
      {"Ukrainian", "uk"},
  };
  (void)engine::Prefs().SetInt(SetLanguages::kIdioma, 12);  // a choice made in an earlier run
  // Neighbouring cases expect different codes, so a flag or language left over from the previous
  // run fails the check. The 12 stored beforehand would give "ms" if it won over the device.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    Start(c.device);
    EXPECT_EQ(Language(), c.code);
    EXPECT_EQ(Flag(), c.code);
    EXPECT_FALSE(painel->ActiveSelf());
    EXPECT_EQ(engine::Prefs().GetInt(SetLanguages::kIdioma, 0), 12);
  }
  EXPECT_EQ(text->text, "Play");  // Ukrainian, not yet translated, shows English
  Start("Portuguese");
  EXPECT_EQ(text->text, "Jogar");
}

TEST_F(SetLanguagesTest, AnUnknownDeviceOpensThePanelUntilHindiOrMalayIsChosen) {
  SetLanguages& first = Start("Chinese");
  EXPECT_TRUE(painel->ActiveSelf());
  EXPECT_EQ(Language(), "eng");
  EXPECT_EQ(Flag(), "none");
  EXPECT_FALSE(engine::Prefs().HasKey(SetLanguages::kIdioma));

  // English and Portuguese last only for this run, and the panel stays up after a choice.
  first.SetLanguage(1);
  EXPECT_EQ(Language(), "pt-br");
  EXPECT_EQ(Flag(), "pt-br");
  EXPECT_EQ(text->text, "Jogar");
  first.SetLanguage(0);
  EXPECT_EQ(text->text, "Play");
  EXPECT_TRUE(painel->ActiveSelf());
  EXPECT_FALSE(engine::Prefs().HasKey(SetLanguages::kIdioma));
  // Hidden by hand, so that only the next run can be what shows it again.
  painel->SetActive(false);
  Start("Chinese");
  EXPECT_TRUE(painel->ActiveSelf());

  // Index 12 ("ms") is written to the store, unlike 0 and 1 above, so the next run takes it and
  // leaves the panel hidden.
  Start("Chinese").SetLanguage(12);
  EXPECT_EQ(engine::Prefs().GetInt(SetLanguages::kIdioma, 0), 12);
  painel->SetActive(false);
  Start("Chinese");
  EXPECT_FALSE(painel->ActiveSelf());
  EXPECT_EQ(Language(), "ms");
  EXPECT_EQ(Flag(), "ms");
  selector->SetLanguage(11);
  EXPECT_EQ(engine::Prefs().GetInt(SetLanguages::kIdioma, 0), 11);
  EXPECT_EQ(Language(), "hi");
}

TEST_F(SetLanguagesTest, AnIndexOutsideTheTableChangesNothing) {
  // The table has eighteen codes, 0 to 17, so 18 is the first index past its end and -1 the last
  // before its start.
  for (int stored : {18, -1, 1000}) {
    SCOPED_TRACE(stored);
    (void)engine::Prefs().SetInt(SetLanguages::kIdioma, stored);
    SetLanguages& s = Start("Chinese");
    EXPECT_EQ(Language(), "eng");
    EXPECT_EQ(Flag(), "none");
    s.SetLanguage(stored);
    // -5 matches none of the stored values, so a write by this call would show in the store check
    // below.
    s.SetLanguage(-5);
    EXPECT_EQ(Language(), "eng");
    EXPECT_EQ(engine::Prefs().GetInt(SetLanguages::kIdioma, 0), stored);
  }
}

}  // namespace
}  // namespace game
