/*
 * Runs the core workshop: a list of cores filtered by rank, and a page for the one that is opened.
 * The window asks for the list when it starts, and the reply builds the rows. A row holds its
 * core's record, and the page reads that record through nowChooseItem. A changed core arrives as a
 * push, which replaces the row's record and opens its page with the new values. The page is
 * redrawn as a whole by showCorePage, with _doType deciding between the upgrade parts and the
 * reroll parts.
 */
#include "fleet/cores/core_device_win.h"

#include <cstdint>

#include "app/amounts.h"
#include "app/attributes.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/contracts/fleet.h"
#include "app/goods_counts.h"
#include "app/item_goods.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/data.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "fleet/cards/core_lines.h"
#include "protocol/177_cores.h"
#include "protocol/present.h"
#include "protocol/proto_magic_base_info.h"
#include "protocol/proto_master_info.h"
#include "protocol/proto_rig_num_info.h"
#include "protocol/proto_user_info.h"
#include "support/numbers.h"
#include "tables/build_sort_config.h"
#include "tables/magic_config.h"
#include "tables/magic_master_config.h"
#include "tables/rig_config.h"
#include "tables/rig_sort_config.h"
#include "texts/app/rules.h"
#include "texts/fleet/captains.h"
#include "texts/fleet/cores.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr int kRankTabs = 3;
constexpr int kRigTypes = 5;
constexpr int kFragmentSort = 5;
constexpr int kNoFurtherBound = 99999999;
constexpr int kCoreBuilding = 4;
constexpr float kEffectSeconds = 1;
/// A core's card, as wide as its layout makes it; each cell of the list holds one and the gap beside it.
constexpr int kCardWidth = 250;
constexpr std::string_view kList = "AnchorCenter/coreBox/coreListBox/coreGridBox/coreList";
constexpr std::string_view kMasterList = "masterTipsListBox/masterTipsGridBox/masterTipsList";

// A core that has not been made has no now_magic_info and counts as level 0.
int levelOf(const proto_magic_info& core) { return core.now_magic_info ? core.now_magic_info->lv : 0; }

bool isShownGoods(int sort) {
  return sort == GoodsSort::GameMoney || sort == GoodsSort::Metal || sort == GoodsSort::Particle;
}

std::string firstLine(const Ref<proto_magic_base_info>& values) {
  const auto lines = IncClass::getCoreAttribInfo(values);
  return lines.empty() ? "" : concat(lines.front().eff_name, " ", lines.front().eff_str);
}

/// The goods that a step of the core costs, each with what the player holds of it.
void fillCosts(Node& list, const List<Ref<proto_goods_info>>& costs) {
  IncClass::DisUiGrid(list);
  for (const auto& cost : costs) {
    const auto icon = addRow<ItemGoods>(list);
    // The first call picks the goods. The counts are written to them afterwards, and the call
    // without arguments draws the icon again with those counts.
    icon->initData(cost->goods_sort_id, cost->goods_id);
    icon->goodsVo->nowNum = IncClass::getHeldNum(cost->goods_sort_id, cost->goods_id);
    icon->goodsVo->needNum = cost->num;
    if (isShownGoods(cost->goods_sort_id)) icon->showNeedNum();
    icon->initData();
  }
}

}  // namespace

Ref<proto_master_info> masterStepOf(const proto_magic_info& core, const List<Ref<proto_master_info>>& steps) {
  // The upper bound belongs to the next step: with steps 0 to 100 and 100 to 300, an experience of
  // 100 is in the second. At 300 no range fits, and the step with the highest min_exp is taken,
  // again the second. An empty list gives null, which callers have to check.
  const auto within =
      steps.find([&](const auto& step) { return step->min_exp <= core.master_exp && core.master_exp < step->max_exp; });
  if (within) return within;
  auto ordered = steps;
  ordered.sortByDescending([](const auto& step) { return step->min_exp; });
  return ordered.empty() ? nullptr : ordered.front();
}

