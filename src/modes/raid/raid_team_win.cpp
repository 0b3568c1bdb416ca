/*
 * Builds the team raid hall and keeps its lists in step with the server. Opening it sends one
 * request for the hall; that answer fills the kinds, and choosing a kind asks for its rooms, which
 * later pushes merge into the rows already shown. Creating, joining, the shop and the invitation
 * settings each send their own request, and requestData hands the answers to the method that
 * redraws that part. A shared count of reward attempts decides whether joining or creating asks
 * for confirmation first. Two countdowns, for the reward and for the shop, ask the server again
 * when they run out.
 */
#include "modes/raid/raid_team_win.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/contracts/modes.h"
#include "app/dialogs.h"
#include "app/goods.h"
#include "app/item_goods.h"
#include "app/names.h"
#include "app/names/war.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "modes/raid/difficulties.h"
#include "protocol/186_raid_hall.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_index_fb_info.h"
#include "protocol/proto_index_fb_type_info.h"
#include "protocol/proto_room_info.h"
#include "protocol/proto_room_user_info.h"
#include "protocol/proto_set_fb_info.h"
#include "protocol/proto_set_team_info.h"
#include "protocol/proto_shop_info.h"
#include "protocol/proto_user_info.h"
#include "tables/fb_config.h"
#include "tables/fb_type_config.h"
#include "texts/hud/goods.h"
#include "texts/modes/raid_teams.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/markup.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

constexpr char kTypeList[] = "AnchorTop/raidTypeBox/raidTypeGridBox/raidTypeList";
constexpr char kRoomList[] = "AnchorTop/roomListBox/roomListGridBox/roomList";
// The paths from here to kSettings end in a slash, so that a child's name can be appended
// directly; the two list paths above are complete.
constexpr char kCreate[] = "AnchorCenter/createTeamBox/";
constexpr char kShop[] = "AnchorCenter/shopBox/";
constexpr char kSettings[] = "AnchorCenter/pushBox/setListBox/setListGridBox/setList/";
// Timer names double as keys: the same name starts a countdown, tells whether it is pending and
// cancels it.
constexpr char kRewardTimer[] = "reward";
constexpr char kShopTimer[] = "shop";
/// The kinds and levels that the invitation settings have a switch for.
constexpr int kSwitchedKinds[] = {fb_type_config_lib::Intrusion_Fb, fb_type_config_lib::Mystery};
// Switches exist for levels 1 to 4 of each kind above; settings for other levels have no switch
// here.
constexpr int kSwitchedLevels = 4;

// The raid hours are compared with the time held in the player's data, not with the device's
// clock.
int serverNow() { return Common::userVo->system_time; }

std::string kindName(int kindId) { return fb_type_config::GetObj(kindId)->Name(); }

/// The kind of a level of the level table.
int kindOfLevel(int fbId) { return fb_config::GetObj(fbId)->Fb_Type_Id; }

// Ties a switch's path to the setting it stands for, so that openPushBox and readSwitches walk one
// table and cannot disagree on which switch means what.
struct Switch {
  std::string path;
  bool proto_set_team_info::*flag = nullptr;
};

const Switch kFlagSwitches[] = {{"switchBox/teamBt", &proto_set_team_info::push_chat},
                                {"switchBox/friendBt", &proto_set_team_info::push_friend},
                                {"switchBox/guildBt", &proto_set_team_info::push_guild}};

// Both numbers count from 1: kind 2 and level 3 give "fbBox/typeBox2/rankBt3". The kind number is
// therefore one more than its index in kSwitchedKinds.
std::string levelSwitch(int kindIndex, int hard) { return concat("fbBox/typeBox", kindIndex, "/rankBt", hard); }

}  // namespace

