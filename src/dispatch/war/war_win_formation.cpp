// The dispatch window's formation box: the choice of a formation, who stands where, and the positions' bonuses.

#include "app/amounts.h"
#include "app/colors.h"
#include "app/dialogs.h"
#include "app/names.h"
#include "app/names/app.h"
#include "app/names/shop.h"
#include "app/state/navigation.h"
#include "dispatch/formation/tactics.h"
#include "dispatch/war/war_win.h"
#include "engine/gesture.h"
#include "protocol/present.h"
#include "tables/formation_config.h"
#include "texts/dispatch/war.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

// Lets the player pick a formation and drag ships between its positions, and shows what the
// tactics placed there give. getFormationList must come first: it cleans and sorts the reply that
// the rest reads through `formations`, then draws the chosen formation. Positions and slots share
// their indexes, so a marker dropped on another position swaps the captains of two slots. That
// redraws slots and board, and asks for the cost again.
constexpr int kFormations = 5;
constexpr int kFormationActivity = 1;
// Scales the formation's coordinates to the board: a place at (100, 50) lands at (80, 40).
constexpr float kPictureScale = 0.8F;
// How far from a position's own point a marker may be dropped and still count, measured in the
// space that holds the positions.
constexpr float kDropReach = 75;
constexpr int kSmallestSet = 3;
constexpr int kSetSizes = 3;

// A formation's place names the slot of the same number.
static_assert(kPositionCount == WarWin::kSlots);

std::string positionPath(int index) { return concat("formationBox/formationPanel/position", index + 1); }

std::string typePath(int id) { return concat("formationBox/typeBox/typeList/typeBt", id); }

constexpr char kTypeList[] = "formationBox/typeBox/typeList";

/// A ship's marker, which follows a drag and then springs back to its position.
class Marker final : public Component {
 public:
  Callback<Vec2> onDrop;  ///< Gets the point in the space of the positions.

 private:
  // While dragged, the marker follows the pointer in its position's space; at the end it returns
  // to that position's origin. The drop is reported in the space one level up, where dropMarker
  // can compare it with the positions themselves.
  bool onGesture(const Gesture& gesture) override {
    if (!gesture.isDrag()) return false;
    const bool isDropped = gesture.kind == Gesture::Kind::DragEnd;
    Node& position = *node().parent();
    node().depth = isDropped ? 0 : 1;
    node().setPosition(isDropped ? Vec2{} : position.fromScreen(gesture.position));
    if (isDropped) onDrop(position.parent()->fromScreen(gesture.position));
    return true;
  }
};

/// What a set of so many tactics of one kind adds to each of them.
float setBonusRate(const List<Ref<proto_formation_set_info>>& sets, int size) {
  // The last set that fits wins, which relies on getFormationList having sorted the sets by num.
  // With sets of 3, 4 and 5 giving 10, 20 and 30 percent, a size of 4 passes the first two and
  // gives 0.2; a size of 2 gives 0.
  float rate = 0;
  for (int index = 0; index < std::min(sets.size(), kSetSizes); ++index) {
    if (sets[index]->num >= kSmallestSet && sets[index]->num <= size) rate = ratio(sets[index]->eff_num, 100);
  }
  return rate;
}

}  // namespace

void WarWin::bindFormationBox() {
  onTap(*infoBox->get("formationBt"), [this] {
    // Without a formation to draw, the box stays shut.
    if (!nowFormationVo()) return;
    // A tip that is still up, such as the one that names the leader, would lie over the board's top.
    Windows::close(WinName::WordTipWin);
    setActive(kTypeList, false);
    setActive("formationBox", true);
    showFormationInfo();
  });
  for (const char* way : {"formationBox/confirmBt", "formationBox/closeBt", "formationBox/clickBox"}) {
    onTap(way, [this] { setActive("formationBox", false); });
  }
  onTap("formationBox/typeBox/typeBt", [this] { setActive(kTypeList, !get(kTypeList)->active()); });
  // The bonuses show for as long as the button is held down.
  onPress("formationBox/lookBt", [this](bool isPressed) { setActive("formationBox/attrBox", isPressed); });
  for (int id = 1; id <= kFormations; ++id) onTap(typePath(id), [this, id] { tapFormation(id); });
  for (int index = 0; index < kSlots; ++index) {
    get(positionPath(index) + "/rigBt")->attach<Marker>()->onDrop = {
        this, [this, index](Vec2 point) { dropMarker(index, point); }};
  }
}

// Keeps the reply and draws the formation that was already chosen, so a fresh list does not change
// the player's choice.
void WarWin::getFormationList(Ref<recv_get_team_formation_list> reply) {
  // Formations, places and sets that the lists hold absent are left out, and so are places off the board: a place
  // names the slot whose ship it shows.
  formations = std::move(reply);
  formations->formation_list = present(formations->formation_list);
  for (const auto& formation : formations->formation_list) keepOnBoard(formation);
  formations->set_list = present(formations->set_list);
  // Ascending order is what lets setBonusRate end on the largest set that is filled.
  formations->set_list.sortBy([](const auto& set) { return set->num; });
  chooseFormation(nowFormationId);
}

