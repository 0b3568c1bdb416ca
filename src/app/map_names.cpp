/*
 * Tells what a world-map object is called, whose it is and which picture or mark stands for it.
 * The object's sort_id decides first: cities and fleets carry their owner in a nested message,
 * while other names and pictures come from config tables. Marks of cities and fleets depend
 * further on how their owner stands to the player in Common, and some event and fortress marks on
 * the camp.
 */
#include "app/map_names.h"

#include <array>

#include "app/constants/map.h"
#include "app/names.h"
#include "app/rules.h"
#include "app/state/player.h"
#include "config/texts.h"
#include "protocol/proto_map_city_info.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_map_team_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_short_user_name.h"
#include "protocol/proto_user_info.h"
#include "tables/map_area_config.h"
#include "tables/map_res_config.h"
#include "tables/planet_config.h"
#include "tables/planet_line_config.h"
#include "texts/app/names.h"

namespace pelundo::IncClass {
namespace {

// Rows of map_res_config that have a mark of their own.
constexpr int kGateGuard = 111;
// These rows get the same mark as a friendly city, although they are looked up as NPCs.
constexpr std::array kFriendlyPatrols{112, 113};
constexpr int kRichParticleField = 2001;
constexpr int kRichMetalField = 2002;

struct Owner {
  Ref<proto_short_user_name> name;
  std::string pic;
};

// Both the sort and the nested message must be there. Otherwise the owner has a null name and an
// empty picture, and callers must check the name before they use it.
Owner ownerOf(const proto_map_info& object) {
  if (isFleet(object.sort_id) && object.team_info)
    return {object.team_info->short_user_name, object.team_info->user_pic};
  if (object.sort_id == MapItemSort::City && object.city_info) {
    return {object.city_info->short_user_name, object.city_info->user_pic};
  }
  return {};
}

bool isPlanet(const proto_map_info& object) {
  return object.sort_id == MapItemSort::Planet || object.sort_id == MapItemSort::SmallPlanet;
}

bool isFriendly(const proto_map_info& object) {
  const auto guildId = object.short_guild_info->guild_id;
  // Without the test for more than 0, two players whose guild_id is 0 would count as members of
  // one guild.
  if (guildId > 0 && guildId == Common::userVo->short_guild_info->guild_id) return true;
  // The player's own guild is friendly everywhere, but a guild that is merely a friend counts as
  // hostile in an Active area.
  return checkIsFriend(object.short_guild_info) &&
         map_area_config::GetObj(object.map_area_id)->Area_Sort != AreaSort::Active;
}

// Ownership is tested before friendship, because the player's own object also passes isFriendly
// when the player has a guild.
const char* bySide(const proto_map_info& object, const char* own, const char* friendly, const char* hostile) {
  if (object.user_id == Common::userId) return own;
  return isFriendly(object) ? friendly : hostile;
}

// Camps count from 1 and the array from 0, so camp 2 takes icons[1]. Camp 0 or 4 lies outside the
// three icons and gives the empty text.
const char* byCamp(const proto_map_info& object, const std::array<const char*, 3>& icons) {
  const int camp = object.short_guild_info->world_camp_id;
  return camp >= 1 && camp <= std::ssize(icons) ? icons[camp - 1] : "";
}

// The gate guard shares its mark with the gates themselves; a row without a mark of its own gets
// the common opponent mark.
const char* opponentIcon(int resId) {
  if (std::ranges::count(kFriendlyPatrols, resId) > 0) return "MapTipIcon6";
  return resId == kGateGuard ? "MapTipIcon18" : "MapTipIcon3";
}

}  // namespace

Ref<proto_short_user_name> getUserNameVoByMapVo(const Ref<proto_map_info>& object) { return ownerOf(*object).name; }

std::string getUserName(const Ref<proto_map_info>& object) {
  const auto name = getUserNameVoByMapVo(object);
  // The name goes on to the overload for players, which chooses between user name and nickname by
  // server language.
  return name ? getUserName(name) : "";
}

std::string getUserPic(const Ref<proto_map_info>& object) { return ownerOf(*object).pic; }

std::string getMapResName(const Ref<proto_map_info>& object) {
  if (isPlanet(*object)) {
    // Area "Vega" and planet "II" give "Vega-II". The area is looked up by map_area_id, the planet
    // by the object's own id.
    return map_area_config::GetObj(object->map_area_id)->Name() + "-" + planet_config::GetObj(object->id)->Name();
  }
  if (object->sort_id == MapItemSort::StarGate) return planet_line_config::GetObj(object->id)->Name();
  // A city goes by its owner's name even when it has a res_id. Objects without a res_id also fall
  // through to the owner, which gives the empty text unless they are fleets.
  if (object->res_id > 0 && object->sort_id != MapItemSort::City) return map_res_config::GetObj(object->res_id)->Name();
  return getUserName(object);
}

// Tests the sorts in the same order as getMapResName but has no step for owners: whatever is not a
// planet or a star gate, cities included, is looked up by res_id.
std::string getMapResPic(const Ref<proto_map_info>& object) {
  if (isPlanet(*object)) return planet_config::GetObj(object->id)->Pic;
  if (object->sort_id == MapItemSort::StarGate) return planet_line_config::GetObj(object->id)->Pic;
  return map_res_config::GetObj(object->res_id)->Pic;
}

// The three marks given to bySide stand in the order own, friendly, hostile, and those given to
// byCamp in the order of camps 1 to 3. A sort that is not listed has no mark.
std::string getMapItemMiniIcon(const Ref<proto_map_info>& object) {
  using namespace MapItemSort;
  switch (object->sort_id) {
    case City: return bySide(*object, "MapTipIcon11", "MapTipIcon6", "MapTipIcon1");
    case ArmyTeam:
    case StandArmy: return bySide(*object, "MapTipIcon12", "MapTipIcon7", "MapTipIcon2");
    case NPC:
    case AncientRelicsEnemy: return opponentIcon(object->res_id);
    case Metal:
    case AncientRelicsWarDebris: return object->res_id == kRichMetalField ? "MapTipIcon14" : "MapTipIcon5";
    case Particle: return object->res_id == kRichParticleField ? "MapTipIcon14" : "MapTipIcon8";
    case MapItemSort::Battle: return "MapTipIcon13";
    case Planet:
    case SmallPlanet:
    case Sun: return "MapTipIcon4";
    case StarGate:
    case ManorPortal:
    case AncientRelicsTransition:
    case SafeGate: return "MapTipIcon18";
    case Money: return "MapTipIcon17";
    case Boss: return "MapTipIcon15";
    case MapItemSort::Event: return byCamp(*object, {"MapTipIcon21", "MapTipIcon24", "MapTipIcon27"});
    case ManorBuildTower: return byCamp(*object, {"MapTipIcon20", "MapTipIcon123", "MapTipIcon26"});
    case Fortress:
      return byCamp(*object, {"MapIcon_CampFortress_1", "MapIcon_CampFortress_2", "MapIcon_CampFortress_3"});
    case FortressEvent: return "MapTipIcon31";
    case AncientRelicsSafeSpace: return "MapTipIcon11";
    default: return "";
  }
}

// Works from the sort alone, so the three resource sorts share one name. Fewer sorts have a name
// than a mark: StandArmy and SmallPlanet, for example, give the empty text.
std::string GetMapSortName(int mapSortId) {
  switch (mapSortId) {
    case MapItemSort::City: return Inter(text::MapSortBase);
    case MapItemSort::NPC: return Inter(text::MapSortRaiders);
    case MapItemSort::Metal:
    case MapItemSort::Particle:
    case MapItemSort::Money: return Inter(text::MapSortResource);
    case MapItemSort::ArmyTeam: return Inter(text::MapSortFleet);
    case MapItemSort::Planet: return Inter(text::MapSortPlanet);
    case MapItemSort::StarGate: return Inter(text::MapSortStargate);
    case MapItemSort::Event: return Inter(text::MapSortEvent);
    default: return "";
  }
}

}  // namespace pelundo::IncClass
