// Carro: the trunk sound system with its four box textures, the door panels and the engine-roar
// variant. Model, panel and textures are stored as they are chosen; the roar is stored by its caller.
#include <string>

#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "game/audio/motavox_mobile.hpp"
#include "game/car/aplicar_visual.hpp"
#include "game/car/carro.hpp"
#include "game/car/lona_permitida.hpp"
#include "game/car/texturas_som.hpp"
#include "game/car/hub_carro.hpp"
#include "game/save/save_controller.hpp"

namespace game {
namespace {

// Each box part: its slot in the store and the car's index field, in the store's slot order.
struct ParteCaixa {
  int SaveController::CoresSom::*slot;
  int Carro::Sons::*indice;
};
constexpr std::array<ParteCaixa, TexturasSom::kQtdPartes> kPartes = {{
    {&SaveController::CoresSom::corCaixa, &Carro::Sons::numTexturaCorCaixa},
    {&SaveController::CoresSom::corCorneta, &Carro::Sons::numTexturaCorCorneta},
    {&SaveController::CoresSom::corTwister, &Carro::Sons::numTexturaCorTwister},
    {&SaveController::CoresSom::AltoFalante, &Carro::Sons::numTexturaAltoFalante},
}};

}  // namespace

// A model, panel or roar the car does not have is refused whole: nothing is shown or stored, so the
// store only ever holds choices that this car can load again.
void Carro::MudarSomPortaMala(int modelo) {
  const int maior = MaiorModelo(sonsCarro.sons.Get());
  if (modelo < 0 || modelo > maior) return Recusar("MudarSomPortaMala", modelo, maior);
  sonsCarro.qtdSons = maior;
  sonsCarro.somSelecionado = modelo;
  GravarPeca(&SaveController::Peca::somPortaMala, modelo);
  AplicarSomPortaMala();
}

void Carro::MudarTexturaSomCarro(int indice, std::string_view parte) {
  GravarTexturaSom(indice, parte);
  AplicarTexturasSom();
}

void Carro::GravarTexturaSom(int indice, std::string_view parte) {
  const TexturasSom* texturas = TexturasSom::Instance();
  SaveController* save = Save();
  for (int p = 0; p < TexturasSom::kQtdPartes; ++p) {
    if (parte != TexturasSom::kNomesPartes[p]) continue;
    const auto qual = static_cast<TexturasSom::Parte>(p);
    // Without the scene's texture lists no index can be shown, so none is stored either.
    if (!texturas || !texturas->TemTextura(qual, indice)) {
      Recusar("MudarTexturaSomCarro " + std::string(parte), indice, texturas ? texturas->MaiorIndice(qual) : -1);
      continue;
    }
    if (save) save->DoCarro(NoSave()).SetTexturaSom(save->coresSom.*kPartes[p].slot, indice);
    sonsCarro.*kPartes[p].indice = indice;
  }
}

void Carro::VerificarLonaSomCarro() {
  if (carro.carroMenu) return;
  const std::optional<bool> permitida = LonaPermitida(carro.idCarro, sonsCarro.somSelecionado);
  if (!permitida) return;  // a car without a row leaves the button as it is
  lonaInteragivel = permitida;
  HubCarro* hub = HubCarro::NaCena();
  if (engine::Button* lona = hub ? hub->BotaoLona() : nullptr) lona->interactable = *permitida;
}

void Carro::MudarForroPorta(int forro) {
  const int maior = MaiorModelo(portas.forrosL.Get());
  if (forro < 0 || forro > maior) return Recusar("MudarForroPorta", forro, maior);
  portas.qtdForros = maior;
  portas.forroSelecionado = forro;
  GravarPeca(&SaveController::Peca::forroPorta, forro);
  AplicarForroPorta();
}

void Carro::MudarRonco(int ronco) {
  const int maior = MaiorModelo(this->ronco.roncos.Get());
  if (ronco < 0 || ronco > maior) return Recusar("MudarRonco", ronco, maior);
  this->ronco.qtdRoncos = maior;
  this->ronco.roncoSelecionado = ronco;
  AplicarRonco();
}

void Carro::AplicarSomPortaMala(const TexturasAGravar& gravar) {
  engine::GameObject* sons = sonsCarro.sons.Get();
  MostrarModelo(sons, sonsCarro.qtdSons, sonsCarro.somSelecionado);

  const PecasCaixaSom pecas = PecasDoModeloSom(sons, sonsCarro.somSelecionado);
  sonsCarro.caixaDeSom = pecas.caixa;
  sonsCarro.ledsSomMeshRender = pecas.fita;
  sonsCarro.LedSom_PointLight = pecas.luz;
  PintarLed(sonsCarro.ledsSomMeshRender.Get(), nullptr, sonsCarro.corLedSom);

  VerificarLonaSomCarro();

  // An installed LED is lit after every model change and every load.
  if (sonsCarro.ledSomCarroInstalado) {
    AtivarMeshRenderLedSom();
    sonsCarro.ledSomCarroLigado = true;
    LedSomCarroAplicar();  // also lights the point light in corLedSom
  } else {
    DesativarMeshRenderLedSom();
    sonsCarro.ledSomCarroLigado = false;
    LedSomCarroAplicar();  // black strip, light off, colour cycle off
    if (engine::Light* ponto = sonsCarro.LedSom_PointLight.Get()) ponto->color = engine::Color::Black();
  }

  // The new box takes the car's four textures, and the indices are stored again.
  for (int p = 0; p < TexturasSom::kQtdPartes; ++p)
    if (gravar[static_cast<std::size_t>(p)])
      GravarTexturaSom(sonsCarro.*kPartes[p].indice, TexturasSom::kNomesPartes[p]);
  AplicarTexturasSom();
}

void Carro::AplicarTexturasSom() {
  engine::SkinnedMeshRenderer* caixa = sonsCarro.caixaDeSom.Get();
  const TexturasSom* texturas = TexturasSom::Instance();
  if (!caixa || !texturas) return;
  texturas->AplicarNaCaixa(*caixa, {sonsCarro.numTexturaCorCaixa, sonsCarro.numTexturaCorCorneta,
                                    sonsCarro.numTexturaCorTwister, sonsCarro.numTexturaAltoFalante});
}

void Carro::AplicarForroPorta() {
  MostrarModelo(portas.forrosL.Get(), portas.qtdForros, portas.forroSelecionado);
  MostrarModelo(portas.forrosR.Get(), portas.qtdForros, portas.forroSelecionado);
  // A two-door car never touches the rear holders, whatever the template put there.
  if (portas.qtdPortas != 4) return;
  MostrarModelo(portas.forrosL02.Get(), portas.qtdForros, portas.forroSelecionado);
  MostrarModelo(portas.forrosR02.Get(), portas.qtdForros, portas.forroSelecionado);
}

void Carro::AplicarRonco() {
  // Only the chosen variant stays active, so only it sounds.
  engine::GameObject* escolhido = MostrarModelo(ronco.roncos.Get(), ronco.qtdRoncos, ronco.roncoSelecionado);
  Motavox_mobile* motor = escolhido ? escolhido->GetComponent<Motavox_mobile>() : nullptr;
  if (!motor) return;
  const SaveController* save = Save();
  if (save) motor->masterVolume = save->GetVolumeRoncoCarro();
}

}  // namespace game
