#include "engine/physics/physics_world.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "tests/engine/physics/pinned_hash.hpp"

namespace engine {
namespace {

constexpr float kStep = 0.02f;

// Appends "<object> <callback> <other>" for every physics callback it gets.
class Recorder final : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter(Collider& o) override { Add("enter", o); }
  void OnTriggerStay(Collider& o) override { Add("stay", o); }
  void OnTriggerExit(Collider& o) override { Add("exit", o); }
  void OnCollisionEnter(const Collision& c) override { Add("hit", *c.collider); }
  void OnCollisionExit(const Collision& c) override { Add("unhit", *c.collider); }

 private:
  void Add(const char* what, Collider& o) { log->push_back(gameObject().name + " " + what + " " + o.gameObject().name); }
};

BoxCollider* MakeBox(World& world, const char* name, const Vector3& at, const Vector3& size) {
  GameObject* go = world.CreateGameObject(name);
  go->transform().SetPosition(at);
  auto* box = go->AddComponent<BoxCollider>();
  box->size = size;
  return box;
}

BoxCollider* MakeGround(World& world) { return MakeBox(world, "Chao", {0, -0.5f, 0}, {40, 1, 40}); }

Rigidbody* MakeBody(World& world, const char* name, const Vector3& at) {
  BoxCollider* box = MakeBox(world, name, at, {1, 1, 1});
  return box->gameObject().AddComponent<Rigidbody>();
}

// A camera mount's jitter fix: interpolation off for one physics step, then on again.
class MountFix final : public Component {
 public:
  struct Seen {
    std::uint64_t step;
    float height;
    RigidbodyInterpolation mode;
  };
  std::vector<Seen> seen;
  Routine Fix() {
    co_await WaitForFixedUpdate();
    Note(RigidbodyInterpolation::None);
    co_await WaitForFixedUpdate();
    Note(RigidbodyInterpolation::Interpolate);
  }