void ItemCoreDeviceWinCoreList::initData(Ref<proto_magic_info> core,
                                         const List<Ref<proto_master_info>>& masterExpList) {
  // The loops here and on the page dereference list entries without a check, so absent ones have
  // to go first.
  leaveOutAbsent(*core);
  dataVo = core;
  magicConfigVo = magic_config::GetObj(core->magic_id);
  _lv = levelOf(*core);
  setActive("tipsLab", static_cast<bool>(core->rig_info));
  // Without a next step there is nothing to pay for, and both flags stay false. Otherwise
  // now_magic_info decides which one can be set, so they are never true together. refreshData
  // reads them for the red points on the rank tabs.
  const bool isEnough = core->next_magic_info && IncClass::checkGoodsIsEnough(core->up_goods_list);
  _isAllowUp = core->now_magic_info && isEnough;
  _isAllowMake = !core->now_magic_info && isEnough;
  setActive("tipsUpgrade", _isAllowUp);
  setActive("tipsMake", _isAllowMake);
  setSprite("rankImg", concat("SmallRankImg_", magicConfigVo->Rank));
  setSprite("numLab/rankImg", concat("Icon_Fragment_", magicConfigVo->Rank));
  setSprite("coreImg", magicConfigVo->Pic);
  get<Sprite>("coreImg")->setColor(_lv < 1 ? ColorType::WhiteGrayColor : ColorType::NoColor);
  setText("nameLab", magicConfigVo->Name());
  setText("lvLab", IncClass::showLevel(_lv));
  setActive("lvLab", _lv > 0);
  setActive("numLab", _lv == 0);
  // With 12 of 30 shards held, the label reads "12/30" in grey, and from 30 on it is green. The
  // colour changes only while the core is unmade. If the cost has no shards, the label keeps the
  // text it had.
  const auto shards = core->up_goods_list.find(
      [](const auto& goods) { return goods->goods_sort_id == GoodsSort::Material && goods->sort_id == kFragmentSort; });
  if (shards) {
    const int held = IncClass::getHeldNum(GoodsSort::Material, shards->goods_id);
    const auto label = get<Label>("numLab");
    label->setText(concat(held, "/", shards->num));
    if (!core->now_magic_info)
      label->setColor(held < shards->num ? ColorType::BigWhiteGrayColor : ColorType::GreenColor);
  }
  const auto step = masterStepOf(*core, masterExpList);
  magicMasterConfigVo = step ? magic_master_config::find(step->lv) : RowRef<magic_master_config>{};
}

void CoreDeviceWin::created() {
  // Each of these three boxes is looked up inside the one before it, so their order is fixed.
  coreDevelopBox = get("AnchorCenter/coreDevelopBox")->attach<View>();
  coreUpgradeBox = coreDevelopBox->get("coreUpgradeBox")->attach<View>();
  secondAttrBox = coreUpgradeBox->get("secondAttrBox")->attach<View>();
  coreList = get(kList);
  attrList = secondAttrBox->get("attrListBox/attrGridBox/attrList");
  for (int rank = 1; rank <= kRankTabs; ++rank) {
    // The rank is captured by value, since the loop variable is gone when the tap comes.
    onTap(concat("AnchorCenter/coreBox/typeBox/typeBt", rank), [this, rank] { showType(rank); });
  }
  coreUpgradeBox->onTap("upgradeTypeBt", [this] { showUpgrad(1); });
  coreUpgradeBox->onTap("reformTypeBt", [this] { showUpgrad(2); });
  coreDevelopBox->onTap("closeBt", [this] { backMain(); });
  // Making and upgrading send the same message, which carries just the core's id.
  coreUpgradeBox->onTap("makeBt", [this] { sendMakeUpCore(); });
  coreUpgradeBox->onTap("upgradeBt", [this] { sendMakeUpCore(); });
  secondAttrBox->onTap("reformBt", [this] { sendWash(); });
  secondAttrBox->onTap("saveBt", [this] { sendSaveWash(); });
  secondAttrBox->onTap("cancelBt", [this] { cancelWash(); });
  const auto master = coreDevelopBox->get("coreShowBox/masterTipsBox");
  coreDevelopBox->onTap("coreShowBox/reformMasterBox/masterTipsBt", [master] { master->setActive(true); });
  for (const char* control : {"closeBt", "clickBox"}) {
    const auto button = master->get(control);
    onClick(*button, [button] { IncClass::closeMiniWin(*button); });
  }
  coreDevelopBox->onTap("coreShowBox/lookBt", [this] { openStrengthenWin(); });
}

