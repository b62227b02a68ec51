// Carro: the wheels. Rim model and wheel size (stored as they are chosen), and the shapes the
// wheels' own animators make from "aro" (rim size), "fora" (offset) and "tala" (tyre width).
#include <initializer_list>
#include <string>

#include "game/car/aplicar_visual.hpp"
#include "game/car/carro.hpp"
#include "game/save/save_controller.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/wheel_collider.hpp"

namespace game {
namespace {

// The rim holder, child 0 of a wheel: it carries the wheel's animator and the rim models.
engine::GameObject* SuporteAro(const engine::Ref<engine::GameObject>& roda) { return Filho(roda.Get(), 0); }

// The rim holder's last child is not a rim model.
constexpr int kFilhosAlemDosAros = 1;

// Missing animators are skipped.
template <class Call>
void CadaAnimador(std::initializer_list<engine::Ref<engine::Animator>*> animadores, Call call) {
  for (engine::Ref<engine::Animator>* animador : animadores)
    if (engine::Animator* a = animador->Get()) call(*a);
}

}  // namespace

// A rim the car does not have is refused whole: the rims stay as they are and nothing is stored, so
// the store never holds a rim this car cannot load.
void Carro::MudarRodaCarro(int roda) {
  const int maior = MaiorModelo(SuporteAro(rodas.FL), kFilhosAlemDosAros);
  if (roda < 0 || roda > maior) return Recusar("MudarRodaCarro", roda, maior);
  rodas.qtdRodasCarro = maior;
  GravarPeca(&SaveController::Peca::roda, roda);
  rodas.rodaSelecionada = roda;
  AplicarRodaCarro();
}

// A size outside the table is refused the same way: the wheels keep their scale and radius.
void Carro::MudarTamanhoRoda(int tamanho) {
  if (!tamanhoRodas.MedidaDoTamanho(tamanho))
    return Recusar("MudarTamanhoRoda", tamanho, TamanhoRodas::kQtdTamanhos - 1);
  rodas.tamanhoPneu = tamanho;
  GravarPeca(&SaveController::Peca::tamanhoRoda, tamanho);
  AplicarTamanhoRoda();
}

void Carro::TamanhoAro(float valor) {
  CadaAnimador({&rodas.flAnimator, &rodas.frAnimator, &rodas.rlAnimator, &rodas.rrAnimator},
               [valor](engine::Animator& a) { a.SetFloat("aro", valor); });
}

void Carro::PosicaoRodaCarroFrente(float valor) {
  CadaAnimador({&rodas.flAnimator, &rodas.frAnimator}, [valor](engine::Animator& a) { a.SetFloat("fora", valor); });
}

void Carro::PosicaoRodaCarroTras(float valor) {
  CadaAnimador({&rodas.rlAnimator, &rodas.rrAnimator}, [valor](engine::Animator& a) { a.SetFloat("fora", valor); });
}

void Carro::TalaRoda(float valor) {
  CadaAnimador({&rodas.flAnimator, &rodas.frAnimator, &rodas.rlAnimator, &rodas.rrAnimator},
               [valor](engine::Animator& a) { a.SetFloat("tala", valor); });
}

void Carro::AtivarAnimatorRodas() {
  CadaAnimador({&rodas.flAnimator, &rodas.frAnimator, &rodas.rlAnimator, &rodas.rrAnimator},
               [](engine::Animator& a) { a.SetEnabled(true); });
}

void Carro::DesativarAnimatorRodas() {
  CadaAnimador({&rodas.flAnimator, &rodas.frAnimator, &rodas.rlAnimator, &rodas.rrAnimator},
               [](engine::Animator& a) { a.SetEnabled(false); });
}

void Carro::EfeitoMudar(std::string_view tipo) {
  engine::Animator* animator = carro.animatorCarro.Get();
  if (!animator) return;
  if (tipo == "rodas") animator->SetTrigger("efeitoMudarRoda");
  if (tipo == "som") animator->SetTrigger("efeitoMudarSom");
}

void Carro::AplicarRodaCarro() {
  const std::array<engine::GameObject*, 4> suportes = {SuporteAro(rodas.FL), SuporteAro(rodas.FR), SuporteAro(rodas.RL),
                                                       SuporteAro(rodas.RR)};
  for (std::size_t i = 0; i < suportes.size(); ++i) {
    engine::GameObject* aro = MostrarModelo(suportes[i], rodas.qtdRodasCarro, rodas.rodaSelecionada);
    rodas.skineedMeshRendererRodas[i] = aro ? aro->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  }
}

void Carro::AplicarTamanhoRoda() {
  // Outside the table the scale and radius stay as they were.
  if (const auto medida = tamanhoRodas.MedidaDoTamanho(rodas.tamanhoPneu)) {
    rodas.tamanhoRoda = medida->tamanhoRoda;
    rodas.tamanhoRodaColl = medida->tamanhoRodaColl;
  }
  for (const engine::Ref<engine::GameObject>* roda : {&rodas.FL, &rodas.FR, &rodas.RL, &rodas.RR})
    if (engine::GameObject* suporte = SuporteAro(*roda))
      suporte->transform().localScale = engine::Vector3(rodas.tamanhoRoda, rodas.tamanhoRoda, rodas.tamanhoRoda);
  // The driving physics takes the new size at once.
  if (platform::CarController* controle = carro.vexoCarScript.Get()) {
    for (const engine::Ref<platform::WheelCollider>* colisor :
         {&controle->frontLeftWheelCollider, &controle->frontRightWheelCollider, &controle->rearLeftWheelCollider,
          &controle->rearRightWheelCollider})
      if (platform::WheelCollider* c = colisor->Get()) c->radius = rodas.tamanhoRodaColl;
  }
}

}  // namespace game
