/*
 * Drives the raid through two views of one window, and the server's replies decide most of the
 * moves between them. The info reply fills the entry view or leads into a battle already under
 * way; an accepted fleet requests a target; the target's reply draws the base and starts the
 * attack countdown; the reply to the attack closes the window or returns to the entry. Prices, the
 * cool-down, the chosen side and the way of paying are kept in fields between these steps. The two
 * countdowns run on named timers, each cancelled before it is started anew.
 */
#include "modes/wormhole/wormhole_battle_win.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/contracts/battle.h"
#include "app/dialogs.h"
#include "app/effects.h"
#include "app/goods.h"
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
#include "platform/preferences.h"
#include "protocol/182_wormhole.h"
#include "protocol/present.h"
#include "protocol/proto_build_posi_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_build_convey_info.h"
#include "protocol/proto_user_convey_info.h"
#include "protocol/proto_user_info.h"
#include "tables/build_config.h"
#include "texts/modes/wormhole.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr char kCoolTimer[] = "cool";
constexpr char kAttackTimer[] = "attack";
constexpr int kTowerSort = 20;
/// The station is a building of the tower sort, but not a tower.
constexpr int kStationBuild = 36;
// Scales a building's map coordinates down to the panel: a place at 500, 250 lands at 120, 60.
constexpr float kMapToBase = 0.24F;
constexpr float kTowerScale = 0.4F;
// The parts of the window that belong to the target view; showEntry hides them together and
// showTarget brings them back.
constexpr const char* kTargetAnchors[] = {"AnchorLeft",    "AnchorTopRight", "AnchorTop",
                                          "AnchorTopLeft", "AnchorBottom",   "AnchorBottomRight"};
constexpr char kEnter[] = "AnchorCenter/enterBox/";
constexpr char kPanel[] = "AnchorCenter/cityBox/buildPanel/movePanel/";

std::string direction(int button) { return concat(kPanel, "toolBt", button); }

/// A price, red when the player is short of it: dark red on the amber of a main action, bright on a plain button.
std::string priced(int price, bool isShort, bool onAmber) {
  const std::string written = IncClass::showGrouped(price);
  return isShort ? colored(onAmber ? ColorType::LackingOnAmber : ColorType::Lacking, written) : written;
}

}  // namespace

// The two close buttons differ: the one in the entry box closes the window, while the one at the
// top left goes back from the target to the entry.
void WormholeBattleWin::started() {
  onClick(concat(kEnter, "closeBt"), [this] { clickCloseWin(); });
  onTap("AnchorTopLeft/closeBt", [this] { showEntry(); });
  onTap(concat(kEnter, "warBt"), [this] { search(); });
  onTap(concat(kEnter, "quickBt"), [this] { skipCool(); });
  onTap("AnchorTopRight/changeBt", [this] { changeTarget(); });
  onClick("AnchorBottomRight/atkBt", [this] {
    playButtonSound();
    attack();
  });
  // n is captured by value, because the handlers run long after the loop variable is gone.
  for (int n = 1; n <= kDirections; ++n) onTap(direction(n), [this, n] { chooseDirection(n); });
  // This button only tells the player that no raids are left, so it never takes a press.
  get<Button>(concat(kEnter, "noNumBt"))->setEnabled(false);
  showEntry();
}

// showEntry sends the same message, so it goes out whether the player leaves the target for the
// entry or closes the window.
void WormholeBattleWin::closing() { Net::send(send_out_convey{}); }

void WormholeBattleWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_convey_battle_info& reply) { showInfo(reply); },
      [this](const recv_edit_convey_team& reply) {
        if (!IncClass::getBackResult(reply.result)) return showEntry();
        // The target view opens without waiting for the answer; showBase fills it when the base
        // arrives.
        Net::send(send_collect_convey_info{});
        showTarget();
      },
      [this](const recv_collect_convey_info& reply) { showBase(reply); },
      [this](const recv_open_convey_battle& reply) {
        // Success ends this window's part. A refusal goes back to the entry, which also enables
        // the attack button that attack() had disabled.
        if (IncClass::getBackResult(reply.result)) return closeWin();
        showEntry();
      });
}

void WormholeBattleWin::showEntry() {
  // Leaving the target also ends its clock, so that no attack goes out from the entry view.
  cancelTimer(kAttackTimer);
  Net::send(send_out_convey{});
  Net::send(send_get_convey_battle_info{});
  setActive(concat(kPanel, "buildBg"), false);
  get<Button>("AnchorBottomRight/atkBt")->setEnabled(true);
  setActive("AnchorCenter/enterBox", true);
  // All three ways in stay hidden until showInfo learns from the reply which one applies.
  for (const char* button : {"quickBt", "noNumBt", "warBt"}) setActive(concat(kEnter, button), false);
  setActive("AnchorCenter/cityBox", false);
  for (const char* anchor : kTargetAnchors) setActive(anchor, false);
  setText("AnchorBottomRight/retimeLab", "");
}

