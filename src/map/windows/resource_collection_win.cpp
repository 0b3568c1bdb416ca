/*
 * Shows the chosen resource point and leads to it on the map or to sending a fleet there. Name,
 * place and picture come from the map object at once, while the amount left arrives later with the
 * probe's report.
 */
#include "map/windows/resource_collection_win.h"

#include "app/amounts.h"
#include "app/map_location.h"
#include "app/map_names.h"
#include "app/navigation.h"
#include "map/windows/map_target.h"
#include "protocol/128_map_info.h"
#include "tables/map_area_config.h"
#include "tables/map_res_config.h"

namespace pelundo {
namespace {

const char* pictureOfDeposit(int sortId) {
  // Sorts other than Metal and Particle share the third picture.
  if (sortId == MapItemSort::Metal) return "Img_Type_1";
  return sortId == MapItemSort::Particle ? "Img_Type_2" : "Img_Type_3";
}

}  // namespace

void ResourceCollectionWin::started() {
  dataVo = chosenObject();
  if (!dataVo) return closeWin();
  onTap("positionBox/positionLab", [this] { gotoMap(); });
  onTap("collectBt", [this] { openWarWin(); });

  const Vec2 place = placeOf(*dataVo);
  setText("titleLab", map_res_config::GetObj(dataVo->res_id)->Name());
  setText("positionBox/positionLab",
          concat("[u]", IncClass::placeTextAt(map_area_config::GetObj(dataVo->map_area_id)->Name(), place.x, place.y),
                 "[/u]"));
  if (isResourcePoint(dataVo->sort_id)) setSprite("typeImg", pictureOfDeposit(dataVo->sort_id));
  probe(*dataVo);
}

void ResourceCollectionWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_map_ui_probe_map_info& report) {
    setText("numBox/numLab", IncClass::showGrouped(report.now_num));
  });
}

void ResourceCollectionWin::openWarWin() {
  // The target has to be set before the dispatch window opens.
  aimDispatchAt(*dataVo, IncClass::getUserName(dataVo));
  openAttackDispatch();
  closeWin();
}

void ResourceCollectionWin::gotoMap() {
  // The object's x and y are passed unscaled, unlike a bookmark's grid cells.
  IncClass::gotoMoveToMap(dataVo->map_area_id, dataVo->x, dataVo->y);
  closeWin();
  IncClass::closeAllWin();
}

}  // namespace pelundo