// The first check runs at once, because showHall reads isOpen right after adding the row to decide
// which kind to choose. The timer then keeps the state and the countdown current.
void ItemRaidTeamWinRaidTypeList::initData(Ref<proto_index_fb_type_info> kind, RaidTeamWin* hall) {
  dataVo = std::move(kind);
  setText("btLab", kindName(dataVo->fb_type_id));
  setActive("firstTipsLab", hall->isFirstGame);
  setOn("", false);
  checkOpen(true);
  every("open", 1, 1, [this] { checkOpen(false); });
  onTap(node(), [this, hall] { hall->chooseKind(*this, false); });
}

std::string ItemRaidTeamWinRaidTypeList::info() const { return fb_type_config::GetObj(dataVo->fb_type_id)->Info(); }

void ItemRaidTeamWinRaidTypeList::checkOpen(bool isFirst) {
  const int now = serverNow();
  // Both ends are exclusive. With hours from 1000 to 2000, a row at 940 is closed and counts down
  // 60 seconds, at 1000 it is still closed, and at 1001 it is open.
  isOpen = dataVo->begin_time < now && now < dataVo->end_time;
  const std::string text =
      isOpen ? Inter(text::RaidOpenNow) : Inter(text::RaidOpensIn, IncClass::secondToTime(dataVo->begin_time - now));
  // The colour is chosen once; later checks only rewrite the words.
  if (isFirst) {
    setText("openLab", isOpen ? colored(ColorType::Yellow, text) : text);
  } else {
    // The label itself remembers the choice: coloured text begins with a bracket of markup. A row
    // that was closed at its first check therefore stays plain after it opens, so the plain words
    // must not begin with a bracket themselves.
    const std::string shown = get<Label>("openLab")->text();
    setText("openLab", shown.starts_with("[") ? colored(ColorType::Yellow, text) : text);
  }
}

// The tap reads dataVo when it happens, so a row that refresh has given newer data joins with that
// data and needs no new handler.
void ItemRaidTeamWinRoomList::initData(Ref<proto_room_info> room, RaidTeamWin* hall) {
  onTap(node(), [this, hall] {
    if (dataVo) hall->joinRoom(*dataVo);
  });
  refresh(std::move(room));
}

void ItemRaidTeamWinRoomList::refresh(Ref<proto_room_info> room) {
  dataVo = std::move(room);
  // An id below 1 names no level, and mergeRooms treats it as a room that is gone. Stopping here
  // keeps such an id from reaching the level table.
  if (dataVo->fb_id < 1) return;
  setSprite("rankImg", concat("RankIcon_", dataVo->hard));
  setText("activityNameLab", kindName(kindOfLevel(dataVo->fb_id)));
  // Ranks are shown one lower than the server counts them: a range of 3 to 6 appears as 2 to 5.
  // showLevel does the same in the create box.
  setText("starMinNumLab", dataVo->min_rank - 1);
  setText("starMaxNumLab", dataVo->max_rank - 1);
  // The host may be absent from the data; the label is then hidden, since a reused row could still
  // show an earlier name.
  const bool hasHost = static_cast<bool>(dataVo->head_info);
  setActive("teamLeaderLab", hasHost);
  if (hasHost) {
    setText("teamLeaderLab",
            Inter(text::RoomHost, escapeMarkup(IncClass::getUserName(dataVo->head_info->short_user_name))));
  }
  setText("playerNumLab", concat(dataVo->now_num, "/", dataVo->max_num));
  setText("scoreNumLab", dataVo->need_socre);
  setActive("lockImg", dataVo->pwd > 0);
}

void ItemRaidTeamWinShopList::initData(Ref<proto_shop_info> offer) {
  dataVo = std::move(offer);
  // One press asks for one piece. The row keeps its numbers until the answer reaches
  // RaidTeamWin::bought, and the id is read at the press, so replaced data is respected.
  onTap("buyBt", [this] { Net::send(send_buy_room_shop{.id = dataVo->id, .num = 1}); });
  refresh();
}

