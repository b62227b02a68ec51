#include "game/frontend/scroll_snap_rect.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/car/carro.hpp"
#include "game/car/vexo_carrocinha.hpp"
#include "game/character/personagem_controller.hpp"
#include "game/frontend/oficina_carretinha.hpp"
#include "game/frontend/oficina.hpp"
#include "game/save/save_controller.hpp"

namespace game {
namespace {

// The clothes of a skin; null for a skin that has none.
const std::vector<engine::Ref<engine::Texture>>* RoupasDaSkin(const PersonagemController& p, int skin) {
  switch (skin) {
    case 0: return &p.texturaSkin.SkinPadrao01;
    case 1: return &p.texturaSkin.SkinPadrao02;
    case 2: return &p.texturaSkin.SkinPadrao03;
    case 3: return &p.texturaSkin.SkinPadrao04;
    default: return nullptr;
  }
}

// The wheel-size table has indices 0 to 10 whatever the car.
constexpr int kMaiorTamanhoRoda = 10;

}  // namespace

// ---- opening ------------------------------------------------------------------------------------

// Families are read in this order and a later one overwrites an earlier; one set without its
// object (no current car, no character) leaves the scene's values.
void ScrollSnapRect::LerItemSelecionado() {
  if (carro) {
    if (const Carro* c = Carro::Instance()) {
      const auto ler = [this](bool familia, int qtd, int selecionado) {
        if (!familia) return;
        qtdItens = qtd;
        itemSelecionado = selecionado;
      };
      ler(rodas, c->rodas.qtdRodasCarro, c->rodas.rodaSelecionada);
      ler(tamanhoRodas, kMaiorTamanhoRoda, c->rodas.tamanhoPneu);
      ler(sons, c->sonsCarro.qtdSons, c->sonsCarro.somSelecionado);
      ler(forroPorta, c->portas.qtdForros, c->portas.forroSelecionado);
      ler(sonsRonco, c->ronco.qtdRoncos, c->ronco.roncoSelecionado);
      ler(CorCaixa, qtdTexturasCor, c->sonsCarro.numTexturaCorCaixa);
      ler(CorCorneta, qtdTexturasCor, c->sonsCarro.numTexturaCorCorneta);
      ler(CorTwister, qtdTexturasCor, c->sonsCarro.numTexturaCorTwister);
      ler(AltoFalante, qtdTexturasAltoFalante, c->sonsCarro.numTexturaAltoFalante);
    }
  }
  if (carretinha) {
    if (const Vexo_Carrocinha* t = Vexo_Carrocinha::Instance()) {
      const auto ler = [this](bool familia, int qtd, int selecionado) {
        if (!familia) return;
        qtdItens = qtd;
        itemSelecionado = selecionado;
      };
      ler(rodasCarretinha, t->qtdRodasCarretinha, t->rodaSelecionada);
      ler(sonsCarretinha, t->qtdSons, t->somSelecionado);
      ler(CorCaixaCarretinha, qtdTexturasCor, t->numTexturaCorCaixa);
      ler(CorCornetaCarretinha, qtdTexturasCor, t->numTexturaCorCorneta);
      ler(CorTwisterCarretinha, qtdTexturasCor, t->numTexturaCorTwister);
      ler(AltoFalanteCarretinha, qtdTexturasAltoFalante, t->numTexturaAltoFalante);
    }
  }
  if (personagem && personagemMasculino) {
    const PersonagemController* p = PersonagemController::Instance();
    const SaveController* save = SaveController::Instance();
    if (p && save) {
      if (const auto* roupas = RoupasDaSkin(*p, save->GetSkinPersonagem())) {
        qtdItens = static_cast<int>(roupas->size()) - 1;
        itemSelecionado = save->GetRoupaPersonagem();
      }
    }
  }
}

void ScrollSnapRect::OnEnable() {
  // The first enabling comes before the start, which does the same; every later one is the panel
  // shown again, and the stored item may have changed meanwhile.
  if (jaHabilitado) InitOficina();
  jaHabilitado = true;
}

void ScrollSnapRect::InitOficina() {
  LerItemSelecionado();
  SetPage(itemSelecionado);
}

void ScrollSnapRect::Start() {
  if (_scrollRectComponent) _content = _scrollRectComponent->content;
  _pageCount = _content ? _content->transform().ChildCount() : 0;
  LerItemSelecionado();
  const engine::ScrollRect* scroll = _scrollRectComponent.Get();
  // Only a scroll view that scrolls vertically alone lays its pages out top to bottom.
  _isHorizontal = !scroll || scroll->horizontal || !scroll->vertical;
  _snapping = false;
  SetPagePositions();
  SetPage(itemSelecionado);
  InitPageDots();
  if (_dotsEnabled) SetPageDot(firstDotPage);
  // Through a handle: a click that comes after the carousel is gone does nothing.
  const engine::Ref<ScrollSnapRect> self(this);
  if (nextButton)
    nextButton->onClick.AddListener([self] {
      if (ScrollSnapRect* s = self.Get()) s->LerpToPage(s->_currentPage + 1);
    });
  if (prevButton)
    prevButton->onClick.AddListener([self] {
      if (ScrollSnapRect* s = self.Get()) s->LerpToPage(s->_currentPage - 1);
    });
}

// Whole units throughout, halves truncated: every page then sits on a whole position, and so does
// every snap point.
void ScrollSnapRect::SetPagePositions() {
  _snapPoints.clear();
  if (!_content) return;
  const engine::RectTransform* area = _scrollRectRect.Get();
  const engine::Vector2 visivel = area ? area->Size() : engine::Vector2{};
  const int s = static_cast<int>(_isHorizontal ? visivel.x : visivel.y);
  _pageSize = s;
  const int w = _isHorizontal ? _pageCount * s : 0;
  const int h = _isHorizontal ? 0 : _pageCount * s;
  _content->sizeDelta = {static_cast<float>(w), static_cast<float>(h)};
  _content->anchoredPosition = {static_cast<float>(w / 2), static_cast<float>(h / 2)};
  const engine::Transform& conteudo = _content->transform();
  for (int i = 0; i < _pageCount; ++i) {
    const engine::Vector2 posicao =
        _isHorizontal ? engine::Vector2{static_cast<float>(s / 2 + i * s - w / 2), 0.0f}
                      : engine::Vector2{0.0f, static_cast<float>(h / 2 - s / 2 - i * s)};
    if (const engine::Transform* filho = conteudo.GetChild(i))
      if (auto* pagina = filho->gameObject().GetComponent<engine::RectTransform>()) pagina->anchoredPosition = posicao;
    _snapPoints.push_back(-posicao);
  }
}

// ---- choosing a page ----------------------------------------------------------------------------

int ScrollSnapRect::HighestPage() const { return std::max(0, std::min(_pageCount - 1, qtdItens)); }

void ScrollSnapRect::SetPage(int page) {
  engine::Log::Debug("Item atual: " + std::to_string(page));
  // Before the start there is nothing laid out to show; the start jumps by itself.
  if (_snapPoints.empty() || !_content) return;
  page = std::clamp(page, 0, HighestPage());
  _content->anchoredPosition = _snapPoints[static_cast<std::size_t>(page)];
  _currentPage = page;
  // A snap left running when the panel was hidden would carry the content off to its old page.
  _snapping = false;
  SetButtons(page);
}

void ScrollSnapRect::LerpToPage(int page) {
  if (_snapPoints.empty() || !_content) return;
  page = std::clamp(page, 0, HighestPage());
  _currentPage = page;
  _snapping = true;
  _snapTarget = _snapPoints[static_cast<std::size_t>(page)];
  SetButtons(page);
  AplicarItem(page);
}

void ScrollSnapRect::SetButtons(int page) {
  const auto mostrar = [](const engine::Ref<engine::GameObject>& go, bool ativo) {
    if (go) go->SetActive(ativo);
  };
  const auto habilitar = [](const engine::Ref<engine::Button>& b, bool sim) {
    if (b) b->interactable = sim;
  };
  mostrar(bntFalsoCima, page >= 1);
  habilitar(prevButton, page >= 1);
  // A page past the last item leaves the next-side controls as they were.
  if (page == qtdItens) {
    mostrar(bntFalsoBaixo, false);
    habilitar(nextButton, false);
  } else if (page < qtdItens) {
    mostrar(bntFalsoBaixo, true);
    habilitar(nextButton, true);
  }
}

// Every set family's operation stores the choice itself. A family with no item at all applies
// nothing.
void ScrollSnapRect::AplicarItem(int page) {
  if (qtdItens < 0) return;
  if (carro) {
    // Only the garage's own families look for it: a scene without one is searched through whole.
    Oficina* oficina = sons || rodas || tamanhoRodas || forroPorta || sonsRonco ? Oficina::Instance() : nullptr;
    if (oficina) {
      if (sons) oficina->MudarSom(page);
      if (rodas) oficina->MudarRoda(page);
      if (tamanhoRodas) oficina->TamanhoRodaCarro(page);
      if (forroPorta) oficina->MudarForroPorta(page);
    }
    if (Carro* c = Carro::Instance()) {
      if (CorCaixa) c->MudarTexturaSomCarro(page, "CorCaixa");
      if (CorCorneta) c->MudarTexturaSomCarro(page, "CorCorneta");
      if (CorTwister) c->MudarTexturaSomCarro(page, "CorTwister");
      if (AltoFalante) c->MudarTexturaSomCarro(page, "AltoFalante");
    }
    if (oficina && sonsRonco) oficina->MudarRoncoCarro(page);
  }
  if (carretinha) {
    OficinaCarretinha* oficina = rodasCarretinha || sonsCarretinha ? OficinaCarretinha::Instance() : nullptr;
    if (oficina) {
      if (sonsCarretinha) oficina->MudarSom(page);
      if (rodasCarretinha) oficina->MudarRoda(page);
    }
    if (Vexo_Carrocinha* t = Vexo_Carrocinha::Instance()) {
      if (CorCaixaCarretinha) t->MudarTexturaSomCarretinha(page, "CorCaixa");
      if (CorCornetaCarretinha) t->MudarTexturaSomCarretinha(page, "CorCorneta");
      if (CorTwisterCarretinha) t->MudarTexturaSomCarretinha(page, "CorTwister");
      if (AltoFalanteCarretinha) t->MudarTexturaSomCarretinha(page, "AltoFalante");
    }
  }
  if (personagem && personagemMasculino)
    if (PersonagemController* p = PersonagemController::Instance()) p->TrocarRoupaPersonagem(page);
}

// ---- each frame ---------------------------------------------------------------------------------

void ScrollSnapRect::Update() {
  if (!_snapping || !_content) return;
  const float t = std::min(snapSpeed * engine::Time::DeltaTime(), 1.0f);
  const engine::Vector2 posicao = engine::Vector2::Lerp(_content->anchoredPosition, _snapTarget, t);
  _content->anchoredPosition = posicao;
  if ((posicao - _snapTarget).SqrMagnitude() < 0.25f) {
    _content->anchoredPosition = _snapTarget;
    _snapping = false;
    // Left moving, the scroll view would glide the content off the page it has just reached.
    if (_scrollRectComponent) _scrollRectComponent->velocity = {};
  }
  if (_dotsEnabled) SetPageDot(GetNearestPage());
}

// ---- dragging -----------------------------------------------------------------------------------

// A drag that comes before the start (the panel shown in the same frame) finds no pages laid out:
// it moves the content, which the start then puts on the stored page, and chooses nothing.
void ScrollSnapRect::OnBeginDrag(const engine::PointerEventData&) {
  if (_snapPoints.empty()) return;
  _dragActive = false;
  _snapping = false;  // a running snap stops where it is
}

void ScrollSnapRect::OnDrag(const engine::PointerEventData&) {
  if (_snapPoints.empty()) return;
  if (!_dragActive) {
    _dragActive = true;
    _dragStartTime = engine::Time::UnscaledTime();
    _dragStartPos = ContentPosition();
  } else if (_dotsEnabled) {
    SetPageDot(GetNearestPage());
  }
}

void ScrollSnapRect::OnEndDrag(const engine::PointerEventData&) {
  if (_snapPoints.empty()) return;
  // A drag without a step seen (it began before the start) has nothing to measure: the content
  // only goes to the page nearest to where it stands.
  if (!_dragActive) {
    LerpToPage(GetNearestPage());
    return;
  }
  const engine::Vector2 agora = ContentPosition();
  // Positive: pulled toward the next page.
  const float d = _isHorizontal ? _dragStartPos.x - agora.x : agora.y - _dragStartPos.y;
  const double duracao = engine::Time::UnscaledTime() - _dragStartTime;
  const float distancia = std::fabs(d);
  int alvo = 0;
  if (duracao < swipeTimeLimit && distancia > static_cast<float>(swipeMinDistance) &&
      distancia < static_cast<float>(_pageSize))
    alvo = d > 0 ? _currentPage + 1 : _currentPage - 1;
  else
    alvo = GetNearestPage();
  LerpToPage(alvo);
  _dragActive = false;
}

engine::Vector2 ScrollSnapRect::ContentPosition() const {
  return _content ? _content->anchoredPosition : engine::Vector2{};
}

// On a tie the lower page wins.
int ScrollSnapRect::GetNearestPage() const {
  const engine::Vector2 posicao = ContentPosition();
  int perto = _currentPage;
  float menor = 0.0f;
  for (std::size_t i = 0; i < _snapPoints.size(); ++i) {
    const float distancia = (_snapPoints[i] - posicao).SqrMagnitude();
    if (i == 0 || distancia < menor) {
      menor = distancia;
      perto = static_cast<int>(i);
    }
  }
  return perto;
}

// ---- page dots ----------------------------------------------------------------------------------

void ScrollSnapRect::InitPageDots() {
  _dotsEnabled = dotUnselected && dotSelected;
  _dotImages.clear();
  // Dots that do not match the pages one for one would mark the wrong item: then none is marked.
  if (!_dotsEnabled || !dotsParent || dotsParent->ChildCount() != _pageCount) {
    _dotsEnabled = false;
    return;
  }
  _dotIndex = -1;
  for (int i = 0; i < _pageCount; ++i) {
    const engine::Transform* ponto = dotsParent->GetChild(i);
    _dotImages.emplace_back(ponto ? ponto->gameObject().GetComponent<engine::Image>() : nullptr);
  }
}

void ScrollSnapRect::SetPageDot(int page) {
  if (page == _dotIndex) return;
  const auto pintar = [this](int i, const engine::Ref<engine::Sprite>& sprite) {
    if (i < 0 || i >= static_cast<int>(_dotImages.size())) return;
    if (engine::Image* ponto = _dotImages[static_cast<std::size_t>(i)].Get()) ponto->sprite = sprite;
  };
  pintar(_dotIndex, dotUnselected);
  pintar(page, dotSelected);
  _dotIndex = page;
}

}  // namespace game
