#pragma once

#include "app/rows.h"
#include "app/window.h"
#include "fleet/fleet_codes.h"
#include "protocol/110_captains.h"
#include "tables/shop_config.h"

namespace pelundo {

class ItemGoods;
struct Goods;

/// One captain of the list, with the values of his record that the window works on.
class ItemHeroWinHeroList final : public View {
 public:
  void initData(Ref<proto_hero_info> record);
  void choose(bool isChosen) { setActive("chooseImg", isChosen); }

  Ref<proto_hero_info> dataVo;
  std::int64_t id = 0;
  int rank = 0;
  int _rigTypeId = 0;
  int lv = 0;
  std::string heroPic;
  int state = 0;
  int _nowExp = 0;
  int _maxExp = 0;  ///< 0: no further level.
  std::int64_t _userRigId = 0;
  int firePower = 0;
  std::string rigName;
  std::string rigInfo;
  std::string rigBigPic;
  int _rigRank = 0;
};

/// One ship that the chosen captain may board. Held half a second, it shows the ship's details.
class ItemHeroWinRigList final : public BaseItem {
 public:
  void initData(Ref<proto_rig_info> ship);
  void cancelHold() { cancelTimer(kHold); }

  Ref<proto_rig_info> dataVo;
  Ref<Goods> rigGoodsVo;

 private:
  static constexpr std::string_view kHold = "hold";
  /// The press became a hold, so its release is no tap.
  bool wasHeld = false;
};

/// One kind of experience book, used by tapping or holding.
class ItemHeroUseExpList final : public View {
 public:
  void initData(Ref<Goods> goods);
  int goodsId() const;

  int exp = 0;

 private:
  void onStep() override;
  void useExp(bool isPressed);
  void addExp();
  void buyItem();
  void buyItemAndUse(RowRef<shop_config> row);
  void showButtons();

  Handle<ItemGoods> itemGoods;
  bool _isAutoUse = false;
  int _timeNum = 0;
};

/// The player's captains: their ships, training, retraining, names and dismissal.
class HeroWin final : public Window<HeroWin> {
 public:
  static constexpr int FamousRank = 6;

  void requestData(const ServerData& frame) override;

  void chooseHero(ItemHeroWinHeroList& row);
  void sendChangeRig(std::int64_t userRigId);
  void addHeroExp(int goodsId, int exp);
  void sendAddExp(int goodsId);
  /// Reports a book bought on the spot, alone.
  void sendBoughtBook(int goodsId);
  void returnAddExp() { isSendAddExp = false; }
  bool isReporting() const { return isSendAddExp; }
  /// The chosen captain's experience, and his bound; 0 for none when no one is chosen.
  int chosenMaxExp() const;
  /// Forgets the press of every ship row, once the list has moved.
  void cancelRigHolds();

  int useExpItemNum = 0;

 private:
  using HeroRow = ItemHeroWinHeroList;

  void created() override;
  void started() override;
  void closing() override;
  void onUpdate() override;

  // The list and the chosen captain.
  void getHeroList(const recv_get_hero_list& reply);
  void addHeroRows(const List<Ref<proto_hero_info>>& captains);
  void chooseOpeningHero();
  /// A new row under the list, or the row of the captain filled again.
  Handle<ItemHeroWinHeroList> addUpdateHero(const Ref<proto_hero_info>& record, Handle<ItemHeroWinHeroList> row = {});
  void refreshHeroInfo(const recv_hero_ref_hero& push);
  void setFreeShips(const List<Ref<proto_user_rig_type_num>>& freeShips);
  void showHeroNums();
  void showHeroInfo();
  void showShipButtons(const HeroRow& row);
  void chooseShipSort(int rigTypeId);
  void resetListScroll();
  void addHero();
  void openEmployWin();
  void sendFireHero();
  void fireHero(const recv_hero_out& reply);
  void showChangeNameBox();
  void sendChangeHeroName();
  void changeHeroNameBack(const recv_hero_update_name& reply);
  bool isChosenFree() const;
  Handle<HeroRow> rowOf(std::int64_t userHeroId) const;

  // The ship list.
  void sendGetRigList();
  void getRigList(const recv_hero_user_rig_list& reply);
  void closeRigWin();
  void sendUnloadRigList();
  void openGetResTipsWin();
  void showRigInfo();
  bool isRigListOpen() const;

  // The books.
  void showExpBox();
  void getExpBookItemList();
  void showExp(int nowExp, int maxExp, float fillSeconds);
  void useExpBack(const recv_hero_use_exp_item& reply);
  bool isExpBoxOpen() const;

  // The retraining.
  void showWashBox();
  void clearWashSlots();
  void getHeroWashInfo(const Ref<recv_get_hero_baptize_info>& reply);
  void showWashItem(int needNum);
  int washBaseItems() const;
  Ref<Goods> washGoods() const;
  void doWash();
  void buyWashItemsAndUse(RowRef<shop_config> row);
  void lockWash(int slot);
  void lockWashNeedItem(const recv_lock_hero_baptize& reply);
  void getWashBack(const recv_baptize_hero& reply);
  void sendWashSave();
  void saveWashBack(const recv_save_baptize_hero& reply);
  void doSendRandomSkill();
  void showWashHelp();
  void bindWashTips();
  bool isWashBoxOpen() const;

  int _maxHeroNum = 0;
  Handle<HeroRow> nowHeroItem;
  List<Handle<HeroRow>> allHeroItemVos;
  List<Handle<ItemHeroWinRigList>> allRigItemVos;
  int nowRigTypeId = 0;
  float _preRigListY = 0;
  List<Ref<proto_master_info>> masterExpList;
  bool isSendAddExp = false;
  int washCostGameMoney = 0;
  List<Ref<proto_baptize_info>> nowSkillList;
  Ref<recv_get_hero_baptize_info> _washVo;
  /// The lock asked for and not answered yet: its slot, and whether it locks.
  List<std::pair<int, bool>> pendingLocks;
  Handle<ItemGoods> washGoodsItem;
};

}  // namespace pelundo
