// The planet's thirty pieces of defence, which the guild's members raise together by their donations.

#include "app/amounts.h"
#include "app/attributes.h"
#include "app/common.h"
#include "app/constants/goods.h"
#include "app/goods.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "galaxy/manor/manor_win.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "texts/galaxy/manor.h"
#include "texts/guild/league_records.h"
#include "ui/button.h"

namespace pelundo {
namespace {

// Thirty fixed places are bound once and filled later, matched to the server's entries by
// position. getEquipInfo fills them from the full list, and refreshEquipInfo updates them from
// pushes after a donation. defenseVo holds the donation count, the price and the cooldown, and one
// repeating timer counts that cooldown down and governs the donate button. Tapping a filled place
// opens the upgrade box and remembers the place in nowEquipItem, which sendUpEquip later reads.
constexpr int kSlots = 30;
constexpr std::string_view kDefenseBox = "AnchorCenter/defenseBox";
constexpr std::string_view kSlotPath =
    "AnchorCenter/defenseBox/AnchorCenter/defenseShowBox/movePanel/defenseListBox/position";
constexpr std::string_view kUpBox = "AnchorCenter/defenseUpBox";
constexpr std::string_view kTimes = "AnchorCenter/defenseBox/AnchorBottomLeft/residualTimesLab";
constexpr std::string_view kCooling = "AnchorCenter/defenseBox/AnchorBottomLeft/coolingTimeLab";

}  // namespace

void ItemLeagueManorBoxEquipList::initData(Ref<proto_goods_info> entry) {
  // bindDefence hides the places, so the first entry to arrive is what makes one visible.
  node().setActive(true);
  dataVo = entry;
  equipGoodsVo = IncClass::getGoodsVo(entry->goods_sort_id, entry->goods_id);
  setSprite("", equipGoodsVo->bigPic);
  setText("lvLab", IncClass::showLevel(entry->lv));
}

void ManorWin::bindDefence() {
  onTap("AnchorCenter/adminBox/defenseBt", [this] { showDefendBox(); });
  onTap(concat(kDefenseBox, "/AnchorTopLeft/closeBt"), [this] { hideDefenseBox(); });
  onTap(concat(kUpBox, "/donateBt"), [this] { sendUpEquip(); });
  for (int n = 1; n <= kSlots; ++n) {
    Node& place = *get(concat(kSlotPath, n));
    const auto slot = place.attach<ItemLeagueManorBoxEquipList>();
    // Node names count from 1 and positions from 0: the node ending in position1 has position 0,
    // and the last has 29.
    slot->position = n - 1;
    place.setActive(false);
    onTap(place, [this, slot] {
      // A place without an entry has nothing to show, and showEquipUpBox reads dataVo and
      // equipGoodsVo directly, so this test must stay ahead of it.
      if (slot && slot->dataVo) showEquipUpBox(*slot);
    });
    allEquipVos.push_back(slot);
  }
}

void ManorWin::showDefendBox() {
  if (!hasPlanet()) return;
  setActive(kDefenseBox, true);
  Net::send(send_get_planet_equip_list{.map_goods_id = nowVo->id});
}

void ManorWin::getEquipInfo(Ref<recv_get_planet_equip_list> reply) {
  defenseVo = reply;
  setActive(concat(kDefenseBox, "/AnchorCenter/defenseShowBox"), true);
  showResidualTimes();
  setActive(kCooling, reply->last_time > 0);
  setText(kCooling, Inter(text::DonateAgainIn, IncClass::secondToTime(reply->last_time)));
  if (reply->last_time > 0) startCoolTimer();
  for (const auto& entry : present(reply->equip_list)) {
    // Entries are matched by position and not by their order in the list; one whose position fits
    // no place is passed over.
    const auto slot = allEquipVos.find([&](const auto& each) { return each->position == entry->position; });
    if (slot) slot->initData(entry);
  }
}

void ManorWin::showResidualTimes() {
  // now_num counts donations already made: 3 out of 10 reads as 7/10.
  setText(kTimes,
          Inter(text::DefenceDonationsLeft, concat(defenseVo->max_num - defenseVo->now_num, "/", defenseVo->max_num)));
}

void ManorWin::startCoolTimer() {
  // A second timer would take two off the cooldown per round, so a running one is left alone.
  if (!isTimerPending("coolTimer")) every("coolTimer", 0, 1, [this] { coolTimer(); });
}

// The label is set before the count drops and the button is judged after it. At last_time 1 the
// label still shows one second, the count becomes 0 and the button is enabled; the label is hidden
// on the next tick. The timer is not stopped at zero, so a new last_time is picked up by the same
// timer.
void ManorWin::coolTimer() {
  if (defenseVo->last_time < 1) {
    setActive(kCooling, false);
  } else {
    setActive(kCooling, true);
    setText(kCooling, Inter(text::DonateAgainIn, IncClass::secondToTime(defenseVo->last_time)));
    --defenseVo->last_time;
  }
  get(concat(kUpBox, "/donateBt"))->component<Button>()->setEnabled(defenseVo->last_time < 1);
}

void ManorWin::showEquipUpBox(ItemLeagueManorBoxEquipList& slot) {
  setActive(kUpBox, true);
  nowEquipItem = slot;
  const proto_goods_info& entry = *slot.dataVo;
  const Goods& goods = *slot.equipGoodsVo;
  setText(concat(kUpBox, "/equipNameLab"), goods.name);
  setText(concat(kUpBox, "/nowLvLab"), IncClass::showLevel(entry.lv));
  // At the highest level there is no next level and no progress towards it.
  for (const auto child : {"nextLvLab", "expNumLab", "expBarImg"})
    setActive(concat(kUpBox, "/", child), !goods.isMaxLv);
  if (!goods.isMaxLv) {
    setText(concat(kUpBox, "/nextLvLab"), IncClass::showLevel(entry.lv + 1));
    setText(concat(kUpBox, "/expNumLab"), IncClass::showGroupedOf(entry.num, entry.need_game_money));
    // The casts keep the fraction: 30 of 120 fills 0.25, where integer division would give 0. A
    // need of zero or less shows a full bar and avoids dividing by zero.
    setFill(concat(kUpBox, "/expBarImg"),
            entry.need_game_money > 0 ? static_cast<float>(entry.num) / static_cast<float>(entry.need_game_money) : 1);
  }
  setSprite(concat(kUpBox, "/buildImg"), goods.bigPic);
  setText(concat(kUpBox, "/donateMoneyLab"), IncClass::showGrouped(defenseVo->need_game_money));
  // Several honor entries are added together, and other sorts of reward are left out of this
  // label.
  int honor = 0;
  for (const auto& reward : defenseVo->goods_list) {
    if (reward && reward->goods_sort_id == GoodsSort::LeagueHonor) honor += reward->num;
  }
  setText(concat(kUpBox, "/getHonorNumLab"), IncClass::showGrouped(honor));
  for (int k = 1; k <= 3; ++k) setActive(concat(kUpBox, "/equipQuality", k), false);
  for (int k = 1; k <= 3 && k <= static_cast<int>(goods.effList.size()); ++k) {
    const EquipEff& effect = goods.effList[k - 1];
    const std::string line = concat(kUpBox, "/equipQuality", k);
    setActive(line, true);
    setText(line, effect.eff_name);
    setText(concat(line, "/qualityNumBefore"), effect.eff_str);
    // The next level's list may be shorter than the present one, so its size is tested before it
    // is indexed.
    const bool hasNext = k <= static_cast<int>(goods.nextEffList.size());
    const std::string next = hasNext ? goods.nextEffList[k - 1].eff_str : std::string();
    setText(concat(line, "/qualityImg/qualityNumAfter"), next);
    // The comparison appears for a real gain on a piece that has been built: 50 to 60 shows it, 50
    // to 50 does not, and neither does level 0.
    setActive(concat(line, "/qualityImg"),
              hasNext && effect.eff_num < goods.nextEffList[k - 1].eff_num && entry.lv > 0);
  }
}

void ManorWin::sendUpEquip() {
  if (!nowEquipItem || !nowEquipItem->dataVo || !hasPlanet()) return;
  if (Common::userVo->game_money < defenseVo->need_game_money) return IncClass::tipNotEnoughGameMoney(true);
  // Nothing is raised locally here; levels and remaining donations change in refreshEquipInfo.
  Net::send(send_up_planet_equip{.map_goods_id = nowVo->id, .posi = nowEquipItem->dataVo->position});
}

void ManorWin::refreshEquipInfo(const recv_ref_planet_equip& push) {
  // The donation count and cooldown belong to one player, so a push caused by another member must
  // not overwrite them. The pieces below are shared and are updated whoever donated.
  if (push.user_id == Common::userId) {
    defenseVo->max_num = push.max_num;
    defenseVo->now_num = push.now_num;
    showResidualTimes();
    if (push.last_time > 0) {
      defenseVo->last_time = push.last_time;
      startCoolTimer();
    }
  }
  for (const auto& entry : present(push.equip_list)) {
    // A place with no entry yet is not matched, so a push that comes before the full list changes
    // no piece.
    const auto slot =
        allEquipVos.find([&](const auto& each) { return each->dataVo && each->dataVo->position == entry->position; });
    if (!slot) continue;
    // The levels must be compared before initData replaces the old entry. A donation that adds
    // progress without raising the level stays silent.
    if (slot->dataVo->lv < entry->lv) SoundAction::PlayUISound("shipStrengthen");
    slot->initData(entry);
    // Only the piece being looked at is redrawn, and a closed box stays closed.
    if (nowEquipItem.get() == slot.get() && get(kUpBox)->active()) showEquipUpBox(*slot);
  }
}

void ManorWin::hideDefenseBox() {
  Net::send(send_planet_close_equip{});
  setActive(kDefenseBox, false);
}

}  // namespace pelundo
