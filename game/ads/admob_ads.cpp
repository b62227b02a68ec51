/*
 * Forwards the game's ad requests to the current ad network and feeds the rewarded video's events
 * back into the game. Awake copies the unit ids first, because the requests made in Start use
 * them. The banner and the interstitial are objects held here and replaced on each request, while
 * the rewarded video is one shared object of the network that is only reloaded. Closing that video
 * asks for the next one, and a reward is matched against the purpose the menu stored.
 */
#include "game/ads/admob_ads.hpp"

#include "engine/log/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "game/ads/recompensa_ads.hpp"
#include "game/save/prefs_keys.hpp"
#include "platform/ads/ad_network.hpp"

namespace game {
namespace {

constexpr int kQuadrosPorSegundo = 60;

}  // namespace

// There is no default case, so a compiler can warn when a new state has no name; None, or a value
// outside the enum, reaches the last return.
std::string_view AdmobAds::BannerStateName(BannerState state) {
  switch (state) {
    case BannerState::Loading: return "loading";
    case BannerState::Failed: return "failed";
    case BannerState::Shown: return "shown";
    case BannerState::Hidden: return "hidden";
    case BannerState::None: break;
  }
  return "none";
}

AdmobAds* AdmobAds::Instance() {
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return nullptr;
  if (AdmobAds* found = world->CachedObjectOfType<AdmobAds>()) return found;
  engine::GameObject* go = world->CreateGameObject("AdmobAds");
  world->DontDestroyOnLoad(go);
  AdmobAds* made = go->AddComponent<AdmobAds>();
  // Recorded as the current wrapper, so the next call gets this object instead of making a second
  // one.
  world->InstanceSlot<AdmobAds>() = made;
  return made;
}

void AdmobAds::Awake() {
  engine::Time::SetTargetFrameRate(kQuadrosPorSegundo);
  const platform::ads::AdSettings& ajustes = platform::ads::AdNetwork::Current().settings();
  idBanner = ajustes.bannerId;
  idIntersticial = ajustes.interstitialId;
  idVideoPremiado = ajustes.rewardedId;
  idApp = ajustes.appId;
}

void AdmobAds::Start() {
  platform::ads::AdNetwork::Current().Initialize([] {});
  RequestBanner();
  RequestInterstitial();
  RequestRewardBasedVideo();
}

void AdmobAds::RequestBanner() {
  DestroyBanner();
  banner = platform::ads::AdNetwork::Current().CreateBanner(idBanner, platform::ads::AdSize::Banner,
                                                            platform::ads::AdPosition::Top);
  banner->LoadAd({});
}

void AdmobAds::RequestInterstitial() {
  // The assignment gives up this wrapper's hold on the previous interstitial, whether or not it
  // was ever shown.
  mInterestitialAd = platform::ads::AdNetwork::Current().CreateInterstitial(idIntersticial);
  mInterestitialAd->LoadAd({});
}

void AdmobAds::RequestRewardBasedVideo() {
  mRewardedAd = &platform::ads::AdNetwork::Current().RewardBasedVideo();
  // This method runs again after every closed video; without the flag each round would attach
  // another set of handlers, and every event would be handled once more.
  if (!handlersAnexados_) {
    handlersAnexados_ = true;
    // The video outlives a wrapper placed in a scene: its handlers reach this one only while it lives.
    const engine::Ref<AdmobAds> self = this;
    // em wraps a member function in a callable that passes on whatever arguments the event
    // carries, so handlers with different signatures share one adapter.
    auto em = [self](auto acao) {
      return [self, acao](auto&&... args) {
        if (AdmobAds* ads = self.Get()) (ads->*acao)(args...);
      };
    };
    mRewardedAd->AddOnAdLoaded(em(&AdmobAds::HandleRewardBasedVideoLoaded));
    mRewardedAd->AddOnAdFailedToLoad(em(&AdmobAds::HandleRewardBasedVideoFailedToLoad));
    mRewardedAd->AddOnAdOpening(em(&AdmobAds::HandleRewardBasedVideoOpened));
    mRewardedAd->AddOnAdStarted(em(&AdmobAds::HandleRewardBasedVideoStarted));
    mRewardedAd->AddOnAdRewarded(em(&AdmobAds::HandleRewardBasedVideoRewarded));
    mRewardedAd->AddOnAdClosed(em(&AdmobAds::HandleRewardBasedVideoClosed));
  }
  // Asked for only after the handlers are attached, so the outcome of the very first load reaches
  // them too.
  mRewardedAd->LoadAd({}, idVideoPremiado);
}

void AdmobAds::ShowBanner() {
  if (banner) banner->Show();
}

void AdmobAds::HideBanner() {
  if (banner) banner->Hide();
}

void AdmobAds::MostrarBanner(bool mostrar) {
  AdmobAds* ads = Instance();
  if (!ads) return;
  if (mostrar) ads->ShowBanner();
  else ads->HideBanner();
}

void AdmobAds::DestroyBanner() {
  if (!banner) return;
  banner->Destroy();
  // With the pointer empty, later show and hide calls do nothing and Banner() reports None.
  banner.reset();
}

void AdmobAds::ShowInterestitial() {
  if (mInterestitialAd && mInterestitialAd->IsLoaded()) mInterestitialAd->Show();
  // Also runs when nothing was loaded, so an earlier failed load gets another try.
  RequestInterstitial();
}

void AdmobAds::ShowVideoRewarded() {
  if (mRewardedAd && mRewardedAd->IsLoaded()) mRewardedAd->Show();
}

// The order of the tests decides: a hidden view reports Hidden even if its load failed, and
// Loading is what remains when no other test holds.
AdmobAds::BannerState AdmobAds::Banner() const {
  if (!banner || banner->IsDestroyed()) return BannerState::None;
  if (banner->IsHidden()) return BannerState::Hidden;
  if (banner->IsVisible()) return BannerState::Shown;
  if (banner->HasFailed()) return BannerState::Failed;
  return BannerState::Loading;
}

bool AdmobAds::RewardedLoaded() const { return mRewardedAd && mRewardedAd->IsLoaded(); }

// The purpose the menu stored before asking for the video decides what opens. A reward uses the
// purpose up, so a later video watched for something else cannot open a car or a skin.
void AdmobAds::HandleRewardBasedVideoRewarded(const platform::ads::Reward&) {
  const std::string tipo = GetTipoAds();
  // Any other stored purpose is left as it is and opens nothing.
  if (tipo != kTipoAdsCarro && tipo != kTipoAdsSkin) return;
  // Cleared before the menu is looked up, so the purpose is spent even when no loaded scene has a
  // menu to answer it.
  SetTipoAds("");
  RecompensaAds* menu = engine::World::Current().FindObjectOfType<RecompensaAds>();
  if (!menu) return;
  if (tipo == kTipoAdsCarro)
    menu->LiberarCarroDpsDoAds();
  else
    menu->LiberarSkinCarroDpsDoAds();
}

// The handlers are already attached by the time this event arrives, so the request only starts a
// new load.
void AdmobAds::HandleRewardBasedVideoClosed() { RequestRewardBasedVideo(); }

void AdmobAds::HandleRewardBasedVideoLoaded() { engine::Log::Info("HandleRewardBasedVideoLoaded event received"); }

void AdmobAds::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  engine::Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void AdmobAds::HandleRewardBasedVideoOpened() { engine::Log::Info("HandleRewardBasedVideoOpened event received"); }

void AdmobAds::HandleRewardBasedVideoStarted() { engine::Log::Info("HandleRewardBasedVideoStarted event received"); }

}  // namespace game