 private:
  void Note(RigidbodyInterpolation mode) {
    // Looked up again at each step: the body may have gone meanwhile.
    auto* body = gameObject().GetComponent<Rigidbody>();
    if (!body) return;
    body->interpolation = mode;
    seen.push_back({World::Current().GetTime().fixedStepCount, transform().Position().y, body->interpolation});
  }
};

TEST(PhysicsWorldTest, PhysicsStepWaitsEachEndRightAfterTheNextStepAndNoFrameWithoutOne) {
  World world;
  Rigidbody* body = MakeBody(world, "Mount", {0, 10, 0});
  body->interpolation = RigidbodyInterpolation::Interpolate;
  auto* fix = body->gameObject().AddComponent<MountFix>();
  world.Step(kStep);
  const std::uint64_t before = world.GetTime().fixedStepCount;
  fix->StartRoutine(fix->Fix());
  world.Step(kStep / 4);  // a frame too short for a physics step
  EXPECT_TRUE(fix->seen.empty());
  world.Step(kStep * 3.5f);  // with the quarter before: four steps
  ASSERT_EQ(fix->seen.size(), 2u);
  EXPECT_EQ(fix->seen[0].step, before + 1);
  EXPECT_EQ(fix->seen[1].step, before + 2);
  EXPECT_LT(fix->seen[1].height, fix->seen[0].height);  // the body fell between the two
  EXPECT_EQ(fix->seen[0].mode, RigidbodyInterpolation::None);
  EXPECT_EQ(body->interpolation, RigidbodyInterpolation::Interpolate);
}

TEST(PhysicsWorldTest, InterpolationModeLeavesTheSimulationAlone) {
  World world;
  MakeGround(world);
  Rigidbody* plain = MakeBody(world, "Plain", {-3, 4, 0});
  Rigidbody* smooth = MakeBody(world, "Smooth", {3, 4, 0});
  smooth->interpolation = RigidbodyInterpolation::Interpolate;
  for (int i = 0; i < 60; ++i) {
    world.Step(kStep);
    ASSERT_EQ(plain->transform().Position().y, smooth->transform().Position().y) << "step " << i;
  }
}

TEST(PhysicsWorldTest, FallingBodiesComeToRestOnStaticGround) {
  struct Case {
    const char* name;
    float height;
    bool sphere;
  };
  for (const Case& c : std::vector<Case>{{"box from 1 m", 1, false}, {"box from 10 m", 10, false}, {"sphere from 5 m", 5, true}}) {
    SCOPED_TRACE(c.name);
    World world;
    MakeGround(world);
    GameObject* go = world.CreateGameObject("Caixa");
    go->transform().SetPosition({0, c.height, 0});
    if (c.sphere)
      go->AddComponent<SphereCollider>();  // radius 0.5, like the box's half size
    else
      go->AddComponent<BoxCollider>();
    auto* rb = go->AddComponent<Rigidbody>();
    world.RunFor(4.0, 50.0f);
    EXPECT_NEAR(go->transform().Position().y, 0.5f, 0.05f);
    EXPECT_LT(rb->Velocity().Magnitude(), 0.05f);
  }
}

TEST(PhysicsWorldTest, BodyFallsFreelyWithGravityAndWithoutWhenOff) {
  World world;
  Rigidbody* falling = MakeBody(world, "Cai", {0, 100, 0});
  Rigidbody* floating = MakeBody(world, "Flutua", {5, 100, 0});
  floating->useGravity = false;
  world.RunFrames(50, 50.0f);  // 1 s
  EXPECT_NEAR(falling->Velocity().y, -9.81f, 0.01f);
  EXPECT_NEAR(falling->transform().Position().y, 100 - 0.5f * 9.81f, 0.15f);
  EXPECT_FLOAT_EQ(floating->transform().Position().y, 100);
}

TEST(PhysicsWorldTest, ForcesImpulsesAndKinematicMoves) {
  World world;
  Rigidbody* pushed = MakeBody(world, "Empurrado", {0, 0, 0});
  pushed->useGravity = false;
  pushed->mass = 2;
  pushed->AddForce({4, 0, 0}, ForceMode::Impulse);  // 2 m/s at once
  EXPECT_FLOAT_EQ(pushed->Velocity().x, 2);
  Rigidbody* kin = MakeBody(world, "Plataforma", {0, 10, 0});
  kin->isKinematic = true;
  kin->MovePosition({1, 10, 0});
  world.Step(kStep);
  EXPECT_EQ(kin->transform().Position(), Vector3(1, 10, 0));
  EXPECT_NEAR(kin->Velocity().x, 50, 1e-3f);
  world.RunFrames(49, 50.0f);
  EXPECT_NEAR(pushed->transform().Position().x, 2, 0.05f);
  EXPECT_EQ(kin->transform().Position(), Vector3(1, 10, 0));  // kinematic: gravity has no hold on it
}

TEST(PhysicsWorldTest, BodiesJoinAndLeaveWithTheirObjects) {
  World world;
  PhysicsWorld& physics = world.GetSystem<PhysicsWorld>();
  MakeGround(world);
  Rigidbody* rb = MakeBody(world, "Caixa", {0, 3, 0});
  EXPECT_EQ(physics.BodyCount(), 2u);
  rb->gameObject().SetActive(false);
  EXPECT_EQ(physics.BodyCount(), 1u);
  world.RunFrames(10, 50.0f);
  EXPECT_EQ(rb->transform().Position().y, 3);  // inactive: not simulated
  rb->gameObject().SetActive(true);
  world.Destroy(&rb->gameObject());
  world.FlushDestroyed();
  EXPECT_EQ(physics.BodyCount(), 1u);
}

// A kinematic ball driven across a static trigger box, one fixed step per frame.
struct TriggerScene {
  TriggerScene() {
    zone = MakeBox(world, "Zona", {0, 0, 0}, {2, 2, 2});
    zone->isTrigger = true;
    zone->gameObject().AddComponent<Recorder>()->log = &log;
    ball = world.CreateGameObject("Bola");
    ball->transform().SetPosition({-3, 0, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.25f;
    body = ball->AddComponent<Rigidbody>();
    body->isKinematic = true;
    ball->AddComponent<Recorder>()->log = &log;
  }
  void MoveTo(float x) {
    body->MovePosition({x, 0, 0});
    world.Step(kStep);
  }
  int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

  World world;
  std::vector<std::string> log;
  BoxCollider* zone = nullptr;
  GameObject* ball = nullptr;
  Rigidbody* body = nullptr;
};

TEST(TriggerTest, EnterThenStayEveryStepThenExitOnBothSides) {
  TriggerScene t;
  for (float x = -3; x <= 3.01f; x += 0.5f) t.MoveTo(x);  // inside for x in [-1, 1]: 5 steps
  const std::vector<std::string> first = {"Zona enter Bola", "Bola enter Zona"};
  ASSERT_GE(t.log.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(t.log.begin(), t.log.begin() + 2), first);
  EXPECT_EQ(t.Count("Zona enter Bola"), 1);
  EXPECT_EQ(t.Count("Bola enter Zona"), 1);
  EXPECT_EQ(t.Count("Zona stay Bola"), 4);
  EXPECT_EQ(t.Count("Bola stay Zona"), 4);
  EXPECT_EQ(t.Count("Zona exit Bola"), 1);
  EXPECT_EQ(t.log.back(), "Bola exit Zona");
  EXPECT_EQ(t.log.size(), 12u);
}

TEST(TriggerTest, LeavingSilentlyAndComingBackEntersAgain) {
  struct Case {
    const char* name;
    void (*leave)(TriggerScene&);
    void (*back)(TriggerScene&);
  };
  const std::vector<Case> cases = {
      {"ball collider disabled", [](TriggerScene& t) { t.ball->GetComponent<SphereCollider>()->SetEnabled(false); },
       [](TriggerScene& t) { t.ball->GetComponent<SphereCollider>()->SetEnabled(true); }},
      {"zone collider disabled", [](TriggerScene& t) { t.zone->SetEnabled(false); },
       [](TriggerScene& t) { t.zone->SetEnabled(true); }},
      {"ball deactivated", [](TriggerScene& t) { t.ball->SetActive(false); },
       [](TriggerScene& t) { t.ball->SetActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TriggerScene t;
    t.MoveTo(0);
    t.MoveTo(0);
    ASSERT_EQ(t.Count("Bola enter Zona"), 1);
    c.leave(t);
    t.MoveTo(0);
    t.MoveTo(0);
    EXPECT_EQ(t.Count("Bola exit Zona") + t.Count("Zona exit Bola"), 0);
    c.back(t);
    t.MoveTo(0);
    EXPECT_EQ(t.Count("Bola enter Zona"), 2);
    EXPECT_EQ(t.Count("Zona enter Bola"), 2);
    t.MoveTo(5);
    EXPECT_EQ(t.Count("Bola exit Zona"), 1);
  }
}

TEST(TriggerTest, HandlerThatDestroysTheOtherObjectIsSafe) {
  class Destroyer final : public Component {
   public:
    void OnTriggerEnter(Collider& o) override { World::Current().DestroyImmediate(&o.gameObject()); }
  };
  TriggerScene t;
  t.zone->gameObject().AddComponent<Destroyer>();
  t.MoveTo(0);
  EXPECT_EQ(t.Count("Zona enter Bola"), 1);
  EXPECT_EQ(t.Count("Bola enter Zona"), 0);  // gone before its turn
  t.world.Step(kStep);  // the ball (and its body) no longer exist: nothing more arrives
  EXPECT_EQ(t.log.size(), 1u);
}

TEST(TriggerTest, ATriggerOnABodyNeverMeetsThatBodysOwnColliders) {
  World world;
  std::vector<std::string> log;
  MakeGround(world);
  Rigidbody* rb = MakeBody(world, "Caixa", {0, 3, 0});
  GameObject* zone = world.CreateGameObject("Zona", &rb->transform());
  auto* sensor = zone->AddComponent<BoxCollider>();
  sensor->isTrigger = true;
  sensor->size = {1.5f, 1.5f, 1.5f};  // round the body's own box, reaching below it
  zone->AddComponent<Recorder>()->log = &log;
  world.RunFrames(100, 50.0f);  // falls and comes to rest on the ground
  EXPECT_EQ(log.front(), "Zona enter Chao");
  EXPECT_EQ(std::count(log.begin(), log.end(), "Zona enter Caixa"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Zona stay Caixa"), 0);
  EXPECT_NEAR(rb->transform().Position().y, 0.5f, 0.05f);  // and the sensor holds nothing up
}

TEST(PhysicsWorldTest, CollisionEnterAndExitReachBothObjects) {
  World world;
  std::vector<std::string> log;
  MakeGround(world)->gameObject().AddComponent<Recorder>()->log = &log;
  Rigidbody* rb = MakeBody(world, "Caixa", {0, 1, 0});
  rb->gameObject().AddComponent<Recorder>()->log = &log;
  world.RunFrames(50, 50.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"Chao hit Caixa", "Caixa hit Chao"}));
  rb->SetVelocity({0, 8, 0});
  world.RunFrames(10, 50.0f);
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(log.back(), "Caixa unhit Chao");
}

TEST(PhysicsWorldTest, RaycastFollowsLayerMasksAndSkipsTriggers) {
  World world;
  MakeBox(world, "Parede", {0, 0, 10}, {4, 4, 1})->gameObject().layer = 8;
  MakeBox(world, "Perto", {0, 0, 5}, {4, 4, 1})->gameObject().layer = 9;
  MakeBox(world, "Gatilho", {0, 0, 2}, {4, 4, 1})->isTrigger = true;
  struct Case {
    const char* name;
    int mask;
    bool triggers;
    float maxDistance;
    const char* expected;  // null: no hit
    float distance;
  };
  const std::vector<Case> cases = {
      {"everything but triggers", ~0, false, 100, "Perto", 4.5f},
      {"triggers asked for", ~0, true, 100, "Gatilho", 1.5f},
      {"only layer 8", 1 << 8, false, 100, "Parede", 9.5f},
      {"layer 8 out of reach", 1 << 8, false, 9, nullptr, 0},
      {"no layer", 0, true, 100, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    const bool got = Physics::Raycast({0, 0, 0}, {0, 0, 1}, c.maxDistance, hit, c.mask, c.triggers);
    ASSERT_EQ(got, c.expected != nullptr);
    if (!got) continue;
    EXPECT_EQ(hit.collider->gameObject().name, c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
  }
}

// A wheel's ray on a road hundreds of metres across, far from the road's centre, and on boxes
// that are turned or share their body with other colliders: every ray lands on the face.
TEST(PhysicsWorldTest, RaycastLandsExactlyOnLargeAndTurnedBoxes) {
  World world;
  BoxCollider* road = MakeBox(world, "Estrada", {0, -0.5f, 0}, {400, 1, 4000});
  GameObject* ramp = world.CreateGameObject("Rampa");
  ramp->transform().SetPositionAndRotation({-300, 0, 0}, Quaternion::AngleAxis(45, Vector3::Forward()));
  ramp->AddComponent<BoxCollider>()->size = {2, 2, 2};
  // A body of two boxes: the ray meets the second.
  GameObject* cart = world.CreateGameObject("Carrinho");
  cart->transform().SetPosition({150, 20, 0});
  cart->AddComponent<BoxCollider>()->size = {1, 1, 1};
  GameObject* deck = world.CreateGameObject("Plataforma");
  deck->transform().SetParent(&cart->transform(), false);
  deck->transform().localPosition = {0, -2, 0};
  deck->AddComponent<BoxCollider>()->size = {4, 0.5f, 4};
  cart->AddComponent<Rigidbody>()->useGravity = false;
  struct Case {
    const char* name;
    Vector3 from, direction;
    const char* expected;  // null: no hit
    float distance;
    Vector3 normal;
  };
  const std::vector<Case> cases = {
      {"road centre", {0, 0.45f, 0}, {0, -1, 0}, "Estrada", 0.45f, {0, 1, 0}},
      {"road 300 m out", {0.81f, 0.45f, 302.3f}, {0, -1, 0}, "Estrada", 0.45f, {0, 1, 0}},
      {"road near its far end", {-190.37f, 0.45f, -1987.9f}, {0, -1, 0}, "Estrada", 0.45f, {0, 1, 0}},
      {"road side, sideways", {205, -0.5f, 700}, {-1, 0, 0}, "Estrada", 5, {1, 0, 0}},
      {"past the road's side", {201, 0.45f, 0}, {0, -1, 0}, nullptr, 0, {}},
      {"turned box, on its edge", {-300, 5, 0}, {0, -1, 0}, "Rampa", 5 - std::sqrt(2.0f), {0.7071f, 0.7071f, 0}},
      {"second box of a body", {150, 19, 0}, {0, -1, 0}, "Plataforma", 0.75f, {0, 1, 0}},
      {"from inside the road", {0, -0.5f, 0}, {0, -1, 0}, nullptr, 0, {}},
  };
  world.Step(kStep);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    const bool got = Physics::Raycast(c.from, c.direction, 10, hit);
    ASSERT_EQ(got, c.expected != nullptr);
    if (!got) continue;
    EXPECT_EQ(hit.collider->gameObject().name, c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    // Either face of the edge the ray meets.
    if (c.normal.x > 0 && c.normal.y > 0)
      EXPECT_GT(Vector3::Dot(hit.normal, Vector3::Up()), 0.7f);
    else
      EXPECT_NEAR((hit.normal - c.normal).Magnitude(), 0, 1e-4f);
  }
  // Along a whole wheel's track across the road, not one ray misses.
  for (int i = 0; i < 2000; ++i) {
    const Vector3 from(0.8f + 0.013f * static_cast<float>(i % 50), 0.45f, 1.37f * static_cast<float>(i) - 1300);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(from, Vector3::Down(), 0.54f, hit)) << "z = " << from.z;
    ASSERT_NEAR(hit.distance, 0.45f, 1e-3f) << "z = " << from.z;
    ASSERT_EQ(hit.collider, road);
  }
}

TEST(PhysicsWorldTest, SphereCastAndOverlapSphere) {
  World world;
  MakeBox(world, "Parede", {0, 0, 10}, {4, 4, 1});
  MakeBox(world, "Lado", {3, 0, 0}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 1.0f, {0, 0, 1}, hit, 100));
  EXPECT_EQ(hit.collider->gameObject().name, "Parede");
  EXPECT_NEAR(hit.distance, 8.5f, 0.02f);  // the sphere's front touches the face at z = 9.5
  std::vector<Collider*> near = Physics::OverlapSphere({0, 0, 0}, 2.6f);
  ASSERT_EQ(near.size(), 1u);
  EXPECT_EQ(near[0]->gameObject().name, "Lado");
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 2.4f).empty());
}

TEST(PhysicsWorldTest, StaticColliderMovedByCodeIsFoundWhereItNowIs) {
  World world;
  BoxCollider* wall = MakeBox(world, "Parede", {0, 0, 10}, {4, 4, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  wall->transform().SetPosition({0, 0, 20});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
}

// A collider changed after it joined: each way of changing it, on each kind of body, shows in
// the world by the next step, and a collider that follows its own object is moved at once.
TEST(PhysicsWorldTest, ColliderMovedOrScaledAfterJoiningIsWhereItNowIs) {
  enum class On { Static, Trigger, TriggerOnBody, Body, BodyChild };
  enum class Change { Moved, ParentMoved, Scaled, ParentScaled };
  struct Case {
    const char* name;
    On on;
    Change change;
  };
  const std::vector<Case> cases = {
      {"static moved", On::Static, Change::Moved},
      {"static under a moved parent", On::Static, Change::ParentMoved},
      {"static scaled", On::Static, Change::Scaled},
      {"static under a scaled parent", On::Static, Change::ParentScaled},
      {"trigger moved", On::Trigger, Change::Moved},
      {"trigger scaled", On::Trigger, Change::Scaled},
      {"trigger on a body's child moved", On::TriggerOnBody, Change::Moved},
      {"trigger on a body's child scaled", On::TriggerOnBody, Change::Scaled},
      {"kinematic body moved", On::Body, Change::Moved},
      {"kinematic body scaled", On::Body, Change::Scaled},
      {"collider on a body's child moved", On::BodyChild, Change::Moved},
      {"collider on a body's child scaled", On::BodyChild, Change::Scaled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    // A 1 m box at z = 10 under a parent at the origin; the ray looks along +z at y = 3.
    GameObject* parent = world.CreateGameObject("Pai");
    if (c.on == On::BodyChild || c.on == On::TriggerOnBody) parent->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* go = world.CreateGameObject("Caixa", &parent->transform());
    go->transform().localPosition = {0, 0, 10};
    if (c.on == On::Body) go->AddComponent<Rigidbody>()->isKinematic = true;
    auto* box = go->AddComponent<BoxCollider>();
    box->isTrigger = c.on == On::Trigger || c.on == On::TriggerOnBody;
    world.Step(kStep);
    RaycastHit hit;
    const bool triggers = box->isTrigger;
    ASSERT_FALSE(Physics::Raycast({0, 3, 0}, {0, 0, 1}, 100, hit, Physics::kAllLayers, triggers));
    // Now the box covers the ray: raised 3 m and 1 m further, or made 8 m tall where it is.
    const bool moved = c.change == Change::Moved || c.change == Change::ParentMoved;
    const float face = moved ? 10.5f : 9.5f;
    switch (c.change) {
      case Change::Moved: go->transform().localPosition = {0, 3, 11}; break;
      case Change::ParentMoved: parent->transform().SetPosition({0, 3, 1}); break;
      case Change::Scaled: go->transform().localScale = {1, 8, 1}; break;
      case Change::ParentScaled: parent->transform().localScale = {1, 8, 1}; break;
    }
    // A collider that follows its own object is moved at once, for the queries between steps;
    // sizes, and a body's colliders, change at the next step.
    if (moved && c.on != On::Body && c.on != On::BodyChild) {
      ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, 0, 1}, 100, hit, Physics::kAllLayers, triggers));
      EXPECT_EQ(hit.collider, box);
      EXPECT_NEAR(hit.distance, face, 1e-3f);
    }
    // The same after a step, and a ray across where the box was finds nothing there.
    world.Step(kStep);
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, 0, 1}, 100, hit, Physics::kAllLayers, triggers));
    EXPECT_NEAR(hit.distance, face, 1e-3f);
    if (moved) {
      EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, Physics::kAllLayers, triggers));
    }
  }
}

