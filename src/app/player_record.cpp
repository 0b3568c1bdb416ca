/*
 * Keeps the player's record behind Common::userVo in step with the server. getUserData swaps in a
 * whole record and copies parts of it to Common; refreshUserData applies text pairs one by one,
 * looking up each key in kKeyRules for the step to run and for what must be redrawn. Several steps
 * compare the old value with the new one to announce gains or follow a moved base, so they read
 * the record before they store. Wide redraws wait until the last pair.
 */
#include "app/player_record.h"

#include <map>

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "app/contracts/base.h"
#include "app/contracts/battle.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/galaxy.h"
#include "app/contracts/map.h"
#include "app/contracts/shop.h"
#include "app/dialogs.h"
#include "app/feature_pushes.h"
#include "app/goods.h"
#include "app/goods_counts.h"
#include "app/main.h"
#include "app/names/galaxy.h"
#include "app/names/guild.h"
#include "app/names/login.h"
#include "app/names/modes.h"
#include "app/names/shop.h"
#include "app/navigation.h"
#include "app/notices.h"
#include "app/openers.h"
#include "app/rules.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "app/windows.h"
#include "config/texts.h"
#include "protocol/200_main.h"
#include "protocol/fields.h"
#include "protocol/present.h"
#include "tables/log_type_config.h"
#include "tables/map_area_config.h"
#include "texts/app/notices.h"

