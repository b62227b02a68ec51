/*
 * Checks how PersonagemController turns a stored skin number and the clothes number kept for that
 * skin into a mesh and a texture on the body. Apart from the first test, each one builds a
 * CenaPersonagem, may write preferences, and then calls Step, whose first run starts the
 * controller and reads them. Later choices go through TrocarSkinPersonagem and
 * TrocarRoupaPersonagem, and both the renderer and the preferences are examined, because an
 * out-of-range number is stored as given while entry 0 or nothing is shown. The last test carries
 * the choices from one world to another through an SQLite file.
 */
#include "game/character/personagem_controller.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/memory_prefs_store.hpp"
#include "engine/prefs/sqlite_prefs_store.hpp"
#include "engine/render/material.hpp"
#include "game/save/save_controller.hpp"
#include "tests/engine/prefs/prefs_test_support.hpp"

namespace game {
namespace {

constexpr float kPasso = 1.0f / 60.0f;

// Names the texture assets in the fixture and the expected ones in the tests, so both sides agree:
// Textura(3, 6) is "Skin3Roupa6".
std::string Textura(int skin, int roupa) { return "Skin" + std::to_string(skin) + "Roupa" + std::to_string(roupa); }

// A character as its template would make it: four body meshes, seven clothes textures per skin,
// the body wearing the shared material "Roupa", the blob shadow under the player. Awake, not
// started: the first Step starts it.
struct CenaPersonagem {
  struct Opcoes {
    // Fewer than 4 leaves the higher skins without a mesh, while their clothes lists stay filled.
    int qtdMalhas = 4;
    // Only the list of skin 0 can be shortened; the other three hold seven textures.
    int qtdRoupasSkin0 = 7;
    // When false there is no SaveController, but the world still has a preferences store, which a
    // test can inspect for stray writes.
    bool comSave = true;
  };

  explicit CenaPersonagem(Opcoes o) : CenaPersonagem(o, nullptr) {}
  CenaPersonagem() : CenaPersonagem(Opcoes{}) {}
  // On a store of the caller's (the SQLite file).
  CenaPersonagem(Opcoes o, std::unique_ptr<engine::PrefsStore> store) {
    // The store goes in before any component exists, so nothing can read or write the world's
    // previous store first. With a null store the world keeps the one it has.
    if (store) world.SetPrefs(std::move(store));
    if (o.comSave) world.CreateGameObject("SaveController")->AddComponent<SaveController>();
    roupaCompartilhada = world.CreateAsset<engine::Material>("Roupa");

    engine::GameObject* raiz = world.CreateGameObject("Personagem");
    controller = raiz->AddComponent<PersonagemController>();
    engine::GameObject* jogador = world.CreateGameObject("Jogador", &raiz->transform());
    jogador->transform().localPosition = {5, 0, 5};
    corpo = world.CreateGameObject("Corpo", &jogador->transform())->AddComponent<engine::SkinnedMeshRenderer>();
    // A name outside the "Skin" series, so a test can tell that the controller left the mesh
    // alone.
    corpo->sharedMesh = "Original";
    corpo->sharedMaterials.emplace_back(roupaCompartilhada);
    sombra = world.CreateGameObject("Sombra", &jogador->transform());
    sombra->transform().localPosition = {0, 0.05f, 0};

    PersonagemController& c = *controller;
    // The component is already awake when these fields are filled in, so the controller can rely
    // on them from its start onwards, not in its wake.
    c.personagem.player = jogador;
    c.personagem.personagemSkined = corpo;
    c.sombra.sombraPlayer = &sombra->transform();
    for (int s = 0; s < o.qtdMalhas; ++s) c.meshSkins.skinPadrao.push_back("Skin" + std::to_string(s));
    // The lists are separate fields; this array gives them an index equal to the skin number, so
    // one loop can fill them all.
    std::vector<engine::Ref<engine::Texture>>* listas[] = {&c.texturaSkin.SkinPadrao01, &c.texturaSkin.SkinPadrao02,
                                                           &c.texturaSkin.SkinPadrao03, &c.texturaSkin.SkinPadrao04};
    for (int s = 0; s < 4; ++s)
      for (int r = 0; r < (s == 0 ? o.qtdRoupasSkin0 : 7); ++r)
        listas[s]->emplace_back(world.CreateAsset<engine::Texture>(Textura(s, r), 256, 256));
  }

