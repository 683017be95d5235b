#include "assets_fixture.h"

DESCRIBE(assets_test::RecordingInstance, game::SceneObjectInstance, INJECT(Construct));
DESCRIBE(assets_test::RecordingPart, engine::Component, INJECT(Construct));
DESCRIBE_ASSET_CONTRACTS(Recording, assets_test::RecordingInstance);
DESCRIBE_ASSET_CONTRACTS(Part, assets_test::RecordingPart);
