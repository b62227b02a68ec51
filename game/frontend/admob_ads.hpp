#pragma once
// AdmobAds: the game's only door to the ad network. So far the banner, which the covering screens
// (garages, photo mode, clothes shop) hide while they are up and show again when they close.

#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class AdmobAds final : public engine::Component {
 public:
  // None until the first banner is requested.
  enum class BannerState { None, Shown, Hidden };
  // "none", "shown", "hidden".
  static std::string_view BannerStateName(BannerState state);

  // The wrapper of the last call while it lives; else the first one in the loaded scenes (one placed
  // in a scene lives only as long as its scene); else a new object "AdmobAds" that survives scene
  // changes. Valid for the length of the call.
  static AdmobAds* Instance();

  void Start() override { RequestBanner(); }

  // A new banner view takes the place of the old one; it shows as soon as it is loaded.
  void RequestBanner();
  // Without a banner view these do nothing.
  void ShowBanner();
  void HideBanner();

  BannerState Banner() const { return banner_; }

 private:
  static engine::Ref<AdmobAds> instance;
  BannerState banner_ = BannerState::None;
};

}  // namespace game
