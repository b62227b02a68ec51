/*
 * Steps a small world once and then reads where StartSom has put its object. With a current Carro
 * the object becomes a child of the car, at the car's origin; without one it keeps its place and
 * has no parent.
 */
#include "game/car/start_som.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "game/car/carro.hpp"
#include "platform/vehicle/car_controller.hpp"

namespace game {
namespace {

TEST(StartSomTest, GoesOntoTheCurrentCarAtItsOriginKeepingItsWorldOrientation) {
  engine::World world;
  engine::LogCapture quiet;  // a car with no scene around it says so at its start
  engine::GameObject* raiz = world.CreateGameObject("Carro");
  raiz->transform().SetPosition({3, 0, 5});
  raiz->transform().SetEulerAngles({0, 90, 0});
  raiz->AddComponent<platform::CarController>();
  Carro* carro = raiz->AddComponent<Carro>();
  // The current car is shared through the class, not passed to StartSom, so it has to be set
  // before the step.
  Carro::SetCurrent(carro);
  engine::GameObject* musica = world.CreateGameObject("MusicFileManager");
  musica->transform().SetPosition({-20, 1, 0});
  musica->transform().SetEulerAngles({0, 30, 0});
  musica->AddComponent<StartSom>();
  world.Step(0.02f);
  EXPECT_EQ(musica->transform().Parent(), &raiz->transform());
  EXPECT_EQ(musica->transform().localPosition, engine::Vector3(0, 0, 0));
  EXPECT_NEAR(engine::Vector3::Distance(musica->transform().Position(), {3, 0, 5}), 0.0f, 1e-5f);
  // The parent is turned 90 degrees and the object still reads 30 in the world, so its local yaw
  // has to make up the difference, 30 - 90 = -60.
  EXPECT_NEAR(musica->transform().EulerAngles().y, 30.0f, 1e-3f);
}

TEST(StartSomTest, WithoutACurrentCarItStaysWhereItIs) {
  engine::World world;
  engine::GameObject* musica = world.CreateGameObject("MusicFileManager");
  musica->transform().SetPosition({-20, 1, 0});
  musica->AddComponent<StartSom>();
  world.Step(0.02f);
  EXPECT_EQ(musica->transform().Parent(), nullptr);
  EXPECT_EQ(musica->transform().Position(), engine::Vector3(-20, 1, 0));
}

}  // namespace
}  // namespace game
