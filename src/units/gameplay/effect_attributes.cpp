/*
 * Registers the marker kinds so that they can be saved, all under one group name. They hold no
 * value, so no fields are listed and the class alone tells one marker from another.
 */
#include "units/gameplay/effect_attributes.h"

#define DESCRIBE_GAMEPLAY_KIND(Class) DESCRIBE(game::Class, game::IAttribute, SAVABLE("Implementations.Gameplay"))

DESCRIBE_GAMEPLAY_KIND(UseEffectAttribute);
DESCRIBE_GAMEPLAY_KIND(AlternativeUseEffectAttribute);
DESCRIBE_GAMEPLAY_KIND(RefreshEffectAttribute);
DESCRIBE_GAMEPLAY_KIND(ShootEffectAttribute);
DESCRIBE_GAMEPLAY_KIND(ReloadEffectAttribute);
DESCRIBE_GAMEPLAY_KIND(AimEffectAttribute);
DESCRIBE_GAMEPLAY_KIND(ShineEffectAttribute);
DESCRIBE_GAMEPLAY_KIND(MoveEffectAttribute);
DESCRIBE_GAMEPLAY_KIND(DeathAttribute);
DESCRIBE_GAMEPLAY_KIND(ShootCompleteEffectAttribute);
DESCRIBE_GAMEPLAY_KIND(ReloadRequiredAttribute);
DESCRIBE_GAMEPLAY_KIND(AttackEffectAttribute);
DESCRIBE_GAMEPLAY_KIND(CriticalEffectAttribute);
DESCRIBE_GAMEPLAY_KIND(HeadshotEffectAttribute);
DESCRIBE_GAMEPLAY_KIND(OneHandedDeviceAttribute);
// Written out in full because the macro fixes IAttribute as the base, while the left-handed and
// right-handed kinds derive from the one-handed marker.
DESCRIBE(game::LeftHandedDeviceAttribute, game::OneHandedDeviceAttribute, SAVABLE("Implementations.Gameplay"));
DESCRIBE(game::RightHandedDeviceAttribute, game::OneHandedDeviceAttribute, SAVABLE("Implementations.Gameplay"));
DESCRIBE_GAMEPLAY_KIND(TwoHandedDeviceAttribute);
