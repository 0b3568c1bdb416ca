/*
 * Shows a task at a fortress: its cost, its effect on the fortress, the fame at stake and the
 * rewards. It follows the same path as EventWin, taking the touched object, asking the server, and
 * filling itself when a reply about that object arrives. Its attack button passes the needed
 * number of ships to the dispatch window through MapEvent and the Common fields. The rival camp
 * comes from the current map data and not from the reply.
 */
#include "campwar/events/fortress_event_win.h"

#include "app/amounts.h"
#include "app/constants/battle.h"
#include "app/goods.h"
#include "app/item_goods.h"
#include "app/names/war.h"
#include "app/rows.h"
#include "app/state/world.h"
#include "app/text_utils.h"
#include "app/windows.h"
#include "campwar/events/map_event.h"
#include "config/texts.h"
#include "protocol/134_map_events.h"
#include "protocol/200_main.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_task_info.h"
#include "protocol/proto_task_world_camp_info.h"
#include "support/strings.h"
#include "tables/map_res_config.h"
#include "tables/task_config.h"
#include "tables/task_sort_config.h"
#include "tables/world_camp_config.h"
#include "texts/campwar/event_win.h"
#include "texts/campwar/fortress_event_win.h"
#include "ui/grid.h"

namespace pelundo {
namespace {

constexpr std::string_view kGoodsList = "goodsBox/goodsList";

}  // namespace

void FortressEventWin::created() {
  onTap("goodsBox/getTaskBt", [this] { openWarWin(); });
  // The move uses mapVo before the window closes, and closing leads to destroyed(), which clears
  // the shared record of the touched object.
  onTap("eventImg/eventPositionLab", [this] {
    MapEvent::gotoObject(*mapVo);
    closeWin();
  });
}

void FortressEventWin::started() {
  // The window holds its own reference, so a later touch on the map does not change which object
  // it attacks or accepts replies for.
  mapVo = MapEvent::takeObject();
  if (!mapVo) return closeWin();
  MapEvent::showAttackButton(*this, *mapVo);
  Net::send(send_get_map_event_info{.map_id = mapVo->id});
}

void FortressEventWin::destroyed() { MapEvent::forgetObject(); }

void FortressEventWin::requestData(const ServerData& frame) {
  // A reply without its task tells nothing new; one about another object is for the window that asked about it.
  handle(frame, [this](const recv_get_map_event_info& reply) {
    // Both tests are needed: the task may be absent, and getEventInfo relies on mapVo being set,
    // which isAbout confirms.
    if (reply.task_info && MapEvent::isAbout(reply, mapVo)) getEventInfo(*reply.task_info);
  });
}

void FortressEventWin::getEventInfo(const proto_task_info& task) {
  const proto_map_info& object = *mapVo;
  const auto camp = world_camp_config::GetObj(object.short_guild_info->world_camp_id);
  // Kept for openWarWin, which runs at a later tap.
  needRigNum = task.need_num;
  setText("goodsBox/needLab", Inter(text::FortressEventShips, needRigNum));

  // Entries that the lists hold absent are left out.
  int takenNum = 0;
  if (const auto losses = present(task.loss_goods_list); !losses.empty()) {
    // Just the first loss is shown, on the button and in the description.
    const auto& taken = losses.front();
    takenNum = taken->num;
    setText("goodsBox/getTaskBt/needNumLab", IncClass::showGrouped(takenNum));
    setSprite("goodsBox/getTaskBt/needNumLab/needIconImg", IncClass::getGoodsVo(taken)->icon);
  }
  taskConfigVo = task_config::GetObj(task.task_id);
  taskSortConfigVo = task_sort_config::GetObj(task.task_sort_id);
  // The title names the map object itself, by its resource row, while the task's own title goes
  // beside the picture.
  setText("titleLab", map_res_config::GetObj(object.res_id)->Name());
  showEffect(task);

  // Each camp has its own background: camp 2 uses "CampEventBg2".
  setSprite("eventImg", concat("CampEventBg", object.short_guild_info->world_camp_id));
  setSprite("eventImg/campIconImg", camp->CampImg);
  setText("eventImg/eventNameLab", taskConfigVo->StrTitle());
  setText("eventImg/eventPositionLab", MapEvent::shownPlace(object.x, object.y));
  // The description from the table has a place for the amount taken, which is put in with grouped
  // digits.
  setText("taskBox/taskInfoLab", IncClass::stringFormat(taskConfigVo->StrInfo(), {IncClass::showGrouped(takenNum)}));
  setText("taskBox/successInfoLab", Inter(text::CampEventSuccess, taskSortConfigVo->SuccessInfo()));
  showFame(task);
  showRewards(task);
}

// Names one gain at most, trying hull, then experience, then army time. With camp_hp 0 and
// camp_exp 500 the label tells the experience; with camp_hp 100 as well it tells the hull alone.
void FortressEventWin::showEffect(const proto_task_info& task) {
  // Without the camp's gain the wording stays as it was, as with a gain of nothing.
  if (!task.reward_world_camp_info) return;
  const proto_task_world_camp_info& effect = *task.reward_world_camp_info;
  if (effect.camp_hp >= 1) {
    setText("goodsBox/effLab", Inter(text::FortressEventHull, IncClass::showGrouped(effect.camp_hp)));
  } else if (effect.camp_exp >= 1) {
    setText("goodsBox/effLab", Inter(text::FortressEventExperience, IncClass::showGrouped(effect.camp_exp)));
  } else if (effect.camp_army_time >= 1) {
    setText("goodsBox/effLab", Inter(text::FortressEventArmyTime, effect.camp_army_time));
  }
}

void FortressEventWin::showFame(const proto_task_info& task) {
  // Without map data the rival is 0, the same as no rival.
  const int rival = Common::mapDataVo ? Common::mapDataVo->t_world_camp_id : 0;
  // The label is switched both ways, so a later reply can bring it back after it was hidden.
  setActive("goodsBox/campFameLab", rival > 0);
  if (rival <= 0) return;
  const auto camp = world_camp_config::GetObj(mapVo->short_guild_info->world_camp_id);
  // Both lines use the same amount: with active_num 50, the object's camp stands to win 50 and the
  // rival to lose 50.
  setText("goodsBox/campFameLab",
          concat(Inter(text::FortressEventFameWon, camp->Name(), task.active_num), "\n",
                 Inter(text::FortressEventFameLost, world_camp_config::GetObj(rival)->Name(), task.active_num)));
}

void FortressEventWin::showRewards(const proto_task_info& task) {
  const Handle<Node> list = get(kGoodsList);
  // Each reply builds the list anew, so rows do not pile up.
  list->destroyChildren();
  for (const auto& goods : present(task.goods_list)) addRow<ItemGoods>(list, goods)->showNum();
  // The grid is laid out once, after the last row has been added.
  get<Grid>(kGoodsList)->reposition();
}

void FortressEventWin::openWarWin() {
  // The battle type goes along with the need, which here is a number of ships where EventWin
  // passes power.
  MapEvent::setDispatchTarget(mapVo, BattleType::FortressEvent, needRigNum);
  openWindow(WinName::WarWin);
}

}  // namespace pelundo
