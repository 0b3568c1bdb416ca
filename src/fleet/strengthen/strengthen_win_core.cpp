// The core aboard the ship: what it gives, taking it off, and choosing another among the player's cores.

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/dialogs.h"
#include "app/goods_counts.h"
#include "app/names/fleet.h"
#include "app/openers.h"
#include "app/rows.h"
#include "app/state/navigation.h"
#include "fleet/cards/core_lines.h"
#include "fleet/strengthen/item_strengthen_win_core_choose_list.h"
#include "fleet/strengthen/strengthen_win.h"
#include "protocol/115_ships.h"
#include "protocol/present.h"
#include "protocol/proto_magic_base_info.h"
#include "protocol/proto_rig_num_info.h"
#include "tables/magic_config.h"
#include "tables/magic_up_config.h"
#include "tables/rig_config.h"
#include "tables/rig_sort_config.h"
#include "texts/fleet/cores.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr std::string_view kChooseList = "coreChooseListBox/coreChooseGridBox/coreChooseList";
constexpr int kRigTypes = 5;
constexpr Color kFitColor = Color::rgb(0x47FF6E);

// A level below 1 gives an empty text, so that a core not made yet shows no level; otherwise the
// level is followed by a space.
std::string levelText(int lv) { return lv >= 1 ? IncClass::showLevel(lv) + " " : ""; }

/// The name of the kind of ship that carries the core.
std::string carrierName(const proto_magic_info& core) {
  // Goes from the carrier's rig_id to its table row, and from there by RigSortId to the name. The
  // core must have rig_info, which showChooseCoreInfo ensures by testing _isEquiped first.
  return rig_sort_config::GetObj(rig_config::GetObj(core.rig_info->rig_id)->RigSortId)->StrName();
}

}  // namespace

void ItemStrengthenWinCoreChooseList::initData(Ref<proto_magic_info> core, int rigTypeId) {
  // Runs before the record is kept and before any of its lists is read below.
  leaveOutAbsent(*core);
  dataVo = core;
  magicConfigVo = magic_config::GetObj(core->magic_id);
  // A missing now_magic_info means that the player has not made the core: its level counts as 0
  // and the lock is shown.
  _lv = core->now_magic_info ? core->now_magic_info->lv : 0;
  _isLock = !core->now_magic_info;
  // The core lists the ship types that can carry it. With types 1 and 3 in the list, a ship of
  // type 3 is allowed and one of type 2 is not.
  _isAllow = core->rig_type_id_list.contains(rigTypeId);
  _isEquiped = static_cast<bool>(core->rig_info);
  _isAllowUp = IncClass::checkGoodsIsEnough(core->up_goods_list);
  setActive("loadedImg", _isEquiped);
  setActive("lockImg", _isLock);
  setSprite("rankImg", concat("CoreRank_", magicConfigVo->Rank));
  setSprite("coreImg", magicConfigVo->Pic);
  setText("lvLab", levelText(_lv));
  setText("nameLab", magicConfigVo->Name());
}

void StrengthenWin::bindCoreBox() {
  // Both halves of the core box are attached here, once. hideShipBoxes, showCoreBox and
  // getCoreList use the handles without checking them.
  coreLoadedBox = strengthenBox->get("AnchorCenter/coreBox/coreLoadedBox")->attach<View>();
  coreChooseBox = strengthenBox->get("AnchorCenter/coreBox/coreChooseBox")->attach<View>();
  shipBox->onTap("coreBt", [this] { showCoreBox(); });
  coreLoadedBox->onTap("coreDeviceBt", [this] { openCoreDeviceWin(true); });
  coreLoadedBox->onTap("uninstallBt", [this] { uninstallCore(); });
  coreChooseBox->onTap("loadedBt", [this] { installCore(); });
  coreChooseBox->onTap("getBt", [this] { showCoreGetWay(); });
  coreChooseBox->onTap("lookBt", [this] { openShipInfoWin(); });
}

