/*
 * Shows one fortress in detail and keeps its figures moving between replies. A request goes out
 * when the window starts; the reply is stored in infoVo, drawn, and then counted on by a repeating
 * timer that changes the stored figures themselves. When a count runs out, the window asks again
 * or closes. A look at the enemy sends the same request for the other fortress, whose reply
 * replaces infoVo, so later refreshes and the way to the map follow the fortress shown.
 */
#include "campwar/forts/fortress_info_win.h"

#include <array>

#include "app/amounts.h"
#include "app/contracts/map.h"
#include "app/map_location.h"
#include "app/names/guild.h"
#include "app/navigation.h"
#include "app/rules.h"
#include "app/state/world.h"
#include "app/time_formats.h"
#include "app/windows.h"
#include "campwar/forts/fortress_states.h"
#include "config/texts.h"
#include "map/item/map_item.h"
#include "protocol/128_map_info.h"
#include "protocol/200_main.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_world_camp_fort_detailed_info.h"
#include "protocol/proto_world_camp_fort_info.h"
#include "support/numbers.h"
#include "support/strings.h"
#include "tables/map_area_config.h"
#include "tables/world_camp_config.h"
#include "texts/campwar/fortress_info_win.h"
#include "texts/guild/league_win.h"
#include "ui/label.h"

namespace pelundo {
namespace {

/// The task posts that raise each of the fortress's figures, one of each for every camp.
struct Post {
  std::string_view box;
  std::array<int, 3> resIds;
};
// The box name serves both as the path of the widgets and as the key by which gotoMap finds the
// post.
constexpr std::array kPosts = {Post{"lvBox", {8001, 8004, 8007}}, Post{"hpBox", {8002, 8005, 8008}},
                               Post{"armyBox", {8003, 8006, 8009}}};

constexpr int kAtWar = 2;

std::string boxPath(std::string_view box, std::string_view rest) { return concat(box, "/", rest); }

}  // namespace

void FortressInfoWin::created() {
  if (Common::nowMapItem) Common::nowMapVo = Common::nowMapItem->dataVo;
  onTap("rankBt", [] { openWindow(WinName::FortressInfoListWin); });
  // An empty name stands for the fortress itself, and a box name for one of its posts.
  onTap("positionLab", [this] { gotoMap(""); });
  for (const Post& post : kPosts) onTap(boxPath(post.box, "joinBt"), [this, box = post.box] { gotoMap(box); });
  onTap("toolBox/fortressImg", [this] { showTFortressInfo(); });
  // Should started() still run after this, refreshData finds neither infoVo nor an object and
  // sends nothing.
  if (!Common::nowMapVo) closeWin();
}

void FortressInfoWin::started() {
  // The join buttons stay hidden until a reply tells that the fortress is at war.
  setActive("lvBox/joinBt", false);
  setActive("lvBox/barImg/numLab", false);
  setActive("hpBox/joinBt", false);
  setActive("armyBox/joinBt", false);
  // The server is asked twice as the window opens, as it always has been; both answers are the same.
  refreshData();
}

void FortressInfoWin::refreshData() {
  // The fortress shown comes before the one touched; otherwise a refresh during a look at the
  // enemy would jump back to the first.
  if (infoVo) return askFor(infoVo->base_info->area_id, infoVo->base_info->world_camp_id);
  if (!Common::nowMapVo) return;
  askFor(Common::nowMapVo->map_area_id, Common::nowMapVo->short_guild_info->world_camp_id);
}

void FortressInfoWin::askFor(int areaId, int campId) {
  // The index flag is worked out from the same area id, so the two always agree.
  Net::send(send_get_world_camp_fort_info{.is_index = IncClass::checkIsIndexArea(areaId),
                                          .map_area_id = areaId,
                                          .world_camp_id = static_cast<std::int8_t>(campId)});
}

void FortressInfoWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_get_world_camp_fort_info& reply) { getFortressInfo(reply.world_camp_info); });
}

// A reply without the fortress, or without its place, leaves the one shown.
void FortressInfoWin::getFortressInfo(const Ref<proto_world_camp_fort_detailed_info>& info) {
  if (!info || !info->base_info) return;
  // The whole record is replaced, which discards what the timer had counted and starts again from
  // the server's figures.
  infoVo = info;
  const proto_world_camp_fort_info& fort = *info->base_info;
  setText("positionLab", concat(IncClass::showMapLocationX(static_cast<float>(fort.x)), ",",
                                IncClass::showMapLocationY(static_cast<float>(fort.y))));
  setText("galaxyNameLab", map_area_config::GetObj(fort.area_id)->Name());
  const auto camp = world_camp_config::GetObj(fort.world_camp_id);
  setText("nameLab", camp->Name());
  setSprite("fortressImg", camp->FortressImg);
  setSprite("campImg", camp->CampImg);

  const bool isAtWar = fort.state == kAtWar;
  setActive("lvBox/lvNumLab", isAtWar);
  setActive("lvBox/joinBt", isAtWar);
  setActive("lvBox/barImg/numLab", isAtWar);
  setActive("hpBox/joinBt", isAtWar);
  setActive("armyBox/joinBt", isAtWar);
  // While the countdown runs, its bar says what it counts; the caption names the bar only while it stands empty.
  setActive("armyBox/captionRow", !isAtWar);
  setActive("toolBox", isAtWar);

  if (const auto& enemy = fort.battle_fort_info) {
    setSprite("toolBox/fortressImg", world_camp_config::GetObj(enemy->world_camp_id)->FortressImg);
    // A state without a name leaves the label as it was.
    if (const auto name = fortressStateName(enemy->state)) setText("toolBox/stateLab", *name);
  }

  setText("lvBox/lvNumLab", IncClass::showLevel(info->army_lv));
  setFill("hpBox/barImg", ratio(fort.now_hp, fort.max_hp));
  setText("hpBox/barImg/numLab", IncClass::showGroupedOf(fort.now_hp, fort.max_hp));
  // Every reply comes through here, so the check keeps a refresh from setting up the timer again
  // while it is running.
  if (!isTimerPending("timer")) every("timer", 0, 1, [this] { timer(); });
}

