#pragma once
// Carro: the component on every drivable car's root object (the play scene's car and each showroom
// car of the menu). It holds the car's whole customisation state and knows its moving parts.

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "game/car/carro_dados.hpp"
#include "game/save/save_controller.hpp"

namespace game {

class EventosCarroAnimacao;

// The records are in carro_dados.hpp; each is named here as Carro's own.
class Carro final : public engine::Component {
 public:
  using CarroConfig = CarroDados::CarroConfig;      // identity, body, flags, colours
  using ExtraCarro = CarroDados::ExtraCarro;        // optional roof parts
  using Rodas = CarroDados::Rodas;                  // wheels, rims, suspension
  using TamanhoRodas = CarroDados::TamanhoRodas;    // scale and collider radius per wheel size
  using Sons = CarroDados::Sons;                    // trunk sound system and its LED
  using Portas = CarroDados::Portas;                // doors, door panels, door colliders
  using Neon = CarroDados::Neon;                    // the light under the car
  using Sinalizadores = CarroDados::Sinalizadores;  // headlight colour
  using Player = CarroDados::Player;                // the character's animator and seat points
  using IK = CarroDados::IK;                        // hand and foot anchors for the seated character
  using InitCarro = CarroDados::InitCarro;          // unused colours
  using Ronco = CarroDados::Ronco;                  // engine-roar variants
  using CarroSkin = CarroDados::CarroSkin;          // paint skin and skin item
  using Sombra = CarroDados::Sombra;                // blob shadow

  // ---- the current car (carro.cpp) ------------------------------------------------------------
  // The running world's current car, which every operation on "the car" acts on; null when none.
  static Carro* Instance();
  // Makes `car` current in the running world and hands it to the save store (SaveContext).
  static void SetCurrent(Carro* car);
  // Makes `car` current; the car this is called on plays no part.
  void SetInstance(Carro* car) { SetCurrent(car); }
  // This car's id, skin and defaults as the store keys them, current or not.
  CarroNoSave NoSave() const;

  // ---- lifecycle (carro.cpp, carro_init.cpp, carro_luzes.cpp) ----------------------------------
  // Every car, menu or play, makes itself current when it wakes.
  void Awake() override;
  // Low-memory devices lose the shadow; play cars take it out of the car; then Init.
  void Start() override;
  // The neon pulse and the LED colour cycle.
  void Update() override;
  // Loads and applies every stored value of this car's stored skin, stores the model choices back,
  // and 0.4 s later takes the control away and makes the first vehicle's car current.
  void Init();
  // Init with the look of a skin that is shown but not stored (a locked skin in the showroom).
  void InitComSkin(int skin);

  // ---- paint, skins, glass, rim paint, mirror, police light (carro_pintura.cpp) ----------------
  // These apply the fields to the materials and store nothing.
  void MudarCorCarro();
  void MudarCorVidro();
  void MudarCorRoda();
  void Retrovisor(bool realista);
  static engine::Vector3 ConvertColorToVector3(const engine::Color& cor) { return {cor.r, cor.g, cor.b}; }
  void LigarGiroFlex();

  // ---- wheels (carro_rodas.cpp) ----------------------------------------------------------------
  // A rim model or wheel size the car does not have is refused: nothing changes or is stored.
  void MudarRodaCarro(int roda);
  void MudarTamanhoRoda(int tamanho);
  // Wheel animator shapes; the garage sliders store them.
  void TamanhoAro(float valor);
  void PosicaoRodaCarroFrente(float valor);
  void PosicaoRodaCarroTras(float valor);
  void TalaRoda(float valor);
  // An animator switched off keeps its wheel's pose until it is back on.
  void AtivarAnimatorRodas();
  void DesativarAnimatorRodas();
  // "rodas" or "som" (exactly); anything else does nothing.
  void EfeitoMudar(std::string_view tipo);

  // ---- sound system, door panels, engine roar (carro_som.cpp) ----------------------------------
  // A model, panel, roar or texture index the car does not have is refused and not stored.
  void MudarSomPortaMala(int modelo);
  // parte: "CorCaixa", "CorCorneta", "CorTwister" or "AltoFalante"; all textures are re-applied.
  void MudarTexturaSomCarro(int indice, std::string_view parte);
  void VerificarLonaSomCarro();
  void MudarForroPorta(int forro);
  // Stores nothing: the garage stores the roar itself.
  void MudarRonco(int ronco);
  // The last tarp check of a play car (set on the hub's button too); empty until a car with a
  // row in the tarp table is checked.
  std::optional<bool> LonaInteragivel() const { return lonaInteragivel; }

