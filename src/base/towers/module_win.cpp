/*
 * Shows the fort's module slots and lets the player fill one, swap its module or raise its level.
 * Everything is drawn from the records in Common::buildModuleVos, while chosenBuildId carries the
 * choice from step to step, with 0 for no slot. Choosing an empty slot asks the server for
 * candidates, and the reply fills the list; a fitted slot opens the upgrade panel, which leads to
 * the same list. Installing and upgrading send a request and leave the records alone, so a change
 * appears once refreshData reads them again.
 */
#include "base/towers/module_win.h"

#include "app/amounts.h"
#include "app/attributes.h"
#include "app/rows.h"
#include "app/state/base.h"
#include "app/state/player.h"
#include "app/store.h"
#include "app/tips.h"
#include "base/build_codes.h"
#include "base/build_rules.h"
#include "base/towers/towers.h"
#include "protocol/104_fort_modules.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "tables/build_config.h"
#include "tables/build_up_config.h"
#include "texts/results/base.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

constexpr char kCandidates[] = "chooseListBox/chooseGridBox/chooseList";
/// The id of a slot that is open but has never held anything.
constexpr int kUnusedSlot = -1;

std::string slotPath(int buildId) { return concat("AnchorCenter/position", buildId); }

// A null slot counts as closed. An id of -1 passes even at level 0, while any other id needs a
// level of at least 1.
bool isOpen(const Ref<proto_build_info>& slot) { return slot && (slot->id == kUnusedSlot || slot->lv > 0); }

/// A module that the chosen slot could hold.
class ItemModuleWinChooseList final : public View {
 public:
  void initData(const Ref<proto_goods_info>& module, int price) {
    const Ref<Goods> goods = IncClass::getGoodsVo(module);
    const List<EquipEff> effects =
        module->now_equip_info ? IncClass::getEquipInfo(module->now_equip_info, 1) : List<EquipEff>{};
    setSprite("moduleImg", goods->bigPic);
    setText("nameLab", goods->name);
    setText("lvNumLab", module->lv);
    setText("effLab", effects.empty() ? "" : concat(effects.front().eff_name, "  ", effects.front().eff_str));
    setText("changeBt/changeNumLab", price);
    // Exactly one of the two buttons shows: a price of 300 gives changeBt, a price of 0 gives
    // installBt.
    setActive("changeBt", price > 0);
    setActive("installBt", price <= 0);
    // Both buttons make the same call, and install works out the price again rather than taking it
    // from the row.
    for (const char* button : {"changeBt", "installBt"})
      onTap(button, [id = module->goods_id] { ModuleWin::Instance->install(id); });
  }
};

}  // namespace

void ModuleWin::created() {
  upgradeBox = get("AnchorCenter/upgradeBox")->attach<View>();
  chooseBox = get("AnchorCenter/chooseBox");
}

void ModuleWin::started() {
  for (const auto row : build_config::GetList()) {
    if (row->BuildSortId == BuildSort::Module)
      onTap(slotPath(row->Id), [this, buildId = row->Id] { chooseSlot(buildId); });
  }
  onTap(chooseBox->get("closeBt"), [this] { closeBoxes(); });
  upgradeBox->onTap("closeBt", [this] { closeBoxes(); });
  upgradeBox->onTap("changeBt", [this] { showCandidates(); });
  upgradeBox->onTap("moduleImg", [this] { showCandidates(); });
  upgradeBox->onTap("upgradeBt", [this] { requestDefenceUpgrade(*slotOf(chosenBuildId)); });
}

void ModuleWin::requestData(const ServerData& frame) {
  // The price comes from the slot that is chosen when the reply arrives, not from the one that was
  // chosen when the request went out.
  handle(frame, [this](const recv_get_fort_replace_info& reply) {
    // Modules that the list holds absent are left out.
    fillRows<ItemModuleWinChooseList>(chooseBox->get(kCandidates), present(reply.equip_list), inheritNeedMoney());
  });
}

void ModuleWin::refreshData() {
  BaseUI::refreshData();
  for (const Ref<proto_build_info>& slot : Common::buildModuleVos) {
    if (find(slotPath(slot->build_id))) showSlot(*slot);
  }
  // Choosing the slot again redraws its box from the new records. The id is passed by value, so it
  // outlives the reset to 0 in closeBoxes.
  if (chosenBuildId > 0) chooseSlot(chosenBuildId);
}

Ref<proto_build_info> ModuleWin::slotOf(int buildId) const {
  return Common::buildModuleVos.find([buildId](const auto& slot) { return slot->build_id == buildId; });
}

