// The game's ten singletons behind Instance(): each belongs to its world. With two worlds alive
// at once, neither hands out the other's object, and a world that ends takes its own with it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "game/audio/mixer_controller_som.hpp"
#include "game/car/carro.hpp"
#include "game/car/intensidade_cor_vidros.hpp"
#include "game/car/suspensao_ar.hpp"
#include "game/car/texturas_som.hpp"
#include "game/character/personagem_controller.hpp"
#include "game/ads/admob_ads.hpp"
#include "game/frontend/menu_controller.hpp"
#include "game/play/game_controller.hpp"
#include "game/save/save_controller.hpp"

namespace game {
namespace {

using engine::Component;
using engine::World;

struct Singleton {
  std::string nome;
  std::function<Component*(World&)> colocar;  // one in the world, as a scene would place it
  std::function<Component*()> instancia;
  bool criaQuandoFalta = false;  // Instance() makes one when the world has none
};

template <class T>
Singleton De(std::string nome, bool criaQuandoFalta = false) {
  return {std::move(nome),
          [](World& world) -> Component* { return world.CreateGameObject("Unico")->AddComponent<T>(); },
          []() -> Component* { return T::Instance(); }, criaQuandoFalta};
}

std::vector<Singleton> Todos() {
  return {
      De<SaveController>("SaveController"),   De<Carro>("Carro"),
      De<PersonagemController>("PersonagemController"), De<GameController>("GameController"),
      De<MenuController>("MenuController"),   De<MixerControllerSOM>("MixerControllerSOM"),
      De<SuspensaoAr>("SuspensaoAr"),         De<TexturasSom>("TexturasSom"),
      De<IntensidadeCorVidros>("IntensidadeCorVidros"),
      De<AdmobAds>("AdmobAds", /*criaQuandoFalta=*/true),
  };
}

// Which world ends first: the newer one (worlds ending as they nest) or the older one.
enum class Fim { NovoPrimeiro, AntigoPrimeiro };

TEST(InstancesTest, EachWorldHasItsOwnAndLosesItWhenItEnds) {
  for (const Singleton& s : Todos()) {
    for (const Fim fim : {Fim::NovoPrimeiro, Fim::AntigoPrimeiro}) {
      SCOPED_TRACE(s.nome + (fim == Fim::NovoPrimeiro ? ", newer world ends first" : ", older world ends first"));
      auto antigo = std::make_unique<World>();
      engine::LogCapture quieto;  // objects without the scene around them may complain
      Component* doAntigo = s.colocar(*antigo);
      ASSERT_EQ(s.instancia(), doAntigo);

      auto novo = std::make_unique<World>();
      Component* doNovo = nullptr;
      if (s.criaQuandoFalta) {
        doNovo = s.instancia();
        ASSERT_NE(doNovo, nullptr);
      } else {
        EXPECT_EQ(s.instancia(), nullptr) << "the newer world was handed the older one's";
        doNovo = s.colocar(*novo);
      }
      EXPECT_NE(doNovo, doAntigo);
      EXPECT_EQ(s.instancia(), doNovo);
      const engine::Ref<Component> handleAntigo(doAntigo);
      const engine::Ref<Component> handleNovo(doNovo);

      if (fim == Fim::NovoPrimeiro) {
        novo.reset();
        EXPECT_FALSE(handleNovo);
        EXPECT_EQ(s.instancia(), doAntigo);
        antigo.reset();
      } else {
        antigo.reset();
        EXPECT_FALSE(handleAntigo);
        EXPECT_EQ(s.instancia(), doNovo);
        novo.reset();
      }
      EXPECT_EQ(s.instancia(), nullptr) << "no world runs, yet an instance was returned";
    }
  }
}

// The current car and character reach the save store through the context of their own world:
// a second world's store keys by its own car's skin, and the first one's keys come back with it.
TEST(InstancesTest, TheSaveStoreKeysByTheCarOfItsOwnWorld) {
  World antigo;
  SaveController* saveAntigo = antigo.CreateGameObject("SaveController")->AddComponent<SaveController>();
  Carro* carroAntigo = antigo.CreateGameObject("Carro")->AddComponent<Carro>();
  carroAntigo->carroSkin.numSkin = 2;
  carroAntigo->rodas.rodaPadrao = 5;
  PersonagemController* personagemAntigo =
      antigo.CreateGameObject("Personagem")->AddComponent<PersonagemController>();
  personagemAntigo->personagem.numMeshSkinEscolhido = 3;
  {
    World novo;
    SaveController* saveNovo = novo.CreateGameObject("SaveController")->AddComponent<SaveController>();
    saveNovo->SetPeca(1, saveNovo->pecaCarro.somPortaMala, 4);
    saveNovo->SetRoupaPersonagem(6);
    EXPECT_EQ(novo.Prefs().GetInt("som_carro1_0", -1), 4) << "a world without a car keys by skin 0";
    EXPECT_EQ(novo.Prefs().GetInt("RoupaPersonagem_0", -1), 6);
    EXPECT_EQ(saveNovo->GetPeca(1, saveNovo->pecaCarro.roda), 0);

    Carro* carroNovo = novo.CreateGameObject("Carro")->AddComponent<Carro>();
    carroNovo->carroSkin.numSkin = 1;
    saveNovo->SetPeca(1, saveNovo->pecaCarro.somPortaMala, 7);
    EXPECT_EQ(novo.Prefs().GetInt("som_carro1_1", -1), 7);
  }
  saveAntigo->SetPeca(1, saveAntigo->pecaCarro.somPortaMala, 9);
  saveAntigo->SetRoupaPersonagem(2);
  EXPECT_EQ(antigo.Prefs().GetInt("som_carro1_2", -1), 9);
  EXPECT_EQ(antigo.Prefs().GetInt("RoupaPersonagem_3", -1), 2);
  EXPECT_EQ(saveAntigo->GetPeca(1, saveAntigo->pecaCarro.roda), 5);
}

}  // namespace
}  // namespace game
