#pragma once

#include <string>

#include "app/window.h"
#include "engine/task.h"
#include "protocol/proto_guild_log_info.h"
#include "protocol/proto_user_pond_goods_info.h"

namespace pelundo {

struct recv_get_pond_goods;
struct recv_open_pond_item;
struct recv_receive_pond_goods;
class ItemGoods;

/// The chance of each untaken prize, by its weight among the untaken ones: "12.50%"; empty for a taken one.
List<std::string> pondChances(const List<Ref<proto_pond_goods_info>>& prizes);
/// The keys that the next draw of a pool costs, by how many of its prizes are taken.
int pondKeysNeeded(const proto_user_pond_goods_info& pool);

/// The ether gift: a casket opened into a ring of eight prizes, each drawn with keys, and the guild's log.
class EtherGiftWin final : public Window<EtherGiftWin> {
 public:
  static constexpr int kSlots = 8;

  void refreshData() override;
  void requestData(const ServerData& frame) override;

  Ref<proto_user_pond_goods_info> nowOpenVo;
  int _needKeyNum = 0;
  int _needBuyKeyNum = 0;
  int _needMoneyNum = 0;
  int _giftId = 0;
  bool _isMovieing = false;
  int _movieNum = 0;
  int _giftTimeNum = 0;
  List<Ref<proto_guild_log_info>> cacheLogVos;

 private:
  void created() override;
  void started() override;
  void closing() override;
  void onUpdate() override;

  void drawPool();
  void giveUpTimer();
  void giftTimer();
  void sendGetItem();
  void buyAndUseItem();
  void startMovie();
  Task movieTimer();
  /// Moves the light on; gives the slot, or nothing for a taken one, which the light passes over.
  Handle<ItemGoods> nextSlot();
  void giveUpItem();
  void getInfo(const recv_get_pond_goods& reply);
  void loadGoodsList(const List<Ref<proto_user_pond_goods_info>>& pools);
  void loadLog(const proto_guild_log_info& entry, bool atTop);
  void giftBack(const recv_receive_pond_goods& reply);

  bool _hasList = false;
  float _angle = 0;
  Handle<Node> nowMovieChoose;
};

}  // namespace pelundo
