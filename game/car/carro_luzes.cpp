// Carro: the neon under the car, which can pulse, and the sound system's LED strip with its point
// light, which can cycle through a gradient. None of this stores anything.
#include <cmath>

#include "engine/core/time.hpp"
#include "game/car/aplicar_visual.hpp"
#include "game/car/carro.hpp"
#include "game/save/save_controller.hpp"
#include "platform/shadow/blob_shadow.hpp"

namespace game {
namespace {

// Game time ping-ponged between 0 and 1 over `meioPeriodo` seconds each way.
float PingPongTempo(double tempo, double meioPeriodo) {
  const double fase = std::fmod(tempo / meioPeriodo, 2.0);
  return engine::Mathf::PingPong(static_cast<float>(fase), 1.0f);
}

}  // namespace

void Carro::Update() {
  const double agora = engine::Time::CurrentTime();
  // 20 -> 100 -> 20 over 2 s, on every car, lit or not.
  if (neonCarro.oscNeonCarro)
    if (engine::Light* neon = neonCarro.neon.Get()) neon->intensity = 20.0f + 80.0f * PingPongTempo(agora, 1.0);
  if (sonsCarro.rgbLedSom) {
    sonsCarro.corLedSom = CorDoCiclo(sonsCarro.gradientRGBledSom, agora, sonsCarro.duracao);
    PintarLed(sonsCarro.ledsSomMeshRender.Get(), sonsCarro.LedSom_PointLight.Get(), sonsCarro.corLedSom);
  }
}

void Carro::NeonCarro(bool ligado) {
  neonCarro.neonCarroLigado = ligado;
  NeonCarroAplicar();
}

void Carro::NeonCarroAplicar() {
  const bool ligado = neonCarro.neonCarroLigado;
  if (engine::Light* neon = neonCarro.neon.Get()) {
    neon->SetEnabled(ligado);
    if (ligado) neon->color = neonCarro.corNeon;
  }
  // The neon lights the ground itself: the blob shadow shows exactly while it is off.
  if (platform::BlobShadowProjector* projetor = sombra.projetorSombra.Get()) projetor->SetEnabled(!ligado);
  if (platform::ShadowTextureRenderer* textura = sombra.scriptSombra.Get()) textura->SetEnabled(!ligado);
}

void Carro::ChangerColorNeonCarro(const engine::Color& cor) {
  neonCarro.corNeon = cor;
  if (engine::Light* neon = neonCarro.neon.Get()) neon->color = cor;  // also while it is off
  neonCarro.vectorCorNeon = ConvertColorToVector3(cor);
}

void Carro::OscilarNeonCarro() { neonCarro.oscNeonCarro = !neonCarro.oscNeonCarro; }

void Carro::LedSomCarro(bool ligado) {
  sonsCarro.ledSomCarroLigado = ligado;
  LedSomCarroAplicar();
}

void Carro::LedSomCarroAplicar() {
  engine::Light* ponto = sonsCarro.LedSom_PointLight.Get();
  if (sonsCarro.ledSomCarroLigado) {
    PintarLed(sonsCarro.ledsSomMeshRender.Get(), ponto, sonsCarro.corLedSom);
    if (ponto) ponto->SetEnabled(true);
  } else {
    PintarLed(sonsCarro.ledsSomMeshRender.Get(), nullptr, engine::Color::Black());
    if (ponto) ponto->SetEnabled(false);
    sonsCarro.rgbLedSom = false;
  }
}

void Carro::ChangerColorLedsSom(const engine::Color& cor) {
  sonsCarro.corLedSom = cor;
  sonsCarro.vectorCorLed = ConvertColorToVector3(cor);
}

void Carro::LedRGBOnOff() {
  sonsCarro.rgbLedSom = !sonsCarro.rgbLedSom;
  if (!sonsCarro.rgbLedSom) DesativarRGBLedSom();
}

void Carro::DesativarRGBLedSom() {
  SaveController* save = Save();
  if (!save) return;
  sonsCarro.corLedSom = save->DoCarro(NoSave()).GetCor(save->coresPeca.ledSom);
}

void Carro::AtivarMeshRenderLedSom() {
  if (engine::MeshRenderer* fita = sonsCarro.ledsSomMeshRender.Get()) fita->SetEnabled(true);
}

void Carro::DesativarMeshRenderLedSom() {
  if (engine::MeshRenderer* fita = sonsCarro.ledsSomMeshRender.Get()) fita->SetEnabled(false);
}

}  // namespace game
