#include "app/dialogs/word_tip_win.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "app/contracts/base.h"
#include "app/main.h"
#include "engine/stage.h"
#include "ui/anchors.h"
#include "ui/clear_place.h"
#include "ui/label.h"
#include "ui/motion.h"

namespace pelundo {
namespace {

constexpr int kFirstTextMilliseconds = 3000;
constexpr int kLaterTextMilliseconds = 2500;
constexpr int kTickMilliseconds = 500;
constexpr float kTickSeconds = kTickMilliseconds / 1000.0F;
/// How far the tip may move down from its usual place, and how near the screen's top it may come, in design pixels, in
/// steps of the grid: it stays near the top of the screen, unless every place there covers some text or figure.
constexpr int kMostDown = 120;
constexpr float kTopEdge = 8;
constexpr int kStepDown = 8;
/// The room that the plate leaves on each side of its words, and its narrowest width, in design pixels: a short text
/// stands on a plate that fits it, which leaves more of the window beneath in sight and fits between its pieces.
constexpr float kPlateSideRoom = 40;
constexpr float kNarrowestPlate = 280;
/// How often the tip looks whether what it stands over has changed, as a reply fills the window beneath.
constexpr float kLookAgainSeconds = 0.1F;
constexpr char kLookAgainTimer[] = "lookAgain";

}  // namespace

void WordTipWin::show(const std::string& text) {
  present(text, kFirstTextMilliseconds);
  stopTasks();
  launch(countDown());
}

void WordTipWin::reShow(const std::string& text) { present(text, kLaterTextMilliseconds); }

void WordTipWin::present(const std::string& text, int milliseconds) {
  millisecondsLeft = milliseconds;
  setText("AnchorTop/tipInfo", text);
  fitPlate();
  // The first text is placed once the tip has the scale of the windows at the map's zoom.
  if (isStarted) standClear();
  get<Motion>("AnchorTop")->restart();
}

void WordTipWin::started() {
  isStarted = true;
  standClear();
  every(kLookAgainTimer, kLookAgainSeconds, kLookAgainSeconds, [this] { lookAgain(); });
}

// A window's text often comes with the server's reply, after the tip has found its place: it moves off that text,
// once what lies beneath it has held still from one look to the next. What is still on the move, a window that grows
// in or a piece that slides across, would have it hop to and fro.
void WordTipWin::lookAgain() {
  const Rect plate = plateAtFullSize();
  const std::vector<InPlay> keepClear = whatToLeaveClear();
  std::vector<Rect> beneath;
  for (const InPlay& each : keepClear) {
    if (each.box.overlaps(plate)) beneath.push_back(each.box);
  }
  const bool isSettled = beneath == beneathAtLastLook;
  beneathAtLastLook = std::move(beneath);
  if (isSettled && coverOf(plate, keepClear) > coveredWhenPlaced + 1) standClear();
}

void WordTipWin::fitPlate() {
  Node& plate = get("AnchorTop/plate");
  Label& words = *get<Label>("AnchorTop/tipInfo");
  // The text keeps the margins that the layout gives it within the plate.
  if (!margins) margins = plate.size().x - words.node().size().x;
  if (!fullWidth) fullWidth = plate.size().x;
  const float width = std::clamp(words.measure().x + 2 * kPlateSideRoom, kNarrowestPlate, *fullWidth);
  plate.setSize(Vec2(width, plate.size().y));
  words.node().setSize(Vec2(width - *margins, words.node().size().y));
}

// Measured at the size that its appearance grows to.
Rect WordTipWin::plateAtFullSize() {
  Node& anchor = get("AnchorTop");
  const Vec2 shown = anchor.scale();
  anchor.setScale(1);
  const Rect box = get("AnchorTop/plate")->screenBox();
  anchor.setScale(shown);
  return box;
}

std::vector<InPlay> WordTipWin::whatToLeaveClear() {
  std::vector<InPlay> keepClear = inPlay(stage(), node());
  std::ranges::copy(groundInPlay(), std::back_inserter(keepClear));
  if (Main::Instance && Main::Instance->tipsGoodsList) {
    for (const Handle<Node>& notice : Main::Instance->tipsGoodsList->children()) {
      keepClear.push_back({notice->screenBox(), kNoticeWeight});
    }
  }
  return keepClear;
}

// Nearest first, and of two as near, the higher: above a dialog's plate the tip lies over its shade. Where every place
// near the top covers some text or figure, it looks further down the screen for one that covers none.
void WordTipWin::standClear() {
  const Handle<ScreenAnchor> anchor = get<ScreenAnchor>("AnchorTop");
  if (!home) home = anchor->offset();
  anchor->setOffset(*home);
  const float scale = stage().screen().scale;
  // The anchor is a point; the plate is what shows.
  const Rect box = plateAtFullSize();
  // A tip that already stands at the top, or above it while the screen is laid out, may stay where it is.
  const int mostUp = std::max(0, static_cast<int>((box.min.y / scale - kTopEdge) / kStepDown) * kStepDown);
  const int lowest = static_cast<int>((stage().screen().pixels.y - box.max.y) / scale);
  std::vector<int> downs;
  std::vector<Rect> places;
  const auto offer = [&](int down) {
    downs.push_back(down);
    places.push_back({box.min + Vec2(0, down * scale), box.max + Vec2(0, down * scale)});
  };
  for (int step = 0; step <= std::max(mostUp, kMostDown); step += kStepDown) {
    for (const int down : {-step, step}) {
      if (down < -mostUp || down > kMostDown || (step == 0 && down > 0)) continue;
      offer(down);
    }
  }
  const std::vector<InPlay> keepClear = whatToLeaveClear();
  std::size_t chosen = clearestToRead(places, keepClear);
  if (readCoverOf(places[chosen], keepClear) > 0) {
    const std::size_t nearCount = places.size();
    for (int down = kMostDown + kStepDown; down <= lowest; down += kStepDown) offer(down);
    const std::span<const Rect> further = std::span<const Rect>(places).subspan(nearCount);
    const std::size_t below = further.empty() ? 0 : clearestToRead(further, keepClear);
    if (!further.empty() && readCoverOf(further[below], keepClear) == 0) chosen = nearCount + below;
  }
  coveredWhenPlaced = coverOf(places[chosen], keepClear);
  beneathAtLastLook.clear();
  anchor->setOffset(*home - Vec2(0, downs[chosen]));
}

Task WordTipWin::countDown() {
  while (millisecondsLeft > 0) {
    millisecondsLeft -= kTickMilliseconds;
    co_await waitSeconds(kTickSeconds);
  }
  node().destroy();
}

}  // namespace pelundo
