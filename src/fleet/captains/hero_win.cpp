/*
 * Runs the window of the player's captains: a list that can be filtered by kind of ship, and a
 * pane with the details of the chosen captain. Opening it sets the filter and asks for the list;
 * the reply rebuilds the rows, and later pushes refill them in place. A row keeps its record in
 * dataVo along with copies of the values in use, so a changed record must pass through initData
 * before the row shows it. chooseHero sets nowHeroItem, which the pane and the requests work from;
 * it can be empty, so they check it first. The Common values left by the opener steer the first
 * choice and are cleared on closing.
 */
#include "fleet/captains/hero_win.h"

#include <map>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/dialogs.h"
#include "app/goods.h"
#include "app/hints.h"
#include "app/item_data.h"
#include "app/item_goods.h"
#include "app/names.h"
#include "app/names/fleet.h"
#include "app/names/war.h"
#include "app/rows.h"
#include "app/skill_info.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/state/navigation.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "app/window.h"
#include "config/word_filter.h"
#include "protocol/106_dispatch.h"
#include "protocol/present.h"
#include "support/log.h"
#include "tables/rig_type_config.h"
#include "tables/skill_config.h"
#include "texts/fleet/captains.h"
#include "texts/fleet/cards.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr std::string_view kList = "AnchorTopLeft/heroListBox/heroGridBox/heroList";
constexpr std::string_view kListView = "AnchorTopLeft/heroListBox/heroGridBox";
constexpr std::string_view kInfo = "AnchorCenter/mainBox/heroInfoBox/";
constexpr std::string_view kMain = "AnchorCenter/mainBox/";
constexpr std::string_view kRigBox = "AnchorCenter/mainBox/rigBox/";
constexpr std::string_view kBoardBt = "AnchorCenter/mainBox/noRig/boardRigBt";
constexpr std::string_view kNameBox = "changeNameBox/";
constexpr float kBarSeconds = 0.35F;
// The index of a button is the rig_type_id it filters by, and 0 stands for all kinds, so the order
// of the entries matters.
constexpr std::string_view kTypeButtons[] = {"shipSortAllBt", "shipSortBt1", "shipSortBt2",
                                             "shipSortBt3",   "shipSortBt4", "shipSortBt5"};

/// The states in which a captain is out with a fleet; any other but free is some other duty.
bool isAtSea(int state) {
  return state == HeroState::Out || state == HeroState::BusinessTask || state == HeroState::Sneak;
}

/// Completes the records that a captain's row reads, and leaves out the lines that his lists hold absent.
void fillNested(proto_hero_info& record) {
  record.baptize_list = present(record.baptize_list);
  record.passive_skill_list = present(record.passive_skill_list);
  if (!record.user_rig_info) record.user_rig_info = makeRef<proto_rig_info>();
  proto_rig_info& ship = *record.user_rig_info;
  if (!ship.base_info) ship.base_info = makeRef<proto_rig_base_info>();
  if (!ship.army_base_info) ship.army_base_info = makeRef<proto_army_base_info>();
  if (!ship.repair_info) ship.repair_info = makeRef<proto_rig_repair_info>();
}

// The share is a fraction: 0.125 is handed on as 12.5.
std::string effectText(int textId, float share) { return Inter(textId, IncClass::showPercent(share * 100, 2)); }

}  // namespace

