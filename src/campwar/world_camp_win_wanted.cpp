// The bounty list of the camp window: players of the other camps, what taking them pays, and the way to them.

#include "app/amounts.h"
#include "app/dialogs.h"
#include "app/map_location.h"
#include "app/names.h"
#include "app/names/campwar.h"
#include "app/navigation.h"
#include "app/rows.h"
#include "app/windows.h"
#include "campwar/world_camp_win.h"
#include "config/texts.h"
#include "protocol/181_world_camps.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_wanted_info.h"
#include "protocol/proto_world_camp_user_info.h"
#include "support/strings.h"
#include "texts/campwar/world_camp_win.h"
#include "ui/grid.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr std::string_view kWantedGrid = "wantedListBox/AnchorCenter/wantedListBox/wantedListGridBox/wantedList";

}  // namespace

void WorldCampWin::bindWanted() {
  onTap("wantedBt", [this] { showWantedListBox(); });
  onTap("wantedListBox/AnchorTopLeft/closeBt", [this] { hideWantedBox(); });
  onTap("wantedListBox/AnchorTopLeft/helpBt", [this] { openHelpWin(); });
}

void WorldCampWin::hideWantedBox() { setActive("wantedListBox", false); }

/// The help of the box that holds the help button's corner.
void WorldCampWin::openHelpWin() {
  // The button's parent is AnchorTopLeft and the parent of that is wantedListBox, so
  // "wantedListBox" is the name passed on. Moving the button to another depth would change which
  // help opens.
  IncClass::showHelpWin(getWinName(), get("wantedListBox/AnchorTopLeft/helpBt")->parent()->parent()->name());
}

void WorldCampWin::showWantedListBox() {
  // The box opens at once, without waiting for the reply; until offerReward runs it shows whatever
  // rows it held before.
  setActive("wantedListBox", true);
  Net::send(send_get_world_camp_user_reward{});
}

void WorldCampWin::offerReward(const recv_get_world_camp_user_reward& reply) {
  // Entries that the list holds absent, or that name no player, are left out.
  const auto entries = reply.user_list.filter([](const auto& entry) { return entry && entry->user_info; });
  // Counts the filtered entries, so the tip also shows when the reply held nothing but unusable
  // ones.
  setActive("wantedListBox/AnchorCenter/noTipsBox", entries.empty());
  auto grid = get(kWantedGrid);
  grid->destroyChildren();
  // Each row gets its own entry and the whole filtered list, which is the same set of players as
  // the rows on show.
  for (const auto& entry : entries) addRow<ItemWorldCampWinWantedList>(grid, entry, entries);
  get<Grid>(kWantedGrid)->reposition();
}

void ItemWorldCampWinWantedList::initData(Ref<proto_world_camp_user_info> entry,
                                          List<Ref<proto_world_camp_user_info>> all) {
  dataVo = std::move(entry);
  wantedVos = std::move(all);
  worldCampConfigVo = world_camp_config::GetObj(dataVo->world_camp_id);
  auto campImg = get<Sprite>("worldCampImg");
  campImg->setSprite(worldCampConfigVo->CampSmallImg);
  // Comes after the picture is set, since the size is to follow the new picture.
  campImg->useNativeSize();

  // Used without a check because offerReward lets no entry through that lacks its user_info. The
  // reference stays good as long as dataVo holds the entry.
  const auto& player = *dataVo->user_info;
  // A picture name that the atlas lacks draws nothing rather than a stranger's choice of sprite.
  setSprite("infoBox/userImg", player.user_pic);
  setText("infoBox/userName", IncClass::getUserName(player.short_user_name));
  // A guild id of 0 means no guild. The icon sits below the name's label, so hiding the label
  // hides both, and neither needs to be filled.
  const bool hasGuild = player.short_guild_info->guild_id > 0;
  setActive("infoBox/userLeagueNameLab", hasGuild);
  if (hasGuild) {
    setText("infoBox/userLeagueNameLab", IncClass::getGuildName(player.short_guild_info));
    setSprite("infoBox/userLeagueNameLab/leagueIconImg", concat("league", player.short_guild_info->guild_icon_id));
  }
  setText("infoBox/battlePointNumLab", IncClass::showGrouped(player.power));
  setText("infoBox/moneyNumLab", concat("+", dataVo->world_camp_money));
  // The money is that of the wanted player's camp, not of the viewer's: for a player of camp 2 the
  // icon is "CampMoney2".
  setSprite("infoBox/moneyNumLab/iconImg", concat("CampMoney", dataVo->world_camp_id));
  setText("infoBox/fameNumLab", Inter(text::CampFameGain, concat("+", dataVo->world_camp_good_num)));
  // The reply gives only the area's id, so its name is looked up in the table and joined with the
  // coordinates.
  setText("infoBox/goBt/positionLab",
          concat("[u]",
                 IncClass::placeTextAt(map_area_config::GetObj(player.area_id)->Name(), static_cast<float>(player.x),
                                       static_cast<float>(player.y)),
                 "[/u]"));
  onTap("infoBox/goBt", [this] { gotoMap(); });
}

void ItemWorldCampWinWantedList::gotoMap() {
  const auto& player = *dataVo->user_info;
  // The journey is started before the close, because this row and its data belong to the window
  // being closed.
  IncClass::gotoMoveToMap(player.area_id, player.x, player.y);
  Windows::close(WinName::WorldCampWin);
}

}  // namespace pelundo
