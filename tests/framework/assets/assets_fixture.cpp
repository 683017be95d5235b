/*
 * Describes both recording classes with Construct as their injection method, along with the asset
 * contracts over each.
 */
#include "assets_fixture.h"

DESCRIBE(assets_test::RecordingInstance, game::SceneObjectInstance, INJECT(Construct));
DESCRIBE(assets_test::RecordingChild, engine::Component, INJECT(Construct));
DESCRIBE_ASSET_CONTRACTS(Recording, assets_test::RecordingInstance);
DESCRIBE_ASSET_CONTRACTS(Child, assets_test::RecordingChild);
