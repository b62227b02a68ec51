#pragma once
// The stand-in ad network. The game talks to it as it would to a mobile ad SDK (banner views,
// interstitials, the one rewarded video, event handlers), and the program or a test plays the
// network and the player: whether requests fill, a failure with a given message, the video
// watched to the end or closed early.
//
// Nothing happens inside the call that asked for it. Outcomes and events wait in a queue and
// are delivered on the main thread in the animation phase of a frame (step 8 of World::Step,
// after Update, delayed calls and routines, before LateUpdate), so a handler runs where game
// code may do anything it does in Update, and what it changes is seen by LateUpdate and the
// frame's audio mix. A request's outcome falls due once the settings' fillDelay of unscaled
// time has passed since the request and goes out at the first delivery from then on; events
// queued while the handlers of a delivery run (a handler asking for the next ad, say) wait for
// the next frame's delivery.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "platform/ads/ad_settings.hpp"

namespace platform::ads {

class AdNetwork;

// Only the network makes ads (they must live in a shared_ptr it can follow).
class AdKey {
  friend class AdNetwork;
  AdKey() = default;
};

// What a request asks for beyond the ad unit; the stand-in has no targeting.
struct AdRequest {};

// What a rewarded video pays out.
struct Reward {
  std::string type;
  double amount = 0.0;
};

// The standard banner sizes (Banner is 320 x 50); the stand-in only keeps the choice.
enum class AdSize { Banner, LargeBanner, MediumRectangle, FullBanner, Leaderboard, SmartBanner };
// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// What every ad has: its unit, its load state and the load handlers. An ad is idle (nothing
// asked for, or used up), loading, loaded or failed; a new request drops what was loaded and
// replaces a request still waiting (which then never reports). Handlers of one event run in the
// order added; a handler added while an event is delivered hears it from the next one. A
// destroyed ad, or one whose network has gone, calls no more handlers and ignores every call.
class Ad : public std::enable_shared_from_this<Ad> {
 public:
  virtual ~Ad() = default;
  Ad(const Ad&) = delete;
  Ad& operator=(const Ad&) = delete;

  const std::string& adUnitId() const { return adUnitId_; }
  bool IsLoaded() const { return loaded_ && !destroyed_; }
  bool IsLoading() const { return pending_ != 0 && !destroyed_; }
  bool HasFailed() const { return failed_ && !destroyed_; }
  bool IsDestroyed() const { return destroyed_; }

  void AddOnAdLoaded(std::function<void()> handler);
  void AddOnAdFailedToLoad(std::function<void(const std::string& message)> handler);

 protected:
  Ad(AdNetwork& network, std::string adUnitId) : network_(&network), adUnitId_(std::move(adUnitId)) {}
  // Live: not destroyed and the network still there.
  bool Live() const { return network_ && !destroyed_; }
  // Calls each handler of a copy of the list (handlers may add others meanwhile), stopping as
  // soon as the ad is no longer live. Used only inside ad_network.cpp.
  template <class... Args>
  static void Call(const Ad& ad, const std::vector<std::function<void(const Args&...)>>& handlers,
                   const Args&... args);

  AdNetwork* network_;

 private:
  friend class AdNetwork;

  std::string adUnitId_;
  bool loaded_ = false;
  bool failed_ = false;
  bool destroyed_ = false;
  std::uint64_t pending_ = 0;  // ticket of the request waiting for its outcome, 0 when none
  std::vector<std::function<void()>> onLoaded_;
  std::vector<std::function<void(const std::string&)>> onFailedToLoad_;
};

// A banner view. Once an ad is loaded into it, it is on screen unless hidden: Hide takes it
// off, Show puts it back (also before it has loaded: it then appears when it loads). A new
// request takes the banner off the screen until its outcome.
class BannerView final : public Ad {
 public:
  BannerView(AdKey, AdNetwork& network, std::string adUnitId, AdSize size, AdPosition position)
      : Ad(network, std::move(adUnitId)), size_(size), position_(position) {}

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  // Takes the view away for good: off the screen, out of the network's live list.
  void Destroy();
  bool IsVisible() const { return IsLoaded() && !hidden_; }
  bool IsHidden() const { return hidden_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }

 private:
  AdSize size_;
  AdPosition position_;
  bool hidden_ = false;
};

// What a full-screen ad adds: it opens over the game when shown and reports when closed.
class FullScreenAd : public Ad {
 public:
  void AddOnAdOpening(std::function<void()> handler);
  void AddOnAdClosed(std::function<void()> handler);

 protected:
  using Ad::Ad;

 private:
  friend class AdNetwork;
  std::vector<std::function<void()>> onOpening_;
  std::vector<std::function<void()>> onClosed_;
};

class InterstitialAd final : public FullScreenAd {
 public:
  InterstitialAd(AdKey, AdNetwork& network, std::string adUnitId) : FullScreenAd(network, std::move(adUnitId)) {}

  void LoadAd(const AdRequest& request);
  // Only a loaded ad shows, and only while no other full-screen ad is on show (else a warning
  // and nothing). It is then used up: IsLoaded reads false until another ad loads. Opening is
  // delivered at the next delivery.
  void Show();
  // A destroyed interstitial that was on show leaves the screen without a Closed event.
  void Destroy();
};

// The network's one rewarded video (AdNetwork::RewardBasedVideo()).
class RewardBasedVideoAd final : public FullScreenAd {
 public:
  RewardBasedVideoAd(AdKey, AdNetwork& network) : FullScreenAd(network, "") {}