// Draws the offer from dataVo and the player's current raid money, so it must run again when
// either changes. With 80 raid money, a price of 80 can be paid while one of 100 disables the
// button. At a count below 1 the button gives way to the tip.
void ItemRaidTeamWinShopList::refresh() {
  const auto icon = get("itemGoods")->ensure<ItemGoods>();
  const Ref<Goods> goods = IncClass::getGoodsVo(dataVo->goods_info);
  icon->initData(goods);
  icon->showNum();
  icon->setText("goodsNum", Inter(text::OwnedCount, IncClass::showGrouped(dataVo->num)));
  setText("nameLab", goods->name);
  const int money = Common::userVo->raid_money;
  const bool isAffordable = money >= dataVo->price;
  // The price that the player cannot pay says, in red through the disabled button, why it cannot be used.
  auto price = get<Label>("buyBt/needNumLab");
  const std::string written = IncClass::showGrouped(dataVo->price);
  price->setText(isAffordable ? written : colored(ColorType::LackingOnDisabled, written));
  price->keepsColorWhenDisabled = !isAffordable;
  get<Button>("buyBt")->setEnabled(isAffordable);
  setActive("buyBt", dataVo->num > 0);
  setActive("tipsLab", dataVo->num < 1);
}

// Hides the parts that depend on an answer or a tap, wires the buttons, then asks for the hall.
// The rows, the reward display and the create button are settled when showHall runs.
void RaidTeamWin::started() {
  for (const char* box : {"createTeamBox", "shopBox", "pushBox"}) setActive(concat("AnchorCenter/", box), false);
  setActive("AnchorTop/rewardTipsLab", false);
  setActive("AnchorTop/rewardBt", false);
  setActive("AnchorBottomRight/createTeamBt", false);
  onTap("AnchorTop/rewardBt", [] { IncClass::tipWin(Inter(text::RewardAttemptsHelp)); });
  onTap("AnchorBottomRight/createTeamBt", [this] { openCreateBox(); });
  onTap("AnchorBottomRight/shopBt", [this] { openShop(false); });
  onTap("AnchorBottomRight/pushBt", [this] { openPushBox(); });
  onTap(concat(kCreate, "funBox/addBt"), [this] { stepLevel(1); });
  onTap(concat(kCreate, "funBox/reduceBt"), [this] { stepLevel(-1); });
  onTap(concat(kCreate, "funBox/chooseBt"), [this] { createRoom(); });
  for (const char* box : {"AnchorCenter/createTeamBox", "AnchorCenter/shopBox"}) {
    onTap(concat(box, "/closeBt"), [this, box] { setActive(box, false); });
  }
  // Closing this box is also what saves it: the switches change pushSetVo locally, and the server
  // hears of it once, on closing.
  onClick("AnchorCenter/pushBox/closeBt", [this] { savePushBox(); });
  for (const Switch& each : kFlagSwitches) {
    // The path is copied into the handler, which outlives both the loop and the temporary string
    // built here.
    onTap(kSettings + each.path, [this, path = kSettings + each.path] {
      setOn(path, !isOn(path));
      readSwitches();
    });
  }
  for (int kind = 1; kind <= 2; ++kind) {
    for (int hard = 1; hard <= kSwitchedLevels; ++hard) {
      onTap(kSettings + levelSwitch(kind, hard), [this, path = kSettings + levelSwitch(kind, hard)] {
        setOn(path, !isOn(path));
        readSwitches();
      });
    }
  }
  Net::send(send_get_team_hall_info{});
  if (Common::autoOpenRaidTeamWinType == 1) {
    // The request to open the shop is used up before it is carried out, so that the next opening
    // of the hall starts without the shop.
    Common::autoOpenRaidTeamWinType = 0;
    openShop(false);
  }
}

