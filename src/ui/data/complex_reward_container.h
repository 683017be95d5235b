#pragma once
#include "ui/data/data_view.h"

namespace game {

/// Shows the parts of a complex reward, part i in child view i: the children with a part are activated and given
/// it, the others deactivated. Parts beyond the children are not shown. Takes nothing but complex rewards.
class ComplexRewardContainer final : public BaseDataContainer {
  DESCRIBED(ComplexRewardContainer);

 public:
  void Initialize(IData* data) override;
};

}  // namespace game