void CoreDeviceWin::started() {
  for (int rank = 1; rank <= kRankTabs; ++rank) setOn(concat("AnchorCenter/coreBox/typeBox/typeBt", rank), rank == 1);
  setActive("AnchorCenter/coreBox/typeBox/typeBt4", false);
  coreUpgradeBox->setOn("upgradeTypeBt", true);
  coreUpgradeBox->setOn("reformTypeBt", false);
  coreDevelopBox->setActive(false);
  coreDevelopBox->setActive("coreShowBox/masterTipsBox", false);
  // The task below compares with this value, so it is read first. Each run puts x back and leaves
  // y alone: the rows can scroll up and down but not drift sideways.
  attrListX = attrList->position().x;
  every("holdWashRows", 0, 0, [this] {
    const auto position = attrList->position();
    if (position.x != attrListX) attrList->setPosition({attrListX, position.y});
  });
  Net::send(send_get_magic_list{});
}

void CoreDeviceWin::requestData(const ServerData& frame) {
  // The handlers of recv_up_magic and recv_baptize_magic read nothing but the result. A core's new
  // values are taken from recv_ref_magic_info.
  handle(
      frame, [this](const recv_get_magic_list& reply) { getCoreList(reply); },
      [this](const recv_up_magic& reply) { upLvBack(reply); },
      [this](const recv_baptize_magic& reply) { baptizeBack(reply); },
      [this](const recv_ref_magic_info& push) { refreshCore(push); });
}

void CoreDeviceWin::getCoreList(const recv_get_magic_list& reply) {
  // The building level and the master steps are stored before any row is built: rows find their
  // master level in the steps, and the page compares a core's next level with the building level.
  _buildLv = reply.build_lv;
  // What the lists hold absent is left out.
  masterExpList = present(reply.master_list);
  const auto master = coreDevelopBox->get(concat("coreShowBox/masterTipsBox/", kMasterList));
  IncClass::DisUiGrid(*master);
  for (const auto& step : masterExpList) {
    const auto row = addTemplate("ItemCoreDeviceWinMasterTipsList", *master)->attach<View>();
    row->setText("lvNumLab", IncClass::showLevel(step->lv));
    row->setText("expNumLab", concat(step->min_exp, "~", step->max_exp));
    if (const auto level = magic_master_config::find(step->lv)) row->setText("infoLab", level->Info());
  }
  IncClass::DisUiGrid(*coreList);
  // The old handles go together with the old rows, so that this list matches what the grid holds.
  allCoreVos.clear();
  for (const auto& core : present(reply.magic_list)) {
    const auto row = addRow<ItemCoreDeviceWinCoreList>(*coreList);
    row->initData(core, masterExpList);
    // The lambda keeps the row's handle and not the record, so a tap shows whatever record the row
    // has by then.
    row->onTap(row->node(), [this, row] { showInfo(*row); });
    allCoreVos.push_back(row);
  }
  showRank();
  refreshData();
  if (Common::autoOpenCoreId >= 1) {
    // The wish is reset to 0 as it is read, so it opens a page once and a later list reply leaves
    // the player where they are. An id that no row has is dropped without effect.
    const int wanted = std::exchange(Common::autoOpenCoreId, 0);
    if (const auto row = allCoreVos.find([&](const auto& each) { return each->dataVo->magic_id == wanted; })) {
      showInfo(*row);
    }
  }
}

