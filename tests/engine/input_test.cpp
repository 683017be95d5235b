/*
 * Checks what Input reports from frame to frame. Events are gathered as they come and show once
 * Update() has run, which stands for the start of a frame.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace {

TEST(Input, DeltaIsZeroInTheFrameAfterAFingerStops) {
  engine::Input input;
  input.PointerDown(0, {100, 100});
  input.Update();
  EXPECT_TRUE(input.Pointer(0).contact);
  input.PointerMove(0, {100, 130});
  input.Update();
  EXPECT_EQ(input.Pointer(0).delta, glm::vec2(0, 30));
  input.Update();  // no movement this frame
  EXPECT_EQ(input.Pointer(0).delta, glm::vec2(0, 0));
  input.PointerUp(0, {100, 130});
  input.Update();
  EXPECT_FALSE(input.Pointer(0).contact);
}

TEST(Input, ATapWithinOneFrameStillShowsContactForAFrame) {
  engine::Input input;
  input.PointerDown(3, {5, 5});
  // The release came before any Update(), so it is held back for one frame; otherwise the tap
  // would never be seen.
  input.PointerUp(3, {5, 5});
  input.Update();
  EXPECT_TRUE(input.Pointer(3).contact);
  input.Update();
  EXPECT_FALSE(input.Pointer(3).contact);
  input.PointerDown(10, {0, 0});  // beyond the ten pointers: ignored
  input.Update();
}

TEST(Input, KeysAndTextArriveOncePerFrame) {
  engine::Input input;
  input.Text("né");
  input.Key("Return", true);
  input.Update();
  EXPECT_EQ(input.TypedText(), "né");
  EXPECT_TRUE(input.IsKeyDown("Return"));
  EXPECT_EQ(input.KeysPressed().size(), 1u);
  input.Update();
  EXPECT_EQ(input.TypedText(), "");
  // Typed text and key presses last one frame, while IsKeyDown stays true until the key's release
  // has been taken in.
  EXPECT_TRUE(input.KeysPressed().empty());
  input.Key("Return", false);
  input.Update();
  EXPECT_FALSE(input.IsKeyDown("Return"));
}

}  // namespace
