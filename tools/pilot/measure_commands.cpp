// What the client costs: its memory, and the time that each window takes to open.

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <numeric>
#include <ranges>
#include <sstream>

#include "app/main.h"
#include "app/registry.h"
#include "app/window_warm_up.h"
#include "app/windows.h"
#include "engine/input_router.h"
#include "engine/resources.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "pilot/commands.h"
#include "support/numbers.h"
#include "support/strings.h"

namespace pelundo::pilot {
namespace {

constexpr int kMostFrames = 120;
constexpr int kQuietFrames = 3;
constexpr int kBaselineFrames = 30;
/// Ten seconds: the warm-up takes two or three after arriving.
constexpr int kMostWarmUpFrames = 600;
/// A frame of the main thread that a player sees as a hitch: longer than a frame at 60 a second.
constexpr double kHitchMilliseconds = 16;
/// A frame on the clock, the software rasteriser's drawing waited for, that is long even there: most such frames over
/// the base take 5 to 12 ms.
constexpr double kLongFrameMilliseconds = 25;

/// The processor time of this thread alone, so that the stand-in's work and the driver's helpers are left out.
double threadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The pages that this thread has had the system map for it so far: each costs it a fault and a page cleared.
long threadPageFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

/// A line of the kernel's account of this process, in MiB.
double statusMebibytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
  }
  fail(concat("the system does not tell ", key));
}

/// What the memory resident is made of, in MiB: the heap over all its arenas, in use and taken from the system but free
/// within it, the textures of the atlas, with how many shared pages it holds, and the picture files decoded (in use).
struct Held {
  double used = 0;
  double free = 0;
  double atlas = 0;
  int pages = 0;
  double decoded = 0;
  bool tookBack = false;
};

Held heldMebibytes(const Pilot& pilot) {
  const auto info = mallinfo2();
  const AtlasHeld atlas = pilot.loop().lastDrawn().atlasHeld();
  constexpr double kMebibyte = 1 << 20;
  return {.used = static_cast<double>(info.uordblks + info.hblkhd) / kMebibyte,
          .free = static_cast<double>(info.fordblks) / kMebibyte,
          .atlas = static_cast<double>(atlas.bytes) / kMebibyte,
          .pages = atlas.pages,
          .decoded = static_cast<double>(resources::decodedBytes()) / kMebibyte,
          .tookBack = atlas.tookBack};
}

/// Starts the kernel's count of the most resident afresh, from what is resident now.
void resetMostResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// The most resident within each frame, read after it and counted afresh for the next, with what the frame was about:
/// which window it opened or closed, how many frames in, what was held after it, and whether it took back a settled
/// screen. Its own time is left out of the frames measured.
class FrameWatch {
 public:
  struct Peak {
    double mebibytes = 0;
    std::string doing;
    int frame = 0;
    Held held;
  };
  /// A frame as long as the player waited for it.
  struct Wait {
    double milliseconds = 0;
    std::string doing;
    int frame = 0;
    bool tookBack = false;
    int onTheSpot = 0;
  };
  /// What the frames of a round waited on the clock: all of them, the longest, the longest after a closing, and those
  /// that took back a settled screen. Drawn by the software rasteriser, whose drawing each frame waits for here, most
  /// frames are longer than one at 60 a second: what tells is how those compare with the rest.
  struct Waits {
    std::vector<double> milliseconds;
    Wait longest;
    Wait longestClosing;
    std::vector<Wait> tookBack;
  };

  explicit FrameWatch(Pilot& pilot) : pilot_(pilot) {
    resetMostResident();
    pilot.afterEachFrame = [this] { look(); };
  }
  FrameWatch(const FrameWatch&) = delete;
  FrameWatch& operator=(const FrameWatch&) = delete;
  ~FrameWatch() { pilot_.afterEachFrame = nullptr; }

  void begin(std::string doing) {
    doing_ = std::move(doing);
    frame_ = 0;
  }
  double spentMilliseconds() const { return spent_; }
  /// The frame with the most since the last call.
  Peak takePeak() { return std::exchange(peak_, {}); }
  Waits takeWaits() { return std::exchange(waits_, {}); }
  double most() const { return most_; }

