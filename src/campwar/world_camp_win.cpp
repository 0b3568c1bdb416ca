// The camp window: its creation, the head of the player's camp, the camp list and the ways to the other camp windows.

#include "campwar/world_camp_win.h"

#include "app/names.h"
#include "app/names/campwar.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "app/windows.h"
#include "config/texts.h"
#include "protocol/181_world_camps.h"
#include "protocol/present.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_short_user_info.h"
#include "protocol/proto_user_info.h"
#include "protocol/proto_world_camp_info.h"
#include "support/strings.h"
#include "texts/base/science.h"
#include "texts/campwar/world_camp_win.h"
#include "texts/hud/hud.h"

namespace pelundo {
namespace {

using Common::userVo;

// refreshData shows these heads by the player's camp: the first for a camp from Trade_Nnion to
// Holy_Empire, the second for a player without a camp, the third for Coalition.
constexpr std::string_view kOwnHead = "campInfoBox1";
constexpr std::string_view kNoCampHead = "campInfoBox2";
constexpr std::string_view kRimHead = "campInfoBox3";
/// What a figure of a camp that the server left out of its list shows.
constexpr char kNone[] = "-";

// The id Pirate_Nnion stands for having no camp, so it has a config row of its own but counts as
// none here.
bool hasCamp() { return userVo->world_camp_id != world_camp_config_lib::Pirate_Nnion; }

/// The home of the player's camp on this server.
RowRef<map_area_config> mainAreaOf(int campId) {
  // Takes the first area of sort 1 that belongs to the camp. At civilizationLv 0 the language is
  // ignored; at other levels it must also equal the player's server_language. The result may be
  // empty, so callers test it.
  return map_area_config::findFirst([campId](const auto& area) {
    return area.Area_Sort == 1 && area.World_Camp_Id == campId &&
           (Common::civilizationLv == 0 || area.Language == userVo->server_language);
  });
}

}  // namespace

void WorldCampWin::created() {
  onTap(concat(kOwnHead, "/infoBt"), [this] { clickChooseCamp("infoBt"); });
  for (const auto head : {kNoCampHead, kRimHead}) {
    for (const int camp : {1, 2, 3}) {
      setText(concat(head, "/chooseBt", camp, "/campLab"), world_camp_config::GetObj(camp)->Name());
    }
  }
  for (const auto head : {kNoCampHead, kRimHead}) {
    for (const int camp : {1, 2, 3}) {
      // Kept as a string and copied into the handler, which runs long after this loop has ended.
      // clickChooseCamp reads the camp's number from the end of this name.
      const std::string name = concat("chooseBt", camp);
      onTap(concat(head, "/", name), [this, name] { clickChooseCamp(name); });
    }
  }
  for (const auto box : {"campInfoBox/closeBt", "memberBox/closeBt", "manorBox/closeBt"}) {
    // Capturing box by value is enough, as it points to a string literal that lives as long as the
    // program.
    onTap(box, [this, box] { IncClass::closeMiniWin(*get(box)); });
  }
  onTap("memberBt", [this] { showMemberBox(); });
  onTap("leaderWarBt", [this] { openCampKnockOutWin(); });
  onTap("changeBt", [this] { openChooseWorldCampWin(); });
  onTap("manorBt", [this] { showManorBox(); });
  bindDetail();
  bindWanted();
  bindShop();
  bindExchange();
  bindWages();

  // These boxes start hidden and are opened by taps or replies. The path "shopBox/changeBox" is
  // closed in its own right, so opening the shop does not bring the exchange up with it.
  for (const auto box : {"campInfoBox", "wantedListBox", "shopBox/changeBox", "shopBox/campMoneyNumLab/showChangeBt",
                         "manorBox", "shopBox"}) {
    setActive(box, false);
  }
  // The war declaration of the camp leader is not offered from this window.
  for (const auto dead : {"warBt", "warBox0", "warBox1", "setBox"}) setActive(dead, false);
  showShopTabs();
}

void WorldCampWin::started() {
  // Until the reply to this fills worldCampVos, clickChooseCamp does nothing.
  Net::send(send_get_world_camp_info_list{});
  if (Common::autoOpenWorldCampType == 1) {
    // Cleared before the shop opens, so one request to open it serves one opening of the window
    // and the next starts normally.
    Common::autoOpenWorldCampType = 0;
    showShopBox();
  }
}

void WorldCampWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_world_camp_shop_list& reply) { getShopList(reply); },
      [this](const recv_buy_world_shop& reply) { buyItemBack(reply); },
      [this](const recv_get_world_camp_info_list& reply) { getCampInfo(reply); },
      [this](const recv_get_world_camp_user_reward& reply) { offerReward(reply); },
      [this](const recv_get_world_camp_guild_list& reply) { getMemberList(reply); },
      [this](const recv_receive_world_camp_wage& reply) { rewardWagesBack(reply); },
      [this](const recv_get_world_user_list& reply) { getWagesList(reply); },
      [this](const recv_get_camp_planet_list& reply) { getManorList(reply); });
}

