/*
 * Draws the formation board, takes the player's changes to it and sends them to the server. The
 * list reply fills formations_, and showFormation then draws the chosen entry: markers, attribute
 * rows, set bonus and red points. A drag or a first choice runs the other way, from the markers
 * through sendPlaces into both the request and the cached places. nowFormationVo must stay the
 * same object as its entry in formationVos, since edits are written through it. nowPosition_
 * carries the tapped or dragged position over to the boxes.
 */
#include "dispatch/formation/formation_win.h"

#include <fmt/format.h>

#include <cmath>

#include "app/amounts.h"
#include "app/attributes.h"
#include "app/colors.h"
#include "app/dialogs.h"
#include "app/names/shop.h"
#include "app/state/navigation.h"
#include "engine/gesture.h"
#include "protocol/present.h"
#include "support/numbers.h"
#include "tables/formation_config.h"
#include "texts/dispatch/formation.h"
#include "texts/dispatch/war.h"
#include "ui/button.h"

namespace pelundo {
namespace {

constexpr int kFormationCount = 5;
// Sets of 3, 4 and 5 map to icon tiers 1, 2 and 3: the count less kSmallestSet plus 1.
constexpr int kSmallestSet = 3;
constexpr int kLargestSet = 5;
constexpr int kSetRows = 3;
constexpr int kFormationOfferTab = 1;
// The board is an ellipse, not a rectangle: x may run from -395 to 365 and y from -220 to 260, but
// not both to their ends at once.
constexpr Vec2 kBoardCentre{-15, 20};
constexpr Vec2 kBoardHalfAxes{380, 240};

// Scales the offset by the half axes, so that a reach of 1 is the rim. A place beyond it is pulled
// straight back towards the centre: (745, 20) has the offset (760, 0) and the reach 2, and becomes
// (365, 20).
Vec2 keptOnBoard(Vec2 place) {
  const Vec2 offset = place - kBoardCentre;
  const float reach = std::hypot(offset.x / kBoardHalfAxes.x, offset.y / kBoardHalfAxes.y);
  return reach > 1 ? kBoardCentre + offset / reach : place;
}

std::string tabPath(int number) { return fmt::format("formationBt{}", number); }

std::string setIcon(int tier, bool isLit) { return fmt::format("Icon_Buff_{}_{}", tier, isLit ? 1 : 0); }

}  // namespace

void FormationWin::created() {
  // Sets the level limit that isAllowUp compares with, before any red point is worked out.
  Formations::findMaxLv();
  // The nodes are numbered from 1, the positions from 0. markers_ is filled in this order, so its
  // index is the position itself.
  for (int position = 0; position < kPositionCount; ++position) {
    const auto marker = get(fmt::format("board/position{}", position + 1));
    markers_.push_back(marker->ensure<View>());
    onTap(*marker, [this, position] { chooseFormationPosition(position); });
    marker->setOnDrag({this, [this, position](const Gesture& gesture) { dragMarker(position, gesture); }});
  }
  for (int number = 1; number <= kFormationCount; ++number) {
    setText(tabPath(number) + "/btLab", formation_config::GetObj(number)->Name());
    onTap(tabPath(number), [this, number] { chooseFormation(number); });
  }
  // Fills kinds_, which refreshRedPoint and the overview box walk, so it has to run before the
  // first reply is shown.
  bindBoxes();
}

void FormationWin::started() { Net::send(send_get_formation_list{}); }

// Dragging and drawing already clamp the markers; doing it on each update as well brings back a
// marker that was moved in some other way.
void FormationWin::onUpdate() {
  for (const auto& marker : markers_) marker->node().setPosition(keptOnBoard(marker->node().position()));
}

// Redraws just the boxes that are open. The overview is listed again with its present kind, so its
// scroll position stays, while an open view box comes back with its upgrade panel showing.
void FormationWin::refreshData() {
  BaseUI::refreshData();
  if (get("showAllBox")->active()) listKind(nowChooseTacticsType);
  if (get("viewBox")->active()) showViewBox(true);
}

// Loading a tactic and moving a marker are both answered with one whole formation, so the two
// replies share a handler.
void FormationWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_formation_list& reply) { showList(reply); },
      [this](const recv_load_formation& reply) { replaceFormation(reply.formation_info); },
      [this](const recv_edit_formation& reply) { replaceFormation(reply.formation_info); });
}

