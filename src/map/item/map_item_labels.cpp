// What is written beside a map object, and how much of it shows at each zoom.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/goods.h"
#include "app/map_names.h"
#include "app/names.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "app/time_formats.h"
#include "config/texts.h"
#include "engine/component.h"
#include "engine/resources.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "hud/sys_win.h"
#include "map/item/map_item.h"
#include "map/map.h"
#include "map/ring/map_item_act_box.h"
#include "protocol/200_main.h"
#include "support/screen_boxes.h"
#include "texts/map/scene.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr std::string_view kLastTimer = "lastTimer";
constexpr float kBlinkSeconds = 0.5F;

/// Boxes on the screen as they lie in one frame, kept on the layer of the objects: every fleet under way looks at all
/// of them, and each fleet that gathered the still names anew took a crowded map's frame from 0.2 to 5.6 ms.
template <class Kind>
struct FrameBoxes final : Component {
  std::int64_t frame = -1;
  ScreenBoxes boxes;
};
/// The names of the objects that stand still.
struct StillNames;
/// The HUD's buttons.
struct HudButtons;

/// The boxes of the kind that `gather` adds, gathered once a frame and kept on the layer.
template <class Kind, class Gather>
const ScreenBoxes& frameBoxes(Node& layer, Gather gather) {
  FrameBoxes<Kind>& kept = *layer.ensure<FrameBoxes<Kind>>();
  if (std::exchange(kept.frame, stage().frameCount()) != stage().frameCount()) {
    kept.boxes.clear();
    gather(kept.boxes);
    kept.boxes.index(stage().screen().pixels.x);
  }
  return kept.boxes;
}

/// The HUD's buttons shown over the map in this frame; none while the HUD is closed.
const ScreenBoxes& hudButtons() {
  static const ScreenBoxes kNone;
  if (!Map::Instance || !Map::Instance->rigLayer) return kNone;
  return frameBoxes<HudButtons>(*Map::Instance->rigLayer, [](ScreenBoxes& buttons) {
    const auto* hud = opened<SysWin>();
    if (!hud) return;
    for (const Handle<Button>& button : hud->node().componentsBelow<Button>()) {
      if (button->node().activeInTree()) buttons.add(button->node().screenBox());
    }
  });
}

constexpr float kLabelsVanishAt = 2;
constexpr float kPicturesVanishAt = 6;

// The name plate, in design pixels on screen.
constexpr float kGap = 5;
constexpr float kPlatePad = 6;
constexpr float kLineHeight = 24;
/// How far from the middle of a picture its plate lies, as a share of the picture's height.
constexpr float kPlateReach = 0.42F;
constexpr float kScoreIconSize = 40;

bool keepsPictureFromAfar(const proto_map_info& record) {
  return isMyCity(record) || isGuildBuilding(record.sort_id) ||
         isAnyOf(record.sort_id, {MapItemSort::Planet, MapItemSort::SmallPlanet});
}

bool hasLevel(const proto_map_info& record) {
  return record.lv > 0 && (isResourcePoint(record.sort_id) ||
                           isAnyOf(record.sort_id, {MapItemSort::City, MapItemSort::NPC, MapItemSort::Boss,
                                                    MapItemSort::AncientRelicsEnemy}));
}

int highestRank(const proto_map_team_info& fleet) {
  int highest = 0;
  for (const auto& rig : fleet.rig_list) {
    highest = std::max(highest, IncClass::getGoodsVo(GoodsSort::Rig, rig->rig_id)->rank);
  }
  return highest;
}

float widthOf(const Label& label) { return label.measure().x; }
float widthOf(const Sprite& sprite) { return sprite.width() * sprite.node().scale().x; }

}  // namespace

void MapItem::showNames() {
  const proto_map_info& record = *dataVo;
  const Ref<proto_map_team_info>& fleet = record.team_info;
  if (isFleet(sortId) && fleet) teamNumLab->setText(fleet->team_num);
  if (isBossArea(record.map_area_id)) setActive("itemTip", fleet && fleet->is_goods);
  if (hasLevel(record)) lvLab->setText(IncClass::showLevel(record.lv));

  const auto& holder = record.have_user_info;
  mapItemLeagueName->setText(holder->user_id > 0 ? IncClass::getUserName(holder->short_user_name) : leagueName);
  const int emblem = record.short_guild_info->guild_icon_id;
  mapItemLeagueIcon->setPicture(resources::findPicture(concat("league", emblem)));
  mapItemLeagueIcon->setActive(emblem >= 1 || record.user_id < 1);
  campImg->setPicture(resources::findPicture(concat("MapIcon_Camp_", campOf(record))));
  mapItemLvBg->setSprite(battleId > 0 ? "MapTipIcon13" : IncClass::getMapItemMiniIcon(dataVo));
  mapItemLvBg->setActive(sortId != MapItemSort::Sun);

  if (sortId == MapItemSort::Battle) {
    mapItemName->setText(Inter(text::BattleOnMap));
  } else if (isFleet(sortId) && fleet && Common::mapAreaId == MapAreaId::AncientRelic &&
             guildOf(record) != myGuildId()) {
    showRelicRival();
  } else {
    mapItemName->setText(isFleet(sortId) || sortId == MapItemSort::City ? userName : name);
  }
  if (record.city_info) IncClass::setWantedColor(mapItemName, record.city_info->wanted_num);
}

