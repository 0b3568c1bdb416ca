// The retraining box: a captain's talent lines, the candidates of the last retraining, locks and their cost.

#include "app/amounts.h"
#include "app/colors.h"
#include "app/common.h"
#include "app/constants/goods.h"
#include "app/contracts/hud.h"
#include "app/dialogs.h"
#include "app/goods_counts.h"
#include "app/item_data.h"
#include "app/item_goods.h"
#include "app/names.h"
#include "app/names/fleet.h"
#include "app/prefs_name.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/store.h"
#include "app/text_utils.h"
#include "app/tips.h"
#include "app/window.h"
#include "fleet/captains/hero_win.h"
#include "protocol/119_promotion.h"
#include "protocol/present.h"
#include "tables/magic_master_config.h"
#include "tables/skill_config.h"
#include "texts/base/defences.h"
#include "texts/fleet/captains.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr std::string_view kBox = "heroWashBox";
constexpr std::string_view kLeft = "heroWashBox/leftBox/";
constexpr std::string_view kRight = "heroWashBox/rightBox/";
constexpr std::string_view kTop = "heroWashBox/topBox/";
constexpr int kSlots = 4;
constexpr int kFirstWashRank = 3;
/// A bound at least this high means that there is no further master level.
constexpr int kNoFurtherBound = 9999999;
constexpr float kBarSeconds = 0.3F;

// Slots count from 1 to 4 and become part of a widget path, so a number from the server is tested
// here before it is used to name a label.
bool isSlot(int posi) { return posi >= 1 && posi <= kSlots; }

// For the left side, slot 2 and "lockBt" this gives "heroWashBox/leftBox/washBox2/lockBt".
std::string slotPath(std::string_view side, int slot, std::string_view part) {
  return concat(side, "washBox", slot, "/", part);
}

/// "12" for 12.0, "12.5" for 12.5, and "12.5%" for a share of 0.125.
std::string valueText(float num, bool isPercent) {
  if (isPercent) return IncClass::showPercent(num * 100, 1);
  const std::string shown = IncClass::showDecimal(num, 1);
  return shown.back() == '0' ? toText(toInt(num)) : shown;
}

std::string maxText(float maxNum, bool isPercent) {
  // A best value of zero or less means there is none to tell, and the line ends after its own
  // value.
  if (maxNum <= 0) return "";
  return Inter(text::ValueAtTopLevel, isPercent ? IncClass::showPercent(maxNum * 100, 1) : toText(toInt(maxNum)));
}

// Only the name and the value take the rank colour, and the best value follows uncoloured. Value
// and best are compared as they came, both as shares or both as plain numbers, so no scaling is
// needed for the colour.
std::string lineText(const proto_baptize_info& line) {
  const auto skill = skill_config::GetObj(line.skill_id);
  const std::string value = valueText(line.num, skill->IsPercent);
  return IncClass::getAttribRankColor(skill->Name() + "  " + value, line.num, line.max_num) + "  " +
         maxText(line.max_num, skill->IsPercent);
}

std::string withoutPercent(std::string text) {
  std::erase(text, '%');
  return text;
}

}  // namespace

bool HeroWin::isWashBoxOpen() const { return get(kBox)->active(); }

void HeroWin::showWashBox() {
  if (!nowHeroItem) return;
  if (nowHeroItem->rank < kFirstWashRank) {
    // The hint is for someone trying to open the box. If the box is already open when a captain of
    // too low a rank is shown, it stays as it is, without a word.
    if (!isWashBoxOpen()) IncClass::tipTextWin(Inter(text::WashNeedsRank));
    return;
  }
  setActive(kBox, true);
  setText(concat(kTop, "heroName"), IncClass::rankColor(IncClass::getHeroName(nowHeroItem->dataVo), nowHeroItem->rank));
  setSprite(concat(kTop, "heroIcon"), nowHeroItem->heroPic);
  pendingLocks.clear();
  // The slots are emptied before the request, so the talents of the captain shown before do not
  // stand under the new name until getHeroWashInfo fills them.
  clearWashSlots();
  for (int slot = 1; slot <= kSlots; ++slot) {
    // The slot is captured by value, because the click comes long after the loop has ended.
    onClick(slotPath(kLeft, slot, "lockBt"), [this, slot] {
      SoundAction::PlayUISound(SoundName::OK);
      lockWash(slot);
    });
  }
  Net::send(send_get_hero_baptize_info{nowHeroItem->id});
}

