#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/draw_list.h"
#include "engine/picture.h"
#include "engine/stage.h"
#include "platform/display.h"
#include "support/clock.h"

namespace pelundo {

/// Runs the stage: gives it input and web answers, moves its time on, and shows it.
class MainLoop {
 public:
  enum class Mode {
    /// A window and sound, in real time.
    OnScreen,
    /// Real time, with nothing shown or heard.
    Unseen,
    /// Nothing shown or heard, on a clock that moves one step a frame and stands still while a web request is under
    /// way. Runs as fast as it can, and the same every time.
    Stepped,
    /// Stepped, but at most 60 frames a second, each drawn as on screen into a window that nobody sees: for measuring.
    SteppedAndDrawn,
  };

  /// `window` gives the screen's size in every mode. On screen, this throws when there is no display or no art.
  explicit MainLoop(Mode mode, const platform::DisplayOptions& window = {});
  ~MainLoop();

  Stage& stage() { return *stage_; }

  /// Acts as if the event had come from the window.
  void send(const platform::Event& event);

  /// In real time, this first sleeps until the frame is due. On screen it throws when a picture file is broken.
  void runFrame();
  /// Runs frames for that much game time, or until asked to quit.
  void runFor(double seconds);
  /// Runs frames until asked to quit. Throws when that was by `abandonGame`.
  void run();

  /// The last frame's geometry.
  const DrawList& lastDrawn() const { return list_; }
  /// How long the last frame took on the clock, from when it was due to when it was shown: what a player waits for
  /// it, the threads' work that it waited on included.
  std::chrono::steady_clock::duration lastFrameTook() const { return lastFrameTook_; }
  /// How the last frame shown or captured was drawn; nothing before the first.
  const platform::KeptFrame* lastKept() const { return display_ ? &display_->kept() : nullptr; }
  /// How the last frame shown or captured showed its layers; nothing before the first.
  const platform::KeptLayers* lastKeptLayers() const { return display_ ? &display_->keptLayers() : nullptr; }
  /// The geometry of the stage as it is now. Needs no graphics driver.
  const DrawList& draw();
  /// The stage as it is now. Without a window, the first call starts a graphics driver.
  platform::Image screenshot();

 private:
  bool drawsEachFrame() const { return mode_ == Mode::OnScreen || mode_ == Mode::SteppedAndDrawn; }
  double sleepUntilDue();
  void drawWaitingForPictures();
  /// In a frame with nothing else to do, gives the heap's free room back to the system when enough of it was freed.
  void giveBackFreeRoom();

  /// Telling how much room is free walks the heap's lists of it.
  static constexpr int kFramesBetweenLooksAtTheHeap = 6;

  const Mode mode_;
  std::optional<SteppedClock> clock_;
  std::optional<platform::Display> display_;
  DrawList list_;
  std::optional<Stage> stage_;
  std::optional<std::chrono::steady_clock::time_point> lastFrame_;
  std::chrono::steady_clock::duration lastFrameTook_{};
  bool hasShown_ = false;
  std::int64_t frames_ = 0;
  std::int64_t lookedAtHeapInFrame_ = 0;
};

/// Tells that the game has nothing else to do this frame, which the main loop then spends making ahead a texture that
/// a window's large picture may need or, with none lacking, giving the heap's free room back to the system.
void spareThisFrame();
/// Tells that a window will show these large pictures at once, at about their own size or larger, so that frames with
/// nothing else to do make their textures ahead, before the window first needs them. Pictures that the atlas's shared
/// pages take are passed over.
void expectLargePictures(std::span<const Picture* const> pictures);

/// Asks the main loop to end after this frame.
void quitGame();
/// The same, for a game that cannot go on. `reason` is a line fit for the player.
void abandonGame(std::string reason);
bool isQuitting();

}  // namespace pelundo