 private:
  void look() {
    const double start = threadMilliseconds();
    ++frame_;
    const double now = statusMebibytes("VmHWM:");
    resetMostResident();
    most_ = std::max(most_, now);
    if (now > peak_.mebibytes) {
      peak_ = {.mebibytes = now, .doing = doing_, .frame = frame_, .held = heldMebibytes(pilot_)};
    }
    const AtlasHeld atlas = pilot_.loop().lastDrawn().atlasHeld();
    const Wait wait{.milliseconds = std::chrono::duration<double, std::milli>(pilot_.loop().lastFrameTook()).count(),
                    .doing = doing_,
                    .frame = frame_,
                    .tookBack = atlas.tookBack,
                    .onTheSpot = atlas.tookOnTheSpot};
    waits_.milliseconds.push_back(wait.milliseconds);
    if (wait.milliseconds > waits_.longest.milliseconds) waits_.longest = wait;
    if (wait.tookBack) waits_.tookBack.push_back(wait);
    if (doing_.starts_with("closing") && wait.milliseconds > waits_.longestClosing.milliseconds) {
      waits_.longestClosing = wait;
    }
    spent_ += threadMilliseconds() - start;
  }

  Pilot& pilot_;
  std::string doing_;
  int frame_ = 0;
  double spent_ = 0;
  double most_ = 0;
  Peak peak_;
  Waits waits_;
};

/// The main thread's time for one frame, but for what a watch over it spent.
double frameMilliseconds(Pilot& pilot, const FrameWatch* watch = nullptr) {
  const double watched = watch ? watch->spentMilliseconds() : 0;
  const double start = threadMilliseconds();
  pilot.runFrames(1);
  return threadMilliseconds() - start - (watch ? watch->spentMilliseconds() - watched : 0);
}

/// The most is that since the last look, so that each look tells what the way there took at its peak.
void memory(Pilot& pilot, Arguments& arguments) {
  const std::string label = arguments.empty() ? "memory" : arguments.rest();
  pilot.out() << label << ": " << std::lround(statusMebibytes("VmRSS:")) << " MiB resident, at most "
              << std::lround(statusMebibytes("VmHWM:")) << " MiB since the last look\n";
  resetMostResident();
}

struct Opening {
  std::string name;
  /// Beyond what the same number of frames costs with nothing opening.
  double milliseconds = 0;
  double longestFrame = 0;
  bool faulted = false;
};

/// From the request to the frame after the window has taken all that the server sent it.
Opening timeOpening(Pilot& pilot, const std::string& name, double idleFrame, FrameWatch* watch = nullptr) {
  Opening opening{.name = name};
  if (watch) watch->begin("opening " + name);
  const double start = threadMilliseconds();
  openWindow(name);
  opening.milliseconds = threadMilliseconds() - start;
  for (int quiet = 0, frame = 0; quiet < kQuietFrames && frame < kMostFrames; ++frame) {
    const double spent = frameMilliseconds(pilot, watch);
    opening.milliseconds += std::max(spent - idleFrame, 0.0);
    opening.longestFrame = std::max(opening.longestFrame, spent);
    quiet = isQuiet() ? quiet + 1 : 0;
  }
  return opening;
}

/// Opens and closes every window that is not open, in turn, over the scene that is showing.
std::vector<Opening> openEveryWindow(Pilot& pilot, double idleFrame, FrameWatch* watch = nullptr) {
  const std::string scene = stage().scenes().currentName();
  const auto present = openWindowNodes();
  std::vector<Opening> openings;
  for (const std::string& name : registeredWindows()) {
    if (stage().scenes().isDefined(name) || Windows::isOpen(name)) continue;
    Opening& opening = openings.emplace_back(timeOpening(pilot, name, idleFrame, watch));
    if (watch) watch->begin("closing " + name);
    closeWindowsSince(pilot, present, scene);
    opening.faulted = !pilot.pardonFaults().empty();
  }
  return openings;
}

/// Lets the warm-up finish getting windows ready, if it has begun, so that the frames measured next are idle ones and
/// no opening shares its frames with it.
void awaitWarmUp(Pilot& pilot) {
  if (!Main::Instance) return;
  const Handle<WindowWarmUp> warmUp = Main::Instance->node().component<WindowWarmUp>();
  for (int frame = 0; warmUp && warmUp->remaining() > 0 && frame < kMostWarmUpFrames; ++frame) pilot.runFrames(1);
}