// Formation 1 is open to everyone and the others up to formations->num: with num 3, taps on 1 to 3
// choose, while 4 and 5 offer to unlock. Before the list has arrived a tap does nothing.
void WarWin::tapFormation(int id) {
  if (!formations) return;
  if (id == 1 || id <= formations->num) {
    setActive(kTypeList, false);
    return chooseFormation(id);
  }
  const auto showOffer = [this] {
    Common::autoOpenActivityType = kFormationActivity;
    leaveFor(WinName::ActivityWin);
  };
  IncClass::confirmWin(Inter(text::AskUnlockFormation), {this, showOffer});
}

// Reads `formations` without a check, so the reply must be there; both callers in this file see to
// that.
void WarWin::chooseFormation(int id) {
  nowFormationId = id;
  for (int each = 1; each <= kFormations; ++each) {
    const bool isLocked = formations->num < each;
    setState(typePath(each), each == id ? LookState::On : isLocked ? LookState::Locked : LookState::Off);
    setText(typePath(each) + "/typeLab", formation_config::GetObj(each)->Name());
    setActive(typePath(each) + "/typeLab", !isLocked);
    setActive(typePath(each) + "/lockLab", isLocked);
  }
  const std::string name = formation_config::GetObj(id)->Name();
  setText("formationBox/typeBox/typeBt/btLab", name);
  setInfo("formationBt/nameLab", name);
  showFormationInfo();
}

// Null before the list arrives, and also when the list lacks the chosen id, so callers have to
// test the result.
Ref<proto_formation_info> WarWin::nowFormationVo() const {
  if (!formations) return nullptr;
  return formations->formation_list.find([this](const auto& each) { return each->id == nowFormationId; });
}

void WarWin::showFormationInfo() {
  const auto formation = nowFormationVo();
  if (!formation) return;
  for (const auto& place : formation->posi_list) {
    // The place's number is used as a slot index as it stands, which is why places off the board
    // were removed on arrival.
    const Card row = slots[place->position]->fromHero;
    const std::string path = positionPath(place->position);
    get(path)->setPosition(kPictureScale * Vec2(place->x, place->y));
    setActive(path + "/rigBt/rigImg", static_cast<bool>(row));
    if (row) setSprite(path + "/rigBt/rigImg", row->rigGoodsVo->rigPic);
  }
  showFormationBonuses(*formation);
}

void WarWin::showFormationBonuses(const proto_formation_info& formation) {
  List<Ref<Goods>> tactics;
  tactics.resize(kSlots);
  for (const auto& place : formation.posi_list) {
    // A goods id of 0 marks a place without a tactic; its row then shows "-" twice.
    if (place->goods_info && place->goods_info->goods_id != 0)
      tactics[place->position] = IncClass::getGoodsVo(place->goods_info);
  }
  for (int index = 0; index < kSlots; ++index) {
    const Ref<Goods> tactic = tactics[index];
    std::string name = "-";
    std::string value = "-";
    if (tactic && !tactic->effList.empty()) {
      const EquipEff& effect = tactic->effList.front();
      // The tactic counts itself among its kin, so three of one kind give a size of 3, the least
      // that earns a set bonus.
      const auto kin =
          tactics.filter([&](const auto& other) { return other && other->miniSortId == tactic->miniSortId; });
      const float rate = setBonusRate(formations->set_list, kin.size());
      name = effect.eff_name;
      value = effect.eff_str;
      // The bonus is a share of the tactic's own effect: a rate of 0.2 on an eff_num of 0.05
      // passes 1 to showPercent.
      if (rate > 0)
        value +=
            " " + colored(ColorType::Green, concat("+(", IncClass::showPercent(rate * effect.eff_num * 100, 1), ")"));
    }
    setText(concat("formationBox/attrBox/attrInfo", index + 1, "/nameLab"), name);
    setText(concat("formationBox/attrBox/attrInfo", index + 1, "/numLab"), value);
  }
}

// The first position within reach takes the drop. An empty slot there simply receives the captain,
// and dropping a marker back on its own position changes nobody's place. Out of reach of them all,
// nothing happens, as the marker has already sprung back.
void WarWin::dropMarker(int position, Vec2 point) {
  if (!slots[position]->fromHero) return;
  for (int other = 0; other < kSlots; ++other) {
    if (glm::distance(get(positionPath(other))->position(), point) > kDropReach) continue;
    // Only the captains change places. The cost is asked for again because their order decides who
    // leads.
    std::swap(slots[position]->fromHero, slots[other]->fromHero);
    drawSlots();
    showFormationInfo();
    return sendNeedBattleRes();
  }
}

}  // namespace pelundo
