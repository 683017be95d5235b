#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace game {

class AttackData;

/// Which way a hit pushes a prop's pieces, of unit length or zero. With `useMoveDirection` a record's own flight
/// direction comes first; then the way from the damage source (a provider whose source is a scene component, else
/// the point one metre in front of the prop) to the prop; without a source the way from the attacker to the prop.
/// A record with none of them, and a distance of 1e-5 m or less, give zero.
glm::vec3 PushDirection(AttackData* record, const engine::Transform& prop, bool useMoveDirection);

}  // namespace game