double idleFrameMilliseconds(Pilot& pilot) {
  awaitWarmUp(pilot);
  double idleFrame = 0;
  for (int frame = 0; frame < kBaselineFrames; ++frame) idleFrame += frameMilliseconds(pilot) / kBaselineFrames;
  return idleFrame;
}

/// Opens one window and closes it again, as many times as asked, over the scene that is showing, and prints what each
/// opening took, and the longest frame on the clock while it opened and stood open and while it closed. Between two
/// openings, frames pass for `wait` seconds, as they would for a player; a window stays open for `open` seconds, so
/// that it may settle before it closes.
void timeWindow(Pilot& pilot, Arguments& arguments) {
  const std::string name = arguments.word();
  const int times = arguments.empty() ? 1 : parseInt(arguments.word());
  const double wait = arguments.empty() ? 0 : parseDouble(arguments.word());
  const double open = arguments.empty() ? 0 : parseDouble(arguments.word());
  if (!findWindowFactory(name)) fail(concat("no feature registers the window ", name));
  const std::string scene = stage().scenes().currentName();
  const auto present = openWindowNodes();
  const double idleFrame = idleFrameMilliseconds(pilot);
  FrameWatch watch(pilot);
  const auto framesFor = [](double seconds) { return static_cast<int>(std::lround(seconds / Stage::kStepSeconds)); };
  for (int time = 1; time <= times; ++time) {
    const Opening opening = timeOpening(pilot, name, idleFrame, &watch);
    pilot.runFrames(framesFor(open));
    const FrameWatch::Waits opened = watch.takeWaits();
    watch.begin("closing " + name);
    closeWindowsSince(pilot, present, scene);
    const FrameWatch::Waits closed = watch.takeWaits();
    const auto described = [](FrameWatch::Waits waits) {
      std::ranges::sort(waits.milliseconds);
      const double median = waits.milliseconds.empty() ? 0 : waits.milliseconds[waits.milliseconds.size() / 2];
      return concat(fixedText(waits.longest.milliseconds, 1), " ms (frame ", std::to_string(waits.longest.frame),
                    " of ", std::to_string(waits.milliseconds.size()), ", the median ", fixedText(median, 1), ")");
    };
    pilot.out() << name << ", opening " << time << ": " << fixedText(opening.milliseconds, 1) << " ms, longest frame "
                << fixedText(opening.longestFrame, 1) << " ms; on the clock, the longest frame while it opened "
                << described(opened) << " and while it closed " << described(closed) << '\n';
    watch.begin("waiting");
    pilot.runFrames(framesFor(wait));
    watch.takeWaits();
  }
}