// Left labels are emptied but stay active, while right labels and lock buttons are hidden too.
// getHeroWashInfo brings back just those that have a line.
void HeroWin::clearWashSlots() {
  for (int slot = 1; slot <= kSlots; ++slot) {
    for (const std::string_view side : {kLeft, kRight}) setText(slotPath(side, slot, "numLab"), "");
    setActive(slotPath(kRight, slot, "numLab"), false);
    setActive(slotPath(kLeft, slot, "lockBt"), false);
  }
}

/// The eight labels describe their talent while they are held.
void HeroWin::bindWashTips() {
  for (int slot = 1; slot <= kSlots; ++slot) {
    for (const std::string_view side : {kLeft, kRight}) {
      const auto label = get(slotPath(side, slot, "numLab"));
      // The label carries its talent's id and value, which getHeroWashInfo replaces with each
      // reply. The handler reads them at the press, so one binding serves every later captain.
      label->ensure<ItemData>();
      label->setHittable(true);
      onPress(*label, [label](bool isPressed) {
        if (!isPressed) return Windows::close(WinName::DesTipWin);
        const auto data = label->component<ItemData>();
        // The text is tested as well as the id, because clearWashSlots empties the text and leaves
        // the id of the former talent in place.
        if (label->component<Label>()->text().empty() || data->id == 0) return;
        auto* tip = ensureWindow<IDesTipWin>();
        if (!tip) return;
        const auto skill = skill_config::GetObj(data->id);
        // Percent signs are taken out of the finished sentence, both those of the wording and the
        // one in the value: "12.5%" is read in the tip as 12.5.
        tip->initData(skill->Name(), withoutPercent(IncClass::stringFormat(skill->Info(), {data->info})));
      });
    }
  }
}

