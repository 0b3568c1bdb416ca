/*
 * Lists the player's unopened guild gifts and takes each off the screen before the server has
 * answered. Opening one or all stores the gift records in opening, and delAndRefresh then drops
 * them from the bag copy and the list while their score flies to the bar. openBack settles the
 * outcome: success forgets the stored records, refusal puts them back in the bag copy and asks for
 * the list again. Expired gifts also go through delAndRefresh but are not stored in opening.
 */
#include "guild/league_gift_win.h"

#include "app/amounts.h"
#include "app/common.h"
#include "app/constants/goods.h"
#include "app/goods.h"
#include "app/item_goods.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/time_formats.h"
#include "engine/camera.h"
#include "protocol/present.h"
#include "support/random.h"
#include "texts/guild/league_gift_win.h"
#include "ui/button.h"
#include "ui/sprite.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr std::string_view kList = "giftBox/giftListBox/giftGridBox/giftList";
constexpr std::string_view kGetAll = "giftBox/getAllBt";
constexpr std::string_view kBigGift = "bigGiftBox/giftImg";
constexpr std::string_view kLevelBar = "levelBox/levelBarImg";
constexpr std::string_view kScoreBar = "bigGiftBox/integralBarImg";
constexpr float kBarSeconds = 0.3F;

float share(int now, int max) { return max > 0 ? static_cast<float>(now) / static_cast<float>(max) : 0.0F; }

/// The bag copy loses one of the gift; the last one takes its entry with it.
void takeFromBag(std::int64_t bagId) {
  auto& bag = Data::userBagGoodsVos;
  const auto entry = bag.find([&](const auto& each) { return each->user_bag_id == bagId; });
  if (!entry) return;
  // A count of 3 becomes 2; a count of 1 removes the entry, so none stays at zero. An id that the
  // bag does not hold changes nothing.
  if (entry->num > 1) {
    entry->num -= 1;
  } else {
    bag.removeIf([&](const auto& each) { return each->user_bag_id == bagId; });
  }
}

/// Undoes `takeFromBag` for a gift that the server would not open.
void putBackInBag(const Ref<proto_goods_info>& gift) {
  auto& bag = Data::userBagGoodsVos;
  if (const auto entry = bag.find([&](const auto& each) { return each->user_bag_id == gift->user_bag_id; })) {
    entry->num += 1;
  } else {
    // A new record is made so that setting num to 1 does not alter the stored gift.
    auto copy = makeRef(*gift);
    copy->num = 1;
    bag.push_back(copy);
  }
}

}  // namespace

std::int64_t giftScoreOf(const proto_goods_info& gift) {
  // Summed wide: two wild counts of one gift must not wrap into a negative score.
  std::int64_t score = 0;
  for (const auto& goods : gift.goods_list) {
    if (goods && goods->goods_sort_id == GoodsSort::LeagueGiftIngegral) score += goods->num;
  }
  return score;
}

void LeagueGiftWin::created() {
  onTap(kBigGift, [this] { getRewardBigGift(); });
  onClick(kGetAll, [this] { getAllGift(); });
}

void LeagueGiftWin::started() {
  // Both bars start empty, so the first showHeader runs them up from 0.
  setFill(kLevelBar, 0);
  setFill(kScoreBar, 0);
  setActive(kGetAll, false);
  setActive("bigGiftBox/giftImg/getImg", false);
  Net::send(send_get_guild_gift_info{});
}

void LeagueGiftWin::destroyed() { Net::send(send_close_guild_gift_info{}); }

void LeagueGiftWin::requestData(const ServerData& frame) {
  // The info reply rebuilds the rows; the push redraws just the header and leaves them alone.
  handle(
      frame, [this](const recv_get_guild_gift_info& reply) { getGiftInfo(reply); },
      [this](const recv_ref_guild_gift_info& push) { showHeader(push); },
      [this](const recv_receive_guild_gift& reply) { openBack(reply); });
}

template <class Info>
void LeagueGiftWin::showHeader(const Info& info) {
  setText("levelBox/levelNumLab", Inter(text::GiftLevel, info.gift_lv));
  tween::fill(*get<Sprite>(kLevelBar), share(info.gift_exp, info.gift_max_exp), kBarSeconds);
  setText("levelBox/expNumLab", IncClass::showGroupedOf(info.gift_exp, info.gift_max_exp));
  tween::fill(*get<Sprite>(kScoreBar), share(info.gift_score, info.gift_max_score), kBarSeconds);
  setText("bigGiftBox/integralNumLab", IncClass::showGroupedOf(info.gift_score, info.gift_max_score));
  setActive(kScoreBar, !info.is_receive);
  setActive("bigGiftBox/giftImg/getImg", info.is_receive);
  setActive("bigGiftBox/giftImg/getLab", info.is_receive);
}

void LeagueGiftWin::getGiftInfo(const recv_get_guild_gift_info& reply) {
  showHeader(reply);
  if (reply.goods_info) {
    const auto bigGift = IncClass::getGoodsVo(reply.goods_info);
    setText("bigGiftBox/giftNameLab", bigGift->name);
    get<Button>(kBigGift)->setNormalSprite(bigGift->icon);
  }
  // Gifts that the list holds absent are left out.
  const auto gifts = present(reply.goods_list);
  setActive("giftBox/noGiftTips", gifts.empty());
  setActive(kGetAll, !gifts.empty());
  rows.clear();
  auto grid = get(kList);
  grid->destroyChildren();
  for (const auto& gift : gifts) {
    const auto row = addTemplate("ItemLeagueGiftWinList", *grid)->attach<ItemLeagueGiftWinList>();
    // The row joins rows before initData, which may find the gift expired and destroy the row at
    // once through delAndRefresh. In the other order a destroyed row would be added and stay in
    // rows.
    rows.push_back(row);
    row->initData(gift);
  }
}

