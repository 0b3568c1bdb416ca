/*
 * Fills the slots of the log-in week and turns a tap on one into a claim for today or a paid
 * make-up for an earlier day. draw keeps each record under its week_day, together with today's
 * number and the make-up price, and the tap decides from these. Before the first draw there are no
 * records, so a tap does nothing.
 */
#include "shop/activity/sign_box.h"

#include "app/dialogs.h"
#include "app/item_goods.h"
#include "app/red_points.h"
#include "app/window.h"
#include "config/texts.h"
#include "protocol/144_activities.h"
#include "protocol/present.h"
#include "support/strings.h"
#include "texts/shop/activity_win.h"

namespace pelundo {
namespace {

std::string slot(int day) { return concat("dayBox/day", day); }

}  // namespace

void SignBox::prepare() {
  for (int day = 0; day < kDays; ++day) {
    // Slots and records count days from 0, the label from 1.
    setText(concat(slot(day), "/dayLab"), Inter(text::WeekDaySlot, day + 1));
    get(concat(slot(day), "/itemGoods"))->ensure<ItemGoods>()->removeCollider();
    onTap(slot(day), [this, day] { pickSignReward(day); });
  }
}

bool SignBox::isMissed(const proto_rec_info& record) const {
  // With today at 3, untaken days 1 and 2 are missed, while 3 and later are not.
  return record.week_day > 0 && record.week_day < _nowWeekDay && !record.is_rec;
}

void SignBox::draw(const recv_rec_lib_get_activity_rec_info& reply) {
  // Stored before the loop, because isMissed compares each record with it.
  _nowWeekDay = reply.week_day;
  _signNeedMoney = reply.need_money;
  // Days that the list holds absent are left out, and a day that comes without its gift shows none.
  for (const Ref<proto_rec_info>& record : present(reply.rec_list)) {
    // A day outside the week has no slot to show it.
    if (record->week_day < 0 || record->week_day >= kDays) continue;
    signVo[record->week_day] = record;
    const std::string path = slot(record->week_day);
    const bool isToday = record->week_day == _nowWeekDay;
    setSprite(path, isToday || isMissed(*record) ? "Sign_NoGet" : "Sign_Get");
    setActive(concat(path, "/getImg"), isToday && !record->is_rec);
    setActive(concat(path, "/pickImg"), record->is_rec);
    setActive(concat(path, "/regainBt"), isMissed(*record));
    setActive(concat(path, "/itemGoods"), static_cast<bool>(record->goods_info));
    if (!record->goods_info) continue;
    ItemGoods& gift = *get(concat(path, "/itemGoods"))->ensure<ItemGoods>();
    gift.showNum();
    gift.initData(record->goods_info);
  }
  IncClass::refreshRedPoint();
}

void SignBox::pickSignReward(int day) {
  const Ref<proto_rec_info>& record = signVo[day];
  if (!record || record->is_rec) return;
  if (isMissed(*record)) {
    // The day is captured by value, since the answer comes after this call has returned.
    IncClass::confirmWin(Inter(text::MakeUpDayAsk, _signNeedMoney), {this, [this, day] { confirmSign(day); }});
  } else if (day == _nowWeekDay) {
    // Today's claim carries no day. A later day meets neither case, so its tap does nothing.
    Net::send(send_rec_lib_user_rec{});
  }
}

void SignBox::confirmSign(int day) { Net::send(send_repair_rec{.week_day = day}); }

}  // namespace pelundo
