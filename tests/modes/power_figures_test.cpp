// One fleet's power is written alike wherever the game shows it: on the HUD, the cards, the reports, the ranks, the
// guild's windows and the modes', with the thousands apart in the marks of the language.

#include <functional>
#include <string>

#include "app/rows.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "app/windows.h"
#include "config/language.h"
#include "dispatch/defence/defens_setting_win.h"
#include "dispatch/feature.h"
#include "fleet/cards/item_rig_hero.h"
#include "fleet/feature.h"
#include "guild/feature.h"
#include "guild/fort/fort_ranks.h"
#include "guild/league_win.h"
#include "harness/client_test.h"
#include "harness/fleet_records.h"
#include "harness/written_figures.h"
#include "hud/feature.h"
#include "hud/settings/operation_win.h"
#include "hud/sys_win.h"
#include "modes/expedition/march_win.h"
#include "modes/feature.h"
#include "protocol/113_battle_report.h"
#include "protocol/114_mail.h"
#include "protocol/135_expedition.h"
#include "protocol/168_defence.h"
#include "protocol/200_main.h"
#include "protocol/proto_expedition_info.h"
#include "protocol/proto_guild_app_info.h"
#include "protocol/proto_guild_rank_info.h"
#include "protocol/proto_guild_report_rig_info.h"
#include "protocol/proto_report_info.h"
#include "protocol/proto_report_rig_info.h"
#include "protocol/proto_user_info.h"
#include "protocol/proto_user_report_info.h"
#include "social/feature.h"
#include "social/mailbox/battle_report_list_win.h"
#include "social/ranks/user_rank_win.h"
#include "social/report/report_rows.h"
#include "ui/label.h"

namespace pelundo {
namespace {

// Takes one list of places through English, French and Russian, and expects the same fleet power
// from each place in that language's marks. An entry pairs a place's name with a function that
// brings the place up, feeds it by a server message, a row built directly or the player's own
// state, and returns the text of its label. The places share the state in `Common`, so each pass
// sets the language and the player's power before it runs them, then closes the windows it names
// so that the next pass opens them anew.
constexpr int kPower = 12'450;
constexpr int kShip = 1103;
constexpr std::int64_t kGuild = 31;

struct PowerFiguresTest : ClientTest {
  PowerFiguresTest()
      : ClientTest({registerHud, registerFleet, registerDispatch, registerSocial, registerGuild, registerModes}) {}

  static Ref<proto_hero_info> captain() { return makeCaptain({.shipId = 7, .rigId = kShip, .power = kPower}); }

  template <class Row>
  static std::string written(const Handle<Row>& row, std::string_view label) {
    // `row` has a type that depends on `Row`, so the word `template` is needed: without it the `<`
    // after `get` would be read as a comparison.
    return row->template get<Label>(label)->text();
  }

