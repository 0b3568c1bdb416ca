/*
 * Shows one map object's task and lets the player start the attack on it. When the window starts
 * it takes its object through MapEvent and asks the server about it; the reply, once matched to
 * that object, fills the texts, the target and the rewards. mapVo is the window's own hold on the
 * object, while the Common fields pass the chosen target on to the dispatch window. Values that
 * later taps need, the required power and the target's place, are kept as fields when the reply is
 * shown.
 */
#include "campwar/events/event_win.h"

#include "app/amounts.h"
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/item_goods.h"
#include "app/map_location.h"
#include "app/names.h"
#include "app/names/war.h"
#include "app/navigation.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "app/windows.h"
#include "campwar/events/map_event.h"
#include "config/texts.h"
#include "protocol/134_map_events.h"
#include "protocol/present.h"
#include "protocol/proto_area_x_y_info.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_task_info.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"
#include "tables/task_config.h"
#include "tables/task_sort_config.h"
#include "tables/world_camp_config.h"
#include "texts/campwar/event_win.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

constexpr std::string_view kGoodsList = "goodsBox/goodsList";
/// Camps whose members may take on the tasks of any camp: the camp-less, and the guardians of the rim.
constexpr int kNoCamp = 0;
constexpr int kRimCamp = 4;

}  // namespace

// The handlers run long after this method, so they dereference mapVo at the time of the tap;
// started() has set it by then or closed the window.
void EventWin::created() {
  onTap("goodsBox/getTaskBt", [this] { openWarWin(); });
  onTap("titleBox/eventPositionLab", [this] {
    MapEvent::gotoObject(*mapVo);
    closeWin();
  });
  onTap("taskBox/successInfoLab", [this] { gotoTarget(); });
}

void EventWin::started() {
  mapVo = MapEvent::takeObject();
  // Without an object there is nothing to ask about, and the lines below dereference mapVo.
  if (!mapVo) return closeWin();
  // The button is set from the object already at hand, before the server has answered.
  MapEvent::showAttackButton(*this, *mapVo);
  // This decides just whether the label is visible; its text comes later from showRewards, if the
  // task holds such a reward.
  setActive("goodsBox/buildingLab", Common::civilizationLv == 0);
  Net::send(send_get_map_event_info{.map_id = mapVo->id});
}

void EventWin::destroyed() { MapEvent::forgetObject(); }

void EventWin::requestData(const ServerData& frame) {
  // A reply without its task tells nothing new; one about another object is for the window that asked about it.
  handle(frame, [this](const recv_get_map_event_info& reply) {
    // isAbout is also false for an absent mapVo, so getEventInfo and the methods it calls can
    // dereference mapVo freely.
    if (reply.task_info && MapEvent::isAbout(reply, mapVo)) getEventInfo(*reply.task_info);
  });
}

void EventWin::getEventInfo(const proto_task_info& task) {
  const auto camp = world_camp_config::GetObj(mapVo->short_guild_info->world_camp_id);
  // Kept as a field because openWarWin hands it to the dispatch window when the player taps.
  needPower = task.need_num;
  setText("goodsBox/getTaskBt/powerNumLab", IncClass::showGrouped(needPower));
  taskConfigVo = task_config::GetObj(task.task_id);
  taskSortConfigVo = task_sort_config::GetObj(task.task_sort_id);

  setText("titleBox/titleLab", Inter(text::CampEventTitle, camp->Name()));
  // The task's sort picks the picture: sort 3 gives "WorldCampWinEventTitle3".
  setSprite("titleBox/titleImg", concat("WorldCampWinEventTitle", taskSortConfigVo->Id));
  setSprite("titleBox/campIconImg", camp->CampImg);
  setText("titleBox/eventRankLab", Inter(text::CampEventRank, taskConfigVo->Rank));
  setText("titleBox/eventNameLab", taskConfigVo->StrTitle());
  setText("titleBox/eventPositionLab", MapEvent::shownPlace(mapVo->x, mapVo->y));
  setText("taskBox/taskInfoLab", taskConfigVo->StrInfo());

  showTarget(task);
  setText("taskBox/failureInfoLab", Inter(text::CampEventFailure, taskSortConfigVo->FailureInfo()));
  setText("goodsBox/campFameLab", Inter(text::CampEventFame, camp->Name(), task.active_num));
  showRewards(task, camp->Name());
}

