#pragma once
#include <string>
#include <vector>

#include "engine/canvas/picture.h"
#include "engine/core/async.h"

namespace engine {

/// The folder whose pictures the gallery shows: `DUEL_GALLERY_DIR` when it is set, else the user's pictures folder
/// (`XDG_PICTURES_DIR` as the desktop names it, else ~/Pictures). Reading it needs no permission on this platform.
std::string GalleryFolder();

/// The PNG and JPEG files directly in `folder` (by extension, in any case), newest first and then by name; empty
/// when the folder is missing or unreadable.
std::vector<std::string> ListGalleryPictures(const std::string& folder);

/// Reads and decodes a picture file on a worker thread and resumes on the main thread with the picture, or with none
/// and the reason (`DecodedPicture::error`). A missing file says so too.
Async<DecodedPicture> ReadPictureAsync(std::string path, PictureLimits limits = {});

/// Blocks until every picture read begun so far has finished on its worker. A headless run calls it between frames,
/// so that a read ends in the same frame however busy the machine is, as the file writes do.
void FinishPictureReads();

}  // namespace engine
