/*
 * Plays a text script against a running engine, one command per line, and stops with exit code 1
 * at the first command that fails. Waits and touches let game time pass through Step, which runs
 * one engine frame of fixed length and gathers the figures that Stats prints and clears. Seconds
 * in commands become frame counts, so a script follows game time and not the clock on the wall.
 * Touch commands ask Touches where a target lies and whether a touch gets there, then hand pointer
 * events to the engine's input, with a Step after them so that the game sees them.
 */
#include "script.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "allocations.h"
#include "duel.h"
#include "engine/content/catalogue.h"
#include "engine/device/file_writer.h"
#include "engine/device/gallery/gallery.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "match/flow/gameplay_behaviours_controller.h"
#include "target.h"
#include "units/units/unit.h"

namespace playtest {
namespace {
// Game seconds per Step, however long the frame really takes. Durations are divided by this and
// rounded: 0.5 s is 30 frames.
constexpr double kFrame = 1.0 / 60;

/// Words separated by blanks; a target with blanks in it stands in double quotes.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    // Trailing blanks end here; without this check they would add an empty last word.
    if (i >= line.size()) break;
    std::string w;
    // Only the second word, the target, loses its quotes. Quotes in later words, such as strings
    // in the JSON of expect, stay as written.
    if (line[i] == '"' && words.size() == 1) {
      const size_t end = line.find('"', i + 1);
      // A quote that is never closed takes the rest of the line.
      w = line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
      i = end == std::string::npos ? line.size() : end + 1;
      // A field path may follow the closing quote: "Game Scope".field
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) w += line[i++];
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) w += line[i++];
    }
    words.push_back(w);
  }
  return words;
}

// Resident memory in MiB. The second number in statm counts pages, hence the page size; when the
// file cannot be read the result is 0.
double RssMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
}  // namespace

std::optional<int64_t> ParseLocalTime(const std::string& text) {
  int y, mo, d, h = 0, mi = 0, s = 0;
  // sscanf returns how many numbers it filled in. Three make a date alone, such as "2024-03-01",
  // and the time parts then keep their zeros, which is midnight.
  if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s) < 3) return std::nullopt;
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31) return std::nullopt;
  // Days since 0001-01-01 in the proleptic Gregorian calendar.
  auto daysBeforeYear = [](int64_t year) {
    // Whole years before this one, with their leap days. For 2024, p is 2023: 738395 + 505 - 20 +
    // 5 = 738885 days.
    const int64_t p = year - 1;
    return p * 365 + p / 4 - p / 100 + p / 400;
  };
  static const int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // The leap day counts only from March on. 2024-03-01 gives 738885 + 59 + 1 + 0 = 738945.
  const int64_t days = daysBeforeYear(y) + kBefore[mo - 1] + (leap && mo > 2 ? 1 : 0) + (d - 1);
  // days is 64 bits wide, so the whole product is computed in 64 bits; ticks since year 1 would
  // overflow an int.
  return ((days * 24 + h) * 60 + mi) * 60 * engine::Calendar::kTicksPerSecond +
         static_cast<int64_t>(s) * engine::Calendar::kTicksPerSecond;
}