void WormholeBattleWin::showTarget() {
  // A countdown for an earlier target must not run on under the new one. showBase calls this
  // method first and starts its own countdown afterwards.
  cancelTimer(kAttackTimer);
  setActive("AnchorCenter/enterBox", false);
  setActive("AnchorCenter/cityBox", true);
  for (const char* anchor : kTargetAnchors) setActive(anchor, true);
  for (const char* button : {"quickBt", "noNumBt", "warBt"}) setActive(concat(kEnter, button), true);
  setText("AnchorBottomRight/retimeLab", "");
}

void WormholeBattleWin::showInfo(const recv_get_convey_battle_info& reply) {
  // A battle already under way takes precedence over the entry view. The shared battle fields are
  // filled in before the scene opens, and this window then closes.
  if (reply.battle_id > 0) {
    Common::openBattleType = 1;
    Common::battleId = reply.battle_id;
    Common::isIndex = false;
    Common::battleTypeClient = BattleType::Sneak;
    openScene(WinName::Battle);
    return closeWin();
  }
  searchTargetNeedParticle = reply.need_game_money;
  // At most one of the three buttons shows. With 2 of 3 raids used, a last_time of 40 gives
  // quickBt and a last_time of 0 gives warBt; with 3 of 3 used, only noNumBt is left.
  const bool hasRaids = reply.now_num < reply.max_num;
  setActive(concat(kEnter, "quickBt"), reply.last_time >= 1 && hasRaids);
  setActive(concat(kEnter, "noNumBt"), reply.now_num == reply.max_num);
  setActive(concat(kEnter, "warBt"), reply.last_time < 1 && hasRaids);
  setText(concat(kEnter, "dailyNumLab"),
          Inter(text::WormholeRaidsLeft, concat(reply.max_num - reply.now_num, "/", reply.max_num)));
  coolNeedMoney = reply.need_money;
  coolTimeNum = reply.last_time;
  // The info can arrive again while an earlier cool-down is still ticking, so the old timer is
  // dropped before a new one starts.
  cancelTimer(kCoolTimer);
  if (coolTimeNum > 0 && hasRaids) every(kCoolTimer, 0, 1, [this] { tickCool(); });
  const bool isShort = !canPaySearch();
  setText(concat(kEnter, "warBt/needResNumLab"), priced(searchTargetNeedParticle, isShort, true));
  setText("AnchorTopRight/changeBt/needResNumLab", priced(searchTargetNeedParticle, isShort, false));
  setText(concat(kEnter, "quickBt/moneyNumLab"), priced(coolNeedMoney, Common::userVo->money < coolNeedMoney, true));
}

// Holding exactly the price is enough. The price is the one from the latest info reply, and 0
// before the first.
bool WormholeBattleWin::canPaySearch() const { return Common::userVo->particle >= searchTargetNeedParticle; }

// Tests the value from before the decrement, so 0 is still shown for one tick: from 2 the label
// reads 1, then 0, and the third tick swaps quickBt for warBt.
void WormholeBattleWin::tickCool() {
  const int before = coolTimeNum--;
  if (before < 1) {
    cancelTimer(kCoolTimer);
    setActive(concat(kEnter, "quickBt"), false);
    setActive(concat(kEnter, "warBt"), true);
    return;
  }
  setText(concat(kEnter, "quickBt/timeLab"), Inter(text::WormholeReadyIn, IncClass::secondToTime(coolTimeNum)));
}

void WormholeBattleWin::search() {
  if (!canPaySearch()) return IncClass::tipNotEnoughGameMoney(true);
  goToFleet(false);
}

// Too little money leads to the purchase tip. Otherwise the player is asked to confirm, unless the
// preference stored under this key is 1, which goes straight on.
void WormholeBattleWin::skipCool() {
  if (Common::userVo->money < coolNeedMoney) return IncClass::tipBuyRmbWin(coolNeedMoney);
  const std::string key = PrefsName::ofPlayer(PrefsName::IsNoTipCoolWormholeBattleUseMoney);
  if (platform::preferences().getInt(key) == 1) return goToFleet(true);
  IncClass::confirmWin(Inter(text::AskSkipWormholeCool, coolNeedMoney), {this, [this] { goToFleet(true); }}, key);
}

