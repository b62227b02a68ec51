#pragma once
// AdmobAds: the game's only door to the ad network. One object for the whole run, made on first
// use: it loads and shows the banner, interstitials and the rewarded video, and turns an earned
// reward into an unlock in the car menu. The covering screens (garages, photo mode, clothes shop)
// hide the banner while they are up; the menu asks for rewarded videos; the loading screen hides
// the banner and shows an interstitial.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace platform::ads {
class BannerView;
class InterstitialAd;
class RewardBasedVideoAd;
struct Reward;
}  // namespace platform::ads

namespace game {

class AdmobAds final : public engine::Component {
 public:
  // What the player sees of the newest banner view.
  enum class BannerState { None, Loading, Failed, Shown, Hidden };
  // "none", "loading", "failed", "shown", "hidden".
  static std::string_view BannerStateName(BannerState state);

  // The wrapper of the last call while it lives; else the first one in the loaded scenes (one
  // placed in a scene lives only as long as its scene); else a new object "AdmobAds" that
  // survives scene changes. Valid for the length of the call.
  static AdmobAds* Instance();

  // The ad-unit ids come from the ad network's settings when the wrapper wakes; the frame rate is
  // set to 60.
  void Awake() override;
  // Starts the network, then asks for a banner, an interstitial and a rewarded video.
  void Start() override;

  // A new banner view at the top of the screen, loaded at once. The old view is destroyed first:
  // a banner nothing refers to could never be hidden again.
  void RequestBanner();
  void RequestInterstitial();
  // The shared rewarded video, its handlers attached the first time, asked for a new video.
  void RequestRewardBasedVideo();
  // Without a banner view these do nothing.
  void ShowBanner();
  void HideBanner();
  // ShowBanner or HideBanner on Instance(): the covering screens' one call.
  static void MostrarBanner(bool mostrar);
  void DestroyBanner();
  // Shows the interstitial if one is loaded, and asks for the next one in every case.
  void ShowInterestitial();
  // Shows the rewarded video if one is loaded; otherwise nothing.
  void ShowVideoRewarded();
  // Nothing: calling it through Instance brings the wrapper into being.
  void InstanciarScriptNaCena() {}

  BannerState Banner() const;
  // A rewarded video is ready to show (the menu's unlock-car button works only then).
  bool RewardedLoaded() const;

  // The rewarded video's events.
  void HandleRewardBasedVideoRewarded(const platform::ads::Reward& reward);
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();

  // Fields in declaration order. The ids belong to the publisher's account and are settings.
  std::string idBanner;
  std::string idIntersticial;
  std::string idVideoPremiado;
  std::string idApp;  // read by nothing

 private:
  std::shared_ptr<platform::ads::BannerView> banner;
  std::shared_ptr<platform::ads::InterstitialAd> mInterestitialAd;
  platform::ads::RewardBasedVideoAd* mRewardedAd = nullptr;  // the network's, lives with the world
  bool handlersAnexados_ = false;
};

}  // namespace game
