// The member box, the appointing box and the applications of the guild window.

#include "app/amounts.h"
#include "app/colors.h"
#include "app/common.h"
#include "app/constants/guild.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/social.h"
#include "app/dialogs.h"
#include "app/map_location.h"
#include "app/names.h"
#include "app/names/campwar.h"
#include "app/names/galaxy.h"
#include "app/names/guild.h"
#include "app/names/social.h"
#include "app/navigation.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/sound.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "guild/league_win.h"
#include "protocol/present.h"
#include "tables/map_area_config.h"
#include "tables/planet_config.h"
#include "texts/app/rules.h"
#include "texts/guild/league_win.h"
#include "ui/label.h"
#include "ui/markup.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

using Common::userVo;

// Fills three boxes of the guild window and turns taps in them into requests to the server. Member
// rows are built from the guild record, and the window keeps handles to them for sorting,
// refilling and removal; a tap on a row comes back to the window through LeagueWin::Instance. A
// push of members changes the record first and the visible rows after it. Appointing runs in a
// fixed order: a row opens the box, a post button is chosen, then the confirm button asks and
// sends. Powers follow the player's current post, so buttons are drawn by them, and appointing,
// expelling and answering check them again on the tap.
constexpr std::string_view kMemberGrid = "memberBox/memberListBox/memberGridListBox/memberList";
constexpr std::string_view kApplyGrid =
    "memberApplyListBox/applyBox/memberApplyBox/memberApplyGridListBox/memberApplyList";

// Reads the post at the moment of the call, so a button drawn earlier keeps its old state until
// its row is drawn again; showPowersOnRows does that.
bool hasPower(int power) { return IncClass::checkLeaguePower(userVo->guild_post, power, false); }

std::string areaName(int areaId) {
  const auto area = map_area_config::GetObj(areaId);
  return area ? area->Name() : std::string();
}

/// At a guild level, how many may hold an officer post; nothing where the post names no count for that level.
std::optional<int> quotaAt(const guild_post_config& post, int level) {
  // EffInfo holds pairs of level and count. With "1,2|5,3", level 5 gives 3, while level 4 gives
  // nothing, because the level must match exactly and no lower level stands in. A pair without
  // exactly two parts is passed over.
  for (const auto& pair : split(post.EffInfo, '|')) {
    const auto parts = split(pair, ',');
    if (parts.size() == 2 && parseInt(parts[0]) == level) return parseInt(parts[1]);
  }
  return std::nullopt;
}

// The posts whose buttons show how many hold them against the quota; the button's initData leaves
// any other post with its plain name.
bool isOfficer(int post) {
  return post == LeaguePost::Assistant || post == LeaguePost::Cabinet || post == LeaguePost::General;
}

}  // namespace

// The number pairs are the sort states of a column, rising first and falling second. They must
// differ between the columns, since sortMembers tells from the stored number which column was
// sorted last.
void LeagueWin::bindMembers() {
  onTap("AnchorRight/funList/memberBt", [this] { showMemberList(); });
  onTap("AnchorLeft/mainInfoBox/miniFunList/applyBt", [this] { showApplyList(); });
  onTap("memberBox/weekHonorBt",
        [this] { sortMembers(1, 2, "memberBox/weekHonorBt", "memberBox/civilizationBt", true); });
  onTap("memberBox/civilizationBt",
        [this] { sortMembers(3, 4, "memberBox/civilizationBt", "memberBox/weekHonorBt", false); });
  onTap("memberBox/jobSetBox/confirmBt", [this] { sendSetJob(); });
}

void LeagueWin::showMemberList() {
  // loadMembers reads the record without a check of its own, so it must not be started before
  // there is one.
  if (!myLeagueInfoVo) return;
  _memberSortType = 0;
  setActive("memberBox", true);
  // A load still running from an earlier tap would go on adding its rows to the same grid, so it
  // is ended before the new one starts.
  stopTask("loadMembers");
  launch("loadMembers", loadMembers());
}

