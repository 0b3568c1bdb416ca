#pragma once

#include "app/view.h"
#include "protocol/proto_area_info.h"
#include "support/geometry.h"
#include "support/handle.h"
#include "tables/map_area_config.h"

namespace pelundo {

class Button;
class Label;
class Sprite;

/// One area of a star layer, on the node "stellar_" + its id. It shows the area's name, the colour of the camp whose
/// guild holds the area's planet, marks for the player's home, fleets, the planet's lord and a camp fortress, and
/// whether the planet may be attacked now. A press picks the area: on the star map (type 0) to look at it or to aim a
/// planet's fleet there, in the route picker (type 1) as the next area of the route.
class ItemStellar final : public View {
 public:
  static constexpr int kOnStarMap = 0;
  static constexpr int kOnRoute = 1;
  /// From this zoom on, the areas show without their names.
  static constexpr float kNamesUntilZoom = 2;

  /// Binds the area's row and shows its name.
  void initData(RowRef<map_area_config> row);
  /// Draws what the server says of the area. Without a record nothing changes.
  void initData(Ref<proto_area_info> record);
  void setAllowAttack();
  /// Keeps the node's size on screen while the star layer zooms; far out, without its name.
  void setSize();
  /// While any of the area shows within `view` (a box on the screen), its name slides as little as it must to stand
  /// wholly inside it; else the name is where the area's picture has it.
  void keepNameWithin(const Rect& view);
  /// `isPressed` is false when the star map picks the node itself.
  void clickChoose(bool isPressed);

  RowRef<map_area_config> mapAreaConfigVo;
  Ref<proto_area_info> dataVo;
  bool isHaveMyShip = false;
  int type = kOnStarMap;

 private:
  void onCreate() override;
  /// Makes the mark from its template, or takes it away.
  void showMark(Handle<Node>& mark, std::string_view templateName, bool isShown);
  void showCamp(const proto_planet_info& planet);
  void showFortress(int campId);
  void aimPlanetFleet();

  Handle<Button> thisPic;
  Handle<Label> nameLab;
  /// Where the name stands beneath the picture, before any slide.
  Vec2 nameHome{0};
  Handle<Sprite> battleStateImg;
  Handle<Sprite> leagueIconImg;
  Handle<Node> myHomeTip;
  Handle<Node> myShipTip;
  Handle<Node> adminTip;
  Handle<Node> worldCampTip;
  int shownFortressCamp = 0;
};

}  // namespace pelundo
