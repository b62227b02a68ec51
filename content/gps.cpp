#include "content/gps.hpp"

#include <string>

#include "content/objetos_cena.hpp"
#include "content/ui_builder.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/frontend/eventos_cenas.hpp"
#include "game/play/mapa_gps.hpp"
#include "platform/navigation/road_navigator.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::MapaGPS;

// Over the play HUD, whose controls it leaves clear, and under the garage's panel.
constexpr int kOrdemGps = 1;
// Where a car that drove up counts as arrived: the marker's zone, metres.
constexpr Vector3 kZonaChegada{10, 4, 10};

struct Cruzamento {
  const char* nome;
  Vector3 posicao;
};

// The avenue runs south to north along x = 0 between the lamp posts; side streets lead off it to
// the garage, the fuel station and the house, two cross streets and the ring road join it to the
// far corners. The ring keeps 16 m inside the walls round the ground.
constexpr Cruzamento kCruzamentos[] = {
    {"AvenidaSul", {0, 0, -230}},       // 0
    {"AvenidaBaixa", {0, 0, -120}},     // 1
    {"Praca", {0, 0, 0}},               // 2
    {"RuaOficina", {0, 0, 36}},         // 3
    {"RuaCasa", {0, 0, 42}},            // 4
    {"RuaPosto", {0, 0, 50}},           // 5
    {"AvenidaAlta", {0, 0, 120}},       // 6
    {"AvenidaNorte", {0, 0, 230}},      // 7
    {"FrenteOficina", {20, 0, 36}},     // 8
    {"FrenteCasa", {-25, 0, 42}},       // 9
    {"FrentePosto", {40, 0, 50}},       // 10
    {"AnelLeste", {230, 0, 0}},         // 11
    {"AnelSudoeste", {-230, 0, -230}},  // 12
    {"AnelSudeste", {230, 0, -230}},    // 13
    {"AnelNordeste", {230, 0, 230}},    // 14
    {"AnelNoroeste", {-230, 0, 230}},   // 15
    {"AnelOesteBaixo", {-230, 0, -120}},  // 16
    {"AnelLesteBaixo", {230, 0, -120}},   // 17
    {"AnelOesteAlto", {-230, 0, 120}},    // 18
    {"AnelLesteAlto", {230, 0, 120}},     // 19
};

constexpr int kRuas[][2] = {
    // the avenue
    {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7},
    // side streets; the one east from the square passes the car's spawn point
    {3, 8}, {4, 9}, {5, 10}, {2, 11},
    // the ring
    {12, 0}, {0, 13}, {13, 17}, {17, 11}, {11, 19}, {19, 14}, {14, 7}, {7, 15}, {15, 18}, {18, 16}, {16, 12},
    // the cross streets
    {16, 1}, {1, 17}, {18, 6}, {6, 19},
};

// The map button and the target icon stand in the second row from the top edge, between the HUD's
// corner grids and under the day/night and filter buttons of the first row.
Caixa NaBorda(float x, Vector2 tamanho = {160, 80}) {
  return {.ancora = {0.5f, 1}, .posicao = {x, -160}, .tamanho = tamanho};
}

template <void (MapaGPS::*Operacao)()>
void NoGps() {
  if (MapaGPS* gps = MapaGPS::Instance()) (gps->*Operacao)();
}

class MontadorGps {
 public:
  explicit MontadorGps(engine::World& world) : world_(world) {}

  TelaGps Montar() {
    GameObject& raiz = Novo(world_, "MapaGPS");
    gps_ = raiz.AddComponent<MapaGPS>();
    auto* rede = raiz.AddComponent<platform::RoadNetwork>();
    rede->graph = EstradasMapaNovo();

    // The cursor is what the map shows as "you": the navigator's route starts from it.
    GameObject& cursor = Novo(world_, "CursorMapa");
    auto* seguir = raiz.AddComponent<game::UpdatePosCursor>();
    seguir->cursorTransform = &cursor.transform();
    auto* navegador = raiz.AddComponent<platform::RoadNavigator>();
    navegador->network = rede;
    navegador->follow = &cursor.transform();
    gps_->navigator = navegador;

    Destinos();
    return Tela(*navegador);
  }

 private:
  // Each destination's child 0 is its marker: shown while it is the chosen one, with the zone that
  // ends the trip when the car drives into it.
  void Destinos() {
    GameObject& pai = Novo(world_, "DestinosGPS");
    for (const DestinoGPS& d : kDestinosGPS) {
      GameObject& destino = Novo(world_, "Destino" + std::string(d.nome), &pai, d.posicao);
      GameObject& marcador = Novo(world_, "Marcador" + std::string(d.nome), &destino);
      marcador.layer = kLayerZonas;
      auto* zona = marcador.AddComponent<engine::BoxCollider>();
      zona->size = kZonaChegada;
      zona->center = Vector3(0, kZonaChegada.y / 2, 0);
      zona->isTrigger = true;
      auto* eventos = marcador.AddComponent<game::EventosCenas>();
      eventos->destinoGPS = true;
      eventos->EnterEvent.AddBinding("MapaGPS.LimparGPS", [] { NoGps<&MapaGPS::LimparGPS>(); });
      marcador.SetActive(false);
      gps_->targets.push_back(&destino);
    }
  }

