// The relic HUD's start-up, its buttons, giving up and leaving.

#include "modes/relic/ancient_relic_sys_win.h"

#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/contracts/battle.h"
#include "app/contracts/map.h"
#include "app/contracts/shop.h"
#include "app/dialogs.h"
#include "app/names.h"
#include "app/names/modes.h"
#include "app/names/social.h"
#include "app/navigation.h"
#include "app/rules.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "map/item/map_item.h"
#include "modes/relic/relic_rules.h"
#include "protocol/194_event_huds.h"
#include "protocol/200_main.h"
#include "protocol/proto_map_info.h"
#include "support/strings.h"
#include "texts/map/orders.h"
#include "texts/modes/ancient_relic.h"

namespace pelundo {
namespace {

constexpr char kTimer[] = "timer";
constexpr char kExitBox[] = "AnchorCenter/exitBox";
constexpr char kTopLeft[] = "AnchorTopLeft/";
constexpr char kFunctions[] = "AnchorBottomRight/functionList/";

// Battle ids of a running fight start at 1; goBattle applies the same limit.
bool isFleetFighting() { return Common::ancientRelicTeamVo->battle_id >= 1; }

}  // namespace

void AncientRelicSysWin::started() {
  // The map points here when an attack is refused for want of attacks.
  atkBt = get("AnchorBottom/atkBt");
  bindButtons();
  setActive(kExitBox, false);
  setActive("AnchorBottomLeft/locationArrowBt/battleImg", false);
  isFirstLocation = true;
  setFill("AnchorBottom/powerBt", 0);
  setSprite(concat(kTopLeft, "speedBt"), "StateBg_2");
  setSprite(concat(kTopLeft, "safeBt"), "StateBg_2");
  // The tick starts without waiting for the two replies requested below, so its work must cope
  // with state that has not arrived.
  every(kTimer, 0, 1, [this] { timer(); });
  Net::send(send_get_ancient_info{.is_index = true});
  Net::send(send_get_ancient_team_state{.is_index = true});
}

// Each action plays the button sound itself; the two that have none of their own get it from the tap.
void AncientRelicSysWin::bindButtons() {
  // The handler keeps a view of the window's name, not a copy of its characters, so the name
  // passed in must outlive the button, as a constant does.
  const auto open = [this](std::string_view path, std::string_view window) {
    onClick(path, [window] {
      playButtonSound();
      openWindow(window);
    });
  };
  // This button just opens the exit box; giving up and leaving are chosen there.
  onClick(concat(kTopLeft, "exitBt"), [this] {
    playButtonSound();
    setActive(kExitBox, true);
  });
  open(concat(kTopLeft, "speedBt"), WinName::AncientRelicSkillWin);
  open(concat(kTopLeft, "safeBt"), WinName::AncientRelicSkillWin);
  open("AnchorBottom/powerBt", WinName::AncientRelicSkillWin);
  onClick(concat(kTopLeft, "scoreBt"), [] {
    playButtonSound();
    IncClass::tipTextWin(text::ScoreRateHelp);
  });
  open(concat(kTopLeft, "shipsBt"), WinName::AncientRelicShipsWin);
  open(concat(kFunctions, "shipBt"), WinName::AncientRelicShipsWin);
  onClick("AnchorBottom/atkBt", [] {
    playButtonSound();
    IncClass::showHelpWinByInfo(Inter(text::NoRelicAttacksLeft));
  });
  open("AnchorBottomLeft/chatBt", WinName::ChatWin);
  open(concat(kFunctions, "taskBt"), WinName::AncientRelicTaskWin);
  open(concat(kFunctions, "guildBt"), WinName::AncientRelicGuildWin);
  onClick(concat(kFunctions, "repairBt"), [] {
    playButtonSound();
    // The fight is checked at each click rather than when the button is bound, since the fleet's
    // battle id changes while the HUD is open. The map button below does the same.
    if (isFleetFighting()) return IncClass::tipTextWin(text::NoRepairInBattle);
    openWindow(WinName::AncientRelicRepairWin);
  });
  onClick(concat(kFunctions, "mapBt"), [] {
    playButtonSound();
    if (isFleetFighting()) return IncClass::tipTextWin(text::NoBlockMapInBattle);
    openWindow(WinName::AncientRelicMapWin);
  });
  open("AnchorTopRight/moneyBox", WinName::PromotionWin);
  onTap("AnchorBottomLeft/locationArrowBt", [this] { gotoMyTeamLocation(); });
  onClick("AnchorBottomLeft/locationArrowBt/battleImg", [this] { goBattle(); });
  onTap(concat(kExitBox, "/closeBt"), [this] { setActive(kExitBox, false); });
  onClick(concat(kExitBox, "/giveUpBt"), [this] { giveUpGame(); });
  onClick(concat(kExitBox, "/leaveBt"), [this] { exitGame(true); });
}

void AncientRelicSysWin::showChatLine(const std::string& text) {
  setText("AnchorBottomLeft/chatBt/chatTxt", text);
  // The hint stands in for a missing line, so it shows exactly when the text is empty.
  setActive("AnchorBottomLeft/chatBt/chatHint", text.empty());
}

void AncientRelicSysWin::goBattle() {
  playButtonSound();
  const std::int64_t battleId = Common::ancientRelicTeamVo->battle_id;
  // The fight may be over by the time its mark is clicked; then no scene opens and the shared
  // battle fields keep their values.
  if (battleId <= 0) return;
  // The scene is opened by name alone, so these shared fields have to be filled before openScene.
  Common::openBattleType = 1;
  Common::battleId = battleId;
  Common::isIndex = IncClass::checkIsIndexArea(MapAreaId::AncientRelic);
  Common::battleTypeClient = 0;
  openScene(WinName::Battle);
}

// Giving up and leaving.

void AncientRelicSysWin::giveUpGame() {
  // Where the fleet stands decides what is offered: outside the haven of its block, a trip back to
  // it; inside, giving up the event. Without a known block or a haven in it, nothing happens
  // beyond the sound.
  playButtonSound();
  // The block is found from the fleet's x alone.
  const auto block = relic::blockAt(nowMyTeamX);
  if (!block) return;
  const Ref<proto_map_info> haven = relic::firstInBlock(*block, MapItemSort::AncientRelicsSafeSpace);
  if (!haven) return;
  const float distance = glm::distance(Vec2(nowMyTeamX, nowMyTeamY), Vec2(haven->x, haven->y));
  // The edge counts as inside. With the haven at (100, 50) and an atk_area of 10, a fleet at (106,
  // 58) is exactly 10 away and may give up; at (107, 58) it is about 10.6 away and is asked to
  // return first.
  if (distance > static_cast<float>(haven->atk_area)) {
    // Without the fleet on the map there is nothing to move: the button does nothing.
    if (!myTeam) return;
    IncClass::confirmWin(Inter(text::ConfirmReturnToHaven), {this, [this, haven] {
                                                               // The answer comes later than the check above, and
                                                               // the fleet may have left the map in between, so it
                                                               // is checked again. The captured Ref keeps the
                                                               // haven's data alive until then.
                                                               if (!myTeam) return;
                                                               const Vec2 to =
                                                                   relic::nearHaven(*haven, Random::shared());
                                                               // doGoBattle receives no target, so the destination
                                                               // travels through dragX and dragY and must be set
                                                               // before the call.
                                                               myTeam->dragX = to.x;
                                                               myTeam->dragY = to.y;
                                                               myTeam->doGoBattle(nullptr);
                                                               setActive(kExitBox, false);
                                                             }});
    // Stops here so that the question about giving up does not follow the one about returning.
    return;
  }
  // Leaving the event cannot be undone, so the player types the answer.
  IncClass::confirmYesWin(Inter(text::ConfirmGiveUpRelic), {this, [this] {
                                                              // This just sends the request; the move to the city
                                                              // waits for exitGameMap to receive a successful
                                                              // result.
                                                              Net::send(send_out_ancient_map{});
                                                              setActive(kExitBox, false);
                                                            }});
}

void AncientRelicSysWin::exitGameMap(const recv_out_ancient_map& reply) {
  // Passes false because no click led here: the button sound was already played when giving up was
  // chosen.
  if (IncClass::getBackResult(reply.result)) exitGame(false);
}

void AncientRelicSysWin::exitGame(bool isClicked) {
  if (isClicked) playButtonSound();
  auto* map = opened<IMap>();
  // Without an open map there is nowhere to move from, and the exit box stays open. The leave
  // button comes here directly and sends no request to give up the event.
  if (!map) return;
  map->moveToCity();
  setActive(kExitBox, false);
}

}  // namespace pelundo
