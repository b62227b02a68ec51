/*
 * Keeps the banner's state in one component that is looked up or created on demand. A request is
 * what takes the state out of None; show and hide then switch between the other two states.
 */
#include "game/frontend/admob_ads.hpp"

#include "engine/core/world.hpp"

namespace game {

engine::Ref<AdmobAds> AdmobAds::instance;

std::string_view AdmobAds::BannerStateName(BannerState state) {
  switch (state) {
    case BannerState::Shown:
      return "shown";
    case BannerState::Hidden:
      return "hidden";
    case BannerState::None:
      break;
  }
  return "none";
}

AdmobAds* AdmobAds::Instance() {
  // An empty reference, as before the first call or once the component is gone, leads to a new
  // search.
  if (instance) return instance.Get();
  engine::World& world = engine::World::Current();
  instance = world.FindObjectOfType<AdmobAds>();
  if (!instance) {
    engine::GameObject* go = world.CreateGameObject("AdmobAds");
    world.DontDestroyOnLoad(go);
    instance = go->AddComponent<AdmobAds>();
  }
  return instance.Get();
}

void AdmobAds::RequestBanner() { banner_ = BannerState::Shown; }

void AdmobAds::ShowBanner() {
  // A show before the first request leaves the state at None instead of claiming a banner that was
  // never asked for.
  if (banner_ != BannerState::None) banner_ = BannerState::Shown;
}

void AdmobAds::HideBanner() {
  if (banner_ != BannerState::None) banner_ = BannerState::Hidden;
}

}  // namespace game