/// Opens every window in turn over the scene that is showing, and prints the slowest of the first openings and their
/// median. With more rounds, prints the memory resident after each, the most at any point, and the growth from the
/// second round to the last.
void timeWindows(Pilot& pilot, Arguments& arguments) {
  const int shown = arguments.empty() ? 10 : parseInt(arguments.word());
  const int rounds = arguments.empty() ? 1 : parseInt(arguments.word());
  const std::string scene = stage().scenes().currentName();
  const double idleFrame = idleFrameMilliseconds(pilot);

  FrameWatch watch(pilot);
  std::vector<Opening> openings = openEveryWindow(pilot, idleFrame, &watch);
  std::vector<double> resident{statusMebibytes("VmRSS:")};
  std::vector<Held> held{heldMebibytes(pilot)};
  std::vector<FrameWatch::Peak> peaks{watch.takePeak()};
  std::vector<FrameWatch::Waits> waits{watch.takeWaits()};
  // Each window's slowest opening after its first.
  std::vector<Opening> later;
  for (int round = 2; round <= rounds; ++round) {
    for (Opening& each : openEveryWindow(pilot, idleFrame, &watch)) {
      const auto known = std::ranges::find(later, each.name, &Opening::name);
      if (known == later.end()) {
        later.push_back(std::move(each));
      } else if (each.milliseconds > known->milliseconds) {
        *known = std::move(each);
      }
    }
    resident.push_back(statusMebibytes("VmRSS:"));
    held.push_back(heldMebibytes(pilot));
    peaks.push_back(watch.takePeak());
    waits.push_back(watch.takeWaits());
  }

  const auto print = [&](std::vector<Opening>& list, std::string_view which) {
    std::ranges::stable_sort(list, std::ranges::greater{}, &Opening::milliseconds);
    const auto faulted = std::ranges::count_if(list, &Opening::faulted);
    const double median = list.empty() ? 0 : list[list.size() / 2].milliseconds;
    pilot.out() << list.size() << " windows opened over " << scene << which << " (an idle frame takes "
                << fixedText(idleFrame, 2) << " ms); " << faulted << " of them met a fault; the median took "
                << fixedText(median, 1) << " ms\n";
    for (const Opening& each : list | std::views::take(shown)) {
      pilot.out() << "  " << each.name << ": " << fixedText(each.milliseconds, 1) << " ms, longest frame "
                  << fixedText(each.longestFrame, 1) << " ms" << (each.faulted ? ", with a fault" : "") << '\n';
    }
  };
  print(openings, "");
  if (rounds < 2) return;
  print(later, ", the slowest of the later openings of each");
  pilot.out() << "resident after each round, in MiB:";
  for (const double each : resident) pilot.out() << ' ' << std::lround(each);
  pilot.out() << "; at most " << std::lround(std::max(watch.most(), statusMebibytes("VmHWM:")))
              << " MiB at any point\n";
  pilot.out() << "the frame with the most in each round, with the heap in use and free, the atlas, and the files "
                 "decoded after it:\n";
  for (std::size_t round = 0; round < peaks.size(); ++round) {
    const FrameWatch::Peak& peak = peaks[round];
    pilot.out() << "  " << round + 1 << ": " << std::lround(peak.mebibytes) << " MiB in frame " << peak.frame << " of "
                << peak.doing << (peak.held.tookBack ? ", taking back a settled screen" : "") << "; "
                << std::lround(peak.held.used) << '/' << std::lround(peak.held.free) << '/'
                << std::lround(peak.held.atlas) << '/' << std::lround(peak.held.decoded) << '\n';
  }
  pilot.out() << "on the clock in each round, the median frame, how many were long, the longest, the longest after a "
                 "closing, and those that took back a settled screen, in ms:\n";
  const auto described = [](const FrameWatch::Wait& wait) {
    return concat(fixedText(wait.milliseconds, 1), " in frame ", std::to_string(wait.frame), " of ", wait.doing,
                  wait.tookBack ? ", taking back a settled screen" : "");
  };
  for (std::size_t round = 0; round < waits.size(); ++round) {
    FrameWatch::Waits& each = waits[round];
    std::ranges::sort(each.milliseconds);
    const double median = each.milliseconds.empty() ? 0 : each.milliseconds[each.milliseconds.size() / 2];
    const auto over = [&](double milliseconds) {
      return std::ranges::count_if(each.milliseconds, [&](double took) { return took > milliseconds; });
    };
    pilot.out() << "  " << round + 1 << ": " << fixedText(median, 1) << " of " << each.milliseconds.size() << ", "
                << over(kLongFrameMilliseconds) << " over " << fixedText(kLongFrameMilliseconds, 0) << " ms and "
                << over(2 * kLongFrameMilliseconds) << " over " << fixedText(2 * kLongFrameMilliseconds, 0) << "; "
                << described(each.longest) << "; " << described(each.longestClosing) << "; taking back:";
    for (const FrameWatch::Wait& back : each.tookBack) {
      pilot.out() << ' ' << fixedText(back.milliseconds, 1) << " (frame " << back.frame << " of " << back.doing << ", "
                  << back.onTheSpot << " pictures cut on the spot)";
    }
    pilot.out() << '\n';
  }
  pilot.out() << "after each round, the heap in use and free within it, the atlas's textures and pages, and the "
                 "picture files decoded, in MiB:";
  for (const Held& each : held) {
    pilot.out() << ' ' << std::lround(each.used) << '/' << std::lround(each.free) << '/' << std::lround(each.atlas)
                << '/' << each.pages << '/' << std::lround(each.decoded);
  }
  pilot.out() << '\n';
  if (rounds >= 3) {
    pilot.out() << "growth from the second round to the last: "
                << fixedText(100 * (resident.back() / resident[1] - 1), 1) << "%\n";
  }
}

