#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/battle_codes.h"
#include "battle/shots/cache.h"
#include "engine/node.h"

namespace pelundo {

class ActionPlayer;
class Rig;
struct proto_battle_army_info;
struct proto_battle_eff_info;

/// The space in which a battle is played back: its units, and the layers that they and their shots are drawn on.
/// The scene derives from it and supplies the camera and the HUD, which is all that the units know of either.
class BattleField {
 public:
  virtual ~BattleField() = default;

  // The owner sets the layers once. Units and effects share one space, that of the map.
  Handle<Node> mainLayer;  ///< Shaken by explosions.
  Handle<Node> rigLayer;
  Handle<Node> effectLayer;

  float mapWidth = 0;
  float mapHeight = 0;
  float miniMapScaleX = 1;
  float miniMapScaleY = 1;
  std::int64_t userCamps = 0;
  int battleType = 0;  ///< The server's.

  /// Changed only by `enlist` and `unlist`.
  List<Handle<Rig>> allRigList;
  List<Handle<Rig>> myRigList;
  List<Handle<Rig>> enemyRigList;

  Cache cache{*this};
  /// Plays the server's records. It exists from `openField` to `closeField`.
  Handle<ActionPlayer> actions;

  /// Empties the field and starts the fire queue. The layers must be shown.
  void openField();
  /// Stops the playback, and destroys every unit and effect.
  void closeField();
  /// The fixed step of every unit.
  void moveRigs();

  /// A new unit from its template: filled from the record, armed, in its formation and listed.
  Handle<Rig> addRig(std::string_view templateName, const proto_battle_army_info& record);
  /// Takes the unit out of every list, its leader's and its caller's too.
  void unlist(Rig& rig);

  Handle<Rig> selectRig(int id) const;
  Handle<Rig> selectRigByArmyId(std::int64_t armyId) const;
  /// The units that were called in together, and fall together.
  List<Handle<Rig>> selectRigListByTeamId(int teamLeaderId) const;

  /// A copy of an effect's template on the effect layer, or under `parent`. A missing one is reported and left out.
  Handle<Node> addEffect(std::string_view name, Vec2 position);
  Handle<Node> addEffect(std::string_view name, Node& parent);
  /// The effect of a skill on an area of the map, for as long as it lasts.
  void addMapEffect(const proto_battle_eff_info& effect);
  /// A unit's name as it stands on the screen now.
  struct NamePlate {
    const Rig* rig;
    Rect box;
  };
  /// The names shown over the units this frame, lowest on the screen first, which damage numbers keep clear of.
  const std::vector<NamePlate>& shownNames();
  /// The places among `shownNames()`, lowest first, of the names that may come within `margin` of `box`, where it is
  /// or anywhere straight above it: all that a rising number may meet. Good until it is asked again.
  std::span<const std::uint32_t> namesNear(const Rect& box, float margin);
  /// Whether a shown name other than `rig`'s comes within `margin` of `box` where it is now, looking only through the
  /// names at its height across its columns. A box that is not a number may meet anything.
  bool nameMeets(const Rect& box, float margin, const Rig* rig);
  /// The damage numbers placed so far in this frame, each with its unit, in the order of the units' late updates.
  /// A unit's numbers keep clear of those before them and then join them.
  std::vector<NamePlate>& numbersPlaced();
  /// Counts a unit's name while it is in the tree, so that a frame that shows no name need not look through the units.
  void watchName(Node& name);

  /// Starts a clip, unless it was started a moment ago: a broadside is one sound, not fifty.
  void playSound(std::string_view name);
  /// `amount` is in world units.
  void shakeScreen(float amount, float seconds);
  void cameraShakeOver();

  // What the units ask of the scene.
  virtual void getRewardRes(float gameMoney, float particle, float metal, Handle<Rig> target) = 0;
  virtual void mapMoveTo(Vec2 point, float seconds) = 0;
  virtual void setIsLookViewBattle(bool isLook) = 0;
  virtual void battleOverGetReport(std::int64_t battleId, bool isIndex) = 0;

 private:
  void enlist(Rig& rig, const proto_battle_army_info& record);
  /// The column of `nameColumns_` that `x` lies in; the first and the last reach on beyond the screen.
  std::size_t columnOf(float x) const;

  std::unordered_map<int, Handle<Rig>> rigsById_;
  std::vector<NamePlate> shownNames_;
  std::int64_t shownNamesFrame_ = -1;
  std::vector<NamePlate> numbersPlaced_;
  std::int64_t numbersPlacedFrame_ = -1;
  /// For each column of the screen, the places of the shown names that reach into it; and the height of the tallest.
  /// With a name over every fleet, every number of every unit looked through all of them at every frame.
  std::vector<std::vector<std::uint32_t>> nameColumns_;
  float tallestName_ = 0;
  std::vector<std::uint32_t> namesNear_, merged_;
  /// The units' names in the tree, shown or not; shared with what counts them, which may outlive the field.
  std::shared_ptr<int> namesInTree_ = std::make_shared<int>(0);
  std::vector<Handle<Rig>> moving_;
  std::map<std::string, double, std::less<>> soundFreeAt_;
};

bool isLiveBattle();
bool isReplay();

}  // namespace pelundo
