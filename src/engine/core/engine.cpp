#include "engine/core/engine.h"

#include "engine/canvas/canvas_system.h"
#include "engine/content/catalogue.h"
#include "engine/core/log.h"
#include "engine/device/file_writer.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {
thread_local Engine* current = nullptr;
}

Engine::Engine(EngineOptions options) : random(options.seed), _options(std::move(options)), _previous(current) {
  current = this;
  _files = std::make_unique<FileWriter>();
  _tweens = std::make_unique<Tweens>();
  _input = std::make_unique<Input>();
  _canvas = std::make_unique<CanvasSystem>(_options.contentDir);
  _world = std::make_unique<World>();
  _catalogue = std::make_unique<Catalogue>(_options.contentDir);
}

Engine::~Engine() {
  NotifyQuit();
  _files->Flush();
  _world->Clear();
  // What still waits (tasks of managers and services that outlive the scenes) is unwound, not leaked.
  while (runningTasks) runningTasks->Kill();
  scheduler.Clear();
  _tweens.reset();
  _catalogue.reset();
  _world.reset();
  _physics.reset();  // after every collider and body has left it
  _canvas.reset();
  scheduler.Clear();
  _files.reset();
  _locals.clear();
  current = _previous;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

PhysicsWorld& Engine::physics() {
  if (!_physics) _physics = std::make_unique<PhysicsWorld>(*this);
  return *_physics;
}

bool Engine::HasCurrent() { return current != nullptr; }

void Engine::RouteTextInput() {
  // A press focuses the text field under it, as a tap on a phone's input field does; a press elsewhere ends the edit.
  static_assert(std::tuple_size_v<decltype(_pointerContact)> == Input::kMaxPointers);
  for (int id = 0; id < Input::kMaxPointers; ++id) {
    const PointerState& pointer = _input->Pointer(id);
    if (pointer.contact && !_pointerContact[static_cast<size_t>(id)]) _canvas->PressAt(pointer.position);
    _pointerContact[static_cast<size_t>(id)] = pointer.contact;
  }
  // The focused text field takes typed text and its editing keys.
  if (!_input->TypedText().empty()) _canvas->TypeText(_input->TypedText());
  static const std::pair<const char*, TextKey> kKeys[] = {
      {"Backspace", TextKey::Backspace}, {"Delete", TextKey::Delete}, {"Left", TextKey::Left},
      {"Right", TextKey::Right},         {"Home", TextKey::Home},     {"End", TextKey::End},
      {"Return", TextKey::Enter}};
  for (const std::string& name : _input->KeysPressed())
    for (const auto& [keyName, key] : kKeys)
      if (name == keyName) _canvas->PressKey(key);
}

void Engine::Frame(double realSeconds) {
  time.BeginFrame(realSeconds);
  _files->Poll();
  scheduler.Pump(WaitPhase::StartOfFrame);
  _catalogue->Update();
  _input->Update();
  onInput.Raise();
  RouteTextInput();
  while (time.FixedBacklog() >= Time::kFixedDeltaTime) {
    time.BeginFixedStep();
    _world->FixedTick();
    onFixedStep.Raise();
    time.EndFixedStep();
  }
  scheduler.Pump(WaitPhase::Update);
  _tweens->Update(time.DeltaTime(), time.UnscaledDeltaTime());
  onUpdate.Raise();
  _world->Tick();
  onAnimate.Raise();
  onConstrain.Raise();
  _world->LateTick();
  onLate.Raise();
  _canvas->Update();  // layout: after the late hooks and the cameras, before the end-of-frame waits
  scheduler.Pump(WaitPhase::EndOfFrame);
  onBeforeDraw.Raise();
  onDraw.Raise();
  onAfterDraw.Raise();
  _world->ProcessDestroy();
}

void Engine::NotifyPause(bool paused) {
  if (paused == _paused) return;
  _paused = paused;
  onApplicationPause.Raise(paused);
  onAfterPauseOrQuit.Raise();
  _files->Flush();
}

void Engine::NotifyQuit() {
  if (_quitNotified) return;
  _quitNotified = true;
  onApplicationQuit.Raise();
  onAfterPauseOrQuit.Raise();
  _files->Flush();
}

}  // namespace engine
