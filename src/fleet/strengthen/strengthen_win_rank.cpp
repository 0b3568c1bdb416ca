// Promoting a ship: the box with what the next rank brings and costs, and the request.

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/hints.h"
#include "app/item_goods.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "fleet/strengthen/strengthen_win.h"
#include "protocol/115_ships.h"
#include "protocol/proto_user_info.h"
#include "support/log.h"
#include "tables/equip_config.h"
#include "texts/app/attributes.h"
#include "texts/fleet/strengthen.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

// Neither the box nor the next rank's stars are shown for a ship at this rank, so row._rank + 1
// never has to exceed it.
constexpr int kTopRank = 9;
constexpr float kEffectSeconds = 4;
constexpr std::string_view kQualityList = "attrBox/equipQualityListBox/equipQualityGridBox/equipQualityList";

/// One row of the changes that the next rank brings.
class ItemRigQualityList final : public View {
 public:
  // The colour is six hex digits, put before the name as a tag and closed by "[-]", so "FF2525"
  // tints the name and leaves the two numbers alone.
  void initData(std::string_view color, const std::string& name, const std::string& before, const std::string& after) {
    setText("qualityName", concat("[", color, "]", name, "[-]"));
    setText("qualityNumBefore", before);
    setText("qualityNumAfter", after);
  }
};

// Takes a fraction and shows a whole percentage: 0.5 becomes 50 before it is worded.
std::string percentCut(float value) { return IncClass::showPercent(toText(toInt(value * 100))); }
// Takes a fraction too, but keeps one decimal: 0.125 is passed on as 12.5.
std::string oneDecimalPercent(float value) { return IncClass::showDecimal(value * 100, 1); }

/// A value of the ship now and at the next rank, as the box words it.
struct Change {
  std::string_view color;
  std::string name;
  float now;
  float next;
  // A plain function pointer, so a lambda stored here can't capture anything.
  std::string (*format)(float);
};

}  // namespace

// Opens the box for nowRigItem even when the promotion isn't possible yet; the tip then says why
// and the button is hidden. Only a ship at the top rank is turned away before the box opens.
void StrengthenWin::showUpgradeBox() {
  if (!nowRigItem) return;
  const ItemRigStrengthenList& row = *nowRigItem;
  if (row._rank == kTopRank) return IncClass::tipTextWin(text::ShipAtTopRank);
  showSideBox("upgradeBox");

  const int cap = Common::userVo->civilization_max_rank;
  const bool isAtCap = row._rank >= cap;
  // The player's cap is named before lagging equipment, since raising modules wouldn't help there.
  // It is worded one lower than stored: a cap of 5 is shown as 4.
  upgradeBox->setText("tipsLab", isAtCap ? Inter(text::CivilizationRankCap, cap - 1)
                                         : (row._isAllEquipUp ? "" : Inter(text::EquipBehindRank)));
  upgradeBox->setActive("tipsLab", !row._isAllEquipUp || isAtCap);
  upgradeBox->setActive("upgradeBt", row._isAllEquipUp && !isAtCap);

  const auto money = upgradeBox->get("costBox/itemGoods2")->ensure<ItemGoods>();
  money->initData(GoodsSort::GameMoney, 0);
  money->goodsVo->needNum = row._upGameMoney;
  // The need has to be set on goodsVo before this call, and goodsVo has to be chosen by initData
  // before that.
  money->showNeedNum();
  const auto material = upgradeBox->get("costBox/itemGoods1")->ensure<ItemGoods>();
  if (!row._isUpMatAllow) IncClass::buttonTip(material->node());
  IncClass::setStarImg(upgradeBox->get<Sprite>("nowShipRankImg"), row._rank);
  IncClass::setStarImg(upgradeBox->get<Sprite>("nextShipRankImg"), row._rank + 1);

  showNextModule(row);
  upgradeBox->setActive("costBox/itemGoods1", !row._matList.empty());
  // There is one cell for the material, so with several entries the last one is what stays on
  // show.
  for (const auto& each : row._matList) {
    material->initData(each->goods_sort_id, each->goods_id);
    material->goodsVo->needNum = each->num;
    material->initData();
  }
  showRankChanges(row);
  if (_tipUpRigType >= 1) {
    // The promotion goal is used up by this pointer. Until then guideShipBox keeps leading to the
    // box.
    _tipUpRigType = 0;
    IncClass::buttonTip(*upgradeBox->get("upgradeBt"));
  }
}