/// A row a frame, while the box is shown: a large guild never builds its list in one frame.
Task LeagueWin::loadMembers() {
  auto grid = get(kMemberGrid);
  grid->destroyChildren();
  // The handles go together with the rows they point to, and so does the chosen member, whose row
  // has just been destroyed.
  allMemberItemVos.clear();
  nowChooseMemberItem = {};
  auto members = myLeagueInfoVo->member_list;
  // Higher post order comes first, then those online, then the greater week honour. Within one
  // post, a member online with 10 honour stands above one offline with 500.
  members.sort([](const auto& left, const auto& right) {
    const int leftOrder = guild_post_config::GetObj(left->post)->Order;
    const int rightOrder = guild_post_config::GetObj(right->post)->Order;
    if (leftOrder != rightOrder) return leftOrder > rightOrder;
    if (left->is_online != right->is_online) return left->is_online;
    return left->week_honor > right->week_honor;
  });
  for (const auto& member : members) {
    // Checked anew before each row, because the player may close the box between two frames. The
    // list then stays partly built, and the next showMemberList clears it and starts over.
    if (!get("memberBox")->active()) co_return;
    const auto row = addRowFrom<ItemLeagueWinMemberList>("ItemLeagueWinMemberList", *grid, member);
    // The recruiting buttons belong to the applications box but are set here, when the loop
    // reaches the player's own entry.
    if (member->user_id == Common::userId) {
      for (const std::string_view button :
           {"memberApplyListBox/recruitInfoBox/anybodyBt", "memberApplyListBox/recruitInfoBox/examineBt"}) {
        setActive(button, hasPower(LeaguePower::IsExE_App));
      }
    }
    allMemberItemVos.push_back(row);
    co_await nextFrame();
  }
}

void LeagueWin::sortMembers(int rising, int falling, std::string_view button, std::string_view other,
                            bool byWeekHonor) {
  // A column falls on its first tap and then alternates. After showMemberList has set 0, a tap on
  // week honour (1, 2) stores 2 and falls; the next finds 2 and stores 1, rising; a third falls
  // again. A tap on the other column finds none of its own numbers and so starts falling.
  const bool isRising = _memberSortType == falling;
  _memberSortType = isRising ? rising : falling;
  setActive(concat(button, "/arrowImg"), true);
  setSprite(concat(button, "/arrowImg"), isRising ? "Member_ArrowUp" : "Member_ArrowDown");
  setActive(concat(other, "/arrowImg"), false);
  const auto key = [byWeekHonor](const Handle<ItemLeagueWinMemberList>& row) {
    return byWeekHonor ? row->dataVo->week_honor : row->dataVo->civilization_num;
  };
  // Empty handles must go before the sort, since the key reads through each handle, and so does
  // the loop that places the rows.
  allMemberItemVos = allMemberItemVos.filter([](const auto& row) { return static_cast<bool>(row); });
  if (isRising) {
    allMemberItemVos.sortBy(key);
  } else {
    allMemberItemVos.sortByDescending(key);
  }
  // Sorting the list moves nothing on screen; giving each row its place in the list as sibling
  // index does.
  for (int index = 0; index < allMemberItemVos.size(); ++index) allMemberItemVos[index]->node().setSiblingIndex(index);
}

void LeagueWin::refreshLeagueMemberList(const recv_ref_guild_member_list& push) {
  if (!myLeagueInfoVo) return;
  auto& record = *myLeagueInfoVo;
  record.now_num = push.now_num;
  record.now_civilization_num = push.now_civilization_num;
  record.max_civilization_num = push.max_civilization_num;
  showCivilization();
  // Members that the push holds absent are left out.
  for (const auto& pushed : present(push.member_list)) {
    // The player's own post goes through takePost as well, besides being stored in the record like
    // anyone else's.
    if (pushed->user_id == Common::userId) takePost(pushed->post);
    const auto known = record.member_list.find([&](const auto& each) { return each->user_id == pushed->user_id; });
    // A known member has four fields copied over, and the rest of the entry stays as it was. The
    // post matters beyond this list: the appointing buttons count the holders of a post from these
    // entries. A member not yet known is added only with a post of 1 or more.
    if (known) {
      known->week_honor = pushed->week_honor;
      known->guild_honor = pushed->guild_honor;
      known->planet_map_area_id = pushed->planet_map_area_id;
      known->post = pushed->post;
    } else if (pushed->post >= 1) {
      record.member_list.push_back(pushed);
    }
    // The record is brought up to date even while the box is closed; rows are touched only while
    // it is shown, and loadMembers builds them from the record at the next opening.
    if (!get("memberBox")->active()) continue;
    const auto row =
        allMemberItemVos.find([&](const auto& each) { return each && each->dataVo->user_id == pushed->user_id; });
    if (row) {
      row->initData(pushed);
    } else if (pushed->post >= 1) {
      allMemberItemVos.push_back(addRowFrom<ItemLeagueWinMemberList>("ItemLeagueMemberList", get(kMemberGrid), pushed));
    }
  }
  refreshData();
}