void RaidTeamWin::requestData(const ServerData& frame) {
  // Answers to creating and joining share enterRoom, because both end in the same room window.
  handle(
      frame, [this](const recv_get_team_hall_info& reply) { showHall(reply); },
      [this](const recv_get_room_list& reply) { showRooms(reply); },
      [this](const recv_ref_room_list& push) { mergeRooms(push); },
      [this](const recv_get_fb_hard_list& reply) { showLevels(reply.hard_list); },
      [this](const recv_create_room& reply) { enterRoom(reply.result, reply.room_id); },
      [this](const recv_join_room& reply) { enterRoom(reply.result, reply.room_id); },
      [this](const recv_get_room_shop_list& reply) { showShop(reply); },
      [this](const recv_buy_room_shop& reply) { bought(reply); });
}

// Keeps the shop's balance current. The prices in the rows are not judged again here; that happens
// in their own refresh.
void RaidTeamWin::refreshData() {
  BaseUI::refreshData();
  setText(concat(kShop, "haveRaidMoneyNumLab"), Common::userVo->raid_money);
}

// Takes over the hall's state and rebuilds the kinds. The reward tip and button exclude each
// other: no attempts shows the countdown, one or more shows the button.
void RaidTeamWin::showHall(const recv_get_team_hall_info& reply) {
  timesNum = reply.double_num;
  // Must be set before the rows are added below, because each row reads it from the hall in its
  // initData.
  isFirstGame = reply.is_frist;
  pushSetVo = reply.set_team_info;
  setText("AnchorTop/scoreNumLab", Inter(text::RaidScore, reply.fb_score));
  setActive("AnchorTop/rewardTipsLab", timesNum == 0);
  setActive("AnchorTop/rewardBt", timesNum > 0);
  rewardTimeNum = reply.ref_last_time;
  // A countdown already running carries on with the new number. Starting it again without the
  // check could count two seconds for one.
  if (timesNum == 0 && !isTimerPending(kRewardTimer)) every(kRewardTimer, 0, 1, [this] { tickReward(); });

  const auto list = get(kTypeList);
  list->destroyChildren();
  // The rows were just destroyed, so the handle to the chosen one is dropped before chooseKind
  // would try to unmark it.
  nowTypeItem = {};
  List<Handle<ItemRaidTeamWinRaidTypeList>> rows;
  for (const auto& kind : present(reply.fb_type_list)) {
    const auto row = addRow<ItemRaidTeamWinRaidTypeList>(list, kind, this);
    rows.push_back(row);
    // When several kinds are open, each is chosen in turn and the last one stays chosen.
    if (row->isOpen) chooseKind(*row, false);
  }
  // With no kind open, the first row is chosen so that its information fills the window.
  if (!nowTypeItem && !rows.empty()) chooseKind(*rows.front(), false);
}

void RaidTeamWin::tickReward() {
  // The old value is tested and the new one shown. From 2 the ticks show 1, then 0, and the third
  // ends the countdown.
  const int before = rewardTimeNum--;
  if (before > 0) {
    setText("AnchorTop/rewardTipsLab", Inter(text::RewardRefillIn, IncClass::secondToTime(rewardTimeNum)));
    return;
  }
  setActive("AnchorTop/rewardTipsLab", false);
  setActive("AnchorTop/rewardBt", true);
  cancelTimer(kRewardTimer);
  // timesNum is still 0 at this point; the fresh answer brings the real number of attempts.
  Net::send(send_get_team_hall_info{});
}

