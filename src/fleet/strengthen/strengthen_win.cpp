/*
 * Lists the player's ships: it asks the server for them, makes their rows over several frames, and
 * keeps the type tabs, counts and red points in step with those rows. created() finds the boxes
 * and binds the buttons, and started() needs those handles before it hides the boxes and sends the
 * request. The reply passes through getRigList to the loadRig task, which fills rigItemVos and
 * ends in sortRigList. A change of tab filters rigItemVos again and asks the server nothing.
 * nowRigItem holds the ship opened last, which the core, scrap and recast code shares.
 */
#include "fleet/strengthen/strengthen_win.h"

#include "app/dialogs.h"
#include "app/item_data.h"
#include "app/names/fleet.h"
#include "app/navigation.h"
#include "app/openers.h"
#include "app/rows.h"
#include "app/state/navigation.h"
#include "app/windows.h"
#include "fleet/cards/ship_ways.h"
#include "protocol/115_ships.h"
#include "protocol/present.h"
#include "tables/rig_type_config.h"
#include "texts/fleet/strengthen.h"
#include "ui/grid.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

// Shown rows get this name with their place added, such as ItemRigStrengthenList1; hidden rows
// keep it bare.
constexpr std::string_view kRowName = "ItemRigStrengthenList";
constexpr std::string_view kLoadTask = "loadRig";
constexpr std::string_view kGridView = "AnchorTopRight/rigListBox/rigGridBox";
constexpr int kCellWidth = 320;
// Tabs are numbered from 1 to 5. A _rigType of 0 has no tab, and sortRigList takes it to mean
// every type.
constexpr int kRigTypes = 5;
/// The dock, whose level sets the hangar's size.
constexpr int kDockBuildSort = 6;

// Gives the tab's path, to which callers add a child: type 3 gives "AnchorTopLeft/rigSortBt3", and
// "/rigNum" after it is that tab's count.
std::string tabOf(int rigType) { return concat("AnchorTopLeft/rigSortBt", rigType); }

}  // namespace

void StrengthenWin::created() {
  rigStrengthenList = get<Grid>(concat(kGridView, "/rigStrengthenList"));
  strengthenBox = get("AnchorCenter/strengthenBox");
  shipBox = strengthenBox->get("AnchorLeft/shipBox")->attach<View>();
  infoBox = strengthenBox->get("AnchorRight/infoBox")->attach<View>();
  // The loop goes over the addresses of the members, so that attaching a box fills the member
  // itself. bindMiniBoxes reads these four handles and must therefore run later.
  for (Handle<View>* box : {&equipBox, &skillBox, &upgradeBox, &uavInfoBox}) {
    const std::string_view name = box == &equipBox     ? "equipBox"
                                  : box == &skillBox   ? "skillBox"
                                  : box == &upgradeBox ? "upgradeBox"
                                                       : "uavInfoBox";
    *box = strengthenBox->get(concat("AnchorRight/", name))->attach<View>();
  }
  for (int rigType = 1; rigType <= kRigTypes; ++rigType) {
    onTap(tabOf(rigType), [this, rigType] { doGetRigList(rigType); });
    setText(concat(tabOf(rigType), "/title"), rig_type_config::GetObj(rigType)->Name());
  }
  onTap("AnchorTopLeft/buildUpBt", [this] { readyOpenBuildLvBox(); });
  onTap("AnchorBottomLeft/balanceBt", [this] { setActive("AnchorCenter/balanceBox", true); });
  onTap("AnchorCenter/noRigTips/goBt", [this] { openGetResTipsWin(); });
  onTap(*strengthenBox->get("AnchorTopLeft/closeBt"), [this] { hideStrengthenBox(); });

  shipBox->onTap("addHeroBt", [this] { openHeroWin(); });
  shipBox->onTap("uavInfoBt", [this] { showUavInfoBox(); });
  shipBox->onTap("playBt", [this] { showVideoBox(); });
  shipBox->onTap("upgradeBt", [this] { showUpgradeBox(); });
  upgradeBox->onTap("upgradeBt", [this] { sendUpRig(); });
  for (const char* skill : {"skillEffBt1", "skillEffBt2"}) {
    // The handle is captured by value, because the callback runs long after this loop's variables
    // are gone.
    const auto button = shipBox->get(skill);
    shipBox->onTap(*button, [button] { IncClass::showSpecialSkillWin(*button); });
  }
  // bindDestroyBox and bindCoreBox also attach destroyBox, coreLoadedBox and coreChooseBox.
  // hideShipBoxes uses the first two without a check, so these calls have to come before started()
  // or initData().
  bindEquipSlots();
  bindDestroyBox();
  bindCoreBox();
  bindMiniBoxes();
}

