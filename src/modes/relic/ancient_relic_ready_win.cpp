/*
 * Runs the guild's ready room, where power shares and the start block are set before the relic
 * event. Opening requests the member list, whose reply rebuilds the rows and totals; later pushes
 * update a single member, the start block or both. Share buttons only send a wish to the server,
 * and the row changes when the push comes back. Each change ends in chooseInitArea(0), which
 * redraws the totals.
 */
#include "modes/relic/ancient_relic_ready_win.h"

#include <algorithm>

#include "app/amounts.h"
#include "app/constants/battle.h"
#include "app/constants/guild.h"
#include "app/names.h"
#include "app/names/war.h"
#include "app/navigation.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/windows.h"
#include "protocol/193_relic_sign_up.h"
#include "protocol/present.h"
#include "protocol/proto_ancient_member_info.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"
#include "tables/guild_post_config.h"
#include "tables/help_win_config.h"
#include "tables/map_area_block_config.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

constexpr int kShareStep = 5000;
constexpr char kSetBox[] = "setBox/";
constexpr char kMemberList[] = "memberBox/memberGridBox/memberList";

}  // namespace

void ItemAncientRelicReadyWinMemberList::initData(Ref<proto_ancient_member_info> member, AncientRelicReadyWin* owner) {
  dataVo = std::move(member);
  room = owner;
  onClick("addBt", [this] { setPower(true); });
  onClick("rdsBt", [this] { setPower(false); });
  refresh();
}

void ItemAncientRelicReadyWinMemberList::refresh() {
  // Only the guild's head may change shares, and only until the event runs; everyone else sees the
  // rows without buttons.
  const bool canShare = !_isStart && Common::userVo->guild_post == LeaguePost::Head;
  setActive("addBt", canShare);
  setActive("rdsBt", canShare);
  if (const auto post = guild_post_config::GetObj(dataVo->post)) setText("jobLab", post->Name());
  setSprite("headImg", dataVo->user_pic);
  setText("nameLab", escapeMarkup(IncClass::getUserName(dataVo->short_user_name)));
  setText("numLab", dataVo->power < 1 ? std::string("-") : IncClass::showGrouped(dataVo->power));
}

void ItemAncientRelicReadyWinMemberList::setPower(bool isRaise) {
  playButtonSound();
  const int share = dataVo->power;
  // A raise is capped by the free power, a cut by zero. With 3000 free, a share of 12000 asks for
  // min(17000, 15000) = 15000; lowering a share of 3000 asks for max(-2000, 0) = 0.
  const int wanted =
      isRaise ? std::min(share + kShareStep, share + room->freePower()) : std::max(share - kShareStep, 0);
  Net::send(send_set_ancient_user_power{.user_id = dataVo->user_id, .power = wanted});
}

void AncientRelicReadyWin::created() {
  onClick(concat(kSetBox, "leftBt"), [this] { chooseInitArea(-1); });
  onClick(concat(kSetBox, "rightBt"), [this] { chooseInitArea(1); });
  onClick("signUpBt", [this] { openWarWin(); });
}

void AncientRelicReadyWin::started() {
  const auto help = help_win_config::findFirst([&](const auto& row) { return row.Win_Name == getWinName(); });
  // The table holds line breaks as a backslash followed by n, which are turned into real ones
  // here.
  if (help) setText("infoListBox/infoListGridBox/infoLab", replaceAll(help->Help_Info(), "\\n", "\n"));
  // Read before the list is requested, because getInfo copies this flag into each new row.
  _isStart = IncClass::isRelicEventRunning();
  setActive(concat(kSetBox, "leftBt"), !_isStart);
  setActive(concat(kSetBox, "rightBt"), !_isStart);
  Net::send(send_get_ancient_member_list{});
}

void AncientRelicReadyWin::closing() { Net::send(send_out_ancient{}); }

void AncientRelicReadyWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_ancient_member_list& reply) { getInfo(reply); },
      [this](const recv_ref_ancient_member_info& push) { refreshMemberInfo(push); });
}

void AncientRelicReadyWin::openWarWin() {
  playButtonSound();
  // Set before the window opens, so that the battle type is already in place when it starts.
  Common::battleTypeClient = BattleType::AncientRelic;
  openWindow(WinName::WarWin);
}

void AncientRelicReadyWin::getInfo(const recv_get_ancient_member_list& reply) {
  blockIdVos.clear();
  for (const auto id : reply.block_id_list) blockIdVos.push_back(id);
  _nowChooseBlockId = reply.block_id;
  allPower = reply.power;
  nowUsePower = 0;
  // Members that the list holds absent are left out of the shares and the rows.
  const auto members = present(reply.user_list);
  for (const auto& member : members) nowUsePower += member->power;
  chooseInitArea(0);
  setActive("noMemberTips", members.empty());
  // The handles are dropped together with their nodes, so a later push searches only the rows of
  // the newest list.
  memberItemList.clear();
  get(kMemberList)->destroyChildren();
  for (const auto& member : members) {
    const auto row = addTemplate(className<ItemAncientRelicReadyWinMemberList>(), get(kMemberList))
                         ->attach<ItemAncientRelicReadyWinMemberList>();
    // Must precede initData, whose refresh reads the flag to decide whether the share buttons
    // show.
    row->_isStart = _isStart;
    row->initData(member, this);
    memberItemList.push_back(row);
  }
}

// A push may carry a member, a block or both, each marked by an id above 0. A member without a row
// leaves the shares untouched.
void AncientRelicReadyWin::refreshMemberInfo(const recv_ref_ancient_member_info& push) {
  if (push.user_id > 0) {
    const auto row = memberItemList.find([&](const auto& each) { return each->dataVo->user_id == push.user_id; });
    if (row) {
      row->dataVo->power = push.power;
      // The total is summed anew from the rows after the new share is stored, so a repeated push
      // cannot count twice.
      nowUsePower = 0;
      for (const auto& each : memberItemList) nowUsePower += each->dataVo->power;
      row->refresh();
    }
  }
  if (push.block_id > 0) _nowChooseBlockId = push.block_id;
  chooseInitArea(0);
}

// With no blocks listed it returns at once, and the totals are not redrawn either. A real step
// needs the guild right to set the start block; without it nothing is sent or redrawn.
void AncientRelicReadyWin::chooseInitArea(int step) {
  if (blockIdVos.empty()) return;
  if (step != 0) {
    playButtonSound();
    if (!IncClass::checkLeaguePower(Common::userVo->guild_post, LeaguePower::SetAncientRelicInitArea, false)) return;
    // The first and last ids serve as limits and ids between them are stepped one by one, so the
    // list has to be ascending and without gaps. With ids 3 to 8, a step left from 3 stays at 3,
    // and a step right from 7 gives 8.
    if (step < 0 && blockIdVos.front() < _nowChooseBlockId) --_nowChooseBlockId;
    if (step > 0 && _nowChooseBlockId < blockIdVos.back()) ++_nowChooseBlockId;
    // Sent also when the id stayed, so that the server confirms the block it holds.
    Net::send(send_set_ancient_area_block{.block_id = static_cast<int8_t>(_nowChooseBlockId)});
  }
  if (const auto block = map_area_block_config::GetObj(_nowChooseBlockId)) {
    setText(concat(kSetBox, "areaNameLab"), block->Block_Name());
  }
  setText(concat(kSetBox, "maxNumLab"), IncClass::showGrouped(allPower));
  setText(concat(kSetBox, "useNumLab"), IncClass::showGrouped(nowUsePower));
  setText(concat(kSetBox, "surplusNumLab"), IncClass::showGrouped(allPower - nowUsePower));
}

}  // namespace pelundo
