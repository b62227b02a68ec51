#include "content/carretinha.hpp"

#include <string>

#include "content/assets.hpp"
#include "content/objetos_cena.hpp"
#include "content/ui_builder.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/configurable_joint.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/button.hpp"
#include "game/audio/componente_som.hpp"
#include "game/car/engatar_carreta_som.hpp"
#include "game/car/vexo_carrocinha.hpp"
#include "game/character/eventos_cena_personagem.hpp"
#include "game/play/game_controller.hpp"
#include "platform/vehicle/trailer_attach_point.hpp"
#include "platform/vehicle/wheel_collider.hpp"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using Motion = engine::ConfigurableJointMotion;

// The trailer's origin is the tip of its tongue, at the height of a car's hitch over the road. Metres,
// in the trailer's space: +z towards the car.
constexpr float kAlturaEngate = 0.65f;
constexpr float kEixoZ = -2.4f;       // the axle, just behind the load's centre
constexpr float kBitolaMeia = 0.85f;  // half the track
constexpr float kRaioRoda = 0.3f;
constexpr float kCursoSuspensao = 0.15f;
// Hanging fully out, the wheels reach 5 cm under the road: loaded, they stand on it.
constexpr float kMontagemRodaY = kRaioRoda + kCursoSuspensao - kAlturaEngate - 0.05f;
constexpr Vector3 kCentroCarga{0, 0.1f, -2.2f};
constexpr float kMassa = 300;  // kg

GameObject& Filho(engine::World& world, GameObject& pai, std::string nome, Vector3 posicao = {}) {
  return Novo(world, std::move(nome), &pai, posicao);
}

template <class R>
R* Renderizar(GameObject& go, std::initializer_list<Ref<engine::Material>> materiais) {
  auto* renderer = go.AddComponent<R>();
  renderer->sharedMaterials.assign(materiais);
  return renderer;
}

class MontadorCarretinha {
 public:
  MontadorCarretinha(engine::World& world, game::GameController& hub) : world_(world), hub_(hub) {}

  game::Vexo_Carrocinha& Montar() {
    GameObject& raiz = Novo(world_, "Carretinha", nullptr, kPosicaoCarretinha + Vector3(0, kAlturaEngate, 0),
                         kGuinadaCarretinha);
    // The garage zone knows the trailer by the tag of its load box, which sits on the root.
    raiz.tag = "Carretinha";
    auto* carga = raiz.AddComponent<engine::BoxCollider>();
    carga->size = {1.4f, 0.5f, 2.0f};
    carga->center = kCentroCarga;
    carretinha_ = raiz.AddComponent<game::Vexo_Carrocinha>();
    carretinha_->idCarretinha = 0;

    Estrutura(raiz);
    Rodas(raiz);
    Sons(raiz);
    Lanca(raiz);

    auto* corpo = raiz.AddComponent<engine::Rigidbody>();
    corpo->mass = kMassa;
    corpo->angularDrag = 0.5f;
    GameObject& com = Filho(world_, raiz, "COM", kCentroCarga + Vector3(0, -0.2f, 0));
    carretinha_->COM = &com;

    // The motions while hitched: it never leaves the hitch, swings behind the car, pitches over
    // bumps and rolls a little. The trailer frees them all at its start until it is hitched.
    auto* junta = raiz.AddComponent<engine::ConfigurableJoint>();
    junta->xMotion = junta->yMotion = junta->zMotion = Motion::Locked;
    junta->angularXMotion = Motion::Limited;
    junta->angularYMotion = Motion::Limited;
    junta->angularZMotion = Motion::Limited;
    junta->linearLimit = 0;
    junta->lowAngularXLimit = -25;
    junta->highAngularXLimit = 25;
    junta->angularYLimit = 80;
    junta->angularZLimit = 15;

    Botoes();
    // The on-foot zone of the trailer's LEDs asks this trailer whether the kit is in.
    game::EventosCenaPersonagem::ledCarretinhaInstalado = +[] {
      const game::Vexo_Carrocinha* carretinha = game::Vexo_Carrocinha::Instance();
      return carretinha && carretinha->ledSomCarretinhaInstalado;
    };
    return *carretinha_;
  }