// Nothing is paid here: the choice waits in isUseMoney until attack() sends it along with the
// angle.
void WormholeBattleWin::goToFleet(bool withMoney) {
  isUseMoney = withMoney;
  Common::battleTypeClient = BattleType::Sneak;
  openWindow(WinName::WarWin);
}

void WormholeBattleWin::showBase(const recv_collect_convey_info& reply) {
  // Runs ahead of the test for user_info, so a reply without a base still shows the target view,
  // but with no attack countdown running.
  showTarget();
  setActive(concat(kPanel, "buildBg"), true);
  if (!reply.user_info) return;
  const proto_user_convey_info& target = *reply.user_info;
  setText("AnchorTop/nameLab", IncClass::getUserName(target.short_user_name));
  const auto& guild = target.short_guild_info;
  setText("AnchorTop/guildNameLab", IncClass::getGuildName(guild));
  // A guild id of 0 means the player has no guild, and both the name and the icon are hidden.
  setActive("AnchorTop/guildNameLab", guild->guild_id > 0);
  setActive("AnchorTop/guildIcon", guild->guild_id > 0);
  setSprite("AnchorTop/guildIcon", concat("league", guild->guild_icon_id));
  const std::string res = "AnchorTopLeft/resBox/";
  IncClass::changeNumMovie(*get<Label>(res + "gameMoneyNumLab"), 0, target.game_money);
  IncClass::changeNumMovie(*get<Label>(res + "metalNumLab"), 0, target.metal);
  IncClass::changeNumMovie(*get<Label>(res + "particleNumLab"), 0, target.particle);

  const auto towers = get(concat(kPanel, "fortressBox"));
  // The method runs again for each changed target, so the towers of the previous base have to go
  // first.
  towers->destroyChildren();
  // Buildings and places that the lists hold absent are left out.
  for (const auto& building : present(target.build_list)) {
    const auto row = build_config::find(building->build_id);
    if (!row || row->BuildSortId != kTowerSort || building->build_id == kStationBuild) continue;
    // Each place gets a tower node of its own, so a building with three places appears three
    // times, with the same picture each time.
    for (const auto& place : present(building->posi_list)) {
      const Handle<Node> tower = addTemplate("ItemWormholeBattleWinFortress", towers);
      tower->setPosition(Vec2(static_cast<float>(place->x), static_cast<float>(place->y)) * kMapToBase);
      tower->setScale(Vec2(kTowerScale));
      // A tower without equipment keeps the template's picture; otherwise the first piece of
      // equipment supplies it.
      if (building->equip_id_list.empty()) continue;
      const auto goods = IncClass::getGoodsVo(GoodsSort::Equip, building->equip_id_list.front());
      tower->get<Sprite>("buildImg")->setSprite(goods->bigPic);
    }
  }
  // Every new target starts from the full 60 seconds, whatever was left for the one before.
  beginWarTimeNum = kAttackSeconds;
  cancelTimer(kAttackTimer);
  every(kAttackTimer, 0, 1, [this] { tickAttack(); });
}

// Counts like tickCool: the label goes from 59 down to 0, and the tick after that attacks with the
// side chosen by then.
void WormholeBattleWin::tickAttack() {
  const int before = beginWarTimeNum--;
  if (before < 1) {
    cancelTimer(kAttackTimer);
    return attack();
  }
  setText("AnchorBottomRight/retimeLab", Inter(text::WormholeAttackIn, IncClass::secondToTime(beginWarTimeNum)));
}

void WormholeBattleWin::chooseDirection(int button) {
  for (int n = 1; n <= kDirections; ++n) setOn(direction(n), n == button);
  // The buttons go round in steps of 45 degrees: button 1 gives 180, button 3 gives 90, button 5
  // gives 0 and button 8 gives -135. The starting angle of 90 is that of button 3.
  atkDirAngleNum = 225 - 45 * button;
}

// The view does not change yet; the present base and its countdown stay until the reply reaches
// showBase.
void WormholeBattleWin::changeTarget() {
  if (!canPaySearch()) return IncClass::tipNotEnoughGameMoney(true);
  Net::send(send_collect_convey_info{});
}

// Reached from the button as well as from the countdown. The button stays disabled until showEntry
// enables it, so a second press cannot repeat the request.
void WormholeBattleWin::attack() {
  Net::send(send_open_convey_battle{.angle_num = atkDirAngleNum, .is_money = isUseMoney});
  get<Button>("AnchorBottomRight/atkBt")->setEnabled(false);
}

}  // namespace pelundo
