/*
 * Draws one ship row and works out two flags that the factory window reads back: _isLock for the
 * factory's level and _isAllowMake for the price. setRecord copies the values out of the record
 * and initData draws from those copies, so the record has to be set first. Choosing a row in the
 * window runs both again, which brings its flags up to date.
 */
#include "fleet/factory/item_rig_factory_win_rig_list.h"

#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/goods.h"
#include "app/goods_counts.h"
#include "app/state/player.h"
#include "protocol/present.h"
#include "protocol/proto_army_base_info.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_user_info.h"
#include "tables/rig_config.h"
#include "tables/rig_sort_config.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

int ownedMaterial(int goodsId) {
  const auto goods = IncClass::getBagGoodsInfo(GoodsSort::Material, goodsId);
  return goods ? goods->num : 0;
}

}  // namespace

void ItemRigFactoryWinRigList::setRecord(Ref<proto_make_rig_info> record) {
  _brVo = std::move(record);
  dataVo = _brVo->min_rig;
  if (!dataVo->army_base_info) dataVo->army_base_info = makeRef<proto_army_base_info>();
  const auto goods = IncClass::getGoodsVo(GoodsSort::Rig, dataVo->rig_id);
  _rigId = dataVo->rig_id;
  _rigSortId = dataVo->rig_sort_id;
  _rigTypeId = dataVo->rig_type_id;
  _rigName = goods->name;
  _rigBigPic = goods->bigPic;
  _nowNum = dataVo->have_num;
  _buildLv = dataVo->build_lv;
  _makeGameMoney = dataVo->make_game_money;
  _makeMetal = dataVo->make_metal;
  _matList = present(dataVo->mat_list);
}

void ItemRigFactoryWinRigList::initData(int buildLv) {
  if (const auto row = rig_config::find(_rigId)) {
    setText("nameLab", rig_sort_config::GetObj(row->RigSortId)->StrName());
    setSprite("rigImg", row->RigPic);
    const int owned = ownedMaterial(row->MakeMatId1);
    // Holding exactly the number needed is enough: 3 of 5 gives a red "3/5", while 5 of 5 gives a
    // green "5/5".
    const bool isShort = owned < row->MakeMatNum1;
    setText("paperNumLab", concat(owned, "/", row->MakeMatNum1));
    get<Label>("paperNumLab")->color = isShort ? ColorType::RedColor : ColorType::GreenColor;
    setSprite("paperIconImg", isShort ? "Fragment_1" : "Fragment_0");
  }
  // A level below 0 skips this step, so _isLock keeps its value, which is false on a fresh row.
  if (buildLv >= 0) {
    // A ship that needs level 4 is locked at level 3 and open from level 4 on.
    _isLock = buildLv < _buildLv;
    get<Sprite>("rigImg")->color = _isLock ? ColorType::GrayColor : ColorType::NoColor;
  }
  setActive("lockImg", _isLock);

  const proto_user_info& player = *Common::userVo;
  // The whole of _matList has to be covered here, not just the one material on the label; an empty
  // list passes that part.
  _isAllowMake = !_isLock && player.game_money >= _makeGameMoney && player.metal >= _makeMetal &&
                 !_matList.any([](const auto& need) { return ownedMaterial(need->goods_id) < need->num; });
  setActive("redPoint", _isAllowMake);
}

void ItemRigFactoryWinRigList::choose(bool isChosen) { setActive("chooseImg", isChosen); }

}  // namespace pelundo