void EventWin::showTarget(const proto_task_info& task) {
  // Entries that the lists hold absent are left out.
  const auto targets = present(task.target_list);
  // A first entry with a user id below 1 counts as no target, and the task then shows the general
  // wording for its sort.
  if (targets.empty() || targets.front()->user_id < 1) {
    setText("taskBox/successInfoLab", Inter(text::CampEventSuccess, taskSortConfigVo->SuccessInfo()));
    return;
  }
  // One target is shown; further entries of the list are ignored.
  const proto_area_x_y_info& target = *targets.front();
  targetMapAreaId = target.map_area_id;
  targetX = target.x;
  targetY = target.y;
  // The name is escaped so that markup characters in it appear as text and cannot break the link.
  // The link's value, 1, is what gotoTarget compares with.
  const std::string link = concat(escapeMarkup(IncClass::getUserName(target.short_user_name)), "   [u][url=1]",
                                  IncClass::showMapLocationX(static_cast<float>(target.x)), ",",
                                  IncClass::showMapLocationY(static_cast<float>(target.y)), "[/url][/u]");
  setText("taskBox/successInfoLab", Inter(text::CampEventSuccess, Inter(text::CampEventTarget, link)));
  // Nobody hunts himself or his own guild; two players without a guild are not of one guild.
  const std::int64_t myGuild = Common::userVo->short_guild_info->guild_id;
  const bool isMe = target.user_id == Common::userId;
  // With myGuild 0 and a target whose guild is also 0, the first test fails, so the two count as
  // strangers.
  const bool isGuildMate = myGuild > 0 && target.short_guild_info->guild_id == myGuild;
  get<Button>("goodsBox/getTaskBt")->setEnabled(!isMe && !isGuildMate);
}

void EventWin::showRewards(const proto_task_info& task, const std::string& campName) {
  const Handle<Node> list = get(kGoodsList);
  // Old rows go first, so that a second reply does not add its rewards below those already shown.
  list->destroyChildren();
  for (const auto& goods : present(task.goods_list)) {
    // Fortress building is told as a sentence naming the area and the camp, and gets no row in the
    // list.
    if (goods->goods_sort_id == GoodsSort::FortressBuild) {
      setText("goodsBox/buildingLab", Inter(text::CampEventBuilding, Common::areaName, campName, goods->num));
    } else {
      addRow<ItemGoods>(list, goods);
    }
  }
  get<Grid>(kGoodsList)->reposition();
}

void EventWin::openWarWin() {
  const int myCamp = Common::userVo->world_camp_id;
  // A player of camp 2 at an object of camp 1 gets the tip, while a player of camp 0 or 4 passes
  // at the same object.
  if (mapVo->short_guild_info->world_camp_id != myCamp && myCamp != kNoCamp && myCamp != kRimCamp) {
    return IncClass::tipTextWin(Inter(text::CampEventOtherCamp));
  }
  // The target has to be stored before the window opens, since openWindow is given nothing but the
  // window's name.
  MapEvent::setDispatchTarget(mapVo, BattleType::Event, needPower);
  openWindow(WinName::WarWin);
}

void EventWin::gotoTarget() {
  // The tap handler covers the whole label, so a tap beside the link has to be dropped here.
  if (get<Label>("taskBox/successInfoLab")->linkUnderPointer() != "1") return;
  IncClass::gotoMoveToMap(targetMapAreaId, targetX, targetY);
}

}  // namespace pelundo
