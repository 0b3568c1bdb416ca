// The camp wages of the camp window: the pool that the camp shares out by honour, each member's share, and the
// player's own wage.

#include <cstdint>

#include "app/amounts.h"
#include "app/names.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "campwar/world_camp_win.h"
#include "config/texts.h"
#include "protocol/181_world_camps.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_short_user_info.h"
#include "protocol/proto_user_info.h"
#include "protocol/proto_world_camp_info.h"
#include "protocol/proto_world_user_wages_info.h"
#include "support/numbers.h"
#include "support/strings.h"
#include "tables/goods_sort_config.h"
#include "texts/campwar/world_camp_win.h"
#include "ui/grid.h"

namespace pelundo {
namespace {

constexpr std::string_view kMemberGrid = "wagesBox/memberBox/memberListBox/memberListGridBox/memberList";
// Runs in step with kSortLabels: the entry at an index here fills the label at the same index
// there. A further sort needs an entry in both and a higher bound in the loop of getWagesList.
constexpr int kSorts[] = {goods_sort_config_lib::GameMoney, goods_sort_config_lib::Metal,
                          goods_sort_config_lib::Particle};
constexpr std::string_view kSortLabels[] = {"gameMoneyNumLab", "metalNumLab", "particleNumLab"};

// A sort of 0 adds up goods of every sort, and absent entries are skipped. For 5 Metal and 7
// Particle, sort 0 gives 12 and Metal gives 5.
std::int64_t sumOf(const List<Ref<proto_goods_info>>& goods, int sort) {
  std::int64_t sum = 0;
  for (const auto& each : goods) {
    if (each && (sort == 0 || each->goods_sort_id == sort)) sum += each->num;
  }
  return sum;
}

std::string shareText(float pro) { return IncClass::showPercent(pro, 2); }

}  // namespace

void WorldCampWin::bindWages() {
  onTap("wagesBt", [this] { showWagesBox(); });
  onTap("wagesBox/myWagesBox/getBt", [this] { rewardWages(); });
  onTap("wagesBox/closeBt", [this] { IncClass::closeMiniWin(*get("wagesBox/closeBt")); });
}

void WorldCampWin::showWagesBox() {
  if (Common::userVo->world_camp_id == 0) return IncClass::tipTextWin(Inter(text::CampNeeded));
  // The button stays hidden until the reply tells whether there is a wage to take, so a state left
  // from an earlier opening cannot be tapped.
  setActive("wagesBox/myWagesBox/getBt", false);
  setActive("wagesBox", true);
  Net::send(send_get_world_user_list{});
}

void WorldCampWin::getWagesList(const recv_get_world_user_list& reply) {
  setActive("wagesBox", true);
  setActive("wagesBox/myWagesBox/getTips", reply.is_receive);
  // At most one of tip and button shows: the tip once the wage is taken, the button while one is
  // waiting, and neither when the wage adds up to 0.
  setActive("wagesBox/myWagesBox/getBt", !reply.is_receive && sumOf(reply.goods_list, 0) > 0);

  auto grid = get(kMemberGrid);
  grid->destroyChildren();
  // The player's line stands for the player also when the list leaves them out.
  setText("wagesBox/memberBox/myInfoBox/nameLab", Common::userVo->my_user_name);
  setText("wagesBox/memberBox/myInfoBox/honerLab", 0);
  setText("wagesBox/memberBox/myInfoBox/proportionLab", shareText(0));
  for (const auto& member : reply.user_list) {
    // Members without honour get no row. If the player is one of them, their line keeps the zeros
    // set above.
    if (!member || member->camp_honor == 0) continue;
    // The player's own entry fills the fixed line instead of a row, so they do not appear twice.
    if (member->user_info->user_id == Common::userId) {
      setText("wagesBox/memberBox/myInfoBox/nameLab", IncClass::getUserName(member->user_info->short_user_name));
      setText("wagesBox/memberBox/myInfoBox/honerLab", IncClass::showGrouped(member->camp_honor));
      setText("wagesBox/memberBox/myInfoBox/proportionLab", shareText(member->pro));
    } else {
      addRow<ItemWorldCampWinWagesMemberList>(grid, member);
    }
  }
  get<Grid>(kMemberGrid)->reposition();
  // Judged by the rows and not by the reply, so the tip also shows when the player is the only
  // member with honour.
  setActive("wagesBox/tipsLab", grid->children().empty());

  // The pool comes from the camp entry that the window already holds, while the player's own wage
  // comes from this reply. Without an entry the pool reads 0.
  const auto own = campEntry(Common::userVo->world_camp_id);
  for (int index = 0; index < 3; ++index) {
    setText(concat("wagesBox/allWagesBox/", kSortLabels[index]),
            IncClass::showGrouped(own ? sumOf(own->goods_list, kSorts[index]) : 0));
    setText(concat("wagesBox/myWagesBox/", kSortLabels[index]),
            IncClass::showGrouped(sumOf(reply.goods_list, kSorts[index])));
  }
}

void WorldCampWin::rewardWages() {
  // Hidden before the reply, so that a second tap cannot send a second request. After a failure it
  // stays hidden until getWagesList decides about it again.
  setActive("wagesBox/myWagesBox/getBt", false);
  Net::send(send_receive_world_camp_wage{});
}

void WorldCampWin::rewardWagesBack(const recv_receive_world_camp_wage& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  // Hidden once more, because a list that arrived between the tap and this reply may have shown it
  // again.
  setActive("wagesBox/myWagesBox/getBt", false);
  setActive("wagesBox/myWagesBox/getTips", true);
}

void ItemWorldCampWinWagesMemberList::initData(Ref<proto_world_user_wages_info> member) {
  dataVo = std::move(member);
  setText("nameLab", IncClass::getUserName(dataVo->user_info->short_user_name));
  setText("honerLab", IncClass::showGrouped(dataVo->camp_honor));
  setText("proportionLab", shareText(dataVo->pro));
}

}  // namespace pelundo