// Reads the counters before the frame and adds the differences after it, so the totals hold only
// what happened inside Step. The clock runs around Frame alone.
void Runner::Step() {
  engine::Renderer* renderer = _drawing.Existing();
  // Without a renderer nothing can have been drawn, and the frame's time is later kept whole.
  const uint64_t drawn = renderer ? renderer->FramesDrawn() : 0;
  const double physicsBefore = _engine.physics().MicrosecondsInside();
  const uint64_t stepsBefore = _engine.physics().StepCount(), substepsBefore = _engine.physics().SubstepCount();
  // Takes what was allocated since the last count, outside any frame. It goes into the total but
  // must not be charged to the frame about to run.
  _allocations += TakeAllocationCount();
  const uint64_t begun = Begun();
  // Read before the frame, because content may finish loading inside it, and such a frame is not a
  // quiet one.
  const bool loading = _engine.catalogue().PendingCount() > 0;
  const auto start = std::chrono::steady_clock::now();
  _engine.Frame(kFrame);
  const auto end = std::chrono::steady_clock::now();
  const uint64_t allocated = TakeAllocationCount();
  _allocations += allocated;
  // Quiet means that the sum from Begun did not move and no content was pending. Allocations in
  // these frames are kept apart, as nothing that started or loaded explains them.
  if (Begun() == begun && !loading) {
    ++_quietFrames;
    _quietAllocations += allocated;
  }
  // Each frame's file writes and picture reads end before the next frame (outside its time), so a run neither hangs
  // on the disk nor depends on how busy the machine is.
  _engine.files().Flush();
  engine::FinishPictureReads();
  // Runs after the clock and the allocation count were read, so its cost is in neither the frame's
  // time nor its quiet allocations.
  KeepWeapon();
  double micros = std::chrono::duration<double, std::micro>(end - start).count();
  // Frame times leave drawing out.
  if (renderer && renderer->FramesDrawn() != drawn) micros -= renderer->LastDrawMicros();
  _frameMicros.push_back(micros);
  _physicsMicros += _engine.physics().MicrosecondsInside() - physicsBefore;
  _physicsSteps += _engine.physics().StepCount() - stepsBefore;
  _physicsSubsteps += _engine.physics().SubstepCount() - substepsBefore;
}

// The sum means nothing by itself. Step compares it before and after a frame, and a difference
// says that something began or ended.
uint64_t Runner::Begun() const {
  return _engine.world().EnableChanges() + _engine.tasksBegun + _engine.tweens().Started();
}

// Looks before it steps, so a condition that already holds costs no frame. For 1 s there are 60
// steps and 61 looks, the last one after the final step; 0 s is a single look.
bool Runner::RunUntil(const std::string& target, double seconds, bool wantActive) {
  // "A|B" stands for either target.
  std::vector<std::string> alternatives;
  for (size_t begin = 0;;) {
    const size_t bar = target.find('|', begin);
    // For the last alternative bar is npos, and the huge length left by the subtraction is cut to
    // the end of the text.
    alternatives.push_back(target.substr(begin, bar - begin));
    if (bar == std::string::npos) break;
    begin = bar + 1;
  }
  auto anyActive = [&] {
    return std::any_of(alternatives.begin(), alternatives.end(),
                       [&](const std::string& t) { return FindTarget(_engine, t).object != nullptr; });
  };
  const int frames = static_cast<int>(std::lround(seconds / kFrame));
  for (int i = 0; i <= frames; ++i) {
    // When waiting for targets to go, every alternative must be inactive at the same look.
    if (anyActive() == wantActive) return true;
    if (i < frames) Step();
  }
  return false;
}

// Empty means that the target or one of its fields was not found. A field that is found but holds
// a JSON null still counts as a value.
std::optional<engine::Json> Runner::Print(const std::string& target) {
  Target t = FindTarget(_engine, target);
  if (!t.object) return std::nullopt;
  return t.value;
}

// Waits until a touch would reach the target, then presses and lifts all fingers at the same
// point, as pointers 0 to fingers - 1. False after 600 frames of waiting, with nothing pressed.
bool Runner::Tap(const std::string& target, int fingers) {
  constexpr int kPatience = 600;  // frames, 10 s
  for (int i = 0; !_touches.Reaches(target); ++i) {
    if (i == kPatience) return false;
    Step();
  }
  // Centre has a value here: Reaches has just said yes, which it does only with a centre, and no
  // frame has passed since.
  const glm::vec2 at = *_touches.Centre(target);
  for (int f = 0; f < fingers; ++f) _engine.input().PointerDown(f, at);
  // Press and release need a frame each, so that the game sees the fingers down before they are
  // up.
  Step();
  for (int f = 0; f < fingers; ++f) _engine.input().PointerUp(f, at);
  Step();
  return true;
}

bool Runner::Hammer(const std::string& target, double seconds) {
  if (!Tap(target)) return false;
  // The same place again and again, whatever has come in front of the target meanwhile.
  const glm::vec2 at = *_touches.Centre(target);
  // A tap takes two frames: 2 s make 60 taps. Tap above has done the first, so the loop starts at
  // 1 and adds 59.
  const int taps = static_cast<int>(std::lround(seconds / kFrame / 2));
  for (int i = 1; i < taps; ++i) {
    _engine.input().PointerDown(0, at);
    Step();
    _engine.input().PointerUp(0, at);
    Step();
  }
  return true;
}

