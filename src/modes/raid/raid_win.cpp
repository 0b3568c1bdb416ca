/*
 * Shows the raid kinds on a row of buttons with the chosen kind's level, attempts, loot and
 * replays, and leads into its fights. The list from the server fills the buttons, and choosing a
 * button restores its saved level and passes through changeHard to showHard, which draws the
 * details. Pushes update single kinds afterwards. The choice is also written to Common, and the
 * auto battle setting takes its key from there, so the kind must be shown before that setting is
 * read.
 */
#include "modes/raid/raid_win.h"

#include "app/amounts.h"
#include "app/constants/battle.h"
#include "app/contracts/battle.h"
#include "app/dialogs.h"
#include "app/item_goods.h"
#include "app/names.h"
#include "app/names/war.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/store.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/windows.h"
#include "modes/raid/difficulties.h"
#include "platform/preferences.h"
#include "protocol/121_raids.h"
#include "protocol/present.h"
#include "protocol/proto_chapter_user_info.h"
#include "protocol/proto_fb_hard_info.h"
#include "protocol/proto_fb_info.h"
#include "protocol/proto_user_info.h"
#include "tables/fb_config.h"
#include "tables/fb_type_config.h"
#include "texts/battle/scene.h"
#include "texts/modes/raids.h"
#include "ui/button.h"

namespace pelundo {
namespace {

// The lowest VIP level that may switch auto battle on.
constexpr int kAutoBattleVip = 3;
// These two values are both the server's sort of a record and the number of the replay box that
// shows it, so the box paths are built from them.
constexpr int kFastestClear = 1;
constexpr int kSmallestFleet = 2;
constexpr const char* kInfo = "AnchorCenter/raidInfoBg/";

std::string info(std::string_view path) { return concat(kInfo, path); }
// Buttons count from 1, while the buttons array counts from 0; hence the many n - 1 below.
std::string raidButton(int n) { return concat("AnchorCenter/raidBt", n); }

}  // namespace

// Wires the controls and asks for the list. Both fight buttons stay hidden until showList chooses
// a kind and it is known whether a fight is running there.
void RaidWin::started() {
  raidHard = -1;
  for (int n = 1; n <= kButtons; ++n) onClick(raidButton(n), [this, n] { chooseRaid(n); });
  onTap(info("changeDifficultBt"), [this] { changeHard(true); });
  onTap(info("changeDifficultBt2"), [this] { changeHard(false); });
  onTap(info("autoBattleBt"), [this] { switchAutoBattle(); });
  onTap(info("battleRaidBt"), [this] { attack(); });
  onTap(info("goBattleBt"), [this] { enterRunningFight(); });
  onTap(info("buyBt"), [this] { buyAttempt(false); });
  onTap(info("replayBt"), [this] { showReplays(); });
  onClick(info("replayBox/closeBt"), [this] { setActive(info("replayBox"), false); });
  onTap(info("replayBox/playerInfoBox1/lookBt"), [this] { watchReplay(1); });
  onTap(info("replayBox/playerInfoBox2/lookBt"), [this] { watchReplay(2); });
  setActive(info("goBattleBt"), false);
  setActive(info("battleRaidBt"), false);
  Net::send(send_get_fb_list{});
}

// Closing clears the shared choice of raid, so that it does not carry over into whatever is opened
// next.
void RaidWin::clickCloseWin() {
  BaseUI::clickCloseWin();
  Common::battleTypeClient = 0;
  Common::raidTypeId = 0;
  Common::nowCHooseRaidHard = 0;
}

void RaidWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_fb_list& reply) { showList(reply); },
      [this](const recv_ref_fb_info& push) { refreshKind(push); },
      [](const recv_buy_fb_num& reply) { IncClass::getBackResult(reply.result); });
}

