/*
 * Shows a city of the map with its owner, stock, towers and ships, as far as the scouting level
 * allows, and sends probes and attacks at it. `initData` draws what the map record holds and asks
 * for a report; `getUserInfo` takes that report and settles `spyLv` first, since the drawing
 * methods after it decide by that level what to show, guess or hide. `dataVo` is the city
 * throughout, and a refresh replaces it and runs the same way again. Two named timers keep the
 * scouting and shield countdowns going.
 */
#include "social/city/user_info_win.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "app/dialogs.h"
#include "app/goods.h"
#include "app/goods_counts.h"
#include "app/map_names.h"
#include "app/names.h"
#include "app/names/campwar.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/state/battle.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/windows.h"
#include "engine/picture.h"
#include "fleet/cards/item_rig_hero.h"
#include "map/map_objects.h"
#include "map/windows/map_target.h"
#include "protocol/128_map_info.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_index_fort_team_info.h"
#include "protocol/proto_map_city_info.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_user_build_convey_info.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"
#include "tables/build_config.h"
#include "tables/map_area_config.h"
#include "texts/hud/settings.h"
#include "texts/map/ring.h"
#include "texts/map/windows.h"
#include "texts/social/player_city.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

// Higher than the levels the window tests for, so the player's own city passes all of them and
// hides the scouting box.
constexpr int kOwnSpyLv = 99;
constexpr int kSpyLevels = 3;
constexpr int kTowerSort = 20;
/// The one tower that no scout sees in another commander's station.
constexpr int kHiddenTowerId = 36;
constexpr float kTowerPlaceScale = 0.14F;
constexpr float kTowerScale = 0.2F;
/// Up to these amounts a scout who has not been there guesses "little", then "some"; above, "plenty".
constexpr int kLittle = 5000;
constexpr int kSome = 20000;
/// Only on the servers after these does the rule of names hold.
constexpr int kLastServerWithoutNameRule = 200;
constexpr int kExileAreaSort = 4;
// The names under which the timers are looked up, which keeps a second `initData` from starting
// them twice.
constexpr char kSpyTimer[] = "spy";
constexpr char kShieldTimer[] = "shield";
constexpr std::string_view kFortressBox = "buildBox/spaceBox/fortressBox";
constexpr std::string_view kShipList = "rigBox/rigListBox/rigListGridBox/rigList";

struct ResourceLabel {
  int goodsSortId;
  const char* path;
};
constexpr ResourceLabel kResourceLabels[] = {{GoodsSort::GameMoney, "resourceBox/userGameMoney"},
                                             {GoodsSort::Metal, "resourceBox/userMetal"},
                                             {GoodsSort::Particle, "resourceBox/userParticle"}};

/// The four words of a guess: of power, and of little, some and plenty.
List<std::string> guesses() {
  // Padded to four words, so that the fixed indices used on the list hold even if a translation
  // has fewer parts.
  List<std::string> words = split(Inter(text::ScoutGuesses), '|');
  while (words.size() < 4) words.push_back("?");
  return words;
}

std::string guessOf(int amount, const List<std::string>& words) {
  // 5000 is still little and 20000 still some; 20001 is plenty. Word 0 is not used here, as it
  // belongs to the battle power.
  return amount <= kLittle ? words[1] : amount <= kSome ? words[2] : words[3];
}

/// The characters of a text in UTF-8, each counted once however many bytes it takes.
int characterCount(std::string_view text) {
  // Bytes of the form 10xxxxxx continue a character and are passed over. A letter stored as 0xC3
  // 0xA9 counts once, by its first byte.
  return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

/// The first character of a text in UTF-8, whole.
std::string_view firstCharacter(std::string_view text) {
  if (text.empty()) return text;
  // A plain `char` may be signed, and then a lead byte would be negative and fail every comparison
  // below.
  const auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte tells the length: 0xE4 gives 3. The limit below keeps a text cut short within
  // its bounds.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return text.substr(0, std::min(length, text.size()));
}

}  // namespace

