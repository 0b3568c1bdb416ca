/*
 * Offers relic fleets for hire and manages the one already hired. Opening the window hides both
 * boxes and asks the server for the offers; getTeamInfo keeps them in teamRankVos and shows the
 * buy box, or the info box when ships came too. initTeam then works out the rank, the prices and
 * the repair cost, looking the prices up in teamRankVos, so the offers must be stored before it
 * runs. Requests go out from the button handlers, and a redrawn fleet comes back through
 * refreshTeamList.
 */
#include "modes/relic/ancient_relic_ships_win.h"

#include <algorithm>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/dialogs.h"
#include "app/item_data.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "fleet/cards/item_rig_hero.h"
#include "protocol/194_event_huds.h"
#include "protocol/proto_hire_team_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_rig_repair_info.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"
#include "texts/modes/ancient_relic.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr int kCards = 5;
constexpr int kOfferBoxes = 3;
constexpr char kBuyBox[] = "buyBox";
constexpr char kInfoBox[] = "infoBox";
constexpr char kRepairBt[] = "infoBox/repairBox/repairBt";

// Boxes count from 1, so teamBox(2) is "buyBox/teamBox2".
std::string teamBox(int box) { return concat("buyBox/teamBox", box); }

/// Shows a price, red while the player has less than it.
void showPrice(Label& label, int price, int have) {
  label.setText(IncClass::showGrouped(price));
  // An exact match is enough: with a price of 500, 500 in hand stays uncoloured and 499 turns red.
  label.setColor(have < price ? ColorType::RedColor : ColorType::NoColor);
}

}  // namespace

void AncientRelicShipsWin::created() {
  // The ItemData on each buy button carries the offer's rank and price from showOffer to buyRig.
  for (int box = 1; box <= kOfferBoxes; ++box) get(concat(teamBox(box), "/buyBt"))->ensure<ItemData>();
  for (const Handle<Node>& card : get("infoBox/rigList")->children())
    rigItemList.push_back(card->ensure<ItemRigHero>());
}

void AncientRelicShipsWin::started() {
  const auto close = [this] {
    playButtonSound();
    closeWin();
  };
  onClick("buyBox/closeBt", close);
  onClick("infoBox/closeBt", close);
  for (int box = 1; box <= kOfferBoxes; ++box) onClick(concat(teamBox(box), "/buyBt"), [this, box] { buyRig(box); });
  onClick("infoBox/reformBox/reformBt", [this] { upTeamRank(); });
  onClick("infoBox/refreshBox/refreshBt", [this] { refreshTeam(); });
  onClick(kRepairBt, [this] { repairTeam(); });
  setActive(kBuyBox, false);
  setActive(kInfoBox, false);
  Net::send(send_get_hire_team_list{});
}

void AncientRelicShipsWin::getTeamInfo(const recv_get_hire_team_list& reply) {
  // Both boxes go off first, so a repeated reply that changes the fleet's state leaves just one of
  // them on.
  setActive(kBuyBox, false);
  setActive(kInfoBox, false);
  setOn(kRepairBt, reply.is_auto_repair);
  teamRankVos = reply.hire_team_list;
  if (!reply.hero_list.empty()) {
    setActive(kInfoBox, true);
    return initTeam(reply.hero_list);
  }
  setActive(kBuyBox, true);
  int box = 0;
  // Offers beyond the third all land in the third box: the last one written stays.
  for (const auto& offer : teamRankVos) showOffer(std::min(++box, kOfferBoxes), *offer);
}

void AncientRelicShipsWin::showOffer(int box, const proto_hire_team_info& offer) {
  const std::string path = teamBox(box);
  ItemData& button = *get(concat(path, "/buyBt"))->ensure<ItemData>();
  // The rank is kept apart from the box number, because an offer's place in the list need not
  // match its rank.
  button.num = offer.rank;
  button.needMoney = offer.need_money;
  IncClass::setStarImg(*get<Sprite>(concat(path, "/shipRankImg")), offer.rank);
  setText(concat(path, "/refreshNumLab"), IncClass::showGrouped(offer.ref_team_game_money));
  showPrice(*get<Label>(concat(path, "/moneyNumLab")), offer.need_money, Common::userVo->money);
}

