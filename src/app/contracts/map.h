#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/contract.h"
#include "app/view.h"
#include "support/ref.h"

namespace pelundo {

namespace WinName {
inline constexpr std::string_view Map = "Map";
inline constexpr std::string_view GatherInfoWin = "GatherInfoWin";
inline constexpr std::string_view NearMapWin = "NearMapWin";
}  // namespace WinName

struct proto_map_info;
struct recv_planet_build_atk_team;

/// The part of a map object that earlier folders see. MapItem derives from it.
class IMapItem : public View {
 public:
  virtual void initData(Ref<proto_map_info> data) = 0;
  /// Recolours the range marks by friend or foe.
  virtual void refreshColor() = 0;
  virtual void sendFire(const recv_planet_build_atk_team& shot) = 0;

  int64_t id = 0;
  int sortId = 0;
  int worldCampId = 0;
  Ref<proto_map_info> dataVo;
};

/// The service that shows Common::allMapItemVos to folders that do not know MapItem.
struct IMapItems : Contract {
  virtual std::vector<IMapItem*> all() = 0;
};

/// The objects on screen; do not keep the result beyond the frame.
std::vector<IMapItem*> allMapItems();

/// The world map scene.
struct IMap : Contract {
  static constexpr auto window = WinName::Map;
  /// Applies Common::mapSize.
  virtual void mapChange() = 0;
  virtual void moveToCity() = 0;
  virtual bool moveToTarget(int64_t id, int sortId, bool isLock) = 0;
  virtual void moveToXY(float x, float y) = 0;
  /// Drops the objects, routes and action ring on screen, and makes the next area data load as a first one.
  virtual void clearArea() = 0;

  int nowMapX = 0;  ///< The centre of the view, in map units.
  int nowMapY = 0;
};

/// The list of what is near, which follows the area's objects while it is open.
struct INearMapWin : Contract {
  static constexpr auto window = WinName::NearMapWin;
  virtual void refreshData(Ref<proto_map_info> object) = 0;
  virtual void deleteMapItem(int64_t id, int sortId) = 0;
};

struct IGatherInfoWin : Contract {
  static constexpr auto window = WinName::GatherInfoWin;
  /// Asks for the fleets that gather at this planet.
  virtual void initData(int planetId) = 0;
};

}  // namespace pelundo