void ItemUserInfoWinRigList::initData(Ref<proto_rig_info> ship, int spyLv) {
  const auto card = get("itemRigHero")->ensure<ItemRigHero>();
  card->initData(ship, true);
  card->setSpy(spyLv);
  setActive("tipsImg", ship->is_battle);
}

void UserInfoWin::created() {
  onTap("atkBt", [this] { sendCheckAttack(); });
  onTap("spyBt", [this] { sendDetect(); });
  onTap("wantedLookBt", [] { openWindow(WinName::WantedWin); });
}

void UserInfoWin::started() {
  // A city already given by `refreshData` goes before the one chosen on the map. With neither
  // there is nothing to draw, and the window closes.
  if (!dataVo) dataVo = chosenObject();
  if (!dataVo) return closeWin();
  initData();
}

bool UserInfoWin::isOwnCity() const { return dataVo->user_id == Common::userId; }

// Falls below 0 once the shield has run out, so callers compare with a bound and not with 0 alone.
int UserInfoWin::shieldSeconds() const { return dataVo->city_info ? dataVo->city_info->shield_time - serverTime() : 0; }

void UserInfoWin::refreshData(Ref<proto_map_info> city) {
  dataVo = city;
  initData();
}

// Drawing from the record, then asking what the scouts know.
void UserInfoWin::initData() {
  const proto_map_info& city = *dataVo;
  // A guild mate's city can be scouted but not attacked; the player's own allows neither.
  setActive("spyBt", !isOwnCity());
  setActive("atkBt", !isOwnCity() && !isOfMyGuild(city));
  const int wanted = city.city_info ? city.city_info->wanted_num : 0;
  setText("wantedPointsNumLab", Inter(text::WantedPoints, IncClass::showGrouped(wanted)));
  IncClass::setWantedColor(get<Label>("wantedPointsNumLab"), wanted);
  setActive("wantedLookBt", isOwnCity());
  if (shieldSeconds() > 0) {
    setActive("shieldTimeLab", false);
    // `shieldTimer` cancels itself at the end of the shield, so a later refresh with a new shield
    // can start it again.
    if (!isTimerPending(kShieldTimer)) every(kShieldTimer, 0, 1, [this] { shieldTimer(); });
  } else {
    setActive("shieldTimeLab", true);
    setText("shieldTimeLab", Inter(text::NoShield));
  }
  probe(city);
  if (!isTimerPending(kSpyTimer)) every(kSpyTimer, 0, 1, [this] { spyTimer(); });
}

void UserInfoWin::requestData(const ServerData& frame) {
  // A window that closes at its start for want of a city takes no report, which would be of none.
  if (!dataVo) return;
  handle(
      frame, [this](const recv_map_ui_probe_map_info& report) { getUserInfo(report); },
      [this](const recv_map_ui_probe& reply) { useDetect(reply); });
}

// Entries that the report's lists hold absent are left out.
void UserInfoWin::getUserInfo(const recv_map_ui_probe_map_info& report) {
  spyTime = report.spy_time;
  // A level whose time has passed counts as 0. The own city is set after this, so its level does
  // not depend on any scouting time.
  spyLv = report.spy_time - serverTime() < 0 ? 0 : report.spy_num;
  if (isOwnCity()) spyLv = kOwnSpyLv;
  showSpyLevel();
  showShield();
  showResources(report);

  const auto& guild = dataVo->short_guild_info;
  setActive("userLeagueNameLab", guild->guild_id > 0);
  setText("userLeagueNameLab", IncClass::getGuildName(guild));
  setSprite("userLeagueNameLab/leagueIconImg", concat("league", guild->guild_icon_id));
  // Called directly, so the countdown follows the new time without waiting for the next tick.
  spyTimer();
  setSprite("userImg", IncClass::getUserPic(dataVo));
  setText("userName", IncClass::getUserName(dataVo));
  showStation(report);
  // Has to come after the portrait is set from the city record, because a fleet in the report
  // replaces it with its own commander's picture.
  showShips(report);
}

