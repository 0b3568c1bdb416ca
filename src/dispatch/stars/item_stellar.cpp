/*
 * Draws one area from its table row and the server's record, and turns a press into a request, an
 * attack order or a step of a route. The row should be bound first, since the camp picture and the
 * no-attack sign depend on its sort. Drawing a record also reads isHaveMyShip and type, so a
 * change to either shows only with the next record. Marks come and go as records arrive, and one
 * node can be redrawn any number of times.
 */
#include "dispatch/stars/item_stellar.h"

#include "app/constants/map.h"
#include "app/contracts/galaxy.h"
#include "app/dialogs.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/tips.h"
#include "app/windows.h"
#include "config/texts.h"
#include "dispatch/road/choose_road_win.h"
#include "engine/resources.h"
#include "net/net.h"
#include "protocol/120_star_map.h"
#include "protocol/164_manors.h"
#include "protocol/proto_planet_info.h"
#include "protocol/proto_user_info.h"
#include "texts/dispatch/stars.h"
#include "texts/login/login.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

constexpr char kHomeTips[] = "ItemCivilizationMapWinHomeTips";
constexpr char kShipTips[] = "ItemCivilizationMapWinShipTips";
constexpr char kAdminTips[] = "ItemCivilizationMapWinAdminTips";
constexpr char kFortressTips[] = "ItemCivilizationMapWinFortressTips";

/// The picture of an area, by the camp of the guild that holds its planet.
std::string campPicture(int guildCamp, int areaSort) {
  const int ownCamp = Common::userVo->world_camp_id;
  // Two ids of 0 are equal without meaning a shared camp, so only areas of the Camp sort get the
  // own picture then. With ownCamp 2, a guild of camp 2 gives "Area_MyCamp" and one of camp 3 asks
  // for "Area_Camp_3".
  if (ownCamp == 0 && guildCamp == 0 && areaSort == AreaSort::Camp) return "Area_MyCamp";
  if (ownCamp > 0 && guildCamp == ownCamp) return "Area_MyCamp";
  // A camp that has no picture yet looks like an unheld area, rather than leaving the node blank.
  std::string picture = concat("Area_Camp_", guildCamp);
  return resources::findPicture(picture) ? picture : "Area_Camp_0";
}

}  // namespace

void ItemStellar::onCreate() {
  thisPic = node().component<Button>();
  nameLab = find<Label>("nameLab");
  // Read before keepNameWithin first moves the label; a later reading could take a slid place for
  // the home.
  if (nameLab) nameHome = nameLab->node().position();
  battleStateImg = find<Sprite>("battleStateImg");
  leagueIconImg = find<Sprite>("leagueIconImg");
  if (leagueIconImg) leagueIconImg->setActive(false);
  if (battleStateImg) battleStateImg->setActive(false);
  // Nodes lie inside the star layer's scroll view, so a drag that starts on one pans the map by itself.
  onClick(node(), [this] { clickChoose(true); });
}

void ItemStellar::initData(RowRef<map_area_config> row) {
  mapAreaConfigVo = row;
  if (nameLab) nameLab->setText(row->Name());
}

void ItemStellar::initData(Ref<proto_area_info> record) {
  dataVo = record;
  // An empty record has already replaced dataVo here: the drawing stays as it was, but a press now
  // gives only the tip.
  if (!record) return;
  showMark(myHomeTip, kHomeTips, record->area_id == Common::userVo->my_area_id);

  const Ref<proto_planet_info>& planet = record->planet_info;
  const bool hasOwnLord =
      planet && planet->user_id > 0 && planet->short_guild_info->guild_id == Common::userVo->short_guild_info->guild_id;
  showMark(adminTip, kAdminTips, hasOwnLord);
  if (hasOwnLord) {
    // showMark has left adminTip set. The picture is chosen again with each record, because the
    // lord may change within the guild while the mark stays.
    adminTip->get<Sprite>("img")->setSprite(planet->user_id == Common::userId ? "MapIcon_ManorAdmin"
                                                                              : "MapIcon_ManorLeader");
  }
  showMark(myShipTip, kShipTips, isHaveMyShip);
  if (planet) {
    showCamp(*planet);
    if (type == kOnStarMap) setAllowAttack();
  }
  showFortress(record->fortress_camp_id);
}

void ItemStellar::showCamp(const proto_planet_info& planet) {
  const int areaSort = mapAreaConfigVo ? mapAreaConfigVo->Area_Sort : 0;
  if (thisPic) thisPic->setNormalSprite(campPicture(planet.short_guild_info->world_camp_id, areaSort));
}

void ItemStellar::showFortress(int campId) {
  // The same camp with its mark standing needs no work, and neither does a repeated 0. A camp
  // without a template leaves worldCampTip null, so the next record looks for the template again.
  if (campId == shownFortressCamp && (campId == 0 || worldCampTip)) return;
  if (worldCampTip) worldCampTip->destroy();
  worldCampTip = nullptr;
  shownFortressCamp = campId;
  // Only the camps that the game knows have a fortress mark.
  const std::string mark = concat(kFortressTips, campId);
  if (campId > 0 && templates::exists(mark)) worldCampTip = addTemplate(mark, node());
}

