#include "engine/device/gallery/gallery.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/engine.h"
#include "engine/device/file_writer.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

/// Reads under way on their workers, for `FinishPictureReads`.
struct PictureReads {
  std::vector<std::shared_future<DecodedPicture>> pending;
};

bool IsReady(const std::shared_future<DecodedPicture>& work) {
  return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// The pictures folder from ~/.config/user-dirs.dirs, where desktops record it as XDG_PICTURES_DIR="$HOME/...".
std::string DesktopPicturesFolder(const std::string& home) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const fs::path file = (config && *config ? fs::path(config) : fs::path(home) / ".config") / "user-dirs.dirs";
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const std::string key = "XDG_PICTURES_DIR=";
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    return value;
  }
  return {};
}

bool IsPictureFile(const fs::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

/// Reads and decodes a picture file on the calling thread.
DecodedPicture ReadPicture(const std::string& path, const PictureLimits& limits) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return DecodedPicture{0, 0, {}, "the file does not exist"};
  // A size check first: a file far beyond any picture's is not read into memory at all.
  if (fs::file_size(path, ec) > static_cast<uintmax_t>(limits.maxPixels) * 4 + (1u << 20))
    return DecodedPicture{0, 0, {}, "the file is too large"};
  std::optional<std::string> bytes = FileWriter::Read(path);
  if (!bytes) return DecodedPicture{0, 0, {}, "the file cannot be read"};
  return DecodePicture(*bytes, limits);
}

}  // namespace

std::string GalleryFolder() {
  if (const char* dir = std::getenv("DUEL_GALLERY_DIR"); dir && *dir) return dir;
  const char* home = std::getenv("HOME");
  if (!home || !*home) return {};
  if (std::string desktop = DesktopPicturesFolder(home); !desktop.empty()) return desktop;
  return (fs::path(home) / "Pictures").string();
}

std::vector<std::string> ListGalleryPictures(const std::string& folder) {
  struct Entry {
    fs::file_time_type time;
    std::string path;
  };
  std::vector<Entry> entries;
  std::error_code ec;
  if (folder.empty()) return {};
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code e;
    if (!it->is_regular_file(e) || !IsPictureFile(it->path())) continue;
    entries.push_back({it->last_write_time(e), it->path().string()});
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.time != b.time ? a.time > b.time : a.path < b.path; });
  std::vector<std::string> paths;
  paths.reserve(entries.size());
  for (auto& e : entries) paths.push_back(std::move(e.path));
  return paths;
}

Async<DecodedPicture> ReadPictureAsync(std::string path, PictureLimits limits) {
  // The decoders load their libraries on first use, which is not safe to race: do it here, on the main thread.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  auto read = [path, limits] {
    DecodedPicture result = ReadPicture(path, limits);
    SDL_TLSCleanup();  // the decoders' error texts live in this thread's storage, which SDL does not free by itself
    return result;
  };
  std::shared_future<DecodedPicture> work = std::async(std::launch::async, read).share();
  auto& pending = Engine::Current().Local<PictureReads>().pending;
  pending.push_back(work);
  co_await WaitUntil([&work] { return IsReady(work); });
  // The finished reads leave the list here, so the window's game, which never waits for them, keeps no picture.
  std::erase_if(pending, IsReady);
  co_return work.get();
}

void FinishPictureReads() {
  auto& pending = Engine::Current().Local<PictureReads>().pending;
  for (auto& work : pending) work.wait();
  pending.clear();
}

}  // namespace engine
