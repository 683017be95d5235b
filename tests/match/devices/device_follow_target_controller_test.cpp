/*
 * Follows the weight of the constraint that turns a fighter's hand towards its target. The weight
 * is 1 while the held device is idle, drops to 0 as soon as a shot starts and eases back over some
 * frames after the shot ends. Tests play a shot by adding and removing an attribute on the device,
 * then read the weight directly or frame by frame. The fixture starts each test with the map in
 * hand, and tests assert that first because equipping can run out of frames.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "economy/equipment/equipment_fixture.h"
#include "engine/animation/look_at_constraint.h"
#include "match/devices/device.h"
#include "match/devices/device_follow_target_controller.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/value_attributes.h"
#include "units/units/unit.h"

namespace game::testing {
namespace {

/// A fighter whose hand aims at a target off to its side, holding the map.
class DeviceFollowTest : public EquipmentTest {
 protected:
  DeviceFollowTest() {
    Start();
    unit = Spawn("templates/fighter").GetComponent<Unit>();
    controller = unit->GetSceneObject().GetComponent<DeviceFollowTargetController>();
    constraint = unit->GetSceneObject().Find("Hand")->GetComponent<engine::LookAtConstraint>();
    map = Equip("map");
  }

  Device* Equip(const char* id) {
    unit->GetAttribute<EquipmentsTag, MainWeaponAttribute>()->SetValue(id);
    auto held = unit->GetAttribute<VariablesTag, DeviceAttribute>();
    // The device arrives some frames after its id is set. While the map is held it counts as the
    // old device, so the wait is for another one; after 60 frames the method returns whatever is
    // held, even null.
    for (int i = 0; i < 60 && (!held->Value().Get() || held->Value().Get() == map); ++i) Frames();
    return held->Value().Get();
  }
  static void Shoot(Device& device) { device.AddAttribute<EffectsTag, ShootEffectAttribute>(nullptr, nullptr); }
  static void EndShot(Device& device) { device.RemoveAttribute<EffectsTag, ShootEffectAttribute>(); }
  /// The weight after each of `frames` frames.
  std::vector<float> Weights(int frames) {
    std::vector<float> weights;
    for (int i = 0; i < frames; ++i) {
      Frames();
      weights.push_back(constraint->Weight());
    }
    return weights;
  }
  void SetDuration(double seconds) {
    engine::ReadContext ctx(engine::ReadContext::Mode::Content, "test");
    // Sets the field by name through the type description, the way content is read.
    engine::TypeOf<DeviceFollowTargetController>()
        .FindField("_transitionDuration")
        ->read(*controller, engine::Json(seconds), ctx);
  }

  Unit* unit = nullptr;
  DeviceFollowTargetController* controller = nullptr;
  engine::LookAtConstraint* constraint = nullptr;
  Device* map = nullptr;
};

TEST_F(DeviceFollowTest, TheIdleDevicePointsAtTheTarget) {
  ASSERT_NE(map, nullptr);
  Frames(2);
  EXPECT_EQ(constraint->Weight(), 1);
  const engine::Transform& hand = constraint->GetTransform();
  const glm::vec3 toTarget = unit->GetSceneObject().Find("Target")->GetTransform().Position() - hand.Position();
  // A cosine of 0.999 allows about 2.6 degrees of error.
  EXPECT_GT(glm::dot(hand.Forward(), glm::normalize(toTarget)), 0.999f);
}

TEST_F(DeviceFollowTest, AShotCycleReleasesTheAimAndItEasesBackAlongTheCurve) {
  ASSERT_NE(map, nullptr);
  Shoot(*map);
  EXPECT_EQ(constraint->Weight(), 0);
  for (float w : Weights(10)) EXPECT_EQ(w, 0);
  EndShot(*map);
  const std::vector<float> weights = Weights(20);  // a third of a second
  EXPECT_GT(weights[0], 0);
  EXPECT_LT(weights[0], 0.05f);  // eased in: the first step is small
  for (size_t i = 1; i < weights.size(); ++i) EXPECT_GE(weights[i], weights[i - 1]);
  // Halfway through the 20 frames the ease is still running; the last one must show it ended.
  EXPECT_LT(weights[9], 1);
  EXPECT_EQ(weights.back(), 1);

  // A shot during the ease releases at once; its end eases again from 0.
  Shoot(*map);
  EndShot(*map);
  Frames(3);
  Shoot(*map);
  EXPECT_EQ(constraint->Weight(), 0);
  EndShot(*map);
  EXPECT_LT(Weights(1)[0], 0.05f);
}

TEST_F(DeviceFollowTest, WithoutATransitionTheAimReturnsAtTheEndOfTheCycle) {
  ASSERT_NE(map, nullptr);
  SetDuration(0);
  Shoot(*map);
  EndShot(*map);
  EXPECT_EQ(constraint->Weight(), 1);
}

TEST_F(DeviceFollowTest, ANewDeviceTakesTheHooksAndLeavesTheWeight) {
  ASSERT_NE(map, nullptr);
  // Neither 0 nor 1, so a weight written during the change of device would show.
  constraint->SetWeight(0.4f);
  Device* compass = Equip("compass");
  ASSERT_NE(compass, nullptr);
  ASSERT_NE(compass, map);
  EXPECT_EQ(constraint->Weight(), 0.4f);
  Shoot(*map);  // put away: no longer watched
  EXPECT_EQ(constraint->Weight(), 0.4f);
  Shoot(*compass);
  EXPECT_EQ(constraint->Weight(), 0);
}

TEST_F(DeviceFollowTest, DisablingStopsTheEaseAndEnablingAimsFully) {
  ASSERT_NE(map, nullptr);
  Shoot(*map);
  EndShot(*map);
  Frames(5);
  controller->SetEnabled(false);
  const float stopped = constraint->Weight();
  EXPECT_GT(stopped, 0);
  EXPECT_LT(stopped, 1);
  // Longer than the 20 frames a whole ease fits in, so an ease still running would move the
  // weight.
  for (float w : Weights(30)) EXPECT_EQ(w, stopped);
  Shoot(*map);  // not watched while disabled
  EXPECT_EQ(constraint->Weight(), stopped);
  EndShot(*map);
  controller->SetEnabled(true);
  EXPECT_EQ(constraint->Weight(), 1);
}

}  // namespace
}  // namespace game::testing