void ItemStellar::setAllowAttack() {
  if (!dataVo || !dataVo->planet_info || !battleStateImg) return;
  const Ref<proto_planet_info>& planet = dataVo->planet_info;
  // The comparison is strict: with a cool_time of 100 the planet is still closed at system_time
  // 100 and can open at 101.
  const bool isOpen =
      IncClass::checkIsAllowAttackPlanet(planet, false) && planet->cool_time - Common::userVo->system_time < 0;
  battleStateImg->setActive(isOpen);
  if (isOpen) battleStateImg->setSprite("MapIcon_Atk");
  // This comes last so that an area of the Camp sort shows the no-attack sign whatever isOpen was.
  if (mapAreaConfigVo && mapAreaConfigVo->Area_Sort == AreaSort::Camp) {
    battleStateImg->setActive(true);
    battleStateImg->setSprite("MapIcon_NoAtk");
  }
}

void ItemStellar::setSize() {
  node().setScale(Common::mapSize);
  // Far out the areas close up on each other: their names would cover each other, so only the discs remain.
  if (nameLab) nameLab->node().setActive(Common::mapSize < kNamesUntilZoom);
}

void ItemStellar::keepNameWithin(const Rect& view) {
  if (!nameLab || !nameLab->node().active()) return;
  Node& name = nameLab->node();
  // Each call starts again from the home place, so slides never add up from call to call, and a
  // name goes back once it fits there.
  name.setPosition(nameHome);
  const Rect text = name.toScreen().apply(nameLab->textBox());
  if (!view.overlaps(node().screenBox()) && !view.overlaps(text)) return;
  // In a view from 0 to 800, a text 100 wide that starts at -30 moves to 0, and one that starts at
  // 750 moves to 700. If the text is wider than the view, the far edge wins and its beginning
  // sticks out.
  const Vec2 slid = glm::min(glm::max(text.min, view.min), view.max - text.size());
  if (slid == text.min) return;
  const Node& parent = *name.parent();
  // The slide is measured on the screen but applied in the parent's space. Converting both points
  // and subtracting leaves only the distance, without the parent's own offset.
  name.setPosition(nameHome + parent.fromScreen(slid) - parent.fromScreen(text.min));
}

void ItemStellar::clickChoose(bool isPressed) {
  if (isPressed) playButtonSound();
  if (!dataVo) return IncClass::tipWin(text::NothingHeardYet);
  // When no route picker is open, a route node goes on as if it were on the star map.
  if (type == kOnRoute && ChooseRoadWin::Instance) return ChooseRoadWin::Instance->chooseStellar(*this);
  if (!mapAreaConfigVo) return;
  const int areaId = mapAreaConfigVo->Id;
  if (auto* starMap = opened<ICivilizationMapWin>()) starMap->chooseStellar(node(), areaId);
  // Both a planet and its army must be waiting for a press to aim them. Planet 5 with an empty
  // list still asks for the area's details.
  if (Common::battleReadyPlanetId < 1 || Common::battleReadyPlanetArmyList.empty()) {
    return Net::send(
        send_get_area_detailed_info_new{.is_index = IncClass::checkIsIndexArea(areaId), .map_area_id = areaId});
  }
  aimPlanetFleet();
}

// The planet's fleet that the planet army window handed over goes to this area's planet.
void ItemStellar::aimPlanetFleet() {
  // The question's callback keeps this reference, so a record that arrives before the player
  // answers cannot change the target.
  const Ref<proto_planet_info> planet = dataVo->planet_info;
  if (!IncClass::checkIsAllowAttackPlanet(planet, true)) return;
  IncClass::confirmWin(Inter(text::AskSendArmyToPlanet),
                       {this, [planet] {
                          Net::send(send_join_planet_mass{.planet_id = Common::battleReadyPlanetId,
                                                          .map_goods_id = planet->id,
                                                          .user_rig_id_list = Common::battleReadyPlanetArmyList});
                          // Cleared only after the message has read them; from then on a press
                          // asks for details again.
                          Common::battleReadyPlanetArmyList.clear();
                          Common::battleReadyPlanetId = 0;
                          Windows::close(WinName::CivilizationMapWin);
                        }});
}

// The handle itself tells whether the mark stands: asking twice for the same state does nothing,
// and resetting it after destroy lets a later call make a new mark.
void ItemStellar::showMark(Handle<Node>& mark, std::string_view templateName, bool isShown) {
  if (isShown && !mark) mark = addTemplate(templateName, node());
  if (!isShown && mark) {
    mark->destroy();
    mark = nullptr;
  }
}

}  // namespace pelundo
