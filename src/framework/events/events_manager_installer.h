#pragma once
#include "framework/composition/installer.h"

namespace game {

/// Registers the event bus as an entry point without start-up steps: it is made when first needed.
class EventsManagerInstaller final : public Installer {
  DESCRIBED(EventsManagerInstaller);

 public:
  void Install(engine::Container& builder) override;
};

}  // namespace game
