#include "engine/main_loop.h"

#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

#include "engine/atlas.h"
#include "engine/input_router.h"
#include "engine/resources.h"
#include "engine/sound.h"
#include "platform/http.h"
#include "platform/memory.h"
#include "platform/preferences.h"
#include "support/log.h"

namespace pelundo {
namespace {

using std::chrono::steady_clock;

constexpr auto kFrame =
    std::chrono::duration_cast<steady_clock::duration>(std::chrono::duration<double>(Stage::kStepSeconds));
/// How long a stepped clock stands still for a server that does not answer.
constexpr float kWebPatienceSeconds = 12;

bool quitting = false;
bool spare = false;
/// Sizes of textures that windows will take, and how many of each at once, for the display once there is one.
struct ExpectedTextures {
  int width = 0;
  int height = 0;
  int count = 0;
};
std::vector<ExpectedTextures> expected;
std::optional<std::string> abandonedFor;

bool asksForFullScreen(const platform::Event& event) {
  const auto* key = std::get_if<platform::KeyEvent>(&event);
  return key && key->key == platform::Key::F11 && key->down && !key->repeat;
}

}  // namespace

MainLoop::MainLoop(Mode mode, const platform::DisplayOptions& window) : mode_(mode) {
  quitting = false;
  abandonedFor.reset();
  if (mode == Mode::Stepped || mode == Mode::SteppedAndDrawn) clock_.emplace();
  if (drawsEachFrame()) {
    resources::checkArt();
    platform::DisplayOptions options = window;
    options.offscreen = options.offscreen || mode == Mode::SteppedAndDrawn;
    display_.emplace(options);
    platform::returnLargeBlocks();
    if (mode == Mode::OnScreen) sound::openSpeaker();
    // A picture that is not ready joins a few frames later, rather than stall the frame.
    list_.setWaitsForPictures(false);
  }
  stage_.emplace().setScreenPixels(display_ ? display_->size() : Vec2(window.width, window.height));
}

MainLoop::~MainLoop() {
  // The stage goes first: what it destroys may still play a sound, ask the web or write a preference.
  stage_.reset();
  platform::http().cancelAll();
  platform::preferences().save();
  sound::reset();
}

void MainLoop::send(const platform::Event& event) {
  if (std::holds_alternative<platform::QuitEvent>(event)) quitGame();
  if (mode_ == Mode::OnScreen && asksForFullScreen(event)) display_->toggleFullScreen();
  guard("input", [&] { stage_->input().handle(event); });
}

void MainLoop::runFrame() {
  ++frames_;
  const bool draws = drawsEachFrame();
  double seconds = Stage::kStepSeconds;
  if (clock_) {
    // The driver draws at its own pace, and frames sent faster than it can pile up in its queue.
    if (draws) sleepUntilDue();
    platform::http().waitForAnswers(kWebPatienceSeconds);
    clock_->advance(seconds);
  } else {
    seconds = sleepUntilDue();
  }
  const auto due = steady_clock::now();
  if (draws) {
    for (const platform::Event& event : display_->takeEvents()) send(event);
  }
  platform::http().poll();
  resources::update(draws ? resources::Loading::Decode : resources::Loading::Skip);

  stage_->isWatched = draws;
  stage_->runFrame(seconds);

  sound::update(static_cast<float>(seconds));
  platform::preferences().save();
  if (draws && display_->isVisible()) {
    // The first frame is not shown without its pictures.
    const bool isFirst = !std::exchange(hasShown_, true);
    isFirst ? drawWaitingForPictures() : void(draw());
    display_->show(list_.vertices(), list_.batches(), list_.layers());
    if (isFirst) logInfo("The first frame is shown");
    for (const ExpectedTextures& each : std::exchange(expected, {}))
      display_->expect(each.width, each.height, each.count);
    if (spare && !display_->makeAhead()) giveBackFreeRoom();
  }
  spare = false;
  lastFrameTook_ = steady_clock::now() - due;
}

// A round through every window left more free room in the heap than the round before, resident, from 1 to 2 MiB
// after the first to 6 to 16 after the tenth. Given back in the frames at rest after each closing, little of it stays.
void MainLoop::giveBackFreeRoom() {
  if (frames_ - lookedAtHeapInFrame_ < kFramesBetweenLooksAtTheHeap) return;
  lookedAtHeapInFrame_ = frames_;
  platform::giveBackFreeRoom();
}

void MainLoop::runFor(double seconds) {
  const double end = stage_->time() + seconds - Stage::kTimeTolerance;
  while (stage_->time() < end && !quitting) runFrame();
}

void MainLoop::run() {
  while (!quitting) runFrame();
  if (abandonedFor) fail(*abandonedFor);
}

const DrawList& MainLoop::draw() {
  list_.clear();
  stage_->draw(list_);
  return list_;
}

platform::Image MainLoop::screenshot() {
  if (!display_) display_.emplace(platform::DisplayOptions{.width = 1, .height = 1, .offscreen = true});
  drawWaitingForPictures();
  const glm::ivec2 size(stage_->screen().pixels);
  return display_->capture(list_.vertices(), list_.batches(), size.x, size.y, list_.layers());
}

// The first pass starts to decode what is missing, side by side, and the second waits for it. The first adds nothing to
// the atlas, so that where each picture lies in it, and so what is drawn, does not hang on the threads' timing.
void MainLoop::drawWaitingForPictures() {
  list_.setWaitsForPictures(false);
  list_.setOnlyStartsPictures(true);
  draw();
  list_.setOnlyStartsPictures(false);
  list_.setWaitsForPictures(true);
  draw();
  list_.setWaitsForPictures(!drawsEachFrame());
}

// Time passes in whole frames, so that each holds the same number of steps and motion is even. The rest is carried on.
double MainLoop::sleepUntilDue() {
  if (!lastFrame_) lastFrame_ = steady_clock::now() - kFrame;
  std::this_thread::sleep_until(*lastFrame_ + kFrame);
  const auto frames = (steady_clock::now() - *lastFrame_) / kFrame;
  *lastFrame_ += frames * kFrame;
  return static_cast<double>(frames) * Stage::kStepSeconds;
}

void spareThisFrame() { spare = true; }

void expectLargePictures(std::span<const Picture* const> pictures) {
  std::vector<ExpectedTextures> sizes;
  for (const Picture* picture : pictures) {
    const int width = picture->area.width;
    const int height = picture->area.height;
    if (!Atlas::takesOwnTexture(width, height)) continue;
    const auto found = std::ranges::find_if(
        sizes, [&](const ExpectedTextures& each) { return each.width == width && each.height == height; });
    found != sizes.end() ? void(++found->count) : sizes.push_back({.width = width, .height = height, .count = 1});
  }
  expected.insert(expected.end(), sizes.begin(), sizes.end());
}

void quitGame() { quitting = true; }

void abandonGame(std::string reason) {
  abandonedFor = std::move(reason);
  quitGame();
}

bool isQuitting() { return quitting; }

}  // namespace pelundo
