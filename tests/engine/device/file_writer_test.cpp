#include "engine/device/file_writer.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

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

TEST(FileWriterTest, AWriteThatCannotEndLeavesTheOldFileWhole) {
  const auto folder = std::filesystem::temp_directory_path() / ("duel-writer-full-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "save.database").string();
  FileWriter::WriteNow(path, "old save");
  // A full disk, as far as this process can tell: no file may grow past 64 bytes.
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit before = limit;
  limit.rlim_cur = 64;
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  std::string error;
  try {
    FileWriter::WriteNow(path, std::string(4096, 'x'));
  } catch (const std::runtime_error& e) {
    error = e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_NE(error.find("cannot write " + path + ".tmp"), std::string::npos) << error;
  // A temporary file that cannot be created (its name is taken by a folder) fails before anything is written.
  std::filesystem::create_directory(path + ".tmp");
  EXPECT_THROW(FileWriter::WriteNow(path, "new save"), std::runtime_error);
  std::filesystem::remove(path + ".tmp");
  EXPECT_EQ(FileWriter::Read(path), "old save");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
      << "no temporary file is left";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