// Rebuilds all buttons from the answer and then chooses one. The buttons are emptied first, so a
// kind that has left the list does not keep its old marks or fight.
void RaidWin::showList(const recv_get_fb_list& reply) {
  buyNeedMoney = reply.need_money;
  isHaveBattle = false;
  // The list stands for every kind there is, in place of the one before; kinds that it holds absent are left out.
  raidVos = present(reply.fb_list);
  for (int n = 1; n <= kButtons; ++n) {
    buttons[n - 1] = {};
    setActive(raidButton(n) + "/redPoint", false);
    setActive(raidButton(n) + "/battleImg", false);
  }
  // A kind's button is its place in the server's list, which the links to a raid name: an absent kind leaves its
  // button empty rather than moving the kinds after it to the buttons of others.
  for (int i = 0; i < reply.fb_list.size(); ++i) {
    if (!reply.fb_list[i]) continue;
    const proto_fb_info& kind = *reply.fb_list[i];
    // Kinds beyond the buttons all go to the last one.
    const int n = std::min(i + 1, kButtons);
    // When several kinds fall on the last button, the latest one replaces those before it.
    buttons[n - 1] = {.isSet = true,
                      .id = kind.fb_type_id,
                      .num = kind.now_num,
                      .battleId = kind.battle_id,
                      .kind = reply.fb_list[i]};
    setActive(raidButton(n) + "/redPoint", kind.now_num > 0);
    setActive(raidButton(n) + "/battleImg", kind.battle_id >= 1);
    if (kind.battle_id >= 1) isHaveBattle = true;
    setText(raidButton(n) + "/raidNameLab", fb_type_config::GetObj(kind.fb_type_id)->Name());
  }
  // An index of 0 means that no raid was asked for, and the first button is taken.
  if (Common::raidIndex == 0) Common::raidIndex = 1;
  // A link to a kind that the list holds absent opens the first kind that it holds.
  const auto isSet = [](const RaidButton& button) { return button.isSet; };
  // If button 2 is asked for but the list holds just the first and third kinds, the choice becomes
  // 1. An index outside the buttons is left alone here, and chooseRaid ignores it.
  if (Common::raidIndex >= 1 && Common::raidIndex <= kButtons && !buttons[Common::raidIndex - 1].isSet) {
    const auto first = std::ranges::find_if(buttons, isSet);
    if (first != buttons.end()) Common::raidIndex = static_cast<int>(first - buttons.begin()) + 1;
  }
  chooseRaid(Common::raidIndex);
}

// Makes a button's kind the current one. Empty buttons and numbers out of range change nothing.
void RaidWin::chooseRaid(int button) {
  if (raidVos.empty() || button < 1 || button > kButtons || !buttons[button - 1].isSet) return;
  // Set before changeHard runs below, which saves the level under this index.
  raidIndex = Common::raidIndex = button;
  nowButton = button;
  const RaidButton& chosen = buttons[button - 1];
  const bool isRunning = chosen.battleId >= 1;
  // The id is kept for enterRunningFight, whose button is shown just while a fight runs.
  if (isRunning) battleId = chosen.battleId;
  showBattleButtons(isRunning);
  // The level cannot be changed while a fight of this kind is running.
  get<Button>(info("changeDifficultBt"))->setEnabled(!isRunning);
  get<Button>(info("changeDifficultBt2"))->setEnabled(!isRunning);
  if (!isInit) playButtonSound();
  isInit = false;

  for (int n = 1; n <= kButtons; ++n) setOn(raidButton(n), n == button);
  setSprite("AnchorCenter/raidBg", concat("BG_RaidType_", button));
  raidVo = chosen.kind;
  // One less than the saved level, because the step up that follows adds it back: a saved 2
  // becomes 1, then 2 again. In this way the value passes through the same limit, saving and
  // drawing as a press does.
  raidHard = platform::preferences().getInt(concat(PrefsName::ofPlayer(PrefsName::RaidHard), "_", button)) - 1;
  changeHard(false);
  // Must come after changeHard: the key contains Common::raidTypeId, which showHard has just set
  // to this kind.
  const bool isAutoOn = platform::preferences().getInt(autoBattleKey()) == 1;
  // A saved setting is shown as off below the VIP level, but it is not erased.
  setOn(info("autoBattleBt"), isAutoOn && Common::userVo->vip_lv >= kAutoBattleVip);
}

void RaidWin::changeHard(bool isDown) {
  if (!raidVo) return;
  // Levels run from 0 to kHardest, and a step past either end stays there. The result is saved for
  // each player and button.
  raidHard = isDown ? std::max(0, raidHard - 1) : std::min(kHardest, raidHard + 1);
  platform::preferences().setInt(concat(PrefsName::ofPlayer(PrefsName::RaidHard), "_", raidIndex), raidHard);
  showHard();
}

