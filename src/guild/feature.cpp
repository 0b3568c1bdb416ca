#include "guild/feature.h"

#include "app/registry.h"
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
                  LeagueInfoChangeWin, CodeNameWin, LeagueAgreementWin, LeagueCompetitionWin>();
}

}  // namespace pelundo
