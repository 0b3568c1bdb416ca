// The resource box: credits, metal and particles on three sliders that share the points still to be had.

#include <algorithm>

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/player.h"
#include "fleet/special_make/special_make_paths.h"
#include "fleet/special_make/special_make_win.h"
#include "protocol/proto_user_info.h"
#include "support/numbers.h"
#include "texts/fleet/special_make_win.h"
#include "ui/label.h"
#include "ui/slider.h"

namespace pelundo {

using namespace special_make;

namespace {

// Ties a slider to its kind of goods and to the player's stock of it. The stock is a pointer to a
// member, so each use reads the current amount and not one saved at binding.
struct Bar {
  std::string_view name;
  int goodsSortId;
  int proto_user_info::*owned;
};

// Each recompute reads the others' entries, so the order of a reset matters: gas, then metal, then gold.
constexpr Bar kBars[] = {
    {"gasBar", GoodsSort::Particle, &proto_user_info::particle},
    {"metalBar", GoodsSort::Metal, &proto_user_info::metal},
    {"goldBar", GoodsSort::GameMoney, &proto_user_info::game_money},
};

/// Whole division, where nothing divided by nothing is nothing.
std::int64_t quotient(std::int64_t dividend, std::int64_t divisor) {
  // A sort with need_num or add_num at zero thus ends in zero points and not in a division by
  // zero.
  return divisor == 0 ? 0 : divide(dividend, divisor);
}

}  // namespace

void SpecialMakeWin::bindResourceBars() {
  for (const Bar& bar : kBars) {
    const std::string path = concat(kResourceBox, "/", bar.name);
    // Path and bar are captured by value, as the handler outlives this loop.
    get<Slider>(path)->onChange = {this, [this, path, bar] {
                                     setResource(*get<Slider>(path), Common::userVo.get()->*bar.owned, bar.goodsSortId,
                                                 *get<Label>(path + "/numLab"), *get<Label>(path + "/addNumLab"));
                                   }};
  }
}

void SpecialMakeWin::initResourceSort(const Ref<proto_rig_make_sort_info>& sort) {
  // Stored before the box is drawn, since initResourceBox and setResource read the sort from the
  // button.
  resourceBt->prmsiVo = sort;
  drawSortButton(*resourceBt, *sort);
  setText(concat(kResourceBox, "/numBox/numLab"), IncClass::showGroupedOf(sort->now_num, sort->max_num));
  setText(concat(kResourceBox, "/numBox/percentNumLab"), IncClass::showPro(sort->now_num, sort->max_num, 1));
  setText(concat(kResourceBox, "/infoBox/infoLab"), Inter(text::ResourcesPerPoints, sort->need_num, sort->add_num));
  initResourceBox();
}

void SpecialMakeWin::initResourceBox() {
  if (!resourceBt->prmsiVo) return;
  const auto& sort = *resourceBt->prmsiVo;
  const bool hasRoom = sort.now_num < sort.max_num;
  setActive(concat(kResourceBox, "/tips"), !hasRoom);
  for (const std::string_view control : {"goldBar", "metalBar", "gasBar", "confirmBt", "cancelBt"}) {
    setActive(concat(kResourceBox, "/", control), hasRoom);
  }
  if (!hasRoom) return;
  // All sliders go to zero before the first recompute. The second loop then calls setResource
  // itself, so entries and labels are worked out for every bar.
  for (const Bar& bar : kBars) get<Slider>(concat(kResourceBox, "/", bar.name))->setValue(0);
  for (const Bar& bar : kBars) {
    const std::string path = concat(kResourceBox, "/", bar.name);
    setResource(*get<Slider>(path), Common::userVo.get()->*bar.owned, bar.goodsSortId, *get<Label>(path + "/numLab"),
                *get<Label>(path + "/addNumLab"));
  }
}

// Turns a slider's place into whole points, capped by stock and by what the other bars hold. Say
// 1000 buys 10 points, so a point costs 100, and room is 60. A stock of 2500 affords 25, and
// others holding 4000 take 40, which leaves 20. At half way the slider asks for 30, gets 20, moves
// back to a third, and the entry becomes 2000.
void SpecialMakeWin::setResource(Slider& bar, int tempMaxNum, int goodsSortId, Label& numLab, Label& addNumLab) {
  if (!nowRigInfo || !resourceBt->prmsiVo) return;
  const auto& sort = *resourceBt->prmsiVo;
  const auto& ship = chosenShip();
  // The sort and the ship each have a limit, and the nearer one counts.
  const std::int64_t room = std::min(sort.max_num - sort.now_num, ship.max_num - ship.now_num);
  const std::int64_t perPoint = quotient(sort.need_num, sort.add_num);
  const std::int64_t affordable = std::max<std::int64_t>(quotient(tempMaxNum, perPoint), 0);
  std::int64_t others = 0;
  for (const auto& entry : resourceBt->goodsList) {
    // The bar's own entry is left out, or its last position would eat into its own room.
    if (entry->goods_sort_id != goodsSortId) others += entry->num;
  }
  const std::int64_t cap = std::min(affordable, room - quotient(others, perPoint));
  // Has to stand before the division by room further down.
  if (room < 1) return bar.setValue(0);

  float value = bar.value();
  // Rounded up, so the slightest pull gives a point: 0.01 of 60 is 0.6 and becomes 1.
  std::int64_t points = ceilToInt(double{value} * static_cast<double>(room));
  if (points > cap) {
    points = cap;
    value = static_cast<float>(static_cast<double>(cap) / static_cast<double>(room));
  }
  if (points < 1) {
    // No entry stays for less than one point, which is why an empty list tells
    // clickConfirmBtResourceBox that there is nothing to send.
    resourceBt->removeEntries(goodsSortId);
  } else {
    // The product is worked out in 64 bits and clamped to fit the entry's int.
    resourceBt->entryOf(goodsSortId).num = clampToInt(perPoint * points);
  }
  numLab.setText(IncClass::showGroupedOf(perPoint * points, tempMaxNum));
  addNumLab.setText(concat("+", points));
  // Written back only when the cap has moved the value.
  if (bar.value() != value) bar.setValue(value);
}

void SpecialMakeWin::clickConfirmBtResourceBox() {
  if (!nowRigInfo || resourceBt->goodsList.empty()) return;
  SoundAction::PlayUISound(SoundName::AllButton);
  sendPoints(*resourceBt);
}

}  // namespace pelundo