void AncientRelicShipsWin::refreshTeamList(const recv_ancient_ref_sort_recruit_team& reply) {
  // A refused refresh returns here and leaves the boxes and the ships as they were.
  if (!IncClass::getBackResult(reply.result)) return;
  setActive(kBuyBox, reply.hero_list.empty());
  setActive(kInfoBox, !reply.hero_list.empty());
  if (!reply.hero_list.empty()) initTeam(reply.hero_list);
}

void AncientRelicShipsWin::initTeam(const List<Ref<proto_rig_info>>& ships) {
  // The smallest of the three counts bounds both indexes below. With three ships and five cards,
  // the last two cards are not touched.
  const int shown = std::min({static_cast<int>(ships.size()), static_cast<int>(rigItemList.size()), kCards});
  for (int n = 0; n < shown; ++n) rigItemList[n]->initData(ships[n], true);

  // The first ship's rank stands for the whole fleet. The list must not be empty here; both
  // callers in this class check that first.
  _nowRank = ships[0]->rig_rank;
  const auto offerOf = [this](int rank) {
    return teamRankVos.find([rank](const auto& offer) { return offer->rank == rank; });
  };
  const auto now = offerOf(_nowRank);
  // If no offer has this rank, the refresh price keeps its last value.
  if (now) _nowRefreshNeedGameMoney = now->ref_team_game_money;
  const auto next = offerOf(_nowRank + 1);
  // Raising the rank costs the difference: with rank 2 at 300 and rank 3 at 500 it is 200. Without
  // an offer one rank higher it is 0, which disables the button and hides its price below.
  _nowUpRankNeedMoney = next ? next->need_money - (now ? now->need_money : 0) : 0;
  _nowRepairNeedMetal = 0;
  // The sum runs over the whole fleet, including ships beyond the cards shown.
  for (const auto& ship : ships) {
    if (ship->repair_info) _nowRepairNeedMetal += ship->repair_info->need_metal;
  }

  const proto_user_info& user = *Common::userVo;
  get<Button>("infoBox/reformBox/reformBt")->setEnabled(_nowUpRankNeedMoney > 0);
  setActive("infoBox/reformBox/needNumLab", _nowUpRankNeedMoney > 0);
  if (_nowUpRankNeedMoney > 0) {
    showPrice(*get<Label>("infoBox/reformBox/needNumLab"), _nowUpRankNeedMoney, user.money);
  }
  showPrice(*get<Label>("infoBox/refreshBox/needNumLab"), _nowRefreshNeedGameMoney, user.game_money);
  setActive("infoBox/repairBox/needNumLab", _nowRepairNeedMetal > 0);
  if (_nowRepairNeedMetal > 0) showPrice(*get<Label>("infoBox/repairBox/needNumLab"), _nowRepairNeedMetal, user.metal);
}

void AncientRelicShipsWin::buyRig(int box) {
  playButtonSound();
  const ItemData& button = *get(concat(teamBox(box), "/buyBt"))->ensure<ItemData>();
  // The rank is copied before the question is asked, so an offer list that arrives meanwhile
  // cannot change which rank is sent.
  const int rank = button.num;
  // The server judges whether the player has the gems.
  IncClass::confirmWin(Inter(text::ConfirmHireFleet, button.needMoney),
                       {this, [rank] { Net::send(send_ancient_recruit_team{.rank = rank}); }});
}

void AncientRelicShipsWin::upTeamRank() {
  playButtonSound();
  Net::send(send_ancient_up_recruit_team{.rank = _nowRank + 1, .now_rank = _nowRank});
}

void AncientRelicShipsWin::refreshTeam() {
  playButtonSound();
  Net::send(send_ancient_ref_sort_recruit_team{});
}

void AncientRelicShipsWin::repairTeam() {
  playButtonSound();
  // The switch flips at once without waiting for an answer; the next getTeamInfo sets it from the
  // server's value.
  const bool isAuto = !isOn(kRepairBt);
  setOn(kRepairBt, isAuto);
  Net::send(send_team_auto_repair{.is_auto_repair = isAuto});
  // Switching on also asks for a repair now, while switching off sends just the new setting.
  if (isAuto) Net::send(send_team_repair_rig{});
}

}  // namespace pelundo