TEST(TriggerTest, TriggerMovedAfterJoiningFiresWhereItNowIs) {
  TriggerScene t;
  t.MoveTo(-3);
  t.zone->transform().SetPosition({-3, 0, 0});  // onto the ball
  t.MoveTo(-3);
  EXPECT_EQ(t.Count("Bola enter Zona"), 1);
  EXPECT_EQ(t.Count("Zona enter Bola"), 1);
  t.MoveTo(0);  // where the zone was: nothing there now
  EXPECT_EQ(t.Count("Bola exit Zona"), 1);
  EXPECT_EQ(t.Count("Bola enter Zona"), 1);
  t.zone->transform().localScale = {4, 1, 1};  // 8 m long, reaching the ball again
  t.MoveTo(0);
  EXPECT_EQ(t.Count("Bola enter Zona"), 2);
}

// A capsule swept straight up or down against boxes is solved exactly rather than by Bullet's
// general sweep; a motion a hair off the vertical takes the general one, and the two must agree.
TEST(PhysicsWorldTest, StraightCapsuleSweepsAgreeWithTheGeneralSweep) {
  struct Case {
    const char* name;
    Quaternion turn;  // of a 2 m box centred at the origin
    float x, z;       // where the capsule stands
    float dy;         // motion, along y
    bool hits;
  };
  const Quaternion ridge = Quaternion::AngleAxis(45, Vector3::Forward());
  const Quaternion corner = Quaternion::AngleAxis(35.26f, Vector3::Right()) * ridge;
  const Quaternion tilted = Quaternion::AngleAxis(20, Vector3::Up()) * Quaternion::AngleAxis(30, Vector3::Right());
  const std::vector<Case> cases = {
      {"onto a face", {}, 0.3f, -0.2f, -5, true},
      {"onto a face near its edge", {}, 1.1f, 0, -5, true},
      {"past the box", {}, 1.6f, 0, -5, false},
      {"onto a ridge", ridge, 0, 0.4f, -5, true},
      {"beside a ridge", ridge, 0.5f, 0.4f, -5, true},
      {"onto a corner", corner, 0, 0, -5, true},
      {"near a corner", corner, 0.2f, -0.15f, -5, true},
      {"onto a tilted box", tilted, 0.4f, 0.7f, -5, true},
      {"up into it from below", tilted, -0.3f, 0.2f, 5, true},
      {"falling short", {}, 0, 0, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    GameObject* go = world.CreateGameObject("Caixa");
    go->transform().SetRotation(c.turn);
    go->AddComponent<BoxCollider>()->size = {2, 2, 2};
    PhysicsWorld& physics = world.GetSystem<PhysicsWorld>();
    const Vector3 from(c.x, c.dy < 0 ? 3.5f : -3.5f, c.z);  // a 2 m capsule, its end 2.5 m out
    RaycastHit exact, general;
    ASSERT_EQ(physics.SweepCapsule(nullptr, from, {0, c.dy, 0}, 0.3f, 2, exact), c.hits);
    ASSERT_EQ(physics.SweepCapsule(nullptr, from, {1e-5f, c.dy, 0}, 0.3f, 2, general), c.hits);
    if (!c.hits) continue;
    EXPECT_NEAR(exact.distance, general.distance, 2e-3f);
    EXPECT_GT(Vector3::Dot(exact.normal, general.normal), 0.999f);
    EXPECT_LT((exact.point - general.point).Magnitude(), 5e-3f);
    EXPECT_EQ(exact.collider, general.collider);
  }
}

// The same for a capsule moving any way past a box standing upright (turned about y only): a
// box leaning by a tenth of a degree takes the general sweep, and the two must agree.
TEST(PhysicsWorldTest, CapsuleSweepsPastUprightBoxesAgreeWithTheGeneralSweep) {
  struct Case {
    const char* name;
    Vector3 from;    // the capsule's centre; the box is 2 m across, centred at the origin
    Vector3 motion;
    bool hits;
  };
  const std::vector<Case> cases = {
      {"into a face", {-4, 0, 0.3f}, {6, 0, 0}, true},
      {"into a face at a slant", {-4, 0.5f, -3}, {5, 0, 4}, true},
      {"onto an upright edge", {-4, 0, -2.4f}, {6, 0, 3}, true},
      {"over the top edge with the lower cap", {-4, 1.9f, 0}, {6, 0, 0}, true},
      {"under the bottom edge with the upper cap", {-4, -1.9f, 0.5f}, {6, 0, 0}, true},
      {"down and across onto the top", {-3, 4, 0}, {3, -3, 0}, true},
      {"past the side", {-4, 0, 1.5f}, {8, 0, 0}, false},
      {"short of the face", {-4, 0, 0}, {2, 0, 0}, false},
  };
  for (float yaw : {0.0f, 30.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (yaw > 0 ? ", turned" : ""));
      const Quaternion turn = Quaternion::AngleAxis(yaw, Vector3::Up());
      RaycastHit got[2];
      for (int general = 0; general < 2; ++general) {
        World world;
        GameObject* go = world.CreateGameObject("Caixa");
        go->transform().SetRotation(Quaternion::AngleAxis(yaw, Vector3::Up()) *
                                    Quaternion::AngleAxis(general ? 0.1f : 0.0f, Vector3::Right()));
        go->AddComponent<BoxCollider>()->size = {2, 2, 2};
        ASSERT_EQ(world.GetSystem<PhysicsWorld>().SweepCapsule(nullptr, turn * c.from, turn * c.motion, 0.3f, 2,
                                                               got[general]),
                  c.hits);
      }
      if (!c.hits) continue;
      EXPECT_NEAR(got[0].distance, got[1].distance, 4e-3f);
      EXPECT_GT(Vector3::Dot(got[0].normal, got[1].normal), 0.99f);
      // Against a face the capsule's side touches along a line, so the point is one of many: it
      // lies on the capsule where it stops, a radius from its core.
      const Vector3 at = turn * c.from + (turn * c.motion).Normalized() * got[0].distance;
      const Vector3 core = at + Vector3(0, std::clamp(got[0].point.y - at.y, -0.7f, 0.7f), 0);
      EXPECT_NEAR((got[0].point - core).Magnitude(), 0.3f, 5e-3f);
    }
  }
}

