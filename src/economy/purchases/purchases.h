#pragma once
#include <memory>
#include <vector>

#include "economy/handler_registry.h"
#include "economy/purchases/prices.h"
#include "engine/core/async.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/composition/installer.h"

namespace game {

/// A handler's description of a price.
class IPriceStatus : public virtual engine::Described {};

/// Checks and pays prices of one class (and of its subclasses that have no handler of their own).
class IPriceHandler : public virtual engine::Described, public engine::IInitializable {
 public:
  virtual const engine::TypeInfo& PriceType() const = 0;
  virtual std::shared_ptr<IPriceStatus> GetPriceStatus(IPrice& price) = 0;
  virtual engine::Async<bool> CanPurchase(IPrice& price) = 0;
  virtual engine::Async<bool> TryPurchase(IPrice& price) = 0;
};

/// Base of a handler of the price class `T`.
template <typename T>
class PriceHandler : public IPriceHandler {
 public:
  const engine::TypeInfo& PriceType() const final { return engine::TypeOf<T>(); }
};

class IPurchasesService : public virtual engine::Described {
 public:
  virtual std::shared_ptr<IPriceStatus> GetPriceStatus(IPrice& price) = 0;
  virtual engine::Async<bool> CanPurchase(IPrice& price) = 0;
  virtual engine::Async<bool> TryPurchase(IPrice& price) = 0;
};

/// Picks the handler registered for a price's class. A price without handler has no status and cannot be paid.
class PurchasesService final : public engine::Object, public IPurchasesService {
  DESCRIBED(PurchasesService);

 public:
  /// Every registered handler in registration order; each is initialized right after it is added.
  void Construct(std::vector<IPriceHandler*> priceHandlers);

  IPriceHandler* GetPriceHandler(IPrice& price) { return _priceHandlers.Find(price.Type()); }
  std::shared_ptr<IPriceStatus> GetPriceStatus(IPrice& price) override;
  engine::Async<bool> CanPurchase(IPrice& price) override;
  engine::Async<bool> TryPurchase(IPrice& price) override;

 private:
  HandlerRegistry<IPriceHandler> _priceHandlers;
};

/// The one way the game pays for anything.
class PurchasesManager final : public engine::Object {
  DESCRIBED(PurchasesManager);

 public:
  void Construct(IPurchasesService& purchasesService) { _purchasesService = &purchasesService; }

  std::shared_ptr<IPriceStatus> GetPriceStatus(IPrice& price) { return _purchasesService->GetPriceStatus(price); }
  engine::Async<bool> CanPurchase(IPrice& price) { return _purchasesService->CanPurchase(price); }
  engine::Async<bool> TryPurchase(IPrice& price) { return _purchasesService->TryPurchase(price); }

 private:
  IPurchasesService* _purchasesService = nullptr;
};

/// Registers the purchases service as a single instance, also as its interface.
class PurchasesServiceInstaller final : public Installer {
  DESCRIBED(PurchasesServiceInstaller);

 public:
  void Install(engine::Container& builder) override;
};

/// Registers each configured price handler, then the purchases manager.
class PurchasesManagerInstaller final : public Installer {
  DESCRIBED(PurchasesManagerInstaller);

 public:
  void Install(engine::Container& builder) override;
  /// Passes injection on to the handlers.
  void Construct(engine::Resolver& objectResolver);

 private:
  std::vector<std::shared_ptr<IPriceHandler>> _priceHandlers;
};

}  // namespace game
