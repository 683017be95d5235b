#pragma once
#include "engine/core/object.h"
#include "framework/composition/installer.h"

namespace game {

class DatabaseConfig;

/// Registers the save database as a plain single instance with its configuration as "databaseConfig".
class DatabaseManagerInstaller final : public Installer {
  DESCRIBED(DatabaseManagerInstaller);

 public:
  void Install(engine::Container& builder) override;
  /// Passes injection on to the configuration's converters.
  void Construct(engine::Resolver& resolver);

 private:
  engine::Ref<DatabaseConfig> _databaseConfig;
};

}  // namespace game
