/*
 * Shows the unlock tasks and rewards of one area and sends the claim. A record comes either
 * straight from the caller or, through the version of initData without arguments, from a server
 * reply that requestData passes on. Both ways end in the same filling code, which keeps the record
 * in dataVo for getReward to read.
 */
#include "galaxy/star_map/civilization_travel_win.h"

#include "app/colors.h"
#include "app/item_goods.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/world.h"
#include "app/task_title.h"
#include "protocol/117_exploration.h"
#include "protocol/120_star_map.h"
#include "protocol/200_main.h"
#include "protocol/present.h"
#include "protocol/proto_task_info.h"
#include "texts/app/attributes.h"
#include "texts/social/mailbox.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {

void CivilizationTravelWin::created() {
  onClick("AnchorCenter/taskBox/getBt", [this] { getReward(); });
}

// Until a record is shown there is nothing to claim.
void CivilizationTravelWin::started() {
  // The test keeps the button state that a record set earlier.
  if (!dataVo) get<Button>("AnchorCenter/taskBox/getBt")->setEnabled(false);
}

// The button stays off until the reply brings a record.
void CivilizationTravelWin::initData() {
  get<Button>("AnchorCenter/taskBox/getBt")->setEnabled(false);
  Net::send(send_get_area_explore_info{.area_id = Common::mapAreaId});
}

void CivilizationTravelWin::initData(Ref<proto_explore_area_info> record) {
  if (!record) return;
  dataVo = record;
  bool isAnyUnfinished = false;
  int index = 0;
  for (const auto& task : present(record->unlock_task_list)) {
    const Handle<Label> label =
        get<Label>(index == 0 ? "AnchorCenter/taskBox/taskLab1" : "AnchorCenter/taskBox/taskLab2");
    // A task that needs 2 or more shows its progress; one that needs 1 shows just its title.
    label->setText(task->need_num >= 2 ? IncClass::getTaskProgressTitle(task) : IncClass::getTaskTitle(task));
    label->setColor(task->is_finish ? ColorType::GreenColor : ColorType::NoColor);
    // One open task is enough to keep the button off; an empty list turns it on.
    isAnyUnfinished = isAnyUnfinished || !task->is_finish;
    ++index;
  }
  get<Button>("AnchorCenter/taskBox/getBt")->setEnabled(!isAnyUnfinished);
  setText("AnchorCenter/taskBox/getBt/btLab",
          Inter(!isAnyUnfinished || record->is_unlock ? text::MailTakeGoods : text::Locked));
  fillRows<ItemGoods>(get("AnchorCenter/taskBox/goodsListBox/goodsListGridBox/goodsList"),
                      present(record->unlock_goods_list));
}

void CivilizationTravelWin::getReward() {
  if (!dataVo) return;
  SoundAction::PlayUISound("sound_button_ok");
  Net::send(send_receive_unlock_goods{.area_id = dataVo->area_id});
}

void CivilizationTravelWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_area_explore_info& reply) { initData(reply.explore_area_info); },
      [this](const recv_receive_unlock_goods& reply) { rewardBack(reply); });
}

void CivilizationTravelWin::rewardBack(const recv_receive_unlock_goods& reply) {
  // A refused claim leaves the window open.
  if (!IncClass::getBackResult(reply.result)) return;
  // The reply is for the star map's panel, so it is asked for only while that window is open.
  if (opened<ICivilizationMapWin>()) Net::send(send_get_area_detailed_info{.map_area_id = reply.area_id});
  if (Common::mapDataVo && Common::mapDataVo->map_area_id == reply.area_id) Common::mapDataVo->is_unlock = true;
  closeWin();
}

}  // namespace pelundo
