/*
 * Shows the defending fleet on five cards with its total power. refreshData clears the cards and
 * asks the server, and the reply reaches showFleet through requestData. Places count from 1 in the
 * layout but from 0 in hero_list and cards_, so hero_list[0] goes to itemArenaChangeRigList1.
 */
#include "dispatch/defence/defens_setting_win.h"

#include <fmt/format.h>

#include "app/amounts.h"
#include "app/constants/battle.h"
#include "app/names/war.h"
#include "app/state/battle.h"
#include "fleet/cards/item_rig_hero.h"
#include "protocol/168_defence.h"

namespace pelundo {
namespace {

constexpr int kDefenceCards = 5;

}  // namespace

void DefensSettingWin::created() {
  for (int place = 1; place <= kDefenceCards; ++place) {
    cards_.push_back(get(fmt::format("itemArenaChangeRigList{}", place))->ensure<ItemRigHero>());
  }
  onTap("warBt", [] {
    // Written before WarWin opens, so that the window finds the city defence type from the start.
    Common::battleTypeClient = BattleType::CityDef;
    openWindow(WinName::WarWin);
  });
}

void DefensSettingWin::refreshData() {
  for (const auto& card : cards_) card->clearData();
  Net::send(send_get_city_def{});
}

void DefensSettingWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_get_city_def& reply) { showFleet(reply); });
}

void DefensSettingWin::showFleet(const recv_get_city_def& reply) {
  std::int64_t power = 0;
  for (int index = 0; index < reply.hero_list.size(); ++index) {
    const auto& captain = reply.hero_list[index];
    // A place that the list holds absent keeps its card cleared.
    if (!captain) continue;
    // A captain beyond the last card is not shown, yet his power still counts in the total.
    if (index < cards_.size()) cards_[index]->initData(captain);
    if (captain->user_rig_info) power += captain->user_rig_info->power;
  }
  setText("allBattlePoint", IncClass::showGrouped(power));
}

}  // namespace pelundo