/// The module that the next rank opens, if any.
void StrengthenWin::showNextModule(const ItemRigStrengthenList& row) {
  // The parts are hidden first and shown again only when the module is found in the table, so an
  // unknown id can't leave the picture and text of another ship's module behind.
  for (const char* part : {"equipImg", "equipBg", "equipInfo", "equipNameLab"}) {
    upgradeBox->setActive(concat("equipAdd/", part), false);
  }
  upgradeBox->setActive("equipAdd", !row._equipListNext.empty());
  if (!row._equipListNext.empty()) {
    // The box has room for one module; further ones are only noted in the log.
    if (row._equipListNext.size() > 1) logInfo("More than one module opens at the next rank of ship {}", row._id);
    // The list is built by fillEquipSlots and holds the modules whose rank is exactly one above
    // the ship's, so the ship's box must have been drawn before this.
    const auto& first = row._equipListNext.front();
    if (const auto equip = equip_config::find(first->goods_id)) {
      const auto goods = IncClass::getGoodsVo(first->goods_sort_id, equip->Id);
      upgradeBox->setSprite("equipAdd/equipImg", goods->icon);
      upgradeBox->setText("equipAdd/equipInfo", goods->info);
      upgradeBox->setText("equipAdd/equipNameLab", goods->name);
      for (const char* part : {"equipImg", "equipBg", "equipInfo", "equipNameLab"}) {
        upgradeBox->setActive(concat("equipAdd/", part), true);
      }
    }
  }
}

/// The values that grow at the next rank, in a fixed order.
void StrengthenWin::showRankChanges(const ItemRigStrengthenList& row) {
  // Converts to float in the table and back to a whole number here, so that counts and fractions
  // can share one list of changes.
  const auto whole = [](float value) { return IncClass::showGrouped(toInt(value)); };
  const Change changes[] = {
      {"FB60DD", row._specialName1, row._specialNum1, row._specialNumNext1, percentCut},
      {"FB60DD", row._specialName2, row._specialNum2, row._specialNumNext2, percentCut},
      {"FB60DD", row._specialName3, row._specialNum3, row._specialNumNext3, percentCut},
      {"FB60DD", Inter(text::AttributeFighters), float(row._armyNum), float(row._armyNumNext), whole},
      {"FF2525", Inter(text::AttributeAttack), row._atk, row._atkNext,
       [](float value) { return IncClass::showPerSecond(IncClass::showNumber(value)); }},
      {"FFD33C", Inter(text::AttributeHitPoints), float(row._maxHp), float(row._maxHpNext), whole},
      {"5FC3F8", Inter(text::AttributeHit), row._hit, row._hitNext, oneDecimalPercent},
      {"5FC3F8", Inter(text::AttributeDodge), row._dodge, row._dodgeNext, oneDecimalPercent},
      {"5FC3F8", Inter(text::AttributeRange), float(row._range), float(row._rangeNext), whole},
      {"5FC3F8", Inter(text::AttributeSpeed), float(row._speed), float(row._speedNext), whole},
      {"5FC3F8", Inter(text::AttributeCargo), float(row._pickNum), float(row._pickNumNext), whole},
      {"5FC3F8", Inter(text::AttributeMiningRate), row._pickSpeed, row._pickSpeedNext,
       [](float value) { return IncClass::showDecimal(value, 1); }},
  };
  const auto list = upgradeBox->get(kQualityList);
  // The list is reused from ship to ship, so it is reset before the new rows go in.
  IncClass::DisUiGrid(*list);
  for (const Change& change : changes) {
    // A value that stays the same or falls gets no row. Fighters at 0 now and 0 next are left out,
    // while 0 now and 2 next are shown.
    if (change.now >= change.next) continue;
    addRow<ItemRigQualityList>(*list)->initData(change.color, change.name, change.format(change.now),
                                                change.format(change.next));
  }
  // The grid can place the rows only after all of them have been added, and the scroll position is
  // reset after that.
  list->component<Grid>()->reposition();
  list->parent()->component<ScrollView>()->scrollToStart();
}

// Reports only the first obstacle, in the order material, equipment, money. For the material it
// also points at the cell. The player's rank cap isn't tested here, as showUpgradeBox hides the
// button at the cap.
void StrengthenWin::sendUpRig() {
  if (!nowRigItem) return;
  const ItemRigStrengthenList& row = *nowRigItem;
  if (!row._isUpMatAllow) {
    IncClass::tipTextWin(text::MaterialShort);
    return IncClass::buttonTip(*upgradeBox->get("costBox/itemGoods1"));
  }
  if (!row._isAllEquipUp) return IncClass::tipTextWin(text::EquipBehindRank);
  if (Common::userVo->game_money < row._upGameMoney) return IncClass::tipNotEnoughGameMoney(true);
  Net::send(send_up_rig_rank{.user_rig_id = row._id});
}

// A refused request leaves the box open, so the player can try again. On success the box closes
// and the effect plays over the ship's picture; the ship's values are redrawn by refreshRigInfo.
void StrengthenWin::rigLvUp(const recv_up_rig_rank& reply) {
  if (!IncClass::getBackResult(reply.result) || !nowRigItem) return;
  SoundAction::PlayUISound("cardRigBox");
  // The effect removes itself after kEffectSeconds, so nothing here has to keep hold of it.
  addTemplate("ItemRigLvUpEff", *shipBox->get("rigBigImg"))->destroyAfter(kEffectSeconds);
  upgradeBox->setActive(false);
  // Goes by the rank in the ship's record alone; doShowInfo sets the button again by whether the
  // promotion is allowed.
  upgradeBox->get<Button>("upgradeBt")->setEnabled(nowRigItem->dataVo->rig_rank < kTopRank);
}

}  // namespace pelundo
