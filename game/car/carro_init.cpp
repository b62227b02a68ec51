// Carro::Init: every stored value of the car, loaded and applied in order; and the routine that
// follows each load.
#include <algorithm>
#include <string>

#include "engine/log/log.hpp"
#include "game/audio/mixer_controller_som.hpp"
#include "game/car/aplicar_visual.hpp"
#include "game/car/carro.hpp"
#include "game/car/texturas_som.hpp"
#include "game/car/hub_carro.hpp"
#include "game/save/save_controller.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/customization.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace game {
namespace {

// A stored index checked against what the car has, 0..maior. One the car cannot show gives way to
// the car's default, or to 0 when even that is out of range, and is not stored back: the store
// keeps it as it is (a choice this car cannot show now is not replaced by a guess).
struct Indice {
  int valor = 0;
  bool gravar = false;  // the stored value was kept; only then is it written back
};

Indice Checar(int lido, int maior, int padrao, int idCarro, std::string_view oque) {
  const IndiceGuardado i = ChecarIndice(lido, maior, padrao, "Carro " + std::to_string(idCarro), oque);
  return {i.valor, i.valido};
}

}  // namespace

void Carro::InitComSkin(int skin) {
  skinSemGravar_ = std::max(skin, 0);
  Init();
  skinSemGravar_ = -1;
}