// Opens the box for one member and forgets any post chosen before, so that a choice made for the
// previous member cannot be confirmed for this one. The layout must have a button setBt_ with the
// id of every post in the table.
void LeagueWin::showJobSetBox(ItemLeagueWinMemberList& row) {
  nowChooseMemberItem = Handle<ItemLeagueWinMemberList>(row);
  nowSetJobBtItem = {};
  setActive("memberBox/jobSetBox", true);
  for (const auto post : guild_post_config::GetList()) {
    get(concat("memberBox/jobSetBox/jobChooseBox/setBt_", post->Id))
        ->component<ItemLeagueWinSetJobBt>()
        ->initData(post);
  }
  // Stays hidden until chooseSetJob has accepted a post.
  setActive("memberBox/jobSetBox/confirmBt", false);
  const auto& member = *row.dataVo;
  setText("memberBox/jobSetBox/nowJobNameLab", guild_post_config::GetObj(member.post)->Name());
  setSprite("memberBox/jobSetBox/headImg", member.user_pic);
  setText("memberBox/jobSetBox/nameLab", IncClass::getUserName(member.short_user_name));
  setText("memberBox/jobSetBox/weekHonorNumLab", Inter(text::WeekHonorOf, IncClass::showGrouped(member.week_honor)));
  setText("memberBox/jobSetBox/allHonorNumLab", Inter(text::TotalHonorOf, IncClass::showGrouped(member.guild_honor)));
  setText("memberBox/jobSetBox/infoListBox/infoListGridBox/infoLab", "");
}

void LeagueWin::chooseSetJob(ItemLeagueWinSetJobBt& button) {
  if (!button.mayChoose()) return;
  // The earlier button is unmarked before the new one is marked. In this order a second tap on the
  // same button leaves it marked; the other way round it would end unmarked.
  if (nowSetJobBtItem) nowSetJobBtItem->choose(false);
  nowSetJobBtItem = Handle<ItemLeagueWinSetJobBt>(button);
  button.choose(true);
  setActive("memberBox/jobSetBox/confirmBt", true);
  setText("memberBox/jobSetBox/infoListBox/infoListGridBox/infoLab", button.guildPostConfigVo->Job_Info());
}

void LeagueWin::sendSetJob() {
  if (!nowSetJobBtItem || !nowChooseMemberItem) return;
  const auto post = nowSetJobBtItem->guildPostConfigVo;
  // Post and member are taken out of their buttons and rows here, so that the answer to the
  // question works on what was asked even if another row is chosen meanwhile.
  const auto member = nowChooseMemberItem->dataVo;
  // The post may have been taken away while the box was open.
  if (!nowSetJobBtItem->mayChoose()) return;
  // Handing over the leadership has its own question and goes out as type 3, any other appointment
  // as type 1. Expelling, in doLeave, uses the same message with type 4.
  const bool isHead = post->Id == LeaguePost::Head;
  const std::string question =
      isHead ? Inter(text::HandOverAsk)
             : Inter(text::AppointAsk, escapeMarkup(IncClass::getUserName(member->short_user_name)), post->Name());
  IncClass::confirmWin(question, {this, [this, isHead, post, member] {
                                    Net::send(send_update_guild_post{.user_id = member->user_id,
                                                                     .type = static_cast<std::int8_t>(isHead ? 3 : 1),
                                                                     .post_id = post->Id});
                                    setActive("memberBox/jobSetBox", false);
                                  }});
}

