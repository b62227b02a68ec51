// The localization tables the game ships: every one is a table, every one has English's keys, and
// English and Portuguese have a text for every caption the scenes are written with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/text.hpp"
#include "platform/localization/localization.hpp"
#include "platform/localization/localization_table.hpp"
#include "platform/localization/localized_text.hpp"

namespace content {
namespace {

namespace fs = std::filesystem;
using platform::localization::LocalizationTable;

// The language selector's eighteen codes.
const std::vector<std::string> kCodes = {"eng", "pt-br", "es", "fr", "it", "rus", "jp", "gr", "thai",
                                         "ido", "tr",    "hi", "ms", "ar", "af",  "ro", "pl", "uk"};

const fs::path kShipped = CARRO_LOCALIZATION_DIR;

LocalizationTable ReadShipped(const std::string& code) {
  std::ifstream in(kShipped / (code + ".json"), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  LocalizationTable table;
  std::string error;
  EXPECT_TRUE(in) << code << ".json is missing";
  EXPECT_TRUE(platform::localization::ParseLocalizationTable(text.str(), code, &table, &error)) << code << ": " << error;
  return table;
}

std::set<std::string> Keys(const LocalizationTable& t) {
  std::set<std::string> keys;
  for (const auto& [k, v] : t.texts) keys.insert(k);
  return keys;
}

bool HasLetter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) || c >= 0x80; });
}

// Every Text of every scene, shown or hidden, as its builder leaves it.
template <class Visit>
void ForEachSceneText(Visit visit) {
  engine::World world;
  RegisterAll(world);
  for (const std::string& scene : world.SceneNames()) {
    world.LoadScene(scene);
    for (engine::GameObject* root : world.GetSceneByName(scene)->RootObjects())
      for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) visit(scene, *text);
  }
}

// What the scenes are written with: the key of every localized text, and every other text that
// has a letter in it (a "<" or a number is the same in every language). Texts the game writes
// while it runs (a version, a progress) start empty.
std::set<std::string> SceneCaptions() {
  std::set<std::string> captions;
  ForEachSceneText([&](const std::string&, engine::Text& text) {
    const auto* localized = text.gameObject().GetComponent<platform::localization::LocalizedText>();
    if (localized && !localized->key.empty())
      captions.insert(localized->key);
    else if (HasLetter(text.text))
      captions.insert(text.text);
  });
  return captions;
}

TEST(LocalizationTablesTest, EveryLanguageShipsATableWithEnglishsKeys) {
  const std::set<std::string> english = Keys(ReadShipped("eng"));
  ASSERT_FALSE(english.empty());
  for (const std::string& code : kCodes) {
    SCOPED_TRACE(code);
    const LocalizationTable table = ReadShipped(code);
    EXPECT_FALSE(table.name.empty());
    EXPECT_EQ(Keys(table), english);
  }
  // Nothing beside them: a table the selector cannot choose is a file nobody translates.
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(kShipped)) files.insert(entry.path().filename().string());
  std::set<std::string> expected;
  for (const std::string& code : kCodes) expected.insert(code + ".json");
  EXPECT_EQ(files, expected);
}

TEST(LocalizationTablesTest, EnglishAndPortugueseAreComplete) {
  for (const char* code : {"eng", "pt-br"}) {
    SCOPED_TRACE(code);
    for (const auto& [key, text] : ReadShipped(code).texts) EXPECT_FALSE(text.empty()) << key;
  }
}

TEST(LocalizationTablesTest, EveryCaptionOfTheScenesHasItsKey) {
  const std::set<std::string> keys = Keys(ReadShipped("eng"));
  std::string missing;
  for (const std::string& caption : SceneCaptions())
    if (!keys.count(caption) && !keys.count(platform::localization::NumberedKey(caption)))
      missing += "  \"" + caption + "\"\n";
  EXPECT_TRUE(missing.empty()) << "captions without a key in content/Localization (add them to every table, with "
                                  "the English and the Portuguese text; \"Som {0}\" serves \"Som 1\", \"Som 2\"...):\n"
                               << missing;
}

// Every caption on screen follows the language: a text with words that keeps them in every
// language is one a player cannot read.
TEST(LocalizationTablesTest, EveryCaptionOfTheScenesIsLocalized) {
  std::string fixed;
  ForEachSceneText([&](const std::string& scene, engine::Text& text) {
    const auto* localized = text.gameObject().GetComponent<platform::localization::LocalizedText>();
    if (HasLetter(text.text) && (!localized || localized->key.empty()))
      fixed += "  " + scene + ": " + text.gameObject().name + " \"" + text.text + "\"\n";
  });
  EXPECT_TRUE(fixed.empty()) << "texts without a LocalizedText (build them with NovoTexto, NovoBotao or NovoToggle):\n"
                             << fixed;
}

// The program finds the tables beside it, as the build copies them there.
TEST(LocalizationTablesTest, TheBuiltProgramsTablesAreTheShippedOnes) {
  engine::World world;
  engine::LogCapture log;
  EXPECT_TRUE(platform::localization::Localization::Current().Read());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  std::vector<std::string> sorted = kCodes;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(platform::localization::Localization::Current().Languages(), sorted);
}

}  // namespace
}  // namespace content
