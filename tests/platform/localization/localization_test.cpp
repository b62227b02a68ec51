/*
 * Checks translation from the JSON text of one language up to the texts on screen. Parsing is
 * tested by itself first; the fixture then writes four small tables into a temporary folder and
 * points the current Localization at it. Texts made by NewText carry a key and are refreshed when
 * the tables are read or the language changes. A lookup falls back from the chosen language to
 * English and then to the key itself, and the log tests fix how often each fallback is reported.
 */
#include "platform/localization/localization.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/text.hpp"
#include "platform/localization/localization_table.hpp"
#include "platform/localization/localized_text.hpp"
#include "tests/engine/prefs/prefs_test_support.hpp"

namespace platform::localization {
namespace {

TEST(LocalizationTableTest, ReadsATableAndSaysWhereABadOneGoesWrong) {
  LocalizationTable table;
  std::string error;
  ASSERT_TRUE(ParseLocalizationTable(R"({"language": "gr", "name": "Deutsch", "texts": {"Sair": "Beenden", "Jogar": ""}})",
                                     "gr", &table, &error))
      << error;
  EXPECT_EQ(table.code, "gr");
  EXPECT_EQ(table.name, "Deutsch");
  EXPECT_EQ(table.texts.at("Sair"), "Beenden");
  // An empty text is valid and is kept in the table; it counts as untranslated only when it is
  // looked up.
  EXPECT_EQ(table.texts.at("Jogar"), "");

  struct Bad {
    const char* name;
    const char* json;
    const char* error;
  };
  // Lines and columns count from 1. In 'not_json' the trailing comma is column 21, and the error
  // points at the brace after it, column 22.
  const std::vector<Bad> cases = {
      {"not_json", "{\n  \"language\": \"gr\",\n  \"texts\": {\"a\": \"b\",}\n}", "not JSON at line 3, column 22"},
      {"empty", "", "not JSON at line 1, column 1"},
      {"number_overflow", R"({"language": "gr", "texts": {}, "x": 1e999})", "not JSON: a number too large to read"},
      {"array", "[]", "a table is one JSON object"},
      {"no_language", R"({"texts": {}})", "'language' must be the language's code"},
      {"other_language", R"({"language": "de", "texts": {}})", "the file is named for 'gr' but says 'language': 'de'"},
      {"no_texts", R"({"language": "gr"})", "'texts' must be an object of key: text"},
      {"text_not_string", R"({"language": "gr", "texts": {"Sair": 3}})", "the text of 'Sair' is not a string"},
      {"typo_field", R"({"language": "gr", "text": {}})", "unknown field 'text'"},
      {"name_not_text", R"({"language": "gr", "name": 1, "texts": {}})", "'name' must be a text"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.name);
    LocalizationTable untouched;
    // A marker that shows the output table is not touched when parsing fails, even if the fault
    // comes late in the text.
    untouched.code = "kept";
    std::string why;
    EXPECT_FALSE(ParseLocalizationTable(c.json, "gr", &untouched, &why));
    EXPECT_EQ(why, c.error);
    EXPECT_EQ(untouched.code, "kept");
  }
}

// A folder of tables and a world with texts that show them.
class LocalizationTest : public ::testing::Test {
 protected:
  LocalizationTest() {
    // The tables differ on purpose: only English has 'Porta 5' as a key of its own, and only
    // English and pt-br have 'Loja' and 'Aro {0}'. Filling a gap here changes what the fallback
    // and log tests expect.
    Write("eng", R"({"language": "eng", "name": "English", "texts": {"Sair": "Exit", "Jogar": "Play", "Loja": "Shop",
                     "Porta {0}": "Door {0}", "Porta 5": "Boot", "Aro {0}": "{0}-inch rim"}})");
    Write("pt-br", R"({"language": "pt-br", "name": "Português", "texts": {"Sair": "Sair", "Jogar": "Jogar", "Loja": "Loja",
                       "Porta {0}": "Porta {0}", "Aro {0}": "Aro {0}"}})");
    // Untranslated: "Jogar" empty, "Loja" and "Aro {0}" absent.
    Write("rus", R"({"language": "rus", "name": "Русский", "texts": {"Sair": "Выход", "Jogar": "", "Porta {0}": "Дверь {0}"}})");
    Write("tr", R"({"language": "tr", "name": "Türkçe", "texts": {"Sair": "Çıkış", "Jogar": ""}})");
    Localization::Current().folder = folder.Path();
  }

  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // the tables are read.
  void Write(const std::string& code, const std::string& json) { std::ofstream(folder / (code + ".json")) << json; }

  // The key also serves as the object's name and as the first text, so an untouched text and a
  // missing translation look the same. Under an inactive parent the text does not wake until that
  // parent is shown.
  engine::Text& NewText(const std::string& key, engine::GameObject* parent = nullptr) {
    engine::GameObject* go = world.CreateGameObject(key, parent ? &parent->transform() : nullptr);
    auto* text = go->AddComponent<engine::Text>();
    text->text = key;
    go->AddComponent<LocalizedText>()->SetKey(key);
    return *text;
  }

  // Declared before the world, so the folder is made first and removed last.
  engine::test::TempFolder folder;
  engine::World world;
  Localization& l10n = Localization::Current();
};