void StrengthenWin::showCoreBox() {
  if (!nowRigItem) return;
  // The boxes on the right side are closed first, so that none stays open next to the core box.
  showSideBox("");
  strengthenBox->get("AnchorCenter/coreBox")->setActive(true);
  // The ship's record decides which half opens: the core aboard, or the list to choose from. Only
  // one of the two is shown.
  const bool hasCore = static_cast<bool>(nowRigItem->dataVo->magic_info);
  coreLoadedBox->setActive(hasCore);
  coreChooseBox->setActive(!hasCore);
  coreLoadedBox->setActive("notLoadedLab", !hasCore);
  // uninstallCore hides this button after sending, so each opening has to show it again.
  coreLoadedBox->setActive("uninstallBt", true);
  coreLoadedBox->setActive("coreDeviceBt", true);
  if (hasCore) return showRigCoreInfo();
  coreChooseBox->setActive("notLoadedLab", true);
  // The rows of an earlier request are cleared before asking, so that they are not offered for
  // this ship while the reply is on its way. getCoreList fills the list.
  IncClass::DisUiGrid(coreChooseBox->get(kChooseList));
  Net::send(send_get_rig_magic_list{.rig_type_id = nowRigItem->_rigTypeId});
}

void StrengthenWin::getCoreList(const recv_get_rig_magic_list& reply) {
  if (!nowRigItem) return;
  strengthenBox->get("AnchorCenter/coreBox")->setActive(true);
  const auto list = coreChooseBox->get(kChooseList);
  IncClass::DisUiGrid(list);
  // Cores that the list holds absent are left out: no place in it is referred to.
  const auto cores = present(reply.magic_list);
  // With no core at all there is nothing to choose, so the player is asked whether to open the
  // core window instead. Past this point first is sure to be set.
  if (cores.empty()) {
    coreChooseBox->setActive(false);
    return IncClass::confirmWin(Inter(text::AskOpenWorkshop), {this, [this] { openCoreDeviceWin(false); }});
  }
  coreChooseBox->setActive(true);
  for (const char* hidden : {"notLoadedLab", "loadedLab", "lookBt"}) coreChooseBox->setActive(hidden, false);
  Handle<ItemStrengthenWinCoreChooseList> first;
  Handle<ItemStrengthenWinCoreChooseList> firstFree;
  for (const auto& core : cores) {
    const auto row = addRow<ItemStrengthenWinCoreChooseList>(*list);
    row->initData(core, nowRigItem->_rigTypeId);
    row->onTap(row->node(), [this, row] { showChooseCoreInfo(*row); });
    if (!first) first = row;
    // The first core that no ship carries is preferred. With carried, carried, free the third row
    // is chosen; when all are carried, the first row is.
    if (!firstFree && !row->_isEquiped) firstFree = row;
  }
  // The earlier choice belonged to the rows cleared above, so it is dropped before chooseRow is
  // given it along with the new row.
  nowChooseCoreItem = nullptr;
  showChooseCoreInfo(firstFree ? *firstFree : *first);
}

void StrengthenWin::showChooseCoreInfo(ItemStrengthenWinCoreChooseList& row) {
  // nowChooseCoreItem is passed along with the new row; installCore, showCoreGetWay and
  // openShipInfoWin all act on that choice.
  chooseRow(nowChooseCoreItem, row);
  const auto& core = *row.dataVo;
  coreChooseBox->setText("nameLab", row.magicConfigVo->Name());
  coreChooseBox->setActive("notLoadedLab", !row._isEquiped);
  coreChooseBox->setActive("loadedLab", row._isEquiped);
  coreChooseBox->setActive("lookBt", row._isEquiped);
  coreChooseBox->setActive("loadedBt", row._isAllow);
  coreChooseBox->setActive("getBt", row._isLock);
  // The types are listed only for a core that does not fit this ship. If it fits types 1 and 3 and
  // the ship is of type 2, the labels of 1 and 3 take kFitColor and the other three turn grey.
  coreChooseBox->setActive("typeBox", !row._isAllow);
  for (int type = 1; type <= kRigTypes; ++type) {
    const bool fits = core.rig_type_id_list.contains(type);
    coreChooseBox->get<Label>(concat("typeBox/typeList/type", type))
        ->setColor(fits ? kFitColor : ColorType::BigWhiteGrayColor);
  }
  // The carrier's name can be read only when rig_info is present, which _isEquiped stands for.
  if (row._isEquiped) coreChooseBox->setText("loadedLab", carrierName(core));
  showCoreMainLine(coreChooseBox->get("mainAttrBox")->ensure<View>(), core);
  showCoreLines(coreChooseBox->get("secondAttrBox/attrList")->ensure<View>(), *row.dataVo, false);
}

