// Matching on the two ladders: the champions' countdown and the honor ladder's search, and the server's answers.

#include "app/hints.h"
#include "app/names.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "modes/arena/arena_paths.h"
#include "modes/arena/arena_win.h"
#include "protocol/180_arena.h"
#include "protocol/present.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_arena_service.h"
#include "protocol/proto_user_info.h"
#include "texts/dispatch/war.h"
#include "texts/modes/arena.h"

namespace pelundo {

using namespace arena;

namespace {

constexpr char kCountdownClock[] = "countdown";
constexpr char kSafeClose[] = "safeClose";
constexpr char kSearch[] = "search";
constexpr float kSafeCloseSeconds = 5;

std::string matchPath(int type) { return ladderPath(type) + "/matchBox"; }

}  // namespace

// The player's side is filled at once; the opponent's waits for the match.
void ArenaWin::fillMatchBox(const std::string& box) {
  setActive(box, true);
  setActive(box + "/closeBt", true);
  const proto_user_info& me = *Common::userVo;
  const std::string mine = box + "/myHeadImg/";
  setSprite(box + "/myHeadImg", me.user_pic);
  setText(mine + "nameLab", me.my_user_name);
  setText(mine + "serverNameLab", IncClass::getServerName(Common::serverId));
  setText(mine + "guildNameLab", IncClass::getGuildName(me.short_guild_info));
  setSprite(mine + "guildIcon", concat("league", me.short_guild_info->guild_icon_id));
  setActive(mine + "guildIcon", me.short_guild_info->guild_icon_id > 0);
  const std::string theirs = box + "/otherHeadImg/";
  setSprite(box + "/otherHeadImg", "");
  for (const char* label : {"nameLab", "serverNameLab", "guildNameLab"}) setText(theirs + label, "");
  setSprite(theirs + "guildIcon", "");
  setActive(theirs + "guildIcon", false);
  setText(box + "/matchTimeLab", "");
  setText(box + "/tipsLab", Inter(text::ArenaMatchStarting));
}

// The champions: three seconds, then one request.

void ArenaWin::matchChampionsBattle() {
  // Captains that the line-up holds absent are none.
  if (present(arenaMyHeroList).size() <= kLineUp - 1) {
    IncClass::tipTextWin(text::LineUpNeedsFive);
    return IncClass::buttonTip(*get(concat(kChampionsBox, "/playerBox/rigDeployBt")));
  }
  fillMatchBox(matchPath(kChampions));
  _arenaMatchTimeNum = kCountdown;
  cancelTimer(kSafeClose);
  if (!isTimerPending(kCountdownClock)) every(kCountdownClock, 0, 1, [this] { tickChampions(); });
}

void ArenaWin::tickChampions() {
  const std::string box = matchPath(kChampions);
  if (_arenaMatchTimeNum >= 1) {
    SoundAction::PlayUISound("Win_Countdown");
    setText(box + "/matchTimeLab", _arenaMatchTimeNum--);
    return;
  }
  cancelTimer(kCountdownClock);
  setActive(box + "/closeBt", false);
  setText(box + "/matchTimeLab", "-");
  Net::send(send_arena_server_star_match{.type = kChampions});
  after(kSafeClose, kSafeCloseSeconds, [this] { setActive(matchPath(kChampions), false); });
}

void ArenaWin::matchChampionsQuit() {
  setActive(matchPath(kChampions), false);
  cancelTimer(kCountdownClock);
  cancelTimer(kSafeClose);
}

// The honor ladder: the request at once, and a search of up to a minute.

void ArenaWin::matchHonorBattle() {
  if (present(honorMyHeroList).size() < kLineUp) {
    IncClass::tipTextWin(text::LineUpNeedsFive);
    return IncClass::buttonTip(*get(concat(kHonorBox, "/playerBox/rigDeployBt")));
  }
  fillMatchBox(matchPath(kHonor));
  // The search counts whole ticks, so that a minute is exactly its 3,000 ticks.
  honorTicks = static_cast<int>(kSearchSeconds / kSearchTick + 0.5F);
  _honorMatchTimeNum = kSearchSeconds;
  if (!isTimerPending(kSearch)) every(kSearch, 0, kSearchTick, [this] { tickHonor(); });
  cancelTimer(kSafeClose);
  Net::send(send_arena_server_star_match{.type = kHonor});
}

void ArenaWin::tickHonor() {
  const std::string box = matchPath(kHonor);
  if (honorTicks > 0) {
    _honorMatchTimeNum = static_cast<float>(--honorTicks) * kSearchTick;
    setText(box + "/matchTimeLab", static_cast<int>(_honorMatchTimeNum));
    setFill(box + "/reTimeBarImg", _honorMatchTimeNum / kSearchSeconds);
    return;
  }
  stopHonorSearch();
  setActive(box, false);
  Net::send(send_arena_server_star_match_goods{});
}

void ArenaWin::matchHonorQuit() {
  Net::send(send_arena_server_cancel_match{});
  setActive(matchPath(kHonor), false);
  stopHonorSearch();
}

void ArenaWin::stopHonorSearch() { cancelTimer(kSearch); }

// The answers.

void ArenaWin::matchBack(int result) {
  if (result == 0) {
    for (const int type : {kChampions, kHonor}) setText(matchPath(type) + "/tipsLab", Inter(text::ArenaMatchWaiting));
    return;
  }
  IncClass::getBackResult(result);
  setActive(matchPath(kChampions), false);
  setActive(matchPath(kHonor), false);
  // A refused search is over: its bar must not run on into the time-out request.
  stopHonorSearch();
}

void ArenaWin::getMatchInfo(const recv_arena_server_star_match_push& push) {
  SoundAction::PlayUISound("piyio");
  const int type = Common::battleArenaType;
  if (type != kChampions && type != kHonor) return;
  const std::string box = matchPath(type);
  if (type == kHonor) {
    setActive(box + "/closeBt", false);
    // The opponent is found, so the search ends here.
    stopHonorSearch();
  }
  const proto_user_info& me = *Common::userVo;
  // Each player names their own side, so one that the list holds absent leaves that side as it was.
  for (const auto& player : present(push.user_list)) {
    const bool isMine = player->user_id == Common::userId;
    const std::string side = box + (isMine ? "/myHeadImg" : "/otherHeadImg");
    const auto& guild = isMine ? me.short_guild_info : player->short_guild_info;
    setSprite(side, player->user_pic);
    setText(side + "/nameLab", IncClass::getUserName(player->short_user_name));
    setText(side + "/serverNameLab", IncClass::getServerName(player->server_id));
    setText(side + "/guildNameLab", IncClass::getGuildName(guild));
    setSprite(side + "/guildIcon", concat("league", guild->guild_icon_id));
    setActive(side + "/guildIcon", guild->guild_icon_id > 0);
  }
  setText(box + "/matchTimeLab", "");
}

}  // namespace pelundo