void LeagueWin::delMemberItem(ItemLeagueWinMemberList& row) {
  // Holds the member before the row is destroyed, since the record is searched for it afterwards.
  // The row must not be used once its node is gone.
  const auto member = row.dataVo;
  // Compares addresses, so exactly this row is dropped, along with handles that are already empty.
  allMemberItemVos = allMemberItemVos.filter([&](const auto& each) { return each && &*each != &row; });
  if (myLeagueInfoVo) myLeagueInfoVo->member_list.remove(member);
  row.node().destroy();
  nowChooseMemberItem = {};
}

void LeagueWin::sendGetApplyList() { Net::send(send_get_user_guild_app_list{}); }

void LeagueWin::showApplyList() {
  // Rows from an earlier opening stay until the reply arrives, when getMemberApplyList replaces
  // the whole list.
  sendGetApplyList();
  setActive("memberApplyListBox", true);
  setActive("memberApplyListBox/recruitInfoBox/editBt", hasPower(LeaguePower::Talk_Notice));
}

void LeagueWin::getMemberApplyList(const recv_get_user_guild_app_list& reply) {
  auto grid = get(kApplyGrid);
  grid->destroyChildren();
  // Applications that the list holds absent are left out.
  const auto applications = present(reply.app_list);
  fillRows<ItemLeagueWinMemberApplyList>(*grid, applications);
  setActive("memberApplyListBox/noTipsLab", applications.empty());
}

void LeagueWin::refreshApplyList(const recv_update_user_guild_app& reply) {
  // When the result is not a success, the rows stay as they are.
  if (!IncClass::getBackResult(reply.result)) return;
  auto grid = get(kApplyGrid);
  for (const auto& row : rowsOf<ItemLeagueWinMemberApplyList>(*grid)) {
    if (row->_id == reply.user_guild_appid) row->node().destroy();
  }
  // Looked up again after the removals, because the last application may just have gone and the
  // note must then appear.
  setActive("memberApplyListBox/noTipsLab", rowsOf<ItemLeagueWinMemberApplyList>(*grid).empty());
}

// Draws the rows again for the player's present powers. A member row still has its data and can be
// filled anew from it; an application row keeps just the id, so its two answer buttons alone are
// set.
void LeagueWin::showPowersOnRows() {
  for (const auto& row : allMemberItemVos) {
    if (row) row->initData(row->dataVo);
  }
  for (const auto& row : rowsOf<ItemLeagueWinMemberApplyList>(get(kApplyGrid))) row->showAnswers();
}

// Handles the reply to the look button of a member row. Without user info the guild window stays
// open and nothing else happens.
void LeagueWin::getUserCityInfo(const recv_get_user_city_info& reply) {
  if (!reply.user_info) return;
  const auto city = reply.map_info;
  openWindow<IUserInfoWin>([city](IUserInfoWin& window) { window.dataVo = city; });
  closeWin();
}

// The member row.

void ItemLeagueWinMemberList::onCreate() {
  // The handlers are bound once for the life of the row and read dataVo at the tap, so they act on
  // the member that the latest initData stored.
  setActive("funList", false);
  onTap("funBt", [this] { setActive("funList", !get("funList")->active()); });
  onTap("funList/jobSetBt", [this] {
    setActive("funList", false);
    if (LeagueWin::Instance) LeagueWin::Instance->showJobSetBox(*this);
  });
  onTap("funList/lookBt", [this] {
    setActive("funList", false);
    Net::send(send_get_user_city_info{.user_id = dataVo->user_id});
  });
  onTap("funList/leaveBt", [this] {
    setActive("funList", false);
    doLeave();
  });
  onTap("positionLab", [this] { gotoMap(); });
}

