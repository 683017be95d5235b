/*
 * Updates the fields before raising each event, so that subscribers read the new state.
 */
#include "framework/input/touch.h"

namespace game {

void Touch::ApplyPointer(const Pointer& pointer) {
  _delta = pointer.Delta;
  _pressure = pointer.Pressure;
  if (!_contact && pointer.Contact) {
    _contact = true;
    _currentPosition = _initPosition = _finalPosition = pointer.Position;
    _absoluteDelta = glm::vec2(0);
    Press.Raise(this);
  } else if (pointer.Contact) {
    _currentPosition = pointer.Position;
    // Measured from the press point, not the last value: pressed at (100, 50) and now at (103, 54)
    // gives (3, 4).
    _absoluteDelta = pointer.Position - _initPosition;
    Hold.Raise(this);
  } else {
    _contact = false;
    _currentPosition = _finalPosition = pointer.Position;
    _absoluteDelta = pointer.Position - _initPosition;
    Release.Raise(this);
  }
}

}  // namespace game
