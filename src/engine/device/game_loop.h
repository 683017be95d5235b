#pragma once

namespace engine {

class Engine;
class Window;
class Renderer;

/// Runs frames until the window is closed, the engine is asked to quit, or SIGINT or SIGTERM arrives; each is an
/// ordinary quit. Frames are paced to the engine's target frame rate and drawn at the window's size. While the
/// window is minimised the game is paused and no frames run. With `reportSeconds` above 0 it logs, after each such
/// span, the frames shown a second and the longest frame.
void RunGameLoop(Engine& engine, Window& window, Renderer& renderer, double reportSeconds = 0);

}  // namespace engine
