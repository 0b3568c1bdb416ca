#pragma once

#include <vector>

#include "app/contracts/base.h"
#include "app/window.h"
#include "support/ref.h"
#include "ui/pinch_zoom.h"

namespace pelundo {

class Build;
class Sprite;
class SysWin;
struct proto_build_info;
struct proto_wreckage_info;
struct recv_build_up;

/// The root of the scene "City". It brings up the base and the HUD, which both outlive it.
class CityModule final : public PlainWindow<CityModule> {
  void started() override;
};

/// The player's base: its buildings, tower slots and wreckage on a ground that pans and zooms, and the fan of buttons
/// over the chosen building. It is made once, and hides while another scene is shown.
class CityWin final : public PlainWindow<CityWin>, public ICityWin {
 public:
  /// Returns to the base from another scene.
  void initData() override;
  /// Asks for all buildings again.
  void refreshData() override;
  void requestData(const ServerData& frame) override;

  /// 1 draws the attack range of every tower; any other value removes them.
  void showTowerRange(int isShow);

  void hideBuildButtonList() override;
  std::vector<InPlay> inPlayOnGround() const override;
  Vec2 glideTarget(const Node& place, float below) const override;
  /// For the building whose buttons are open, this closes them.
  void openBuildButtonGroup(IBuild& build) override;
  /// Does what the group's button, or the entrance, of this name does.
  void openWin(std::string_view controlName);

  Handle<Node> effectPanel;  ///< Lies over the HUD, for what flies there.
  Handle<Node> buildButtonGrid;

 private:
  static constexpr float kLeastZoom = 0.6F;

  // city_win.cpp
  void created() override;
  void started() override;
  /// The raids kept for this base go with it, as when the player goes back to the login.
  void destroyed() override;
  void addBuildings();
  void addTowerSlots();
  void addWreckageSlots();
  void addWalkway(std::string_view templateName, Vec2 from, Vec2 to);
  void showBackground();

  // city_win_records.cpp
  void mergeBuildList(const List<Ref<proto_build_info>>& records);
  void mergeBuilding(const Ref<proto_build_info>& record);
  void mergeTowerKind(const Ref<proto_build_info>& kind);
  void finishMerge();
  void startUpgrade(const recv_build_up& reply);
  void showWreckage(const List<Ref<proto_wreckage_info>>& pieces);
  /// The raids kept while the base was hidden or closed, told now that it shows.
  void tellHeldAttacks();

  // city_win_buttons.cpp
  void bindButtons();
  void openBuildButtonGroup2(Node& kiosk);
  void openFortressWin(Build& slot);
  void showGroup(const List<std::string_view>& buttons, const Node& owner);
  void showJobButtons(bool isUpgrading);
  void spreadButtons();
  void showHints(const Build& build);
  void quickFinish();
  void askToCancel();
  void askToRemoveTower();

  // city_win_camera.cpp
  void onUpdate() override;
  void onLateUpdate() override;
  void followZoom();
  void applyZoom();
  void keepGroundAboveFoot();
  /// The next frame weighs the ground's framing again.
  void reframe() { framedFor = Vec2(0); }
  Vec2 groundShiftFor(float height) const;
  float sideShiftFor(float width, Vec2 shift) const;
  void keepCountdownsClearOfHud(const SysWin& hud);
  void keepNamesClearOfColumns(const SysWin& hud);

  Handle<Node> dragLayer;
  Handle<Sprite> cityBg;
  Handle<Node> buildButtonList;
  Handle<Build> nowBuild;  ///< The building whose buttons are open.
  PinchZoom zoom{PinchZoom::Measure::Scale, kLeastZoom, 1};
  bool isFirstLoad = true;
  /// How far the ground was moved for the screen's height beyond the design's, and so that no name is cut at its sides.
  Vec2 groundShift{0};
  /// The screen's size that the ground was framed for. The framing stays while the player looks at the base, whatever
  /// its names say as buildings rise or appear, and is weighed again only when the screen changes its size, once the
  /// buildings' list is in as the base opens, and as it returns from another scene.
  Vec2 framedFor{0};
  bool isChoosingButtons = false;
  /// The names moved aside from the HUD's columns, and by how far.
  struct SteppedName {
    Handle<Node> name;
    Vec2 step{0};
  };
  std::vector<SteppedName> namesStepped;
};

/// The point of the ground that is in the middle of the screen when the base first opens.
inline constexpr Vec2 kBaseCentre{-190, 500};

}  // namespace pelundo