  // Asks for a video from this ad unit, which becomes adUnitId().
  void LoadAd(const AdRequest& request, const std::string& adUnitId);
  // Only a loaded video shows, and only while no other full-screen ad is on show (else a
  // warning and nothing). It is then used up; Opening and Started follow at the next delivery.
  void Show();

  void AddOnAdStarted(std::function<void()> handler);
  void AddOnAdRewarded(std::function<void(const Reward& reward)> handler);

 private:
  friend class AdNetwork;
  std::vector<std::function<void()>> onStarted_;
  std::vector<std::function<void(const Reward&)>> onRewarded_;
};

class AdNetwork final : public engine::WorldSystem {
 public:
  // The failure of every request made while fill is off.
  static constexpr const char* kNoFill = "No fill";
  // A request with an empty ad unit id fails with this, as a real network's would.
  static constexpr const char* kInvalidRequest = "Invalid request";

  explicit AdNetwork(engine::World& world);
  ~AdNetwork() override;
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  static AdNetwork& Current() { return engine::World::Current().GetSystem<AdNetwork>(); }

  const AdSettings& settings() const { return settings_; }
  // A new fill delay counts from the next request on.
  void SetSettings(AdSettings settings) { settings_ = std::move(settings); }

  // ---- the game's side -----------------------------------------------------------------
  // onComplete (may be empty) runs at the next delivery; Initialized reads true from then on.
  // Requests do not wait for it.
  void Initialize(std::function<void()> onComplete);
  bool Initialized() const { return initialized_; }

  std::shared_ptr<BannerView> CreateBanner(std::string adUnitId, AdSize size, AdPosition position);
  std::shared_ptr<InterstitialAd> CreateInterstitial(std::string adUnitId);
  // The same object on every call.
  RewardBasedVideoAd& RewardBasedVideo() { return *rewarded_; }

  // ---- the program's and the tests' side -------------------------------------------------
  // On: every new request fills after the delay. Off: every new request fails after the
  // delay with kNoFill. Requests already waiting keep the outcome they were given.
  void SetFill(bool fill) { fill_ = fill; }
  bool Fill() const { return fill_; }
  // The waiting rewarded-video request fails now with `message` (delivered at the next
  // delivery). False, with the reason, when no rewarded video is loading.
  bool FailPendingRewarded(const std::string& message, std::string* error);
  // The rewarded video on show is watched to the end: Rewarded (kScriptedReward) then Closed,
  // at the next delivery. False, with the reason, when no rewarded video is on show.
  bool Reward(std::string* error);
  // The full-screen ad on show is closed early: Closed at the next delivery, no reward. False,
  // with the reason, when nothing is on show.
  bool Close(std::string* error);
  // key=value lines: initialized, fill, fill_delay, requests_banner, requests_interstitial,
  // requests_rewarded, banners_live, banners_visible, banner (the newest live banner: none,
  // idle, loading, failed, visible, hidden), interstitial (the newest live one: none, idle,
  // loading, failed, loaded), rewarded (idle, loading, failed, loaded), showing, covering (as
  // showing, until the close has reached the game).
  std::string Describe() const;

  int BannerRequests() const { return bannerRequests_; }
  int InterstitialRequests() const { return interstitialRequests_; }
  int RewardedRequests() const { return rewardedRequests_; }
  // Banner views not destroyed, oldest first (a banner the game let go of without destroying
  // it stays on screen, as with a real SDK).
  std::vector<std::shared_ptr<BannerView>> LiveBanners() const { return banners_; }
  // "none", "interstitial" or "rewarded".
  std::string Showing() const;
  // A full-screen ad covers the game's screen from its Show until its Closed event has been
  // delivered (a reward or a close takes a frame to reach the game): meanwhile no press
  // reaches the game (engine::ScreenCover).
  bool Covering() const { return covering_ != nullptr; }

  // What Reward() pays out.
  static const platform::ads::Reward kScriptedReward;

 private:
  friend class BannerView;
  friend class InterstitialAd;
  friend class RewardBasedVideoAd;

  enum class Kind { Banner, Interstitial, Rewarded };
  struct PendingLoad {
    std::weak_ptr<Ad> ad;
    std::uint64_t ticket;
    double due;
    bool fills;
    std::string failure;
  };

  void StartLoad(Ad& ad, Kind kind, const std::string* adUnitId);
  void Show(FullScreenAd& ad, const char* what);
  void DestroyAd(Ad& ad);
  void Queue(std::function<void()> event) { queued_.push_back(std::move(event)); }
  void QueueLoaded(Ad& ad);
  void QueueFailed(Ad& ad, std::string message);
  void QueueClosed(FullScreenAd& ad);
  void Cover(FullScreenAd& ad, const char* what);
  void Uncover(const Ad& ad);
  void Deliver();

  engine::World& world_;
  AdSettings settings_;
  bool fill_ = true;
  bool initialized_ = false;
  int bannerRequests_ = 0;
  int interstitialRequests_ = 0;
  int rewardedRequests_ = 0;
  std::uint64_t tickets_ = 0;

  std::shared_ptr<RewardBasedVideoAd> rewarded_;
  std::vector<std::shared_ptr<BannerView>> banners_;          // live ones
  std::vector<std::weak_ptr<InterstitialAd>> interstitials_;  // not destroyed, maybe let go of
  std::shared_ptr<FullScreenAd> showing_;  // kept while on show, even if the game let go of it
  std::shared_ptr<FullScreenAd> covering_;  // on screen until its Closed event is delivered
  std::vector<PendingLoad> requests_;      // waiting for their due time
  std::vector<std::function<void()>> queued_;  // for the next delivery
};

}  // namespace platform::ads
