#pragma once
// The game's only persistent store: every customisation, unlock flag, character choice and option
// is one entry of the preferences store. Nothing is cached; each call builds its key and goes to
// the preferences store at once, so a value set is stored.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/render/texture.hpp"
#include "game/save/save_context.hpp"

namespace game {

class SaveController : public engine::Component {
 public:
  // Id holders. The part and slot ids are only compared, to pick a key, and need only be distinct
  // among the ids that one operation tests. The mode ids (ModoGame, Controles, Acelerador) are
  // stored values and part of the stored format: their numbers must not change.
  struct ModoGame {
    int carreira = 0;
    int liberadoTudo = 1;
  };
  struct Controles {
    int seta = 0;
    int volante = 1;
    int acelerometro = 2;
    int joystick = 3;
  };
  struct Acelerador {
    int aceleradorNormal = 0;
    int aceleradorSlide = 1;
  };
  struct Peca {
    int roda = 0;
    int somPortaMala = 1;
    int ronco = 2;
    int forroPorta = 3;
    int neon = 4;
    int ledSom = 5;
    int tamanhoAro = 6;
    int offSetRoda_Dianteira = 7;
    int offSetRoda_Traseira = 8;
    int tamanhoRoda = 9;
    int suspensaoFrente = 10;
    int suspensaoTras = 11;
    int cambagemFrente = 12;
    int cambagemTras = 13;
    // Shares 0 with roda: only the float part operations test it, and they never test roda.
    int talaRoda = 0;
  };
  struct CoresPeca {
    int roda = 0;
    int carro = 1;
    int vidro = 2;
    int farol = 3;
    int neon = 4;
    int ledSom = 5;
  };
  // Sound-system texture slots, for the car and the trailer alike.
  struct CoresSom {
    int corCaixa = 0;
    int corCorneta = 1;
    int corTwister = 2;
    int AltoFalante = 3;
  };
  // tamanhoRoda selects nothing.
  struct PecaCarretinha {
    int roda = 0;
    int som = 1;
    int ledSom = 2;
    int tamanhoAro = 3;
    int tamanhoRoda = 9;
  };
  // tamanhoAro and tamanhoRoda select nothing.
  struct CoresPecaCarretinha {
    int roda = 0;
    int ledSom = 2;
    int tamanhoAro = 3;
    int tamanhoRoda = 4;
  };
  // No operation reads it.
  struct OpcoesController {
    int roda = 0;
    int ledSom = 2;
    int tamanhoAro = 3;
    int tamanhoRoda = 4;
  };

  // The store of the running world's loaded scenes, or null when they have none (or no world
  // runs). Never creates one.
  static SaveController* Instance();

  void Start() override;

  int _modoGame = 0;  // the stored game mode, as it was when the store started
  // The car's plain and realistic mirror textures, set by the scene.
  engine::Ref<engine::Texture> retrovisorFake;
  engine::Ref<engine::Texture> retrovisorRealista;
  ModoGame modoGame;
  Controles controles;
  Acelerador acelerador;
  Peca pecaCarro;
  CoresPeca coresPeca;
  CoresSom coresSom;
  PecaCarretinha pecaCarretinha;
  CoresPecaCarretinha coresPecaCarretinha;
  OpcoesController opcoesController;

  // ---- car customisation, one set per car and paint skin ----------------------------------
  // The skin is the current car's at the moment of the call (SaveContext); it is never an
  // argument. Operations that take a part or slot read the first row whose id equals it and
  // write every such row; an id that matches none reads the operation's fallback and writes
  // nothing.

  int GetPeca(int carro, int peca) const;  // fallback 0
  void SetPeca(int carro, int peca, int value);
  float GetPecaFloat(int carro, int peca) const;  // fallback 0
  void SetPecaFloat(int carro, int peca, float value);
  bool GetPecaBool(int carro, int peca) const;  // fallback false
  void SetPecaBoll(int carro, int peca, bool value);
  engine::Color GetCor(int carro, int cor) const;  // fallback white
  void SetCor(int carro, int cor, const engine::Color& color);
  float GetMetalic(int carro, int cor) const;  // fallback 0
  void SetMetalic(int carro, int cor, float value);
  float GetSmoothnes(int carro, int cor) const;  // fallback 0
  void SetSmoothnes(int carro, int cor, float value);
  float GetAlfaVidro(int carro) const;
  void SetAlfaVidro(int carro, float alpha);
  int GetTexturaSom(int carro, int cor) const;  // fallback 0
  void SetTexturaSom(int carro, int cor, int index);

