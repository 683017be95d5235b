#include "engine/device/file_writer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/engine.h"

namespace engine {
namespace {

Async<> WriteTwice(std::string path, int* ended) {
  co_await Engine::Current().files().Write(path, "one");
  co_await Engine::Current().files().Write(path, "two");
  ++*ended;
}

TEST(FileWriterTest, FlushResumesTheWaitersOfEndedWrites) {
  const auto folder = std::filesystem::temp_directory_path() / ("duel-writer-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "file.txt").string();
  int ended = 0;
  {
    Engine engine({.seed = 1, .contentDir = folder.string(), .dataDir = folder.string()});
    Async<> task = WriteTwice(path, &ended);
    engine.files().Flush();  // the first write ends and its waiter queues the second
    EXPECT_EQ(FileWriter::Read(path), "one");
    EXPECT_FALSE(task.IsDone());
    engine.files().Flush();
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(FileWriter::Read(path), "two");
    // A write still running when the engine goes is finished by its shutdown, not left suspended.
    WriteTwice(path, &ended);
  }
  EXPECT_EQ(ended, 2);  // the shutdown flushes ran both writes of the second task to the end
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
