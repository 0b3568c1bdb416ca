#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/equip_eff.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

struct proto_goods_info;
struct proto_hero_info;
struct proto_rig_info;

/// How one goods reference (a sort and an id) looks to the player. It is built afresh from the tables, the player's
/// record and the bag; whoever asked for it owns it, and may set its counts before drawing it.
struct Goods {
  int goodsSortId = 0;
  int goodsId = 0;  ///< 0 for the resources, which their sort alone names.
  int sortId = 0;   ///< The ItemSort of an item, the MaterialSort of a material.
  std::int64_t userBagId = 0;

  int num = 0;      ///< What the reference carries: a reward, a cost or, below 0, a loss.
  int nowNum = 0;   ///< What the player holds.
  int needNum = 0;  ///< Set by the caller; 0 shows no need.
  int delTime = 0;  ///< The server second at which it expires; 0 for never.

  std::string name;
  std::string info;
  std::string way;  ///< Ways to get it: "label text id,way type|..."
  std::string icon;
  std::string bigPic;
  std::string goodsBg;  ///< The rank frame.
  int rank = 0;
  int lv = 0;
  int sellPrice = 0;
  int buyPrice = 0;  ///< In premium money, after the discount; 0 when it is not sold for that.

  // Items and materials.
  int itemSortId = 0;
  int materialSortId = 0;
  int miniSortId = 0;
  int effNum = 0;  ///< What using one gives.
  int minNum = 0;
  int maxNum = 0;
  int useType = 0;

  // Ships and captains.
  Ref<proto_rig_info> rigInfoVo;
  Ref<proto_hero_info> heroInfoVo;
  int rigMakeNum = 0;
  int rigSortId = 0;
  int rigTypeId = 0;
  std::string rigTypeName;
  std::string rigTypeIcon;
  std::string rigPic;
  std::string smallPic;

  // Equipment.
  int equipTypeId = 0;
  int equipSortId = 0;
  int equipParentId = 0;  ///< The line that all its levels share.
  std::string equipTypeName;
  int skillId = 0;
  std::string skillPic;
  std::string skillName;
  std::string skillInfo;
  float skillEff = 0;
  bool isMaxLv = false;
  List<EquipEff> effList;  ///< Materials have these too.
  List<EquipEff> nextEffList;
};

namespace IncClass {

/// An id that its table lacks shows the table's first row.
/// Looking in the bag drops what has expired from it, so do not call these while walking the bag itself.
Ref<Goods> getGoodsVo(int goodsSortId, int goodsId);
Ref<Goods> getGoodsVo(const Ref<proto_goods_info>& reference);

/// From "id,sort,count|id,sort,count". Throws when the text has another form.
List<Ref<Goods>> getGoodsListByStr(std::string_view text);

}  // namespace IncClass
}  // namespace pelundo
