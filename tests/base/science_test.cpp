#include "app/constants/goods.h"
#include "app/state/data.h"
#include "base/feature.h"
#include "base/science/science_civilized_win.h"
#include "harness/client_test.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_science_info.h"

namespace pelundo {
namespace {

struct ScienceTest : ClientTest {
  ScienceTest() : ClientTest({registerBase}) {}
};

Ref<proto_goods_info> need(int goodsId, int goodsSortId = GoodsSort::Material) {
  return makeRef(proto_goods_info{.goods_id = goodsId, .goods_sort_id = goodsSortId, .num = 1});
}

// With several materials, what the player holds of the last decides whether the own material may be used, the box
// shows the last that is a material, and a use sends the first.
TEST_F(ScienceTest, TheOwnMaterialFollowsTheLastEntryAndAUseSendsTheFirst) {
  ItemScienceCivilizedWinScienceList row;
  row.dataVo = makeRef(proto_science_info{
      .science_id = 1, .now_num = 0, .need_num = 10, .need_goods_list = {nullptr, need(5), need(7), need(9, 2)}});
  const auto hold = [](int goodsId, int num) {
    Data::userBagGoodsVos = {makeRef(proto_goods_info{
        .user_bag_id = goodsId, .goods_id = goodsId, .goods_sort_id = GoodsSort::Material, .num = num})};
  };
  EXPECT_EQ(row.material()->goods_id, 5);
  EXPECT_EQ(row.shownMaterial()->goods_id, 7);
  hold(5, 3);
  EXPECT_FALSE(row.isAllowUseThisItem());
  hold(9, 3);
  EXPECT_TRUE(row.isAllowUseThisItem());
  hold(7, 3);
  EXPECT_FALSE(row.isAllowUseThisItem());
  row.dataVo->need_goods_list.removeAt(3);
  EXPECT_TRUE(row.isAllowUseThisItem());
}

}  // namespace
}  // namespace pelundo
