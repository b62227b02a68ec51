#pragma once
// PostoDeGasolina: the fuel station's pump panel. The player types an amount of money on the keypad
// (three digits at most), the panel shows it and the litres it buys at the litre's price, and the
// buy key pumps it into the current car's tank, 10 cents and their millilitres a frame, counting
// the money down until it is spent or the tank is full.

#include <string>

#include "engine/core/component.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace platform {
class CarController;
}  // namespace platform

namespace game {

class PostoDeGasolina final : public engine::Component {
 public:
  static constexpr float kPrecoGasolina = 5.0f;      // money units a litre
  static constexpr float kPassoCentavos = 10.0f;     // cents pumped a frame
  static constexpr int kMaxDigitos = 3;
  static constexpr float kLitrosAbastecer = 62.0f;   // the fill-up key's tank, whatever the capacity

  // The price back to kPrecoGasolina, the tank read, and the displays cleared.
  void OnEnable() override;
  void Start() override;
  // One pumping step while a purchase runs.
  void Update() override;

  // A keypad key, 0 to 9; any other number is no key. From the fourth press on a key only counts.
  void Botoes(int digito);
  // The clear key. It also ends a purchase under way: the money still to be pumped is gone, so
  // pumping on would count below zero until the tank is full.
  void Corrigir();
  // Pumps what was typed; nothing typed (or only zeros) does nothing.
  void Comprar();
  // Stops the pump; what is left to pay stays, so the buy key goes on from there.
  void Sair();
  // The tank of the car the vehicle camera follows is set to kLitrosAbastecer.
  void Abastecer();
  // The panel's gauge: the share of the tank, red at 0.3 or less.
  void AtualizarGasolinaCarroUI();

  // Fields in declaration order.
  engine::Ref<engine::Image> gasolinaUI;
  engine::Ref<engine::Text> dinheiro;
  engine::Ref<engine::Text> qtdLitro;
  std::string prefixoDinheiro = "$B: ";
  std::string digitosValor;
  int qtdDigitos = 0;  // key presses since the last clear or purchase, past the third as well
  float valor = 0.0f;  // money units typed
  bool abastecer = false;  // pumping
  float precoGasolina = kPrecoGasolina;
  float capacidadeTotal = 0.0f;     // litres
  float capacidadeAtual = 0.0f;     // litres, as last read
  float qtdCombustivel = 0.0f;      // millilitres pumped in this purchase
  float litroEmML = 0.0f;           // millilitres per step of 10 cents
  float valorPagarCentavos = 0.0f;  // cents still to pump

 private:
  static platform::CarController* TanqueAtual();
  void LerTanque();
  void FimDaCompra();
};

}  // namespace game