void RaidTeamWin::chooseKind(ItemRaidTeamWinRaidTypeList& row, bool withSound) {
  if (withSound) playButtonSound();
  // The old row is unmarked before the new one is marked. In the other order, choosing the same
  // row twice would leave it unmarked.
  if (nowTypeItem) nowTypeItem->choose(false);
  row.choose(true);
  nowTypeItem = Handle<ItemRaidTeamWinRaidTypeList>(row);
  setActive("AnchorBottomRight/createTeamBt", row.isOpen);
  setActive("AnchorTop/roomListBox", row.isOpen);
  setActive("AnchorTop/raidInfoBox", !row.isOpen);
  // The information starts from its top again.
  for (ScrollView& view : get("AnchorTop/raidInfoBox")->componentsBelow<ScrollView>()) view.scrollToStart();
  setText("AnchorTop/raidInfoBox/raidInfoGridBox/infoLab", row.info());
  // The list is requested for closed kinds too. The boxes set above are provisional:
  // showRoomsOrInfo sets them again by whether rooms came back.
  Net::send(send_get_room_list{.fb_type_id = row.dataVo->fb_type_id});
}

void RaidTeamWin::showRooms(const recv_get_room_list& reply) {
  get(kRoomList)->destroyChildren();
  // The handles are replaced together with the rows, so mergeRooms searches just the rows that are
  // on screen.
  roomItemVos = fillRows<ItemRaidTeamWinRoomList>(get(kRoomList), present(reply.room_list), this);
  showRoomsOrInfo();
}

// Applies a partial update by room id. A known room is redrawn or, with a level id below 1,
// removed; an unknown one is added unless it is already gone. Rooms that the push does not mention
// stay as they are.
void RaidTeamWin::mergeRooms(const recv_ref_room_list& push) {
  if (!push.room_list.empty()) setActive("AnchorTop/roomListBox", true);
  for (const auto& room : present(push.room_list)) {
    const auto row = roomItemVos.find([&](const auto& each) { return each->dataVo->room_id == room->room_id; });
    if (row && room->fb_id < 1) {
      row->node().destroy();
      // The handle leaves the list along with its row; otherwise a later push could find a
      // destroyed row, and the list would not count as empty.
      roomItemVos.removeIf([&](const auto& each) { return each == row; });
    } else if (row) {
      row->refresh(room);
    } else if (room->fb_id >= 1) {
      roomItemVos.push_back(addRow<ItemRaidTeamWinRoomList>(get(kRoomList), room, this));
    }
  }
  showRoomsOrInfo();
}

// Rooms and information share the space, so exactly one of the boxes is shown. When the last room
// disappears, the kind's information returns.
void RaidTeamWin::showRoomsOrInfo() {
  const bool hasRooms = !roomItemVos.empty();
  setActive("AnchorTop/roomListBox", hasRooms);
  setActive("AnchorTop/raidInfoBox", !hasRooms);
  if (nowTypeItem) setText("AnchorTop/raidInfoBox/raidInfoGridBox/infoLab", nowTypeItem->info());
}

// Runs the action at once while attempts remain, otherwise after the player agrees. timesNum
// starts at 0, so the question also appears before the hall has answered.
void RaidTeamWin::unlessNoReward(std::function<void()> then) {
  if (timesNum != 0) return then();
  IncClass::confirmWin(Inter(text::AskPlayWithoutReward), {this, std::move(then)});
}

void RaidTeamWin::joinRoom(const proto_room_info& room) {
  // The request is copied out of the row before any question is asked. While the question is open,
  // a push may redraw or remove that row without changing what is sent.
  const send_join_room request{.room_id = room.room_id, .pwd = 0, .fb_id = room.fb_id};
  unlessNoReward([request] { Net::send(request); });
}

void RaidTeamWin::openCreateBox() {
  if (!nowTypeItem) return;
  // The kind is fixed now, so that choosing another row during the question does not change which
  // levels are requested.
  const int kindId = nowTypeItem->dataVo->fb_type_id;
  unlessNoReward([this, kindId] {
    setActive("AnchorCenter/createTeamBox", true);
    Net::send(send_get_fb_hard_list{.fb_type_id = kindId});
  });
}