void FormationWin::showList(const recv_get_formation_list& reply) {
  formations_.upNeedGameMoney = reply.need_formation_fusion;
  // Formations, places and sets that the lists hold absent are left out, and so are places off the board.
  formations_.formationVos = present(reply.formation_list);
  // Places are filtered before anything is drawn, because they index markers_ and the request list
  // without a further check.
  for (const auto& formation : formations_.formationVos) keepOnBoard(formation);
  groupVos = present(reply.set_list);
  // showSetBonus lets each lit row overwrite the one before, so the rows must run from the
  // smallest set to the largest.
  groupVos.sortBy([](const auto& set) { return set->num; });
  unlockedCount_ = reply.num;
  for (int number = 1; number <= kFormationCount; ++number) {
    setActive(tabPath(number) + "/btLab", number <= unlockedCount_);
    setActive(tabPath(number) + "/lockImg", number > unlockedCount_);
  }
  // The new list holds new objects. The shown formation is looked up again by id, and becomes
  // absent if its id is gone, which leads to the first formation below.
  if (auto& shown = formations_.nowFormationVo) {
    shown = formations_.formationVos.find([&](const auto& each) { return each->id == shown->id; });
  }
  if (formations_.nowFormationVo) {
    showFormation();
  } else {
    chooseFormation(1);
  }
  refreshData();
}

void FormationWin::replaceFormation(const Ref<proto_formation_info>& formation) {
  auto& shown = formations_.nowFormationVo;
  if (!formation || !shown) return;
  keepOnBoard(formation);
  // Kept even when the player has moved on to another formation: the free copies are counted over all of them. A
  // formation of an id that the list does not hold has no place in it.
  auto& kept = formations_.formationVos;
  const int place = kept.findIndex([&](const auto& each) { return each->id == formation->id; });
  if (place >= 0) kept[place] = formation;
  // A reply for a formation that is not shown can still change how many copies are free, and with
  // that the red points, but not the board.
  if (formation->id != shown->id) return refreshRedPoint();
  // The list and the shown formation must share one object, or the places that sendPlaces caches
  // would miss the list.
  shown = formation;
  showFormation();
}

void FormationWin::chooseFormation(int number) {
  if (formations_.formationVos.empty()) return;
  // Formation 1 can be chosen even with an unlocked count of 0, since the limit is then max(0, 1)
  // = 1. A higher number leads to the offer to unlock it.
  if (number > std::max(unlockedCount_, 1)) {
    const auto showOffer = [this] {
      Common::autoOpenActivityType = kFormationOfferTab;
      openWindow(WinName::ActivityWin);
      closeWin();
    };
    return IncClass::confirmWin(Inter(text::AskUnlockFormation), {this, showOffer});
  }
  // Each tab shows the formation of its number, which the list may not hold.
  const auto chosen = formations_.formationVos.find([number](const auto& each) { return each->id == number; });
  if (!chosen) return;
  // The tabs switch only once the formation is found, so a number that the list lacks leaves the
  // former tab lit.
  for (int each = 1; each <= kFormationCount; ++each) {
    setOn(tabPath(each), each == number);
  }
  formations_.nowFormationVo = chosen;
  showFormation();
  // A formation without is_have is sent at once with the places just drawn. sendPlaces calls
  // showFormation and not this method, so one choice sends it once.
  if (!formations_.nowFormationVo->is_have) sendPlaces();
}

// Needs a shown formation, which the callers check. A position that posi_list lacks keeps its
// marker place and attribute row from before.
void FormationWin::showFormation() {
  const TacticGroup group = largestGroup(*formations_.nowFormationVo);
  const int bonusPercent = showSetBonus(group);
  for (const auto& place : formations_.nowFormationVo->posi_list) {
    markers_[place->position]->node().setPosition(keptOnBoard(Vec2(place->x, place->y)));
    const Tactic tactic = tacticAt(*place);
    EquipEff effect = effectOf(tactic);
    // Only tactics of the largest group's kind gain the bonus. A bonus above 0 implies that
    // group.first is present, so the order of the tests guards that read.
    if (tactic && bonusPercent > 0 && tactic->MiniSortId == group.first->MiniSortId) {
      effect.eff_str +=
          " " + colored(ColorType::Green, concat("+(", IncClass::showPercent(bonusPercent * effect.eff_num, 1), ")"));
    }
    const std::string row = fmt::format("attrList/attrInfo{}/", place->position + 1);
    setText(row + "attrNameLab", effect.eff_name);
    setText(row + "attrNumLab", effect.eff_str);
  }
  setActive("board", true);
  refreshRedPoint();
  // The tactic in the open box may have been replaced by the reply that led here.
  if (get("viewBox")->active()) showViewBox(true);
}

