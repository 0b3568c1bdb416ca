// The blueprint box: one blueprint at a time, for a fixed number of points.

#include "app/amounts.h"
#include "app/colors.h"
#include "app/goods.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "fleet/special_make/special_make_paths.h"
#include "fleet/special_make/special_make_win.h"
#include "protocol/proto_goods_info.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {

using namespace special_make;

// A way without a blueprint shows its progress and a blueprint of none, which cannot be used, and the ways after it are
// still drawn.
void SpecialMakeWin::initRigPaperSort(const Ref<proto_rig_make_sort_info>& sort) {
  const bool hasPaper = !sort->need_list.empty();
  const auto paper = hasPaper ? IncClass::getGoodsVo(sort->need_list[0]->goods_sort_id, sort->need_list[0]->goods_id)
                              : makeRef<Goods>();
  rigPaperBt->prmsiVo = sort;
  drawSortButton(*rigPaperBt, *sort);
  rigPaperBt->setText("rigPaperNameLab", paper->name);

  setText(concat(kRigPaperBox, "/rigPaperInfoBox/percentNumLab"), IncClass::showPro(sort->now_num, sort->max_num, 1));
  setText(concat(kRigPaperBox, "/rigPaperInfoBox/progressAddLab"), concat("+", sort->add_num));
  setSprite(concat(kRigPaperBox, "/useBt/rigPaperImg"), paper->icon);
  const auto owned = get<Label>(concat(kRigPaperBox, "/useBt/numLab"));
  owned->setText(toText(paper->nowNum));
  owned->color = paper->nowNum < 1 ? ColorType::RedColor : ColorType::NoColor;
  get<Button>(concat(kRigPaperBox, "/useBt"))->setEnabled(hasPaper && sort->now_num < sort->max_num);
}

/// The server, not the window, refuses a blueprint that the player does not have.
void SpecialMakeWin::clickRigPaperBoxUseBt() {
  if (!nowRigInfo || !rigPaperBt->prmsiVo || rigPaperBt->prmsiVo->need_list.empty()) return;
  SoundAction::PlayUISound(SoundName::AllButton);
  const auto& paper = *rigPaperBt->prmsiVo->need_list[0];
  rigPaperBt->goodsList = {
      makeRef(proto_goods_send{.goods_id = paper.goods_id, .goods_sort_id = paper.goods_sort_id, .num = 1})};
  sendPoints(*rigPaperBt);
  rigPaperBt->goodsList.clear();
}
}  // namespace pelundo