// Keeps two lists in step: raidHardVos has the levels and hardPlaces their original positions.
// From a first level, an absent one and a third, the places kept are 0 and 2, so the third keeps
// its own difficulty name instead of taking the second's.
void RaidTeamWin::showLevels(const List<Ref<proto_index_fb_info>>& levels) {
  // Levels that the list holds absent are left out; each level kept is named by its place in the list.
  raidHardVos.clear();
  hardPlaces.clear();
  for (int place = 0; place < levels.size(); ++place) {
    if (!levels[place]) continue;
    raidHardVos.push_back(levels[place]);
    hardPlaces.push_back(place);
  }
  raidHard = 0;
  get<Button>(concat(kCreate, "funBox/addBt"))->setEnabled(true);
  get<Button>(concat(kCreate, "funBox/reduceBt"))->setEnabled(false);
  showLevel();
}

void RaidTeamWin::stepLevel(int step) {
  if (raidHardVos.empty()) return;
  const int last = raidHardVos.size() - 1;
  const auto add = get<Button>(concat(kCreate, "funBox/addBt"));
  const auto reduce = get<Button>(concat(kCreate, "funBox/reduceBt"));
  raidHard += step;
  // A button gives out once it is pressed past its end.
  if (raidHard > last || raidHard < 0) (step > 0 ? add : reduce)->setEnabled(false);
  (step > 0 ? reduce : add)->setEnabled(true);
  // The clamp follows the check, which needs to see the overshoot. With three levels, a step up
  // from 2 gives 3, disables the add button and returns to 2.
  raidHard = std::clamp(raidHard, 0, last);
  showLevel();
}

// Besides drawing, this sets raidVo, the level that createRoom will use. An empty list is caught
// by the first check.
void RaidTeamWin::showLevel() {
  if (raidHard >= raidHardVos.size()) return;
  raidVo = raidHardVos[raidHard];
  const auto kind = fb_type_config::GetObj(raidVo->fb_type_id);
  setText(concat(kCreate, "raidInfoBox/raidInfoGridBox/raidInfoLab"), kind->Info());
  const std::string box = concat(kCreate, "funBox/");
  setText(box + "raidNameLab", kind->Name() + raidVo->hard_str);
  setSprite(box + "rankImg", concat("RankIcon_", raidVo->hard));
  setText(box + "rankLab", difficultyName(hardPlaces[raidHard]));
  setText(box + "starMinNumLab", raidVo->min_rank - 1);
  setText(box + "starMaxNumLab", raidVo->max_rank - 1);
  setText(box + "playerNumLab", Inter(text::RoomMemberRange, raidVo->min_member, raidVo->max_member));
  // The reward may be split over several entries: raid money of 30 and 20 is shown as 50. Other
  // goods are not counted.
  std::int64_t raidMoney = 0;
  for (const auto& goods : present(raidVo->goods_list)) {
    if (goods->goods_sort_id == GoodsSort::RaidMoney) raidMoney += goods->num;
  }
  setText(box + "raidRewardNumLab", raidMoney);
  setText(box + "rewardMultipleNumLab", IncClass::showCount(timesNum));
}

// Sends nothing itself: it leaves the raid's type and level in Common and opens the war window.
// The hall stays open and enters the room when the answer to the creation arrives.
void RaidTeamWin::createRoom() {
  if (!raidVo) return;
  Common::battleTypeClient = BattleType::RaidTeam;
  Common::raidId = raidVo->id;
  openWindow(WinName::WarWin);
}

void RaidTeamWin::enterRoom(int result, std::int64_t roomId) {
  // A refused request leaves the hall open, so the player can pick another room.
  if (!IncClass::getBackResult(result)) return;
  Common::roomId = roomId;
  openWindow<IRaidRoomWin>([roomId](IRaidRoomWin& room) { room.roomId = roomId; });
  closeWin();
}

