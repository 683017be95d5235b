/*
 * Describes the transform and camera providers, each shared base before the class that names it.
 */
#include "framework/data/data_provider.h"

DESCRIBE_DATA_PROVIDER(game::TransformDataProvider);
DESCRIBE(game::TransformProvider, game::TransformDataProvider, NAMESPACE("Implementations.Data"));
DESCRIBE_DATA_PROVIDER(game::CameraDataProvider);
DESCRIBE(game::CameraProvider, game::CameraDataProvider, NAMESPACE("Implementations.Data"));
