#pragma once
// ScrollSnapRect: an item carousel. It lays the pages of a scroll view's content side by side,
// lets the player drag them and snaps to one (a quick swipe moves one page, a slow pull goes to the
// nearest); the page reached is the chosen item, applied and stored at once through the garage, the
// car or the character's look. Opening it shows the stored item without applying anything. Its
// flags say which family of items it browses: one group (car, trailer, clothes) and one family.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/pointer_events.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class ScrollSnapRect final : public engine::Component,
                             public engine::BeginDragHandler,
                             public engine::DragHandler,
                             public engine::EndDragHandler {
 public:
  // Every field is set by the scene, except those set when the carousel starts or opens.
  engine::Ref<engine::GameObject> bntFalsoCima;   // shown while a previous item exists
  engine::Ref<engine::GameObject> bntFalsoBaixo;  // shown while a next item exists

  engine::Ref<engine::Button> prevButton;
  engine::Ref<engine::Button> nextButton;

  // Page dots are used only with both sprites and a parent holding one dot per page.
  engine::Ref<engine::Sprite> dotUnselected;
  engine::Ref<engine::Sprite> dotSelected;
  engine::Ref<engine::Transform> dotsParent;

  engine::Ref<engine::ScrollRect> _scrollRectComponent;  // its content holds the pages, in item order
  engine::Ref<engine::RectTransform> _scrollRectRect;    // the visible area: one page wide (or high)

  int _pageCount = 0;    // the content's child count at start
  int _currentPage = 0;  // shown, or being snapped to

  int qtdItens = 0;          // highest selectable item index (not a count)
  int itemSelecionado = 0;   // the item stored when the carousel opens

  // The group, then the family within it.
  bool carro = false;
  bool carretinha = false;
  bool personagem = false;
  bool rodas = false;
  bool tamanhoRodas = false;
  bool sons = false;
  bool forroPorta = false;
  bool CorCaixa = false;
  bool CorCorneta = false;
  bool CorTwister = false;
  bool AltoFalante = false;
  bool sonsRonco = false;
  bool rodasCarretinha = false;
  bool sonsCarretinha = false;
  bool CorCaixaCarretinha = false;
  bool CorCornetaCarretinha = false;
  bool CorTwisterCarretinha = false;
  bool AltoFalanteCarretinha = false;
  bool personagemMasculino = false;  // with personagem: the clothes of the stored skin

  void OnEnable() override;
  void Start() override;
  void Update() override;

  // Re-reads the stored item and shows its page at once, applying nothing. Runs each time the
  // carousel is shown again.
  void InitOficina();

  // The pointer event's content is not read: the carousel reads its own content's position.
  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;

 private:
  void LerItemSelecionado();
  void SetPagePositions();
  // The highest page that may be shown or chosen: the last page, and never past the last item of
  // the family (a car with fewer rims than the carousel has pages keeps to its own).
  int HighestPage() const;
  void SetPage(int page);  // jump: no motion, nothing applied
  void LerpToPage(int page);  // select: snap, then apply
  void SetButtons(int page);
  void AplicarItem(int page);
  int GetNearestPage() const;
  void InitPageDots();
  void SetPageDot(int page);
  engine::Vector2 ContentPosition() const;

  int firstDotPage = 0;
  float swipeTimeLimit = 0.3f;  // unscaled seconds
  int swipeMinDistance = 100;   // content units
  float snapSpeed = 10.0f;
  int _pageSize = 0;
  engine::Ref<engine::RectTransform> _content;
  bool _isHorizontal = true;
  bool _snapping = false;
  engine::Vector2 _snapTarget;
  std::vector<engine::Vector2> _snapPoints;
  bool _dragActive = false;
  double _dragStartTime = 0.0;
  engine::Vector2 _dragStartPos;
  bool _dotsEnabled = false;
  int _dotIndex = -1;
  std::vector<engine::Ref<engine::Image>> _dotImages;
  int qtdTexturasCor = 25;         // highest texture index of the box, horn and tweeter
  int qtdTexturasAltoFalante = 12;  // highest texture index of the woofer
  bool jaHabilitado = false;
};

}  // namespace game
