// The fight command: plays the player's side of a match with one thumb, the way a person would. It reads where the
// fighters are, but touches only through the engine's input: press on the joystick, drag vertically until the aim
// point is level with the enemy's chest, lift to fire. Given a weapon's name before the level starts, it picks that
// weapon for the match; an idle player only waits for the end.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "duel.h"
#include "engine/canvas/rect.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "match/control/joystick.h"
#include "match/flow/gameplay_behaviours_controller.h"
#include "match/flow/start_gameplay_behaviour.h"
#include "match/weapons/weapon_data.h"
#include "match/weapons/weapon_id.h"
#include "progression/levels/weapons_manager.h"
#include "script.h"
#include "units/gameplay/gameplay_tags.h"
#include "units/gameplay/transform_attributes.h"
#include "units/units/unit.h"

namespace playtest {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kChest = 0.25f;        // m above the hips
constexpr float kSettled = 0.08f;      // m of aim error at which the thumb lifts
constexpr float kMaxDrag = 5;          // pixels a frame
constexpr float kPixelsPerMetre = 12;  // drag per metre of aim error

}  // namespace

void Runner::HoldWeapon(const std::string& weapon) {
  std::optional<game::WeaponId> choice;
  for (const auto& [id, name] : engine::EnumNames<game::WeaponId>::kValues)
    if (weapon == name) choice = id;
  if (!choice) throw std::runtime_error("no weapon named " + weapon);
  if (FindComponent<game::GameplayBehavioursController>(_engine.world()))
    throw std::runtime_error("the match had started before the weapon could be chosen");
  _heldWeapon = choice;
  KeepWeapon();
}

void Runner::KeepWeapon() {
  if (!_heldWeapon) return;
  engine::World& world = _engine.world();
  // Chosen again each frame until the level's match exists, since the find-match screen draws one at random before
  // it loads the level.
  if (FindComponent<game::GameplayBehavioursController>(world)) {
    _heldWeapon.reset();
  } else if (game::WeaponsManager* weapons = world.injector ? world.injector->Get<game::WeaponsManager>() : nullptr) {
    weapons->SelectWeapon(*_heldWeapon);
  }
}

bool Runner::Fight(double seconds, const std::string& weapon, bool idle) {
  engine::World& world = _engine.world();
  const int frames = static_cast<int>(std::lround(seconds / kFrame));
  int frame = 0;
  auto tick = [&] {
    Step();
    return ++frame < frames && !_engine.QuitRequested();
  };
  if (!weapon.empty()) HoldWeapon(weapon);
  while (!game::GameplayBehavioursController::GameplayActive())
    if (!tick()) return false;

  Duel duel = FindDuel(world);
  int shots = 0;
  while (idle && game::GameplayBehavioursController::GameplayActive())
    if (!tick()) return false;
  while (game::GameplayBehavioursController::GameplayActive()) {
    duel = FindDuel(world);
    auto* joystick = FindComponent<game::Joystick>(world);
    auto* area = joystick ? joystick->GetSceneObject().GetComponent<engine::Rect>() : nullptr;
    auto aim =
        duel.player ? duel.player->GetAttribute<game::VariablesTag, game::LocalTargetTransformAttribute>() : nullptr;
    engine::Transform* hips = duel.enemy ? duel.enemy->GetTransform().Find("Slave/rig:Hips") : nullptr;
    if (!area || !aim || !aim->Value() || !hips || duel.player->IsDead()) {
      if (!tick()) return false;
      continue;
    }
    const engine::PixelRect rect = area->ScreenRect();
    glm::vec2 finger = (rect.min + rect.max) * 0.5f;
    _engine.input().PointerDown(0, finger);
    if (!tick()) return false;
    // Drag until the aim point is level with the chest, or the thumb reaches the joystick's edge.
    for (int i = 0; i < 240 && game::GameplayBehavioursController::GameplayActive(); ++i) {
      const float error = hips->Position().y + kChest - aim->Value()->Position().y;
      if (std::abs(error) < kSettled) break;
      finger.y =
          std::clamp(finger.y + std::clamp(error * kPixelsPerMetre, -kMaxDrag, kMaxDrag), rect.min.y, rect.max.y);
      _engine.input().PointerMove(0, finger);
      if (!tick()) return false;
    }
    _engine.input().PointerUp(0, finger);
    ++shots;
    // Give the shot and the arm's recoil time before the next press.
    for (int i = 0; i < 30; ++i)
      if (!tick()) return false;
  }
  const bool won = duel.enemy && duel.enemy->IsDead();
  const char* held = "no weapon";
  if (game::WeaponsManager* weapons = world.injector ? world.injector->Get<game::WeaponsManager>() : nullptr)
    if (const game::WeaponData* data = weapons->SelectedWeaponData())
      for (const auto& [id, name] : engine::EnumNames<game::WeaponId>::kValues)
        if (id == data->WeaponId()) held = name;
  std::printf("fight: the match has ended after %.1f s and %d shots; the player %s with the %s\n", frame * kFrame,
              shots, won ? "won" : "lost", held);
  return true;
}

}  // namespace playtest
