#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/async.h"

namespace engine {

/// Writes whole files on one ordered background thread. Each write goes to a temporary file in the same folder,
/// is synced and then renamed over the old file, so an interrupted or failed write leaves the old file whole.
class FileWriter {
 public:
  FileWriter();
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;

  /// Queues a write; the task ends on the main thread, in the next pump after the write, with its error if any.
  Async<> Write(std::string path, std::string bytes);
  /// Blocks until every queued write has ended, then resumes their waiters.
  void Flush();
  /// Moves finished writes back to the main thread; the engine calls it each frame.
  void Poll();

  /// Writes at once on the calling thread, the same safe way. Throws std::runtime_error on failure.
  static void WriteNow(const std::string& path, const std::string& bytes);
  /// Reads a whole file; nullopt when it does not exist or cannot be read.
  static std::optional<std::string> Read(const std::string& path);

 private:
  struct Job;
  void Run();
  /// Marks the writes that ended as done and hands them over.
  std::vector<std::shared_ptr<Job>> TakeFinished();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _idle;
  std::deque<std::shared_ptr<Job>> _queue;
  std::deque<std::shared_ptr<Job>> _finished;
  bool _busy = false;
  bool _stop = false;
  std::thread _thread;
};

}  // namespace engine
