/*
 * Runs the window in which a player picks a world camp to join, or leaves their own. On start it
 * shows the box that fits the civilization level and asks the server for the camps; getInfo keeps
 * the reply in campVos and selects a first camp. chooseCamp records the choice in _campId and
 * fills in the texts, bonuses and terms. While a waiting time runs, a timer counts _lastTime down
 * and switches between the waiting text and the button, and joinArea sends the choice once it is
 * confirmed.
 */
#include "campwar/choose_world_camp_win.h"

#include <array>
#include <string>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/map.h"
#include "app/dialogs.h"
#include "app/item_data.h"
#include "app/names.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/text_utils.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/windows.h"
#include "config/texts.h"
#include "protocol/108_map.h"
#include "protocol/150_camp_choice.h"
#include "protocol/present.h"
#include "protocol/proto_eff_info.h"
#include "protocol/proto_user_info.h"
#include "protocol/proto_world_camp_info.h"
#include "support/numbers.h"
#include "support/random.h"
#include "support/strings.h"
#include "tables/eff_config.h"
#include "tables/map_area_config.h"
#include "tables/world_camp_config.h"
#include "texts/base/science.h"
#include "texts/campwar/choose_world_camp_win.h"
#include "texts/modes/wormhole.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

using Common::userVo;

constexpr std::string_view kLevelZeroBox = "chooseBox0";
constexpr std::string_view kHigherLevelBox = "chooseBox1";
constexpr std::string_view kInfoBox = "toolBox/infoBox";
constexpr std::string_view kBuffList = "toolBox/buffBox/buffList";
// Camp 0, the choice of no camp, stands in both lists because each box has its own button for it.
constexpr std::array kLevelZeroCamps = {1, 2, 3, 0};
constexpr std::array kHigherLevelCamps = {4, 0};
constexpr char kNone[] = "-";
/// How far below a bonus its description hangs.
constexpr float kTipsBoxDrop = 200;

// chooseCamp reads the number back out of this name, so the prefix here and the one it cuts off
// must stay the same.
std::string buttonName(int campId) { return concat("chooseBt", campId); }

/// The box that holds a camp's button on this server's list.
std::string_view boxOf(int campId) {
  // Camp 4 is in the higher box at any level and camps 1 to 3 are in the other; only the box of
  // camp 0 depends on the level.
  return campId == 4 || (campId == 0 && Common::civilizationLv > 0) ? kHigherLevelBox : kLevelZeroBox;
}

std::string buttonPath(int campId) { return concat(boxOf(campId), "/", buttonName(campId)); }

std::string infoPath(std::string_view label) { return concat(kInfoBox, "/", label); }

}  // namespace

void ChooseWorldCampWin::created() {
  for (const int camp : kLevelZeroCamps) {
    // The camp is captured by value and the name is built at the tap. chooseCamp takes a view of
    // that temporary string, so it must not keep the view after it returns.
    onTap(concat(kLevelZeroBox, "/", buttonName(camp)), [this, camp] { chooseCamp(buttonName(camp)); });
  }
  for (const int camp : kHigherLevelCamps) {
    onTap(concat(kHigherLevelBox, "/", buttonName(camp)), [this, camp] { chooseCamp(buttonName(camp)); });
  }
  for (const int camp : {0, 1, 2, 3, 4}) {
    setText(concat(buttonPath(camp), "/campLab"), world_camp_config::GetObj(camp)->Name());
  }
  onTap("goBt", [this] { joinArea(); });
  // One tips box serves all bonus icons; showTipsBox fills and moves it at each tap.
  tipsBox = addTemplate("ItemChooseWorldCampWinBuff", node());
  const Handle<Node> clickBox = tipsBox->get("clickBox");
  onClick(*clickBox, [clickBox] { IncClass::closeMiniWin(*clickBox); });
}

void ChooseWorldCampWin::started() {
  setActive(kLevelZeroBox, Common::civilizationLv == 0);
  setActive(kHigherLevelBox, Common::civilizationLv > 0);
  _isNew = map_area_config::GetObj(userVo->my_area_id)->Area_Sort == AreaSort::NewGuide;
  if (_isNew) {
    setActive("closeBt", false);
    setActive(buttonPath(0), false);
  }
  tipsBox->setActive(false);
  // Stays hidden until the reply tells whether there is a waiting time.
  setActive("tipsLab", false);
  Net::send(send_choice_world_camp_list{});
}

void ChooseWorldCampWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_choice_world_camp_list& reply) { getInfo(reply); });
}

void ChooseWorldCampWin::getInfo(const recv_choice_world_camp_list& reply) {
  // Camps that the list holds absent are left out.
  campVos = present(reply.world_camp_list);
  // The reply gives the end of the wait as a point in time: an end of 1000 at system time 940
  // leaves 60 seconds. Zero or less means there is no wait.
  _lastTime = reply.over_cool_time - static_cast<std::int32_t>(userVo->system_time);
  // A further reply must not start a second timer, or _lastTime would drop by two each second.
  if (_lastTime > 0 && !isTimerPending("timer")) every("timer", 0, 1, [this] { timer(); });

  // A player who has a camp starts on the choice to leave it. One without starts on a random camp
  // from 1 to 3 at level zero, and on camp 4 above that.
  const bool hasCamp = userVo->world_camp_id != 0;
  if (Common::civilizationLv == 0) {
    chooseCamp(hasCamp ? buttonName(0) : buttonName(Random::shared().range(1, 4)));
  } else if (Common::civilizationLv > 0) {
    chooseCamp(hasCamp ? buttonName(0) : buttonName(4));
  }
}

void ChooseWorldCampWin::chooseCamp(std::string_view name) {
  // The marks in both boxes are cleared, so the earlier choice need not be known.
  for (const int camp : kLevelZeroCamps) setActive(concat(kLevelZeroBox, "/", buttonName(camp), "/chooseImg"), false);
  for (const int camp : kHigherLevelCamps) {
    setActive(concat(kHigherLevelBox, "/", buttonName(camp), "/chooseImg"), false);
  }
  // "chooseBt3" gives 3. A name shorter than the prefix makes substr throw. _campId must be set
  // before the lines below, which build paths from it and look up the camp.
  _campId = static_cast<std::int8_t>(parseInt(name.substr(std::string_view("chooseBt").size())));
  setActive(concat(buttonPath(_campId), "/chooseImg"), true);

  const auto config = world_camp_config::GetObj(_campId);
  setText("campNameLab", config->Name());
  setText("infoListBox/infoListGridBox/infoLab", config->Info());
  get<ScrollView>("infoListBox/infoListGridBox")->scrollToStart();
  setSprite("campSmallIcon", config->CampSmallImg);

  // No match leaves this empty, for instance when the reply does not list the camp; showBuffs and
  // showTerms both test for that.
  const auto camp = campVos.find([this](const auto& each) { return each->world_camp_id == _campId; });
  showBuffs(camp);
  showTerms(camp);
}

/// What joining the chosen camp costs and needs, who leads it, and whether the player may go.
void ChooseWorldCampWin::showTerms(const Ref<proto_world_camp_info>& camp) {
  const int myCamp = userVo->world_camp_id;
  auto money = get<Label>(infoPath("moneyLab"));
  money->setColor(ColorType::NoColor);
  if (_campId != 0 && camp) {
    money->setText(IncClass::showGrouped(camp->need_game_money));
    money->setColor(userVo->game_money < camp->need_game_money ? ColorType::RedColor : ColorType::NoColor);
  } else {
    money->setText(kNone);
    setText(infoPath("fameNowLab"), kNone);
    setText(infoPath("fameNeedLab"), kNone);
  }

  // The wait holds up joining but not leaving, so camp 0 shows the button at once.
  setActive("tipsLab", _lastTime >= 2 && _campId > 0);
  setActive("goBt", _lastTime <= 0 || _campId == 0);
  auto go = get<Button>("goBt");
  go->setEnabled(_campId == 0 || myCamp == 0 || _isNew);
  // The choice of no camp leaves the player's own.
  setActive("goBt/joinLab", _campId != 0);
  setActive("goBt/leaveLab", _campId == 0);

  if (_campId > 0 && camp) {
    setText(infoPath("fameNeedLab"), IncClass::showGrouped(camp->need_good_num));
    // For camp 4 this is the sum over all listed camps, not its own number.
    setText(infoPath("fameNowLab"), IncClass::showGrouped(fameOf(*camp)));
  }

  if (!camp) {
    setText(infoPath("leaderLab"), kNone);
  } else if (camp->head_user_info->short_guild_info->guild_id < 1) {
    setText(infoPath("leaderLab"), Inter(text::NoEffectYet));
  } else {
    setText(infoPath("leaderLab"), IncClass::getGuildName(camp->head_user_info->short_guild_info));
  }

  // A direct change between camps is barred: with camp 2 as their own, a player who picks 3 gets a
  // disabled button, while picking 0 leaves it enabled. A player without a camp cannot use the
  // leave choice either.
  if ((_campId == myCamp && !_isNew) || (_campId > 0 && myCamp > 0)) go->setEnabled(false);

  // Must stay last, since it replaces the price, fame and wait set above: neither the player's own
  // camp nor a first choice shows them.
  if (_isNew || _campId == myCamp) {
    setActive("tipsLab", false);
    setActive("goBt", true);
    setText(infoPath("fameNeedLab"), kNone);
    money->setText(kNone);
    money->setColor(ColorType::NoColor);
  }
}