  // ---- neon and sound-system LED (carro_luzes.cpp) ---------------------------------------------
  // These store nothing.
  void NeonCarro(bool ligado);
  // The blob shadow shows exactly while the neon is off.
  void NeonCarroAplicar();
  void ChangerColorNeonCarro(const engine::Color& cor);
  void OscilarNeonCarro();
  void LedSomCarro(bool ligado);
  // Off also stops the colour cycle.
  void LedSomCarroAplicar();
  // Shows nothing until the LED is applied again.
  void ChangerColorLedsSom(const engine::Color& cor);
  void LedRGBOnOff();
  // Puts the stored LED colour back into corLedSom; the strip keeps the last cycle colour.
  void DesativarRGBLedSom();
  void AtivarMeshRenderLedSom();
  void DesativarMeshRenderLedSom();

  // ---- doors, trunk, hood, roof parts, wiper, windows, head, camera (carro_portas.cpp) ---------
  // Music low-pass cutoff (Hz) behind a closed trunk that muffles it, and otherwise.
  static constexpr float kAbafadoMalaFechada = 500.0f;
  static constexpr float kAbafadoLimpo = 5000.0f;
  // From this opening on the trunk counts as open.
  static constexpr float kMalaAberta = 0.1f;

  // Door 1 FL, 2 FR, 3 RL, 4 RR: toggles it and its collider (the hub's enter button greys out
  // while the driver door is open); any other number does nothing.
  void AbrirFecharPortas(int porta);
  // The garage's all-doors toggle: the animation only, the door flags and colliders stay.
  void AbrirFecharPortasOficina(bool abrir);
  // The character's enter and exit clips: the driver door's animation only.
  void AbrirFecharPortaL(bool abrir);
  // Trunk opening 0..1: each trunk sound plays once per crossing of kMalaAberta, and a closed
  // trunk muffles the music where carro.portaMalaAbafaSom says so.
  void AbrirPortaMala(float abertura);
  void AbafarSom();
  void DesabafarSom();
  // Toggles: hood, wiper, sunroof.
  void AbrirCapoCarro();
  void LigarLimpadorVidro();
  void AbrirTetoSolar();
  // The pickup tarp; its collider is on exactly while it is open.
  void AbrirFecharLona();
  // The soft-top; its collider is the closed roof's, on exactly while it is closed.
  void AbrirCapota();
  // Window 1..4 as the doors; any other number does nothing.
  void RegularVidros(int vidro, float posicao);
  // Where window 1..4 stands, as last set; 0 for any other number or a car with no animator.
  float PosicaoVidro(int vidro) const;
  // The seated character's head, hidden for the car camera's first-person view.
  void EsconderCabeca();
  void MostrarCabeca();
  // Points the scene's car camera at this car; a scene without one is left alone.
  void SetTargetCamera();

  // ---- fields, in declaration order (the access changes in between keep it) --------------------
  engine::Ref<EventosCarroAnimacao> eventosCarroAnimacao;  // door, trunk and change sounds

 private:
  engine::Ref<SaveController> saveController;

 public:
  CarroConfig carro;
  ExtraCarro extraCarro;
  Rodas rodas;
  TamanhoRodas tamanhoRodas;
  Sons sonsCarro;
  Portas portas;
  Neon neonCarro;
  Sinalizadores sinalizadores;
  engine::Ref<engine::GameObject> chassiCarro;  // the seated character is parented to it
  Player player;
  IK ik;
  InitCarro initCarro;
  Ronco ronco;
  CarroSkin carroSkin;
  Sombra sombra;

 private:
  // Which of the four sound-box texture indices may be stored by the next sound-system apply.
  using TexturasAGravar = std::array<bool, 4>;
  static constexpr TexturasAGravar kGravarTodas = {true, true, true, true};

  void AplicarCorCarro();
  void AplicarCorVidro();
  void AplicarCorRoda();
  void AplicarRetrovisor();
  void AplicarRodaCarro();
  void AplicarTamanhoRoda();
  void AplicarSomPortaMala(const TexturasAGravar& gravar = kGravarTodas);
  // Stores and takes one part's texture index; an unknown part or index changes nothing.
  void GravarTexturaSom(int indice, std::string_view parte);
  void AplicarTexturasSom();
  void AplicarForroPorta();
  void AplicarRonco();
  engine::Routine AguardarVeiculoAtivo();
  SaveController* Save();
  // SetPeca of this car's part, under this car's skin.
  void GravarPeca(int SaveController::Peca::*peca, int valor);
  // Logs a change refused because the car has only 0..maior of that choice.
  void Recusar(std::string_view operacao, int valor, int maior) const;

  bool somPortaMalaTocado = false;  // true after the trunk's opening sound, false after its closing one
  // The template's wheel size, taken at wake: Init and MudarTamanhoRoda overwrite rodas.tamanhoPneu,
  // and a stored size the car cannot show falls back to this one.
  int tamanhoPneuTemplate = 0;
  std::optional<bool> lonaInteragivel;
  int skinSemGravar_ = -1;  // while InitComSkin runs: the skin Init shows instead of the stored one
};

}  // namespace game
