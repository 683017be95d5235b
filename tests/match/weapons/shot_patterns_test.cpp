#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/describe.h"
#include "match/match_fixture.h"
#include "support/engine_test.h"
#include "units/characteristics/characteristics.h"
#include "units/combat/combat_attributes.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/position_attributes.h"
#include "units/gameplay/projectile_contract_attribute.h"

namespace game {

/// Stands in for the recoil handler: counts each completed shot of a device and takes the effect off again.
class ShotCounter final : public engine::Object {
  DESCRIBED(ShotCounter);

 public:
  void Added(std::shared_ptr<ITag>, std::shared_ptr<IAttribute> a) {
    if (!dynamic_cast<ShootCompleteEffectAttribute*>(a.get())) return;
    ++shots;
    device->RemoveAttribute<EffectsTag, ShootCompleteEffectAttribute>();
  }
  Device* device = nullptr;
  int shots = 0;
};

namespace testing {
namespace {

constexpr glm::vec3 kAim{0, 1, 40};

class ShotPatternsTest : public MatchTest {
 protected:
  Device& Arm(const std::string& itemId) {
    unit = &MakeShooter(kAim, itemId);
    device = unit->GetAttribute<VariablesTag, DeviceAttribute>()->Value().Get();
    counter.device = device;
    device->OnAttributeAdded().Subscribe(&counter, &ShotCounter::Added);
    return *device;
  }
  void TearDown() override {
    if (device) device->OnAttributeAdded().Unsubscribe(&counter, &ShotCounter::Added);
  }
  int Magazine() const { return device->GetAttribute<CharacteristicsTag, MagazineCapacityAttribute>()->Value(); }
  bool Cycling() const { return device->ContainAttribute<EffectsTag, ShootEffectAttribute>(); }
  std::vector<Projectile*> Flying() {
    std::vector<Projectile*> flying;
    for (Projectile* p : AllProjectiles())
      if (p->GetSceneObject().IsActiveInHierarchy()) flying.push_back(p);
    return flying;
  }
  static glm::vec3 EndOf(Projectile& p) { return p.GetAttribute<VariablesTag, EndPositionAttribute>()->Value(); }
  /// Runs frames until the cycle is over; the frames it took.
  int FinishCycle(int limit = 200) {
    int frames = 0;
    while (Cycling() && frames < limit) {
      Frames();
      ++frames;
    }
    return frames;
  }