  /// The player's own report, and the guild's, of a battle that the fleet fought alone.
  std::string fromMailbox(std::string_view part) {
    auto side = makeRef(proto_user_report_info{.user_id = 88});
    side->short_guild_info->guild_id = kGuild;
    // This one ship is the only record here that is given the power. Neither the side nor the
    // guild gets a total, so their lines can show 12,450 only by adding up the ships.
    side->rig_list = {captain()->user_rig_info};
    auto guild = makeRef(proto_guild_report_rig_info{.camps = 1});
    guild->short_guild_info->guild_id = kGuild;
    const auto report = makeRef(proto_report_info{.battle_id = 7001, .guild_list = {guild}, .user_list = {side}});
    // Several places come here in one pass. Closing first, with half a second to finish, starts
    // each of them from a newly opened window, not from the tab and report that the last one
    // chose.
    Windows::close(windowName<BattleReportListWin>());
    wait(0.5);
    // The player joins the guild that the side and the guild's record name, before the window
    // opens, so all three agree on whose battle it is.
    Common::userVo->short_guild_info->guild_id = kGuild;
    open<BattleReportListWin>();
    if (part == "guild") {
      tap("BattleReportListWin/leagueReportBt");
      // The list comes after the tap on its tab and before the tap on its row: the report sent
      // here is what gives the list a first row to tap.
      receive(recv_guild_report_list{{report}});
      const std::string box = "BattleReportListWin/leagueReportBox/";
      tap(*at<Node>(box + "leagueReportListBox/leagueReportListGridBox/leagueReportList")->children()[0]);
      const std::string sides = "leagueReportInfoBox/leagueReportInfoListBox/leagueReportInfoListGridBox/";
      return written(at(box + sides + "leagueReportInfoList")->children()[0], "baseInfoBox/allBattlePointNumLab");
    }
    tap("BattleReportListWin/reportBt");
    receive(recv_get_battle_report_list{{report}});
    const std::string box = "BattleReportListWin/reportBox/";
    tap(*at<Node>(box + "reportListBox/reportListGridBox/reportList")->children()[0]);
    const Handle<Node> line = at(box + "reportInfoBox/infoListBox/infoListGridBox/reportInfoList")->children()[0];
    if (part == "player") return written(line, "playerBox/battlePoint");
    // Any part but "guild" and "player" ends here, at the first ship under the commander's line.
    return written(line->get("rigListBox/rigListGridBox/rigList")->children()[0], "battlePoint");
  }
};

TEST_F(PowerFiguresTest, EveryPlaceWritesTheFleetsPowerWithItsThousandsApart) {
  // Nothing opens while the list is built. The functions run later, once for each language, so
  // each must work again after an earlier pass.
  const WrittenFigure places[] = {
      {"the HUD's power chip",
       [this] {
         Common::isInitSysWin = true;
         // `SysWin` is not among the windows closed after a pass, so it may still stand from the
         // language before. It is opened only when absent, and `refreshData` writes the chip again
         // either way.
         if (!SysWin::Instance) open<SysWin>();
         SysWin::Instance->refreshData();
         return textAt("SysWin/AnchorTopLeft/playerBox/allBattlePoint");
       }},
      {"the commander's window",
       [this] {
         open<OperationWin>();
         return textAt("OperationWin/powerBox/userBattlePoint");
       }},
      {"the banner of a gain",
       [this] {
         // The banner shows a difference, so the power is first set to 1 and then to 12,451: a
         // gain of 12,450, written with a plus. This leaves the player's power one too high, so
         // the places that read it come earlier in the list.
         for (const int power : {1, 1 + kPower}) {
           receive(recv_ref_user_info{.ref_list = {makeRef(proto_ref_user_info{"fire_power", toText(power)})}});
         }
         return textAt("ItemChangePower/changeNumLab");
       },
       "+"},
      {"a captain's card", [] { return written(addRow<ItemRigHero>(*Main::Instance, captain()), "battlePoint"); }},
      {"a ship's icon",
       [] { return written(addRow<ItemRigs>(*Main::Instance, captain()->user_rig_info), "battlePoint"); }},
      {"the base's guard fleet",
       [this] {
         open<DefensSettingWin>();
         receive(recv_get_city_def{.hero_list = {captain()}});
         return textAt("DefensSettingWin/allBattlePoint");
       }},
      {"a battle report's ship",
       [] {
         const auto ship = makeRef(proto_report_rig_info{.power = kPower, .rig_id = kShip});
         return written(addRow<ItemBattleReportWinDamageInfoList>(*Main::Instance, ship), "battlePoint");
       }},
      {"a report's commander", [this] { return fromMailbox("player"); }},
      {"a report's ship", [this] { return fromMailbox("ship"); }},
      {"a guild report's side", [this] { return fromMailbox("guild"); }},
      {"the expedition's ship",
       [this] {
         open<MarchWin>();
         // `position` 1 puts the town in `townBox1`, the one tapped below to show its ships.
         auto town = makeRef(proto_expedition_info{.lv = 10, .position = 1});
         town->rig_list = {captain()->user_rig_info};
         receive(recv_get_expedition_info{.user_list = {town}, .total_num = 6});
         tap("MarchWin/AnchorCenter/cutBox/townPanel/townBox1/townBt");
         return textAt("MarchWin/AnchorCenter/enemyBox/itemMarchWinEnemyList1/battlePoint");
       }},
      {"a guild's applicant",
       [] {
         const auto applicant = makeRef(proto_guild_app_info{.id = 5, .power = kPower});
         return written(addRow<ItemLeagueWinMemberApplyList>(*Main::Instance, applicant), "memberPower");
       }},
      {"a guild in the fort battles' ranking",
       [] {
         // This row's layout has another name than its class, so it is given by name, and the
         // guild is filled in afterwards. Its power stands in `moneyNumLab`, despite that label's
         // name.
         const auto line = addRowFrom<ItemBaseBattleRankList>("ItemBaseBattleWinHonorList", *Main::Instance);
         line->initLeagueRank(makeRef(proto_guild_rank_info{.rank = 4, .power = kPower}));
         return written(line, "leagueBox/moneyNumLab");
       }},
      {"a line of the power ranking",
       [] {
         const auto line = addRow<ItemUserRankList>(*Main::Instance);
         line->show(1, kPower, "Vega", 1);
         return written(line, "userBattlePoint");
       }},
  };
  // French parts the thousands with a narrow space that does not break, Russian with a whole one.
  const std::pair<std::string, std::string> languages[] = {
      {LanguageKey::en, "12,450"}, {LanguageKey::fr, "12\u202F450"}, {LanguageKey::ru, "12\u00A0450"}};
  for (const auto& [language, figure] : languages) {
    Common::languageKey = language;
    // The HUD's chip and the commander's window get no record of their own and rely on this value.
    // It is set in every pass because the banner's messages change it.
    Common::userVo->fire_power = kPower;
    Common::userVo->new_step_sortid = 0;
    expectEachWrites(places, figure, language);
    for (const auto name : {windowName<OperationWin>(), windowName<DefensSettingWin>(),
                            windowName<BattleReportListWin>(), windowName<MarchWin>()}) {
      Windows::close(name);
    }
    wait(0.5);
  }
  // `Common` is shared by the whole program and the loop ends on Russian, so English is put back
  // for whatever runs next.
  Common::languageKey = LanguageKey::en;
}

}  // namespace
}  // namespace pelundo