TEST(PhysicsWorldTest, ACentreOfMassSetAgainFromAMarkerEveryStepKeepsTheBody) {
  // Far from the origin, turning and moving: the marker's local position read back at each step
  // differs from the last in its final bits, which must not build the body anew every step.
  World world;
  Rigidbody* rb = MakeBody(world, "Reboque", {480, 3, -350});
  rb->useGravity = false;
  GameObject* marker = world.CreateGameObject("COM");
  marker->transform().SetParent(&rb->transform(), false);
  marker->transform().localPosition = {0.1f, -0.2f, 0.3f};
  rb->SetVelocity({7, 0, 5});
  rb->SetAngularVelocity({0.3f, 1.1f, 0.2f});
  PhysicsWorld& physics = world.GetSystem<PhysicsWorld>();
  rb->centerOfMass = marker->transform().localPosition;
  world.Step(kStep);
  const std::uint64_t built = physics.SolidRevision();
  for (int i = 0; i < 200; ++i) {
    rb->centerOfMass = rb->transform().InverseTransformPoint(marker->transform().Position());
    world.Step(kStep);
  }
  EXPECT_EQ(physics.SolidRevision(), built);
  // A real move of the centre still counts.
  rb->centerOfMass = {0, 0.5f, 0};
  world.Step(kStep);
  EXPECT_GT(physics.SolidRevision(), built);
  EXPECT_EQ(rb->WorldCenterOfMass(), rb->transform().TransformPoint({0, 0.5f, 0}));
}