void UserInfoWin::showSpyLevel() {
  setActive("spyBox", spyLv < kOwnSpyLv);
  for (int level = 1; level <= kSpyLevels; ++level) {
    const bool isKnown = spyLv >= level;
    const std::string mark = concat("spyBox/spy", level);
    setSprite(mark, isKnown ? "InfoState1" : "InfoState0");
    auto label = get<Label>(concat(mark, "/spyLab", level));
    // The texts of the levels are reached by counting on from the first, so their ids must stay in
    // a row.
    label->setText(Inter(text::ScoutLevel1 + level - 1));
    label->color = isKnown ? ColorType::GreenColor : ColorType::RedColor;
  }
}

// The server books a resource several times over; the entry of the highest rank, the last of equals, is the stock.
void UserInfoWin::showResources(const recv_map_ui_probe_map_info& report) {
  const List<std::string> words = guesses();
  setText("battlePoint", spyLv <= 0 ? words[0] : IncClass::showGrouped(report.fire_power));
  auto goods = present(report.goods_list);
  goods.sortBy([](const auto& entry) { return entry->rank; });
  for (const ResourceLabel& label : kResourceLabels) {
    // No break in the search: the list is sorted by rising rank, so the last match wins. Ranks 1,
    // 2 and 3 with 300, 500 and 900 give 900, and a resource without an entry gives 0.
    int amount = 0;
    for (const auto& entry : goods) {
      if (entry->goods_sort_id == label.goodsSortId) amount = entry->num;
    }
    setText(label.path, spyLv > 0 ? IncClass::conversionResNum(amount) : guessOf(amount, words));
  }
}

// Towers stand where the base has put them, a seventh of the base's distances out from the station's middle.
void UserInfoWin::showStation(const recv_map_ui_probe_map_info& report) {
  const auto towers = get(kFortressBox);
  // Cleared before the level is tested, so a second report does not double the towers and a lapsed
  // level leaves none standing.
  towers->destroyChildren();
  setSprite("buildBox/spaceImg", spyLv > 1 ? "SpaceStationImg_1" : "SpaceStationImg_0");
  if (spyLv <= 1) return;
  for (const auto& kind : present(report.build_list)) {
    if (build_config::GetObj(kind->build_id)->BuildSortId != kTowerSort) continue;
    if (kind->build_id == kHiddenTowerId && !isOwnCity()) continue;
    // A tower without equipment is looked up with id 0.
    const int equipId = kind->equip_id_list.empty() ? 0 : kind->equip_id_list.front();
    const std::string picture = IncClass::getGoodsVo(GoodsSort::Equip, equipId)->bigPic;
    for (const auto& place : present(kind->posi_list)) {
      const auto tower = addTemplate("ItemUserInfoWinFortress", towers);
      tower->setPosition({place->x * kTowerPlaceScale, place->y * kTowerPlaceScale});
      tower->setScale(kTowerScale);
      auto sprite = tower->get<Sprite>("buildImg");
      sprite->setSprite(picture);
      // The node takes the picture's own size, which the tower's scale then brings down to a
      // fifth.
      if (sprite->picture()) sprite->node().setSize(sprite->picture()->size);
    }
  }
}

void UserInfoWin::showShips(const recv_map_ui_probe_map_info& report) {
  get(kShipList)->destroyChildren();
  const auto fleets = present(report.user_list);
  // The list is already empty here, so a report without fleets shows no ships of an earlier one.
  // With several fleets, the first alone is drawn.
  if (fleets.empty()) return;
  const proto_index_fort_team_info& fleet = *fleets.front();
  setSprite("userImg", fleet.user_pic);
  fillRows<ItemUserInfoWinRigList>(get(kShipList), present(fleet.hero_list), spyLv);
}

void UserInfoWin::showShield() {
  if (shieldSeconds() > 0) {
    // Made at the first need and afterwards only shown or hidden. Its countdown starts hidden, and
    // `shieldTimer` decides whether the viewer may see it.
    if (!cityShield) {
      cityShield = addTemplate("CityShield", get("buildBox/spaceImg"));
      cityShield->get("shieldTimeLab")->setActive(false);
    }
    cityShield->setActive(true);
  } else if (cityShield) {
    cityShield->setActive(false);
  }
}

// Attack

