/*
 * Checks how local position, rotation and scale combine through parents into a world pose, and how
 * the parent and child links behave. Objects come from the fixture's world, and their local fields
 * are written directly, while world values are read and set through methods that work through the
 * parents. Destroying a child also alters its parent's list, but not before the world flushes its
 * destroyed objects.
 */
#include "engine/core/transform.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"

namespace engine {
namespace {

// Rotations leave small float residues, so each axis is compared within a tolerance instead of
// exactly.
void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
 protected:
  World world;
};

TEST_F(TransformTest, WorldPoseComposesParents) {
  GameObject* car = world.CreateGameObject("car");
  GameObject* wheel = world.CreateGameObject("wheel", &car->transform());
  car->transform().localPosition = Vector3(10, 0, 0);
  car->transform().localRotation = Quaternion::Euler(0, 90, 0);
  car->transform().localScale = Vector3(2, 2, 2);
  wheel->transform().localPosition = Vector3(0, 0, 1);
  // The offset (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0), then
  // moved by 10 to x = 12.
  ExpectNear(wheel->transform().Position(), Vector3(12, 0, 0));
  ExpectNear(wheel->transform().Forward(), Vector3(1, 0, 0));
  ExpectNear(car->transform().InverseTransformPoint(Vector3(12, 0, 0)), Vector3(0, 0, 1));
  wheel->transform().SetPosition(Vector3(10, 4, 0));
  // Setting the position runs the parent's pose backwards: (10, 4, 0) less (10, 0, 0) is (0, 4,
  // 0), and dividing by the scale of 2 gives (0, 2, 0).
  ExpectNear(wheel->transform().localPosition, Vector3(0, 2, 0));
}

TEST_F(TransformTest, SetParentKeepsOrResetsTheWorldPose) {
  GameObject* a = world.CreateGameObject("a");
  GameObject* b = world.CreateGameObject("b");
  a->transform().localPosition = Vector3(5, 0, 0);
  b->transform().localPosition = Vector3(1, 1, 1);
  b->transform().SetParent(&a->transform(), true);
  ExpectNear(b->transform().Position(), Vector3(1, 1, 1));
  // With true the world pose stays, so the local x becomes 1 - 5 = -4.
  ExpectNear(b->transform().localPosition, Vector3(-4, 1, 1));
  b->transform().SetParent(nullptr, true);
  // Detaching with true made the local position (1, 1, 1) again. With false that local value is
  // kept, so the object jumps to x = 5 + 1 = 6.
  b->transform().SetParent(&a->transform(), false);
  ExpectNear(b->transform().Position(), Vector3(6, 1, 1));
}

TEST_F(TransformTest, ChildrenByIndexAndPath) {
  GameObject* root = world.CreateGameObject("root");
  GameObject* rodas = world.CreateGameObject("Rodas", &root->transform());
  GameObject* fl = world.CreateGameObject("FL", &rodas->transform());
  world.CreateGameObject("FR", &rodas->transform());
  EXPECT_EQ(root->transform().Find("Rodas/FL"), &fl->transform());
  EXPECT_EQ(root->transform().Find("Rodas/XX"), nullptr);
  EXPECT_EQ(rodas->transform().ChildCount(), 2);
  EXPECT_EQ(rodas->transform().GetChild(1)->gameObject().name, "FR");
  EXPECT_EQ(rodas->transform().GetChild(2), nullptr);
  EXPECT_EQ(rodas->transform().GetChild(-1), nullptr);
  // Children start in creation order, FL then FR. Moving FL to index 1 shifts FR down to 0.
  fl->transform().SetSiblingIndex(1);
  EXPECT_EQ(rodas->transform().GetChild(0)->gameObject().name, "FR");
}

TEST_F(TransformTest, ParentingUnderOwnChildIsRefused) {
  GameObject* a = world.CreateGameObject("a");
  GameObject* b = world.CreateGameObject("b", &a->transform());
  // Would close a loop, as b already hangs under a. The call changes neither link.
  a->transform().SetParent(&b->transform());
  EXPECT_EQ(a->transform().Parent(), nullptr);
  EXPECT_EQ(b->transform().Parent(), &a->transform());
}

TEST_F(TransformTest, ZeroQuaternionReadsAsIdentity) {
  GameObject* a = world.CreateGameObject("a");
  // All zeros is no valid rotation. Read as identity, it leaves the child's offset unturned: (1,
  // 2, 3) + (0, 0, 1).
  a->transform().localRotation = Quaternion{0, 0, 0, 0};
  a->transform().localPosition = Vector3(1, 2, 3);
  GameObject* b = world.CreateGameObject("b", &a->transform());
  b->transform().localPosition = Vector3(0, 0, 1);
  ExpectNear(b->transform().Position(), Vector3(1, 2, 4));
  ExpectNear(a->transform().Forward(), Vector3(0, 0, 1));
}

TEST_F(TransformTest, DestroyedChildLeavesItsParentsList) {
  GameObject* a = world.CreateGameObject("a");
  GameObject* b = world.CreateGameObject("b", &a->transform());
  world.Destroy(b);
  // Destroy only marks the child; the flush does the removal that otherwise waits for the end of a
  // frame.
  world.FlushDestroyed();
  EXPECT_EQ(a->transform().ChildCount(), 0);
}

}  // namespace
}  // namespace engine