// Can be run again on a filled row: a push, or a change of powers, passes through here, so every
// state set for one case is also set back for the other.
void ItemLeagueWinMemberList::initData(Ref<proto_guild_member_info> member) {
  dataVo = std::move(member);
  const auto& data = *dataVo;
  guildPostConfigVo = guild_post_config::GetObj(data.post);
  const bool isMe = data.user_id == Common::userId;
  setSprite("", isMe ? "Bg_BoxTitle" : "ui_card");
  setActive("meTips", isMe);
  auto job = get<Label>("jobLab");
  job->setText(guildPostConfigVo->Name());
  job->setColor(data.post == LeaguePost::Member ? ColorType::NoColor : ColorType::YellowColor);
  setText("titleLab", data.planet_map_area_id < 1 ? Inter(text::NoPlanetTitle)
                                                  : Inter(text::PlanetTitle, areaName(data.planet_map_area_id)));
  // All three values must be zero. Area 0 with x 0 and y 5 still counts as a position; gotoMap
  // uses the same test, so the unknown position cannot be followed.
  const bool isNowhere = data.map_area_id == 0 && data.x == 0 && data.y == 0;
  setText("positionLab",
          isNowhere ? concat("[u]", Inter(text::PositionUnknown), "[/u]")
                    : concat("[u]", IncClass::placeTextAt(areaName(data.map_area_id), data.x, data.y), "[/u]"));
  setActive("funList/jobSetBt", hasPower(LeaguePower::Job_Change) && !isMe);
  setActive("funList/lookBt", !isMe);
  // On the player's own row this button leaves the guild and needs no power; on any other row it
  // expels. doLeave makes the same distinction.
  setActive("funList/leaveBt", isMe || hasPower(LeaguePower::Fired));
  setText("funList/leaveBt/btLab", isMe ? Inter(text::LeaveGuild) : Inter(text::RemoveMember));
  setSprite("userHeadImg", data.user_pic);
  setText("nameLab", IncClass::getUserName(data.short_user_name));
  setText("weekHonorNumLab", IncClass::showGrouped(data.week_honor));
  setText("civilizationNumLab", IncClass::showGrouped(data.civilization_num));
  // The time offline, which only those who may remove a member see, goes on with the game clock while the list stays
  // open, as the chat's ages do.
  if (!data.is_online && hasPower(LeaguePower::Fired)) {
    // With a clock of 10000 and a login time of 6400 the age starts at 3600. The early return
    // keeps the lines below from stopping it again.
    return showAge("stateLab", userVo->system_time - data.login_time, 0, ColorType::BigWhiteGray);
  }
  // A row that showed an age before may now belong to someone online, and an age still running
  // would write over the state set next.
  stopAge("stateLab");
  setText("stateLab", data.is_online ? colored(ColorType::Green, Inter(text::MemberOnline))
                                     : colored(ColorType::BigWhiteGray, Inter(text::MemberOffline)));
}

void ItemLeagueWinMemberList::gotoMap() {
  const auto& data = *dataVo;
  if (data.map_area_id == 0 && data.x == 0 && data.y == 0) return IncClass::tipWin(Inter(text::PositionNotShared));
  IncClass::gotoMoveToMap(data.map_area_id, data.x, data.y);
  if (LeagueWin::Instance) LeagueWin::Instance->closeWin();
}

// Four cases, by whose row it is and whether that member holds a planet title. Leaving sends one
// of two messages, expelling a member without a title sends type 4, and for a title holder nothing
// is sent: the answer leads to the planet's window instead.
void ItemLeagueWinMemberList::doLeave() {
  const auto member = dataVo;
  const bool isMe = member->user_id == Common::userId;
  const bool holdsTitle = member->planet_map_area_id >= 1;
  const std::string title = holdsTitle ? Inter(text::PlanetTitle, areaName(member->planet_map_area_id)) : "";
  if (isMe && !holdsTitle) {
    return IncClass::confirmYesWin(Inter(text::QuitGuildAsk), {this, [] { Net::send(send_quit_guild{}); }});
  }
  if (isMe) {
    return IncClass::confirmYesWin(Inter(text::QuitTitleAsk, title),
                                   {this, [] { Net::send(send_quit_planet_head{.is_quit = true}); }});
  }
  // Tested at the tap as well, since the button may have been drawn while the player held another
  // post.
  if (!IncClass::checkLeaguePower(userVo->guild_post, LeaguePower::Fired, true)) return;
  if (!holdsTitle) {
    return IncClass::confirmWin(Inter(text::ExpelAsk, escapeMarkup(IncClass::getUserName(member->short_user_name))),
                                {this, [this, member] {
                                   Net::send(send_update_guild_post{.user_id = member->user_id, .type = 4});
                                   // Comes last, because it destroys the row this handler belongs
                                   // to. The row goes at once, without waiting for a reply.
                                   if (LeagueWin::Instance) LeagueWin::Instance->delMemberItem(*this);
                                 }});
  }
  IncClass::confirmYesWin(Inter(text::ExpelTitleHolderAsk, title),
                          {this, [member] {
                             const auto capital = planet_config::findFirst([&](const auto& planet) {
                               return planet.Map_Sort_Id == 8 && planet.Map_Area_Id == member->planet_map_area_id;
                             });
                             // Set before the window opens. If no planet matches, the window opens
                             // all the same and the earlier value stays.
                             if (capital) Common::autoOpenManorPlanetId = capital->Id;
                             openWindow(WinName::ManorWin);
                           }});
}