void ItemHeroWinHeroList::initData(Ref<proto_hero_info> record) {
  // This has to run first, as the lines below read through the ship record and its repair_info.
  fillNested(*record);
  dataVo = record;
  const proto_rig_info& ship = *record->user_rig_info;
  id = record->user_hero_id;
  rank = record->hero_rank;
  _rigTypeId = record->rig_type_id;
  lv = record->hero_lv;
  heroPic = record->hero_pic;
  state = record->state;
  _nowExp = record->now_exp;
  _maxExp = record->max_exp;
  _userRigId = ship.user_rig_id;
  firePower = ship.power;
  if (ship.rig_id > 0) {
    const auto goods = IncClass::getGoodsVo(GoodsSort::Rig, ship.rig_id);
    rigName = goods->name;
    rigInfo = goods->info;
    rigBigPic = goods->bigPic;
    _rigRank = goods->rank;
  }

  const bool hasShip = _userRigId > 0;
  const std::string typeIcon = rig_type_config::GetObj(_rigTypeId)->RigTypeIcon;
  setSprite("heroIcon", heroPic);
  setText("heroName", IncClass::rankColor(IncClass::getHeroName(record), rank));
  setText("heroLv", IncClass::showLevel(lv));
  setActive("heroRigName", hasShip);
  setText("heroRigName", rigName);
  setActive("rigTypeLab", !hasShip);
  setText("rigTypeLab", rig_type_config::GetObj(_rigTypeId)->Name());
  setSprite("heroRigName/rigTypeIcon", typeIcon);
  setSprite("rigTypeLab/rigTypeIcon", typeIcon);
  // The captain has no ship, but at least one of his kind is free. The red point marks this case
  // and noRigTip the one where none is free, so a shipless row with two free ships shows only the
  // point.
  const bool hasFreeShips = record->rig_type_num >= 1 && record->user_rig_id == 0;
  setActive("redPoint", hasFreeShips);
  setActive("noRigTip", !hasShip && record->rig_type_num == 0);
  // The tips for a captain with a ship depend on his state and on repairs. A free captain whose
  // ship is whole gets freeTip; one on duty whose ship is under repair gets both warTip and
  // repairTip.
  setActive("warTip", hasShip && state != HeroState::Free);
  setText("warTip/stateLab", Inter(isAtSea(state) ? text::CaptainAtSea : text::CaptainBusy));
  const bool isRepairing = ship.repair_info->is_repair;
  setActive("freeTip", hasShip && state == HeroState::Free && !isRepairing && !hasFreeShips);
  setActive("repairTip", hasShip && isRepairing);
}

void HeroWin::created() {
  onTap("AnchorTopRight/addHeroBt", [this] { addHero(); });
  onTap(concat(kMain, "heroInfoBox/washBt"), [this] { showWashBox(); });
  onClick("changeRigBox/closeBt", [this] { closeRigWin(); });
  onTap(kBoardBt, [this] { sendGetRigList(); });
  onTap(concat(kRigBox, "changeRigBt"), [this] { sendGetRigList(); });
  onTap(concat(kRigBox, "leaveRigBt"), [this] { sendUnloadRigList(); });
  onClick(concat(kInfo, "fireBt"), [this] { sendFireHero(); });
  onTap(concat(kInfo, "useExpBt"), [this] { showExpBox(); });
  // The box of the ship list is not among these, because its close button goes through
  // closeRigWin.
  for (const std::string_view box : {"useExpBox", "changeNameBox", "heroWashBox"}) {
    const auto button = get(concat(box, "/closeBt"));
    onClick(*button, [button] { IncClass::closeMiniWin(*button); });
  }
  onTap("changeRigBox/noRigTips/goBt", [this] { openGetResTipsWin(); });
  onTap(concat(kInfo, "changeNameBt"), [this] { showChangeNameBox(); });
  onTap(concat(kNameBox, "changeBt"), [this] { sendChangeHeroName(); });
  onTap(concat(kRigBox, "rigBigImg"), [this] { showRigInfo(); });
  for (int type = 0; type < std::ssize(kTypeButtons); ++type) {
    onClick(concat("AnchorTopLeft/shipSortList/", kTypeButtons[type]), [this, type] { chooseShipSort(type); });
  }
  const auto input = get<Input>(concat(kNameBox, "inputName"));
  // The text is written back only if the filter changed it, so ordinary typing leaves the input
  // untouched.
  input->onChange = {this, [input] {
                       const std::string clean = ReplaceKey::doReplace(input->text());
                       if (clean != input->text()) input->setText(clean);
                     }};
  const auto skill = get(concat(kInfo, "skillBox/skillPic"));
  skill->ensure<ItemData>();
  onPress(*skill, [skill](bool isPressed) { IncClass::desTipWin(*skill, isPressed); });
  washGoodsItem = get("heroWashBox/rightBox/itemGoods")->ensure<ItemGoods>();
  washGoodsItem->removeCollider();
  bindWashTips();
  onTap("heroWashBox/rightBox/washBt", [this] { doWash(); });
  onTap("heroWashBox/leftBox/washSaveBt", [this] { sendWashSave(); });
  onTap("heroWashBox/topBox/helpBt", [this] { showWashHelp(); });
}