int ModuleWin::inheritNeedMoney() const {
  const Ref<proto_build_info> slot = slotOf(chosenBuildId);
  return slot && !slot->equip_id_list.empty() ? slot->inherit_need_money : 0;
}

void ModuleWin::showSlot(const proto_build_info& slot) {
  View& place = get(slotPath(slot.build_id))->ensure<View>();
  const bool isUnlocked = isOpen(slotOf(slot.build_id));
  const bool isFitted = !slot.equip_id_list.empty();
  place.setActive("lockImg", !isUnlocked);
  place.setActive("redPoint", isUnlocked && !isFitted);
  place.setActive("emptyImg", isUnlocked && !isFitted);
  place.setActive("moduleImg", isFitted);
  place.setActive("lvNumLab", isFitted);
  place.setText("lvNumLab", slot.lv);
  if (isFitted) place.setSprite("moduleImg", equipmentOf(slot)->bigPic);
}

void ModuleWin::chooseSlot(int buildId) {
  const Ref<proto_build_info> slot = slotOf(buildId);
  if (!isOpen(slot)) {
    const auto config = build_config::GetObj(buildId);
    return IncClass::tipBuildCondition(config->Need_Build_Id, config->NeedUserLv);
  }
  // Closing must come before the new id is stored, because closeBoxes unmarks the old slot by its
  // id and then clears it.
  closeBoxes();
  chosenBuildId = buildId;
  setActive(slotPath(buildId) + "/chooseImg", true);
  if (slot->equip_id_list.empty()) {
    showCandidates();
  } else {
    showPanel(*slot);
  }
}

void ModuleWin::showPanel(const proto_build_info& slot) {
  const Ref<Goods> module = equipmentOf(slot);
  // The level table decides: without a row for the next level, maxLab takes the place of the
  // button and of the next level's label.
  const bool hasNextLevel = static_cast<bool>(findBuildLevel(slot.build_sort_id, slot.lv + 1));
  View& box = upgradeBox;
  box.setActive(true);
  box.setSprite("moduleImg", module->bigPic);
  box.setText("nameLab", module->name);
  box.setText("lvNumLab0", IncClass::showLevel(slot.lv));
  box.setText("lvNumLab1", IncClass::showLevel(slot.lv + 1));
  box.setText("maxLab", Inter(text::BuildingAtMaxLevel));
  box.setActive("lvNumLab1", hasNextLevel);
  box.setActive("upgradeBt", hasNextLevel);
  box.setActive("maxLab", !hasNextLevel);
  box.setActive("changeBt", slot.inherit_need_money > 0);
  showCost(box, "gameMoneyNumLab", slot.need_game_money, Common::userVo->game_money);
  showCost(box, "particleNumLab", slot.need_par, Common::userVo->particle);

  const EquipEff now = module->effList.empty() ? EquipEff{} : module->effList.front();
  // Without values for the next level the current ones stand in, so the comparison below fails and
  // effNumLab1 stays hidden. With 10 now and 12 next it shows.
  const EquipEff next = module->nextEffList.empty() ? now : module->nextEffList.front();
  box.setText("effNameLab", now.eff_name);
  box.setText("effNumLab0", now.eff_str);
  box.setText("effNumLab1", next.eff_str);
  box.setActive("effNumLab1", hasNextLevel && now.eff_num < next.eff_num);
}

void ModuleWin::showCandidates() {
  upgradeBox->setActive(false);
  chooseBox->setActive(true);
  chooseBox->get(kCandidates)->componentAbove<ScrollView>()->scrollToStart();
  // The request names the slot by its record's id, not by its build id. chosenBuildId must match a
  // record here, since the result of slotOf is dereferenced.
  Net::send(send_get_fort_replace_info{.user_build_id = slotOf(chosenBuildId)->id});
}

void ModuleWin::install(int equipId) {
  // With 200 money and a price of 300 the player gets the purchase tip and nothing is sent. An
  // empty slot has price 0.
  if (Common::userVo->money < inheritNeedMoney()) return IncClass::tipBuyRmbWin(inheritNeedMoney());
  Net::send(send_lock_fort_equip{.build_id = chosenBuildId, .equip_id = equipId});
  chooseBox->setActive(false);
}

void ModuleWin::closeBoxes() {
  // The position of slot 0 is never looked up, so this can be called with nothing chosen.
  if (chosenBuildId > 0) setActive(slotPath(chosenBuildId) + "/chooseImg", false);
  chosenBuildId = 0;
  chooseBox->setActive(false);
  upgradeBox->setActive(false);
}

}  // namespace pelundo