void StrengthenWin::showRigCoreInfo() {
  // Expects an open ship with a core aboard and checks neither; showCoreBox tests both before
  // calling.
  const ItemRigStrengthenList& row = *nowRigItem;
  auto& core = *row.dataVo->magic_info;
  const auto design = magic_config::GetObj(core.magic_id);
  coreLoadedBox->setText("nameLab", row._rigName);
  coreLoadedBox->setSprite("coreShowBox/rankImg", concat("RankImg_", core.rank));
  coreLoadedBox->setSprite("coreShowBox/coreImg", design->Pic);
  coreLoadedBox->setText("coreShowBox/nameLab", design->Name());
  // Unlike the rows of the list, this shows a level even when it is 0.
  coreLoadedBox->setText("coreShowBox/lvLab", IncClass::showLevel(core.now_magic_info ? core.now_magic_info->lv : 0));
  showCoreMainLine(coreLoadedBox->get("mainAttrBox")->ensure<View>(), core);
  showCoreLines(coreLoadedBox->get("secondAttrBox/attrList")->ensure<View>(), core, true);
}

void StrengthenWin::installCore() {
  if (!nowRigItem || !nowChooseCoreItem) return;
  // Nothing changes on the ship here: only the ids are sent, and installCoreBack acts on the
  // answer. The list is closed at once so that the same choice is not sent twice.
  Net::send(send_rig_equip_magic{.user_rig_id = nowRigItem->_id, .magic_id = nowChooseCoreItem->dataVo->magic_id});
  coreChooseBox->setActive(false);
}

void StrengthenWin::uninstallCore() {
  if (!nowRigItem) return;
  // Taking a core off uses the same message as installing one, with a magic_id of 0 for no core.
  // Its answer comes back through installCoreBack too.
  Net::send(send_rig_equip_magic{.user_rig_id = nowRigItem->_id, .magic_id = 0});
  coreLoadedBox->setActive("uninstallBt", false);
  coreLoadedBox->setActive("coreDeviceBt", true);
}

/// The ship itself comes with its push, which may come before or after this.
void StrengthenWin::installCoreBack(const recv_rig_equip_magic& reply) {
  // The box is drawn again only for a result that getBackResult accepts. showCoreBox then picks
  // its half from the ship's record as it stands at that moment.
  if (IncClass::getBackResult(reply.result)) showCoreBox();
}

void StrengthenWin::openCoreDeviceWin(bool isFromButton) {
  // From the button, the id of the core aboard is left in Common before the core window opens.
  // From the question about an empty list there is no core to name, so the value there is left
  // untouched.
  if (isFromButton && nowRigItem && nowRigItem->dataVo->magic_info) {
    Common::autoOpenCoreId = nowRigItem->dataVo->magic_info->magic_id;
  }
  closeWin();
  openWindow(WinName::CoreDeviceWin);
}

void StrengthenWin::showCoreGetWay() {
  if (!nowChooseCoreItem) return;
  const int magicId = nowChooseCoreItem->dataVo->magic_id;
  // The first upgrade row of the core names the material whose details are shown. A core without
  // such a row opens nothing.
  const auto step = magic_up_config::findFirst([&](const auto& row) { return row.MagicId == magicId; });
  if (step) IncClass::showItemInfo(IncClass::getGoodsVo(GoodsSort::Material, step->MaterialId), true);
}

void StrengthenWin::openShipInfoWin() {
  if (!nowChooseCoreItem || !nowChooseCoreItem->dataVo->rig_info) return;
  const int rigId = nowChooseCoreItem->dataVo->rig_info->rig_id;
  // All listed ships are searched, so a carrier hidden under another tab is found as well. When no
  // row matches, no window opens.
  const auto carrier = rigItemVos.find([&](const auto& row) { return row->dataVo->rig_id == rigId; });
  if (carrier) IncClass::showShipInfoWin(carrier->dataVo, true);
}

void StrengthenWin::checkIsAllowEquipCore(const recv_check_equip_magic& reply) {
  // The hint to install a core concerns only a ship without one, so a reply that finds a core
  // aboard changes nothing.
  if (!nowRigItem || nowRigItem->dataVo->magic_info) return;
  shipBox->setActive("coreBt/redPoint", reply.is_equip && !nowRigItem->magicConfigVo);
}

}  // namespace pelundo