void HeroWin::started() {
  for (const std::string_view box : {"heroWashBox", "changeRigBox", "useExpBox", "changeNameBox"})
    setActive(box, false);
  setActive("heroWashBox/leftBox/washSaveBt", false);
  // The filter is set before the list is requested, so the rows made from the reply are shown or
  // hidden by it from the start. An opener that names no kind leaves nowRigTypeId as it was.
  if (Common::autoOpenHeroRigType > 0) nowRigTypeId = Common::autoOpenHeroRigType;
  chooseShipSort(nowRigTypeId);
  Net::send(send_get_hero_list{});
}

void HeroWin::closing() {
  Common::chooseHeroId = 0;
  Common::autoOpenHeroRigType = 0;
  Common::autoOpenHeroRigId = 0;
  // If the war window is open beneath, its list of captains is requested again, since ships or
  // captains may have changed here. A march has a list of its own.
  if (!Windows::isOpen(WinName::WarWin)) return;
  if (Common::battleTypeClient == BattleType::March) {
    Net::send(send_team_expedition_hero_list{});
  } else {
    Net::send(send_team_hero_list{});
  }
}

void HeroWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_hero_list& reply) { getHeroList(reply); },
      [this](const recv_hero_user_rig_list& reply) { getRigList(reply); },
      [this](const recv_hero_ref_hero& push) { refreshHeroInfo(push); },
      [this](const recv_hero_out& reply) { fireHero(reply); },
      [this](const recv_hero_use_exp_item& reply) { useExpBack(reply); },
      [this](const recv_hero_update_name& reply) { changeHeroNameBack(reply); },
      [this](Ref<recv_get_hero_baptize_info> reply) { getHeroWashInfo(reply); },
      [this](const recv_baptize_hero& reply) { getWashBack(reply); },
      [this](const recv_lock_hero_baptize& reply) { lockWashNeedItem(reply); },
      [this](const recv_save_baptize_hero& reply) { saveWashBack(reply); });
}

void HeroWin::getHeroList(const recv_get_hero_list& reply) {
  // Entries that the lists hold absent are left out.
  masterExpList = present(reply.master_list);
  const auto list = get(kList);
  list->destroyChildren();
  allHeroItemVos.clear();
  // The chosen row was destroyed with the others, so the choice is dropped before anything reads
  // it.
  nowHeroItem = {};

  auto captains = present(reply.hero_list);
  captains.sort([](const auto& a, const auto& b) {
    if (a->hero_lv != b->hero_lv) return a->hero_lv > b->hero_lv;
    // At equal level the higher ship id comes first. A shipless captain has id 0 and so follows
    // those with a ship: level 30 with ship 812 stands before level 30 with none.
    return a->user_rig_id > b->user_rig_id;
  });
  _maxHeroNum = reply.max_num;
  if (captains.empty()) {
    // The rows are already cleared, so this shows zero captains against the maximum. Nothing below
    // applies to an empty list.
    showHeroNums();
    return IncClass::confirmWin(Inter(text::AskRecruitFirstCaptain), {this, [this] { openEmployWin(); }});
  }

  addHeroRows(captains);
  showHeroNums();
  // The free ships must be counted before the loop below, which moves rows by rig_type_num.
  setFreeShips(reply.rig_type_list);
  // Shipless captains whose kind of ship is free go to the top, the last of them first.
  for (const auto& row : allHeroItemVos) {
    // Each move to index 0 pushes down the row moved before it. Only the order on screen changes;
    // allHeroItemVos keeps the sorted order.
    if (row->dataVo->rig_type_num > 0 && row->dataVo->user_rig_id == 0) row->node().setSiblingIndex(0);
  }
  chooseOpeningHero();
  resetListScroll();
  if (Common::autoOpenHeroRigType > 0) {
    // Cleared once used, so that another list reply while the window is open does not point at the
    // button again.
    Common::autoOpenHeroRigType = 0;
    IncClass::buttonTip(*get(kBoardBt));
  }
}

/// A row for each captain; a shipless one is named by its kind of ship and its place among the shipless of that kind.
void HeroWin::addHeroRows(const List<Ref<proto_hero_info>>& captains) {
  std::map<int, int> shiplessOfType;
  for (const auto& captain : captains) {
    const auto row = addUpdateHero(captain);
    if (row->_userRigId == 0) {
      // The counter starts at 0 and is raised before use, so the third shipless captain of kind 2
      // is named "ItemHeroListFree2_3".
      row->node().setName(concat("ItemHeroListFree", row->_rigTypeId, "_", ++shiplessOfType[row->_rigTypeId]));
    }
    allHeroItemVos.push_back(row);
  }
}

