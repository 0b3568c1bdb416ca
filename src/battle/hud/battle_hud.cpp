// The scene's own share of the HUD: what is shown when, the message bar, chat and the story's conditions.

#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/contracts/hud.h"
#include "app/contracts/login.h"
#include "app/contracts/modes.h"
#include "app/names/social.h"
#include "app/state/battle.h"
#include "app/state/world.h"
#include "app/windows.h"
#include "battle/battle.h"
#include "battle/hud/battle_settings.h"
#include "battle/hud/invasion_panel.h"
#include "battle/hud/item_battle_hero_head.h"
#include "battle/hud/plunder_box.h"
#include "engine/tween.h"
#include "protocol/194_event_huds.h"
#include "protocol/200_main.h"
#include "texts/battle/scene.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr int kHeads = 5;
constexpr int kRelicReinforcements = 3;
constexpr float kMessageSeconds = 3;
/// How long the banner of a battle watched stands once the loading screen has gone, and how often it looks for that.
constexpr float kWatchingSeconds = 4;
constexpr float kLoadingLookSeconds = 0.25F;
constexpr float kWinTipGrowSeconds = 0.3F;
constexpr float kWinTipStaySeconds = 2;
constexpr float kWinTipFadeSeconds = 2;

constexpr std::string_view kMessageTimer = "messageTipHideTimer";
constexpr std::string_view kHeroPanel = "BattleWin/BottomRight/heroPanel";
constexpr std::string_view kRelicButton = "BattleWin/BottomRight/heroActBox/ancientRelicSkillBt";
constexpr std::string_view kChatButton = "BattleWin/BottomLeft/chatBt";
constexpr std::string_view kWinTipButton = "BattleWin/BottomLeft/winTipBt";
constexpr std::string_view kWinInfoBox = "BattleWin/Center/winInfoBox";
constexpr std::string_view kSettingBox = "BattleWin/Center/settingBox";

}  // namespace

void Battle::bindHud() {
  const Handle<Node> hud = get("BattleWin");
  messageBox = hud->get("Top/messageBox");
  heroActBox = hud->get("BottomRight/heroActBox");
  plunder = hud->attach<PlunderBox>(*this);
  invasion = hud->attach<InvasionPanel>(*this);
  get(kSettingBox)->attach<BattleSettings>(*this);
  for (int number = 1; number <= kHeads; ++number) {
    myHeroHeadList.push_back(get(kHeroPanel)->get(concat("heroBox", number))->attach<ItemBattleHeroHead>(*this));
  }

  onTap(kChatButton, [] { openWindow(WinName::ChatWin); });
  onTap(kWinTipButton, [this] { showWinTip(); });
  onTap(kRelicButton, [this] { Net::send(send_use_ancient_skill{.id = kRelicReinforcements, .battle_id = battleId}); });
  onTap(hud->get("TopRight/settingsBt"), [this] { setActive(kSettingBox, true); });
  onTap(hud->get("TopRight/exitBattleBt"), [this] { clickCloseWin(); });

  const WindowBase* mainHud = Windows::find(WinName::SysWin);
  const auto line = mainHud ? mainHud->find<Label>("AnchorBottomLeft/chatBt/chatTxt") : nullptr;
  showChatLine(line ? line->text() : "");
}

void Battle::resetHud() {
  for (const auto box : {kWinInfoBox, kSettingBox, kRelicButton}) setActive(box, false);
  setText("BattleWin/TopRight/miniMapBox/battleTime", "");
  resetHeads();
  plunder->reset();
  invasion->reset();
  showRoomChat();
  setIsLookViewBattle(true);

  const bool isStory = isLiveBattle() && Common::battleTypeClient == BattleType::Story;
  setActive(kWinTipButton, isStory);
  if (!isStory) return;
  setText(concat(kWinInfoBox, "/classNameLab"), Common::storyName);
  setText(concat(kWinInfoBox, "/winInfo"), Common::storyWinInfo);
  setText(concat(kWinInfoBox, "/lossInfo"), Common::storyLoseInfo);
}