// Starts with "; " for each fighter so that Monkey can append it to a report as it is. A missing
// unit, or one without the hips object, is left out.
std::string Runner::WhereTheFightersAre() {
  const Duel duel = FindDuel(_engine.world());
  std::string text;
  for (game::Unit* unit : {duel.player, duel.enemy})
    if (unit)
      if (engine::Transform* hips = unit->GetTransform().Find("Slave/rig:Hips")) {
        const glm::vec3 at = hips->Position();
        text += fmt::format("; {} hips at ({:.2f}, {:.2f}, {:.2f}){}", unit->GetSceneObject().Name(), at.x, at.y, at.z,
                            unit->IsDead() ? ", dead" : "");
      }
  return text;
}

std::string Runner::Monkey(double seconds) {
  // A screen the player cannot leave: nothing a touch could press for this long, or the same screens this long
  // while the monkey keeps touching. Seconds of game time. A match is left by playing it out, which the player can
  // do as long as there is something to press (the fight command shows that a match can be won), so its screens
  // may stay as long as it lasts.
  constexpr double kNothingToTap = 30;
  constexpr double kSameScreens = 300;
  constexpr int kCheckEvery = 30;  // frames
  double untappable = 0, unchanged = 0;
  std::string screens = _touches.Screens();
  struct Running {
    Touches::Gesture gesture;
    int frame = 0;
  };
  std::vector<Running> running;
  // Seeded from the engine's options, so the same seed gives the same choices of when a finger
  // joins. The gestures come from the generator in Touches.
  std::mt19937 chance(static_cast<uint32_t>(_engine.Options().seed) + 1);
  std::uniform_real_distribution<float> unit(0, 1);
  const int frames = static_cast<int>(std::lround(seconds / kFrame));
  for (int f = 0; f < frames; ++f) {
    // Now and then another finger joins, up to three at once.
    if (running.size() < 3 && (running.empty() || unit(chance) < 0.05f)) {
      // With no finger down a gesture is drawn each frame; with one or two down, in about one
      // frame of twenty.
      Touches::Gesture g = _touches.NextGesture();
      const bool taken =
          std::any_of(running.begin(), running.end(), [&](const Running& r) { return r.gesture.pointer == g.pointer; });
      // A pointer that is already down cannot go down again, so a gesture for it is dropped and a
      // later frame draws anew.
      if (!taken) {
        _engine.input().PointerDown(g.pointer, g.from);
        running.push_back({g});
      }
    }
    for (Running& r : running) {
      ++r.frame;
      // How far along its path the finger is: frame 5 of 10 is halfway. A gesture of one frame
      // goes down and up before the same Step.
      const float t = std::min(1.0f, static_cast<float>(r.frame) / static_cast<float>(r.gesture.frames));
      const glm::vec2 at = glm::mix(r.gesture.from, r.gesture.to, t);
      if (r.frame >= r.gesture.frames) {
        _engine.input().PointerUp(r.gesture.pointer, at);
      } else {
        _engine.input().PointerMove(r.gesture.pointer, at);
      }
    }
    // Lifted fingers go only after the loop, since erasing inside it would disturb the iteration.
    std::erase_if(running, [](const Running& r) { return r.frame >= r.gesture.frames; });
    Step();
    // Quitting is not being stuck, so the report is empty; Run then ends the script.
    if (_engine.QuitRequested()) return {};
    // Looks at frames 29, 59, 89 and so on, as searching the whole world every frame is costly.
    if (f % kCheckEvery != kCheckEvery - 1) continue;
    // Each look stands for 30 / 60 = 0.5 s, so 60 looks in a row without anything to press reach
    // the 30 s limit.
    const double checked = kCheckEvery * kFrame;
    untappable = _touches.AnyTappable() ? 0 : untappable + checked;
    std::string now = _touches.Screens();
    // Counts only while the text equals that of the previous look; a change or active gameplay
    // sets it back to 0.
    unchanged = now == screens && !game::GameplayBehavioursController::GameplayActive() ? unchanged + checked : 0;
    screens = std::move(now);
    if (untappable >= kNothingToTap)
      return fmt::format("nothing to press for {:.0f} s on: {}{}", untappable, screens, WhereTheFightersAre());
    if (unchanged >= kSameScreens)
      return fmt::format("the same screens for {:.0f} s: {}{}", unchanged, screens, WhereTheFightersAre());
  }
  // Lifts the fingers still down, at the ends of their paths, so that none stays pressed for the
  // next command.
  for (const Running& r : running) _engine.input().PointerUp(r.gesture.pointer, r.gesture.to);
  Step();
  return {};
}