struct IdleFrame {
  int number = 0;
  double milliseconds = 0;
  List<std::string> readied;
};

/// Runs frames for that many seconds over the scene that is showing, and prints their median, how many were hitches,
/// and the slowest, each with the templates that the warm-up laid out in it, wholly or in part.
void timeIdle(Pilot& pilot, Arguments& arguments) {
  const double seconds = parseDouble(arguments.word());
  const int shown = arguments.empty() ? 5 : parseInt(arguments.word());
  const Handle<WindowWarmUp> warmUp = Main::Instance->node().component<WindowWarmUp>();
  const int remainingBefore = warmUp->remaining();
  std::vector<IdleFrame> frames;
  int lastWarmFrame = 0;
  const long faultsBefore = threadPageFaults();
  for (int count = static_cast<int>(std::lround(seconds / Stage::kStepSeconds)); count > 0; --count) {
    IdleFrame& frame = frames.emplace_back(IdleFrame{.number = static_cast<int>(frames.size()) + 1});
    frame.milliseconds = frameMilliseconds(pilot);
    frame.readied = warmUp->lastReadied();
    if (!frame.readied.empty()) lastWarmFrame = frame.number;
  }
  if (frames.empty()) fail("time-idle needs at least a frame");
  const double faultsPerFrame = static_cast<double>(threadPageFaults() - faultsBefore) / frames.size();
  const auto hitches =
      std::ranges::count_if(frames, [](const IdleFrame& frame) { return frame.milliseconds > kHitchMilliseconds; });
  std::vector<IdleFrame> slowest = frames;
  std::ranges::stable_sort(slowest, std::ranges::greater{}, &IdleFrame::milliseconds);
  std::vector<double> times;
  for (const IdleFrame& frame : frames) times.push_back(frame.milliseconds);
  std::ranges::sort(times);
  pilot.out() << frames.size() << " frames over " << stage().scenes().currentName() << "; the warm-up had "
              << remainingBefore << " templates to go and got the last ready in frame " << lastWarmFrame
              << " (remaining now: " << warmUp->remaining() << "); the median took "
              << fixedText(times[times.size() / 2], 2) << " ms; " << hitches << " took over "
              << fixedText(kHitchMilliseconds, 0) << " ms; " << fixedText(faultsPerFrame, 1)
              << " pages mapped a frame\n";
  for (const IdleFrame& frame : slowest | std::views::take(shown)) {
    pilot.out() << "  frame " << frame.number << ": " << fixedText(frame.milliseconds, 1) << " ms";
    if (!frame.readied.empty()) pilot.out() << ", laying out " << join(frame.readied, ", ");
    pilot.out() << '\n';
  }
}

/// The heap's pools, one a line, as the allocator tells of them: what each has taken from the system, how much of it is
/// free, and the sizes that hold most of that. The main thread's pool comes first; each other thread that allocates is
/// given one of its own as it first does, or one that an ended thread left.
void heap(Pilot& pilot, Arguments&) {
  char* text = nullptr;
  std::size_t length = 0;
  FILE* out = open_memstream(&text, &length);
  if (!out) fail("the heap cannot be read");
  malloc_info(0, out);
  std::fclose(out);
  const std::string info(text, length);
  std::free(text);
  // The account is XML, an element a line: each pool's free pieces by size, then its totals, then those of all pools.
  const auto number = [](std::string_view line, std::string_view name) {
    const std::string key = concat(name, "=\"");
    const std::size_t start = line.find(key) + key.size();
    return parseDouble(line.substr(start, line.find('"', start) - start));
  };
  constexpr double kMebibyte = 1 << 20;
  struct Sizes {
    double from = 0, to = 0, total = 0;
  };
  std::vector<Sizes> sizes;
  double free = 0;
  bool inPool = false;
  for (const std::string& each : split(info, '\n')) {
    const std::string_view line = trimmedView(each);
    if (line.starts_with("<heap nr=")) {
      inPool = true;
      pilot.out() << "pool " << std::lround(number(line, "nr")) << ':';
      sizes.clear();
      free = 0;
    } else if (!inPool) {
      continue;
    } else if (line.starts_with("<size ") || line.starts_with("<unsorted ")) {
      sizes.push_back({number(line, "from"), number(line, "to"), number(line, "total")});
    } else if (line.starts_with("<total ")) {
      free += number(line, "size");
    } else if (line.starts_with("<system type=\"current\"")) {
      std::ranges::stable_sort(sizes, std::ranges::greater{}, &Sizes::total);
      double inPieces = 0;
      for (const Sizes& piece : sizes) inPieces += piece.total;
      pilot.out() << ' ' << fixedText(number(line, "size") / kMebibyte, 1) << " MiB taken, "
                  << fixedText(free / kMebibyte, 1) << " free, " << fixedText((free - inPieces) / kMebibyte, 1)
                  << " of it at the top";
      if (!sizes.empty()) pilot.out() << ", the most of the rest in pieces of";
      for (const Sizes& piece : sizes | std::views::take(3)) {
        pilot.out() << ' ' << std::lround(piece.from / 1024) << " to " << std::lround(piece.to / 1024) << " KiB ("
                    << fixedText(piece.total / kMebibyte, 1) << ')';
      }
      pilot.out() << '\n';
    } else if (line.starts_with("</heap>")) {
      inPool = false;
    }
  }
}