void Carro::Init() {
  SaveController* save = Save();
  if (!save) {
    engine::Log::Error("Carro " + std::to_string(carro.idCarro) + ": Init sem SaveController na cena");
    return;
  }
  // Every key below is this car's, current or not: its id and skin, and defaults from its fields
  // as they are at each call (the skin is chosen first, the wheel size changes on the way).
  const auto chaves = [this, save] { return save->DoCarro(NoSave()); };
  const int id = carro.idCarro;
  const SaveController::Peca& peca = save->pecaCarro;
  const SaveController::CoresPeca& cores = save->coresPeca;
  const SaveController::CoresSom& coresSom = save->coresSom;

  // The skin first: every later key uses it. Skin 0 is plain paint; skin s > 0 needs its texture.
  const int maiorSkin = std::max(0, static_cast<int>(carroSkin.skinsTextura.size()) - 1);
  const int skinLida = skinSemGravar_ >= 0 ? skinSemGravar_ : save->GetSkinCarro(id);
  carroSkin.numSkin = Checar(skinLida, maiorSkin, 0, id, "skin").valor;

  // Play cars only: the character's animator, and the wheel animators off 10 s after the look
  // is applied.
  if (!carro.carroMenu) {
    const JogadorCarro* personagem = JogadorCarro::NaCena();
    const engine::GameObject* jogador = personagem ? personagem->ObjetoJogador() : nullptr;
    player.playerAnimator = jogador ? jogador->GetComponent<engine::Animator>() : nullptr;
    if (!jogador) engine::Log::Warning("Carro " + std::to_string(id) + ": Init sem personagem na cena");
    Invoke("DesativarAnimatorRodas", 10.0, [this] { DesativarAnimatorRodas(); });
  }

  // The wheel animators sit on each wheel's rim holder.
  auto animadorDe = [](const engine::Ref<engine::GameObject>& roda) -> engine::Ref<engine::Animator> {
    engine::GameObject* suporte = Filho(roda.Get(), 0);
    return suporte ? suporte->GetComponent<engine::Animator>() : nullptr;
  };
  rodas.flAnimator = animadorDe(rodas.FL);
  rodas.frAnimator = animadorDe(rodas.FR);
  rodas.rlAnimator = animadorDe(rodas.RL);
  rodas.rrAnimator = animadorDe(rodas.RR);

  // The music starts as behind a closed trunk: muffled where the trunk muffles.
  AbafarSom();

  // Wheel shapes.
  TamanhoAro(chaves().GetPecaFloat(peca.tamanhoAro));
  PosicaoRodaCarroFrente(chaves().GetPecaFloat(peca.offSetRoda_Dianteira));
  PosicaoRodaCarroTras(chaves().GetPecaFloat(peca.offSetRoda_Traseira));
  TalaRoda(chaves().GetPecaFloat(peca.talaRoda));

  // Suspension distances and cambers go straight to the vehicle physics.
  platform::CarController* controle = carro.vexoCarScript.Get();
  rodas.valorSuspensaoFrente = chaves().GetPecaFloat(peca.suspensaoFrente);
  rodas.valorSupensaoTras = chaves().GetPecaFloat(peca.suspensaoTras);
  platform::Customization::SetFrontSuspensionsDistances(controle, rodas.valorSuspensaoFrente);
  platform::Customization::SetRearSuspensionsDistances(controle, rodas.valorSupensaoTras);
  rodas.valorCambagemFrente = chaves().GetPecaFloat(peca.cambagemFrente);
  rodas.valorCambagemTras = chaves().GetPecaFloat(peca.cambagemTras);
  platform::Customization::SetFrontCambers(controle, rodas.valorCambagemFrente);
  platform::Customization::SetRearCambers(controle, rodas.valorCambagemTras);

  // Paint and rim paint.
  carro.corCarro = chaves().GetCor(cores.carro);
  carro.vectorCorCarro = ConvertColorToVector3(carro.corCarro);
  carro.corCarro_Glossiness = chaves().GetSmoothnes(cores.carro);
  carro.corCarro_Metallic = chaves().GetMetalic(cores.carro);
  rodas.corRoda = chaves().GetCor(cores.roda);
  rodas.vectorCorRoda = ConvertColorToVector3(rodas.corRoda);
  rodas.corRoda_Glossiness = chaves().GetSmoothnes(cores.roda);
  rodas.corRoda_Metallic = chaves().GetMetalic(cores.roda);

  // Rim model (the rim holder's last child is no model) and wheel size.
  rodas.qtdRodasCarro = MaiorModelo(Filho(rodas.FL.Get(), 0), 1);
  const Indice roda = Checar(chaves().GetPeca(peca.roda), rodas.qtdRodasCarro, rodas.rodaPadrao, id, "roda");
  rodas.rodaSelecionada = roda.valor;
  const Indice tamanho = Checar(chaves().GetPeca(peca.tamanhoRoda), TamanhoRodas::kQtdTamanhos - 1,
                                tamanhoPneuTemplate, id, "tamanho de roda");
  rodas.tamanhoPneu = tamanho.valor;

  // Glass: the tint key's alpha goes over the colour's.
  carro.corVidro = chaves().GetCor(cores.vidro);
  carro.corVidro.a = chaves().GetAlfaVidro();
  carro.vectorCorVidro = ConvertColorToVector3(carro.corVidro);
  carro.alfaVidro = carro.corVidro.a;

  // Headlights.
  sinalizadores.corFarolCarro = chaves().GetCor(cores.farol);
  sinalizadores.vectorCorFarol = ConvertColorToVector3(sinalizadores.corFarolCarro);
  platform::Customization::SetHeadlightsColor(controle, sinalizadores.corFarolCarro);

  // Sound system and its four textures, each checked against the scene's texture lists.
  sonsCarro.qtdSons = MaiorModelo(sonsCarro.sons.Get());
  const Indice som = Checar(chaves().GetPeca(peca.somPortaMala), sonsCarro.qtdSons, 0, id, "som");
  sonsCarro.somSelecionado = som.valor;
  const TexturasSom* texturas = TexturasSom::Instance();
  const std::array<int, TexturasSom::kQtdPartes> slots = {coresSom.corCaixa, coresSom.corCorneta, coresSom.corTwister,
                                                          coresSom.AltoFalante};
  const std::array<int Sons::*, TexturasSom::kQtdPartes> campos = {
      &Sons::numTexturaCorCaixa, &Sons::numTexturaCorCorneta, &Sons::numTexturaCorTwister,
      &Sons::numTexturaAltoFalante};
  TexturasAGravar gravarTexturas{};
  for (int p = 0; p < TexturasSom::kQtdPartes; ++p) {
    const auto parte = static_cast<TexturasSom::Parte>(p);
    const auto k = static_cast<std::size_t>(p);
    const int maior = texturas ? texturas->MaiorIndice(parte) : -1;
    const Indice textura =
        Checar(chaves().GetTexturaSom(slots[k]), maior, save->TexturaPadrao(slots[k]), id, TexturasSom::kNomesPartes[k]);
    sonsCarro.*campos[k] = textura.valor;
    gravarTexturas[k] = textura.gravar;
  }

  // Engine-roar variant.
  ronco.qtdRoncos = MaiorModelo(ronco.roncos.Get());
  ronco.roncoSelecionado =
      Checar(chaves().GetPeca(peca.ronco), ronco.qtdRoncos, ronco.roncoInicial, id, "ronco").valor;

  // Light kits.
  neonCarro.neonCarroInstalado = chaves().GetPecaBool(peca.neon);
  neonCarro.corNeon = chaves().GetCor(cores.neon);
  neonCarro.vectorCorNeon = ConvertColorToVector3(neonCarro.corNeon);
  sonsCarro.ledSomCarroInstalado = chaves().GetPecaBool(peca.ledSom);
  sonsCarro.corLedSom = chaves().GetCor(cores.ledSom);
  sonsCarro.vectorCorLed = ConvertColorToVector3(sonsCarro.corLedSom);

  // Door panel.
  portas.qtdForros = MaiorModelo(portas.forrosL.Get());
  const Indice forro = Checar(chaves().GetPeca(peca.forroPorta), portas.qtdForros, 0, id, "forro de porta");
  portas.forroSelecionado = forro.valor;

  // The panels move with the opening doors (world placement kept).
  auto prender = [](const engine::Ref<engine::GameObject>& forros, const engine::Ref<engine::GameObject>& porta) {
    if (forros && porta) forros->transform().SetParent(&porta->transform());
  };
  prender(portas.forrosL, portas.portaL);
  prender(portas.forrosR, portas.portaR);
  if (portas.qtdPortas == 4) {
    prender(portas.forrosL02, portas.portaL02);
    prender(portas.forrosR02, portas.portaR02);
  }

  // An installed neon is lit on every load.
  neonCarro.neonCarroLigado = neonCarro.neonCarroInstalado;
  NeonCarro(neonCarro.neonCarroLigado);

  // Paint, then glass.
  AplicarCorCarro();
  AplicarCorVidro();

  // Size, rim model, then the rim paint: the rim model fills the renderers it paints. Then roar,
  // sound system (with its LED and textures) and door panels. Each stored choice is written back as
  // the change operations do, so a value read from its default is stored from now on; a value the
  // car cannot show is shown as its fallback and left in the store as it was.
  if (tamanho.gravar) chaves().SetPeca(peca.tamanhoRoda, rodas.tamanhoPneu);
  AplicarTamanhoRoda();
  if (roda.gravar) chaves().SetPeca(peca.roda, rodas.rodaSelecionada);
  AplicarRodaCarro();
  AplicarCorRoda();
  AplicarRonco();
  if (som.gravar) chaves().SetPeca(peca.somPortaMala, sonsCarro.somSelecionado);
  AplicarSomPortaMala(gravarTexturas);
  if (forro.gravar) chaves().SetPeca(peca.forroPorta, portas.forroSelecionado);
  AplicarForroPorta();

  // Every load starts with the plain mirror; the hub switches when the player gets in.
  carro.retrovisorRealista = false;
  AplicarRetrovisor();

  StartRoutine(AguardarVeiculoAtivo());
}

// 0.4 s after each load the car ignores driving input (the hub gives it back once the driver sits)
// and the first registered vehicle's car becomes current. Menu browsing runs this once per browse.
engine::Routine Carro::AguardarVeiculoAtivo() {
  co_await engine::WaitForSeconds(0.4);
  if (platform::CarController* controle = carro.vexoCarScript.Get()) controle->canControl = false;
  const std::vector<platform::CarController*> veiculos = platform::VehicleSceneManager::AllVehicles();
  // With no vehicle registered, or one without a car on it, the current car stays as it is.
  if (veiculos.empty()) co_return;
  if (Carro* primeiro = veiculos.front()->gameObject().GetComponent<Carro>())
    SetCurrent(primeiro);
  else
    engine::Log::Warning("Carro: o primeiro veiculo registrado nao tem Carro; carro atual mantido");
}

}  // namespace game
