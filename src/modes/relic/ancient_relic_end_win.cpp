/*
 * Shows the score and earned goods of a finished relic event, taken from the report handed in at
 * opening or else from the last one kept in a static.
 */
#include "modes/relic/ancient_relic_end_win.h"

#include "app/amounts.h"
#include "app/item_goods.h"
#include "app/rows.h"
#include "protocol/200_main.h"
#include "protocol/proto_goods_info.h"
#include "support/strings.h"

namespace pelundo {
namespace {

constexpr char kTipBox[] = "infoBox/tipBox/";

}  // namespace

void AncientRelicEndWin::started() {
  // The button and the shade around the plate both close it.
  onClick("confirmBt", [this] { clickCloseWin(); });
  if (clickBox) onClick(*clickBox, [this] { clickCloseWin(); });
  // Storing first and reading back lets one path serve both cases; with no report ever kept, the
  // labels and rows stay unfilled.
  if (recvDataVo) lastRecord = recvDataVo;
  recvDataVo = lastRecord;
  if (!recvDataVo) return;
  setText(concat(kTipBox, "pointNumLab"), IncClass::showGrouped(recvDataVo->score));
  fillRows<ItemGoods>(get(concat(kTipBox, "goodsListBox/goodsListGridBox/goodsList")), recvDataVo->goods_list);
}

}  // namespace pelundo