void CoreDeviceWin::refreshData() {
  Window::refreshData();
  // What the player holds may have changed since the icons were drawn, so the counts are read
  // again. Children without an ItemGoods are skipped.
  for (const auto& node : coreUpgradeBox->get("goodsList")->children()) {
    if (const auto icon = node->component<ItemGoods>()) {
      icon->goodsVo->nowNum = IncClass::getHeldNum(icon->goodsVo->goodsSortId, icon->goodsVo->goodsId);
      icon->initData();
    }
  }
  // Handing each row its own record again works out its held counts and both flags anew. This has
  // to come before the tabs below, which read those flags.
  for (const auto& row : allCoreVos) row->initData(row->dataVo, masterExpList);
  for (int rank = 1; rank <= kRankTabs; ++rank) {
    const bool isReady = allCoreVos.any(
        [&](const auto& row) { return row->magicConfigVo->Rank == rank && (row->_isAllowUp || row->_isAllowMake); });
    setActive(concat("AnchorCenter/coreBox/typeBox/typeBt", rank, "/redPoint"), isReady);
  }
}

void CoreDeviceWin::showType(int rank) {
  for (int tab = 1; tab <= kRankTabs; ++tab) setOn(concat("AnchorCenter/coreBox/typeBox/typeBt", tab), tab == rank);
  _nowChooseRank = rank;
  showRank();
}

void CoreDeviceWin::showRank() {
  // Rows of other ranks are hidden and not removed, so refreshData can still count them for the
  // red points of their tabs.
  for (const auto& row : allCoreVos) row->setActive(row->magicConfigVo->Rank == _nowChooseRank);
  Grid& grid = *coreList->component<Grid>();
  // The cell is the card plus the gap: a gap of 10 gives 260. The list then goes back to its
  // start, since the place scrolled to belonged to the rank shown before.
  IncClass::autoGrid(grid, kCardWidth + roundToInt(grid.arrangement().gap.x));
  coreList->parent()->component<ScrollView>()->scrollToStart();
}

void CoreDeviceWin::showInfo(ItemCoreDeviceWinCoreList& row) {
  coreDevelopBox->setActive(true);
  setActive("AnchorCenter/coreBox", false);
  setActive("AnchorTopLeft", false);
  // This is worked out before nowChooseItem changes, and by id, because a push gives the same core
  // a new record. For the same core the wash rows stay, and with them the slots the player has
  // chosen; for another core they are rebuilt and the choice is cleared.
  const bool isAnother = !nowChooseItem || nowChooseItem->dataVo->magic_id != row.dataVo->magic_id;
  nowChooseItem = row;
  if (isAnother) buildWashRows(*row.dataVo);
  showCorePage();
}

/// Draws the open core again, as it is now.
void CoreDeviceWin::showCorePage() {
  if (!nowChooseItem) return;
  const proto_magic_info& core = *nowChooseItem->dataVo;
  const auto design = nowChooseItem->magicConfigVo;
  View& show = coreDevelopBox->get("coreShowBox")->ensure<View>();
  show.setSprite("rankImg", concat("BigRankImg_", core.rank));
  show.setText("nameLab", design->Name());
  show.setText("lvLab", levelOf(core) >= 1 ? IncClass::showLevel(levelOf(core)) + " " : "");
  show.setActive("notLoadedLab", !core.rig_info);
  show.setActive("loadedLab", static_cast<bool>(core.rig_info));
  show.setActive("lookBt", static_cast<bool>(core.rig_info));
  if (core.rig_info) {
    // The record names the ship by its rig_id, so its name is reached through the ship's row and
    // then the row of its sort.
    show.setText("loadedLab", rig_sort_config::GetObj(rig_config::GetObj(core.rig_info->rig_id)->RigSortId)->StrName());
  }
  show.setSprite("coreImg", design->Pic);
  showFitting(core);
  show.setActive("reformMasterBox", _doType == 2);
  show.setActive("loadedInfoBox", _doType == 1);
  showMaster(core);
  showMainAttr(core);
  // The order of these two calls matters. showUpgradeParts hides both goods lists, and
  // showWashState then turns the reroll list on again when it is needed. The other way round, the
  // cost of a reroll would never be seen.
  showUpgradeParts(core);
  showWashState(core);
}