void WorldCampWin::refreshData() {
  Window<WorldCampWin>::refreshData();
  const bool inCamp = hasCamp();
  // The state of these buttons follows the camp, yet openCampKnockOutWin tests the camp again for
  // itself.
  setOn("manorBt", inCamp);
  setOn("wagesBt", inCamp);
  setOn("leaderWarBt", inCamp);
  setText(concat(kNoCampHead, "/tipsLab"), Inter(text::CampJoinInvite));
  setActive(concat(kNoCampHead, "/tipsLab"), !inCamp);

  const int camp = userVo->world_camp_id;
  // Relies on the camp ids being ordered: every id from Trade_Nnion up to Holy_Empire, both
  // included, uses this head.
  setActive(kOwnHead, camp >= world_camp_config_lib::Trade_Nnion && camp <= world_camp_config_lib::Holy_Empire);
  setActive(kNoCampHead, !inCamp);
  setActive(kRimHead, camp == world_camp_config_lib::Coalition);

  const auto own = world_camp_config::GetObj(camp);
  const auto mainArea = mainAreaOf(camp);
  // Both heads get the same content whichever is visible, so the choice of head stays in the
  // setActive calls above.
  for (const auto head : {kOwnHead, kRimHead}) {
    setSprite(concat(head, "/logoImg"), own->CampBigImg);
    setText(concat(head, "/nameLab"), own->Name());
    if (mainArea) setText(concat(head, "/mainAreaLab"), mainArea->Name());
  }
  setText("campInfoLab", own->Info());
  // The head for players without a camp is drawn from the row of Pirate_Nnion, not from the
  // player's own camp.
  const auto none = world_camp_config::GetObj(world_camp_config_lib::Pirate_Nnion);
  setSprite(concat(kNoCampHead, "/logoImg"), none->CampBigImg);
  setText(concat(kNoCampHead, "/nameLab"), none->Name());
}

// Gives an empty reference when the camp is not in the list, which callers must test. The search
// reads each entry directly, so worldCampVos must hold no absent ones; getCampInfo sees to that.
Ref<proto_world_camp_info> WorldCampWin::campEntry(int campId) const {
  return worldCampVos.find([campId](const auto& each) { return each->world_camp_id == campId; });
}

void WorldCampWin::getCampInfo(const recv_get_world_camp_info_list& reply) {
  // Camps that the list holds absent are left out.
  worldCampVos = present(reply.world_camp_list);
  // Must follow the assignment above, since campEntry searches the list just stored.
  const auto own = campEntry(userVo->world_camp_id);
  for (const auto head : {kOwnHead, kRimHead}) {
    const auto path = [head](std::string_view label) { return concat(head, "/", label); };
    if (!own) {
      setText(path("leaderLeagueLab"), kNone);
      setText(path("leaderLab"), kNone);
      setText(path("manorNumLab"), 0);
      continue;
    }
    // The leader's record and its guild are read without a test, so an entry must carry both. A
    // vacant place is told by an id below 1: with user_id 0 the leader label shows the NoEffectYet
    // text instead of a name.
    const auto& leader = *own->head_user_info;
    setText(path("leaderLeagueLab"), leader.short_guild_info->guild_id < 1
                                         ? Inter(text::NoEffectYet)
                                         : IncClass::getGuildName(leader.short_guild_info));
    setText(path("leaderLab"),
            leader.user_id < 1 ? Inter(text::NoEffectYet) : IncClass::getUserName(leader.short_user_name));
    setText(path("manorNumLab"), own->planet_num);
  }
}

void WorldCampWin::openChooseWorldCampWin() { openWindow(WinName::ChooseWorldCampWin); }

// The camp is tested before the guild, so a player with neither is told about the camp first. The
// window opens only when both are there.
void WorldCampWin::openCampKnockOutWin() {
  if (!hasCamp()) return IncClass::tipTextWin(Inter(text::CampNeeded));
  if (userVo->short_guild_info->guild_id != 0) return openWindow(WinName::CampKnockoutWin);
  IncClass::tipTextWin(Inter(text::NeedsGuild));
}

}  // namespace pelundo
