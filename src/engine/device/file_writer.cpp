/*
 * Writes files on a background thread while coroutines on the main thread wait for the result.
 * Write queues a job and suspends; Run takes jobs in order and moves them to the finished list
 * with any error text; Poll marks them done, so the next Update pump resumes their waiters. Flush
 * waits for the queue to drain and resumes the waiters itself. The mutex guards the queue, the
 * finished list and the busy and stop flags; the worker does not touch a job's done flag or
 * waiter.
 */
#include "engine/device/file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"

namespace engine {

struct FileWriter::Job {
  std::string path;
  std::string bytes;
  std::string error;  // empty on success
  bool done = false;
  WaitNode* waiter = nullptr;  // the suspended JobWait, resumed at once by Flush
};

namespace {
/// Resumes its coroutine once its job has been moved back to the main thread.
class JobWait final : public WaitNode {
 public:
  // Write passes pointers to two fields of the job that share ownership of all of it, so the job
  // lives at least as long as the wait.
  JobWait(std::shared_ptr<bool> ready, std::shared_ptr<WaitNode*> slot)
      : _ready(std::move(ready)), _slot(std::move(slot)) {}
  ~JobWait() override {
    // If the coroutine is destroyed while it waits, this keeps Flush from resuming a dead frame.
    if (*_slot == this) *_slot = nullptr;
  }
  bool await_ready() const { return *_ready; }
  void await_suspend(std::coroutine_handle<> h) {
    handle = h;
    *_slot = this;
    Engine::Current().scheduler.Add(this, WaitPhase::Update);
  }
  void await_resume() const { *_slot = nullptr; }
  bool Ready() override { return *_ready; }

 private:
  std::shared_ptr<bool> _ready;
  std::shared_ptr<WaitNode*> _slot;
};

std::string ErrnoText(const char* what, const std::string& path) {
  return fmt::format("{} {}: {}", what, path, std::strerror(errno));
}
}  // namespace

FileWriter::FileWriter() : _thread([this] { Run(); }) {}

FileWriter::~FileWriter() {
  {
    std::lock_guard lock(_mutex);
    // Run leaves only once the queue is empty, so jobs already queued are still written before the
    // join returns.
    _stop = true;
  }
  _wake.notify_all();
  _thread.join();
}

void FileWriter::WriteNow(const std::string& path, const std::string& bytes) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  std::error_code ec;
  // An error here is not reported by itself; if the directory is missing, the open below fails and
  // throws.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // The bytes go to a file beside the target, which is then renamed over it, so a failed write
  // leaves the old file whole.
  const std::string temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error(ErrnoText("cannot create", temp));
  size_t written = 0;
  while (written < bytes.size()) {
    // A write may take fewer bytes than asked: if 4 of 10 are taken, the next turn sends the other
    // 6 from offset 4.
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      // The text is built before close and unlink, which can change errno.
      const std::string error = ErrnoText("cannot write", temp);
      ::close(fd);
      ::unlink(temp.c_str());
      throw std::runtime_error(error);
    }
    written += static_cast<size_t>(n);
  }
  // Synced before the rename, so after a crash the target's name does not point at contents that
  // never reached the disk.
  if (::fsync(fd) != 0) {
    const std::string error = ErrnoText("cannot sync", temp);
    ::close(fd);
    ::unlink(temp.c_str());
    throw std::runtime_error(error);
  }
  ::close(fd);
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string error = ErrnoText("cannot replace", path);
    ::unlink(temp.c_str());
    throw std::runtime_error(error);
  }
}

std::optional<std::string> FileWriter::Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives nullopt, while an empty one gives an empty string.
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return s.str();
}

void FileWriter::Run() {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stop || !_queue.empty(); });
      // Waking with an empty queue means a stop was asked for; while jobs remain, the loop goes on
      // writing them.
      if (_queue.empty()) return;
      job = _queue.front();
      _queue.pop_front();
      // Set under the same lock as the pop; otherwise Flush could see an empty queue and return
      // during the write.
      _busy = true;
    }
    try {
      WriteNow(job->path, job->bytes);
    } catch (const std::exception& e) {
      // An exception that left the thread would end the process, so the text is kept for Write to
      // throw in the waiting coroutine.
      job->error = e.what();
    }
    {
      std::lock_guard lock(_mutex);
      _busy = false;
      _finished.push_back(job);
    }
    _idle.notify_all();
  }
}

Async<> FileWriter::Write(std::string path, std::string bytes) {
  auto job = std::make_shared<Job>();
  job->path = std::move(path);
  job->bytes = std::move(bytes);
  {
    std::lock_guard lock(_mutex);
    _queue.push_back(job);
  }
  _wake.notify_one();
  // The job's flag is set by Poll, on the main thread.
  co_await JobWait(std::shared_ptr<bool>(job, &job->done), std::shared_ptr<WaitNode*>(job, &job->waiter));
  if (!job->error.empty()) throw std::runtime_error(job->error);
}

std::vector<std::shared_ptr<FileWriter::Job>> FileWriter::TakeFinished() {
  std::lock_guard lock(_mutex);
  // Polled every frame: an empty queue costs no allocation.
  std::vector<std::shared_ptr<Job>> finished(std::make_move_iterator(_finished.begin()),
                                             std::make_move_iterator(_finished.end()));
  _finished.clear();
  // Set here rather than by the worker, so JobWait can read the flag without a lock.
  for (auto& j : finished) j->done = true;
  return finished;
}

void FileWriter::Poll() { TakeFinished(); }

void FileWriter::Flush() {
  {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && !_busy; });
  }
  // Resume the waiters now rather than at the next frame: at shutdown there is none.
  for (auto& j : TakeFinished()) {
    if (WaitNode* w = std::exchange(j->waiter, nullptr)) {
      // Taken off the scheduler first, so a later pump does not resume it again. After the resume
      // the node may be gone.
      w->Unlink();
      w->handle.resume();
    }
  }
}

}  // namespace engine