// The post buttons.

bool ItemLeagueWinSetJobBt::mayChoose() const {
  // Only the Head post asks for the Crown power. A button that has no post yet is judged like an
  // ordinary appointment.
  const int power =
      guildPostConfigVo && guildPostConfigVo->Id == LeaguePost::Head ? LeaguePower::Crown : LeaguePower::Job_Change;
  return hasPower(power);
}

void ItemLeagueWinSetJobBt::initData(RowRef<guild_post_config> post) {
  guildPostConfigVo = post;
  onClick("", [this] {
    playButtonSound();
    if (LeagueWin::Instance) LeagueWin::Instance->chooseSetJob(*this);
  });
  choose(false);
  const bool isEnabled = mayChoose();
  // Disabling covers the moment of drawing; chooseSetJob and sendSetJob ask mayChoose again for
  // later changes of post.
  get<Button>("")->setEnabled(isEnabled);
  auto label = get<Label>("btLab");
  label->setText(post->Name());
  if (post->Id == LeaguePost::Head) {
    label->setColor(isEnabled ? ColorType::RedColor : ColorType::BigWhiteGrayColor);
  } else if (isOfficer(post->Id) && LeagueWin::Instance && LeagueWin::Instance->myLeagueInfoVo) {
    const auto& record = *LeagueWin::Instance->myLeagueInfoVo;
    // Counted from the guild record, not from the rows, so it does not depend on how far the list
    // has loaded. With two holders and a quota of 3 the label reads 2/3; where the level has no
    // quota, the plain name stays.
    const int holders = record.member_list.filter([&](const auto& each) { return each->post == post->Id; }).size();
    if (const auto quota = quotaAt(*post, record.lv)) {
      label->setText(Inter(text::PostWithQuota, post->Name(), concat(holders, "/", *quota)));
    }
  }
}

// The application row.

void ItemLeagueWinMemberApplyList::showAnswers() {
  const bool mayAnswer = hasPower(LeaguePower::IsExE_App);
  setActive("agreeBt", mayAnswer);
  setActive("refuseBt", mayAnswer);
}

void ItemLeagueWinMemberApplyList::initData(Ref<proto_guild_app_info> application) {
  // The id is all that the row keeps; the answer sent and the later removal in refreshApplyList
  // both go by it.
  _id = application->id;
  setSprite("userHeadImg", application->user_pic);
  setText("memberName", IncClass::getUserName(application->short_user_name));
  setText("memberPower", IncClass::showGrouped(application->power));
  showAnswers();
  for (const bool isOk : {true, false}) {
    onTap(isOk ? "agreeBt" : "refuseBt", [this, isOk] {
      // If the power has been lost since the row was drawn, nothing is sent and showAnswers draws
      // the buttons anew.
      if (!IncClass::checkLeaguePower(userVo->guild_post, LeaguePower::IsExE_App, true)) return showAnswers();
      Net::send(send_update_user_guild_app{.user_guild_appid = _id, .isok = isOk});
      // Both buttons go after one answer, so a second tap cannot send another. The row itself
      // leaves when refreshApplyList gets a successful reply.
      setActive("agreeBt", false);
      setActive("refuseBt", false);
    });
  }
}

}  // namespace pelundo