List<Rect> MapItem::shownNameBoxes() const {
  List<Rect> boxes;
  const Node& names = mapItemLvBg->node();
  if (!names.activeInTree() || names.alpha() <= 0) return boxes;
  // The parts are plain labels and pictures, shown by their names' camera: each lies on the screen as its own walk up
  // to the camera would place it, which each name took anew at every frame.
  const Affine toScreen = Stage::current().worldToScreen(names.camera().get());
  const Affine namesToWorld = names.toWorld();
  for (const Handle<Node>& part : names.children()) {
    if (!part->activeInTree()) continue;
    const Handle<Label> words = part->component<Label>();
    const Affine partToScreen = toScreen * (namesToWorld * part->toParent());
    boxes.push_back(partToScreen.apply(words ? words->textBox() : part->box()));
  }
  return boxes;
}

/// Names step out of sight where they would lie under others: under the action ring's buttons and the raised plate of
/// the object that it is open over, under the HUD's buttons, which would leave a line or two of them showing between
/// the buttons, and a fleet's under way beneath the names of the places that it passes.
void MapItem::giveWay() {
  Node& names = mapItemLvBg->node();
  names.setAlpha(1);
  const Handle<MapItemActBox> ring = Map::Instance ? Map::Instance->mapItemActBox : nullptr;
  const bool mayLieUnderRing = ring && ring->node().activeInTree() && !ring->isOn(*this);
  const ScreenBoxes& buttons = hudButtons();
  bool isCovered = false;
  // Without the HUD and the ring, the names of the objects that stand still are not looked at on the screen.
  if (mayLieUnderRing || isWalk || !buttons.empty()) {
    const List<Rect> boxes = shownNameBoxes();
    if (mayLieUnderRing) isCovered = boxes.any([&](const Rect& box) { return ring->covers(box); });
    if (!isCovered) isCovered = buttons.meetsAny(boxes);
    if (!isCovered && isWalk) isCovered = passesUnderNames(boxes);
  }
  names.setAlpha(isCovered ? 0 : 1);
  names.setHittable(!isCovered);
}

bool MapItem::passesUnderNames(const List<Rect>& boxes) const {
  if (boxes.empty() || !Map::Instance || !Map::Instance->rigLayer) return false;
  Node& layer = *Map::Instance->rigLayer;
  const ScreenBoxes& still = frameBoxes<StillNames>(layer, [&](ScreenBoxes& gathered) {
    for (const Handle<Node>& child : layer.children()) {
      const Handle<MapItem> other = child->component<MapItem>();
      if (!other || other->isWalk || !other->dataVo) continue;
      for (const Rect& box : other->shownNameBoxes()) gathered.add(box);
    }
  });
  return still.meetsAny(boxes);
}

/// In the relic other guilds' fleets go by their guild and score, in red when they outrank the player's.
void MapItem::showRelicRival() {
  const proto_map_team_info& fleet = *dataVo->team_info;
  mapItemName->setText(leagueName);
  mapItemLeagueName->setText(fleet.score);
  mapItemLeagueIcon->setSprite("AncientRelicScore");
  mapItemLeagueIcon->node().setSize(Vec2{kScoreIconSize});
  mapItemLeagueIcon->setActive(true);
  if (fleet.rig_list.empty()) return;
  const bool outranks = highestRank(fleet) > Common::ancientRelicTeamVo->max_rank;
  mapItemName->color = outranks ? ColorType::RedColor : ColorType::NoColor;
}

void MapItem::showState() {
  stateName.clear();
  if (state < 1) return;
  const bool isEvent = isAnyOf(sortId, {MapItemSort::Event, MapItemSort::FortressEvent});
  stateName = isEvent ? Inter(text::EventUnderWay) : IncClass::getTeamState(state);
  const bool isCounting = dataVo->last_end_time > serverTime() || moveNeedTime >= 1;
  if (!isCounting || state == ArmyState::Mine) mapItemState->setText(stateName);
}

