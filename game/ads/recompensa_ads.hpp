#pragma once
// RecompensaAds: what a rewarded video unlocks. The car menu answers it; the ad wrapper finds
// the one in the loaded scenes when a reward lands, so the wrapper knows nothing of the menu.

namespace game {

class RecompensaAds {
 public:
  virtual ~RecompensaAds() = default;
  // The car shown, or its skin shown, opens.
  virtual void LiberarCarroDpsDoAds() = 0;
  virtual void LiberarSkinCarroDpsDoAds() = 0;
};

}  // namespace game
