/*
 * Lists the buildings that can be put up in an area and starts the placing of one. started() asks
 * for the list of the area, and the reply first stores the funds and then fills the rows, which
 * read funds, type and map spot back from the window. The type decides what a row offers: 2
 * describes the building and leads to the planet, any other value shows its price and lets it be
 * built. An ordinary building is requested at once, while a portal passes through ManorPortalWin,
 * which sends the request itself.
 */
#include "galaxy/manor/manor_build_win.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/map.h"
#include "app/contracts/dispatch.h"
#include "app/names/guild.h"
#include "app/navigation.h"
#include "app/rows.h"
#include "app/state/world.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/windows.h"
#include "galaxy/manor/building_attributes.h"
#include "galaxy/manor/manor_portal_win.h"
#include "galaxy/manor/placing.h"
#include "protocol/192_manor_buildings.h"
#include "protocol/present.h"
#include "protocol/proto_planet_info.h"
#include "tables/planet_config.h"
#include "texts/galaxy/manor_buildings.h"
#include "texts/results/guild.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr char kInfoBox[] = "infoBox";
constexpr char kNeedBox[] = "needBox";
/// The boxes inside a row that scroll by themselves. A cover over each hands a drag to the box, and what the box does
/// not take to the list, so that a drag inside a row also scrolls the list.
struct InnerScroll {
  const char* cover;
  const char* view;
};
constexpr InnerScroll kInnerScrolls[] = {{"infoBox/infoListBox/container", "infoBox/infoListBox/infoListGridBox"},
                                         {"infoBox/attrListBox/container", "infoBox/attrListBox/attrListGridBox"}};

// Rows reach their window through its Instance, which is dereferenced untested, so this may be
// called only while the list window exists.
ManorBuildWin& window() { return *ManorBuildWin::Instance; }

// Each position in the offer counts as one building already placed: three positions with a maximum
// of five read "3/5" in the row.
int placedCount(const proto_planet_build_info& offer) { return offer.posi_list.size(); }

}  // namespace

void ItemManorBuildWinBuildList::initData(Ref<proto_planet_build_info> offer) {
  dataVo = std::move(offer);
  mapResConfigVo = map_res_config::GetObj(dataVo->map_res_id);
  planetBuildConfigVo =
      planet_build_config::findFirst([&](const auto& row) { return row.Map_Res_Id == dataVo->map_res_id; });
  // A building without a planet_build_config row of its own borrows row 0, for its picture here
  // and for the portal's ContinueTime in build().
  if (!planetBuildConfigVo) planetBuildConfigVo = planet_build_config::GetObj(0);
  const int money = window().nowManorMoney;

  const Handle<Sprite> picture = get<Sprite>("needBox/buildImg");
  picture->setSprite(planetBuildConfigVo->Pic);
  picture->useNativeSize();
  setText("needBox/lvLab", IncClass::showLevel(dataVo->lv));
  const Handle<Label> cost = get<Label>("needBox/needManorMoneyLab");
  cost->setText(IncClass::showGroupedOf(money, dataVo->make_money));
  cost->setColor(money < dataVo->make_money ? ColorType::RedColor : ColorType::NoColor);
  setText("needBox/needTimeLab", IncClass::secondToTime(dataVo->make_time));
  setText("infoBox/infoListBox/infoListGridBox/infoLab", mapResConfigVo->Res_Introduce());
  setText("nameLab", mapResConfigVo->Name());
  setText("buildNumLab", concat(placedCount(*dataVo), "/", dataVo->max_build_num));

  // Sets which box is in front at first; a tap on the row can still turn it over in either type.
  const bool isPlacing = window().type != 2;
  setActive(kNeedBox, isPlacing);
  setActive("buildBt", isPlacing);
  setActive("buildNumLab", isPlacing);
  setActive(kInfoBox, !isPlacing);
  setActive("goBt", !isPlacing);
  drawBuildAttributes(get("infoBox/attrListBox/attrListGridBox/attrList"), *dataVo, mapResConfigVo->Map_Sort_Id);

  onTap(node(), [this] { switchBoxes(); });
  onTap("buildBt", [this] { build(); });
  onTap("goBt", [this] { gotoPlanet(); });
  for (const InnerScroll& inner : kInnerScrolls) {
    Node& cover = *get(inner.cover);
    cover.attach<DragScroll>(get(inner.view)->component<ScrollView>());
    cover.attach<DragScroll>(window().buildListGridBox);
  }
}

