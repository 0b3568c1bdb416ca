/*
 * Shows the rewards of one choice gift as cells, keeps one of them chosen and sends the gift
 * together with that choice. showUseChooseItem has to come first, as the count and the message are
 * both taken from giftVo.
 */
#include "hud/bag/choice_box.h"

#include "app/amounts.h"
#include "app/rows.h"
#include "app/window.h"
#include "protocol/127_bag.h"
#include "protocol/proto_goods_info.h"
#include "texts/hud/goods.h"

namespace pelundo {
namespace {

constexpr std::string_view kDescription = "infoListBox/infoGridBox/goodsInfo";

}  // namespace

void ChoiceBox::onCreate() {
  onTap("closeBt", [this] { setActive(false); });
  onTap("moreUseBox/addBt", [this] { changeUseChooseNum(nowUseNum + 1); });
  onTap("moreUseBox/reduceBt", [this] { changeUseChooseNum(nowUseNum - 1); });
  onTap("moreUseBox/useBt", [this] { sendUseChooseItem(); });
}

void ChoiceBox::showUseChooseItem(const GoodsCell& gift) {
  giftVo = gift.goodsVo;
  setActive(true);
  // Cleared for a gift without rewards, where no cell would fill them in.
  setActive("itemGoods", false);
  setText("nameLab", giftVo->name);
  setText("haveNumLab", "");
  setText(kDescription, "");
  changeUseChooseNum(1);

  const auto list = get("chooseGoodsListBox/chooseGoodsGridBox/chooseGoodsList");
  // This also empties chosen if it pointed to a cell of the last gift, which lets the loop below
  // pick the first reward.
  list->destroyChildren();
  for (const auto& reward : gift.dataVo->goods_list) {
    const auto cell = addRowFrom<GoodsCell>("ItemBagWinChooseGoodsList", list, reward);
    onTap(cell->node(), [this, cell] { clickChooseItem(*cell); });
    if (!chosen) clickChooseItem(*cell);
  }
}

void ChoiceBox::clickChooseItem(GoodsCell& cell) {
  if (chosen) chosen->setChosen(false);
  chosen = &cell;
  cell.setChosen(true);
  changeUseChooseNum(1);

  setActive("itemGoods", true);
  get("itemGoods")->ensure<ItemGoods>()->initData(cell.goodsVo);
  setText("nameLab", cell.goodsVo->name);
  setText("haveNumLab", Inter(text::OwnedCount, IncClass::showGrouped(cell.goodsVo->nowNum)));
  setText(kDescription, cell.goodsVo->info);
}

void ChoiceBox::changeUseChooseNum(int amount) {
  // The limit is the number of gifts held, not of the reward: with 3 gifts, 4 becomes 3 and 0
  // becomes 1.
  nowUseNum = std::max(1, std::min(amount, giftVo->nowNum));
  setText("moreUseBox/useNum", concat(nowUseNum, "/", giftVo->nowNum));
}

void ChoiceBox::sendUseChooseItem() {
  if (!chosen) return;
  // The first pair of ids names the gift to open, and the my_goods pair names the reward picked.
  Net::send(send_use_goods{.goods_id = giftVo->goodsId,
                           .goods_sort_id = giftVo->goodsSortId,
                           .num = nowUseNum,
                           .my_goods_id = chosen->goodsVo->goodsId,
                           .my_goods_sort_id = chosen->goodsVo->goodsSortId});
  setActive(false);
}

}  // namespace pelundo