namespace pelundo {
namespace {

using Common::userVo;
namespace Why = log_type_config_lib;

/// The first two groups of the tutorial are kept free of banners.
constexpr int kLastQuietTutorialGroup = 2;

/// One pair of a record change.
struct Change {
  // Borrowed from the pair being applied, so a Change must not outlive the call it is passed to.
  const std::string& key;
  const std::string& value;
  int logType;
};

// The key doubles as the name of the field to set, so a rule that uses this step needs a key
// spelled like its field.
void store(const Change& change) { setFieldFromText(*userVo, change.key, change.value); }

// Queues the goods on the main object instead of showing them here; the amount is a gain, not the
// new total.
void announce(int goodsSortId, int amount) {
  const auto goods = IncClass::getGoodsVo(goodsSortId, 0);
  goods->num = amount;
  Main::Instance->getGoodsMovieList.push_back(goods);
}

/// A currency, whose rise is announced unless its reason has an animation of its own.
template <int proto_user_info::*stock, int goodsSortId, int... quietReasons>
void storeCurrency(const Change& change) {
  // Read before store overwrites it. Going from 500 to 650 announces 150; going from 650 to 500
  // announces nothing.
  const std::int64_t old = (*userVo).*stock;
  store(change);
  const std::int64_t gain = (*userVo).*stock - old;
  // With no quiet reasons the fold over an empty pack is true, so every rise is announced, as for
  // arena_money. The difference is taken in 64 bits so that it cannot overflow an int, and the
  // clamp brings it back into range.
  if (gain > 0 && ((change.logType != quietReasons) && ...)) announce(goodsSortId, clampToInt(gain));
}

void storeName(const Change& change) {
  store(change);
  Common::userName = change.value;
}

void storeExp(const Change& change) {
  store(change);
  IncClass::onRoleUpLv();
}

// exp_add carries a gain rather than a total, so it is announced and the record is left alone; the
// key exp brings the new total.
void announceExp(const Change& change) { announce(GoodsSort::Exp, parseInt(change.value)); }

void setGameClock(const Change& change) { Common::systemTime = IncClass::LiunxTimeToDateTime(parseLong(change.value)); }

void storeVipLv(const Change& change) {
  const int level = parse<std::int16_t>(change.value);
  // Compared before the assignment below, because the window is given both the old and the new
  // level. An equal or lower level is stored without a window.
  if (level > userVo->vip_lv) {
    if (auto* window = openWindow<IVipUpgradeWin>()) window->initData(userVo->vip_lv, level);
  }
  userVo->vip_lv = level;
}

void storeFirePower(const Change& change) {
  const int old = userVo->fire_power;
  store(change);
  const int group = userVo->new_step_sortid;
  // Group 0 and groups from 3 upward let the banner show; groups 1 and 2 hold it back.
  const bool isPastQuietStart = group == 0 || group > kLastQuietTutorialGroup;
  // A gain counts only from a power of at least 1: going from 0 to 1200 shows nothing, from 1200
  // to 1350 shows 150.
  if (old >= 1 && userVo->fire_power > old && isPastQuietStart) showPowerGain(userVo->fire_power - old);
}

void storeTransferEstimate(const Change& change) {
  store(change);
  if (userVo->estimate_time >= 1) openWindow(WinName::CivilizationTransferWin);
}

int sortOfArea(int areaId) { return map_area_config::GetObj(areaId)->Area_Sort; }

std::string nameOfArea(int areaId) { return map_area_config::GetObj(areaId)->Name(); }

void refreshShownBase() {
  if (Windows::isActive(WinName::CityWin)) Windows::refresh(WinName::CityWin);
}

void joinOfferedBattle() {
  // The id is read when the player agrees, not when the question is asked, so a newer offer stored
  // in between is the one that opens.
  IncClass::openLiveBattle(userVo->battle_id, BattleType::Sigle, IncClass::checkIsIndexArea(userVo->my_area_id));
}

// Stores the id first, because joinOfferedBattle and the test in tipGoBattle take it from the
// record. No question is asked for an id below 1, in a starting area or while the battle window is
// active, yet the base is redrawn in each case.
void storeBattleOffer(const Change& change) {
  store(change);
  if (userVo->battle_id >= 1 && sortOfArea(userVo->my_area_id) != AreaSort::NewGuide &&
      !Windows::isActive(WinName::Battle)) {
    IncClass::confirmWin(Inter(text::WatchBaseBattle), joinOfferedBattle);
  }
  refreshShownBase();
}

// Takes the new area as an argument, since the record still holds the old one at this point.
void tellOfMove(int areaId) {
  IncClass::tipTalkWin(Inter(text::BaseMoved, nameOfArea(areaId)));
  if (Windows::isOpen(WinName::CivilizationMapWin)) {
    Windows::close(WinName::CivilizationMapWin);
    IncClass::jumpMapAreaById(areaId);
  }
  Windows::close(WinName::ActivityWin);
}

/// The view follows a base that leaves exile, or leaves a starting area for a camp's.
bool viewFollowsMove(int fromAreaId, int toAreaId) {
  const int from = sortOfArea(fromAreaId);
  return toAreaId >= 1 &&
         (from == AreaSort::Exile || (from == AreaSort::NewGuide && sortOfArea(toAreaId) == AreaSort::Camp));
}

void showHome() {
  if (userVo->my_area_id != Common::mapAreaId) IncClass::jumpMapAreaById(userVo->my_area_id);
  if (auto* map = opened<IMap>()) return map->moveToCity();
  Common::moveMapX = userVo->my_x;
  Common::moveMapY = userVo->my_y;
}

void storeHomeArea(const Change& change) {
  const int oldAreaId = userVo->my_area_id;
  const int areaId = parseInt(change.value);
  // An old id below 1 means that no area was held, so the first one is not reported as a move; nor
  // is the same id sent again.
  if (areaId != oldAreaId && oldAreaId >= 1) tellOfMove(areaId);
  // Must come before showHome, which reads the home area from the record. The old id lives on in
  // oldAreaId for viewFollowsMove.
  userVo->my_area_id = areaId;

  if (Windows::isActive(WinName::CityWin)) Common::areaName = nameOfArea(areaId);
  if (Common::mapAreaId == 0) {
    Common::mapAreaId = areaId;
    IncClass::getMapResList();
  }
  if (viewFollowsMove(oldAreaId, areaId)) showHome();
  refreshShownBase();
}

/// What is drawn again after the whole push.
enum Redraw { Nothing, AllWindows, MapObjects };

// An entry of {} only stores the value. The redraw is gathered for the end of the push, while
// shownIn acts at once. battle_over replaces apply with an empty step, so its value is not kept
// and only its window is refreshed.
struct KeyRule {
  Redraw redraw = Nothing;
  void (*apply)(const Change&) = store;
  /// The one window that shows the value, refreshed at once.
  std::string_view shownIn{};
};

using User = proto_user_info;

/// The keys that the server may change. It cannot change the other fields of the record.
const std::map<std::string_view, KeyRule> kKeyRules = {
    {"user_id", {}},
    {"my_user_name", {AllWindows, storeName}},
    {"user_nickname", {AllWindows}},
    {"user_pic", {AllWindows}},
    {"server_language", {}},
    {"system_time", {Nothing, setGameClock}},
    {"last_user_code_time", {}},

    {"my_area_id", {AllWindows, storeHomeArea}},
    {"map_area_id", {AllWindows}},
    {"my_x", {}},
    {"my_y", {}},
    {"estimate_time", {Nothing, storeTransferEstimate}},
    {"destroy_time", {AllWindows}},
    {"exile_last_time", {AllWindows}},
    {"wanted_num", {AllWindows}},

    {"game_money",
     {AllWindows,
      storeCurrency<&User::game_money, GoodsSort::GameMoney, Why::BuildRes, Why::Decompose, Why::rig_recasting>}},
    {"metal",
     {AllWindows,
      storeCurrency<&User::metal, GoodsSort::Metal, Why::Battle, Why::BuildRes, Why::Decompose, Why::rig_recasting>}},
    {"particle", {AllWindows, storeCurrency<&User::particle, GoodsSort::Particle, Why::Battle, Why::BuildRes>}},
    {"money", {AllWindows, storeCurrency<&User::money, GoodsSort::Money, Why::Prize_10, Why::Prize_GameMoney>}},
    {"arena_money", {Nothing, storeCurrency<&User::arena_money, GoodsSort::ArenaMoney>, WinName::ArenaWin}},
    {"raid_money", {Nothing, storeCurrency<&User::raid_money, GoodsSort::RaidMoney>, WinName::RaidTeamWin}},
    {"guild_honor",
     {Nothing, storeCurrency<&User::guild_honor, GoodsSort::LeagueHonor, Why::Battle>, WinName::LeagueWin}},
    {"game_money_max", {AllWindows}},
    {"metal_max", {AllWindows}},
    {"particle_max", {AllWindows}},

    {"exp", {AllWindows, storeExp}},
    {"exp_add", {Nothing, announceExp}},
    {"exp_max", {AllWindows}},
    {"fire_power", {AllWindows, storeFirePower}},
    {"power_gift", {}},
    {"vip_lv", {AllWindows, storeVipLv}},
    {"now_vip_exp", {AllWindows}},
    {"next_vip_exp", {AllWindows}},
    {"is_frist_pay", {AllWindows}},
    {"free_build_time", {}},
    {"free_repair_time", {}},
    {"now_build_line", {}},

    {"score", {.shownIn = WinName::BoxWin}},
    {"prize_speed", {.shownIn = WinName::BoxWin}},
    {"card_ref_time", {AllWindows}},
    {"card_time", {AllWindows}},
    {"card_game_ref_time", {.shownIn = WinName::AutoShopWin}},
    {"card_game_money", {.shownIn = WinName::AutoShopWin}},
    {"card_game_now_num", {.shownIn = WinName::AutoShopWin}},
    {"card_game_max_num", {.shownIn = WinName::AutoShopWin}},

    {"battle_id", {Nothing, storeBattleOffer}},
    {"battle_over", {.apply = [](const Change&) {}, .shownIn = WinName::BattleListWin}},

    {"world_camp_id", {}},
    {"world_camp_guild_id", {}},
    {"trade_good", {MapObjects}},
    {"free_good", {MapObjects}},
    {"holy_good", {MapObjects}},
};

}  // namespace

void getUserData(const recv_user_info& push) {
  // A push without the record keeps the one held, and so does every window that reads it.
  if (!push.user_info) return;
  // Refers to the message's own record, so the filtered lists below are what userVo holds
  // afterwards.
  proto_user_info& player = *push.user_info;
  // The windows read the tasks and functions of the record as they stand: those that it holds absent are left out.
  player.special_task_list = present(player.special_task_list);
  player.fun_list = present(player.fun_list);
  // Swapped in before the calls below, so that anything they read through userVo is the new
  // record.
  userVo = push.user_info;
  Common::userId = player.user_id;
  Common::userName = player.my_user_name;
  Common::mapAreaId = player.my_area_id;
  Common::myFriendVos = player.friend_id_list;
  Common::myBlackVos = player.back_id_list;

  checkJoinLeagueGift();
  applyFunStates(player.fun_list);
  IncClass::getFunList();
  Common::systemTime = IncClass::LiunxTimeToDateTime(player.system_time);
  IncClass::onRoleUpLv();
  Common::areaName = nameOfArea(player.my_area_id);
  if (player.log_out_time > 0) openWindow(WinName::CancelAccountWin);
}

void refreshUserData(const recv_ref_user_info& push) {
  bool redrawsWindows = false;
  bool redrawsMap = false;
  for (const auto& pair : present(push.ref_list)) {
    const auto found = kKeyRules.find(pair->key);
    // A key without a rule is skipped, and the rest of the push still applies.
    if (found == kKeyRules.end()) continue;
    const KeyRule& rule = found->second;
    rule.apply({pair->key, pair->value, push.log_type});
    if (!rule.shownIn.empty()) Windows::refresh(rule.shownIn);
    redrawsWindows |= rule.redraw == AllWindows;
    redrawsMap |= rule.redraw == MapObjects;
  }
  // One call covers the whole push: metal, exp and trade_good together give a single
  // refreshWin(true, true), not three redraws.
  Main::Instance->refreshWin(redrawsWindows, redrawsMap);
}

}  // namespace pelundo
