/*
 * Feeds hand-made SDL events to WindowInput and checks which of the engine's pointers they move.
 * Events reach the pointers only after input.Update().
 */
#include "engine/device/window_input.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace {

SDL_Event Finger(Uint32 type, SDL_FingerID id) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  return e;
}

TEST(WindowInputTest, FingersTakeTheLowestFreePointerAndMouseCopiesOfTouchesAreDropped) {
  engine::Engine engine({.seed = 1, .contentDir = {}, .dataDir = {}});
  engine::Input& input = engine.input();
  engine::WindowInput wiring(input);
  // The ids are far from 0 and 1, so they cannot pass for pointer numbers by accident.
  for (SDL_FingerID id : {70, 71}) {
    const SDL_Event e = Finger(SDL_FINGERDOWN, id);
    wiring.OnEvent(&e);
  }
  SDL_Event copy{};
  copy.type = SDL_MOUSEBUTTONUP;
  // SDL marks mouse events it makes from touches with this id. Taken for a real mouse, the release
  // could end a finger's contact.
  copy.button.which = SDL_TOUCH_MOUSEID;
  copy.button.button = SDL_BUTTON_LEFT;
  wiring.OnEvent(&copy);
  input.Update();
  EXPECT_TRUE(input.Pointer(0).contact);
  EXPECT_TRUE(input.Pointer(1).contact);

  const SDL_Event up = Finger(SDL_FINGERUP, 70), again = Finger(SDL_FINGERDOWN, 72);
  wiring.OnEvent(&up);
  input.Update();
  EXPECT_FALSE(input.Pointer(0).contact);
  wiring.OnEvent(&again);
  input.Update();
  EXPECT_TRUE(input.Pointer(0).contact);  // the freed slot
  // Finger 72 reused pointer 0 and did not open a third.
  EXPECT_FALSE(input.Pointer(2).contact);
}

}  // namespace
