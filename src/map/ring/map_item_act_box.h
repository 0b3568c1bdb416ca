#pragma once

#include "app/view.h"
#include "support/ref.h"

namespace pelundo {

class MapItem;
struct proto_map_info;

/// The action ring: the buttons that fan out under the selected object, which is Common::nowMapItem, or under an empty
/// spot. Attacks fill the battle context in Common and go on in the dispatch window.
class MapItemActBox final : public View {
 public:
  /// Without an object it is for the spot (moveX, moveY).
  void show(Handle<MapItem> item);
  void hideActBox();
  bool isOn(const MapItem& item) const { return object_.get() == &item; }
  /// One of the shown buttons, or a name of the object that it is open over, lies over this box on screen.
  bool covers(const Rect& box) const;

  /// Asks what moving the city to this place costs; the map hands the answer to `setMoveCost`.
  static void askMoveCost(Vec2 place);
  void setMoveCost(int particle);
  /// Asks to jump the city to the spot, for an item or for money.
  void sendFly(bool isMoney) const;

  // The last empty spot that was tapped, in map units.
  int moveX = 0;
  int moveY = 0;

 private:
  void onCreate() override;
  Vec2 spot() const { return Vec2(moveX, moveY); }

  void showInfo();
  void postLocation();
  void savePosition();
  void tearDown();

  // act_box_attack.cpp
  void attack();
  void attackInRelic(const Handle<MapItem>& item);
  void attackInBossArea(const Handle<MapItem>& item);
  void orderModeFleet(MapItem& fleet, const Handle<MapItem>& item, bool asksAboutShield);
  void stationFleet();
  void chant(bool isFlying);

  // act_box_travel.cpp
  void moveCity();
  void moveWithinHome();
  void moveThroughGate(const proto_map_info& gate);
  void moveToNeighbour();
  void sendMoveToSpot();
  void fly();
  static void goThroughGate();

  /// Windows that open over the ring clear Common::nowMapItem, so each button puts this back there.
  Handle<MapItem> object_;
  int moveCityNeedParticle = 0;  ///< 0 until the server has named the cost.
};

}  // namespace pelundo