  // A destructor body runs before the members are destroyed, so the world is still there to take
  // the replacement store.
  ~CenaPersonagem() { world.SetPrefs(std::make_unique<engine::MemoryPrefsStore>()); }  // closes a file

  const std::string& Malha() const { return corpo->sharedMesh; }
  // The texture the body wears, "" for none.
  std::string Roupa() {
    // Reads through Materials(), since the clothes are put on the body's own copy and the shared
    // material stays bare. Calling front() needs at least one material, which the constructor
    // supplies.
    const engine::Texture* t = corpo->Materials().front()->MainTexture().Get();
    return t ? t->name : "";
  }
  // The default of -99 marks a key that was never written. No test stores that number, so a
  // missing key can't pass for a stored 0, -1 or -2.
  int Guardado(const std::string& key) { return world.Prefs().GetInt(key, -99); }
  engine::PrefsStore& Prefs() { return world.Prefs(); }

  // Owns the scene; the pointers below only borrow from it and must not be used after it is gone.
  engine::World world;
  engine::Material* roupaCompartilhada = nullptr;
  PersonagemController* controller = nullptr;
  engine::SkinnedMeshRenderer* corpo = nullptr;
  engine::GameObject* sombra = nullptr;
};

TEST(PersonagemControllerTest, WakingMakesItTheInstanceUntilItsObjectIsDestroyed) {
  engine::World world;
  EXPECT_EQ(PersonagemController::Instance(), nullptr);
  engine::GameObject* go = world.CreateGameObject("PersonagemController");
  auto* controller = go->AddComponent<PersonagemController>();
  EXPECT_EQ(PersonagemController::Instance(), controller);
  EXPECT_EQ(controller->personagem.numMeshSkinEscolhido, 0);
  EXPECT_EQ(controller->personagem.numRoupaEscolhida, 0);

  world.Destroy(go);
  // The instance is expected to be null only once the pending destruction has been carried out.
  world.FlushDestroyed();
  EXPECT_EQ(PersonagemController::Instance(), nullptr);
}

TEST(PersonagemControllerTest, WithNothingStoredStartShowsSkin0InClothes0AndStoresBoth) {
  CenaPersonagem cena;
  cena.world.Step(kPasso);
  EXPECT_EQ(cena.Malha(), "Skin0");
  EXPECT_EQ(cena.Roupa(), Textura(0, 0));
  // Start has to write the defaults itself: had it only shown them, this would read -99.
  EXPECT_EQ(cena.Guardado("SkinPersonagem_"), 0);
  EXPECT_EQ(cena.Guardado("RoupaPersonagem_0"), 0);
}

TEST(PersonagemControllerTest, StartShowsTheStoredSkinInTheClothesStoredForIt) {
  CenaPersonagem cena;
  cena.Prefs().SetInt("SkinPersonagem_", 3);
  cena.Prefs().SetInt("RoupaPersonagem_3", 6);
  // A decoy: if start looked up the clothes of skin 0 instead of skin 3, the body would wear
  // "Skin3Roupa2".
  cena.Prefs().SetInt("RoupaPersonagem_0", 2);
  cena.world.Step(kPasso);
  EXPECT_EQ(cena.controller->personagem.numMeshSkinEscolhido, 3);
  EXPECT_EQ(cena.controller->personagem.numRoupaEscolhida, 6);
  EXPECT_EQ(cena.Malha(), "Skin3");
  EXPECT_EQ(cena.Roupa(), Textura(3, 6));
}

TEST(PersonagemControllerTest, ChoicesShowTheirEntryOrEntry0AndAreStoredAsGiven) {
  struct Caso {
    const char* nome;
    // Runs after the first Step, so each case begins with skin 0 in clothes 0 already shown and
    // stored.
    std::function<void(CenaPersonagem&)> escolher;
    std::string malha;
    std::string roupa;
    std::vector<std::pair<std::string, int>> guardado;
  };
  const std::vector<Caso> casos = {
      {"skin 2 with clothes 5 stored for it",
       [](CenaPersonagem& c) {
         // Must be stored before the skin changes, because the change is what looks the clothes
         // up.
         c.Prefs().SetInt("RoupaPersonagem_2", 5);
         c.controller->TrocarSkinPersonagem(2);
       },
       "Skin2", Textura(2, 5), {{"SkinPersonagem_", 2}, {"RoupaPersonagem_2", 5}}},
      // No clothes list for skin 4: the body keeps the clothes of skin 0 from the start.
      {"skin 4", [](CenaPersonagem& c) { c.controller->TrocarSkinPersonagem(4); }, "Skin0", Textura(0, 0),
       {{"SkinPersonagem_", 4}, {"RoupaPersonagem_4", 0}}},
      {"skin -1", [](CenaPersonagem& c) { c.controller->TrocarSkinPersonagem(-1); }, "Skin0", Textura(0, 0),
       {{"SkinPersonagem_", -1}}},
      {"clothes 7 on skin 1",
       [](CenaPersonagem& c) {
         c.controller->TrocarSkinPersonagem(1);
         // Seven textures have indices 0 to 6, so 7 is the first one past the end: entry 0 is
         // shown and 7 is stored.
         c.controller->TrocarRoupaPersonagem(7);
       },
       "Skin1", Textura(1, 0), {{"SkinPersonagem_", 1}, {"RoupaPersonagem_1", 7}}},
      {"clothes -2 on skin 3",
       [](CenaPersonagem& c) {
         c.controller->TrocarSkinPersonagem(3);
         c.controller->TrocarRoupaPersonagem(-2);
       },
       "Skin3", Textura(3, 0), {{"RoupaPersonagem_3", -2}}},
      {"clothes 6 on skin 3",
       [](CenaPersonagem& c) {
         c.controller->TrocarSkinPersonagem(3);
         // 6 is the last valid index. The 0 that start stored for skin 0 must survive, as a choice
         // of clothes belongs to the current skin only.
         c.controller->TrocarRoupaPersonagem(6);
       },
       "Skin3", Textura(3, 6), {{"RoupaPersonagem_3", 6}, {"RoupaPersonagem_0", 0}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // A new world for each case keeps the numbers stored by one from reaching the next.
    CenaPersonagem cena;
    cena.world.Step(kPasso);
    caso.escolher(cena);
    EXPECT_EQ(cena.Malha(), caso.malha);
    EXPECT_EQ(cena.Roupa(), caso.roupa);
    for (const auto& [key, valor] : caso.guardado) EXPECT_EQ(cena.Guardado(key), valor) << key;
  }
}

TEST(PersonagemControllerTest, EachSkinKeepsItsOwnClothes) {
  CenaPersonagem cena;
  cena.world.Step(kPasso);
  PersonagemController& c = *cena.controller;
  c.TrocarRoupaPersonagem(4);
  c.TrocarSkinPersonagem(3);
  // Nothing is stored for skin 3 yet, so it appears in clothes 0 and not in the 4 just chosen for
  // skin 0.
  EXPECT_EQ(cena.Roupa(), Textura(3, 0));
  c.TrocarRoupaPersonagem(2);
  c.TrocarSkinPersonagem(0);
  EXPECT_EQ(cena.Roupa(), Textura(0, 4));
  c.TrocarSkinPersonagem(3);
  EXPECT_EQ(cena.Roupa(), Textura(3, 2));
}

TEST(PersonagemControllerTest, ClothesGoToTheBodysOwnMaterialCopy) {
  CenaPersonagem cena;
  cena.world.Step(kPasso);
  EXPECT_EQ(cena.corpo->Materials().front()->name, "Roupa (Instance)");
  // A texture set on the shared material would show on every renderer using it, so it must still
  // have none.
  EXPECT_FALSE(cena.roupaCompartilhada->MainTexture());
}

TEST(PersonagemControllerTest, StartLeavesTheShadowWhereItIsOutsideTheCharacter) {
  CenaPersonagem cena;
  cena.world.Step(kPasso);
  EXPECT_EQ(cena.sombra->transform().Parent(), nullptr);
  // The player stands at (5, 0, 5) and the shadow's offset is (0, 0.05, 0). Detaching has to keep
  // the world position; keeping the local one would leave the shadow at (0, 0.05, 0).
  EXPECT_LT(engine::Vector3::Distance(cena.sombra->transform().Position(), {5, 0.05f, 5}), 1e-5f);
}

TEST(PersonagemControllerTest, ListsShorterThanPromisedShowEntry0OrNothingWithAWarning) {
  struct Caso {
    const char* nome;
    CenaPersonagem::Opcoes opcoes;
    int skin;
    int roupa;
    std::string malha;
    std::string textura;
  };
  // Mesh and clothes fall back separately. Skin 3 with two meshes shows mesh 0 but still wears
  // "Skin3Roupa0" from its own full list. Clothes 5 out of three become entry 0, and an empty list
  // leaves the body with no texture.
  const std::vector<Caso> casos = {
      {"two meshes, skin 3", {.qtdMalhas = 2}, 3, 0, "Skin0", Textura(3, 0)},
      {"no meshes", {.qtdMalhas = 0}, 1, 0, "Original", Textura(1, 0)},
      {"three clothes on skin 0, clothes 5", {.qtdRoupasSkin0 = 3}, 0, 5, "Skin0", Textura(0, 0)},
      {"no clothes on skin 0", {.qtdRoupasSkin0 = 0}, 0, 2, "Skin0", ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    CenaPersonagem cena(caso.opcoes);
    cena.Prefs().SetInt("SkinPersonagem_", caso.skin);
    cena.Prefs().SetInt("RoupaPersonagem_" + std::to_string(caso.skin), caso.roupa);
    // Capturing begins after the scene is built, so only the first Step is counted. Each case has
    // one list too short, hence exactly one warning.
    engine::LogCapture log;
    cena.world.Step(kPasso);
    EXPECT_EQ(cena.Malha(), caso.malha);
    EXPECT_EQ(cena.Roupa(), caso.textura);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  }
}

TEST(PersonagemControllerTest, WithoutAStoreTheLookIsShownAndTheMissingStoreLoggedOnce) {
  CenaPersonagem cena({.comSave = false});
  engine::LogCapture log;
  cena.world.Step(kPasso);
  cena.controller->TrocarSkinPersonagem(2);
  cena.controller->TrocarRoupaPersonagem(3);
  EXPECT_EQ(cena.Malha(), "Skin2");
  EXPECT_EQ(cena.Roupa(), Textura(2, 3));
  // The start and both choices run without a SaveController, yet only the first of them may log
  // it.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_FALSE(cena.Prefs().HasKey("SkinPersonagem_"));
}

TEST(PersonagemControllerTest, SkinAndClothesComeBackFromTheStoreFile) {
  engine::test::TempFolder pasta;
  const std::filesystem::path arquivo = pasta / "prefs.db";
  // Each call opens a new store on the same path, and the reason is printed if opening fails.
  auto abrir = [&] {
    std::string erro;
    auto store = engine::SqlitePrefsStore::Open(arquivo, &erro);
    EXPECT_TRUE(store) << erro;
    return store;
  };
  {
    // This scene lives in an inner block, so its destructor lets go of the file before the second
    // scene opens it.
    CenaPersonagem cena({}, abrir());
    cena.world.Step(kPasso);
    cena.controller->TrocarSkinPersonagem(1);
    cena.controller->TrocarRoupaPersonagem(3);
    cena.controller->TrocarSkinPersonagem(2);
    cena.controller->TrocarRoupaPersonagem(4);
  }
  CenaPersonagem cena({}, abrir());
  cena.world.Step(kPasso);
  EXPECT_EQ(cena.Malha(), "Skin2");
  EXPECT_EQ(cena.Roupa(), Textura(2, 4));
  // Skin 2 was the last one worn, so finding clothes 3 here shows that the file keeps the clothes
  // of the other skins as well.
  cena.controller->TrocarSkinPersonagem(1);
  EXPECT_EQ(cena.Roupa(), Textura(1, 3));
}

}  // namespace
}  // namespace game