void CoreDeviceWin::showFitting(const proto_magic_info& core) {
  View& show = coreDevelopBox->get("coreShowBox")->ensure<View>();
  // A list of 1 and 3 lights the first and third type and greys the other three.
  for (int type = 1; type <= kRigTypes; ++type) {
    const bool fits = core.rig_type_id_list.contains(type);
    const std::string sprite = concat("loadedInfoBox/typeList/type", type);
    show.setSprite(sprite, fits ? "Tips_Loaded_1" : "Tips_Loaded_0");
    show.get<Label>(concat(sprite, "/lab"))->setColor(fits ? ColorType::BlueColor : ColorType::BigWhiteGrayColor);
  }
}

void CoreDeviceWin::showMaster(const proto_magic_info& core) {
  View& box = coreDevelopBox->get("coreShowBox/reformMasterBox")->ensure<View>();
  // No step is found only when the list of steps is empty, and then the box keeps what it shows.
  const auto step = masterStepOf(core, masterExpList);
  if (!step) return;
  const auto level = magic_master_config::GetObj(step->lv);
  box.setText("masterTipsLab", Inter(text::WashMasterLevel, level->Name(), level->Info()));
  box.setText("barNumLab", IncClass::showGroupedOf(core.master_exp, step->max_exp));
  box.setFill("barImg", ratio(core.master_exp, step->max_exp));
  // A step whose upper bound is this high has no real end, so progress towards it would say
  // nothing, and both the bar and its numbers are hidden.
  const bool isEndless = step->max_exp >= kNoFurtherBound;
  box.setActive("barImg", !isEndless);
  box.setActive("barNumLab", !isEndless);
}

void CoreDeviceWin::showMainAttr(const proto_magic_info& core) {
  View& box = coreUpgradeBox->get("mainAttrBox")->ensure<View>();
  // A core not yet made shows the line it would start with.
  const auto& now = core.now_magic_info ? core.now_magic_info : core.next_magic_info;
  if (now) box.setText("nowAttrLab", firstLine(now));
  // The best value, when the record has one, takes the place of the next line.
  const bool hasNext = core.next_magic_info && !core.max_magic_info;
  box.setActive("nextAttrLab", hasNext);
  if (hasNext) box.setText("nextAttrLab", firstLine(core.next_magic_info));
  box.setActive("maxAttrNumLab", static_cast<bool>(core.max_magic_info));
  if (core.max_magic_info) {
    const auto lines = IncClass::getCoreAttribInfo(core.max_magic_info);
    box.setText("maxAttrNumLab", Inter(text::CoreBestValue, lines.empty() ? "" : lines.front().eff_str));
  }
}