 private:
  void Estrutura(GameObject& raiz) {
    auto m = [this](const char* nome) { return Ref<engine::Material>(FindOrCreateAsset<engine::Material>(world_, nome)); };
    Renderizar<engine::MeshRenderer>(raiz, {m("Carretinha")});
    // The drawbar starts a little behind the tip, clear of the car's hitch trigger: a trigger that
    // touches a body pays for that pair at every step.
    auto* cambao = Filho(world_, raiz, "Cambao").AddComponent<engine::BoxCollider>();
    cambao->size = {0.15f, 0.1f, 1.0f};
    cambao->center = {0, 0, -0.8f};
    // The stand it rests on unhitched, short of the road while hitched.
    Filho(world_, raiz, "Pe", {0, -0.5f, -0.4f}).AddComponent<engine::SphereCollider>()->radius = 0.06f;
  }

  void Rodas(GameObject& raiz) {
    auto m = [this](const char* nome) { return Ref<engine::Material>(FindOrCreateAsset<engine::Material>(world_, nome)); };
    const Ref<engine::Material> pneu = m("Pneu"), corRoda = m("CorRoda"), cubo = m("DiscoFreio");
    GameObject& modelos = Filho(world_, raiz, "Rodas");
    GameObject& colisores = Filho(world_, raiz, "ColisoresRodas");
    for (float lado : {-1.0f, 1.0f}) {
      const bool esquerda = lado < 0;
      const Vector3 posicao(kBitolaMeia * lado, kMontagemRodaY, kEixoZ);
      GameObject& colisorGo = Filho(world_, colisores, esquerda ? "ColisorRodaL" : "ColisorRodaR", posicao);
      auto* colisor = colisorGo.AddComponent<platform::WheelCollider>();
      colisor->radius = kRaioRoda;
      colisor->suspensionDistance = kCursoSuspensao;
      colisor->wheel.spring = 20000;
      colisor->wheel.damper = 2500;
      // Rolling resistance: a trailer let go rolls to a stop.
      colisor->wheel.brakeTorque = 15;

      GameObject& roda = Filho(world_, modelos, esquerda ? "RodaL" : "RodaR", posicao);
      // Child 0 holds the wheel models and the rim-size animator; its last child, the hub, stays.
      GameObject& aros = Filho(world_, roda, "Aros");
      aros.AddComponent<engine::Animator>()->AddParameter("aro", engine::AnimatorParameterType::Float);
      for (int i = 0; i < kQtdRodasCarretinha; ++i) {
        GameObject& modelo = Filho(world_, aros, Numerado("RodaCarretinha", i));
        auto* malha = Renderizar<engine::SkinnedMeshRenderer>(modelo, {pneu, corRoda});
        malha->sharedMesh = Numerado("RodaCarretinha", i);
        modelo.SetActive(i == 0);
      }
      Renderizar<engine::MeshRenderer>(Filho(world_, aros, "Cubo"), {cubo});
      (esquerda ? carretinha_->FL : carretinha_->FR) = &roda;
      carretinha_->trailerWheels.push_back({.wheelCollider = colisor, .wheelModel = &roda});
    }
  }

  void Sons(GameObject& raiz) {
    auto m = [this](const char* nome) { return Ref<engine::Material>(FindOrCreateAsset<engine::Material>(world_, nome)); };
    GameObject& holder = Filho(world_, raiz, "Sons", kCentroCarga + Vector3(0, 0.35f, 0));
    carretinha_->sons = &holder;
    carretinha_->duracao = 2.0f;
    carretinha_->gradientRGBledSom =
        engine::Gradient::FromKeys({{Color::Red(), 0.0f}, {Color::Green(), 0.5f}, {Color::Blue(), 1.0f}});
    Filho(world_, holder, "SemSom").AddComponent<game::ComponenteSom>()->semSom = true;  // model 0: none
    for (int k = 1; k < kQtdSonsCarretinha; ++k) {
      GameObject& modelo = Filho(world_, holder, Numerado("SomCarretinha", k));
      auto* componente = modelo.AddComponent<game::ComponenteSom>();
      componente->corCaixa = true;
      componente->corCorneta = k == 1;
      componente->corTwister = true;
      componente->TexturaFundoAltoFalante = k == 2;
      GameObject& caixa = Filho(world_, modelo, "Caixa");
      auto* malha = Renderizar<engine::SkinnedMeshRenderer>(
          caixa, {m("CorCaixa"), m("AcabamentoCaixa"), m("CorCorneta"), m("CorTwister"), m("AltoFalante")});
      malha->sharedMesh = Numerado("CaixaSomCarretinha", k);
      GameObject& led = Filho(world_, modelo, "Led");
      Renderizar<engine::MeshRenderer>(led, {m("LedSom")})->SetEnabled(false);
      auto* luz = Filho(world_, led, "LuzLed", {0, 0.3f, 0}).AddComponent<engine::Light>();
      luz->color = Color::Black();
      luz->intensity = 1.5f;
      luz->SetEnabled(false);
      modelo.SetActive(false);
    }
  }

