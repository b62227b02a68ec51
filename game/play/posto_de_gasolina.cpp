/*
 * Runs one fuel purchase as a small state machine. Accepted digits build up in digitosValor and
 * refresh the amount, the cents to pay and the fuel per step; Comprar then raises a flag that
 * Update acts on. Every pumping frame moves one fixed step of money and fuel and writes straight
 * into the car's own tank. The car is looked up afresh at each use, so no pointer to it is kept
 * between frames. FimDaCompra and Corrigir both reset the purchase, but only Corrigir blanks the
 * displays.
 */
#include "game/play/posto_de_gasolina.hpp"

#include <cstdio>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/car/carro.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"

namespace game {
namespace {

constexpr float kReserva = 0.3f;

// Two decimals with a point, whatever the machine's locale.
std::string DuasCasas(float v) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.2f", static_cast<double>(v));
  return texto;
}

// A display that is not set is skipped, so the pump works without it.
void Mostrar(const engine::Ref<engine::Text>& display, std::string texto) {
  if (engine::Text* t = display.Get()) t->text = std::move(texto);
}

}  // namespace

// Null without a current car and also when the car's controller reference is empty, so each caller
// tests the result.
platform::CarController* PostoDeGasolina::TanqueAtual() {
  Carro* carro = Carro::Instance();
  return carro ? carro->carro.vexoCarScript.Get() : nullptr;
}

// Without a car both figures become 0, which the gauge shows as an empty tank.
void PostoDeGasolina::LerTanque() {
  const platform::CarController* tanque = TanqueAtual();
  capacidadeTotal = tanque ? tanque->fuelTankCapacity : 0.0f;
  capacidadeAtual = tanque ? tanque->fuelTank : 0.0f;
}

void PostoDeGasolina::OnEnable() {
  precoGasolina = kPrecoGasolina;
  LerTanque();
  Corrigir();
}

// Unlike OnEnable, leaves the displays and the typed amount as they are.
void PostoDeGasolina::Start() {
  precoGasolina = kPrecoGasolina;
  LerTanque();
}

// litroEmML may keep its old value: Comprar needs a typed amount, and typing one computes it
// again.
void PostoDeGasolina::Corrigir() {
  Mostrar(dinheiro, "");
  Mostrar(qtdLitro, "");
  digitosValor.clear();
  qtdDigitos = 0;
  valor = 0.0f;
  qtdCombustivel = 0.0f;
  valorPagarCentavos = 0.0f;
  abastecer = false;
  const platform::CarController* tanque = TanqueAtual();
  capacidadeAtual = tanque ? tanque->fuelTank : 0.0f;
}

void PostoDeGasolina::Botoes(int digito) {
  if (digito < 0 || digito > 9) return;
  ++qtdDigitos;
  // The counter may pass the limit but the text does not, so stoi below sees 999 at most.
  if (qtdDigitos > kMaxDigitos) return;
  digitosValor += std::to_string(digito);
  Mostrar(dinheiro, prefixoDinheiro + digitosValor);
  valor = static_cast<float>(std::stoi(digitosValor));  // at most three decimal digits
  Mostrar(qtdLitro, DuasCasas(valor / precoGasolina) + " LT");
  // At a price of 5 this is 1000 / 500 = 2 ml a cent, times 10 cents = 20 ml a step. Typing 50
  // gives 5000 cents, so 500 steps and 10 litres.
  litroEmML = 1000.0f / (precoGasolina * 100.0f) * kPassoCentavos;
  valorPagarCentavos = valor * 100.0f;
}

void PostoDeGasolina::Comprar() {
  if (valor != 0.0f) abastecer = true;
}

// valor is left alone too, since Comprar tests it before it resumes.
void PostoDeGasolina::Sair() { abastecer = false; }

void PostoDeGasolina::Update() {
  if (!abastecer) return;
  platform::CarController* tanque = TanqueAtual();
  if (!tanque) {
    // The car went while pumping: nothing to fill.
    FimDaCompra();
    return;
  }
  valorPagarCentavos -= kPassoCentavos;
  Mostrar(dinheiro, prefixoDinheiro + DuasCasas(valorPagarCentavos / 100.0f));
  qtdCombustivel += litroEmML;
  Mostrar(qtdLitro, DuasCasas(qtdCombustivel / 1000.0f) + " LT");
  // The tank counts in litres and the step in millilitres: 20 ml adds 0.02.
  tanque->fuelTank += litroEmML / 1000.0f;
  // The gauge and the test for a full tank both read this copy, so it is refreshed before them.
  capacidadeAtual = tanque->fuelTank;
  AtualizarGasolinaCarroUI();
  // At or below zero: a key pressed while pumping may leave a remainder that is no multiple of the
  // step.
  if (valorPagarCentavos <= 0.0f || capacidadeAtual >= capacidadeTotal) FimDaCompra();
}

void PostoDeGasolina::FimDaCompra() {
  // The displays keep what they showed last.
  abastecer = false;
  digitosValor.clear();
  qtdDigitos = 0;
  // With the amount at zero, Comprar does nothing until a new one is typed.
  valor = 0.0f;
  qtdCombustivel = 0.0f;
  valorPagarCentavos = 0.0f;
  const platform::CarController* tanque = TanqueAtual();
  capacidadeAtual = tanque ? tanque->fuelTank : 0.0f;
}

void PostoDeGasolina::AtualizarGasolinaCarroUI() {
  engine::Image* gauge = gasolinaUI.Get();
  if (!gauge) return;
  // The test keeps a capacity of 0 from being a divisor.
  const float cheio = capacidadeTotal > 0.0f ? capacidadeAtual / capacidadeTotal : 0.0f;
  gauge->SetFillAmount(cheio);
  gauge->color = gauge->FillAmount() <= kReserva ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1);
}

void PostoDeGasolina::Abastecer() {
  const platform::CarCamera* camera = engine::World::Current().FindObjectOfType<platform::CarCamera>();
  engine::GameObject* carro = camera ? camera->playerCar.Get() : nullptr;
  // Any missing link, be it the camera, its car or the controller, leaves every tank unchanged.
  platform::CarController* controle = carro ? carro->GetComponent<platform::CarController>() : nullptr;
  if (controle) controle->fuelTank = kLitrosAbastecer;
}

}  // namespace game