void RaidWin::showHard() {
  if (nowButton == 0) return;
  const List<std::string> names = difficultyNames();
  // A level without a name, or a kind without the level, leaves its controls as they were.
  if (raidHard < names.size()) setText(info("difficultName"), names[raidHard]);
  Common::raidTypeId = raidVo->fb_type_id;
  const int kindId = raidVo->fb_type_id;
  const auto level =
      fb_config::findFirst([&](const auto& row) { return row.Fb_Type_Id == kindId && row.Hard == raidHard + 1; });
  if (level) {
    const auto kind = fb_type_config::GetObj(level->Fb_Type_Id);
    Common::battleTUserName = kind->Name();
    setText("AnchorCenter/raidNameLab", kind->Name());
    setText("AnchorCenter/raidInfo", kind->Info());
    setSprite("AnchorCenter/raidInfo/rigTypeIcon", kind->Pic);
  }
  setText(info("restNum"), std::max(0, buttons[nowButton - 1].num));
  hardList = raidVo->hard_list;
  // Null when the kind has no such level. The power is then blank, the attack button disabled and
  // the loot empty, just as a locked level disables the attack.
  const Ref<proto_fb_hard_info> chosen = chosenLevel();
  setText(info("firePowerLab"), chosen ? IncClass::showGrouped(chosen->power) : "");
  const bool isOpen = chosen && chosen->is_open;
  setActive(info("userLvTip"), !isOpen);
  get<Button>(info("battleRaidBt"))->setEnabled(isOpen);
  if (!isOpen) setText(info("userLvTip"), concat("[FF2525]", Inter(text::RaidLevelLocked), "[-]"));
  const auto booty = get(info("bootyListBox/bootyGridBox/bootyList"));
  booty->destroyChildren();
  if (chosen) {
    for (ItemGoods& icon : fillRows<ItemGoods>(booty, present(chosen->goods_list))) icon.hideNum();
  }
  Common::nowCHooseRaidHard = raidHard + 1;
}

// Looks the level up by its place in the chosen kind's list. The result may be null, for a place
// outside the list or an absent entry, so callers check it.
Ref<proto_fb_hard_info> RaidWin::chosenLevel() const {
  return raidHard >= 0 && raidHard < hardList.size() ? hardList[raidHard] : nullptr;
}

// One setting for each player and kind. The kind comes from Common, so the key follows the raid
// shown last by showHard.
std::string RaidWin::autoBattleKey() const {
  return concat(PrefsName::ofPlayer(PrefsName::RaidAutoBattle), "_", Common::raidTypeId);
}

void RaidWin::switchAutoBattle() {
  if (Common::userVo->vip_lv < kAutoBattleVip) {
    return IncClass::tipTextWin(Inter(text::LeavingNeedsVip, IncClass::getVipTitle(kAutoBattleVip)));
  }
  auto& preferences = platform::preferences();
  // Any stored value other than 1 counts as off, so the first press switches it on.
  const int isOn = preferences.getInt(autoBattleKey()) == 1 ? 0 : 1;
  preferences.setInt(autoBattleKey(), isOn);
  setOn(info("autoBattleBt"), isOn == 1);
}

void RaidWin::attack() {
  if (nowButton == 0) return;
  // A fight running in any kind blocks a new one, not just a fight in the chosen kind.
  if (isHaveBattle) return IncClass::tipTextWin(Inter(text::RaidFightRunning));
  if (buttons[nowButton - 1].num > 0) {
    Common::battleTypeClient = BattleType::Raid;
    openWindow(WinName::WarWin);
    return;
  }
  // Without attempts left, the attack turns into an offer to buy one and go on to the fight.
  buyAttempt(true);
}

void RaidWin::buyAttempt(bool thenAttack) {
  if (nowButton == 0) return;
  // A price below 1 means that no attempt can be bought now.
  if (buyNeedMoney < 1) return IncClass::tipTextWin(Inter(text::NoRaidPurchases));
  // The kind is fixed when the question opens, so choosing another button meanwhile does not
  // change what is bought.
  const int kindId = buttons[nowButton - 1].id;
  IncClass::confirmWin(Inter(text::AskBuyRaidAttempt, buyNeedMoney), {this, [this, kindId, thenAttack] {
                                                                        // The price is read again on agreement, because a
                                                                        // push may have changed buyNeedMoney while the
                                                                        // question was open.
                                                                        if (Common::userVo->money < buyNeedMoney)
                                                                          return IncClass::tipBuyRmbWin(buyNeedMoney);
                                                                        Net::send(send_buy_fb_num{.fb_id = kindId});
                                                                        if (!thenAttack) return;
                                                                        // The fight is prepared while the purchase is
                                                                        // on its way.
                                                                        Common::battleTypeClient = BattleType::Raid;
                                                                        openWindow(WinName::WarWin);
                                                                      }});
}

