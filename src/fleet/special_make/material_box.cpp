// The material box: up to ten materials, each worth its points; one of each goes into a payment.

#include "app/amounts.h"
#include "app/colors.h"
#include "app/item_goods.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/tips.h"
#include "engine/tween.h"
#include "fleet/special_make/special_make_paths.h"
#include "fleet/special_make/special_make_win.h"
#include "protocol/proto_goods_info.h"
#include "texts/fleet/special_make_win.h"
#include "ui/label.h"
#include "ui/sprite_animation.h"

namespace pelundo {

using namespace special_make;

namespace {

constexpr int kSlots = 10;
constexpr int kSlotsPerList = 5;
/// A chosen material joins the payment once its icon has flown.
constexpr float kFlySeconds = 0.5F;
constexpr float kShineSeconds = 1;
constexpr char kMaterialSound[] = "specialMake_material";

// One timer name per slot, so that cancelling one material leaves the others in flight alone.
std::string pendingTimer(int slot) { return concat("addMaterial", slot); }

void playOnce(Node& effect, float seconds) {
  // The fade of the last run ended at 0, so without this the effect would be invisible from its
  // second run on.
  effect.setAlpha(1);
  effect.setActive(true);
  if (const auto animation = effect.component<SpriteAnimation>()) animation->restart();
  tween::fade(effect, 0, seconds);
}

}  // namespace

int SpecialMakeWin::getMaterialRigMakeNum(const proto_goods_info& goods, const proto_rig_make_sort_info& sort) {
  // A material of 20 points under a multiplier of 3 is worth 60. Without multiple_pay_info the
  // factor is 0, and so is the worth.
  return goods.rig_make_num * (sort.multiple_pay_info ? sort.multiple_pay_info->num : 0);
}

// The same sum for an entry of the payment, whose rig_make_num addMaterial copies from the
// material.
int SpecialMakeWin::getMaterialRigMakeNum(const proto_goods_send& goods, const proto_rig_make_sort_info& sort) {
  return goods.rig_make_num * (sort.multiple_pay_info ? sort.multiple_pay_info->num : 0);
}

void SpecialMakeWin::buildMaterialSlots() {
  const Handle<Node> box = get(kMaterialBox);
  for (int slot = 0; slot < kSlots; ++slot) {
    // Slot 7, for instance, is the third icon of the right list and uses the eighth animation: the
    // slots count from 0, the names in the layout from 1.
    const char* side = slot < kSlotsPerList ? "leftList" : "rightList";
    const auto icon =
        box->get(concat("goodsBox/", side, "/itemGoods", slot % kSlotsPerList + 1))->attach<ItemGoodsTween>();
    icon->tween = box->get(concat("aniBox/goodsAni", slot + 1));
    icon->tween->setActive(false);
    icon->removeEvent();
    onClick(icon->node(), [this, icon] {
      if (icon) ClickMaterial(*icon);
    });
    // The place in this list is the slot number. initMaterialBox matches it with need_list, and
    // ClickMaterial builds the timer's name from it.
    material_list.push_back(icon);
  }
  box->get("aniBox/shineAni")->setActive(false);
}

/// The full value of every material, times the pack that raises the limit.
int SpecialMakeWin::materialTotal() const {
  // Needs a sort in materialBt already; callers set or check it first.
  const auto& sort = *materialBt->prmsiVo;
  int total = 0;
  for (const auto& goods : sort.need_list) total += getMaterialRigMakeNum(*goods, sort);
  // Two materials worth 60 and 90 with a limit factor of 2 give 300. Without limit_pay_info the
  // total is 0.
  return total * (sort.limit_pay_info ? sort.limit_pay_info->num : 0);
}

void SpecialMakeWin::initMaterialSort(const Ref<proto_rig_make_sort_info>& sort) {
  // Stored first, because initMaterialBox returns at once without it and materialTotal reads it.
  materialBt->prmsiVo = sort;
  setSprite(concat(kMaterialBox, "/materialInfoBox/rigImg"), nowRigInfo->_gVo->rigPic);
  initMaterialBox();
  drawSortButton(*materialBt, *sort);
  setPayBox(*get(kMaterialBox), sort.get());
  materialBt->setText("numLab", IncClass::showPro(sort->now_num, materialTotal(), 1));
}

void SpecialMakeWin::initMaterialBox() {
  if (!materialBt->prmsiVo) return;
  const auto& sort = *materialBt->prmsiVo;
  // Redrawing starts a new payment: the entries go here and the timers of icons still in flight
  // below, or a material chosen before the redraw would join afterwards.
  materialBt->goodsList.clear();
  for (int slot = 0; slot < material_list.size(); ++slot) {
    cancelTimer(pendingTimer(slot));
    ItemGoodsTween& icon = *material_list[slot];
    icon.chooseImg()->setActive(false);
    if (slot >= sort.need_list.size()) {
      // No material here for this ship: the slot empties and goes, and nothing of the ship before can be chosen.
      icon.initData(makeRef<Goods>());
      icon.usedImg()->setActive(false);
      icon.addNum()->setText("");
      icon.node().setActive(false);
      continue;
    }
    icon.node().setActive(true);
    const auto& need = *sort.need_list[slot];
    auto goods = IncClass::getGoodsVo(need.goods_sort_id, need.goods_id);
    // Kept on the goods so that addMaterial can later copy it into the payment entry.
    goods->rigMakeNum = need.rig_make_num;
    icon.showNum();
    icon.initData(goods);
    icon.get<Label>("goodsNum")->setText(toText(goods->nowNum));
    icon.get<Label>("goodsNum")->color = goods->nowNum < 1 ? ColorType::RedColor : ColorType::NoColor;
    icon.addNum()->setText(concat("+", getMaterialRigMakeNum(need, sort)));
    // A material given as often as max_num allows is marked as used, and ClickMaterial refuses it
    // from then on.
    icon.usedImg()->setActive(need.num >= sort.max_num);
  }
  setText(concat(kMaterialBox, "/materialInfoBox/progressAddLab"), "+0");
  setText(concat(kMaterialBox, "/materialInfoBox/progressNumLab"), IncClass::showPro(sort.now_num, materialTotal(), 1));
}

// Works as a switch: the first tap marks the icon and starts its flight, a second one takes the
// choice back. The mark is set at once but the entry only follows after the flight, so the payment
// can lag behind what is marked.
void SpecialMakeWin::ClickMaterial(ItemGoodsTween& icon) {
  const Goods& goods = *icon.goodsVo;
  // Goods without an id belong to a slot emptied by initMaterialBox.
  if (goods.goodsId < 1 || !materialBt->prmsiVo) return;
  const int slot = material_list.findIndex([&](const auto& each) { return each.get() == &icon; });
  if (icon.chooseImg()->active()) {
    icon.chooseImg()->setActive(false);
    // A material unchosen before it has joined the payment never joins it.
    cancelTimer(pendingTimer(slot));
    // The icon may have landed already, so the entry is removed as well as the timer; one of the
    // two has the material.
    materialBt->removeEntries(goods.goodsSortId, goods.goodsId);
    return initMaterialData(icon, nullptr);
  }
  if (icon.usedImg()->active() || goods.nowNum <= 0) return;
  SoundAction::PlayUISound(SoundName::AllButton);
  icon.chooseImg()->setActive(true);
  playOnce(*icon.tween, kFlySeconds);
  // The timer holds a handle, which lets addMaterial notice an icon that went away during the
  // flight.
  after(pendingTimer(slot), kFlySeconds, [this, handle = Handle<ItemGoodsTween>(icon)] { addMaterial(handle); });
}

void SpecialMakeWin::addMaterial(Handle<ItemGoodsTween> icon) {
  if (!icon) return;
  const Goods& goods = *icon->goodsVo;
  proto_goods_send& entry = materialBt->entryOf(goods.goodsSortId, goods.goodsId);
  // Set, not added to, which keeps the payment at one of each material.
  entry.num = 1;
  entry.rig_make_num = goods.rigMakeNum;
  initMaterialData(*icon, &entry);
  SoundAction::PlayUISound(kMaterialSound);
  playOnce(*get(concat(kMaterialBox, "/aniBox/shineAni")), kShineSeconds);
}

// Adds up the whole payment afresh on each change, so no running total can drift. A null entry
// means the material was just taken back, and its full stock shows again: with 3 owned, the label
// reads 2 while chosen and 3 after.
void SpecialMakeWin::initMaterialData(ItemGoodsTween& icon, const proto_goods_send* entry) {
  const auto& sort = *materialBt->prmsiVo;
  int added = 0;
  for (const auto& each : materialBt->goodsList) added += getMaterialRigMakeNum(*each, sort);
  const int left = icon.goodsVo->nowNum - (entry ? entry->num : 0);
  icon.get<Label>("goodsNum")->setText(toText(left));
  icon.get<Label>("goodsNum")->color = left < 1 ? ColorType::RedColor : ColorType::NoColor;
  setText(concat(kMaterialBox, "/materialInfoBox/progressAddLab"), concat("+", added));
  // With 100 points given and materials of 60 and 90 in the payment, the progress is drawn at 250
  // while the label above reads +150.
  setText(concat(kMaterialBox, "/materialInfoBox/progressNumLab"),
          IncClass::showPro(added + sort.now_num, materialTotal(), 1));
}

void SpecialMakeWin::clickConfirmBt() {
  // A material still in flight is not in the list yet, so confirming before the first one lands
  // does nothing.
  if (!nowRigInfo || materialBt->goodsList.empty()) return;
  // A ship already at its limit gets a tip, and the payment is not sent.
  if (chosenShip().now_num >= chosenShip().max_num) return IncClass::tipTextWin(Inter(text::MakePointsFull));
  SoundAction::PlayUISound(SoundName::AllButton);
  sendPoints(*materialBt);
}

}  // namespace pelundo
