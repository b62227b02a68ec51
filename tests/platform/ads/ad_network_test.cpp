/*
 * Drives the ad network through a stepped world and checks what each ad reports, and on which
 * frame. A test asks for an ad, steps the world until the fill delay has passed, and compares the
 * handlers' log with the expected events. State such as loading, showing and the request counts is
 * checked right after a call, while handlers are expected to run only in a later Step. The
 * rewarded video's events collect in one log shared through the fixture, so a test empties it
 * before the part it wants to judge. Interstitials and banners are created per test and keep their
 * own counters or lists.
 */
#include "platform/ads/ad_network.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/screen_cover.hpp"

namespace platform::ads {
namespace {

constexpr float kFrame = 0.1f;  // the default fill delay is five of these

// A world with its network, and a log of the rewarded video's events in the order delivered.
struct AdWorld {
  // The handlers capture this and write into events, so an AdWorld has to stay where it was built;
  // copying or moving one would leave them pointing at the old object.
  AdWorld() : net(world.GetSystem<AdNetwork>()), video(net.RewardBasedVideo()) {
    video.AddOnAdLoaded([this] { events.push_back("loaded"); });
    video.AddOnAdFailedToLoad([this](const std::string& m) { events.push_back("failed:" + m); });
    video.AddOnAdOpening([this] { events.push_back("opening"); });
    video.AddOnAdStarted([this] { events.push_back("started"); });
    video.AddOnAdRewarded([this](const Reward& r) {
      // The amount is cut to a whole number to keep the text simple: type "reward" with amount 1
      // logs as "rewarded:reward:1".
      events.push_back("rewarded:" + r.type + ":" + std::to_string(static_cast<int>(r.amount)));
    });
    video.AddOnAdClosed([this] { events.push_back("closed"); });
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  void LoadVideo() { video.LoadAd(AdRequest{}, net.settings().rewardedId); }
  // Loads the video and puts it on show, with the events so far cleared.
  void ShowVideo() {
    // Five frames of 0.1 s reach the 0.5 s fill delay, and the sixth delivers the opening events
    // that Show leaves waiting. Clearing afterwards means a test sees only what it causes itself.
    // A failed ASSERT returns from this helper alone, not from the calling test.
    LoadVideo();
    Frames(5);
    ASSERT_TRUE(video.IsLoaded());
    video.Show();
    Frames(1);
    events.clear();
  }
  // Hands over the log and leaves it empty, so two checks in a row each see only the events since
  // the one before.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(events);
    return out;
  }