void CoreDeviceWin::showUpgradeParts(const proto_magic_info& core) {
  const bool isUpgradeTab = _doType == 1;
  const bool isMade = static_cast<bool>(core.now_magic_info);
  const auto& next = core.next_magic_info;
  coreUpgradeBox->setActive("makeBt", isUpgradeTab && !isMade);
  // With the building at level 5, a step to level 6 hides this button, and the notice further down
  // names the level needed. A step to level 5 is allowed.
  coreUpgradeBox->setActive("upgradeBt", isUpgradeTab && isMade && next && next->lv <= _buildLv);
  // Both lists start hidden, so that the early returns below leave no cost standing from another
  // tab or core.
  coreUpgradeBox->setActive("goodsList", false);
  secondAttrBox->setActive("goodsList", false);
  // On the reroll tab the notice label belongs to showWashState, so it is not touched here.
  if (!isUpgradeTab) return;
  const bool isBlocked = !next || next->lv > _buildLv;
  coreUpgradeBox->setActive("tipsLab", isBlocked);
  if (isBlocked) {
    coreUpgradeBox->setText(
        "tipsLab", next ? Inter(text::NeedsBuildingLevel, build_sort_config::GetObj(kCoreBuilding)->Name(), next->lv)
                        : Inter(text::CoreAtTopLevel));
    return;
  }
  coreUpgradeBox->setActive("goodsList", true);
  fillCosts(*coreUpgradeBox->get("goodsList"), core.up_goods_list);
}

void CoreDeviceWin::showUpgrad(int doType) {
  coreUpgradeBox->setOn("upgradeTypeBt", doType == 1);
  coreUpgradeBox->setOn("reformTypeBt", doType == 2);
  _doType = doType;
  showCorePage();
}

void CoreDeviceWin::backMain() {
  // nowChooseItem stays set, so opening the same core again finds its wash rows and chosen slots
  // as they were.
  coreDevelopBox->setActive(false);
  setActive("AnchorTopLeft", true);
  setActive("AnchorCenter/coreBox", true);
}

/// Only the metal is counted here; the server checks the rest.
void CoreDeviceWin::sendMakeUpCore() {
  if (!nowChooseItem) return;
  const proto_magic_info& core = *nowChooseItem->dataVo;
  // Several metal entries add up: 300 and 200 ask for 500. The sum has 64 bits, so that large
  // costs do not overflow it.
  std::int64_t metal = 0;
  for (const auto& goods : core.up_goods_list) {
    if (goods->goods_sort_id == GoodsSort::Metal) metal += goods->num;
  }
  if (Common::userVo->metal < metal) return IncClass::tipNotEnoughMetal(true);
  Net::send(send_up_magic{.magic_id = core.magic_id});
}

void CoreDeviceWin::upLvBack(const recv_up_magic& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  // The effect hangs on the core's picture and removes itself after kEffectSeconds.
  addTemplate("ItemCoreDeviceWinUpgradeEff", *coreDevelopBox->get("coreShowBox/coreImg"))->destroyAfter(kEffectSeconds);
  SoundAction::PlayUISound("lvUpTip");
  // This draws the record the row has now; the raised values show once refreshCore has replaced
  // it.
  showCorePage();
}

void CoreDeviceWin::refreshCore(const recv_ref_magic_info& push) {
  // A push that names no core changes none.
  if (!push.magic_info) return;
  const auto row =
      allCoreVos.find([&](const auto& each) { return each->dataVo->magic_id == push.magic_info->magic_id; });
  // The new record goes in first, because refreshData hands each row the record it already holds
  // and showInfo draws the page from it. A core that is not in the list still leads to a refresh
  // of the counts.
  if (row) row->initData(push.magic_info, masterExpList);
  refreshData();
  if (row) showInfo(*row);
}

void CoreDeviceWin::openStrengthenWin() {
  if (!nowChooseItem || !nowChooseItem->dataVo->rig_info) return;
  const proto_magic_info& core = *nowChooseItem->dataVo;
  // These values are left in Common before the other window opens, so they are there from its
  // start. autoOpenCoreId is for the way back: getCoreList opens this core again at the next list
  // reply.
  Common::autoOpenStrengthenRigType =
      rig_sort_config::GetObj(rig_config::GetObj(core.rig_info->rig_id)->RigSortId)->RigTypeId;
  Common::autoOpenCoreId = core.magic_id;
  openWindow(WinName::StrengthenWin);
  closeWin();
}

}  // namespace pelundo
