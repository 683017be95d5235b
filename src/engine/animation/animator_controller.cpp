/*
 * Registers the controller's data types field by field and works out which clips of a blend tree
 * play. Weights turns a parameter value into two child indices and the share of the second,
 * walking the thresholds in list order, so the children must be sorted ascending.
 */
#include "engine/animation/animator_controller.h"

DESCRIBE(engine::AnimatorParameter, engine::Described, FIELD(_name), FIELD(_type), FIELD(_default));
DESCRIBE(engine::AnimatorCondition, engine::Described, FIELD(_parameter), FIELD(_mode), FIELD(_threshold));
DESCRIBE(engine::AnimatorTransition, engine::Described, FIELD(_to), FIELD(_conditions), FIELD(_hasExitTime),
         FIELD(_exitTime), FIELD(_duration), FIELD(_offset), FIELD(_canTransitionToSelf));
DESCRIBE(engine::BlendChild, engine::Described, FIELD(_clip), FIELD(_threshold));
DESCRIBE(engine::BlendTree, engine::Described, FIELD(_parameter), FIELD(_children));
DESCRIBE(engine::AnimatorState, engine::Described, FIELD(_name), FIELD(_clip), FIELD(_blendTree), FIELD(_speed),
         FIELD(_speedParameter), FIELD(_transitions), FIELD(_behaviours));
DESCRIBE(engine::AnimatorLayer, engine::Described, FIELD(_name), FIELD(_weight), FIELD(_defaultState), FIELD(_states),
         FIELD(_anyStateTransitions));
DESCRIBE(engine::AnimatorController, engine::Asset, FIELD(_parameters), FIELD(_layers));

namespace engine {

BlendTree::Mix BlendTree::Weights(float value) const {
  const int last = static_cast<int>(_children.size()) - 1;
  // The size test comes first so that front() is not reached on an empty tree; the index 0
  // returned then names no child.
  if (last <= 0 || value <= _children.front()._threshold) return {0, 0, 0};
  if (value >= _children.back()._threshold) return {last, last, 0};
  // With thresholds 0, 2, 6 and value 3, i stops at 1 and the share is (3 - 2) / (6 - 2) = 0.25.
  int i = 0;
  while (i < last - 1 && value >= _children[static_cast<size_t>(i) + 1]._threshold) ++i;
  const float low = _children[static_cast<size_t>(i)]._threshold;
  const float high = _children[static_cast<size_t>(i) + 1]._threshold;
  return {i, i + 1, high > low ? (value - low) / (high - low) : 0};
}

}  // namespace engine