void HeroWin::getHeroWashInfo(const Ref<recv_get_hero_baptize_info>& reply) {
  // Costs and lines that the reply holds absent are left out.
  reply->need_goods_list = present(reply->need_goods_list);
  reply->baptize_list = present(reply->baptize_list);
  // Kept before the cost is shown, since washBaseItems and showWashItem read it from here.
  _washVo = reply;
  for (const auto& need : reply->need_goods_list) {
    if (need->goods_sort_id == GoodsSort::GameMoney) washCostGameMoney = need->num;
  }
  const auto cost = get<Label>(concat(kRight, "costGameMoney"));
  cost->setText(IncClass::showGrouped(washCostGameMoney));
  cost->setColor(Common::userVo->game_money < washCostGameMoney ? ColorType::RedColor : ColorType::NoColor);
  // The price in items has two parts: the base cost from the goods list and need_item_num, which
  // changes with the locks. A base of 5 and a further 4 ask for 9.
  showWashItem(reply->need_item_num + washBaseItems());

  tween::fill(*get<Sprite>(concat(kTop, "expBarImg")), ratio(reply->now_exp, reply->max_exp), kBarSeconds);
  setText(concat(kTop, "expNumLab"), IncClass::showGroupedOf(reply->now_exp, reply->max_exp));
  setActive(concat(kTop, "expNumLab"), reply->max_exp < kNoFurtherBound);
  // Finds the level whose range encloses the reply's numbers. At 150 of 300 a level from 100 to
  // 300 fits, while one from 0 to 100 fails because its upper bound is below 300. If none fits,
  // the label keeps its text.
  const auto master = masterExpList.find(
      [&](const auto& each) { return each->min_exp <= reply->now_exp && each->max_exp >= reply->max_exp; });
  if (master) {
    const auto row = magic_master_config::GetObj(master->lv);
    setText(concat(kTop, "stateLab"), Inter(text::WashMasterLevel, row->Hero_Name(), row->Info()));
  }

  clearWashSlots();
  // The left column shows the talents the captain has, taken from the captain's record. The right
  // one shows the candidates, which come with the reply.
  nowSkillList = nowHeroItem ? nowHeroItem->dataVo->baptize_list : List<Ref<proto_baptize_info>>{};
  const auto show = [this](std::string_view side, int slot, const proto_baptize_info& line) {
    const std::string path = slotPath(side, slot, "numLab");
    const auto skill = skill_config::GetObj(line.skill_id);
    setActive(path, true);
    setText(path, lineText(line));
    const auto data = get(path)->ensure<ItemData>();
    data->id = line.skill_id;
    data->info = valueText(line.num, skill->IsPercent);
  };
  // Each line goes to the slot that it names, which a lock sends back: a line left out of the list before it leaves
  // its own slot empty rather than moving it to a slot that the server holds for another.
  for (const auto& each : nowSkillList) {
    const proto_baptize_info& line = *each;
    if (!isSlot(line.posi)) continue;
    show(kLeft, line.posi, line);
    setText(slotPath(kRight, line.posi, "numLab"), "");
    setActive(slotPath(kLeft, line.posi, "lockBt"), true);
    setOn(slotPath(kLeft, line.posi, "lockBt"), line.islock);
  }
  // Saving is offered only while there are candidates to keep.
  setActive(concat(kLeft, "washSaveBt"), !reply->baptize_list.empty());
  for (const auto& line : reply->baptize_list) {
    if (isSlot(line->posi)) show(kRight, line->posi, *line);
  }
}

// Gives 0 without wash data or without an item among the costs, so callers can add it to the cost
// of the locks without asking first.
int HeroWin::washBaseItems() const {
  if (!_washVo) return 0;
  const auto entry =
      _washVo->need_goods_list.find([](const auto& each) { return each->goods_sort_id == GoodsSort::Item; });
  return entry ? entry->num : 0;
}

// Reads _washVo unchecked and expects an item among the costs. showWashItem tests both before it
// calls.
Ref<Goods> HeroWin::washGoods() const {
  const auto entry =
      _washVo->need_goods_list.find([](const auto& each) { return each->goods_sort_id == GoodsSort::Item; });
  return IncClass::getGoodsVo(entry);
}

void HeroWin::showWashItem(int needNum) {
  if (!_washVo ||
      !_washVo->need_goods_list.any([](const auto& each) { return each->goods_sort_id == GoodsSort::Item; }))
    return;
  const auto goods = washGoods();
  // The need is written on the goods themselves, and doWash and buyWashItemsAndUse later read it
  // back from there instead of adding it up again.
  goods->needNum = needNum;
  washGoodsItem->initData(goods);
}

// Game money is checked first, and a lack of it ends the attempt before any purchase is offered.
// With 9 items needed and 6 owned, the offer is for the missing 3.
void HeroWin::doWash() {
  if (!nowHeroItem || !_washVo) return;
  if (Common::userVo->game_money < washCostGameMoney) return IncClass::tipNotEnoughGameMoney(true);
  const auto& item = *washGoodsItem->goodsVo;
  if (item.nowNum < item.needNum) {
    return IncClass::checkBuyItem(item, {this, [this](RowRef<shop_config> row) { buyWashItemsAndUse(row); }},
                                  item.needNum - item.nowNum,
                                  PrefsName::ofPlayer(PrefsName::IsNoTipBuyHeroWashUseMoney));
  }
  doSendRandomSkill();
}

void HeroWin::doSendRandomSkill() {
  // The locked slots are not part of the message: lockWash has reported each of them when it was
  // clicked.
  if (nowHeroItem) Net::send(send_baptize_hero{nowHeroItem->id});
}