// Hash of every pose after each step of a 10 s scene, built fresh each time.
std::vector<std::uint64_t> RunScene() {
  World world;
  MakeGround(world);
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 6; ++i) {
    Rigidbody* rb = MakeBody(world, "Caixa", {0.3f * static_cast<float>(i % 2), 1.0f + 1.2f * static_cast<float>(i), 0.2f * static_cast<float>(i)});
    rb->transform().SetEulerAngles({10.0f * static_cast<float>(i), 25, 0});
    bodies.push_back(rb);
  }
  GameObject* ball = world.CreateGameObject("Bola");
  ball->transform().SetPosition({-5, 0.5f, 0});
  ball->AddComponent<SphereCollider>();
  Rigidbody* rolling = ball->AddComponent<Rigidbody>();
  rolling->SetVelocity({6, 0, 0.3f});
  bodies.push_back(rolling);
  std::vector<std::uint64_t> hashes;
  for (int step = 0; step < 500; ++step) {
    bodies[0]->AddForceAtPosition({0, 0, 3}, bodies[0]->transform().Position() + Vector3(0.5f, 0.5f, 0));
    world.Step(kStep);
    std::uint64_t h = 1469598103934665603ull;
    for (Rigidbody* rb : bodies) {
      const Vector3 p = rb->transform().Position();
      const Quaternion q = rb->transform().Rotation();
      for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
      }
    }
    hashes.push_back(h);
  }
  return hashes;
}

TEST(PhysicsWorldTest, SameSceneGivesTheSamePosesAtEveryStep) {
  const std::vector<std::uint64_t> first = RunScene();
  const std::vector<std::uint64_t> second = RunScene();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "step " << i;
}

// The same scene across builds: its poses at every step, folded into one hash.
constexpr std::uint64_t kFallingBodiesPin = 0xe5f8ec2707a55d19ull;
constexpr const char* kFallingBodiesPinnedWith = "GCC 12.2, Bullet 3.24";

TEST(PhysicsWorldTest, FallingBodiesGiveThePinnedPoses) {
  EXPECT_TRUE(test::MatchesPin(test::FoldHashes(RunScene()), kFallingBodiesPin, "kFallingBodiesPin", __FILE__,
                               kFallingBodiesPinnedWith));
}

}  // namespace
}  // namespace engine
