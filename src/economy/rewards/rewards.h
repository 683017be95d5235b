#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/async.h"
#include "engine/core/injection.h"
#include "framework/attributes/attributable.h"

namespace game {

/// Marker of every reward kind: whatever the game gives the player.
class IReward : public virtual engine::Described {
 public:
  /// The reward as text, for logs and views.
  virtual std::string Text() const { return Type().FullName(); }
};

/// A handler's description of a granted reward.
class IRewardStatus : public virtual engine::Described {};

/// Checks, describes and grants rewards of one class (and of its subclasses without a handler of their own).
class IRewardHandler : public virtual engine::Described, public engine::IInitializable {
 public:
  virtual const engine::TypeInfo& RewardType() const = 0;
  virtual std::shared_ptr<IRewardStatus> GetRewardStatus(std::shared_ptr<IReward> reward) = 0;
  virtual engine::Async<bool> CanReceive(std::shared_ptr<IReward> reward) = 0;
  virtual engine::Async<bool> TryReceive(std::shared_ptr<IReward> reward) = 0;
  /// Whether the reward names only things that exist (an item id, a case id), so that granting it can succeed. Asked
  /// before anything is paid for it; it changes nothing and raises nothing.
  virtual bool IsGrantable(const IReward& reward) const { return true; }
};

/// Base of a handler of the reward class `T`.
template <typename T>
class RewardHandler : public IRewardHandler {
 public:
  const engine::TypeInfo& RewardType() const final { return engine::TypeOf<T>(); }
};

class IRewardsService : public virtual engine::Described {
 public:
  virtual std::shared_ptr<IRewardStatus> GetRewardStatus(std::shared_ptr<IReward> reward) = 0;
  virtual engine::Async<bool> CanReceive(std::shared_ptr<IReward> reward) = 0;
  virtual engine::Async<bool> TryReceive(std::shared_ptr<IReward> reward) = 0;
  /// Whether the reward and every part of it are present, have a handler and name only things that exist.
  virtual bool IsGrantable(const std::shared_ptr<IReward>& reward) = 0;
};

/// An amount of one item; a negative amount takes items away.
class ItemReward : public IReward, public IData {
  DESCRIBED(ItemReward);

 public:
  ItemReward() = default;
  ItemReward(std::string id, int32_t amount) : _itemId(std::move(id)), _amount(amount) {}
  const std::string& ItemId() const { return _itemId; }
  int32_t Amount() const { return _amount; }
  void SetAmount(int32_t value) { _amount = value; }
  std::string Text() const override;

 private:
  std::string _itemId;
  int32_t _amount = 0;
};

/// One registration of a token.
class TokenReward : public IReward, public IData {
  DESCRIBED(TokenReward);

 public:
  TokenReward() = default;
  explicit TokenReward(std::string tokenId) : _tokenId(std::move(tokenId)) {}
  const std::string& TokenId() const { return _tokenId; }
  const std::string& GetText() const { return _tokenId; }
  std::string Text() const override { return "Token reward: " + _tokenId; }

 private:
  std::string _tokenId;
};

/// The opening of a loot case.
class CaseReward : public IReward, public IData {
  DESCRIBED(CaseReward);

 public:
  CaseReward() = default;
  explicit CaseReward(std::string caseId) : _caseId(std::move(caseId)) {}
  const std::string& CaseId() const { return _caseId; }

 private:
  std::string _caseId;
};

/// A list of rewards granted part by part, in order.
class ComplexReward final : public IReward, public IData {
  DESCRIBED(ComplexReward);

 public:
  ComplexReward() = default;
  explicit ComplexReward(std::vector<std::shared_ptr<IReward>> rewards) : _rewards(std::move(rewards)) {}
  const std::vector<std::shared_ptr<IReward>>& Rewards() const { return _rewards; }
  std::vector<std::shared_ptr<IReward>>& Rewards() { return _rewards; }
  /// The parts' texts, in order, without separator.
  std::string Text() const override;

 private:
  std::vector<std::shared_ptr<IReward>> _rewards;
};

/// What one case opening granted.
class CaseRewardStatus final : public IRewardStatus, public IData {
  DESCRIBED(CaseRewardStatus);

 public:
  std::string CaseId;
  std::vector<std::shared_ptr<IReward>> Rewards;
};

/// Holds one reward: a unit's loot, a pickup's content. Rewards are shared, never cloned.
class RewardAttribute final : public IAttribute {
  DESCRIBED(RewardAttribute);

 public:
  RewardAttribute() = default;
  explicit RewardAttribute(std::shared_ptr<IReward> value) : _value(std::move(value)) {}
  const std::shared_ptr<IReward>& Value() const { return _value; }
  /// Nothing for the reward already held.
  void SetValue(std::shared_ptr<IReward> reward);
  /// Takes the other's reward, even the same one, and announces it.
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override { return std::make_shared<RewardAttribute>(_value); }
  bool Equals(const IAttribute* other) const override { return dynamic_cast<const RewardAttribute*>(other); }
  size_t Hash() const override { return TextHash("RewardAttribute"); }

 private:
  std::shared_ptr<IReward> _value;
};

}  // namespace game