  // The tongue: a thin tall trigger that meets the car's hitch with the drawbar down on its stand
  // (it shows the hitch button), and the attach point beside it, on only after a press of that
  // button, which hitches the trailer when it meets the hitch.
  void Lanca(GameObject& raiz) {
    // Both from just ahead of the tip back over the drawbar's first 0.7 m: a hitch that overshoots
    // the tip stays inside until the car's bumper meets the drawbar, and wherever the button shows,
    // the attach point meets the hitch. Hitched, the bumper is clear of them.
    const auto lanca = [](engine::BoxCollider& caixa) {
      caixa.isTrigger = true;
      caixa.size = {0.3f, 1.1f, 0.85f};
      caixa.center = {0, 0.25f, -0.275f};
    };
    lanca(*Filho(world_, raiz, "Lanca").AddComponent<engine::BoxCollider>());
    GameObject& ponto = Filho(world_, raiz, "PontoEngate");
    lanca(*ponto.AddComponent<engine::BoxCollider>());
    ponto.AddComponent<platform::TrailerAttachPoint>();
    ponto.SetActive(false);
    carretinha_->pontoEngate = &ponto;
  }

  // Bottom middle of the in-car HUD, between the pedals' corner grids.
  void Botoes() {
    GameObject* hud = hub_.canvasCarro.Get();
    if (!hud) return;
    auto* engate = Novo(world_, "EngatarCarretaSom").AddComponent<game::EngatarCarretaSom>();
    engate->cameraCarro = hub_.vexoCam;
    const Ref<game::EngatarCarretaSom> botoes = engate;
    const Ref<game::Vexo_Carrocinha> carretinha = carretinha_;

    engine::Button& engatar = NovoBotao(world_, *hud, "BntEngatar",
                                        {.ancora = {0.5f, 0.0f}, .posicao = {-110, 60}, .tamanho = {200, 80}}, "Engatar");
    Regra(engatar.gameObject(), "the car's hitch touches the trailer's tongue");
    engatar.onClick.AddBinding("EngatarCarretaSom.EngatarCarretinha", Em(botoes, &game::EngatarCarretaSom::EngatarCarretinha));
    engatar.onClick.AddBinding("GameObject.SetActive", [carretinha] {
      if (game::Vexo_Carrocinha* t = carretinha.Get())
        if (GameObject* ponto = t->pontoEngate.Get(); ponto && !t->carController.Get()) ponto->SetActive(true);
    });
    engatar.gameObject().SetActive(false);
    engate->btnEngatar = &engatar.gameObject();

    engine::Button& desengatar = NovoBotao(
        world_, *hud, "BntDesengatar", {.ancora = {0.5f, 0.0f}, .posicao = {110, 60}, .tamanho = {200, 80}}, "Desengatar");
    Regra(desengatar.gameObject(), "the trailer is hitched");
    desengatar.onClick.AddBinding("EngatarCarretaSom.DesengatarCarretinha",
                                  Em(botoes, &game::EngatarCarretaSom::DesengatarCarretinha));
    desengatar.onClick.AddBinding("Vexo_Carrocinha.DetachTrailer", Em(carretinha, &game::Vexo_Carrocinha::DetachTrailer));
    desengatar.gameObject().SetActive(false);
    engate->bntDesengatar = &desengatar.gameObject();
  }

  engine::World& world_;
  game::GameController& hub_;
  Ref<game::Vexo_Carrocinha> carretinha_;
};

}  // namespace

game::Vexo_Carrocinha& MontarCarretinha(engine::World& world, game::GameController& hub) {
  return MontadorCarretinha(world, hub).Montar();
}

}  // namespace content
