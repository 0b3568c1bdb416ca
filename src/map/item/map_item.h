#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/contracts/map.h"
#include "map/map_objects.h"

namespace pelundo {

class ItemMapMarkTargetChoose;
class Label;
class Sprite;

/// One object on the world map: its picture and labels, its march, and the orders that the player gives by dragging it.
/// It owns no game state: `dataVo` is the very record that lies in the area's cache.
class MapItem final : public IMapItem {
 public:
  /// Takes everything from a record: who it is, where it has got to by now, and its look. A march that is over
  /// removes the widget.
  void place(const Ref<proto_map_info>& record);
  /// Takes a newer record of an object that does not march.
  void refreshInPlace(const Ref<proto_map_info>& record);
  /// Builds the look anew, reusing the children that it has made before.
  void initData(Ref<proto_map_info> record) override;
  void refreshColor() override;
  /// Shows what belongs to the zoom Common::mapSize. It runs for every widget in every frame.
  void applyZoom();
  void destroyItem();

  Relation checkFriendState() const { return relationTo(*dataVo); }
  Vec2 position() const { return node().position(); }

  /// Where the ship in this slot is, in map units; the widget's own place when there is none.
  Vec2 getRigLocation(int slot) const;
  void destroyRig(int slot);
  void sendFire(const recv_planet_build_atk_team& shot) override;

  /// The boxes on screen of the names that show beside it: of a label its words, which are narrower than its box.
  List<Rect> shownNameBoxes() const;

  /// Selects the object and opens the action ring on it.
  void showControlPanel();
  void cancelChoose();

  /// Sends this fleet to an object or, without one, to (dragX, dragY).
  void doGoBattle(Ref<proto_map_info> goal);

  int64_t userId = 0;
  int64_t missionId = 0;
  int missionType = 0;
  int64_t battleId = 0;
  int state = 0;
  int atkArea = 0;  ///< The radius of its range.
  std::string name;
  std::string userName;
  std::string leagueName;
  // Where it is, in map units.
  float mapX = 0;
  float mapY = 0;
  /// How far it was from the player's city when it was placed, in shown coordinates.
  int useTime = 0;

  bool isWalk = false;
  int moveNeedTime = 0;
  /// What the march follows, which `tMapId` and `tSortId` name while it has no widget.
  Handle<MapItem> target;
  int64_t tMapId = 0;
  int tSortId = 0;

  // Where an order without an object leads.
  float dragX = -1;
  float dragY = -1;

  Handle<Sprite> movieTexture;
  Handle<Node> miniIcon;  ///< Its mark on the boss areas' mini map, which their HUD makes.

 private:
  /// The picture of one ship of a fleet.
  struct ShipIcon {
    int rigId = 0;
    int slot = 0;
    Handle<Node> node;
  };

  void onCreate() override;
  void onUpdate() override;
  void onDestroy() override;
  bool onGesture(const Gesture& gesture) override;

  void takeNames(const proto_map_info& record);
  void bindPointer(Node& picture);
  std::string pictureName() const;
  void showPicture();
  void showShips();
  /// Shows or hides a child that is made from its template when it is first needed. False while it is not shown.
  bool showPart(Handle<Node>& part, std::string_view templateName, bool isShown = true);

  // map_item_labels.cpp
  void showNames();
  void giveWay();
  bool passesUnderNames(const List<Rect>& boxes) const;
  void showRelicRival();
  void showState();
  void showCountdown(int seconds);
  bool hasStateToTell() const;
  void arrangeLabels();
  void startLastTimer();
  void lastTimer();
  void setBlinking(bool isBlinking);

  // map_item_marks.cpp
  void showRange();
  void paintRange(Color color);
  void showEffects();
  void hideShield();
  void refreshPickData();

  // map_item_march.cpp
  Vec2 planMarch(const proto_map_info& record);
  void moveTo();
  void stopMove();
  void aim();
  void drawNowRoad();
  void colorRoad();
  void march();
  void walkEnd();
  void destroyClearData();
  void showPassage();
  void followOnMiniMap();

  // map_item_drag.cpp
  void onPressItem(bool isPressed);
  void setStartDrag();
  void onDragCheck();
  void followPointer();
  void markTarget(MapItem& goal);
  void stopDrag();
  void drop();
  bool liesUnder(Vec2 point) const;

  // map_item_orders.cpp
  void doMove(Ref<proto_map_info> goal);
  void todoGoBattle(Ref<proto_map_info> goal);
  void gatherAt(const proto_map_info& goal);
  void approach(const proto_map_info& goal);

  Handle<Sprite> mapItemLvBg;
  Handle<Label> mapItemName;
  Handle<Label> mapItemState;
  Handle<Label> mapItemLeagueName;
  Handle<Sprite> mapItemLeagueIcon;
  Handle<Label> teamNumLab;
  Handle<Label> lvLab;
  Handle<Sprite> campImg;
  std::string pic;
  std::string stateName;
  bool isCrossActive = false;  ///< In its area camps do not count.
  /// The zoom that the labels are arranged for; 0 when they have changed since.
  float arrangedZoom_ = 0;

  List<ShipIcon> ships_;
  Handle<Node> raderEffect;
  Handle<Node> shieldEffect;
  Handle<Node> battleEffect;
  Handle<Node> eventEffect;
  Handle<Node> myCityImg;
  Handle<Node> chooseImg;
  std::map<int64_t, Handle<Node>> pickResEffectList;  ///< A beam to each fleet that gathers here.

  Vec2 endPosition{0};
  Vec2 heading_{0};
  float moveSpeed = 0;  ///< In map units a second.
  float allDistance = 0;
  float nowDistance = 0;
  Handle<Sprite> nowRoadSprite;

  bool isStartDrag = false;
  std::optional<Vec2> pressedAt_;  ///< Set while the fleet is held, but not yet long enough to be dragged.
  Handle<Sprite> dragRoadSprite;
  Handle<Node> myChooseImg;
  Handle<ItemMapMarkTargetChoose> targetChooseImg;
  Handle<Node> targetPlaceImg;
};

/// No route or beam is drawn longer than this.
float areaDiagonal();

}  // namespace pelundo
