#include "engine/core/async.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace test_async {

/// Counts frames in a member coroutine and calls a free callee that outlives it.
class Worker : public engine::Component {
  DESCRIBED(Worker);

 public:
  int steps = 0;
  bool* calleeFinished = nullptr;
  engine::Async<> Loop() {
    for (;;) {
      co_await engine::NextFrame();
      ++steps;
    }
  }
  engine::Async<> CallAndWait(engine::Async<> callee) {
    co_await callee;
    ++steps;
  }
};

engine::Async<int> Later(int frames, int value) {
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
  co_return value;
}

engine::Async<> SetAfter(int frames, bool* flag) {
  co_await Later(frames, 0);
  *flag = true;
}

engine::Async<> Fails() {
  co_await engine::NextFrame();
  throw std::runtime_error("broken");
}

engine::Async<> Store(engine::Async<int> t, int* out) { *out = co_await t; }

engine::Async<> FlagAfter(double seconds, engine::TimeKind kind, bool* flag) {
  co_await engine::Delay(seconds, kind);
  *flag = true;
}

/// Sets its flag when its frame is unwound.
struct UnwindProbe {
  bool* unwound;
  ~UnwindProbe() { *unwound = true; }
};

engine::Async<> WaitsForever(bool* unwound) {
  UnwindProbe probe{unwound};
  for (;;) co_await engine::NextFrame();
}

using Note = std::function<void(const std::string&)>;

/// Notes each end of an end-of-frame wait, then waits again, `times` in all.
engine::Async<> AtEndsOfFrames(Note note, std::string name, int times) {
  for (int i = 0; i < times; ++i) {
    co_await engine::EndOfFrame();
    note(name);
  }
}

engine::Async<> AtNextFrame(Note note, std::string name) {
  co_await engine::NextFrame();
  note(name);
}

engine::Async<> WaitCancelled(engine::CancelToken token, bool* reachedEnd) {
  co_await engine::Delay(10.0, token);
  *reachedEnd = true;
}

}  // namespace test_async

DESCRIBE(test_async::Worker, engine::Component);

namespace test_async {
namespace {

using Async = EngineTest;

TEST_F(Async, RunsAtOnceUntilItsFirstWaitAndResumesTheNextFrame) {
  bool done = false;
  auto task = SetAfter(1, &done);
  EXPECT_FALSE(done);
  EXPECT_FALSE(task.IsDone());
  Frames();
  EXPECT_TRUE(done);
  auto finished = engine::Async<int>::FromResult(5);
  int got = 0;
  Store(finished, &got);  // no frame passes
  EXPECT_EQ(got, 5);
}

TEST_F(Async, AMemberCoroutineIsUnwoundWhenItsObjectIsDestroyed) {
  auto& o = world().CreateObject("W");
  auto& w = o.AddComponent<Worker>();
  auto loop = w.Loop();
  Frames(3);
  EXPECT_EQ(w.steps, 3);
  o.SetActive(false);  // disabled objects keep their coroutines
  Frames();
  EXPECT_EQ(w.steps, 4);
  world().Destroy(o);
  Frames(3);
  EXPECT_TRUE(loop.IsDone());
  EXPECT_TRUE(loop.IsCancelled());
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(Async, ACalleeOutlivesItsCaller) {
  auto& o = world().CreateObject("W");
  auto& w = o.AddComponent<Worker>();
  bool calleeDone = false;
  auto caller = w.CallAndWait(SetAfter(3, &calleeDone));
  Frames();
  world().Destroy(o);  // the caller goes; the callee does not
  Frames(4);
  EXPECT_TRUE(calleeDone);
  EXPECT_TRUE(caller.IsCancelled());
}

TEST_F(Async, CancellationIsQuietAndErrorsThatNobodyAwaitsAreLogged) {
  engine::CancelSource source;
  bool reachedEnd = false;
  WaitCancelled(source.Token(), &reachedEnd);
  source.Cancel();
  Frames(2);
  EXPECT_FALSE(reachedEnd);
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
  Fails();
  Frames(2);
  EXPECT_GT(engine::Log::ErrorCount(), 0);
}

// Sources hand out states that their last holder let go: a reused one starts uncancelled, and one still held by a
// token is never handed out.
TEST(CancelSources, ReusedStatesStartFreshAndHeldOnesAreKept) {
  engine::CancelToken held;
  {
    engine::CancelSource gone;
    held = gone.Token();
    gone.Cancel();
  }
  {
    engine::CancelSource unheld;
    unheld.Cancel();
  }
  std::vector<engine::CancelSource> fresh(4);
  for (const auto& source : fresh) EXPECT_FALSE(source.IsCancelled());
  EXPECT_TRUE(held.IsCancelled());
  fresh[0].Cancel();
  EXPECT_FALSE(fresh[1].Token().IsCancelled());

  engine::CancelSource renewed;
  std::vector<engine::CancelToken> earlier;
  for (int i = 0; i < 3; ++i) {
    earlier.push_back(renewed.Token());
    renewed.Renew();
  }
  for (const auto& token : earlier) EXPECT_TRUE(token.IsCancelled());
  EXPECT_FALSE(renewed.Token().IsCancelled());
}

TEST(AsyncShutdown, TasksStillWaitingAreUnwoundWithTheEngine) {
  bool unwound = false;
  {
    engine::Engine engine({.seed = 1, .contentDir = {}, .dataDir = {}});
    WaitsForever(&unwound);
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(unwound);
  }
  EXPECT_TRUE(unwound);
}

// An end-of-frame wait begun in a frame's update resumes after that frame's late update; one begun while end-of-frame
// waits resume, or in drawing, resumes at the end of the next frame. A next-frame wait resumes in the next update.
TEST_F(Async, AnEndOfFrameWaitResumesAtTheEndOfTheFrameItBeganIn) {
  std::vector<std::string> log;
  const uint64_t first = engine.time.FrameCount() + 1;
  const Note note = [&](const std::string& what) {
    log.push_back(what + " " + std::to_string(engine.time.FrameCount() - first));
  };
  using Hook = engine::Event<>::Handler;
  std::vector<engine::Async<>> tasks;
  engine.onUpdate.Subscribe(Hook::FromFunction([&] {
    if (engine.time.FrameCount() != first) return;
    note("update");
    tasks.push_back(AtEndsOfFrames(note, "end", 2));
    tasks.push_back(AtNextFrame(note, "next"));
  }));
  engine.onLate.Subscribe(Hook::FromFunction([&] { note("late"); }));
  engine.onDraw.Subscribe(Hook::FromFunction([&] {
    if (engine.time.FrameCount() == first) tasks.push_back(AtEndsOfFrames(note, "begun in drawing", 1));
  }));
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"update 0", "late 0", "end 0", "next 1", "late 1", "end 1",
                                           "begun in drawing 1", "late 2"}));
  for (const auto& task : tasks) EXPECT_TRUE(task.IsDone());
}

TEST_F(Async, DelaysFollowScaledOrUnscaledTime) {
  bool scaled = false, unscaled = false;
  engine.time.SetTimeScale(0.5f);
  FlagAfter(0.5, engine::TimeKind::Scaled, &scaled);
  FlagAfter(0.5, engine::TimeKind::Unscaled, &unscaled);
  Frames(40);  // 0.67 s of wall time, 0.33 s of game time
  EXPECT_TRUE(unscaled);
  EXPECT_FALSE(scaled);
  Frames(30);
  EXPECT_TRUE(scaled);
}

}  // namespace
}  // namespace test_async