// Sets each switch from the settings last received or changed. A level without an entry in the
// settings shows as off. Before the hall has answered there is nothing to show, and the box stays
// closed.
void RaidTeamWin::openPushBox() {
  if (!pushSetVo) return;
  setActive("AnchorCenter/pushBox", true);
  for (const Switch& each : kFlagSwitches) setOn(kSettings + each.path, (*pushSetVo).*each.flag);
  for (int kind = 1; kind <= 2; ++kind) {
    for (int hard = 1; hard <= kSwitchedLevels; ++hard) {
      const auto entry = pushSetVo->set_fb_list.find(
          [&](const auto& each) { return each->fb_type_id == kSwitchedKinds[kind - 1] && each->fb_hard == hard; });
      setOn(kSettings + levelSwitch(kind, hard), entry && entry->is_push);
    }
  }
}

// Copies the switches back into pushSetVo, the reverse of openPushBox. It changes entries that
// exist and adds none.
void RaidTeamWin::readSwitches() {
  if (!pushSetVo) return;
  for (const Switch& each : kFlagSwitches) (*pushSetVo).*each.flag = isOn(kSettings + each.path);
  for (const auto& entry : pushSetVo->set_fb_list) {
    const auto kind = std::ranges::find(kSwitchedKinds, int{entry->fb_type_id});
    // Entries without a switch keep the value the server sent, so saving the box does not alter
    // them.
    if (kind == std::end(kSwitchedKinds) || entry->fb_hard < 1 || entry->fb_hard > kSwitchedLevels) continue;
    entry->is_push =
        isOn(kSettings + levelSwitch(static_cast<int>(kind - std::begin(kSwitchedKinds)) + 1, entry->fb_hard));
  }
}

void RaidTeamWin::savePushBox() {
  if (pushSetVo) Net::send(send_set_team_info{.set_team_info = pushSetVo});
  setActive("AnchorCenter/pushBox", false);
}

void RaidTeamWin::openShop(bool withSound) {
  if (withSound) playButtonSound();
  setActive("AnchorCenter/shopBox", true);
  setText(concat(kShop, "haveRaidMoneyNumLab"), Common::userVo->raid_money);
  Net::send(send_get_room_shop_list{});
}

void RaidTeamWin::showShop(const recv_get_room_shop_list& reply) {
  // A running countdown simply continues from this new number; the timer is started below when
  // none is pending.
  shopTimeNum = reply.last_time;
  const auto list = get(concat(kShop, "shopListBox/shopListGridBox/shopList"));
  list->destroyChildren();
  // Offers that the list holds absent, or that come without their goods, are left out.
  fillRows<ItemRaidTeamWinShopList>(
      list, present(reply.shop_list).filter([](const auto& offer) { return static_cast<bool>(offer->goods_info); }));
  if (shopTimeNum > 0 && !isTimerPending(kShopTimer)) every(kShopTimer, 0, 1, [this] { tickShop(); });
}

void RaidTeamWin::tickShop() {
  const int before = shopTimeNum--;
  if (before < 1) {
    // Cancelled before asking, so that the ticks do not repeat the request and showShop can start
    // a new countdown from the answer.
    cancelTimer(kShopTimer);
    // The stock has been renewed: ask for it again.
    Net::send(send_get_room_shop_list{});
    return;
  }
  setText(concat(kShop, "retimeLab"), IncClass::secondToTime(shopTimeNum));
}

void RaidTeamWin::bought(const recv_buy_room_shop& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  // Only the bought offer gets new data, but all rows are redrawn afterwards: they share one
  // balance, and a purchase may put other offers out of reach.
  const auto rows = rowsOf<ItemRaidTeamWinShopList>(get(concat(kShop, "shopListBox/shopListGridBox/shopList")));
  for (ItemRaidTeamWinShopList& row : rows) {
    // An answer whose offer comes without its goods leaves the row as it was.
    if (reply.shop_info && reply.shop_info->goods_info && row.dataVo->id == reply.shop_info->id) {
      row.dataVo = reply.shop_info;
    }
  }
  for (ItemRaidTeamWinShopList& row : rows) row.refresh();
}

}  // namespace pelundo
