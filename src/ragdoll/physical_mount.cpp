/*
 * Rebuilds, late in each frame, the animated mount's offset from its bone as this object's local
 * pose.
 */
#include "ragdoll/physical_mount.h"

DESCRIBE(game::PhysicalMount, engine::Component, EDITOR_FIELD(_masterBone), EDITOR_FIELD(_masterMount),
         NAMESPACE("Implementations.Ragdoll"));

namespace game {

void PhysicalMount::LateTick() {
  engine::Transform* bone = _masterBone.Get();
  engine::Transform* mount = _masterMount.Get();
  if (!bone || !mount) return;
  GetTransform().SetLocalPosition(bone->InverseTransformPoint(mount->Position()));
  // The inverse removes the bone's own rotation, leaving the mount's rotation as seen from the
  // bone.
  GetTransform().SetLocalRotation(glm::inverse(bone->Rotation()) * mount->Rotation());
}

}  // namespace game
