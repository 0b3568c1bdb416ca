#pragma once

#include <array>

#include "app/view.h"
#include "app/window.h"

namespace pelundo {

struct proto_expedition_info;
struct proto_goods_info;
struct proto_rig_info;
struct recv_get_expedition_info;
class MarchWin;

/// One town of the chain: its raiders, and whether it may be fought, has been beaten or still owes its reward.
class ItemMarchList final : public View {
 public:
  void bind(MarchWin& window);
  /// Draws the town from its fields. A slot that has never had a town shows locked.
  void initData();
  void rewardGift();

  std::string pic;
  int lv = 0;
  int position = 0;
  bool isPass = false;
  bool isReceive = false;
  bool isAllow = false;
  bool hasTown = false;
  List<Ref<proto_rig_info>> rigList;

 private:
  MarchWin* window = nullptr;
};

/// One enemy ship of the town whose raiders are shown.
class ItemMarchHeroList final : public View {
 public:
  void initData(const Ref<proto_rig_info>& ship);

  Ref<proto_rig_info> dataVo;
};

/// The expedition: twelve towns held by raiders, fought in order through the dispatch window. Each beaten town gives
/// a reward, and enough of them the great reward; refreshing starts the chain again.
class MarchWin final : public Window<MarchWin> {
 public:
  static constexpr int kTowns = 12;
  static constexpr int kLines = 23;
  static constexpr int kEnemySlots = 5;
  static constexpr float kTownSpacing = 510;

  void requestData(const ServerData& frame) override;
  void showEnemyBox(ItemMarchList& town);
  bool hasBattle() const { return battleId > 0; }

 private:
  void started() override;
  void clickCloseWin() override;

  void getMarchInfo(const recv_get_expedition_info& reply);
  void placeTowns(const List<Ref<proto_expedition_info>>& records);
  void showBigBox(int totalNum);
  void drawLines();
  void openWarWin();
  void goBattle();
  void refreshMarch();
  void showRewardBigBox();
  void getReward();
  void chooseAutoBattle();
  void showAutoBattle();
  ItemMarchList& town(int position);

  std::array<Handle<ItemMarchList>, kTowns> towns{};
  int refreshNum = 0;
  std::int64_t battleId = 0;
  bool isReceive = false;
  bool isAllowGetBigBox = false;
  List<Ref<proto_goods_info>> rewardGoodsList;
  Handle<ItemMarchList> nowMarchItem;
};

}  // namespace pelundo