// The three figures advance together. A refresh asked for by one does not stop the others, which
// go on with the old record until the reply replaces it.
void FortressInfoWin::timer() {
  if (!infoVo) return;
  tickArmyLevel(*infoVo);
  tickArmyCountdown(*infoVo);
  tickValue(*infoVo->base_info);
}

void FortressInfoWin::tickArmyLevel(proto_world_camp_fort_detailed_info& info) {
  // No experience to reach means the highest level: the bar is emptied and the label tells the
  // level, with no ratio taken of a maximum of 0.
  if (info.max_army_exp < 1) {
    setFill("lvBox/barImg", 0);
    setText("lvBox/barImg/numLab", Inter(text::GuildLevelTop, info.army_lv));
    return;
  }
  // The old value is compared and then raised. At 99 of 100 the bar shows 100 of 100, and the next
  // tick asks the server. The test stays true, so later ticks ask again until a reply arrives.
  if (info.now_army_exp++ >= info.max_army_exp) return refreshData();
  setFill("lvBox/barImg", ratio(info.now_army_exp, info.max_army_exp));
  setText("lvBox/barImg/numLab", IncClass::showGroupedOf(info.now_army_exp, info.max_army_exp));
}

void FortressInfoWin::tickArmyCountdown(proto_world_camp_fort_detailed_info& info) {
  // Outside war there is no army to wait for, so the time left is not touched.
  if (info.base_info->state != kAtWar) {
    setFill("armyBox/barImg", 0);
    return;
  }
  // The old value is tested, so the count still shows 0: from 1 it falls to 0 and is drawn, and
  // the next tick asks the server.
  if (info.last_army_time-- < 1) return refreshData();
  // The bar fills as the wait shortens: with 60 needed and 45 left before this tick, 44 remain and
  // the bar stands at 16 of 60.
  setFill("armyBox/barImg", ratio(info.need_army_time - info.last_army_time, info.need_army_time));
  setText("armyBox/barImg/numLab", Inter(text::NextArmyIn, IncClass::secondToTime2(info.last_army_time)));
}

bool FortressInfoWin::tickValue(proto_world_camp_fort_info& fort) {
  // From 1 the value falls to 0 and is drawn; the tick after that closes the window, as nothing is
  // left of the fortress.
  if (fort.now_num-- < 1) {
    closeWin();
    return false;
  }
  setFill("buildBarImg", ratio(fort.now_num, fort.max_num));
  setText("buildBarImg/numLab", IncClass::showGroupedOf(fort.now_num, fort.max_num));
  return true;
}

void FortressInfoWin::showTFortressInfo() {
  if (!infoVo) return;
  // A fortress at peace has no enemy to show.
  const auto& enemy = infoVo->base_info->battle_fort_info;
  if (!enemy) return;
  // Nothing is redrawn here; the enemy appears when the reply reaches getFortressInfo.
  askFor(enemy->area_id, enemy->world_camp_id);
}

// Finds the place first and leaves last. Each way of finding nothing returns early, so the window
// stays open when there is nowhere to go.
void FortressInfoWin::gotoMap(std::string_view box) {
  int areaId = 0;
  int x = 0;
  int y = 0;
  if (box.empty()) {
    // The fortress shown, which after a look at the enemy is no longer the one that was touched.
    if (infoVo) {
      const proto_world_camp_fort_info& fort = *infoVo->base_info;
      areaId = fort.area_id;
      x = fort.x;
      y = fort.y;
    } else if (Common::nowMapVo) {
      areaId = Common::nowMapVo->map_area_id;
      x = Common::nowMapVo->x;
      y = Common::nowMapVo->y;
    } else {
      return;
    }
  } else {
    if (!Common::mapDataVo) return;
    const auto post = std::find_if(kPosts.begin(), kPosts.end(), [box](const Post& each) { return each.box == box; });
    // The first object on the loaded map with one of the post's ids is taken: "hpBox" accepts
    // 8002, 8005 and 8008, whichever camp's it is.
    const auto target = Common::mapDataVo->map_list.find([&](const auto& object) {
      return std::find(post->resIds.begin(), post->resIds.end(), object->res_id) != post->resIds.end();
    });
    if (!target) return;
    areaId = target->map_area_id;
    x = target->x;
    y = target->y;
  }
  // The place was copied into local values above, so neither the record nor the map list is needed
  // once the windows close.
  IncClass::gotoMoveToMap(areaId, x, y);
  closeWin();
  Windows::close(WinName::NearMapWin);
}

}  // namespace pelundo