  Unit* unit = nullptr;
  Device* device = nullptr;
  ShotCounter counter;
};

TEST_F(ShotPatternsTest, ABurstFiresItsShotsApartSpreadAlongXAndSpendsOne) {
  Arm("minigun");
  unit->AddAttribute<EffectsTag, UseEffectAttribute>();
  std::vector<int> shotFrames;
  std::set<Projectile*> seen;
  int frame = 0;
  for (; frame < 40; ++frame) {
    Frames();
    for (Projectile* p : Flying())
      if (seen.insert(p).second) shotFrames.push_back(frame);
  }
  ASSERT_EQ(shotFrames.size(), 3u);
  EXPECT_NEAR(shotFrames[1] - shotFrames[0], 6, 1);  // 0.1 s at 60 frames a second
  EXPECT_NEAR(shotFrames[2] - shotFrames[1], 6, 1);
  EXPECT_EQ(counter.shots, 3);
  EXPECT_EQ(Magazine(), 1);
  for (Projectile* p : seen) {
    const glm::vec3 end = EndOf(*p);
    EXPECT_EQ(end.y, kAim.y);
    EXPECT_EQ(end.z, kAim.z);
    EXPECT_GE(std::abs(end.x - kAim.x), 0.2f - 1e-5f);
    EXPECT_LE(std::abs(end.x - kAim.x), 0.5f + 1e-5f);
  }
  // The cycle ends an attack rate (1 s) after the third shot.
  const int rest = FinishCycle();
  EXPECT_NEAR(frame + rest - shotFrames[2], 60, 3);

  // The second burst empties the magazine; a third request is refused until a reload.
  unit->AddAttribute<EffectsTag, UseEffectAttribute>();
  FinishCycle();
  EXPECT_EQ(counter.shots, 6);
  EXPECT_EQ(Magazine(), 0);
  unit->AddAttribute<EffectsTag, UseEffectAttribute>();
  EXPECT_FALSE(Cycling());
}

TEST_F(ShotPatternsTest, PelletsLeaveTogetherSpreadInXAndYWithTheirOwnSpeeds) {
  Arm("shotgun");
  const float radius = glm::distance(device->GetTransform().Position(), kAim) * 0.1f;
  float widestX = 0, widestY = 0;
  std::set<float> speeds;
  for (int cycle = 0; cycle < 2; ++cycle) {
    unit->AddAttribute<EffectsTag, UseEffectAttribute>();
    Frames(2);
    const auto pellets = Flying();
    ASSERT_EQ(pellets.size(), 6u);
    EXPECT_EQ(counter.shots, cycle + 1);  // one completed shot per cycle, not per pellet
    for (Projectile* p : pellets) {
      const glm::vec3 end = EndOf(*p);
      EXPECT_EQ(end.z, kAim.z);
      EXPECT_LE(glm::length(glm::vec2(end.x - kAim.x, end.y - kAim.y)), radius + 1e-4f);
      widestX = std::max(widestX, std::abs(end.x - kAim.x));
      widestY = std::max(widestY, std::abs(end.y - kAim.y));
      const float speed = p->GetAttribute<CharacteristicsTag, MovementSpeedAttribute>()->Value();
      EXPECT_GE(speed, 0.75f * 20 - 1e-4f);
      EXPECT_LE(speed, 1.3f * 20 + 1e-4f);
      speeds.insert(speed);
      EXPECT_TRUE((p->ContainAttribute<VariablesTag, CriticalEffectAttribute>()));
    }
    FinishCycle();
    Frames(240);  // 50 m at 15 m/s or more: the pellets fly out of range and go back to the pool
  }
  EXPECT_EQ(Magazine(), 0);
  // Twelve pellets in a disc of 4 m: both axes are used.
  EXPECT_GT(widestX, 0.25f * radius);
  EXPECT_GT(widestY, 0.25f * radius);
  EXPECT_GT(speeds.size(), 6u);
}

TEST_F(ShotPatternsTest, AGunPutAwayMidBurstFiresAndSpendsNoMore) {
  Arm("minigun");
  unit->AddAttribute<EffectsTag, UseEffectAttribute>();
  for (int i = 0; i < 30 && counter.shots == 0; ++i) Frames();
  ASSERT_EQ(counter.shots, 1);
  auto held = unit->GetAttribute<VariablesTag, DeviceAttribute>();
  held->SetValue(nullptr);
  const size_t fired = AllProjectiles().size();
  Frames(90);
  EXPECT_EQ(AllProjectiles().size(), fired);
  EXPECT_EQ(counter.shots, 1);
  EXPECT_EQ(Magazine(), 2);
  EXPECT_FALSE(Cycling());
  EXPECT_FALSE((device->ContainAttribute<EffectsTag, ShootCompleteEffectAttribute>()));
  // Held again, it runs a whole burst of its own.
  held->SetValue(device);
  unit->AddAttribute<EffectsTag, UseEffectAttribute>();
  FinishCycle();
  EXPECT_EQ(counter.shots, 4);
  EXPECT_EQ(Magazine(), 1);
}

TEST_F(ShotPatternsTest, AProjectileThatFailsToLoadStillEndsTheCycle) {
  ErrorLog errors;
  Arm("dud");
  unit->AddAttribute<EffectsTag, UseEffectAttribute>();
  const int frames = FinishCycle();
  EXPECT_NEAR(frames, 30, 2);  // the attack rate is waited out as for a shot that flew
  EXPECT_FALSE(Cycling());
  EXPECT_EQ(Magazine(), 2);
  EXPECT_TRUE(AllProjectiles().empty());
  EXPECT_FALSE(errors.lines.empty());
  // Warming a pool of it leaves nothing behind either.
  auto* item = container.Get<ItemsManager>()->GetItemData("dud");
  auto contract = item->GetAttribute<StaticsTag, ProjectileContractAttribute>()->Value();
  auto warm = projectiles->PreloadProjectiles(contract, 2);
  Frames(3);
  EXPECT_TRUE(warm.IsDone());
  EXPECT_TRUE(AllProjectiles().empty());
}

}  // namespace
}  // namespace testing
}  // namespace game

DESCRIBE(game::ShotCounter, engine::Object);