/// The pixels that the quad whose first corner is the `first`th vertex covers.
double quadArea(std::span<const platform::Vertex> vertices, std::size_t first) {
  double twice = 0;
  for (std::size_t corner = 0; corner < 4; ++corner) {
    const platform::Vertex& a = vertices[first + corner];
    const platform::Vertex& b = vertices[first + (corner + 1) % 4];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

/// What the last frame gave the rasteriser: its draw calls, quads and the screens' worth of pixels they cover, by how
/// they blend, and by draw call. With FRAMES, runs so many frames first and prints the median that they took on the
/// clock, the rasteriser's drawing included; with DX DY as well, moves the pointer that `press` holds down by so many
/// pixels before each of them, as a finger dragging the view.
void drawCost(Pilot& pilot, Arguments& arguments) {
  const int frames = arguments.empty() ? 0 : parseInt(arguments.word());
  const bool drags = !arguments.empty();
  const Vec2 step = drags ? Vec2{arguments.number(), arguments.number()} : Vec2{0};
  std::vector<double> took;
  // The frames that drew the kept picture anew, and how many of them began it as a copy of the backdrop's.
  std::vector<double> keptAnew;
  int overBackdrop = 0;
  int inPart = 0;
  for (int frame = 0; frame < frames; ++frame) {
    if (drags) {
      pilot.send(platform::PointerEvent{platform::PointerPhase::Move, platform::Pointer::MouseLeft,
                                        stage().input().pointer().position + step});
    }
    pilot.runFrames(1);
    took.push_back(std::chrono::duration<double, std::milli>(pilot.loop().lastFrameTook()).count());
    const platform::KeptFrame* kept = pilot.loop().lastKept();
    if (kept && kept->lastPlan().step == platform::KeptFrame::Step::Keep) {
      keptAnew.push_back(took.back());
      if (kept->lastPlan().backdrop > 0) ++overBackdrop;
      if (kept->lastPlan().inPart) ++inPart;
    }
  }
  const DrawList& list = pilot.loop().lastDrawn();
  const auto vertices = list.vertices();
  const Vec2 screen = stage().screen().pixels;
  const double pixels = static_cast<double>(screen.x) * screen.y;
  double solid = 0, translucent = 0, additive = 0, unblended = 0;
  int quads = 0;
  std::ostringstream byBatch;
  for (const platform::Batch& batch : list.batches()) {
    double covered = 0;
    for (std::size_t first = batch.firstVertex; first + 4 <= batch.firstVertex + batch.vertexCount; first += 4) {
      const double area = quadArea(vertices, first);
      const std::uint8_t alpha = vertices[first].color.a;
      (alpha == 255 ? solid : alpha == 0 ? additive : translucent) += area;
      covered += area;
      ++quads;
    }
    if (batch.opaque) unblended += covered;
    byBatch << "  " << batch.texture->width << 'x' << batch.texture->height << ": " << batch.vertexCount / 4
            << " quads, " << fixedText(covered / pixels, 2) << " screens" << (batch.opaque ? ", unblended" : "")
            << '\n';
  }
  pilot.out() << "screen " << screen.x << " by " << screen.y << "; " << list.drawCalls() << " draw calls, " << quads
              << " quads; screens covered: " << fixedText((solid + translucent + additive) / pixels, 2) << " ("
              << fixedText(solid / pixels, 2) << " at full alpha, " << fixedText(translucent / pixels, 2)
              << " translucent, " << fixedText(additive / pixels, 2) << " additive; "
              << fixedText(unblended / pixels, 2) << " drawn without blending)";
  if (!took.empty()) {
    const double mean = std::accumulate(took.begin(), took.end(), 0.0) / static_cast<double>(took.size());
    std::ranges::sort(took);
    pilot.out() << "; the median of " << frames << " frames on the clock " << fixedText(took[took.size() / 2], 1)
                << " ms, the mean " << fixedText(mean, 1) << "; " << keptAnew.size() << " drew the kept picture anew";
    if (!keptAnew.empty()) {
      std::ranges::sort(keptAnew);
      pilot.out() << ", " << overBackdrop << " of them over the backdrop's, " << inPart
                  << " of them drawn again only where their quads came or went, the median of them "
                  << fixedText(keptAnew[keptAnew.size() / 2], 1) << " ms";
    }
  }
  pilot.out() << '\n' << byBatch.str();
  if (const platform::KeptFrame* kept = pilot.loop().lastKept(); kept && kept->lastPlan().quads > 0) {
    // What is drawn over the copy: the quads that changed, and those that overlap one of them and come after it.
    double over = 0;
    int overQuads = 0;
    const std::span<const std::uint8_t> pictured = kept->pictured();
    for (std::size_t quad = 0; quad < pictured.size() && quad * 4 + 4 <= vertices.size(); ++quad) {
      if (pictured[quad]) continue;
      ++overQuads;
      over += quadArea(vertices, quad * 4);
    }
    pilot.out() << "  " << kept->lastPlan().quads << " quads, " << fixedText(kept->lastKeptScreens(), 2) << " screens, "
                << (kept->lastPlan().step == platform::KeptFrame::Step::Keep ? "drawn and kept" : "copied as kept");
    if (kept->lastPlan().backdrop > 0) {
      pilot.out() << " over the backdrop's picture of its first " << kept->lastPlan().backdrop << " quads"
                  << (kept->lastPlan().drawsBackdrop ? ", drawn anew" : "");
    }
    if (kept->lastPlan().inPart) {
      const platform::PixelRect& area = kept->lastPlan().redrawn;
      pilot.out() << ", drawn again within " << area.width << " by " << area.height << " at " << area.x << ','
                  << area.y;
    }
    pilot.out() << "; " << overQuads << " drawn over the copy, " << fixedText(over / pixels, 2) << " screens\n";
  }
  if (const platform::KeptLayers* layers = pilot.loop().lastKeptLayers(); layers && !list.layers().empty()) {
    for (std::size_t index = 0; index < list.layers().size() && index < layers->lastPlans().size(); ++index) {
      const platform::Layer& layer = list.layers()[index];
      const platform::KeptLayers::Plan& plan = layers->lastPlans()[index];
      pilot.out() << "  a layer of " << layer.endQuad - layer.firstQuad << " quads at alpha " << int{layer.alpha}
                  << ", " << fixedText(static_cast<double>(plan.bounds.width) * plan.bounds.height / pixels, 2)
                  << " screens, " << (plan.draw ? "drawn into its picture" : "shown from its picture") << '\n';
    }
  }
  if (const platform::KeptFrame* kept = pilot.loop().lastKept(); kept && kept->checkedFrames() > 0) {
    pilot.out() << "  of " << kept->checkedFrames()
                << " frames drawn from the kept picture or in parts and whole as well, " << kept->differingFrames()
                << " differed\n";
  }
}

/// Every window that the game registers, one a line, for counting which of them a run reached.
void windows(Pilot& pilot, Arguments&) {
  for (const std::string& name : registeredWindows()) pilot.out() << name << '\n';
}

}  // namespace

std::span<const Command> measureCommands() {
  static constexpr Command kCommands[] = {{"draw-cost", drawCost},     {"heap", heap},
                                          {"memory", memory},          {"time-idle", timeIdle},
                                          {"time-window", timeWindow}, {"time-windows", timeWindows},
                                          {"windows", windows}};
  return kCommands;
}

}  // namespace pelundo::pilot
