/*
 * Shows one famous captain with his friendliness bar and up to three gifts to give him. Opening
 * the window sends the captain's id, and the reply fills _heroId, the bar and the gift slots,
 * which the tap handlers then read. A gift in stock is sent straight away, while one that has run
 * out goes through the purchase check first. A successful reply to a gift brings the new
 * friendliness, and the slots are filled again from it, because _nowFriendlyNum decides which
 * buttons are enabled.
 */
#include "fleet/captains/general_win.h"

#include "app/colors.h"
#include "app/common.h"
#include "app/constants/goods.h"
#include "app/goods.h"
#include "app/goods_counts.h"
#include "app/item_data.h"
#include "app/item_goods.h"
#include "app/names.h"
#include "app/names/dispatch.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/battle.h"
#include "app/store.h"
#include "app/tips.h"
#include "app/window.h"
#include "protocol/119_promotion.h"
#include "protocol/present.h"
#include "tables/item_config.h"
#include "ui/button.h"
#include "ui/sprite.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr int kSlots = 3;
// The friendliness at which the bar is full, so 45 fills it to 0.45.
constexpr float kFullFriendliness = 100;
constexpr float kBarSeconds = 0.5F;

// Slots count from 1, so slot 2 with "buyGiftBt" gives "gift2/buyGiftBt".
std::string slotPath(int slot, std::string_view part) { return concat("gift", slot, "/", part); }

}  // namespace

void GeneralWin::created() {
  for (int slot = 1; slot <= kSlots; ++slot) get(slotPath(slot, "itemGoods"))->ensure<ItemGoods>();
  get("skillPic")->ensure<ItemData>();
}

void GeneralWin::started() {
  for (int slot = 1; slot <= kSlots; ++slot) {
    for (const std::string_view button : {"sendGiftBt", "buyGiftBt"}) {
      // The handler keeps the slot and not the gift. sendGift looks the gift up when tapped, so
      // refilling the slots needs no new binding.
      onTap(slotPath(slot, button), [this, slot] { sendGift(slot); });
    }
  }
  const auto skill = get("skillPic");
  onPress(*skill, [skill](bool isPressed) { IncClass::desTipWin(*skill, isPressed); });
  get<Sprite>("friendlyPro")->setFill(0);
  // The id must be in the request before the next line clears it, or captain 0 would be asked for.
  Net::send(send_get_hero_famous_info{Common::userGeneralId});
  Common::userGeneralId = 0;
}

/// The famous captains' group is shared with their challenge list, which takes what is not this window's.
void GeneralWin::requestData(const ServerData& frame) {
  const bool isOwn =
      frame.HeadData == recv_get_hero_famous_info::kId || frame.HeadData == recv_hero_famous_lib_send_item::kId;
  if (!isOwn) {
    if (auto* challenges = Windows::find(WinName::ChallengeWin)) challenges->requestData(frame);
    return;
  }
  handle(
      frame, [this](const recv_get_hero_famous_info& reply) { getHeroInfo(reply); },
      [this](const recv_hero_famous_lib_send_item& reply) { getGiftBack(reply); });
}

void GeneralWin::getGiftBack(const recv_hero_famous_lib_send_item& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  SoundAction::PlayUISound(SoundName::AddFriendly);
  // showFriendliness has to come before getGiftList, which compares the stored friendliness with
  // the limit of each gift.
  showFriendliness(reply.good_num);
  getGiftList();
}

void GeneralWin::getHeroInfo(const recv_get_hero_famous_info& reply) {
  SoundAction::PlayUISound(SoundName::AddFriendly);
  // A reply without a captain is shown as an empty record, so the lines below need no null checks.
  const auto captain = reply.hero_info ? reply.hero_info : makeRef<proto_hero_info>();
  _heroId = captain->hero_id;
  setText("heroName", IncClass::getHeroName(captain));
  setSprite("heroImg", captain->hero_pic);
  // The first skill that the list holds beside absent ones is the one shown.
  const auto skills = present(captain->passive_skill_list);
  setActive("skillPic", !skills.empty());
  if (!skills.empty()) {
    const int skillId = skills.front()->skill_id;
    get("skillPic")->ensure<ItemData>()->id = skillId;
    setSprite("skillPic", concat("Skill_", skillId));
    setSprite("skillPic/skillBg", concat("SkillRank", captain->hero_rank));
  }
  showFriendliness(captain->good_num);
  getGiftList();
}

void GeneralWin::showFriendliness(int friendliness) {
  _nowFriendlyNum = friendliness;
  setText("friendlyNum", friendliness);
  tween::fill(*get<Sprite>("friendlyPro"), friendliness / kFullFriendliness, kBarSeconds);
}

void GeneralWin::getGiftList() {
  slotGifts.clear();
  const auto gifts = item_config::findAll([](const auto& row) { return row.Item_Sort_Id == ItemSort::HeroGift; });
  for (int index = 0; index < gifts.size(); ++index) {
    const auto gift = IncClass::getGoodsVo(GoodsSort::Item, gifts[index]->Id);
    // Gifts beyond the third all land in the last slot, each replacing the one before. With five
    // gifts, indexes 2, 3 and 4 give slot 3, which ends up with the fifth.
    const int slot = std::min(index + 1, kSlots);
    if (slotGifts.size() < slot) slotGifts.push_back(gift);
    slotGifts[slot - 1] = gift;
    // The limit itself is excluded: a gift with maxNum 50 can be given at 49 but no longer at 50.
    const bool mayGive = _nowFriendlyNum < gift->maxNum;
    setActive(slotPath(slot, "sendGiftBt"), gift->nowNum > 0);
    setActive(slotPath(slot, "buyGiftBt"), gift->nowNum < 1);
    setText(slotPath(slot, "buyGiftBt/saleNumLab"), gift->buyPrice);
    get<Button>(slotPath(slot, "sendGiftBt"))->setEnabled(mayGive);
    get<Button>(slotPath(slot, "buyGiftBt"))->setEnabled(mayGive);
    get(slotPath(slot, "itemGoods"))->ensure<ItemGoods>()->initData(gift);
    setText(slotPath(slot, "goodsNameLab"), IncClass::rankColor(gift->name, gift->rank));
    setText(slotPath(slot, "infoLab"), gift->info);
  }
  // Hides the slots that got no gift; with two gifts, only slot 3.
  for (int slot = slotGifts.size() + 1; slot <= kSlots; ++slot) setActive(concat("gift", slot), false);
}

void GeneralWin::sendGift(int slot) {
  // Until the captain's reply has filled the slots, a tap finds no gift and does nothing.
  if (slot > slotGifts.size()) return;
  const Goods& gift = *slotGifts[slot - 1];
  _goodsId = gift.goodsId;
  if (gift.nowNum > 0) return Net::send(send_hero_famous_lib_send_item{_heroId, _goodsId});
  IncClass::checkBuyItem(gift, {this, [this](RowRef<shop_config> row) { buyItemAndUse(row); }}, 1, "");
}

/// The purchase and the gift go together, without waiting for the purchase.
void GeneralWin::buyItemAndUse(RowRef<shop_config> row) {
  const int price = IncClass::getGoodsVo(row->GoodsSortId, row->GoodsId)->buyPrice;
  if (Common::userVo->money < price) return IncClass::tipBuyRmbWin(price);
  // The purchase is sent first, since the gift in the next message is the piece it buys.
  Net::send(send_buy_shop{.id = row->Id, .num = 1});
  Net::send(send_hero_famous_lib_send_item{_heroId, row->GoodsId});
}

}  // namespace pelundo