  // The same operations keyed by a given car's own numbers (id, skin, defaults) rather than by
  // the current car: a car that loads or stores its own look, current or not, keys it by itself.
  // The store keeps nothing of its own, so a const store can write through it as well.
  class ChavesDoCarro {
   public:
    ChavesDoCarro(const SaveController& save, const CarroNoSave& carro) : save(save), carro(carro) {}
    int GetPeca(int peca) const;
    void SetPeca(int peca, int value) const;
    float GetPecaFloat(int peca) const;
    void SetPecaFloat(int peca, float value) const;
    bool GetPecaBool(int peca) const;
    void SetPecaBoll(int peca, bool value) const;
    engine::Color GetCor(int cor) const;
    void SetCor(int cor, const engine::Color& color) const;
    float GetMetalic(int cor) const;
    void SetMetalic(int cor, float value) const;
    float GetSmoothnes(int cor) const;
    void SetSmoothnes(int cor, float value) const;
    float GetAlfaVidro() const;
    void SetAlfaVidro(float alpha) const;
    int GetTexturaSom(int cor) const;
    void SetTexturaSom(int cor, int index) const;

   private:
    const SaveController& save;
    CarroNoSave carro;
  };
  ChavesDoCarro DoCarro(const CarroNoSave& carro) const { return {*this, carro}; }

  // ---- trailer, one set per trailer, no skin ----------------------------------------------
  int GetPecaCarretinha(int carretinha, int peca) const;  // fallback 0
  void SetPecaCarretinha(int carretinha, int peca, int value);
  float GetPecaCarretinhaFloat(int carretinha, int peca) const;  // fallback 0
  void SetPecaCarretinhaFloat(int carretinha, int peca, float value);
  bool GetPecaCarretinhaBoll(int carretinha, int peca) const;  // fallback false
  void SetPecaCarretinhaBoll(int carretinha, int peca, bool value);
  engine::Color GetCorCarretinha(int carretinha, int cor) const;  // fallback white
  void SetCorCarretinha(int carretinha, int cor, const engine::Color& color);
  float GetMetalicCarretinha(int carretinha, int cor) const;  // fallback 0
  void SetMetalicCarretinha(int carretinha, int cor, float value);
  float GetSmoothnesCarretinha(int carretinha, int cor) const;  // fallback 0
  void SetSmoothnesCarretinha(int carretinha, int cor, float value);
  // Slots come from coresSom, the car's holder.
  int GetTexturaSomCarretinha(int carretinha, int cor) const;  // fallback 0
  void SetTexturaSomCarretinha(int carretinha, int cor, int index);

  // ---- menu choices and unlock flags ------------------------------------------------------
  int GetCarroEscolhido() const;
  void SetCarroEscolhido(int carro);
  int GetSkinCarro(int carro) const;
  void SetSkinCarro(int carro, int skin);
  // Lock flags: 1 locked, 0 unlocked. Car 0 and skin 0 of every car start unlocked.
  int GetPrecoCarro(int carro) const;
  void SetPrecoCarro(int carro, int value);
  int GetPrecoSkinCarro(int carro, int skin) const;
  void SetPrecoSkinCarro(int carro, int skin, int value);

  // ---- character --------------------------------------------------------------------------
  int GetSkinPersonagem() const;
  void SetSkinPersonagem(int skin);
  // One value per character skin: the skin chosen at the moment of the call.
  int GetRoupaPersonagem() const;
  void SetRoupaPersonagem(int roupa);

  // ---- options ----------------------------------------------------------------------------
  int GetQualidade() const;
  void SetQualidade(int level);
  int GetResolucao() const;
  void SetResolucao(int index);
  int GetControles() const;  // a Controles id
  void SetControles(int scheme);
  int GetAcelerador() const;  // an Acelerador id
  void SetAcelerador(int type);
  float GetVolumeRoncoCarro() const;
  void SetVolumeRoncoCarro(float volume);
  bool GetFPSShow() const;
  void SetShowFPS(bool on);
  bool GetCambioManual() const;
  void SetCambioManual(bool on);
  bool GetRetrovisoresRealistas() const;
  void SetRetrovisoresRealistas(bool on);
  bool GetAltoFalanteRealista() const;
  void SetAltoFalanteRealista(bool on);
  int GetModeGame() const;  // a ModoGame id
  void SetModeGame(int mode);

 public:
  // The default texture index of a sound-system slot (a `coresSom` id), for a car that must fall
  // back from a stored index it cannot show; 0 for an unknown slot.
  int TexturaPadrao(int slot) const;

 private:
  struct Rows;  // the key tables of the operations that take a part or slot

  // The current car's numbers with the id of the call.
  static CarroNoSave Atual(int carro);

  const engine::Color corPadraoCarro = engine::Color(1, 0, 0, 1);
  const engine::Color corPadraoRoda = engine::Color(1, 1, 1, 1);
  const engine::Color corPadraoLed = engine::Color(1, 0, 0, 1);  // neon and sound-system lights
  const engine::Color corPadraoFarol = engine::Color(1, 1, 1, 1);
  const int texturaPadraoCaixa = 5;
  const int texturaPadraoCorneta = 4;
  const int texturaPadraoTwister = 3;
  const int texturaPadraoAltoFalante = 0;
};

}  // namespace game
