/*
 * Writes the fields set by the row's creator into its labels once, at the start, hides the fire
 * power of members outside the player's guild and camp, and runs a countdown if there is time
 * left.
 */
#include "map/windows/item_member_array_list.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/time_formats.h"
#include "config/texts.h"
#include "texts/map/windows.h"
#include "ui/label.h"

namespace pelundo {

void ItemMemberArrayList::onStart() {
  setText("userName", userName);
  get<Label>("userName")->color = isEnemy ? ColorType::RedColor : ColorType::NoColor;
  const bool sharesPower = isMyLeague || (isMyCamp && type != kGuildBattle);
  setText("powerLab", sharesPower ? IncClass::showGrouped(firePowerNum) : Inter(text::NotKnown));
  if (lastTime > 0 && find("timeLab")) every("timer", 0, 1, [this] { timer(); });
}

void ItemMemberArrayList::timer() {
  // Counts down before showing: from 2 the ticks write 1 and then 0, and the second one hides the
  // label and ends the timer.
  setText("timeLab", IncClass::secondToTime(--lastTime));
  setActive("timeLab", lastTime > 0);
  if (lastTime < 1) cancelTimer("timer");
}

}  // namespace pelundo