/// The shortfall is bought and the retraining asked for at once, without waiting for the purchase.
void HeroWin::buyWashItemsAndUse(RowRef<shop_config> row) {
  if (!nowHeroItem) return;
  const int price = IncClass::getGoodsVo(row->GoodsSortId, row->GoodsId)->buyPrice;
  const auto& item = *washGoodsItem->goodsVo;
  // Counted again here and not handed over from doWash, so it follows what the goods say once the
  // purchase is confirmed.
  const int shortfall = item.needNum - item.nowNum;
  // Multiplied in 64 bits: a price of 50000 for 50000 pieces is 2500000000, more than a 32-bit int
  // holds. The tip takes an int, hence the clamp.
  const std::int64_t total = std::int64_t{price} * shortfall;
  if (Common::userVo->money < total) return IncClass::tipBuyRmbWin(clampToInt(total));
  Net::send(send_buy_shop{.id = row->Id, .num = static_cast<std::int16_t>(shortfall)});
  doSendRandomSkill();
}

// The button and the line change at once, ahead of the answer. What was asked for joins a queue,
// from which lockWashNeedItem learns the slot and the direction.
void HeroWin::lockWash(int slot) {
  if (!nowHeroItem) return;
  const auto button = get<Button>(slotPath(kLeft, slot, "lockBt"));
  const bool isLock = button->sprite()->state() != LookState::On;
  button->sprite()->setOn(isLock);
  Net::send(send_lock_hero_baptize{nowHeroItem->id, slot, isLock});
  pendingLocks.push_back({slot, isLock});
  if (const auto line = nowSkillList.find([&](const auto& each) { return each->posi == slot; })) line->islock = isLock;
}

/// The answer to the oldest lock asked for. A refusal takes that lock back.
void HeroWin::lockWashNeedItem(const recv_lock_hero_baptize& reply) {
  // Answers are matched to requests by order alone, so every answer must take one entry off the
  // queue, accepted or not. Slot 0 stands for an answer with no request waiting.
  const auto asked = pendingLocks.empty() ? std::pair<int, bool>{0, false} : pendingLocks.front();
  if (!pendingLocks.empty()) pendingLocks.removeAt(0);
  if (!IncClass::getBackResult(reply.result)) {
    if (asked.first == 0) return;
    // If locking slot 2 was refused, the button goes back to unlocked and so does the line, which
    // keeps the next click asking for the right thing.
    setOn(slotPath(kLeft, asked.first, "lockBt"), !asked.second);
    const auto line = nowSkillList.find([&](const auto& each) { return each->posi == asked.first; });
    if (line) line->islock = !asked.second;
    return;
  }
  // Kept for getWashBack, which shows the same price again after a retraining and has no new
  // figure of its own.
  if (_washVo) _washVo->need_item_num = reply.need_item_num;
  showWashItem(reply.need_item_num + washBaseItems());
}

void HeroWin::getWashBack(const recv_baptize_hero& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  // The need is unchanged, but showWashItem fetches the goods afresh and so redraws the item
  // against them.
  if (_washVo) showWashItem(washBaseItems() + _washVo->need_item_num);
  setActive(concat(kLeft, "washSaveBt"), true);
}

void HeroWin::sendWashSave() {
  if (nowHeroItem) Net::send(send_save_baptize_hero{nowHeroItem->id});
}

/// The kept talents come back with the next wash data, which redraws both columns.
void HeroWin::saveWashBack(const recv_save_baptize_hero& reply) {
  // A refusal leaves the save button showing, so the candidates can be saved by another try.
  if (!IncClass::getBackResult(reply.result)) return;
  setActive(concat(kLeft, "washSaveBt"), false);
  if (nowHeroItem) Net::send(send_get_hero_baptize_info{nowHeroItem->id});
}

void HeroWin::showWashHelp() { IncClass::showHelpWin(WinName::HeroWin, "topBox"); }

}  // namespace pelundo