  TelaGps Tela(platform::RoadNavigator& navegador) {
    GameObject& canvas = NovoCanvas(world_, "CanvasGPS", kOrdemGps);

    // The navigator view and the full map only draw: presses go through them to the HUD.
    GameObject& geral = NovoPainel(world_, canvas, "CanvasGeral");
    engine::Image& vista = NovaImagem(world_, geral, "Navegador", {});
    vista.raycastTarget = false;
    auto* mapa = vista.gameObject().AddComponent<platform::MapView>();
    mapa->navigator = &navegador;
    gps_->map = mapa;
    engine::Image& icone = NovaImagem(world_, geral, "IconeDestino", NaBorda(40, {60, 60}));
    icone.raycastTarget = false;
    gps_->targetIcon = &icone;

    // The destinations stand in a column left of the middle of the screen, over the full map and
    // only while it is open: the screen's edges belong to the HUD and the garage, the middle to the
    // fuel pump's keypad.
    GameObject& locais = NovoPainel(world_, canvas, "CanvasLocaisMapa");
    GameObject& lista = NovoPainel(world_, locais, "ListaDestinos");
    const int n = static_cast<int>(kDestinosGPS.size());
    auto linha = [n](int i) {
      return Caixa{.ancora = {0.5f, 0.5f}, .posicao = {-420, 45.0f * static_cast<float>(n) - 90.0f * static_cast<float>(i)},
                   .tamanho = {240, 80}};
    };
    for (int i = 0; i < n; ++i) {
      const std::string nome(kDestinosGPS[static_cast<std::size_t>(i)].nome);
      NovoBotao(world_, lista, "BntDestino" + nome, linha(i), nome)
          .onClick.AddBinding("MapaGPS.SetDestino", i, [](int indice) {
            if (MapaGPS* gps = MapaGPS::Instance()) gps->SetDestino(indice);
          });
    }
    NovoBotao(world_, lista, "BntLimparGPS", linha(n), "Limpar GPS")
        .onClick.AddBinding("MapaGPS.LimparGPS", [] { NoGps<&MapaGPS::LimparGPS>(); });
    lista.SetActive(false);

    // One place for both: opening the map swaps in the button that closes it, and brings the
    // destinations up with it.
    engine::Button& abrir = NovoBotao(world_, geral, "BntAbrirMapa", NaBorda(-90), "Mapa");
    engine::Button& fechar = NovoBotao(world_, geral, "BntFecharMapa", NaBorda(-90), "Fechar mapa");
    const auto mostrarAbrir = Em(engine::Ref<GameObject>(&abrir.gameObject()), &GameObject::SetActive);
    const auto mostrarFechar = Em(engine::Ref<GameObject>(&fechar.gameObject()), &GameObject::SetActive);
    const auto mostrarLista = Em(engine::Ref<GameObject>(&lista), &GameObject::SetActive);
    abrir.onClick.AddBinding("MapaGPS.AbrirMapa", [] { NoGps<&MapaGPS::AbrirMapa>(); });
    abrir.onClick.SetBindingTarget(abrir.onClick.AddBinding("GameObject.SetActive", true, mostrarFechar), fechar.gameObject().name);
    abrir.onClick.SetBindingTarget(abrir.onClick.AddBinding("GameObject.SetActive", false, mostrarAbrir), abrir.gameObject().name);
    abrir.onClick.SetBindingTarget(abrir.onClick.AddBinding("GameObject.SetActive", true, mostrarLista), lista.name);
    fechar.onClick.AddBinding("MapaGPS.FecharMapa", [] { NoGps<&MapaGPS::FecharMapa>(); });
    fechar.onClick.SetBindingTarget(fechar.onClick.AddBinding("GameObject.SetActive", true, mostrarAbrir), abrir.gameObject().name);
    fechar.onClick.SetBindingTarget(fechar.onClick.AddBinding("GameObject.SetActive", false, mostrarFechar), fechar.gameObject().name);
    fechar.onClick.SetBindingTarget(fechar.onClick.AddBinding("GameObject.SetActive", false, mostrarLista), lista.name);
    fechar.gameObject().SetActive(false);

    return {&geral, &locais};
  }

  engine::World& world_;
  MapaGPS* gps_ = nullptr;
};

}  // namespace

platform::RoadGraph EstradasMapaNovo() {
  platform::RoadGraph g;
  for (const Cruzamento& c : kCruzamentos) g.AddCrossroad(c.posicao, c.nome);
  for (const auto& r : kRuas) g.AddRoad(r[0], r[1]);
  return g;
}

TelaGps MontarGps(engine::World& world) { return MontadorGps(world).Montar(); }

}  // namespace content
