#pragma once
// What the car tests share: a car template with the object layout the car's operations rely on,
// the scene a car expects around it, a preferences store that records every write, and small
// readers of what the car shows.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/memory_prefs_store.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "game/audio/mixer_controller_som.hpp"
#include "game/car/carro.hpp"
#include "game/car/texturas_som.hpp"
#include "game/car/hub_carro.hpp"
#include "game/save/save_controller.hpp"

namespace game::test {

// The template's choices. Counts are of models: the fixture adds the rim holder's extra child and
// the sound holder's child 0 (no sound system) itself.
struct ModeloCarro {
  int idCarro = 1;
  bool carroMenu = false;
  int qtdAros = 4;    // rim models 0..3, then one child that is no rim
  int qtdSons = 2;    // sound-system models 1..2 after child 0
  int qtdForros = 3;  // door-panel variants per door
  int qtdRoncos = 3;  // engine-roar variants
  int qtdPortas = 4;
  int qtdSkins = 3;  // skinsTextura entries (entry 0 unused by the car)
  int rodaPadrao = 1;
  int tamanhoPneu = 4;
  int roncoInicial = 1;
  float posRodaFrenteInit = 0.1f;
  float posRodaTrasInit = 0.2f;
  bool portaMalaAbafaSom = false;
  bool comControle = true;        // the vehicle controller on the car's object
  bool comMateriaisCorpo = true;  // false: the body lacks CorCarro, CorVidro and RetrovisorFuncional
  bool comSkinItem = true;
};

// The walking character as the car sees it, without the character's code.
struct JogadorDeTeste final : engine::Component, JogadorCarro {
  engine::Ref<engine::GameObject> player;
  engine::GameObject* ObjetoJogador() const override { return player.Get(); }
};

// The objects around a car.
struct Cena {
  SaveController* save = nullptr;
  MixerControllerSOM* mixer = nullptr;
  TexturasSom* texturas = nullptr;
  JogadorDeTeste* personagem = nullptr;
  engine::Animator* animadorJogador = nullptr;
  engine::Camera* camera = nullptr;
};

// Store, music mixer controller (mixer exposing "abafado" 5000), texture lists, character with its
// animator, main camera. Made directly in the active scene, so they are awake before any car.
Cena CriarCena(engine::World& world, int qtdTexturas = 6, int qtdAltoFalantes = 2);

// Registers a template built from the model and instantiates it; the car is awake, not yet started.
Carro* CriarCarro(engine::World& world, const ModeloCarro& modelo = {}, const std::string& nome = "CarroTeste");

// The shared material or texture asset of that name, made on first use.
engine::Material* Material(engine::World& world, std::string_view nome);
engine::Texture* Textura(engine::World& world, std::string_view nome);

// ---- readers --------------------------------------------------------------------------------

// The renderer's own copy of a material asset ("<nome> (Instance)"); fails the test when absent.
engine::Material* Copia(engine::Renderer* renderer, std::string_view nome);
// activeSelf of each child of the object.
std::vector<bool> Ativos(const engine::GameObject* holder);
// Only child `indice` of the first `qtd` children is active.
std::vector<bool> SoAtivo(int qtd, int indice);
engine::GameObject* Filho(const engine::Ref<engine::GameObject>& objeto, int indice);
float Abafado(const Cena& cena);

// ---- a store that records every write -------------------------------------------------------

using ValorGravado = std::variant<int, float, std::string>;
struct Escrita {
  std::string key;
  ValorGravado valor;
  bool operator==(const Escrita&) const = default;
};

class GravadorPrefs final : public engine::PrefsStore {
 public:
  explicit GravadorPrefs(std::unique_ptr<engine::PrefsStore> dentro = std::make_unique<engine::MemoryPrefsStore>())
      : dentro_(std::move(dentro)) {}

  bool SetInt(std::string_view key, int value) override;
  bool SetFloat(std::string_view key, float value) override;
  bool SetString(std::string_view key, std::string_view value) override;
  int GetInt(std::string_view key, int defaultValue = 0) const override { return dentro_->GetInt(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
    return dentro_->GetFloat(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
    return dentro_->GetString(key, defaultValue);
  }
  bool HasKey(std::string_view key) const override { return dentro_->HasKey(key); }
  bool DeleteKey(std::string_view key) override;
  bool DeleteAll() override;

  std::vector<Escrita> escritas;  // in order, deletions as the text "<apagada>"

 private:
  std::unique_ptr<engine::PrefsStore> dentro_;
};

// Installs a recording store on the world (over a fresh memory store) and returns it.
GravadorPrefs* InstalarGravador(engine::World& world);

// Runs a change the car must refuse and checks that it stored nothing and logged one warning.
void ConferirRecusa(GravadorPrefs& gravador, const std::function<void()>& mudar);

// The common ground of the car tests: a world, the scene, and a car started with one step.
class CarroTeste : public ::testing::Test {
 protected:
  static constexpr float kPasso = 0.02f;

  // Created, then one frame so that it starts (and Init runs).
  Carro* Iniciar(const ModeloCarro& modelo = {}, const std::string& nome = "CarroTeste") {
    Carro* carro = CriarCarro(world, modelo, nome);
    world.Step(kPasso);
    return carro;
  }

  engine::World world;
  Cena cena = CriarCena(world);
};

}  // namespace game::test