void ItemManorBuildWinBuildList::switchBoxes() {
  // Both boxes are set from the state of one, so exactly one of them is showing after each tap.
  const bool showsNeeds = get(kNeedBox)->active();
  setActive(kInfoBox, showsNeeds);
  setActive(kNeedBox, !showsNeeds);
}

void ItemManorBuildWinBuildList::build() {
  ManorBuildWin& list = window();
  // With a maximum of five, the fifth building still passes at four placed and a sixth is refused
  // at five. Both refusals return before closeWin(), so the list stays open for another choice.
  if (placedCount(*dataVo) >= dataVo->max_build_num) {
    return IncClass::tipTextWin(Inter(text::BuildingLimitReached, mapResConfigVo->Name()));
  }
  if (list.nowManorMoney < dataVo->make_money) return IncClass::tipTextWin(text::BuildFundsShort);
  if (mapResConfigVo->Map_Sort_Id == MapItemSort::ManorPortal) {
    // A portal still lacks its far end, so nothing is sent yet. The spot, the building and its
    // standing time are copied over because this list closes right afterwards.
    openWindow<ManorPortalWin>([&](ManorPortalWin& portal) {
      portal.mapResId = dataVo->map_res_id;
      portal.destroyTimeNum = planetBuildConfigVo->ContinueTime;
      portal.mapAreaId = list.mapAreaId;
      portal.mapX = list.mapX;
      portal.mapY = list.mapY;
    });
  } else {
    sendMakePlanetBuild(send_make_planet_build{
        .map_area_id = list.mapAreaId, .map_res_id = dataVo->map_res_id, .x = list.mapX, .y = list.mapY});
  }
  list.closeWin();
}

void ItemManorBuildWinBuildList::gotoPlanet() {
  // The planet is read from the open planet window, so the move comes before that window is closed
  // below. With no planet there, the windows just close.
  if (auto* planetWin = opened<IManorWin>(); planetWin && planetWin->nowVo) {
    const proto_planet_info& planet = *planetWin->nowVo;
    IncClass::gotoMoveToMap(planet_config::GetObj(planet.id)->Map_Area_Id, planet.x, planet.y);
    Windows::close(WinName::CivilizationMapWin);
  }
  window().closeWin();
  Windows::close(WinName::ManorWin);
  Windows::close(WinName::LeagueWin);
}

void ManorBuildWin::created() {
  // Taken once, so a building goes to the area that was shown when the list opened, even if the
  // map moves on.
  mapAreaId = Common::mapAreaId;
  buildListGridBox = get("buildListBox/buildListGridBox")->component<ScrollView>();
  buildList = get("buildListBox/buildListGridBox/buildList");
}

void ManorBuildWin::started() {
  // The planet may lie in another area than the one on the map, so the descriptive list replaces
  // the area before asking.
  if (type == 2) mapAreaId = areaOfList();
  Net::send(send_get_planet_build_list{.map_area_id = mapAreaId});
}

int ManorBuildWin::areaOfList() const {
  const auto* planetWin = opened<IManorWin>();
  // Without a planet window or its record, the area taken in created() stays in force.
  if (!planetWin || !planetWin->nowVo) return mapAreaId;
  return planet_config::GetObj(planetWin->nowVo->id)->Map_Area_Id;
}

void ManorBuildWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_get_planet_build_list& reply) { showList(reply); });
}

void ManorBuildWin::showList(const recv_get_planet_build_list& reply) {
  // Must come before the rows are filled, since each row's initData() reads the funds to colour
  // its price.
  nowManorMoney = reply.league_money;
  fillRows<ItemManorBuildWinBuildList>(buildList, present(reply.build_list));
}

}  // namespace pelundo