/// The small boxes close by their own button or by a tap beside them.
void StrengthenWin::bindMiniBoxes() {
  // Binds each named control of a box to closeMiniWin. The scrap and recast box is left out on
  // purpose of its own: it has to close through hideDestroyBox, which hands out waiting goods.
  const auto bind = [this](Node& box, std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
      const auto button = box.get(control);
      onClick(*button, [button] { IncClass::closeMiniWin(*button); });
    }
  };
  bind(*get("AnchorCenter/balanceBox"), {"closeBt", "clickBox"});
  for (Handle<View> box : {equipBox, skillBox, upgradeBox, uavInfoBox}) bind(box->node(), {"closeBt", "clickBox"});
  bind(*strengthenBox->get("AnchorCenter/videoBox"), {"closeBt", "clickBox"});
  bind(*strengthenBox->get("AnchorCenter/coreBox/coreLoadedBox"), {"closeBt"});
  bind(*strengthenBox->get("AnchorCenter/coreBox/coreChooseBox"), {"closeBt"});
}

void StrengthenWin::started() {
  setActive("AnchorTopRight/rigListBox", true);
  for (const std::string_view box :
       {"AnchorCenter/noRigTips", "AnchorCenter/strengthenBox", "AnchorTopLeft/buildUpBt", "AnchorCenter/balanceBox"}) {
    setActive(box, false);
  }
  hideShipBoxes();
  strengthenBox->get("AnchorCenter/videoBox")->setActive(false);
  skillBox->setActive("unlockBt", false);
  // The tab is lit before any row exists; loadRig reads the same _rigType to decide which new rows
  // to show.
  setOn(tabOf(_rigType), true);
  Net::send(send_get_user_rig_list{});
}

// Common outlives the window, so a value left here would still be found by the next opening.
void StrengthenWin::closing() { Common::autoOpenSkillUpRigType = 0; }

void StrengthenWin::requestData(const ServerData& frame) {
  // Replies are told apart by their type alone. A new reply needs its handler added here, or the
  // window never acts on it.
  handle(
      frame, [this](const recv_get_user_rig_list& reply) { getRigList(reply); },
      [this](const recv_ref_rig_info& reply) { refreshRigInfo(reply); },
      [this](const recv_up_rig_rank& reply) { rigLvUp(reply); },
      [this](const recv_up_user_rig_equip& reply) { equipLvUp(reply); },
      [this](const recv_rig_cabin_ui_out& reply) { destroyRig(reply); },
      [this](const recv_rig_recasting& reply) { recastingRig(reply); },
      [this](const recv_rig_equip_magic& reply) { installCoreBack(reply); },
      [this](const recv_get_rig_magic_list& reply) { getCoreList(reply); },
      [this](const recv_check_equip_magic& reply) { checkIsAllowEquipCore(reply); });
}

void StrengthenWin::refreshData() {
  Window::refreshData();
  // nowRigItem stays set after its box is closed, so the box must be checked as well. Passing
  // false for isAutoChooseItem asks for a plain redraw without choosing an item.
  if (!nowRigItem || !strengthenBox->active()) return;
  doShowInfo(*nowRigItem, false);
  if (upgradeBox->active()) showUpgradeBox();
}

