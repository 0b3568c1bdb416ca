/*
 * Turns a fort record into the look, state and countdowns of one map position. initData changes
 * the record's absolute times into time left, then asks the subclass for the picture, goods limit,
 * boss flag and state, in an order that matters because later answers read fields set by earlier
 * steps. A timer then drives tick, which runs the open countdown to its end before it shows the
 * enter countdown.
 */
#include "guild/fort/fort_position.h"

#include "app/colors.h"
#include "app/common.h"
#include "app/names.h"
#include "app/rows.h"
#include "app/time_formats.h"
#include "login/login_records.h"
#include "protocol/present.h"
#include "support/random.h"
#include "tables/battle_fort_config.h"
#include "tables/guild_battle_fort_config.h"
#include "tables/guild_config.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr std::string_view kCountdown = "battleTime";
constexpr std::string_view kEffect = "BattleEffect";
/// From here down the enter countdown turns red.
constexpr int kRedFromSeconds = 10;

/// The goods in a random order: each is keyed by a draw, and the first `most` are kept.
List<Ref<proto_goods_info>> shuffled(const List<Ref<proto_goods_info>>& goods, int most) {
  // The sort compares the draws alone and, being stable, keeps goods with equal draws in their
  // incoming order. Of 7 goods with a limit of 5, the 5 lowest draws stay; of 3 goods, all 3 stay.
  std::vector<std::pair<int, Ref<proto_goods_info>>> keyed;
  for (const auto& each : goods) keyed.emplace_back(Random::shared().range(0, 1 << 20), each);
  std::ranges::stable_sort(keyed, {}, [](const auto& each) { return each.first; });
  List<Ref<proto_goods_info>> kept;
  for (const auto& each : keyed) {
    if (kept.size() >= most) break;
    kept.push_back(each.second);
  }
  return kept;
}

}  // namespace

std::int64_t ownGuildId() { return Common::userVo->short_guild_info->guild_id; }

std::string withServerName(int serverId, const std::string& name) {
  const auto server = serverId > 0
                          ? Common::allServerVos.find([&](const auto& each) { return each->service_id == serverId; })
                          : nullptr;
  return server ? concat("[", server->name, "]", name) : name;
}

std::string holderName(const proto_short_guild_info& holder) {
  if (holder.guild_id < kFirstPlayersGuild) return guild_config::GetObj(static_cast<int>(holder.guild_id))->Name();
  return IncClass::getGuildName(makeRef(holder));
}

void FortPosition::reset(int fortId) {
  id = fortId;
  for (const std::string_view part : {"battleTipImg", "startTipImg", "battleTime", "leagueImg"}) setActive(part, false);
  setClickable(false);
}

std::int64_t FortPosition::holderId() const { return dataVo ? dataVo->short_guild_info->guild_id : 0; }

void FortPosition::setClickable(bool clickable) { get<Button>()->setEnabled(clickable); }

void FortPosition::initData(Ref<proto_battle_fort_info> record, bool isOpen) {
  dataVo = std::move(record);
  // The defenders and rewards that the record's lists hold absent are left out, for the boxes that read it too.
  dataVo->rig_list = present(dataVo->rig_list);
  dataVo->goods_list = present(dataVo->goods_list);
  const proto_battle_fort_info& fort = *dataVo;
  const int now = Common::userVo->system_time;
  id = fort.id;
  picFirstName = picPrefixOf(fort.id);
  battleId = fort.battle_id;
  // With now at 1000, times of 1060 and 1300 leave 60 and 300. A time already past gives a
  // negative count, which the tests for a running countdown below treat as ended.
  openLastTime = fort.open_last_time - now;
  enterLastTime = fort.enter_last_time - now;
  gameMoney = fort.game_money;
  needIdArr = fort.list_front_id;
  userIdArr = fort.user_id_list;
  rigList = fort.rig_list;
  goodsList = shuffled(fort.goods_list, mostGoods());
  // Has to follow the countdowns and precede updateState: the league version of bossOf reads
  // enterLastTime, and the fortress version of updateState reads isBoss.
  isBoss = bossOf(fort);
  updateState();

  showHolder();
  setActive("battleTipImg", false);
  setActive("startTipImg", false);
  const bool counts = isOpen && (openLastTime >= 1 || enterLastTime >= 1);
  setActive(kCountdown, counts);
  // A new record can arrive while the timer still runs. A second timer would call tick twice as
  // often and make the countdowns run too fast.
  if (counts && !isTimerPending("timer")) every("timer", 0, 1, [this] { tick(); });
  if (openLastTime > 0) {
    setActive("startTipImg", true);
    setSprite("startTipImg", declaredSprite(fort.atk_guild_id == ownGuildId()));
  }

  const std::int64_t holder = holderId();
  // 0 stands for a game guild, 1 for the player's own guild and 2 for another players' guild. The
  // digit becomes the suffix of the button's sprite name.
  const int look = holder < kFirstPlayersGuild ? 0 : holder == ownGuildId() ? 1 : 2;
  get<Button>()->setNormalSprite(concat(picFirstName, look));
  showBattleEffect();
  isHaveMe = userIdArr.contains(Common::userId);
  if (isHaveMe) setActive("battleTipImg", true);
}

