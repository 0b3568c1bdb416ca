#include "app/notices.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <span>

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "app/contracts/base.h"
#include "app/contracts/fleet.h"
#include "app/item_goods.h"
#include "app/main.h"
#include "app/openers.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/player.h"
#include "app/window_changes.h"
#include "app/windows.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "support/log.h"
#include "ui/clear_place.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr float kQueuePauseSeconds = 0.3F;
constexpr float kListPauseSeconds = 0.6F;
constexpr float kBannerSeconds = 1.5F;
constexpr int kRareCaptainRank = 3;
/// The height of a notice's cell in the list, in design pixels.
constexpr float kNoticeHeight = 52;
/// The room that the first notices take at the bottom of their list, in design pixels: three of them.
constexpr float kStandingHeight = 3 * kNoticeHeight;
/// The steps, in design pixels, in which the list looks for a clear place.
constexpr Vec2 kNoticeStep{40, kNoticeHeight};
constexpr int kMostUpOrDown = 3;
/// How far, in design pixels, the list moves from its place in steps so that its notices meet the edge of a card that
/// they lie across, rather than leave or cover a sliver of it.
constexpr float kMostNudge = 16;

/// How many of the queue's pauses the list keeps being placed again after a window beneath it has opened or closed:
/// long enough for a window to come in or go, as its scale and fade run.
constexpr int kPlacingsAfterChange = 4;

/// Where the layout puts the list of notices, and how many may stand in it at once where it stands now.
struct NoticeListHome final : Component {
  explicit NoticeListHome(Vec2 at) : at(at) {}
  Vec2 at;
  int fits = 1;
  /// The windows' openings and closings that the list was last placed for.
  std::uint64_t windowsSeen = Windows::openingsAndClosings();
  int placingsLeft = 0;
};

/// What the notices keep clear of: what the player is busy with in the uppermost window beneath them, those standing in
/// the list and those rising alike, and the floating tip.
std::vector<InPlay> keptClear() {
  const Node* const notices[] = {Main::Instance->tipsGoodsList->parent()->parent().get(),
                                 Main::Instance->movieLayer.get()};
  std::vector<InPlay> keepClear = inPlay(stage(), notices);
  if (const Handle<Node> tip = Main::Instance->node().find("WordTipWin/AnchorTop/plate")) {
    keepClear.push_back({tip->screenBox(), kNoticeWeight});
  }
  return keepClear;
}

/// How far, in screen pixels, a box may go up before it meets the first thing in play above it that lies across its
/// width. What it lies over already, as the plate beneath the list, does not stop it.
float clearRoomAbove(const Rect& box, std::span<const InPlay> keepClear) {
  float ceiling = -std::numeric_limits<float>::infinity();
  for (const InPlay& each : keepClear) {
    const bool across = each.box.min.x < box.max.x && each.box.max.x > box.min.x;
    if (across && each.box.max.y <= box.min.y) ceiling = std::max(ceiling, each.box.max.y);
  }
  return box.min.y - ceiling;
}

/// What the notices keep clear of in this frame, measured once however many of them rise.
struct KeptClearThisFrame final : Component {
  std::int64_t frame = -1;
  std::vector<InPlay> boxes;
};

/// What notices that stand in the list keep clear of: over the base, with no window open but the HUD, the player is
/// busy with the ground beneath the HUD too, and the names and buttons on it count besides the HUD's own. Notices that
/// rise and fade pass over them.
std::vector<InPlay> keptClearOfStanding() {
  std::vector<InPlay> keepClear = keptClear();
  std::ranges::copy(groundInPlay(), std::back_inserter(keepClear));
  return keepClear;
}

std::span<const InPlay> keptClearThisFrame() {
  Node& layer = *Main::Instance->movieLayer;
  if (!layer.component<KeptClearThisFrame>()) layer.attach<KeptClearThisFrame>();
  KeptClearThisFrame& kept = *layer.component<KeptClearThisFrame>();
  if (kept.frame != stage().frameCount()) {
    kept.boxes = keptClear();
    kept.frame = stage().frameCount();
  }
  return kept.boxes;
}

void placeOnWindowsChange();

/// Whether the box lies partly on the largest plate in play, the window's own, and partly off it, across its edge.
bool liesAcrossTheWindowsEdge(const Rect& box, std::span<const InPlay> keepClear) {
  const auto area = [](const InPlay& each) { return each.box.width() * each.box.height(); };
  const auto plate = std::ranges::max_element(keepClear, {}, area);
  return plate != keepClear.end() && plate->box.overlaps(box) && !plate->box.contains(box);
}