void ChooseWorldCampWin::showBuffs(const Ref<proto_world_camp_info>& camp) {
  // The camp shown before may have had more bonuses, so all slots are hidden first.
  for (int slot = 1; slot <= kBuffSlots; ++slot) setActive(concat(kBuffList, "/buff", slot), false);
  int slot = 0;
  if (camp) {
    for (const auto& effect : present(camp->eff_list)) {
      // A fourth effect ends the loop with slot at 4, which still counts as having bonuses below.
      if (++slot > kBuffSlots) break;
      const auto icon = get(concat(kBuffList, "/buff", slot));
      icon->setActive(true);
      icon->get<Sprite>()->setSprite(eff_config::GetObj(effect->eff_id)->EffPic);
      auto data = icon->ensure<ItemData>();
      data->id = effect->eff_id;
      // Kept as a whole percentage, so 0.25 becomes 25; showTipsBox reads it from the icon at the
      // tap.
      data->num = toInt(effect->eff_num * 100);
      onTap(*icon, [this, icon] { showTipsBox(*icon); });
    }
  }
  // A camp without bonuses says so, rather than asking for a tap on none.
  setActive("toolBox/buffBox/noBuffLab", slot == 0);
  setActive("toolBox/buffBox/buffTipsLab", slot > 0);
  // Laid out last, when it is settled which icons are visible.
  get<Grid>(kBuffList)->reposition();
}

// If the list holds 100, 200, 300 and, for camp 4, 50, camp 4 shows 650 and the others show their
// own number.
int ChooseWorldCampWin::fameOf(const proto_world_camp_info& camp) const {
  if (camp.world_camp_id != 4) return camp.good_num;
  int sum = 0;
  for (const auto& each : campVos) sum += each->good_num;
  return sum;
}

void ChooseWorldCampWin::showTipsBox(Node& icon) {
  // Relies on showBuffs having put the ItemData on the icon before it could be tapped.
  const auto data = icon.get<ItemData>();
  const auto effect = eff_config::GetObj(data->id);
  tipsBox->setActive(true);
  // Below the icon, so that the camp's other bonuses stay in sight.
  tipsBox->setWorldPosition(icon.worldPosition() - Vec2{0, kTipsBoxDrop});
  tipsBox->get<Sprite>("buffImg")->setSprite(effect->EffPic);
  tipsBox->get<Label>("nameLab")->setText(effect->Name());
  tipsBox->get<Label>("infoListBox/infoListGridBox/infoLab")
      ->setText(IncClass::stringFormat(effect->Info(), {IncClass::showPercent(toText(data->num))}));
}

void ChooseWorldCampWin::joinArea() {
  // A guild member is turned away before the question, whether joining or leaving.
  if (userVo->short_guild_info->guild_id > 0) return IncClass::tipWin(text::CampChangeInGuild);
  IncClass::confirmYesWin(Inter(text::CampMoveConfirm),
                          {this, [this] {
                             // _campId is read at the confirmation, not when the question opens; 0
                             // asks to leave. The window closes without waiting for an answer.
                             Net::send(send_new_convey{.is_index = false, .world_camp_id = _campId});
                             closeWin();
                           }});
}

// The visibility uses the value before the countdown, the text the value after it. From 2, the
// first tick shows the text with 1 second, the second swaps the text for the button, and the third
// finds 0 and stops the timer.
void ChooseWorldCampWin::timer() {
  setActive("tipsLab", _lastTime >= 2 && _campId > 0);
  setActive("goBt", _lastTime <= 1 || _campId == 0);
  const std::int32_t before = _lastTime--;
  if (before < 1) return cancelTimer("timer");
  setText("tipsLab", Inter(text::WormholeReadyIn, IncClass::secondToDayTime(_lastTime)));
}

}  // namespace pelundo