void FortPosition::showHolder() {
  const proto_short_guild_info& holder = *dataVo->short_guild_info;
  if (const auto label = find<Label>("leagueNameLab")) {
    label->setText(withServerName(dataVo->server_id, IncClass::getGuildName(dataVo->short_guild_info)));
    label->color = holder.guild_id == ownGuildId() ? ColorType::GreenColor : ColorType::RedColor;
  }
  // The number on the map is the last three digits of the id: 2007 shows 7, and 12 stays 12.
  if (const auto label = find<Label>("nameLab")) label->setText(toText(dataVo->id % 1000));
  setSprite("leagueImg", concat("league", holder.guild_icon_id));
  setActive("leagueImg", showsHolderIcon(holder.guild_id));
}

void FortPosition::showBattleEffect() {
  const Handle<Node> effect = find(kEffect);
  // Runs with every record, so it looks for the effect first: repeated records of one battle add
  // no second effect, and a record without a battle removes it.
  if (battleId < 1) {
    if (effect) effect->destroy();
  } else if (!effect) {
    addTemplate(kEffect, node());
  }
}

void FortPosition::tick() {
  // With 2 left to open and 5 to enter, two calls bring them to 0 and 3, three more bring the
  // enter countdown to 0, and the sixth call ends the timer.
  const Handle<Label> countdown = get<Label>(kCountdown);
  if (openLastTime > 0) {
    // Both countdowns run to absolute times, so the enter countdown goes on while the open one runs.
    --openLastTime;
    --enterLastTime;
    countdown->setText(IncClass::secondToTime2(openLastTime));
    return;
  }
  if (enterLastTime < 1) {
    cancelTimer("timer");
    countdownEnded();
    // isShowState can only disable a position, so a boss position is given back to clicks here,
    // without waiting for a new record.
    if (isBoss) setClickable(true);
    countdown->setActive(false);
    return;
  }
  --enterLastTime;
  countdown->setText(IncClass::secondToTime2(enterLastTime));
  countdown->color = enterLastTime > kRedFromSeconds ? ColorType::NoColor : ColorType::RedColor;
}

void FortPosition::isShowState() {
  if (enterLastTime > 0) setClickable(false);
}

std::string ItemBaseBattlePositionList::picPrefixOf(int fortId) const {
  return battle_fort_config::GetObj(fortId)->Pic;
}

void ItemBaseBattlePositionList::updateState() {
  state = kIdle;
  if (openLastTime > 0) state = kDeclared;
  if (isBoss && enterLastTime == 0) state = kIdle;
  if (battleId >= 1) state = kFighting;
}

std::string ItemLeagueBasePositionList::picPrefixOf(int fortId) const {
  return guild_battle_fort_config::GetObj(fortId)->Pic;
}

// The state stays as it was while an enter countdown runs; once no battle, no declared attack and no enter countdown
// is left, the position is idle again: when its countdown ends, and with a record whose countdown ended some time ago.
void ItemLeagueBasePositionList::updateState() {
  // With openLastTime 0 and enterLastTime 40 neither branch applies, so a declared position stays
  // declared until tick reaches countdownEnded.
  if (openLastTime > 0) {
    state = kDeclared;
  } else if (enterLastTime <= 0) {
    state = kIdle;
  }
  if (battleId >= 1) state = kFighting;
}

}  // namespace pelundo
