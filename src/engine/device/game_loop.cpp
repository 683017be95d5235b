/*
 * Turns clock time and window events into engine frames. A pass pumps events, hands the drawable
 * size to the renderer, input and canvas, runs the engine's frame with the seconds since the
 * previous one, presents, swaps and sleeps out the rest. Quit requests and signals are checked
 * only between passes, so a frame in progress completes before NotifyQuit runs.
 */
#include "engine/device/game_loop.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/canvas/canvas_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/window.h"
#include "engine/device/window_input.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {
// A signal handler may do little more than set a flag of this type, so the loop polls it.
volatile std::sig_atomic_t quitSignal = 0;
void OnSignal(int) { quitSignal = 1; }
}  // namespace

void RunGameLoop(Engine& engine, Window& window, Renderer& renderer, double reportSeconds) {
  quitSignal = 0;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  renderer.SetDrawEachFrame(true);
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  auto reportStart = last;
  int reportFrames = 0;
  double longest = 0;  // seconds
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
    if (reportSeconds > 0) {
      const auto shown = Clock::now();
      ++reportFrames;
      // Taken before the sleep, so this measures the frame's work and not its pacing.
      longest = std::max(longest, std::chrono::duration<double>(shown - now).count());
      if (const double span = std::chrono::duration<double>(shown - reportStart).count(); span >= reportSeconds) {
        Log::Info("{:.1f} frames a second over {:.1f} s; the longest took {:.1f} ms", reportFrames / span, span,
                  longest * 1000);
        reportStart = shown;
        reportFrames = 0;
        longest = 0;
      }
    }
    // The deadline counts from the start of the pass: at 60 frames a second it is 16.7 ms on, so
    // 10 ms of work leaves 6.7 ms of sleep. A deadline already past does not wait. The floor of 1
    // keeps a rate of 0 from dividing by zero.
    const auto frame = std::chrono::duration<double>(1.0 / std::max(1, engine.targetFrameRate));
    std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frame));
  }
  window.onEvent.Unsubscribe(&input, &WindowInput::OnEvent);
  engine.NotifyQuit();
}

}  // namespace engine
