#pragma once
#include "framework/attributes/contract_attributes.h"
#include "match/projectiles/projectile.h"

namespace game {

/// The projectile template a weapon item fires, under StaticsTag of its item definition; copies share the contract.
class ProjectileContractAttribute final : public ContractAttributeKind<ProjectileContractAttribute, Projectile> {};

}  // namespace game