/// A notice that stands in the main object's list for a moment, then leaves it and floats away, no higher than what
/// lies above it in play, so that it passes over no button or text that the player may be aiming at.
class Notice : public View {
 public:
  /// A new notice pushes the list up, so those that have left it make room too; one that has no room left to give
  /// goes at once, as it would have faded before long.
  static void makeRoom(float height) {
    for (const auto& rising : rowsOf<Notice>(Main::Instance->movieLayer)) {
      if (rising->node().position().y + height > rising->highest) {
        rising->node().destroy();
      } else {
        rising->moveUp(height);
      }
    }
  }

 protected:
  explicit Notice(float riseDistance) : riseDistance(riseDistance) {}

 private:
  static constexpr float kStandSeconds = 1.2F;
  static constexpr float kRiseSeconds = 1.2F;
  static constexpr float kLastAlpha = 0.4F;
  static constexpr std::string_view kPlate = "plate";

  void onStart() override {
    after(kStandSeconds, [this] { leaveList(); });
  }

  /// The plate stays solid, so that nothing behind shows through; what is on it fades.
  void leaveList() {
    windowsAtRise = Windows::openingsAndClosings();
    node().setParent(Main::Instance->movieLayer, Node::Keep::WorldPlace);
    highest = node().position().y + roomToRise(keptClear());
    for (const Handle<Node>& part : node().children()) {
      if (part->name() != kPlate) tween::fade(*part, kLastAlpha, kRiseSeconds);
    }
    node().destroyAfter(kRiseSeconds);
    isRising = true;
  }

  void onUpdate() override {
    if (!isRising) placeOnWindowsChange();
    // A window that has opened or closed since the notice left the list may lie beneath it now: rather than lie across
    // the edge of the window's plate, it goes at once, as it would have faded before long.
    if (isRising && Windows::openingsAndClosings() != windowsAtRise &&
        liesAcrossTheWindowsEdge(node().screenBox(), keptClearThisFrame())) {
      return node().destroy();
    }
    if (isRising) {
      // The window beneath may have changed since the notice left the list: what stands above it now stops it too.
      highest = std::min(highest, node().position().y + roomToRise(keptClearThisFrame()));
      moveUp(std::min({riseDistance / kRiseSeconds * stage().frameSeconds(), roomAbove(),
                       std::max(highest - node().position().y, 0.0F)}));
    }
  }

  /// How far the notice may rise, in its parent's units.
  float roomToRise(std::span<const InPlay> keepClear) const {
    const Rect box = node().screenBox();
    const float room = clearRoomAbove(box, keepClear);
    if (std::isinf(room)) return room;
    const Node& layer = *node().parent();
    return layer.fromScreen({box.centre().x, box.min.y - room}).y - layer.fromScreen({box.centre().x, box.min.y}).y;
  }

  /// Goods rise faster than help, so one that comes up under another waits there rather than covering it.
  float roomAbove() const {
    const auto edge = [](const Node& notice, float side) { return notice.position().y + side * notice.size().y / 2; };
    float room = std::numeric_limits<float>::infinity();
    for (const auto& other : rowsOf<Notice>(Main::Instance->movieLayer)) {
      if (other->node().position().y <= node().position().y || &other->node() == &node()) continue;
      room = std::min(room, edge(other->node(), -1) - edge(node(), 1));
    }
    return std::max(room, 0.0F);
  }

  void moveUp(float distance) { node().setY(node().position().y + distance); }

  float riseDistance;
  bool isRising = false;
  /// The windows' openings and closings when the notice left the list.
  std::uint64_t windowsAtRise = 0;
  /// The highest that the notice's middle may come once it has left the list, in its parent's units.
  float highest = std::numeric_limits<float>::infinity();
};

/// The notice of goods gained.
class ItemTipsGoods final : public Notice {
 public:
  ItemTipsGoods() : Notice(150) {}

  void initData(const Goods& goods) {
    setSprite("goodsImg", goods.icon);
    setText("goodsNum", IncClass::showGrouped(goods.num));
  }
};

/// The notice that a member of the guild has helped.
class ItemLeagueHelp final : public Notice {
 public:
  ItemLeagueHelp() : Notice(100) {}

  void initData(const std::string& info) { setText("tipsLab", info); }
};

/// A place where the first notices could stand, and how far it lies from their usual one.
struct NoticePlace {
  Vec2 shift;
  Rect box;
  float distance;
};

/// The places on the screen for the box where the first notices stand, in steps about it, nearest first; of two as
/// near, the one further left.
std::vector<NoticePlace> placesFor(const Rect& standing) {
  const Screen& screen = stage().screen();
  const Vec2 step = kNoticeStep * screen.scale;
  const int across = static_cast<int>(screen.pixels.x / step.x);
  std::vector<NoticePlace> places;
  for (int x = -across; x <= across; ++x) {
    for (int y = -kMostUpOrDown; y <= kMostUpOrDown; ++y) {
      const Vec2 shift = Vec2(x, y) * step;
      const Rect box{standing.min + shift, standing.max + shift};
      if (Rect{Vec2{0}, screen.pixels}.contains(box))
        places.push_back({shift, box, glm::length(shift) + (x > 0) * 0.5F});
    }
  }
  std::ranges::stable_sort(places, {}, &NoticePlace::distance);
  return places;
}