  // The order of these members matters: net is taken from world and video from net, so each must
  // be declared after the one it is built from.
  engine::World world;
  AdNetwork& net;
  RewardBasedVideoAd& video;
  std::vector<std::string> events;
};

// AdWorld is a base and not part of the fixture itself, so that table cases can take an AdWorld&
// and a test can build further worlds of its own.
class AdNetworkTest : public ::testing::Test, public AdWorld {};

using Events = std::vector<std::string>;

TEST_F(AdNetworkTest, IsOneSystemPerWorldWithOneRewardedVideo) {
  // Current follows the newest world: once a second one exists it no longer gives this fixture's
  // network, which is why the tests work through net.
  EXPECT_EQ(&AdNetwork::Current(), &net);
  EXPECT_EQ(&net.RewardBasedVideo(), &video);
  engine::World other;
  EXPECT_NE(&AdNetwork::Current(), &net);
}

TEST_F(AdNetworkTest, RequestFillsOnceTheDelayOfUnscaledTimeHasPassed) {
  engine::Time::SetTimeScale(0.0f);  // a paused game still gets its ads
  LoadVideo();
  EXPECT_TRUE(video.IsLoading());
  // Four frames make 0.4 s of the 0.5 s delay, so nothing may have arrived; the fifth completes
  // it.
  Frames(4);
  EXPECT_FALSE(video.IsLoaded());
  EXPECT_EQ(Take(), Events{});
  Frames(1);
  EXPECT_TRUE(video.IsLoaded());
  EXPECT_FALSE(video.IsLoading());
  EXPECT_EQ(Take(), Events{"loaded"});
  EXPECT_EQ(video.adUnitId(), "test-rewarded");
  EXPECT_EQ(net.RewardedRequests(), 1);
}

TEST_F(AdNetworkTest, NothingIsDeliveredInsideTheCallEvenWithNoDelay) {
  // With no delay the outcome is due at once, yet it still has to wait for a Step. A Step of zero
  // length is enough, which shows that the wait is for the delivery point and not for time to
  // pass.
  AdSettings s;
  s.fillDelay = 0.0f;
  net.SetSettings(s);
  bool done = false;
  net.Initialize([&] { done = true; });
  LoadVideo();
  EXPECT_FALSE(net.Initialized());
  EXPECT_FALSE(done);
  EXPECT_FALSE(video.IsLoaded());
  world.Step(0.0f);
  EXPECT_TRUE(net.Initialized());
  EXPECT_TRUE(done);
  EXPECT_EQ(Take(), Events{"loaded"});
}

TEST_F(AdNetworkTest, EventsGoOutAfterUpdateAndBeforeLateUpdate) {
  // Writes into the same log as the ad events, so the position of "initialized" between its two
  // entries shows where in the frame delivery happens.
  struct Marker final : engine::Component {
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back("update"); }
    void LateUpdate() override { log->push_back("late"); }
  };
  auto* marker = world.CreateGameObject("Marker")->AddComponent<Marker>();
  marker->log = &events;
  net.Initialize([this] { events.push_back("initialized"); });
  world.Step(kFrame);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments; a
  // list with one entry does without them.
  EXPECT_EQ(Take(), (Events{"update", "initialized", "late"}));
}

TEST_F(AdNetworkTest, WithFillOffNewRequestsFailWithNoFillAfterTheDelay) {
  LoadVideo();  // asked for while the network fills: keeps its fill
  auto inter = net.CreateInterstitial("unit");
  std::vector<std::string> interEvents;
  inter->AddOnAdFailedToLoad([&](const std::string& m) { interEvents.push_back(m); });
  // The switch counts at the moment of the request: the video asked before it still loads, the
  // interstitial asked after it fails, and both come out on the same fifth frame.
  net.SetFill(false);
  inter->LoadAd(AdRequest{});
  Frames(4);
  EXPECT_EQ(interEvents, Events{});
  Frames(1);
  EXPECT_EQ(interEvents, Events{AdNetwork::kNoFill});
  // Pins the wording itself, which the check against the constant would not notice changing.
  EXPECT_EQ(interEvents, Events{"No fill"});
  EXPECT_FALSE(inter->IsLoaded());
  EXPECT_TRUE(inter->HasFailed());
  EXPECT_EQ(Take(), Events{"loaded"});

  LoadVideo();
  Frames(5);
  EXPECT_EQ(Take(), Events{"failed:No fill"});
  EXPECT_FALSE(video.IsLoaded());
  // A failed request does not stick to the ad: with the fill back on, the same video loads again.
  net.SetFill(true);
  LoadVideo();
  Frames(5);
  EXPECT_EQ(Take(), Events{"loaded"});
}

TEST_F(AdNetworkTest, AnEmptyAdUnitFailsAsAnInvalidRequest) {
  video.LoadAd(AdRequest{}, "");
  Frames(5);
  EXPECT_EQ(Take(), Events{"failed:Invalid request"});
}

TEST_F(AdNetworkTest, FailPendingRewardedDeliversItsMessageAndDropsTheFill) {
  LoadVideo();
  Frames(2);
  std::string error;
  // Takes the request out of loading at once but leaves the message for the next frame. Only two
  // of its five frames have passed, so the ten frames below run well past the time its own fill
  // was due.
  ASSERT_TRUE(net.FailPendingRewarded("Network error", &error));
  EXPECT_FALSE(video.IsLoading());
  EXPECT_EQ(Take(), Events{});
  Frames(1);
  EXPECT_EQ(Take(), Events{"failed:Network error"});
  Frames(10);  // the request's own outcome never comes
  EXPECT_EQ(Take(), Events{});
  EXPECT_FALSE(video.IsLoaded());
  // The first call used up the request, so a second finds nothing to fail, returns false and puts
  // the reason in error.
  EXPECT_FALSE(net.FailPendingRewarded("again", &error));
  EXPECT_EQ(error, "no rewarded video is loading");
}

TEST_F(AdNetworkTest, ANewRequestReplacesTheWaitingOne) {
  LoadVideo();
  Frames(3);
  // The delay starts over with the second request: asked after frame 3, it is due at frame 8.
  // Frame 5, where the first was due, stays silent, and frame 8 gives a single "loaded".
  LoadVideo();
  Frames(2);  // the first one's due time: nothing
  EXPECT_EQ(Take(), Events{});
  EXPECT_TRUE(video.IsLoading());
  Frames(3);
  EXPECT_EQ(Take(), Events{"loaded"});
  Frames(10);
  EXPECT_EQ(Take(), Events{});
  // Requests are counted when asked for, so the replaced one still counts.
  EXPECT_EQ(net.RewardedRequests(), 2);
}

TEST_F(AdNetworkTest, ShowsOnlyALoadedVideoWhichIsThenUsedUp) {
  {
    engine::LogCapture log;
    video.Show();
    EXPECT_TRUE(log.Contains("Ads: the rewarded video is not loaded; Show ignored"));
  }
  // A refused Show must not leave events waiting either, which only a further frame can reveal.
  Frames(1);
  EXPECT_EQ(net.Showing(), "none");
  EXPECT_EQ(Take(), Events{});

  LoadVideo();
  Frames(5);
  Take();
  video.Show();
  EXPECT_EQ(net.Showing(), "rewarded");
  // Show uses the fill up immediately, while "opening" and "started" wait for the next frame.
  EXPECT_FALSE(video.IsLoaded());
  EXPECT_EQ(Take(), Events{});  // not from inside Show
  Frames(1);
  EXPECT_EQ(Take(), (Events{"opening", "started"}));

  // The earlier capture ended with its block, so this count covers just the refusal below: the
  // video is on show and has no fill left.
  engine::LogCapture log;
  video.Show();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  Frames(1);
  EXPECT_EQ(Take(), Events{});
}

TEST_F(AdNetworkTest, WatchedToTheEndRewardsThenCloses) {
  ShowVideo();
  std::string error;
  ASSERT_TRUE(net.Reward(&error));
  // The ad is off show as soon as Reward returns; the reward and the close follow together on the
  // next frame, in that order, so a game can grant the reward before it handles the close.
  EXPECT_EQ(net.Showing(), "none");
  EXPECT_EQ(Take(), Events{});
  Frames(1);
  EXPECT_EQ(Take(), (Events{"rewarded:reward:1", "closed"}));
}

TEST_F(AdNetworkTest, ClosedEarlyClosesWithoutReward) {
  ShowVideo();
  std::string error;
  // Close ends the same showing without a reward, so "closed" comes alone.
  ASSERT_TRUE(net.Close(&error));
  EXPECT_EQ(net.Showing(), "none");
  Frames(1);
  EXPECT_EQ(Take(), Events{"closed"});
}

// A full-screen ad covers the game from its Show until the game hears it closed: a reward and
// the close reach the game a frame later, and until then no press may land behind the video.
TEST_F(AdNetworkTest, AFullScreenAdCoversTheGameUntilItsCloseIsDelivered) {
  const engine::ScreenCover& cover = world.GetSystem<engine::ScreenCover>();
  struct Case {
    const char* what;
    std::function<void(AdWorld&)> end;  // how the ad on show leaves
  };
  const std::vector<Case> cases = {
      {"watched to the end", [](AdWorld& w) { ASSERT_TRUE(w.net.Reward(nullptr)); }},
      {"closed early", [](AdWorld& w) { ASSERT_TRUE(w.net.Close(nullptr)); }},
  };
  bool coveredWhenClosed = true;
  // Registered once, outside the loop, because handlers stay on the video and a second copy would
  // run in the next case too.
  video.AddOnAdClosed([&] { coveredWhenClosed = cover.IsUp(); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(cover.IsUp());
    ShowVideo();
    EXPECT_TRUE(cover.IsUp());
    EXPECT_EQ(cover.What(), "a rewarded video");
    EXPECT_TRUE(net.Covering());
    // Set back to true before each ending, so a close handler that is not called fails the check
    // below instead of passing on the value left by the previous case.
    coveredWhenClosed = true;
    c.end(*this);
    EXPECT_EQ(net.Showing(), "none");
    EXPECT_TRUE(cover.IsUp()) << "the game has not heard of the close yet";
    // The cover has to come down before the close handlers run, not after them, since a handler
    // may bring up game screens that need presses.
    Frames(1);
    EXPECT_FALSE(cover.IsUp());
    EXPECT_FALSE(net.Covering());
    EXPECT_FALSE(coveredWhenClosed) << "the close handler has the screen back";
  }

  auto inter = net.CreateInterstitial("inter-unit");
  inter->LoadAd(AdRequest{});
  Frames(5);
  inter->Show();
  EXPECT_EQ(cover.What(), "an interstitial");
  // Unlike Close, Destroy has no event to wait for, so the cover drops without a frame in between.
  inter->Destroy();
  EXPECT_FALSE(cover.IsUp()) << "a destroyed interstitial leaves the screen at once";
}

TEST_F(AdNetworkTest, ScriptingCallsRefuseWhenThereIsNothingToActOn) {
  struct Case {
    const char* what;
    std::function<void(AdWorld&)> setUp;
    std::function<bool(AdNetwork&, std::string*)> call;
    const char* error;
  };
  // The three calls are wrapped to one signature so that a single table can run them.
  const auto fail = [](AdNetwork& n, std::string* e) { return n.FailPendingRewarded("x", e); };
  const auto reward = [](AdNetwork& n, std::string* e) { return n.Reward(e); };
  const auto close = [](AdNetwork& n, std::string* e) { return n.Close(e); };
  const auto nothing = [](AdWorld&) {};
  const auto loaded = [](AdWorld& t) {
    t.LoadVideo();
    t.Frames(5);
  };
  const auto interstitialShowing = [](AdWorld& t) {
    // The handle is dropped when this lambda returns, yet the case relies on the ad still being on
    // show: otherwise Reward would report that no rewarded video is on show.
    auto inter = t.net.CreateInterstitial("unit");
    inter->LoadAd(AdRequest{});
    t.Frames(5);
    inter->Show();
  };
  const auto closed = [](AdWorld& t) {
    t.ShowVideo();
    t.net.Close(nullptr);
    // Lets the close be delivered, so these cases test a finished showing and not one still on its
    // way out.
    t.Frames(1);
  };
  const std::vector<Case> cases = {
      {"fail, nothing asked", nothing, fail, "no rewarded video is loading"},
      {"fail, already loaded", loaded, fail, "no rewarded video is loading"},
      {"reward, nothing shown", nothing, reward, "no rewarded video is on show"},
      {"reward, loaded only", loaded, reward, "no rewarded video is on show"},
      {"reward, interstitial shown", interstitialShowing, reward, "an interstitial is on show, not a rewarded video"},
      {"reward, already closed", closed, reward, "no rewarded video is on show"},
      {"close, nothing shown", nothing, close, "no ad is on show"},
      {"close, already closed", closed, close, "no ad is on show"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh world for each case, so no request or showing carries over from the one before.
    AdWorld t;
    c.setUp(t);
    t.Take();
    std::string error;
    EXPECT_FALSE(c.call(t.net, &error));
    EXPECT_EQ(error, c.error);
    // The error text is optional: the same call must also refuse with a null pointer. Neither
    // refusal may leave an event for the next frame.
    EXPECT_FALSE(c.call(t.net, nullptr));
    t.Frames(1);
    EXPECT_EQ(t.Take(), Events{});
  }
}

TEST_F(AdNetworkTest, HandlersMayAskForTheNextAdWhichComesLater) {
  AdSettings s;
  s.fillDelay = 0.0f;  // even at once, the new outcome waits for the next delivery
  net.SetSettings(s);
  // Asks for a video from inside a delivery. With no delay it is due at once, but it may not join
  // the delivery in progress: that frame gives "rewarded" and "closed", the next one "loaded".
  video.AddOnAdClosed([this] { LoadVideo(); });
  int added = 0;
  // The first "loaded" adds an inner handler that does not run yet, so added stays 0. The second
  // "loaded" runs that one, making 1, and adds another that waits in turn.
  video.AddOnAdLoaded([&] { video.AddOnAdLoaded([&] { ++added; }); });
  ShowVideo();
  EXPECT_EQ(added, 0);  // a handler added during a delivery hears the next one
  ASSERT_TRUE(net.Reward(nullptr));
  Frames(1);
  EXPECT_EQ(Take(), (Events{"rewarded:reward:1", "closed"}));
  EXPECT_TRUE(video.IsLoading());
  Frames(1);
  EXPECT_EQ(Take(), Events{"loaded"});
  EXPECT_EQ(added, 1);
  EXPECT_TRUE(video.IsLoaded());
  // One request came from ShowVideo and one from the close handler.
  EXPECT_EQ(net.RewardedRequests(), 2);
}

TEST_F(AdNetworkTest, InterstitialShowsOnceLoadedAndClosesWithoutReward) {
  auto inter = net.CreateInterstitial("inter-unit");
  std::vector<std::string> got;
  inter->AddOnAdLoaded([&] { got.push_back("loaded"); });
  inter->AddOnAdOpening([&] { got.push_back("opening"); });
  inter->AddOnAdClosed([&] { got.push_back("closed"); });
  inter->LoadAd(AdRequest{});
  EXPECT_EQ(net.InterstitialRequests(), 1);
  Frames(5);
  ASSERT_TRUE(inter->IsLoaded());
  inter->Show();
  // As with the video, one fill is good for one showing.
  EXPECT_FALSE(inter->IsLoaded());
  EXPECT_EQ(net.Showing(), "interstitial");

  // The video cannot open over it.
  LoadVideo();
  Frames(5);
  {
    engine::LogCapture log;
    video.Show();
    EXPECT_TRUE(log.Contains("Ads: the interstitial ad is already on show; Show of the rewarded video ignored"));
  }
  // A refused Show costs nothing: the fill is kept and can be shown once the screen is free.
  EXPECT_TRUE(video.IsLoaded());
  // Close acts on whichever ad is on show, here the interstitial, so the video's log holds just
  // its "loaded".
  ASSERT_TRUE(net.Close(nullptr));
  Frames(1);
  EXPECT_EQ(got, (Events{"loaded", "opening", "closed"}));
  EXPECT_EQ(Take(), Events{"loaded"});
}

TEST_F(AdNetworkTest, ADestroyedInterstitialLeavesTheScreenAndStaysQuiet) {
  auto inter = net.CreateInterstitial("inter-unit");
  int calls = 0;
  inter->AddOnAdLoaded([&] { ++calls; });
  inter->AddOnAdClosed([&] { ++calls; });
  inter->LoadAd(AdRequest{});
  Frames(5);
  inter->Show();
  inter->Destroy();
  EXPECT_EQ(net.Showing(), "none");
  EXPECT_FALSE(net.Close(nullptr));
  inter->LoadAd(AdRequest{});
  Frames(10);
  // The one call is the "loaded" from before Show. Destroy reports no close, and the later LoadAd
  // neither loads nor adds to the request count.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(inter->IsDestroyed());
  EXPECT_FALSE(inter->IsLoaded());
  EXPECT_EQ(net.InterstitialRequests(), 1);
}

TEST_F(AdNetworkTest, AnInterstitialLetGoOfStaysOnShowUntilClosed) {
  // Declared outside the block because the handler still writes to it after the handle has gone.
  int closed = 0;
  {
    auto inter = net.CreateInterstitial("inter-unit");
    inter->AddOnAdClosed([&] { ++closed; });
    inter->LoadAd(AdRequest{});
    Frames(5);
    inter->Show();
  }
  // The network keeps a shown interstitial alive by itself; dropping the last handle in the test
  // neither closes it nor loses its close event.
  EXPECT_EQ(net.Showing(), "interstitial");
  ASSERT_TRUE(net.Close(nullptr));
  Frames(1);
  EXPECT_EQ(closed, 1);
}

TEST_F(AdNetworkTest, BannerShowsOnceLoadedUnlessHidden) {
  auto top = net.CreateBanner("banner-unit", AdSize::Banner, AdPosition::Top);
  auto bottom = net.CreateBanner("banner-unit", AdSize::SmartBanner, AdPosition::Bottom);
  // Banners count as live from their creation, before anything is loaded.
  EXPECT_EQ(net.LiveBanners().size(), 2u);
  EXPECT_EQ(top->size(), AdSize::Banner);
  EXPECT_EQ(bottom->position(), AdPosition::Bottom);
  int loaded = 0;
  top->AddOnAdLoaded([&] { ++loaded; });

  top->LoadAd(AdRequest{});
  bottom->Hide();  // hidden before it loads: stays off the screen
  bottom->LoadAd(AdRequest{});
  EXPECT_EQ(net.BannerRequests(), 2);
  Frames(4);
  EXPECT_FALSE(top->IsVisible());
  Frames(1);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(top->IsVisible());
  // Hiding affects visibility alone: the hidden banner still loads, and Hide and Show on a loaded
  // one need no new request.
  EXPECT_TRUE(bottom->IsLoaded());
  EXPECT_FALSE(bottom->IsVisible());

  top->Hide();
  EXPECT_FALSE(top->IsVisible());
  EXPECT_TRUE(top->IsLoaded());
  top->Show();
  EXPECT_TRUE(top->IsVisible());

  top->Destroy();
  EXPECT_TRUE(top->IsDestroyed());
  EXPECT_FALSE(top->IsVisible());
  ASSERT_EQ(net.LiveBanners().size(), 1u);
  EXPECT_EQ(net.LiveBanners()[0], bottom);
  // After Destroy both calls must do nothing: the banner stays off the screen, "loaded" is not
  // reported again and the request count stays at 2.
  top->Show();
  top->LoadAd(AdRequest{});
  Frames(10);
  EXPECT_FALSE(top->IsVisible());
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(net.BannerRequests(), 2);
}

TEST_F(AdNetworkTest, ABannerDestroyedWhileLoadingNeverReports) {
  auto banner = net.CreateBanner("banner-unit", AdSize::Banner, AdPosition::Bottom);
  int calls = 0;
  banner->AddOnAdLoaded([&] { ++calls; });
  // Destroys the banner in the middle of its own delivery. The handlers run in the order added, so
  // the first has counted to 1 and the third is skipped.
  banner->AddOnAdLoaded([&] { banner->Destroy(); });
  banner->AddOnAdLoaded([&] { ++calls; });  // after the destroying one: not called
  banner->LoadAd(AdRequest{});
  Frames(5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(net.LiveBanners().empty());

  auto second = net.CreateBanner("banner-unit", AdSize::Banner, AdPosition::Bottom);
  second->AddOnAdLoaded([&] { ++calls; });
  second->LoadAd(AdRequest{});
  Frames(2);
  // Two of the five frames have passed, so the request is still waiting; its due time goes by in
  // the frames below and calls stays at 1.
  second->Destroy();
  Frames(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(AdNetworkTest, ABannerLetGoOfStaysOnScreenAsWithARealNetwork) {
  // The returned handle lasts only to the end of this statement, so from here on the network alone
  // holds the banner.
  net.CreateBanner("banner-unit", AdSize::Banner, AdPosition::Top)->LoadAd(AdRequest{});
  Frames(5);
  ASSERT_EQ(net.LiveBanners().size(), 1u);
  EXPECT_TRUE(net.LiveBanners()[0]->IsVisible());
}

TEST_F(AdNetworkTest, DescribeTellsWhatIsAskedLoadedAndShown) {
  // The added newline makes the value match up to the end of its line, so "requests_banner=1" is
  // not found in "requests_banner=12". Describe is called anew each time, so every check sees the
  // current state.
  const auto has = [&](const std::string& line) { return net.Describe().find(line + "\n") != std::string::npos; };
  EXPECT_TRUE(has("initialized=no"));
  EXPECT_TRUE(has("fill=on"));
  EXPECT_TRUE(has("fill_delay=0.5"));
  EXPECT_TRUE(has("banner=none"));
  EXPECT_TRUE(has("interstitial=none"));
  EXPECT_TRUE(has("rewarded=idle"));
  EXPECT_TRUE(has("showing=none"));

  // The callback is optional; the network still counts as initialized after the next delivery.
  net.Initialize(nullptr);
  auto banner = net.CreateBanner("b", AdSize::Banner, AdPosition::Top);
  banner->LoadAd(AdRequest{});
  auto inter = net.CreateInterstitial("i");
  inter->LoadAd(AdRequest{});
  LoadVideo();
  EXPECT_TRUE(has("requests_banner=1"));
  EXPECT_TRUE(has("requests_interstitial=1"));
  EXPECT_TRUE(has("requests_rewarded=1"));
  EXPECT_TRUE(has("banner=loading"));
  EXPECT_TRUE(has("interstitial=loading"));
  EXPECT_TRUE(has("rewarded=loading"));
  Frames(5);
  EXPECT_TRUE(has("initialized=yes"));
  EXPECT_TRUE(has("banners_live=1"));
  EXPECT_TRUE(has("banners_visible=1"));
  EXPECT_TRUE(has("banner=visible"));
  EXPECT_TRUE(has("interstitial=loaded"));
  EXPECT_TRUE(has("rewarded=loaded"));
  banner->Hide();
  video.Show();
  net.SetFill(false);
  // No frame has run since the three calls above: the report follows the state at once and does
  // not wait for events. The video reads "idle" because Show used up its fill, and "showing" now
  // carries it.
  EXPECT_TRUE(has("banner=hidden"));
  EXPECT_TRUE(has("banners_visible=0"));
  EXPECT_TRUE(has("rewarded=idle"));
  EXPECT_TRUE(has("showing=rewarded"));
  EXPECT_TRUE(has("fill=off"));
  // Asking again gives up the fill that was loaded: with the fill off, the interstitial goes from
  // loaded to failed.
  inter->LoadAd(AdRequest{});
  Frames(5);
  EXPECT_TRUE(has("interstitial=failed"));
}

// A plain TEST, since the fixture's world would outlive the test body. The handles are declared
// outside the inner block so that they survive the world, one of them with its request still
// waiting.
TEST(AdNetworkLifetimeTest, AdsHeldPastTheWorldGoQuiet) {
  std::shared_ptr<BannerView> banner;
  std::shared_ptr<InterstitialAd> inter;
  {
    engine::World world;
    AdNetwork& net = AdNetwork::Current();
    banner = net.CreateBanner("b", AdSize::Banner, AdPosition::Top);
    inter = net.CreateInterstitial("i");
    inter->LoadAd(AdRequest{});
  }
  // With the network gone, each of these calls must return quietly without reaching for it, and
  // the ads must read as neither visible nor loaded.
  banner->LoadAd(AdRequest{});
  banner->Hide();
  banner->Destroy();
  inter->LoadAd(AdRequest{});
  inter->Show();
  inter->Destroy();
  EXPECT_FALSE(banner->IsVisible());
  EXPECT_FALSE(inter->IsLoaded());
}

}  // namespace
}  // namespace platform::ads
