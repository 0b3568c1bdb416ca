#include "guild/feature.h"

#include "app/registry.h"
#include "guild/fort/base_battle_win.h"
#include "guild/fort/league_base_win.h"
#include "guild/fort/member_box_win.h"
#include "guild/join_league_gift_win.h"
#include "guild/join_league_win.h"
#include "guild/league_agreement_win.h"
#include "guild/league_competition_win.h"
#include "guild/league_gift_win.h"
#include "guild/league_help_win.h"
#include "guild/league_info_change_win.h"
#include "guild/league_win.h"

namespace pelundo {

void registerGuild() {
  registerWindows<LeagueWin, JoinLeagueWin, RecommendLeagueWin, JoinLeagueGiftWin, LeagueHelpWin, LeagueGiftWin,
                  LeagueInfoChangeWin, CodeNameWin, LeagueAgreementWin, LeagueCompetitionWin, BaseBattleWin,
                  LeagueBaseWin, MemberBoxWin>();
}

}  // namespace pelundo
