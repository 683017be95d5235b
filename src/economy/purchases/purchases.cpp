/*
 * Routes each price to the handler registered for its class and sets up the objects this needs.
 * Construct fills the registry, and the three operations then look a handler up and pass the price
 * on. The manager depends on IPurchasesService, so a container needs the registrations of both
 * installers.
 */
#include "economy/purchases/purchases.h"

namespace game {

void PurchasesService::Construct(std::vector<IPriceHandler*> priceHandlers) {
  for (IPriceHandler* handler : priceHandlers) {
    // The registry is given bare pointers and the loop dereferences each one, so the list must
    // hold no null and its handlers must outlive the service.
    _priceHandlers.Add(handler->PriceType(), handler);
    handler->Initialize();
  }
}

std::shared_ptr<IPriceStatus> PurchasesService::GetPriceStatus(IPrice& price) {
  // Finding no handler is an ordinary outcome: the caller gets a null status, or false from the
  // other two operations, and no exception.
  IPriceHandler* handler = GetPriceHandler(price);
  return handler ? handler->GetPriceStatus(price) : nullptr;
}

engine::Async<bool> PurchasesService::CanPurchase(IPrice& price) {
  IPriceHandler* handler = GetPriceHandler(price);
  return handler ? handler->CanPurchase(price) : engine::Async<bool>::FromResult(false);
}

// CanPurchase is not called first; each handler has to make its own test before it takes anything,
// as ItemPriceHandler does.
engine::Async<bool> PurchasesService::TryPurchase(IPrice& price) {
  IPriceHandler* handler = GetPriceHandler(price);
  return handler ? handler->TryPurchase(price) : engine::Async<bool>::FromResult(false);
}

void PurchasesServiceInstaller::Install(engine::Container& builder) {
  builder.Register<PurchasesService>().As<IPurchasesService>();
}

void PurchasesManagerInstaller::Install(engine::Container& builder) {
  // Empty slots are left out because the service dereferences every handler it receives. Ownership
  // stays with _priceHandlers, as the container gets only the raw pointer.
  for (const auto& handler : _priceHandlers)
    if (handler) builder.RegisterInstance<IPriceHandler>(handler.get());
  builder.Register<PurchasesManager>().AsEntryPoint();
}

// The handlers exist before the container does its work, so their dependencies are supplied here.
// Until then ItemPriceHandler holds a null inventories manager.
void PurchasesManagerInstaller::Construct(engine::Resolver& objectResolver) {
  for (const auto& handler : _priceHandlers)
    if (handler) objectResolver.Inject(*handler);
}

}  // namespace game

DESCRIBE(game::IPriceStatus, engine::Described, NAMESPACE("Services.Purchases"));
DESCRIBE(game::IPriceHandler, engine::Described, NAMESPACE("Services.Purchases"));
DESCRIBE(game::IPurchasesService, engine::Described, NAMESPACE("Services.Purchases"));
DESCRIBE(game::PurchasesService, engine::Object, NAMESPACE("Services.Purchases"), INJECT(Construct),
         INTERFACE(game::IPurchasesService));
DESCRIBE(game::PurchasesManager, engine::Object, NAMESPACE("Implementations.Purchases"), INJECT(Construct));
DESCRIBE(game::PurchasesServiceInstaller, game::Installer, NAMESPACE("Implementations.Purchases"));
// No code in the class fills _priceHandlers; the list comes in through this editor field.
DESCRIBE(game::PurchasesManagerInstaller, game::Installer, NAMESPACE("Implementations.Purchases"),
         EDITOR_FIELD(_priceHandlers), INJECT(Construct));