void UserInfoWin::sendCheckAttack() {
  const proto_map_info& city = *dataVo;
  if (!IncClass::checkIsAllowWar(Common::userVo->my_area_id, city.map_area_id)) return;
  if (isSparedByName()) {
    const auto owner = IncClass::getUserNameVoByMapVo(dataVo)->user_nickname();
    return IncClass::tipWin(Inter(text::ExilesOfOneBand, std::string(firstCharacter(owner))));
  }
  // The target and the battle id are set before the dispatch opens, and this window closes last,
  // while its record is still needed for the lines above.
  aimDispatchAt(city, IncClass::getUserName(dataVo));
  Common::battleId = city.battle_info->battle_id;
  openAttackDispatch();
  closeWin();
}

bool UserInfoWin::isSparedByName() const {
  const proto_map_info& city = *dataVo;
  // Server 200 is still without the rule and 201 is the first with it. These tests come before the
  // area table and the names are read.
  if (city.sort_id != MapItemSort::City || Common::serverId <= kLastServerWithoutNameRule) return false;
  if (map_area_config::GetObj(city.map_area_id)->Area_Sort != kExileAreaSort) return false;
  const std::string mine = Common::userVo->user_nickname();
  const std::string theirs = IncClass::getUserNameVoByMapVo(dataVo)->user_nickname();
  // Names of one character spare nobody. "Fox" and "Fern" match, while "fox" and "Fern" do not, as
  // the characters are compared byte by byte.
  return characterCount(mine) >= 2 && characterCount(theirs) >= 2 && firstCharacter(mine) == firstCharacter(theirs);
}

// Scouting

void UserInfoWin::sendDetect() {
  const Ref<Goods> probeItem = IncClass::getGoodsVo(GoodsSort::Item, GoodsIdEum::Detect);
  // A probe in stock is used without asking; the money flag is set only after the player agrees to
  // a price in `useDetect`.
  if (probeItem->nowNum >= 1) return sendProbe(false);
  // The probe is bought and used at once: the server takes the two in order.
  IncClass::buyAndUse(*probeItem, {this, [this] { sendProbe(false); }});
}

void UserInfoWin::sendProbe(bool isMoney) {
  Net::send(send_map_ui_probe{.is_index = IncClass::checkIsIndexArea(dataVo->map_area_id),
                              .id = dataVo->id,
                              .map_sort_id = dataVo->sort_id,
                              .is_money = isMoney});
}

// The new level comes with the city's next push, which asks for the report again.
void UserInfoWin::useDetect(const recv_map_ui_probe& reply) {
  // A price of 1 or more means the server wants payment first. Agreeing sends the same probe again
  // with the money flag; at 0 there is nothing left to do here.
  if (!IncClass::getBackResult(reply.result) || reply.need_money < 1) return;
  IncClass::confirmWin(Inter(text::PayToProbe, reply.need_money), {this, [this] { sendProbe(true); }});
}

// Timers

void UserInfoWin::spyTimer() {
  // With no scouting time the difference lies far below 0, and the label stays hidden.
  spyTime = std::max(spyTime, 0);
  const int left = spyTime - serverTime();
  setActive("spyBox/spyTime", left > 0);
  if (left > 0) {
    // The text holds a backslash and an n as two characters, which become a real line break here.
    setText("spyBox/spyTime", replaceAll(Inter(text::ScoutValidFor, IncClass::secondToTime(left)), "\\n", "\n"));
  }
}

void UserInfoWin::shieldTimer() {
  const int left = shieldSeconds();
  if (left < 1) {
    cancelTimer(kShieldTimer);
    setActive("shieldTimeLab", true);
    setText("shieldTimeLab", Inter(text::NoShield));
    if (cityShield) cityShield->setActive(false);
    return;
  }
  setActive("shieldTimeLab", false);
  // The shield picture comes with the first report, and the timer may tick before that.
  if (!cityShield) return;
  const auto countdown = cityShield->get<Label>("shieldTimeLab");
  // Others see that a shield is up, but its remaining time shows to the owner alone.
  countdown->setActive(isOwnCity());
  countdown->setText(Inter(text::ShieldLeft, IncClass::secondToTime(left)));
}

}  // namespace pelundo
