#pragma once

#include <map>

#include "app/rows.h"
#include "app/window.h"
#include "protocol/171_guild_gifts.h"

namespace pelundo {

class ItemLeagueGiftWinList;
struct Goods;

/// The player's unopened guild gifts, the guild's gift level and the score towards the big gift.
class LeagueGiftWin final : public Window<LeagueGiftWin> {
 public:
  void requestData(const ServerData& frame) override;

  /// Takes a gift out of the list and out of the bag copy, opened or expired, with its score flying to the bar.
  void delAndRefresh(ItemLeagueGiftWinList& row);
  void openGift(ItemLeagueGiftWinList& row);

 private:
  void created() override;
  void started() override;
  void destroyed() override;

  void getGiftInfo(const recv_get_guild_gift_info& reply);
  template <class Info>
  void showHeader(const Info& info);
  void getAllGift();
  void getRewardBigGift();
  void openBack(const recv_receive_guild_gift& reply);
  void flyScore(ItemLeagueGiftWinList& row);
  void resFlyEnd(const Handle<Node>& effect);

  List<Handle<ItemLeagueGiftWinList>> rows;
  /// Gifts sent to be opened and taken out of the bag copy, until the server answers.
  std::map<std::int64_t, Ref<proto_goods_info>> opening;
};

/// One unopened gift, with its time before it expires.
class ItemLeagueGiftWinList final : public View {
 public:
  void initData(Ref<proto_goods_info> gift);

  Ref<proto_goods_info> dataVo;
  Ref<Goods> goodsVo;
  int _timeNum = 0;

 private:
  void tick();
};

/// The score that a gift adds when opened.
std::int64_t giftScoreOf(const proto_goods_info& gift);

}  // namespace pelundo
