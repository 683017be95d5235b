/*
 * Registers the event manager with the container as an entry point, so that the container creates
 * and supplies it.
 */
#include "framework/events/events_manager_installer.h"

#include "framework/events/events_manager.h"

namespace game {

void EventsManagerInstaller::Install(engine::Container& builder) { builder.Register<EventsManager>().AsEntryPoint(); }

}  // namespace game

DESCRIBE(game::EventsManagerInstaller, game::Installer, NAMESPACE("Implementations.Events"));
