/*
 * Requests the guild's relic overview at start and fills the window once getMemberInfo is called
 * with the reply, since requestData registers no handler of its own. The reply feeds the guild
 * header and one row per member. A tap on a row's position moves the map there and closes the
 * window.
 */
#include "modes/relic/ancient_relic_guild_win.h"

#include "app/amounts.h"
#include "app/constants/map.h"
#include "app/map_location.h"
#include "app/names.h"
#include "app/navigation.h"
#include "app/rows.h"
#include "app/sound.h"
#include "protocol/194_event_huds.h"
#include "protocol/present.h"
#include "protocol/proto_ancient_member_info.h"
#include "protocol/proto_short_guild_info.h"
#include "support/strings.h"
#include "tables/guild_post_config.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

constexpr char kMemberList[] = "memberListBox/memberGridBox/memberList";

}  // namespace

void ItemAncientRelicGuildWinMemberList::initData(Ref<proto_ancient_member_info> member) {
  dataVo = std::move(member);
  setSprite("headImg", dataVo->user_pic);
  // Escaped so that markup characters in a player's name show as text, unlike the [u] tags written
  // on purpose below.
  setText("nameLab", escapeMarkup(IncClass::getUserName(dataVo->short_user_name)));
  setText("jobLab", guild_post_config::GetObj(dataVo->post)->Name());
  setText("powerLab", IncClass::showGrouped(dataVo->power));
  setText("getNumLab", IncClass::showGrouped(dataVo->score));
  setText("positionBt/positionLab", concat("[u]", IncClass::showMapLocationX(static_cast<float>(dataVo->x)), ",",
                                           IncClass::showMapLocationY(static_cast<float>(dataVo->y)), "[/u]"));
  onTap("positionBt", [this] { gotoMap(); });
}

// The row keeps no pointer to its window, so the window is looked up and closed only if it is
// open.
void ItemAncientRelicGuildWinMemberList::gotoMap() {
  IncClass::gotoMoveToMap(MapAreaId::AncientRelic, dataVo->x, dataVo->y);
  if (auto* window = opened<AncientRelicGuildWin>()) window->closeWin();
}

void AncientRelicGuildWin::started() { Net::send(send_get_ancient_guild_info{}); }

void AncientRelicGuildWin::requestData(const ServerData& frame) { handle(frame); }

void AncientRelicGuildWin::getMemberInfo(const recv_get_ancient_guild_info& reply) {
  // Members that the list holds absent share nothing and have no row.
  const auto members = present(reply.user_list);
  // The header shows the sum of the shares and what remains of the guild's power: shares of 3000
  // and 2000 out of 12000 give 5000 used and 7000 left.
  int shared = 0;
  for (const auto& member : members) shared += member->power;
  setSprite("guildImg", concat("league", reply.guild_info->guild_icon_id));
  setText("guildNameLab", reply.guild_info->guild_name());
  setText("useNumLab", IncClass::showGrouped(shared));
  setText("surplusNumLab", IncClass::showGrouped(reply.power - shared));
  setText("haveNumLab", IncClass::showGrouped(reply.delivery_num));
  fillRows<ItemAncientRelicGuildWinMemberList>(get(kMemberList), members);
}

}  // namespace pelundo