/// A scrap or recast waiting to be collected is handed out first, as if its box had been closed.
void StrengthenWin::initData() {
  // This must come first: hideShipBoxes also turns destroyBox off, after which this test would
  // fail and the waiting goods would not be handed out here.
  if (destroyBox->active()) hideDestroyBox();
  strengthenBox->setActive(false);
  hideShipBoxes();
  sortRigList();
}

/// Every box inside the ship's box, so that the next ship opens on its values alone.
void StrengthenWin::hideShipBoxes() {
  // An empty name shows none of the boxes on the right side.
  showSideBox("");
  destroyBox->setActive(false);
  for (const char* box : {"coreBox", "coreBox/coreLoadedBox", "coreBox/coreChooseBox"}) {
    strengthenBox->get(concat("AnchorCenter/", box))->setActive(false);
  }
  coreLoadedBox->setActive("notLoadedLab", false);
}

void StrengthenWin::getRigList(const recv_get_user_rig_list& reply) {
  // Both limits are stored before anything is drawn: showRigMaxNum prints maxRigNum, and loadRig
  // passes maxStrengthenLv to every row.
  maxStrengthenLv = reply.max_equip_lv;
  maxRigNum = reply.max_rig_num;
  // Ships that the list holds absent are neither counted nor listed.
  auto records = present(reply.rig_list);
  showRigMaxNum(records.size());
  // Types go upwards and, within a type, power goes downwards. Ships of (type 2, power 900), (type
  // 1, power 300) and (type 1, power 500) come out as 1/500, 1/300, 2/900.
  records.sort([](const auto& left, const auto& right) {
    if (left->rig_type_id != right->rig_type_id) return left->rig_type_id < right->rig_type_id;
    return left->power > right->power;
  });
  rigItemVos.clear();
  rigsToLoad = std::move(records);
  // A loader still waiting for its next frame is stopped, or two tasks would walk the same
  // rigsToLoad and the first to finish would clear it.
  stopTask(kLoadTask);
  launch(kLoadTask, loadRig());
}

/// One row a frame, so that a long fleet does not stall the window; a ship already listed costs no frame.
Task StrengthenWin::loadRig() {
  for (int next = 0; next < rigsToLoad.size(); ++next) {
    const Ref<proto_rig_info> record = rigsToLoad[next];
    // The rows are searched again at each step, since the list can change between frames. A second
    // record of the same ship is passed over too.
    const bool isListed = rigItemVos.any([&](const auto& row) { return row->_id == record->user_rig_id; });
    if (isListed) continue;
    const auto row = addRigCache(record, true);
    row->initData(maxStrengthenLv);
    row->onTap(row->node(), [this, row] { showRigInfo(*row); });
    rigItemVos.push_back(row);
    // _rigType is read at each row because the player may change tabs while rows are still being
    // made. sortRigList settles names and visibility for all of them at the end.
    row->setActive(row->_rigTypeId == _rigType);
    IncClass::autoGrid(*rigStrengthenList, kCellWidth);
    co_await nextFrame();
  }
  rigsToLoad.clear();
  sortRigList();
}

/// A new row under the grid, or the listed row of the record's ship, filled from the record.
Handle<ItemRigStrengthenList> StrengthenWin::addRigCache(const Ref<proto_rig_info>& record, bool isNew) {
  // With isNew false, the result is an empty handle when no row has the record's user_rig_id, so
  // the caller must check it.
  const auto row = isNew ? addRow<ItemRigStrengthenList>(rigStrengthenList)
                         : rigItemVos.find([&](const auto& each) { return each->_id == record->user_rig_id; });
  if (row) row->setRecord(record);
  return row;
}

