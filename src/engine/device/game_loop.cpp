#include "engine/device/game_loop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/canvas/canvas_system.h"
#include "engine/core/engine.h"
#include "engine/device/window.h"
#include "engine/device/window_input.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {
volatile std::sig_atomic_t quitSignal = 0;
void OnSignal(int) { quitSignal = 1; }
}  // namespace

void RunGameLoop(Engine& engine, Window& window, Renderer& renderer) {
  quitSignal = 0;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  renderer.SetDrawEachFrame(true);
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  WindowInput input(engine.input());
  window.onEvent.Subscribe(&input, &WindowInput::OnEvent);
  while (!quitSignal && !engine.QuitRequested()) {
    window.PumpEvents(engine);
    if (window.IsMinimised()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      last = Clock::now();  // the time away is not game time
      continue;
    }
    const auto now = Clock::now();
    renderer.SetScreenSize(window.Width(), window.Height());
    const glm::vec2 screen(window.Width(), window.Height());
    engine.input().SetScreenSize(screen);
    engine.canvas().SetScreenSize(screen);
    engine.Frame(std::chrono::duration<double>(now - last).count());
    last = now;
    renderer.Present(window.Width(), window.Height());
    window.Swap();
    const auto frame = std::chrono::duration<double>(1.0 / std::max(1, engine.targetFrameRate));
    std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frame));
  }
  window.onEvent.Unsubscribe(&input, &WindowInput::OnEvent);
  engine.NotifyQuit();
}

}  // namespace engine