void RaidWin::enterRunningFight() {
  node().destroy();
  // The battle scene is opened with 1 for a running fight and with 2 for a replay, as in
  // watchReplay.
  Common::openBattleType = 1;
  Common::battleTypeClient = BattleType::Raid;
  Common::battleId = battleId;
  openScene(WinName::Battle);
}

void RaidWin::refreshKind(const recv_ref_fb_info& push) {
  // The price is taken over first, since a push may carry it without naming a kind.
  buyNeedMoney = push.need_money;
  // A push that names no kind changes none.
  if (!push.fb_info) return;
  isHaveBattle = false;
  const proto_fb_info& kind = *push.fb_info;
  for (int n = 1; n <= kButtons; ++n) {
    RaidButton& button = buttons[n - 1];
    if (!button.isSet || button.id != kind.fb_type_id) continue;
    button.num = kind.now_num;
    // Negative ids are stored as 0, and an id from 1 up means a running fight.
    button.battleId = std::max<std::int64_t>(0, kind.battle_id);
    const bool isRunning = kind.battle_id >= 1;
    if (isRunning) battleId = kind.battle_id;
    setActive(raidButton(n) + "/battleImg", isRunning);
    setActive(raidButton(n) + "/redPoint", kind.now_num > 0);
    showBattleButtons(isRunning);
  }
  // Counted over all buttons, not just the pushed kind: if the fight of one kind ends while
  // another's still runs, attacks stay blocked.
  isHaveBattle = std::ranges::any_of(buttons, [](const RaidButton& each) { return each.battleId >= 1; });
  if (nowButton > 0) setText(info("restNum"), buttons[nowButton - 1].num);
}

// Exactly one of the two is visible: go on with the running fight, or start a new one.
void RaidWin::showBattleButtons(bool isRunning) {
  setActive(info("goBattleBt"), isRunning);
  setActive(info("battleRaidBt"), !isRunning);
}

// Empties both boxes first and then fills those that have a record, so nothing remains from a
// level viewed earlier. A box without a record keeps its notice.
void RaidWin::showReplays() {
  const Ref<proto_fb_hard_info> level = chosenLevel();
  if (!level) return;
  setActive(info("replayBox"), true);
  for (int box = 1; box <= 2; ++box) {
    const std::string path = info(concat("replayBox/playerInfoBox", box, "/"));
    for (const char* child : {"headImg", "nameLab", "lookBt", box == 1 ? "timeLab" : "powerLab"}) {
      setActive(path + child, false);
    }
    setActive(path + "noTipsImg", true);
  }
  for (const auto& clear : present(level->record_user_list)) {
    // Records of other sorts have no box to go to.
    if (clear->sort != kFastestClear && clear->sort != kSmallestFleet) continue;
    const std::string path = info(concat("replayBox/playerInfoBox", clear->sort, "/"));
    const std::string value = clear->sort == kFastestClear ? "timeLab" : "powerLab";
    setSprite(path + "headImg", clear->user_pic);
    setText(path + "nameLab", IncClass::getUserName(clear->short_user_name));
    setText(path + value,
            clear->sort == kFastestClear ? IncClass::secondToTime(clear->value) : IncClass::showGrouped(clear->value));
    for (const std::string& child : {std::string("headImg"), std::string("nameLab"), std::string("lookBt"), value}) {
      setActive(path + child, true);
    }
    setActive(path + "noTipsImg", false);
  }
}

void RaidWin::watchReplay(int box) {
  const Ref<proto_fb_hard_info> level = chosenLevel();
  if (!level) return;
  // The box number is the record's sort, so box 1 plays the fastest clear and box 2 the smallest
  // fleet. Absent entries are skipped, and with no match nothing opens.
  const auto clear = level->record_user_list.find([&](const auto& each) { return each && each->sort == box; });
  if (!clear) return;
  Common::battleId = clear->battle_id;
  Common::openBattleType = 2;
  Common::battleTypeClient = BattleType::Raid;
  openScene(WinName::Battle);
}

}  // namespace pelundo
