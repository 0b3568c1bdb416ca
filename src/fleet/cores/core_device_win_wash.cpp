// Rerolling a core's lines: choosing them, paying in catalysts (bought with gems when short), and keeping or dropping
// what the roll gave.

#include "app/amounts.h"
#include "app/colors.h"
#include "app/dialogs.h"
#include "app/goods_counts.h"
#include "app/item_goods.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "app/store.h"
#include "fleet/cards/core_lines.h"
#include "fleet/cores/core_device_win.h"
#include "protocol/119_promotion.h"
#include "protocol/177_cores.h"
#include "protocol/proto_baptize_info.h"
#include "protocol/proto_magic_baptize_info.h"
#include "protocol/proto_user_info.h"
#include "tables/shop_config.h"
#include "tables/skill_config.h"
#include "texts/app/shell.h"
#include "texts/fleet/cores.h"
#include "ui/button.h"
#include "ui/grid.h"

namespace pelundo {
namespace {

constexpr int kPremiumMoney = 6;
/// The level at which a core's first wash slot opens.
constexpr int kFirstSlotLevel = 5;

std::string bestText(const proto_baptize_info& line) {
  // A percent line holds a share: 0.125 is passed on as 12.5, with two decimals.
  const bool isPercent = skill_config::GetObj(line.skill_id)->IsPercent;
  return isPercent ? IncClass::showPercent(line.max_num * 100, 2) : IncClass::showNumber(line.max_num);
}

}  // namespace

void ItemCoreDeviceWinAttrList::initData(Ref<proto_baptize_info> now, Ref<proto_baptize_info> next) {
  // The row's _needLv has to be set before this call, because a slot without a line shows it as
  // the level that opens the slot.
  nowDataVo = now;
  nextDataVo = next;
  // The rolled line and the best value take turns: while a roll waits for an answer, the best
  // value is hidden.
  setActive("nextAttrLab", static_cast<bool>(next));
  setActive("maxAttrLab", !next);
  if (now) {
    setText("nowAttrLab", coreLineText(*now, true));
    setText("maxAttrLab", Inter(text::CoreBestValue, bestText(*now)));
  } else {
    setText("nowAttrLab", concat("[999999]", Inter(text::CoreSlotClosed), "[-]"));
    setText("maxAttrLab", Inter(text::CoreSlotOpensAt, _needLv));
  }
  if (next) setText("nextAttrLab", coreLineText(*next, true));
}

void ItemCoreDeviceWinAttrList::setIsEnabled(bool isEnabled) { get<Button>("chooseBt")->setEnabled(isEnabled); }

void CoreDeviceWin::buildWashRows(proto_magic_info& core) {
  // The chosen positions belong to the core shown before and would point at the wrong slots of
  // this one.
  _choodeAttribVos.clear();
  IncClass::DisUiGrid(*attrList);
  nowAttribVos.clear();
  // This sorts the list inside the record itself, which is why the core is not const here.
  core.magic_baptize_list.sortBy([](const auto& slot) { return slot->posi; });
  for (const auto& slot : core.magic_baptize_list) {
    const auto row = addRow<ItemCoreDeviceWinAttrList>(*attrList);
    // The button stays hidden until showWashState shows it, which it does for slots that have a
    // line.
    row->setActive("chooseBt", false);
    row->_needLv = slot->lv;
    row->_position = slot->posi;
    // Lines are matched by posi and not by index, since a slot may have none: with slots 1, 2, 3
    // and lines for 1 and 3, the second row shows as closed.
    const auto at = [&](const List<Ref<proto_baptize_info>>& lines) {
      return lines.find([&](const auto& line) { return line->posi == slot->posi; });
    };
    row->initData(at(core.baptize_list), at(core.new_baptize_list));
    row->onTap("chooseBt", [this, row] { chooseAttrib(*row); });
    nowAttribVos.push_back(row);
  }
  attrList->component<Grid>()->reposition();
}

int CoreDeviceWin::washNeed() const {
  const auto& item = nowChooseItem->dataVo->baptize_goods_info;
  // Three items a line and two chosen lines make 6; a core without such goods needs 0.
  // nowChooseItem is not checked here, so callers must have done it.
  return (item ? item->num : 0) * _choodeAttribVos.size();
}

void CoreDeviceWin::showWashState(const proto_magic_info& core) {
  const bool isWashTab = _doType == 2;
  const bool hasPending = !core.new_baptize_list.empty();
  const bool hasLines = !core.baptize_list.empty();
  const bool isChosen = !_choodeAttribVos.empty();
  // A waiting roll has to be kept or dropped before the next one, so it blocks this button.
  const bool canWash = isWashTab && !hasPending && hasLines && isChosen;
  secondAttrBox->setActive("reformBt", canWash);
  secondAttrBox->setActive("saveBt", isWashTab && hasPending);
  // Before a roll the cancel button stands greyed beside the reroll button, and it can be tapped
  // once there is something to drop.
  secondAttrBox->setActive("cancelBt", canWash || (isWashTab && hasPending));
  secondAttrBox->get<Button>("cancelBt")->setEnabled(hasPending);
  // On the upgrade tab the notice label has just been set by showUpgradeParts and must be left
  // alone.
  if (isWashTab) {
    const bool hasNotice = (!hasLines || !isChosen) && !hasPending;
    coreUpgradeBox->setActive("tipsLab", hasNotice);
    if (!hasLines)
      coreUpgradeBox->setText("tipsLab", Inter(text::CoreSlotOpensAt, kFirstSlotLevel));
    else if (!isChosen)
      coreUpgradeBox->setText("tipsLab", Inter(text::CoreChooseLines));
    secondAttrBox->setActive("goodsList", canWash);
    if (canWash) {
      const auto list = secondAttrBox->get("goodsList");
      IncClass::DisUiGrid(*list);
      const auto icon = addRow<ItemGoods>(*list);
      icon->initData(core.baptize_goods_info);
      icon->goodsVo->nowNum =
          IncClass::getHeldNum(core.baptize_goods_info->goods_sort_id, core.baptize_goods_info->goods_id);
      icon->goodsVo->needNum = washNeed();
      icon->initData();
    }
  }
  const int perLine = core.baptize_goods_info ? core.baptize_goods_info->num : 0;
  const auto& item = core.baptize_goods_info;
  const int held = item ? IncClass::getHeldNum(item->goods_sort_id, item->goods_id) : 0;
  const bool isAffordable = isWashTab && isChosen && held >= perLine * _choodeAttribVos.size();
  // Lines that cost nothing light the point on either tab, even with none chosen. Otherwise the
  // reroll tab must be open, a line chosen and the cost covered: 5 held is too few for two lines
  // at 3 each.
  coreUpgradeBox->setActive("reformTypeBt/redPoint", hasLines && (isAffordable || perLine <= 0));
  for (const auto& line : core.baptize_list) {
    const auto row = nowAttribVos.find([&](const auto& each) { return each->_position == line->posi; });
    if (!row) continue;
    row->setActive("chooseBt", isWashTab);
    const auto pending = core.new_baptize_list.find([&](const auto& each) { return each->posi == line->posi; });
    row->initData(line, pending);
  }
  // The choice is locked while a roll waits. The toggles are set from the stored positions, so
  // they agree with what the next request will carry.
  for (const auto& row : nowAttribVos) {
    row->setIsEnabled(!(hasPending && isWashTab));
    row->setOn("chooseBt", _choodeAttribVos.contains(row->_position));
  }
}

void CoreDeviceWin::chooseAttrib(ItemCoreDeviceWinAttrList& row) {
  if (!nowChooseItem) return;
  // remove tells whether the position was there, which makes this a toggle: with 1 and 3 chosen,
  // tapping 3 leaves 1, and tapping 2 then gives 1, 2.
  if (!_choodeAttribVos.remove(row._position)) _choodeAttribVos.push_back(row._position);
  showCorePage();
}

void CoreDeviceWin::sendWash() {
  if (!nowChooseItem || !nowChooseItem->dataVo->baptize_goods_info) return;
  const auto goods = IncClass::getGoodsVo(nowChooseItem->dataVo->baptize_goods_info);
  const int need = washNeed();
  goods->nowNum = IncClass::getHeldNum(goods->goodsSortId, goods->goodsId);
  if (goods->nowNum >= need) {
    return Net::send(send_baptize_magic{.magic_id = nowChooseItem->dataVo->magic_id, .posi_list = _choodeAttribVos});
  }
  const std::string prefs = PrefsName::ofPlayer(PrefsName::IsNoTipBuyWashCoreUseMoney);
  // The question prices just the shortfall: 6 needed, 4 held and a price of 10 make 20.
  IncClass::confirmUnlessSkipped(Inter(text::AskBuyOne, goods->name, goods->buyPrice * (need - goods->nowNum)),
                                 {this, [this, goods] { buyItemAndUse(goods); }}, prefs);
}

/// Buys what is missing and rerolls at once, without waiting for the purchase.
void CoreDeviceWin::buyItemAndUse(Ref<Goods> goods) {
  const auto row = shop_config::findFirst([&](const auto& each) {
    return each.GoodsSortId == goods->goodsSortId && each.GoodsId == goods->goodsId &&
           each.PriceGoodsSortId == kPremiumMoney;
  });
  if (!row || !nowChooseItem) return;
  // The shortfall is counted again, because the number in the question may be out of date by the
  // time it is answered.
  const int missing = washNeed() - IncClass::getHeldNum(goods->goodsSortId, goods->goodsId);
  // The bag may have filled up while the question was open: then nothing is left to buy.
  if (missing <= 0) {
    return Net::send(send_baptize_magic{.magic_id = nowChooseItem->dataVo->magic_id, .posi_list = _choodeAttribVos});
  }
  const int price = goods->buyPrice * missing;
  if (Common::userVo->money < price) return IncClass::tipBuyRmbWin(price);
  // The purchase has to go out before the reroll that spends it.
  Net::send(send_buy_shop{.id = row->Id, .num = missing});
  Net::send(send_baptize_magic{.magic_id = nowChooseItem->dataVo->magic_id, .posi_list = _choodeAttribVos});
}

void CoreDeviceWin::sendSaveWash() {
  if (!nowChooseItem) return;
  // Both answers are switched off before sending, so a second tap cannot send another.
  // showWashState sets them again when the page is next drawn.
  secondAttrBox->setActive("saveBt", false);
  secondAttrBox->get<Button>("cancelBt")->setEnabled(false);
  Net::send(send_save_baptize_magic{.magic_id = nowChooseItem->dataVo->magic_id, .is_ok = true});
}

void CoreDeviceWin::cancelWash() {
  if (!nowChooseItem) return;
  Net::send(send_save_baptize_magic{.magic_id = nowChooseItem->dataVo->magic_id, .is_ok = false});
}

void CoreDeviceWin::baptizeBack(const recv_baptize_magic& reply) {
  // Nothing is drawn here: the rolled lines appear when refreshCore gives the row its new record.
  if (IncClass::getBackResult(reply.result)) SoundAction::PlayUISound("weekGift");
}

}  // namespace pelundo
