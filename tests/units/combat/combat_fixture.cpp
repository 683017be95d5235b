/*
 * Holds the one type description of ProbeSource for tests sharing the header.
 */
#include "units/combat/combat_fixture.h"

DESCRIBE(game::testing::ProbeSource, game::AttributableBehaviour);