TEST_F(LocalizationTest, ReadsEveryTableAndStartsInEnglish) {
  engine::LogCapture log;
  EXPECT_TRUE(l10n.Read());
  EXPECT_EQ(l10n.Languages(), (std::vector<std::string>{"eng", "pt-br", "rus", "tr"}));
  EXPECT_EQ(l10n.Language(), "eng");
  EXPECT_EQ(l10n.Get("Sair"), "Exit");
  EXPECT_EQ(l10n.Table("pt-br")->name, "Português");
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LocalizationTest, ANumberedKeyTakesItsNumberedForm) {
  l10n.Read();
  struct Case {
    const char* language;
    const char* key;
    const char* text;
  };
  // The exact key is tried first, then the form with {0}. For 'Porta 12' in rus, 'Porta {0}' gives
  // 'Дверь {0}' and the number goes back in as 'Дверь 12'. 'Janela 2' has no form in either
  // language, so the key is shown.
  const std::vector<Case> cases = {
      {"eng", "Porta 3", "Door 3"},
      {"eng", "Porta 5", "Boot"},  // a key of its own comes first
      {"eng", "Aro 17", "17-inch rim"},
      {"rus", "Porta 12", "Дверь 12"},
      {"rus", "Aro 20", "20-inch rim"},  // the numbered form falls back to English too
      {"eng", "Porta", "Porta"},         // no number: no form
      {"eng", "Porta 3a", "Porta 3a"},
      {"eng", "Janela 2", "Janela 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.key);
    l10n.SetLanguage(c.language);
    EXPECT_EQ(l10n.Get(c.key), c.text);
  }
  EXPECT_EQ(NumberedKey("Som 12"), "Som {0}");
  // An empty result means there is no numbered form: there must be a name before the space and a
  // number after it.
  EXPECT_EQ(NumberedKey(" 12"), "");
  EXPECT_EQ(NumberedKey("Som "), "");
}

TEST_F(LocalizationTest, ABadFileIsLeftOutAndTheOthersAreTaken) {
  Write("gr", R"({"language": "gr", "texts": {"Sair": }})");
  std::ofstream(folder / "notes.txt") << "not a table";
  engine::LogCapture log;
  // False tells that something was left out, not that nothing was read: the four good tables are
  // still in use.
  EXPECT_FALSE(l10n.Read());
  EXPECT_EQ(l10n.Languages(), (std::vector<std::string>{"eng", "pt-br", "rus", "tr"}));
  // Column 38 is the closing brace that stands where the value of 'Sair' should be.
  EXPECT_TRUE(log.Contains("localization: left out " + (folder / "gr.json").string() + ": not JSON at line 1, column 38"))
      << log.Entries().front().text;
  // Chosen anyway, it shows English.
  l10n.SetLanguage("gr");
  EXPECT_EQ(l10n.Get("Sair"), "Exit");
}

TEST_F(LocalizationTest, EveryTextShowsTheLanguageChosenShownOrHidden) {
  engine::Text& sair = NewText("Sair");
  engine::GameObject* panel = world.CreateGameObject("Painel");
  engine::Text& jogar = NewText("Jogar", panel);
  // This text was already awake when its panel was hidden, so it must keep following changes of
  // language while out of sight.
  panel->SetActive(false);
  // Woken later, under a panel hidden until then.
  engine::GameObject* later = world.CreateGameObject("Depois");
  later->SetActive(false);
  engine::Text& loja = NewText("Loja", later);

  l10n.Read();
  EXPECT_EQ(sair.text, "Exit");
  EXPECT_EQ(jogar.text, "Play");
  l10n.SetLanguage("pt-br");
  EXPECT_EQ(sair.text, "Sair");
  EXPECT_EQ(jogar.text, "Jogar");
  l10n.SetLanguage("rus");
  EXPECT_EQ(sair.text, "Выход");
  // The rus entry is empty, so the English text is shown and not a blank.
  EXPECT_EQ(jogar.text, "Play");
  // Wakes after the language was chosen, so it has to look up its text by itself; 'Loja' is absent
  // in rus and gives 'Shop'.
  later->SetActive(true);
  EXPECT_EQ(loja.text, "Shop");

  // A text changed to another key, and one destroyed, between two changes of language.
  sair.gameObject().GetComponent<LocalizedText>()->SetKey("Loja");
  // A new key takes effect at once, without another change of language.
  EXPECT_EQ(sair.text, "Shop");
  world.Destroy(&jogar.gameObject());
  // Completes the destruction, so the next change of language must no longer reach that text.
  world.FlushDestroyed();
  l10n.SetLanguage("eng");
  EXPECT_EQ(sair.text, "Shop");
  EXPECT_EQ(loja.text, "Shop");
}

TEST_F(LocalizationTest, AMissingKeyShowsItselfAndIsLoggedOnce) {
  l10n.Read();
  engine::LogCapture log;
  engine::Text& a = NewText("Garagem");
  engine::Text& b = NewText("Garagem");
  l10n.SetLanguage("pt-br");
  l10n.SetLanguage("rus");
  EXPECT_EQ(a.text, "Garagem");
  EXPECT_EQ(b.text, "Garagem");
  // Two texts and two changes of language still give one entry. Moving to rus adds no 'not
  // translated' notice either, since the key is missing in English as well and no text here uses
  // the keys rus lacks.
  EXPECT_EQ(log.Entries().size(), 1u);
  EXPECT_TRUE(log.Contains("localization: no text for the key 'Garagem'"));
}

TEST_F(LocalizationTest, UntranslatedTextsFallBackToEnglishLoggedOncePerLanguage) {
  l10n.Read();
  engine::Text& jogar = NewText("Jogar");
  engine::Text& loja = NewText("Loja");
  engine::LogCapture log;
  // Returns to rus and tr to show that the notice is not repeated. pt-br has both keys and adds
  // none, so five changes leave two entries, one for each language with gaps.
  for (const char* code : {"rus", "tr", "rus", "pt-br", "tr"}) l10n.SetLanguage(code);
  EXPECT_EQ(jogar.text, "Play");
  EXPECT_EQ(loja.text, "Shop");
  ASSERT_EQ(log.Entries().size(), 2u);
  EXPECT_EQ(log.Entries()[0].text, "localization: texts not translated to 'rus' show in English (the first: 'Jogar')");
  EXPECT_EQ(log.Entries()[1].text, "localization: texts not translated to 'tr' show in English (the first: 'Jogar')");
}

TEST_F(LocalizationTest, ALanguageWithoutATableShowsEnglishAndIsToldOnce) {
  l10n.Read();
  engine::Text& sair = NewText("Sair");
  engine::LogCapture log;
  l10n.SetLanguage("zz");
  l10n.SetLanguage("zz");
  // The chosen code is kept even though it has no table; only the texts fall back.
  EXPECT_EQ(l10n.Language(), "zz");
  EXPECT_EQ(sair.text, "Exit");
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].text, "localization: no table for language 'zz'; its texts show in English");
}

TEST_F(LocalizationTest, ATextWokenBeforeAnyoneReadTheTablesReadsThem) {
  engine::LogCapture log;
  // Needs a Localization that has not read anything yet, so no read may carry over from an earlier
  // test.
  EXPECT_FALSE(l10n.HasRead());
  engine::Text& sair = NewText("Sair");
  EXPECT_TRUE(l10n.HasRead());
  EXPECT_EQ(sair.text, "Exit");
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LocalizationTest, NoFolderIsAnErrorAndTextsShowTheirKeys) {
  l10n.folder = folder / "nowhere";
  engine::Text& sair = NewText("Sair");
  // Capture begins after the text was made, so the entry checked below comes from the explicit
  // Read.
  engine::LogCapture log;
  EXPECT_FALSE(l10n.Read());
  EXPECT_TRUE(l10n.Languages().empty());
  EXPECT_EQ(sair.text, "Sair");
  EXPECT_TRUE(log.Contains("localization: no tables: '" + (folder / "nowhere").string() + "' is not a folder"));
}

}  // namespace
}  // namespace platform::localization