/// The captain that the opener asked for, at the top, or else the first shipless one shown, or else the first shown.
void HeroWin::chooseOpeningHero() {
  const auto asked = Common::chooseHeroId > 0 ? rowOf(Common::chooseHeroId) : Handle<HeroRow>{};
  if (asked) {
    asked->node().setSiblingIndex(0);
    chooseHero(*asked);
    if (asked->_userRigId == 0) IncClass::buttonTip(*get(kBoardBt));
  } else {
    // Only active rows count here, so the captain chosen is one that the filter shows.
    auto first = allHeroItemVos.find([](const auto& row) { return row->active() && row->_userRigId == 0; });
    if (!first) first = allHeroItemVos.find([](const auto& row) { return row->active(); });
    if (first) chooseHero(*first);
  }
}

/// A captain that the list lacks is left out; he shows at the next opening. So is one that the push holds absent.
void HeroWin::refreshHeroInfo(const recv_hero_ref_hero& push) {
  for (const auto& captain : present(push.hero_list)) {
    if (const auto row = rowOf(captain->user_hero_id)) {
      addUpdateHero(captain, row);
    } else {
      logWarning("The captain {} of a refresh is not in the list", captain->user_hero_id);
    }
  }
  if (nowHeroItem) {
    chooseHero(*nowHeroItem);
    // The open ship list belongs to the chosen captain, whose ship or state the push may have
    // changed, so it is requested anew.
    if (isRigListOpen()) Net::send(send_hero_user_rig_list{nowHeroItem->id});
  }
  setFreeShips(push.rig_type_list);
  // setFreeShips has just altered rig_type_num, on which the red point of the boarding button
  // depends, so the pane is drawn a second time.
  if (nowHeroItem) showHeroInfo();
  if (isExpBoxOpen()) getExpBookItemList();
}

Handle<ItemHeroWinHeroList> HeroWin::addUpdateHero(const Ref<proto_hero_info>& record, Handle<HeroRow> row) {
  // A row that exists already keeps its visibility, its mark and its tap handler; only its values
  // are filled again.
  if (row) {
    row->initData(record);
    return row;
  }
  row = addRowFrom<HeroRow>("ItemHeroWinHeroList", get(kList), record);
  row->setActive(nowRigTypeId == 0 || nowRigTypeId == row->_rigTypeId);
  row->choose(false);
  onTap(row->node(), [this, row] { chooseHero(*row); });
  return row;
}

void HeroWin::setFreeShips(const List<Ref<proto_user_rig_type_num>>& freeShips) {
  for (const auto& row : allHeroItemVos) {
    const auto entry =
        freeShips.find([&](const auto& each) { return each && each->rig_type_id == row->dataVo->rig_type_id; });
    // A kind that the list lacks counts as 0. If it holds only kind 2 with 3 ships, captains of
    // kind 2 get 3 and those of kind 4 get 0, even if they had some before.
    row->dataVo->rig_type_num = entry ? entry->num : 0;
    row->initData(row->dataVo);
  }
}

void HeroWin::showHeroNums() {
  const auto isFamous = [](const auto& rank) { return rank == FamousRank; };
  int famous = 0;
  for (const auto& row : allHeroItemVos) famous += isFamous(row->rank) ? 1 : 0;
  // Famous captains do not count towards the maximum. Twelve rows with two famous ones and a
  // maximum of 20 give "10/20", and 2 in the label of their own.
  setText("AnchorTopLeft/heroNum", concat(allHeroItemVos.size() - famous, "/", _maxHeroNum));
  setText("AnchorTopLeft/superHeroNum", famous);
}

void HeroWin::chooseHero(HeroRow& row) {
  chooseRow(nowHeroItem, row);
  showShipButtons(row);
  showHeroInfo();
}

void HeroWin::showShipButtons(const HeroRow& row) {
  const bool hasShip = row._userRigId >= 1;
  setActive(concat(kRigBox, "changeRigBt"), hasShip);
  setActive(concat(kRigBox, "leaveRigBt"), hasShip);
  setActive(kBoardBt, !hasShip);
}