void MapItem::showCountdown(int seconds) {
  mapItemState->setText(concat(stateName, stateName.empty() ? "[" : " [", IncClass::secondToTime(seconds), "]"));
}

void MapItem::startLastTimer() {
  cancelTimer(kLastTimer);
  every(kLastTimer, 0, 1, [this] { lastTimer(); });
}

void MapItem::lastTimer() {
  if (dataVo->last_end_time > serverTime()) {
    showCountdown(dataVo->last_end_time - serverTime());
    return setBlinking(dataVo->state == ArmyState::Building);
  }
  cancelTimer(kLastTimer);
  mapItemState->setText(isGuildBuilding(sortId) ? "" : stateName);
  if (isGuildBuilding(sortId)) setBlinking(false);
}

void MapItem::setBlinking(bool isBlinking) {
  Node& picture = movieTexture->node();
  if (isBlinking == tween::isRunning(picture, TweenKind::Alpha)) return;
  tween::stop(picture, TweenKind::Alpha);
  picture.setAlpha(1);
  if (isBlinking) tween::fade(picture, 0, kBlinkSeconds, {.repeat = Repeat::BackAndForth});
}

bool MapItem::hasStateToTell() const {
  if (isModeArea(Common::mapAreaId) &&
      !isAnyOf(sortId, {MapItemSort::AncientRelicsTransition, MapItemSort::AncientRelicsWarDebris})) {
    return false;
  }
  return (state >= 1 && state != ArmyState::Mine) || moveNeedTime > 0 || isWalk || sortId == MapItemSort::ManorPortal ||
         dataVo->last_end_time > serverTime();
}

void MapItem::applyZoom() {
  if (sortId == MapItemSort::Sun || !dataVo) return;
  const float zoom = Common::mapSize;
  const bool isNear = zoom < kLabelsVanishAt;
  mapItemState->setActive(isNear && hasStateToTell());
  if (std::exchange(arrangedZoom_, zoom) == zoom) return;

  const proto_map_info& record = *dataVo;
  mapItemName->setActive(isNear);
  lvLab->setActive(isNear && hasLevel(record));
  mapItemLeagueName->setActive(isNear && guildOf(record) > 0);
  campImg->setActive(isNear && record.user_id > 0 && !isCrossActive && campOf(record) > 0);
  teamNumLab->setActive(isNear && isMine(record) && isFleet(sortId) && !isModeArea(Common::mapAreaId));
  movieTexture->setActive(zoom < kPicturesVanishAt || keepsPictureFromAfar(record));
  if (eventEffect) eventEffect->setActive(zoom < kPicturesVanishAt);
  if (nowRoadSprite) nowRoadSprite->node().setScale({1, std::sqrt(zoom)});
  arrangeLabels();
}

/// Sets the mark and the name in a row on one plate, with the guild and the state in lines of their own. The plate lies
/// below the picture, or above it while the action ring is there, and while the object is under way: a fleet ends its
/// march on its target, whose plate lies below.
void MapItem::arrangeLabels() {
  const float left = mapItemLvBg->picture() ? -mapItemLvBg->width() / 2 : mapItemLvBg->width() / 2;
  float right = mapItemLvBg->width() / 2;
  const auto append = [&](auto& widget) {
    if (!widget.active()) return;
    widget.node().setX(right + kGap + widthOf(widget) / 2);
    right += kGap + widthOf(widget);
  };
  append(*lvLab);
  append(*mapItemName);
  append(*campImg);
  append(*teamNumLab);
  const float middle = (left + right) / 2;

  Node& plate = mapItemLvBg->get("plate");
  plate.setActive(mapItemName->active() && !mapItemName->text().empty());
  plate.setWidth(right - left + 3 * kPlatePad);
  plate.setX(middle + kPlatePad / 2);

  const float way = isWalk || (chooseImg && chooseImg->active()) ? 1 : -1;
  const float firstLine = way * (kLineHeight + kGap);
  const float emblemWidth = widthOf(*mapItemLeagueIcon);
  mapItemLeagueName->node().setPosition({middle + emblemWidth / 2, firstLine});
  mapItemLeagueIcon->node().setX(-(widthOf(*mapItemLeagueName) + emblemWidth + kGap) / 2);
  mapItemState->node().setPosition({middle, firstLine + (mapItemLeagueName->active() ? way * kLineHeight : 0)});

  const float zoom = Common::mapSize;
  const float reach = movieTexture->active() ? movieTexture->height() * kPlateReach + zoom * kLineHeight / 2 : 0;
  mapItemLvBg->node().setScale(zoom);
  mapItemLvBg->node().setPosition({-middle * zoom, way * reach});
}

}  // namespace pelundo