void StrengthenWin::sortRigList() {
  // Counts the rows of the chosen type and numbers them as it goes. Despite the method's name the
  // order of rigItemVos is left alone; it comes from getRigList.
  int shown = 0;
  for (const auto& row : rigItemVos) {
    const bool isShown = _rigType == 0 || _rigType == row->_rigTypeId;
    row->setActive(false);
    row->setActive(isShown);
    row->node().setName(isShown ? concat(kRowName, ++shown) : std::string(kRowName));
  }
  // The grid is laid out after names and visibility are set, and the guides follow once the rows
  // are in place.
  IncClass::autoGrid(*rigStrengthenList, kCellWidth);
  get<ScrollView>(kGridView)->scrollToStart();
  setActive("AnchorCenter/noRigTips", shown == 0);
  applyGuides();
  refreshAllRigNum();
}

void StrengthenWin::doGetRigList(int rigType) {
  // Exactly one tab stays lit, whichever was lit before.
  for (int tab = 1; tab <= kRigTypes; ++tab) setOn(tabOf(tab), tab == rigType);
  _rigType = rigType;
  sortRigList();
}

void StrengthenWin::refreshAllRigNum() {
  for (int rigType = 1; rigType <= kRigTypes; ++rigType) {
    const int count = rigItemVos.filter([&](const auto& row) { return row->_rigTypeId == rigType; }).size();
    setText(concat(tabOf(rigType), "/rigNum"), count);
  }
  // The total counts the rows under the grid, of all types and hidden ones included. With
  // maxRigNum at 40, the 40th row brings up the button that leads to a larger hangar.
  const int listed = rigStrengthenList->node().children().size();
  showRigMaxNum(listed);
  setActive("AnchorTopLeft/buildUpBt", listed >= maxRigNum);
  refreshRedPoint();
}

void StrengthenWin::showRigMaxNum(int count) {
  setText("AnchorTopLeft/rigMaxNum", Inter(text::ShipsInHangar, concat(count, "/", maxRigNum)));
}

/// While one ship's box is open, only that ship's row is redrawn.
void StrengthenWin::refreshRedPoint() {
  const bool isBoxOpen = strengthenBox->active() && nowRigItem;
  for (const auto& row : rigItemVos) {
    // Rows are redrawn before the tabs are judged, since a tab's red point is read from its rows'
    // flags. Rows passed over here keep the flags they had.
    if (!isBoxOpen || row->_id == nowRigItem->_id) row->initData(maxStrengthenLv);
  }
  for (int rigType = 1; rigType <= kRigTypes; ++rigType) {
    const bool isReady = rigItemVos.any(
        [&](const auto& row) { return row->_rigTypeId == rigType && (row->_isAllowStrengthen || row->_isAllowUp); });
    setActive(concat(tabOf(rigType), "/redPoint"), isReady);
  }
}

void StrengthenWin::openGetResTipsWin() { openShipWays(_rigType); }

void StrengthenWin::openHeroWin() {
  if (!nowRigItem) return;
  const auto& captain = nowRigItem->dataVo->hero_info;
  // A captain record with a user_hero_id of 0 counts as no captain. The hero window then finds the
  // ship's id in Common, which has to be set before that window opens.
  if (captain && captain->user_hero_id > 0) {
    IncClass::openHeroWin(captain->user_hero_id);
  } else {
    Common::autoOpenHeroRigId = nowRigItem->_id;
    openWindow(WinName::HeroWin);
  }
  closeWin();
}

void StrengthenWin::readyOpenBuildLvBox() {
  IncClass::confirmWin(Inter(text::AskMoreBerths), {this, [this] {
                                                      IncClass::openBuildLvBox(kDockBuildSort);
                                                      closeWin();
                                                    }});
}

void StrengthenWin::hideStrengthenBox() {
  // The box is turned off before the refresh: refreshRedPoint would otherwise take it as open and
  // redraw this ship's row alone.
  strengthenBox->setActive(false);
  refreshAllRigNum();
  if (nowEquipItem) nowEquipItem->choose(false);
  nowEquipItem = nullptr;
  nowPosition = 0;
  // The guide's targets belong to the visit that ends here; left in place, they could point at
  // something in the next ship's box.
  _tipEquipTypeId = 0;
  _tipRigItemId = 0;
  _tipEquipPosition = 0;
  _tipClickStrengthenBt = false;
}

}  // namespace pelundo
