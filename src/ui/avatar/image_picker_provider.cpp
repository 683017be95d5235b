/*
 * Registers the gallery picker's data provider and the final class built on it.
 */
#include "ui/avatar/image_picker_provider.h"

DESCRIBE_DATA_PROVIDER(game::GalleryPickerDataProvider);
DESCRIBE(game::ImagePickerProvider, game::GalleryPickerDataProvider, NAMESPACE("Implementations.UI"));
