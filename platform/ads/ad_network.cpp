/*
 * Simulates an ad network inside the frame loop. A load request is stamped with a ticket and a due
 * time, and Deliver settles it in the world's Animation phase. Outcomes, openings, rewards and
 * closes reach the game as queued events that Deliver runs, so a handler is not called from inside
 * Show or LoadAd. At most one full-screen ad is on show at a time; showing_ tracks it, while
 * covering_ tracks the ad whose screen cover is still up, which lasts until its close is
 * delivered.
 */
#include "platform/ads/ad_network.hpp"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "engine/log/log.hpp"
#include "engine/ui/screen_cover.hpp"

namespace platform::ads {

const platform::ads::Reward AdNetwork::kScriptedReward{"reward", 1.0};

namespace {

// Time steps of 1/60 s do not add up to exactly 0.5 s; the slack keeps an outcome from
// slipping a frame through rounding.
constexpr double kDueSlack = 1e-9;

}  // namespace

// ---- Ad ---------------------------------------------------------------------------------

void Ad::AddOnAdLoaded(std::function<void()> handler) { onLoaded_.push_back(std::move(handler)); }

void Ad::AddOnAdFailedToLoad(std::function<void(const std::string&)> handler) {
  onFailedToLoad_.push_back(std::move(handler));
}

template <class... Args>
void Ad::Call(const Ad& ad, const std::vector<std::function<void(const Args&...)>>& handlers, const Args&... args) {
  // Iterates over a copy, because a handler may add another handler to the same ad and so
  // reallocate the list. The added one first hears the next event.
  const auto snapshot = handlers;
  for (const auto& handler : snapshot) {
    // Tested before each handler, not once: if the first handler destroys the ad, the remaining
    // ones are skipped.
    if (!ad.Live()) return;
    if (handler) handler(args...);
  }
}

void FullScreenAd::AddOnAdOpening(std::function<void()> handler) { onOpening_.push_back(std::move(handler)); }
void FullScreenAd::AddOnAdClosed(std::function<void()> handler) { onClosed_.push_back(std::move(handler)); }
void RewardBasedVideoAd::AddOnAdStarted(std::function<void()> handler) { onStarted_.push_back(std::move(handler)); }
void RewardBasedVideoAd::AddOnAdRewarded(std::function<void(const platform::ads::Reward&)> handler) {
  onRewarded_.push_back(std::move(handler));
}

// ---- banners and full-screen ads -------------------------------------------------------------

void BannerView::LoadAd(const AdRequest&) {
  // Null leaves the unit id as it was given at creation.
  if (Live()) network_->StartLoad(*this, AdNetwork::Kind::Banner, nullptr);
}

void BannerView::Show() {
  // Only flips a flag that StartLoad does not touch, so the choice may be made before the load
  // finishes and survives a reload.
  if (Live()) hidden_ = false;
}

void BannerView::Hide() {
  if (Live()) hidden_ = true;
}

void BannerView::Destroy() {
  if (Live()) network_->DestroyAd(*this);
}

void InterstitialAd::LoadAd(const AdRequest&) {
  if (Live()) network_->StartLoad(*this, AdNetwork::Kind::Interstitial, nullptr);
}

void InterstitialAd::Show() {
  if (Live()) network_->Show(*this, "interstitial");
}

void InterstitialAd::Destroy() {
  if (Live()) network_->DestroyAd(*this);
}

void RewardBasedVideoAd::LoadAd(const AdRequest&, const std::string& adUnitId) {
  // The single rewarded ad is built without a unit id, so each load supplies one.
  if (Live()) network_->StartLoad(*this, AdNetwork::Kind::Rewarded, &adUnitId);
}

void RewardBasedVideoAd::Show() {
  if (Live()) network_->Show(*this, "rewarded video");
}

// ---- the network --------------------------------------------------------------------------

AdNetwork::AdNetwork(engine::World& world)
    : world_(world), rewarded_(std::make_shared<RewardBasedVideoAd>(AdKey{}, *this)) {
  world.AddPhaseHook(engine::FramePhase::Animation, [this] { Deliver(); });
}

// The game may hold its ads past the world: they go quiet instead of reaching a freed network.
AdNetwork::~AdNetwork() {
  rewarded_->network_ = nullptr;
  for (const auto& b : banners_) b->network_ = nullptr;
  for (const auto& weak : interstitials_)
    if (const auto i = weak.lock()) i->network_ = nullptr;
  if (showing_) showing_->network_ = nullptr;
  if (covering_) covering_->network_ = nullptr;
}

void AdNetwork::Initialize(std::function<void()> onComplete) {
  // initialized_ turns true when the event is delivered, just before the callback runs, not when
  // Initialize returns.
  Queue([this, done = std::move(onComplete)] {
    initialized_ = true;
    if (done) done();
  });
}

std::shared_ptr<BannerView> AdNetwork::CreateBanner(std::string adUnitId, AdSize size, AdPosition position) {
  auto banner = std::make_shared<BannerView>(AdKey{}, *this, std::move(adUnitId), size, position);
  // This is an owning reference: a banner the game lets go of stays until DestroyAd removes it.
  // Interstitials are held weakly instead.
  banners_.push_back(banner);
  return banner;
}

std::shared_ptr<InterstitialAd> AdNetwork::CreateInterstitial(std::string adUnitId) {
  // Entries that expired or were destroyed are dropped at each creation, which keeps the list from
  // growing with every interstitial made.
  std::erase_if(interstitials_, [](const std::weak_ptr<InterstitialAd>& w) {
    const auto i = w.lock();
    return !i || i->IsDestroyed();
  });
  auto ad = std::make_shared<InterstitialAd>(AdKey{}, *this, std::move(adUnitId));
  interstitials_.push_back(ad);
  return ad;
}

void AdNetwork::StartLoad(Ad& ad, Kind kind, const std::string* adUnitId) {
  if (adUnitId) ad.adUnitId_ = *adUnitId;
  switch (kind) {
    case Kind::Banner: ++bannerRequests_; break;
    case Kind::Interstitial: ++interstitialRequests_; break;
    case Kind::Rewarded: ++rewardedRequests_; break;
  }
  // Whatever was loaded or waiting is dropped; the replaced request's ticket no longer matches.
  ad.loaded_ = false;
  ad.failed_ = false;
  // Example: a first load takes ticket 1 and a second, before the first is due, takes 2. When
  // entry 1 comes due, pending_ is 2 and the entry is skipped. A pending_ of 0 means that no
  // request is waiting.
  ad.pending_ = ++tickets_;
  const bool valid = !ad.adUnitId().empty();
  // The outcome is fixed here, so changing fill_ later does not affect a request already made. An
  // empty unit id fails even when fill_ is on. The weak reference lets a waiting request go
  // unanswered if its ad is gone.
  requests_.push_back({ad.weak_from_this(), ad.pending_, world_.GetTime().unscaledTime + settings_.fillDelay,
                       valid && fill_, valid ? kNoFill : kInvalidRequest});
}

// Queued events hold their ad: one the game let go of while on show still reports its close.
void AdNetwork::QueueLoaded(Ad& ad) {
  Queue([a = ad.shared_from_this()] { Ad::Call(*a, a->onLoaded_); });
}

void AdNetwork::QueueFailed(Ad& ad, std::string message) {
  Queue([a = ad.shared_from_this(), message = std::move(message)] {
    Ad::Call(*a, a->onFailedToLoad_, message);
  });
}

// The game gets its screen back as it hears of the close, not before: a reward and the close
// reach it together.
void AdNetwork::QueueClosed(FullScreenAd& ad) {
  Queue([this, a = ad.shared_from_this()] {
    Uncover(*a);
    Ad::Call(*a, static_cast<const FullScreenAd&>(*a).onClosed_);
  });
}

void AdNetwork::Cover(FullScreenAd& ad, const char* what) {
  covering_ = std::static_pointer_cast<FullScreenAd>(ad.shared_from_this());
  world_.GetSystem<engine::ScreenCover>().Raise(what);
}

void AdNetwork::Uncover(const Ad& ad) {
  // Only the ad that holds the cover may lower it. If one ad closes and another is shown before
  // that close is delivered, covering_ is already the second ad and the first one's close leaves
  // the cover up.
  if (covering_.get() != &ad) return;
  covering_.reset();
  world_.GetSystem<engine::ScreenCover>().Lower();
}

void AdNetwork::Show(FullScreenAd& ad, const char* what) {
  if (!ad.IsLoaded()) {
    engine::Log::Warning(std::string("Ads: the ") + what + " is not loaded; Show ignored");
    return;
  }
  if (showing_) {
    engine::Log::Warning("Ads: the " + Showing() + " ad is already on show; Show of the " + what + " ignored");
    return;
  }
  // Each load allows one showing; a second Show without a new load stops at the check above.
  ad.loaded_ = false;  // used up
  showing_ = std::static_pointer_cast<FullScreenAd>(ad.shared_from_this());
  const bool video = &ad == rewarded_.get();
  Cover(ad, video ? "a rewarded video" : "an interstitial");
  // The cover is raised at once, but the opening is heard at the next delivery. For a video,
  // started follows opening, unless an opening handler destroys the ad.
  Queue([a = ad.shared_from_this(), video] {
    Ad::Call(*a, static_cast<const FullScreenAd&>(*a).onOpening_);
    if (video) Ad::Call(*a, static_cast<const RewardBasedVideoAd&>(*a).onStarted_);
  });
}

void AdNetwork::DestroyAd(Ad& ad) {
  // Keep the ad alive until the call returns: the network may hold its last reference.
  const std::shared_ptr<Ad> keep = ad.shared_from_this();
  ad.destroyed_ = true;
  ad.loaded_ = false;
  // Makes a request still waiting fail the ticket comparison in Deliver.
  ad.pending_ = 0;
  std::erase_if(banners_, [&](const std::shared_ptr<BannerView>& b) { return b.get() == &ad; });
  if (showing_.get() == &ad) showing_.reset();
  // The cover comes down immediately, since a destroyed ad has no close event to wait for.
  Uncover(ad);
}

bool AdNetwork::FailPendingRewarded(const std::string& message, std::string* error) {
  if (!rewarded_->IsLoading()) {
    if (error) *error = "no rewarded video is loading";
    return false;
  }
  // The entry stays in requests_, but with pending_ at 0 it no longer matches when due, so the
  // load reports one outcome only.
  rewarded_->pending_ = 0;
  rewarded_->failed_ = true;
  QueueFailed(*rewarded_, message);
  return true;
}

bool AdNetwork::Reward(std::string* error) {
  if (showing_ != rewarded_) {
    if (error) *error = showing_ ? "an interstitial is on show, not a rewarded video" : "no rewarded video is on show";
    return false;
  }
  // Cleared before the events run, so a second Reward or Close call reports an error instead of
  // queueing the events twice.
  showing_.reset();
  Queue([video = rewarded_.get()] {
    Ad::Call(*video, video->onRewarded_, kScriptedReward);
  });
  // Must be queued after the reward: events run in order, so the game hears of the reward first.
  QueueClosed(*rewarded_);
  return true;
}

bool AdNetwork::Close(std::string* error) {
  if (!showing_) {
    if (error) *error = "no ad is on show";
    return false;
  }
  // Keeps the ad alive until QueueClosed has taken its own reference; showing_ may have held the
  // last one. A rewarded video closed this way earns no reward.
  const std::shared_ptr<FullScreenAd> closed = std::move(showing_);
  showing_.reset();
  QueueClosed(*closed);
  return true;
}

std::string AdNetwork::Showing() const {
  if (!showing_) return "none";
  return showing_ == rewarded_ ? "rewarded" : "interstitial";
}

void AdNetwork::Deliver() {
  // Must be the same clock that StartLoad uses for the due time.
  const double now = world_.GetTime().unscaledTime;
  // Outcomes due by now, earliest first (requests made together keep their order).
  const auto split = std::stable_partition(requests_.begin(), requests_.end(),
                                           [&](const PendingLoad& r) { return r.due > now + kDueSlack; });
  // The partition leaves requests not yet due in front and the due ones behind. With now at 1.0
  // and due times 0.5, 9.0 and 0.2, requests_ keeps 9.0 and the sort below orders the rest as 0.2,
  // 0.5.
  std::vector<PendingLoad> due(std::make_move_iterator(split), std::make_move_iterator(requests_.end()));
  requests_.erase(split, requests_.end());
  std::stable_sort(due.begin(), due.end(), [](const PendingLoad& a, const PendingLoad& b) { return a.due < b.due; });
  for (PendingLoad& r : due) {
    const std::shared_ptr<Ad> ad = r.ad.lock();
    if (!ad || !ad->Live() || ad->pending_ != r.ticket) continue;  // let go of, destroyed or replaced
    ad->pending_ = 0;
    if (r.fills) {
      ad->loaded_ = true;
      QueueLoaded(*ad);
    } else {
      ad->failed_ = true;
      QueueFailed(*ad, std::move(r.failure));
    }
  }
  // Events queued by the handlers below wait for the next frame.
  std::vector<std::function<void()>> batch;
  // Outcomes settled just above are already in the queue, so a load is announced in the same pass
  // that settles it. Swapping also keeps handlers that queue events from changing the list being
  // walked.
  batch.swap(queued_);
  for (const auto& event : batch) event();
}

std::string AdNetwork::Describe() const {
  // Loading is tested first, then loaded, then failed; idle covers an ad never loaded, already
  // shown or destroyed.
  const auto state = [](const Ad* ad, const char* loaded) -> std::string {
    if (!ad) return "none";
    if (ad->IsLoading()) return "loading";
    if (ad->IsLoaded()) return loaded;
    if (ad->HasFailed()) return "failed";
    return "idle";
  };
  int visible = 0;
  for (const auto& b : banners_) visible += b->IsVisible() ? 1 : 0;
  // Reports the newest banner not yet destroyed; the loop below likewise ends on the newest living
  // interstitial.
  const BannerView* banner = banners_.empty() ? nullptr : banners_.back().get();
  std::shared_ptr<InterstitialAd> interstitial;
  for (const auto& weak : interstitials_)
    if (auto i = weak.lock(); i && !i->IsDestroyed()) interstitial = std::move(i);

  std::ostringstream out;
  // Between a close and its delivery, showing reads none while covering still names the ad.
  out << "initialized=" << (initialized_ ? "yes" : "no") << '\n'
      << "fill=" << (fill_ ? "on" : "off") << '\n'
      << "fill_delay=" << settings_.fillDelay << '\n'
      << "requests_banner=" << bannerRequests_ << '\n'
      << "requests_interstitial=" << interstitialRequests_ << '\n'
      << "requests_rewarded=" << rewardedRequests_ << '\n'
      << "banners_live=" << banners_.size() << '\n'
      << "banners_visible=" << visible << '\n'
      << "banner="
      << (banner && banner->IsLoaded() ? (banner->IsHidden() ? "hidden" : "visible") : state(banner, "")) << '\n'
      << "interstitial=" << state(interstitial.get(), "loaded") << '\n'
      << "rewarded=" << state(rewarded_.get(), "loaded") << '\n'
      << "showing=" << Showing() << '\n'
      << "covering=" << (!covering_ ? "none" : covering_ == rewarded_ ? "rewarded" : "interstitial") << '\n';
  return out.str();
}

}  // namespace platform::ads
