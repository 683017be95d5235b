/*
 * Frees a Life record with whichever goes last, the object or its final handle, so remaining
 * handles can tell the object is gone.
 */
#include "engine/core/object.h"

#include "engine/core/async.h"

namespace engine {

void LifeLink::Drop() {
  if (!_life) return;
  if (--_life->handles == 0 && !_life->alive) delete _life;
  _life = nullptr;
}

Object::Object() : _life(new Life{this, 0, true}) {}

Object::~Object() {
  KillTasks();
  _life->alive = false;
  _life->object = nullptr;
  if (_life->handles == 0) delete _life;
}

void Object::KillTasks() {
  while (_tasks) _tasks->Kill();
}

}  // namespace engine
