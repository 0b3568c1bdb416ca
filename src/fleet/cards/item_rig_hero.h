#pragma once

#include "app/goods.h"
#include "app/view.h"

namespace pelundo {

class Button;
class Label;
class Sprite;

/// The card of one ship, alone or with its captain. Holding a captain's card opens the ship's details.
///
/// It draws into the template "ItemRigHero" or the layout component `<RigHeroCard>`, and may be filled while hidden.
/// Parts that were deleted stay gone and are skipped from then on.
///
///     fillRows<ItemRigHero>(grid, team->hero_list);
///     get("itemRigHero")->ensure<ItemRigHero>()->initData(ship, true);
class ItemRigHero : public View {
 public:
  void initData(const Ref<proto_hero_info>& captain);
  /// A ship without its captain. With `isDelState`, `deleteAllState` comes first.
  void initData(const Ref<proto_rig_info>& ship, bool isDelState);
  /// Takes only the ship's values from a newer record; portrait, core, power and states stay.
  void initDataByHeroVo(const Ref<proto_hero_info>& captain);
  /// Draws the card from its fields.
  void refreshData();
  /// Hides and blanks the card. The fields keep their values.
  void clearData();

  void hideState();
  void setNoHp();
  /// Masks what a scout of this level cannot tell.
  void setSpy(int spyLv);

  /// Deletes the core and every overlay but that of a repair.
  void deleteAllState();
  /// Leaves a bare ship with its stars.
  void deleteAllOhterState();
  void deleteHero();

  Ref<proto_hero_info> dataVo;
  Ref<proto_rig_info> rigDataVo;
  Ref<Goods> rigGoodsVo = makeRef<Goods>();

  float atk = 0;
  float nowHp = 0;
  int maxHp = 0;
  float hit = 0;
  float dodge = 0;
  int power = 0;
  int magicId = 0;
  std::string heroPic;
  bool isKill = false;
  bool isRepair = false;
  int state = 0;      ///< An ArmyState.
  int heroState = 0;  ///< A HeroState.

  // Any of these but the ship's button and the stars may be absent.
  Handle<Button> heroRig;
  Handle<Sprite> heroRigBg, heroImg, heroShipHp, shipRankImg, coreDeviceImg;
  Handle<Label> battlePoint;
  Handle<Node> killTip, warTip, noRigTip, repairTip, lockTip, chooseRigTip;

 protected:
  void onCreate() override { ensureSetUp(); }

 private:
  void setUp();
  void ensureSetUp();
  void takeShip(const Ref<proto_rig_info>& ship);
  void takeCondition(const proto_rig_info& ship);
  void drawOverlays();
  void showInfo(bool isPressed);
  void showInfoTimer();
};

/// A small ship icon, which draws into the layout component `<RigIcon>`.
class ItemRigs final : public View {
 public:
  void initData(const Ref<proto_rig_info>& ship);
  /// Masks what a scout of this level cannot tell.
  void showHideInfo(int spyLv);

  Ref<proto_rig_info> dataVo;
  Ref<Goods> rigGoodsVo;
};

}  // namespace pelundo