// Prints one line of JSON for the frames since the last stats, then starts a new period. Live
// objects and memory are readings of this moment and not sums.
void Runner::Stats() {
  engine::Json j = engine::Json::object();
  std::vector<double> sorted = _frameMicros;
  std::sort(sorted.begin(), sorted.end());
  double mean = 0;
  for (double v : sorted) mean += v;
  if (!sorted.empty()) mean /= static_cast<double>(sorted.size());
  // With 200 frames this is index 198, the second slowest. The list must be sorted first.
  const double p99 = sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
  j["frames"] = sorted.size();
  j["frame_us_mean"] = mean;
  j["frame_us_p99"] = p99;
  j["physics_us_mean"] = sorted.empty() ? 0.0 : _physicsMicros / static_cast<double>(sorted.size());
  j["physics_substeps_per_step"] =
      _physicsSteps ? static_cast<double>(_physicsSubsteps) / static_cast<double>(_physicsSteps) : 0.0;
  // Drawing happens only for shots and with --draw.
  engine::DrawStats draw;
  if (engine::Renderer* r = _drawing.Existing()) draw = r->TakeStats();
  j["draw_us_mean"] = draw.frames ? draw.microsTotal / draw.frames : 0.0;
  j["draw_calls_max"] = draw.drawCallsMax;
  j["triangles_max"] = draw.trianglesMax;
  j["allocations"] = _allocations + TakeAllocationCount();
  j["quiet_frames"] = _quietFrames;
  j["quiet_allocations"] = _quietAllocations;
  j["live_objects"] = _engine.world().LiveObjectCount();
  j["rss_mb"] = RssMb();
  std::cout << j.dump() << std::endl;
  // Everything a mean is made from is cleared together; otherwise sums of an old period would be
  // divided by the frames of a new one.
  _frameMicros.clear();
  _physicsMicros = 0;
  _physicsSteps = _physicsSubsteps = 0;
  _allocations = _quietFrames = _quietAllocations = 0;
}

