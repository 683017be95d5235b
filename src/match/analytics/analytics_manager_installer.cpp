/*
 * Binds the sink interface to its logging implementation beside the manager, whose Construct takes
 * that interface, so the two registrations belong together.
 */
#include "match/analytics/analytics_manager_installer.h"

#include "match/analytics/analytics_manager.h"
#include "match/analytics/analytics_sdk.h"

namespace game {

void AnalyticsManagerInstaller::Install(engine::Container& builder) {
  builder.Register<LogAnalyticsSdk>().As<IAnalyticsSdk>();
  builder.Register<AnalyticsManager>().AsEntryPoint();
}

}  // namespace game

DESCRIBE(game::AnalyticsManagerInstaller, game::Installer, NAMESPACE("Implementations.Analytics"));
