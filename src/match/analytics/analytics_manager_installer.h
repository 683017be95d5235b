#pragma once
#include "framework/composition/installer.h"

namespace game {

/// Registers the level analytics and the sink it reports to. The manager has no start-up work, so it is made when
/// first asked for.
class AnalyticsManagerInstaller final : public Installer {
  DESCRIBED(AnalyticsManagerInstaller);

 public:
  void Install(engine::Container& builder) override;
};

}  // namespace game