/// With no notice standing, the list goes where the first notices hide nothing of the window that the player is busy
/// with, such as the tabs along its side, nor the floating tip. The notices keep to the list's left, so the box may be
/// as narrow as the first of them, `width` in design pixels (the whole list's when none is given), and as low as the
/// first alone, `height`. Answers whether the place that it found hides a text or a control.
bool placeNoticeList(std::optional<float> width = {}, float height = kStandingHeight) {
  Node& list = *Main::Instance->tipsGoodsList;
  if (!list.component<NoticeListHome>()) list.attach<NoticeListHome>(list.position());
  const Vec2 home = list.component<NoticeListHome>()->at;
  list.setPosition(home);
  const float scale = stage().screen().scale;
  const Rect listBox = list.screenBox();
  const std::vector<NoticePlace> places =
      placesFor({{listBox.min.x, listBox.max.y - height * scale},
                 {width ? std::min(listBox.max.x, listBox.min.x + *width * scale) : listBox.max.x, listBox.max.y}});
  if (places.empty()) return true;
  std::vector<Rect> boxes;
  for (const NoticePlace& place : places) boxes.push_back(place.box);
  const std::vector<InPlay> keepClear = keptClearOfStanding();
  const std::size_t chosen = clearestPlace(boxes, keepClear);
  const Rect& box = boxes[chosen];
  Vec2 shift = places[chosen].shift;
  if (coverOf(box, keepClear) > 0) {
    const Rect firstCell{{box.min.x, box.max.y - kNoticeHeight * scale}, box.max};
    shift += nudgeToEdges(box, firstCell, keepClear, kMostNudge * scale, {Vec2{0}, stage().screen().pixels});
  }
  const Node& parent = *list.parent();
  list.setPosition(home + parent.fromScreen(listBox.min + shift) - parent.fromScreen(listBox.min));
  return coverOf(box, keepClear, kControlWeight) > 0;
}

/// Where the whole list finds no room that hides no text or control, a first notice narrower than the list may yet find
/// some; and where the room of the first three notices hides one everywhere, as over a busy base or a full window, the
/// room of the first alone may not. Where that too hides one everywhere, the place of the first three stands. Plates
/// and backdrops count for nothing here, since a full window lays them under every place.
void placeNarrowly(float width) {
  if (placeNoticeList(width) && placeNoticeList(width, kNoticeHeight)) placeNoticeList(width);
}

/// As many notices may stand in the list as the room beneath what lies above the first of them holds, and at least
/// one; those that come while it is full wait their turn, so that the list never grows over a button. The room is
/// measured again as each comes and as each waits, since the window beneath may have changed since the first.
void countWhatFits() {
  Node& list = *Main::Instance->tipsGoodsList;
  const float cell = kNoticeHeight * stage().screen().scale;
  const Rect listBox = list.screenBox();
  const Rect first{{listBox.min.x, listBox.max.y - cell}, listBox.max};
  const float room = std::min(cell + clearRoomAbove(first, keptClearOfStanding()), listBox.height());
  list.component<NoticeListHome>()->fits = std::max(1, static_cast<int>(room / cell));
}

bool noticeHasRoom() {
  const Node& list = *Main::Instance->tipsGoodsList;
  if (list.children().empty()) return true;
  countWhatFits();
  return list.children().size() < list.component<NoticeListHome>()->fits;
}

/// A notice wider than the first that placed the list moves the list left as far as it would pass the screen's edge.
void keepOnScreen(float width) {
  Node& list = *Main::Instance->tipsGoodsList;
  const Rect listBox = list.screenBox();
  const float over = listBox.min.x + width * stage().screen().scale - stage().screen().pixels.x;
  if (over <= 0) return;
  const Node& parent = *list.parent();
  list.setPosition(list.position() + parent.fromScreen(listBox.min - Vec2{over, 0}) - parent.fromScreen(listBox.min));
}

/// Places the standing notices again as the first of them was placed, to where they hide nothing of what now lies
/// beneath them.
void placeStanding() {
  Node& list = *Main::Instance->tipsGoodsList;
  float widest = 0;
  for (const Handle<Node>& notice : list.children()) widest = std::max(widest, notice->size().x);
  if (placeNoticeList()) placeNarrowly(list.children().front()->size().x);
  keepOnScreen(widest);
  countWhatFits();
}