void Battle::resetHeads() {
  nowTeamHead = nullptr;
  for (const auto& head : myHeroHeadList) head->clearData();
}

Handle<ItemBattleHeroHead> Battle::headOf(int teamId) const {
  return myHeroHeadList.find([&](const auto& head) { return head->teamId == teamId; });
}

// A battle that a room fights shows the room's chat in place of the chat button; each battle has a panel of its own.
void Battle::showRoomChat() {
  const int type = Common::battleTypeClient;
  const Handle<Node> chatBox = get("BattleWin/BottomLeft/chatBox");
  chatBox->destroyChildren();
  ITeamChatWin* chat =
      type == BattleType::Invade || type == BattleType::Chess ? placeWindow<ITeamChatWin>(*chatBox) : nullptr;
  chatBox->setActive(chat != nullptr);
  setActive(kChatButton, chat == nullptr);
  if (chat) chat->initData();
}

void Battle::showChatLine(const std::string& text) {
  setText(concat(kChatButton, "/chatTxt"), text);
  setActive(concat(kChatButton, "/chatHint"), text.empty());
}

// In an invasion a beaten captain can come back, so the heads stay.
void Battle::setIsLookViewBattle(bool isLook) {
  const bool isWatching = isLook && Common::battleTypeClient != BattleType::Invade;
  cancelTimer(kMessageTimer);
  messageBox->setActive(isWatching);
  messageBox->get<Label>("messageLabel")->setText(Inter(isReplay() ? text::WatchingReplay : text::WatchingBattle));
  setActive(kHeroPanel, !isWatching);
  heroActBox->setActive(!isWatching);
  if (isWatching) hideOnceSeen();
}

// The banner of a battle watched tells so once it is in sight, then leaves the top of the field to the ships and names
// beneath it, where it lay over them for the whole battle. A message that comes meanwhile takes its timer.
void Battle::hideOnceSeen() {
  every(kMessageTimer, kLoadingLookSeconds, kLoadingLookSeconds, [this] {
    if (Windows::isActive(WinName::LoadingWin)) return;
    cancelTimer(kMessageTimer);
    after(kMessageTimer, kWatchingSeconds, [this] { messageBox->setActive(false); });
  });
}

void Battle::showMessage(int textId, bool isShown) {
  cancelTimer(kMessageTimer);
  messageBox->setActive(isShown);
  messageBox->get<Label>("messageLabel")->setText(Inter(textId));
  if (isShown) after(kMessageTimer, kMessageSeconds, [this] { messageBox->setActive(false); });
}

void Battle::showModePanels() {
  if (Common::battleTypeClient == BattleType::Invade) invasion->open();
  if (mapAreaId == MapAreaId::AncientRelic && battleType == BattleType::Server_MapArmy) setActive(kRelicButton, true);
}

void Battle::refreshAncientRelicMp(float nowMp) {
  setActive(concat(kRelicButton, "/effImg"), nowMp >= static_cast<float>(Common::ancientRelicVo->mp_max));
}

void Battle::showWinTip() {
  const Handle<Node> box = get(kWinInfoBox);
  if (box->active()) return;
  tween::stopAll(box);
  box->setActive(true);
  box->setAlpha(1);
  box->setScale(0);
  box->setWorldPosition(get(kWinTipButton)->worldPosition());
  tween::move(box, {0, 0}, kWinTipGrowSeconds, {.ease = Ease::Out});
  tween::scale(box, 1.0F, kWinTipGrowSeconds, {.ease = Ease::Out});
  tween::fade(box, 0, kWinTipFadeSeconds, {.delay = kWinTipStaySeconds});
  after(kWinTipStaySeconds + kWinTipFadeSeconds, [box] { box->setActive(false); });
}

void Battle::showResNums(int gameMoney, int particle, int metal) { plunder->showResNums({gameMoney, particle, metal}); }

void Battle::getRewardRes(float gameMoney, float particle, float metal, Handle<Rig> target) {
  plunder->getRewardRes({gameMoney, particle, metal}, target);
}

}  // namespace pelundo