void LeagueGiftWin::openGift(ItemLeagueGiftWinList& row) {
  // Stored before delAndRefresh destroys the row, as the record is needed if the server refuses.
  opening[row.dataVo->user_bag_id] = row.dataVo;
  Net::send(send_receive_guild_gift{.guild_gift_id = row.dataVo->user_bag_id});
  delAndRefresh(row);
}

void LeagueGiftWin::getAllGift() {
  // An id of 0 stands for all gifts, and openBack reads it the same way.
  Net::send(send_receive_guild_gift{.guild_gift_id = 0});
  setActive(kGetAll, false);
  // delAndRefresh takes the first row out on each pass, which is what ends the loop.
  while (!rows.empty()) {
    auto& first = *rows.front();
    opening[first.dataVo->user_bag_id] = first.dataVo;
    delAndRefresh(first);
  }
  Net::send(send_get_guild_gift_info{});
}

void LeagueGiftWin::getRewardBigGift() { Net::send(send_receive_guild_score_gift{}); }

/// A refused open gives the gifts back to the bag copy, and the list comes again from the server.
void LeagueGiftWin::openBack(const recv_receive_guild_gift& reply) {
  // With gifts 7 and 9 waiting, a reply for 9 settles 9 alone and a reply for 0 settles both.
  const auto answered = [&](std::int64_t bagId) { return reply.guild_gift_id == 0 || reply.guild_gift_id == bagId; };
  if (reply.result == 0) {
    std::erase_if(opening, [&](const auto& each) { return answered(each.first); });
    return;
  }
  IncClass::getBackResult(reply.result);
  for (auto each = opening.begin(); each != opening.end();) {
    if (answered(each->first)) {
      putBackInBag(each->second);
      // erase hands back the next entry; stepping on from the erased one would use an invalid
      // iterator.
      each = opening.erase(each);
    } else {
      ++each;
    }
  }
  Net::send(send_get_guild_gift_info{});
}

void LeagueGiftWin::delAndRefresh(ItemLeagueGiftWinList& row) {
  takeFromBag(row.dataVo->user_bag_id);
  // The start of the flight is read from the row's icon, so this must run before the row's node is
  // destroyed.
  flyScore(row);
  rows.removeIf([&](const auto& each) { return !each || &*each == &row; });
  row.node().destroy();
  setActive(kGetAll, !rows.empty());
}

void LeagueGiftWin::flyScore(ItemLeagueGiftWinList& row) {
  Random& random = Random::shared();
  // The effect hangs on the window's node, not the row's, so it outlives the row.
  const Handle<Node> effect = addTemplate("ItemLeagueGiftWinGiftEff", node());
  const Vec2 start = node().fromNode(*row.get("getIntegralNumLab/icon"));
  const Vec2 target = node().fromNode(*get("bigGiftBox/integralBarImg/icon"));
  const Vec2 swing = Vec2{random.range(-0.5F, 0.5F), random.range(0.1F, 0.3F)} * Camera::kPixelsPerUnit;
  effect->setPosition(start);
  tween::moveAlong(*effect, {start, start + swing, target}, random.range(0.6F, 1.0F),
                   {.ease = Ease::InOut, .onDone = {this, [this, effect] { resFlyEnd(effect); }}});
}

void LeagueGiftWin::resFlyEnd(const Handle<Node>& effect) {
  if (!effect) return;
  SoundAction::PlayAudio(SoundName::PutDown, node());
  tween::fade(*effect, 0, 0.15F);
  tween::scale(*effect, 1.5F, 0.15F);
  // The wait of 0.2 seconds outlasts the 0.15 second tweens, so they end before the node goes.
  after(0.2F, [effect] {
    if (effect) effect->destroy();
  });
}

void ItemLeagueGiftWinList::initData(Ref<proto_goods_info> gift) {
  dataVo = std::move(gift);
  const auto icon = get("itemGoods")->ensure<ItemGoods>();
  icon->initData(dataVo);
  icon->hideNum();
  goodsVo = icon->goodsVo;
  setText("goodsName", goodsVo->name);
  setText("getIntegralNumLab", IncClass::showGrouped(giftScoreOf(*dataVo)));
  onTap("getBt", [this] {
    if (LeagueGiftWin::Instance) LeagueGiftWin::Instance->openGift(*this);
  });
  // A del_time of 1000 at time 940 leaves 60 seconds. A del_time of 0 marks a gift without expiry:
  // the result is below 1, but the row stays, with its label hidden.
  _timeNum = dataVo->del_time - Common::userVo->system_time;
  setActive("timeLab", _timeNum >= 1);
  if (_timeNum < 1) {
    if (dataVo->del_time != 0 && LeagueGiftWin::Instance) LeagueGiftWin::Instance->delAndRefresh(*this);
    return;
  }
  every("timer", 0, 1, [this] { tick(); });
}

void ItemLeagueGiftWinList::tick() {
  // From 2, the ticks show 1 and 0, and the third removes the gift.
  if (_timeNum >= 1) {
    _timeNum -= 1;
    setText("timeLab", Inter(text::GiftExpiresIn, IncClass::secondToTime(_timeNum)));
    return;
  }
  cancelTimer("timer");
  if (LeagueGiftWin::Instance) LeagueGiftWin::Instance->delAndRefresh(*this);
}

}  // namespace pelundo