int Runner::Run(const std::string& script) {
  std::istringstream lines(script);
  std::string line;
  int number = 0;
  // The result is dropped on purpose: allocations from before the script do not belong to its
  // figures.
  TakeAllocationCount();
  while (std::getline(lines, line)) {
    ++number;
    // A comment runs from the first '#' to the end of the line, even within quotes, so no argument
    // can hold that character.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    auto words = Split(line);
    if (words.empty()) continue;
    const std::string& cmd = words[0];
    // Returns the exit code, so a command fails with "return fail(...)". The number counts blank
    // and comment lines too and matches the script's own lines.
    auto fail = [&](const std::string& why) {
      std::fprintf(stderr, "playtest: line %d: %s: %s\n", number, line.c_str(), why.c_str());
      return 1;
    };
    // stod, stoi and the JSON parser throw on malformed text; the handler below turns that into a
    // failed command with its line number.
    try {
      if (cmd == "wait" && words.size() == 2) {
        const int frames = static_cast<int>(std::lround(std::stod(words[1]) / kFrame));
        for (int i = 0; i < frames; ++i) Step();
      } else if ((cmd == "until" || cmd == "gone") && (words.size() == 2 || words.size() == 3)) {
        const double seconds = words.size() == 3 ? std::stod(words[2]) : 60.0;
        if (!RunUntil(words[1], seconds, cmd == "until"))
          return fail(cmd == "until" ? "not active in time" : "still active");
      } else if (cmd == "print" && words.size() == 2) {
        auto v = Print(words[1]);
        if (!v) return fail("no such target");
        std::cout << v->dump() << std::endl;
      } else if (cmd == "expect" && words.size() >= 3) {
        auto v = Print(words[1]);
        if (!v) return fail("no such target");
        // The JSON is everything after the target.
        size_t at = line.find(words[0]) + words[0].size();
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
        // Jumps past the closing quote, so that blanks within the target do not end it. The next
        // loop skips a field path after it: from expect "Game Scope".lives 3 the rest is " 3".
        if (at < line.size() && line[at] == '"') at = line.find('"', at + 1) + 1;
        while (at < line.size() && !std::isspace(static_cast<unsigned char>(line[at]))) ++at;
        const std::string rest = line.substr(at);
        engine::Json want = engine::Json::parse(rest);
        // Compares parsed values and not text, so the spacing of the JSON in the script does not
        // matter.
        if (*v != want) return fail("got " + v->dump());
      } else if (cmd == "tap" && (words.size() == 2 || words.size() == 3)) {
        const int fingers = words.size() == 3 ? std::stoi(words[2]) : 1;
        if (fingers < 1 || fingers > 10) return fail("one to ten fingers");
        if (!Tap(words[1], fingers)) return fail("no touch at its centre reaches it");
      } else if (cmd == "hammer" && words.size() == 3) {
        if (!Hammer(words[1], std::stod(words[2]))) return fail("no touch at its centre reaches it");
      } else if ((cmd == "down" || cmd == "move") && words.size() == 3) {
        // Kept in a member because "up" takes no position and lifts the finger where the last down
        // or move left it.
        _finger = {std::stof(words[1]), std::stof(words[2])};
        if (cmd == "down") {
          _engine.input().PointerDown(0, _finger);
        } else {
          _engine.input().PointerMove(0, _finger);
        }
        Step();
      } else if (cmd == "up" && words.size() == 1) {
        _engine.input().PointerUp(0, _finger);
        Step();
      } else if (cmd == "type" && words.size() >= 2) {
        // The text is the rest of the line after one blank.
        _engine.input().Text(line.substr(line.find(cmd) + cmd.size() + 1));
        Step();
      } else if (cmd == "key" && words.size() == 3) {
        _engine.input().Key(words[1], true);
        // At least one frame, so that a key held for 0 s is still seen as pressed. The release
        // below gets a frame of its own.
        const int frames = std::max(1, static_cast<int>(std::lround(std::stod(words[2]) / kFrame)));
        for (int i = 0; i < frames; ++i) Step();
        _engine.input().Key(words[1], false);
        Step();
      } else if (cmd == "fight" && words.size() <= 4) {
        std::string weapon;
        bool idle = false;
        // After the time, "idle" and a weapon's name may come in either order; of several names
        // the last one counts.
        for (size_t i = 2; i < words.size(); ++i) {
          if (words[i] == "idle")
            idle = true;
          else
            weapon = words[i];
        }
        // The first argument is always read as seconds, so a weapon or "idle" needs a time before
        // it, as in "fight 90 idle". Without arguments the limit is 180 s.
        if (!Fight(words.size() >= 2 ? std::stod(words[1]) : 180.0, weapon, idle))
          return fail("the match has not ended in time");
      } else if (cmd == "weapon" && words.size() == 2) {
        HoldWeapon(words[1]);
      } else if (cmd == "monkey" && words.size() == 2) {
        if (std::string stuck = Monkey(std::stod(words[1])); !stuck.empty()) return fail(stuck);
      } else if (cmd == "pause" && words.size() == 1) {
        _engine.NotifyPause(true);
      } else if (cmd == "resume" && words.size() == 1) {
        _engine.NotifyPause(false);
      } else if (cmd == "shot" && words.size() == 2) {
        // Draws the state as it stands, without a Step, so a shot moves no game time.
        engine::Renderer& renderer = _drawing.Renderer();
        renderer.Render();
        renderer.SaveScreenshot(words[1]);
      } else if (cmd == "stats" && words.size() == 1) {
        Stats();
      } else {
        return fail("unknown command or wrong arguments");
      }
    } catch (const std::exception& e) {
      return fail(e.what());
    }
    // A game that quits ends the script with success, even with commands left.
    if (_engine.QuitRequested()) break;
  }
  return 0;
}

}  // namespace playtest