void HeroWin::showHeroInfo() {
  if (!nowHeroItem) return;
  const HeroRow& row = *nowHeroItem;
  const proto_hero_info& record = *row.dataVo;
  const auto skill = get(concat(kInfo, "skillBox/skillPic"));
  skill->setActive(!record.passive_skill_list.empty());
  setActive(concat(kInfo, "skillBox"), !record.passive_skill_list.empty());
  if (!record.passive_skill_list.empty()) {
    const int skillId = record.passive_skill_list.front()->skill_id;
    // Within this block, row is the skill's table entry and hides the captain's row declared
    // above.
    const auto row = skill_config::GetObj(skillId);
    setSprite(concat(kInfo, "skillBox/skillPic"), concat("Skill_", skillId));
    setText(concat(kInfo, "skillBox/skillPic/nameLab"), row->Name());
    setText(concat(kInfo, "skillBox/skillPic/infoLab"), describeSkill(*record.passive_skill_list.front()));
    skill->ensure<ItemData>()->id = skillId;
  }
  setActive(concat(kInfo, "useExpBt"), row._maxExp > 0);
  setText(concat(kRigBox, "battlePoint"), IncClass::showGrouped(row.firePower));
  setText(concat(kInfo, "heroName"), IncClass::rankColor(IncClass::getHeroName(row.dataVo), row.rank));
  setText(concat(kInfo, "growthNumLab"), Inter(text::CaptainGrowth, int{record.growing_value}));
  setSprite(concat(kInfo, "heroIcon"), row.heroPic);
  setText(concat(kInfo, "heroLv"), IncClass::showLevel(row.lv));
  showExp(row._nowExp, row._maxExp, kBarSeconds);

  const std::string qualities = concat(kInfo, "qualityBox/qualityList/");
  const struct {
    int base, added, textId;
    float share;
  } lines[] = {{record.hero_captain, record.hero_captain_add, text::CaptainCommandEffect, record.captain_eff},
               {record.hero_control, record.hero_control_add, text::CaptainControlEffect, record.control_eff},
               {record.hero_perceive, record.hero_perceive_add, text::CaptainPerceiveEffect, record.perceive_eff}};
  for (int n = 1; n <= 3; ++n) {
    // The widgets count from 1 and the array from 0. A base of 40 with 5 added reads "40(+5)".
    const auto& line = lines[n - 1];
    const std::string path = concat(qualities, "heroQuality", n);
    setText(path, concat(line.base, "(+", line.added, ")"));
    setText(path + "/heroQualityEffect", effectText(line.textId, line.share));
  }
  setText(concat(kInfo, "heroRigSort"), IncClass::getRigTypeName(row._rigTypeId));
  setSprite(concat(kInfo, "heroRigSort/typeIcon"), rig_type_config::GetObj(row._rigTypeId)->RigTypeIcon);

  const bool hasShip = record.user_rig_id > 0;
  setText(concat(kRigBox, "rigName"), hasShip ? row.rigName : "");
  IncClass::setStarImg(*get<Sprite>(concat(kRigBox, "shipRankImg")), row._rigRank);
  setActive(concat(kRigBox, "shipRankImg"), hasShip && row._rigRank > 1);
  setActive(concat(kMain, "rigBox"), row._userRigId > 0);
  setActive(concat(kMain, "noRig"), row._userRigId == 0);
  if (hasShip && !row.rigName.empty()) setSprite(concat(kRigBox, "rigBigImg"), row.rigBigPic);
  setActive(concat(kBoardBt, "/redPoint"), !hasShip && record.rig_type_num > 0);
  showShipButtons(row);
}

/// The experience of the chosen captain, on his bar and on that of the book box.
void HeroWin::showExp(int nowExp, int maxExp, float fillSeconds) {
  // A maxExp of 0 means that there is no further level. The experience is then its own bound, so
  // 500 is shown against 500.
  const int bound = maxExp > 0 ? maxExp : nowExp;
  setText(concat(kInfo, "heroExp"),
          concat(IncClass::showGrouped(nowExp), "/[2CFF72]", IncClass::showGrouped(bound), "[-]"));
  const float share = ratio(nowExp, bound);
  for (const std::string_view path : {concat(kInfo, "heroExpPro"), std::string("useExpBox/topBox/heroExpPro")}) {
    const auto bar = get<Sprite>(path);
    // A bar that would have to shrink starts again from empty. After a new level, going from 90 of
    // 100 to 20 of 200, it drops from 0.9 to 0 and then grows to 0.1.
    if (bar->fill() > share) bar->setFill(0);
    tween::fill(*bar, share, fillSeconds);
  }
}

