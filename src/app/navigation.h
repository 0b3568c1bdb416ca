#pragma once

#include <cstdint>

namespace pelundo {

class IBuild;
class Node;

/// Leading the player to a building of the base or a place on the map. A target that needs another scene waits in
/// Common until that scene has loaded.
namespace IncClass {

/// The base's building with this build_config id, or null.
IBuild* findBuild(int buildId);
/// Goes to the base, and there to the building.
void openBuildLvBox(int buildId);
/// Completes a pending go-to. The base and the map call it once they have placed their objects.
void autoOpenWin();
/// Glides the base's view onto the building.
void gotoCityBuildPosition(IBuild& build);
/// Glides the base's view onto a place on its ground, with what hangs `below` pixels beneath it on the screen.
void gotoCityPosition(const Node& place, float below = 0);
/// Glides there, then opens the building's buttons or, when it is not built yet, hints the button that builds it.
void guideToBuild(IBuild& build);

/// Asks the server for the objects of Common::mapAreaId.
void getMapResList();
/// Shows another area, going to the map when it is not open.
void jumpMapAreaById(int areaId);
/// Shows the HUD that belongs to Common::mapAreaId.
void checkShowSysWin();
/// To an object on the map. The width of the last argument tells this form from the next.
void gotoMoveToMap(int areaId, int mapSortId, std::int64_t mapId);
/// To a point, in map units.
void gotoMoveToMap(int areaId, int mapX, int mapY);
/// Asks the server where the task's target is; its answer moves the map.
void findTaskMapRes(int taskId);
/// Leads the player to where a task of this kind is done or, false, tells that nothing leads there yet.
bool gotoTask(int taskSortId, int toolId, int taskId);

/// The ancient relic event of the active list runs now: strictly after its start and before its end.
bool isRelicEventRunning();

}  // namespace IncClass
}  // namespace pelundo
