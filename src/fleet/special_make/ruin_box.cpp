// The ruin box: points that beating a ruin brings; it only shows how far the ship has come.

#include "app/amounts.h"
#include "fleet/special_make/special_make_paths.h"
#include "fleet/special_make/special_make_win.h"
#include "support/numbers.h"
#include "texts/fleet/special_make_win.h"

namespace pelundo {

using namespace special_make;

// Reads the chosen ship's goods without a check, so nowRigInfo must be set; loadRigMakeSpecialInfo
// returns early when it is not.
void SpecialMakeWin::initRuinSort(const Ref<proto_rig_make_sort_info>& sort) {
  ruinBt->prmsiVo = sort;
  drawSortButton(*ruinBt, *sort);
  const auto& goods = *nowRigInfo->_gVo;
  // An add_num of 0 gives a count of 0 instead of a division by zero. With now_num 30, max_num 100
  // and add_num 10, the label reads 3/10.
  const auto quotient = [](int dividend, int divisor) { return divisor == 0 ? 0 : divide(dividend, divisor); };
  setText(concat(kRuinBox, "/ruinInfoBox/progressAddLab"), concat("+", sort->add_num));
  setSprite(concat(kRuinBox, "/ruinInfoBox/rigImg"), goods.rigPic);
  setText(concat(kRuinBox, "/ruinInfoBox/beatLab"), Inter(text::RuinBeatToMake, goods.name));
  setText(concat(kRuinBox, "/beatBox/beatNumLab"),
          concat(quotient(sort->now_num, sort->add_num), "/", quotient(sort->max_num, sort->add_num)));
  // The bar is filled from the points themselves, so it does not depend on add_num.
  setFill(concat(kRuinBox, "/beatBox/beatNumBar"), ratio(sort->now_num, sort->max_num));
  setText(concat(kRuinBox, "/beatBox/percentNumLab"), IncClass::showPro(sort->now_num, sort->max_num, 1));
}

}  // namespace pelundo
