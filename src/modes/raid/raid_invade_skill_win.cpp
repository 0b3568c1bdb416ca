/*
 * Sells battle skills during an invasion, one row for each skill. The window asks the server for
 * the list when it starts, builds the rows when showBuyBuffBox is called, and passes each new
 * energy value on to them through setMp. Each row keeps its skill's record and redraws price,
 * button and waiting time from it.
 */
#include "app/amounts.h"
#include "app/colors.h"
#include "app/rows.h"
#include "app/state/battle.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "modes/raid/raid_battle_wins.h"
#include "protocol/156_invasion.h"
#include "protocol/proto_battle_skill_info.h"
#include "tables/fb_invade_skill_config.h"
#include "tables/fb_invade_skill_type_config.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr std::string_view kSkillList = "skillBox/skillGridBox/skillList";
constexpr std::string_view kCountdown = "countdown";

/// One battle skill on sale: its cost in energy, or the time until it can be bought again.
class ItemRaidInvadeSkillWinSkillList final : public View {
 public:
  void initData(Ref<proto_battle_skill_info> skill) {
    dataVo = skill;
    // The skill's own row gives only its type here; the row of that type holds the name, text and
    // icon.
    const auto kind = fb_invade_skill_config::GetObj(skill->id)->Fb_Invade_Skill_Type_Id;
    skillTypeConfigVo = fb_invade_skill_type_config::GetObj(kind);
    onTap("buyBt", [this] { buy(); });
    fill();
  }

  void setMp(int energy) {
    nowMp = energy;
    fill();
  }

 private:
  void fill() {
    setText("nameLab", skillTypeConfigVo->Name());
    setText("infoListBox/infoListGridBox/infoLab", skillTypeConfigVo->Info());
    setSprite("skillImg", skillTypeConfigVo->Icon);
    const bool isAffordable = nowMp >= dataVo->need_num;
    const std::string cost = IncClass::showGrouped(dataVo->need_num);
    // The cost that the energy cannot meet says, in red through the disabled button, why it cannot be used.
    auto price = get<Label>("buyBt/needNumLab");
    price->setText(isAffordable ? cost : colored(ColorType::LackingOnDisabled, cost));
    price->keepsColorWhenDisabled = !isAffordable;
    get<Button>("buyBt")->setEnabled(isAffordable);
    // The two tests are opposites, so either the button or the time is shown, not both.
    setActive("buyBt", dataVo->last_time < 1);
    setActive("timeLab", dataVo->last_time > 0);
    // fill runs again whenever the energy changes, and the check keeps a running countdown from
    // being started a second time.
    if (dataVo->last_time > 0 && !isTimerPending(kCountdown)) every(kCountdown, 0, 1, [this] { countDown(); });
  }

  // The record counts down in place, so that a refill keeps the time left.
  void countDown() {
    // With 3 seconds left the ticks show 2, 1 and 0, and the fourth, which finds 0, brings the
    // button back.
    const int before = dataVo->last_time--;
    if (before < 1) {
      setActive("buyBt", true);
      setActive("timeLab", false);
    } else {
      setText("timeLab", IncClass::secondToTime(dataVo->last_time));
    }
  }

  // The skill's text appears at once, without waiting for an answer, and the row itself is not
  // redrawn here.
  void buy() {
    Net::send(send_buy_battle_skill{.battle_id = Common::battleId, .id = dataVo->id});
    IncClass::tipTextWin(skillTypeConfigVo->Info());
  }

  Ref<proto_battle_skill_info> dataVo;
  int nowMp = 0;
  RowRef<fb_invade_skill_type_config> skillTypeConfigVo;
};

}  // namespace

void RaidInvadeSkillWin::started() {
  setText("haveEnergyNumLab", nowMp);
  Net::send(send_get_battle_skill{.battle_id = Common::battleId});
}

void RaidInvadeSkillWin::showBuyBuffBox(const List<Ref<proto_battle_skill_info>>& skills) {
  setText("haveEnergyNumLab", nowMp);
  fillRows<ItemRaidInvadeSkillWinSkillList>(get(kSkillList), skills);
}

void RaidInvadeSkillWin::setMp(int energy) {
  nowMp = energy;
  setText("haveEnergyNumLab", nowMp);
  // The existing rows are redrawn rather than rebuilt, so their countdowns go on.
  for (const auto& row : rowsOf<ItemRaidInvadeSkillWinSkillList>(get(kSkillList))) row->setMp(nowMp);
}

}  // namespace pelundo