void HeroWin::chooseShipSort(int rigTypeId) {
  nowRigTypeId = rigTypeId;
  for (int type = 0; type < std::ssize(kTypeButtons); ++type) {
    setOn(concat("AnchorTopLeft/shipSortList/", kTypeButtons[type]), type == rigTypeId);
  }
  for (const auto& row : allHeroItemVos) row->setActive(rigTypeId == 0 || row->_rigTypeId == rigTypeId);
  resetListScroll();
  after("scroll", 0.1F, [this] { get<ScrollView>(kListView)->scrollToStart(); });
}

void HeroWin::resetListScroll() {
  get<Grid>(kList)->reposition();
  get<ScrollView>(kListView)->scrollToStart();
}

void HeroWin::addHero() {
  IncClass::confirmWin(Inter(text::AskOpenRecruitment), {this, [this] { openEmployWin(); }});
}

void HeroWin::openEmployWin() {
  openWindow(WinName::EmployHeroWin);
  closeWin();
}

// Besides answering, this tells the player when the captain is away. It gives the same tip when no
// one is chosen.
bool HeroWin::isChosenFree() const {
  if (nowHeroItem && nowHeroItem->state == HeroState::Free) return true;
  IncClass::tipTextWin(Inter(text::CaptainAway));
  return false;
}

void HeroWin::sendFireHero() {
  if (!nowHeroItem || !IncClass::tipUnlockFun(FunId::isOpenFireHero, 0)) return;
  playButtonSound();
  if (!isChosenFree()) return;
  // The id is copied now, so the confirmation dismisses the captain who was asked about, even if
  // another row is chosen meanwhile.
  const std::int64_t id = nowHeroItem->id;
  IncClass::confirmYesWin(Inter(text::AskDismissCaptain), {this, [id] { Net::send(send_hero_out{id}); }});
}

void HeroWin::fireHero(const recv_hero_out& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  if (const auto row = rowOf(reply.user_hero_id)) {
    // The choice is dropped before its row is destroyed, and only if it was this captain.
    if (nowHeroItem && nowHeroItem->id == row->id) nowHeroItem = {};
    allHeroItemVos.remove(row);
    row->node().destroy();
  }
  get<Grid>(kList)->reposition();
  showHeroNums();
  const auto list = get(kList);
  if (list->childCount() > 0) {
    // The next choice follows the order on screen, which can differ from allHeroItemVos since rows
    // are moved to the top.
    if (const auto first = list->child(0)->component<HeroRow>()) chooseHero(*first);
  }
}

void HeroWin::showChangeNameBox() {
  if (!nowHeroItem) return;
  if (nowHeroItem->rank == FamousRank) return IncClass::tipTextWin(Inter(text::FamousNameFixed));
  setActive("changeNameBox", true);
  setSprite(concat(kNameBox, "heroIcon"), nowHeroItem->heroPic);
  get<Input>(concat(kNameBox, "inputName"))->setText(IncClass::getTypedHeroName(nowHeroItem->dataVo));
}

void HeroWin::sendChangeHeroName() {
  const std::string name = get<Input>(concat(kNameBox, "inputName"))->text();
  // An empty name or one with an ampersand is refused without a message, and the box stays open
  // for another try.
  if (!nowHeroItem || name.empty() || name.find('&') != std::string::npos) return;
  // The box is only hidden. Its input keeps the text, which changeHeroNameBack reads once the
  // server agrees.
  setActive("changeNameBox", false);
  Net::send(send_hero_update_name{nowHeroItem->id, ReplaceKey::doReplace(name)});
}

void HeroWin::changeHeroNameBack(const recv_hero_update_name& reply) {
  if (!IncClass::getBackResult(reply.result) || !nowHeroItem) return;
  nowHeroItem->dataVo->stored_hero_name = get<Input>(concat(kNameBox, "inputName"))->text();
  setText(concat(kInfo, "heroName"), IncClass::getHeroName(nowHeroItem->dataVo));
  // The list row shows the name too, so it is filled again from the changed record.
  nowHeroItem->initData(nowHeroItem->dataVo);
}

Handle<ItemHeroWinHeroList> HeroWin::rowOf(std::int64_t userHeroId) const {
  // Yields an empty handle when no row has this id, which callers have to check.
  return allHeroItemVos.find([&](const auto& row) { return row->id == userHeroId; });
}

int HeroWin::chosenMaxExp() const { return nowHeroItem ? nowHeroItem->_maxExp : 0; }

}  // namespace pelundo