/// Gives the bonus, in percent, of the largest set that the group completes. Without a tactic the rows stay as they
/// were.
int FormationWin::showSetBonus(const TacticGroup& group) {
  setActive("buffBt", group.count >= kSmallestSet);
  // The count is capped at 5 before it becomes a tier: 3 gives 1, 4 gives 2, and 5 or more gives
  // 3.
  if (group.count >= kSmallestSet)
    setSprite("buffBt", setIcon(std::min(group.count, kLargestSet) - kSmallestSet + 1, true));
  if (!group.first) return 0;
  const auto effects = IncClass::getAttribByFormation(group.first->Id);
  int bonusPercent = 0;
  // With sets of 3, 4 and 5 and a group of 4, rows 1 and 2 are lit and the bonus is that of row 2.
  // Bonuses replace each other and do not add up. Rows beyond the list's size are not touched.
  for (int row = 1; row <= std::min(kSetRows, groupVos.size()); ++row) {
    const proto_formation_set_info& set = *groupVos[row - 1];
    const bool isLit = set.num >= kSmallestSet && set.num <= kLargestSet && group.count >= set.num;
    if (isLit) bonusPercent = set.eff_num;
    const std::string path = fmt::format("buffBox/tacticsInfoList/tacticsImg{}", row);
    // An unlit row takes its tier from its row number, a lit one from the size of its set.
    setSprite(path, isLit ? setIcon(set.num - kSmallestSet + 1, true) : setIcon(row, false));
    if (effects.empty()) continue;
    const std::string line =
        Inter(text::TacticSetBonus, effects.front().eff_name, IncClass::showPercent(toText(set.eff_num)));
    setText(path + "/infoLab", colored(isLit ? ColorType::Yellow : ColorType::WhiteGray, line));
  }
  return bonusPercent;
}

void FormationWin::refreshRedPoint() {
  // Worked out once for the whole table, then looked up per kind.
  const auto fusable = allTactics().filter([this](Tactic tactic) { return formations_.canFuse(tactic); });
  bool canFuseAny = false;
  // Entry and kind share an index, because bindBoxes fills kinds_ in the order of the entries.
  for (int index = 0; index < kinds_.size(); ++index) {
    const bool canFuse = fusable.any([&](Tactic tactic) { return tactic->MiniSortId == kinds_[index]; });
    get("showAllBox/kindList")->child(index)->get("redPoint")->setActive(canFuse);
    canFuseAny = canFuseAny || canFuse;
  }
  setActive("showAllBt/redPoint", canFuseAny);
  // The points of the overview need no formation, those of the markers do.
  if (!formations_.nowFormationVo) return;
  for (const auto& place : formations_.nowFormationVo->posi_list) {
    View& marker = *markers_[place->position];
    const Tactic tactic = tacticAt(*place);
    marker.setActive("addBt", !tactic);
    marker.setActive("tacticsImg", static_cast<bool>(tactic));
    // Both tests accept an absent tactic: an empty position can have a better one, but cannot
    // rise.
    marker.setActive("redPoint", formations_.isHaveBetter(tactic) || formations_.isAllowUp(tactic));
    if (tactic) showTactic(marker, "tacticsImg", tactic);
  }
}

void FormationWin::dragMarker(int position, const Gesture& gesture) {
  nowPosition_ = position;
  // Moves are only drawn. The end of the drag sends the last drawn place, so one drag makes one
  // request.
  if (gesture.kind == Gesture::Kind::DragEnd) return sendPlaces();
  markers_[position]->node().setPosition(keptOnBoard(get("board")->fromScreen(gesture.position)));
}

// Sends the places of all positions, read back from the markers, even if only one has moved.
void FormationWin::sendPlaces() {
  const auto formation = formations_.nowFormationVo;
  if (!formation) return;
  send_edit_formation request{.id = formation->id};
  for (int position = 0; position < kPositionCount; ++position) {
    const Vec2 place = markers_[position]->node().position();
    request.posi_list.push_back(makeRef(proto_formation_posi_info{position, toInt(place.x), toInt(place.y)}));
  }
  // The cached places are set without waiting for the reply, as showFormation below would
  // otherwise put the markers back. The request was filled in the order of the positions, so a
  // position is its index there.
  for (const auto& cached : formation->posi_list) {
    cached->x = request.posi_list[cached->position]->x;
    cached->y = request.posi_list[cached->position]->y;
  }
  Net::send(request);
  showFormation();
}

// A filled position opens the view box with its hint, an empty one goes straight to the list of
// tactics to load.
void FormationWin::chooseFormationPosition(int position) {
  if (!formations_.nowFormationVo) return;
  nowPosition_ = position;
  if (chosenTactic()) return showViewBox(false);
  showChangeBox();
}

// Needs a shown formation. Absent both for an empty position and for one that the formation does
// not list.
Tactic FormationWin::chosenTactic() const {
  const auto& places = formations_.nowFormationVo->posi_list;
  const auto place = places.find([this](const auto& each) { return each->position == nowPosition_; });
  return place ? tacticAt(*place) : Tactic{};
}

}  // namespace pelundo
