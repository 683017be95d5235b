/*
 * Binds the UI services for injection: UiManager as an entry point, given _uiConfig under the
 * parameter name its description asks for, and LoadingScreenProvider behind
 * ILoadingScreenProvider.
 */
#include "ui/elements/ui_manager_installer.h"

#include "framework/loading/loading_services.h"
#include "ui/elements/ui_config.h"
#include "ui/elements/ui_manager.h"
#include "ui/screens/loading_screen.h"

namespace game {

void UiManagerInstaller::Install(engine::Container& builder) {
  builder.Register<UiManager>().AsEntryPoint().WithParameter("uiConfig", _uiConfig.Get());
  builder.Register<LoadingScreenProvider>().As<ILoadingScreenProvider>();
}

}  // namespace game

DESCRIBE(game::UiManagerInstaller, game::Installer, NAMESPACE("Implementations.UI"), EDITOR_FIELD(_uiConfig));