/// Whether a window has opened or closed since the list was last placed for what lies beneath it.
bool windowsChanged(NoticeListHome& home) {
  if (home.windowsSeen == Windows::openingsAndClosings()) return false;
  home.windowsSeen = Windows::openingsAndClosings();
  home.placingsLeft = kPlacingsAfterChange;
  return true;
}

/// The window beneath notices that stand has opened or closed: they move at once, rather than stay where they kept
/// clear of a window that has gone. A window that opens comes in by a scale and a fade, faint at first, so they are
/// placed again at the next few pauses of the queue too.
void followWindowsBeneath() {
  Node& list = *Main::Instance->tipsGoodsList;
  NoticeListHome* home = list.component<NoticeListHome>().get();
  if (!home) return;
  if (list.children().empty()) {
    home->windowsSeen = Windows::openingsAndClosings();
    home->placingsLeft = 0;
    return;
  }
  if (windowsChanged(*home) || home->placingsLeft > 0) {
    --home->placingsLeft;
    placeStanding();
  }
}

/// At the first frame after a window beneath the standing notices has opened or closed, they move.
void placeOnWindowsChange() {
  Node& list = *Main::Instance->tipsGoodsList;
  NoticeListHome* home = list.component<NoticeListHome>().get();
  if (home && !list.children().empty() && windowsChanged(*home)) placeStanding();
}

template <class Kind, class Content>
void showNotice(std::string_view templateName, std::string_view sound, const Content& content) {
  SoundAction::PlayUISound(sound);
  const bool first = Main::Instance->tipsGoodsList->children().empty();
  const bool covers = first && placeNoticeList();
  const auto notice = addRowFrom<Kind>(templateName, Main::Instance->tipsGoodsList, content);
  if (covers) {
    placeNarrowly(notice->node().size().x);
  } else if (!first) {
    keepOnScreen(notice->node().size().x);
  }
  countWhatFits();
  Notice::makeRoom(notice->node().size().y);
}

void presentCaptain(const Ref<Goods>& captain) {
  if (IncClass::isPresentingNewcomer()) return Common::newHeroList.push_back(captain);
  SoundAction::PlayUISound(SoundName::EmployHeroSuccess);
  if (auto* window = openWindow<INewHeroWin>()) window->initData(captain);
}

template <class T>
T takeFirst(List<T>& queue) {
  T first = queue.front();
  queue.removeAt(0);
  return first;
}

void announceQueued() {
  Main& main = Main::Instance;
  if (!main.getGoodsMovieList.empty() && noticeHasRoom()) IncClass::getItemMovie(takeFirst(main.getGoodsMovieList));
  if (!main.leagueHelpList.empty() && noticeHasRoom()) {
    showNotice<ItemLeagueHelp>("ItemLeagueHelp", SoundName::FinishRepair, takeFirst(main.leagueHelpList));
  }
}

Task getItemMovieList(List<Handle<ItemGoods>> items) {
  for (const Handle<ItemGoods>& item : items) {
    if (!item) {
      logWarning("A row of goods has gone before its turn to fly");
    } else if (!item->goodsVo) {
      logWarning("The goods of {} are unknown", item->node().path());
    } else {
      IncClass::getItemMovie(item->goodsVo);
    }
    co_await waitSeconds(kListPauseSeconds);
  }
}

}  // namespace

Task goodsMovie() {
  while (true) {
    guard("notice", announceQueued);  // one bad notice must not silence all later ones
    guard("notices' place", followWindowsBeneath);
    co_await waitSeconds(kQueuePauseSeconds);
  }
}

void showPowerGain(int gain) {
  constexpr std::string_view kBanner = "ItemChangePower";
  Node& main = Main::Instance->node();
  if (const auto previous = main.find(kBanner)) previous->destroy();

  const auto banner = addTemplate(kBanner, main);
  banner->get<Label>("changeNumLab")->setText(concat("+", IncClass::showGrouped(gain)));
  banner->get("upImg")->setActive(true);
  banner->get("downImg")->setActive(false);
  banner->destroyAfter(kBannerSeconds);
  Main::Instance->setScale();
}

void IncClass::getItemMovie(Ref<Goods> goods) {
  if (goods->goodsSortId == GoodsSort::Hero && goods->rank >= kRareCaptainRank) return presentCaptain(goods);
  if (!noticeHasRoom()) return Main::Instance->getGoodsMovieList.push_back(goods);
  if (goods->num == 0) {
    goods->num = 1;
    logWarning("Goods were received with a count of 0");
  }
  showNotice<ItemTipsGoods>("ItemTipsGoods", SoundName::GetItemSound, *goods);
}

void IncClass::playGetItemMovieList(List<Handle<ItemGoods>> items) {
  Main::Instance->launch(getItemMovieList(std::move(items)));
}

}  // namespace pelundo
