#include "guild/feature.h"

#include "app/registry.h"
#include "engine/main_loop.h"
#include "engine/resources.h"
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
namespace {

/// The fort windows tile a star field of a size that nothing over the base shows: told ahead, its texture is made in
/// idle frames before either window first opens, and one stays among the spares between their openings.
void expectFortStarField() {
  if (const Picture* stars = resources::findPicture("sky_stars_near")) expectLargePictures({&stars, 1});
}

}  // namespace

void registerGuild() {
  registerWindows<LeagueWin, JoinLeagueWin, RecommendLeagueWin, JoinLeagueGiftWin, LeagueHelpWin, LeagueGiftWin,
                  LeagueInfoChangeWin, CodeNameWin, LeagueAgreementWin, LeagueCompetitionWin, BaseBattleWin,
                  LeagueBaseWin, MemberBoxWin>();
  onWarmUp(expectFortStarField);
}

}  // namespace pelundo
