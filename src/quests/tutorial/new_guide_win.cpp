#include "quests/tutorial/new_guide_win.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "app/constants/platform.h"
#include "app/contracts/base.h"
#include "app/contracts/battle.h"
#include "app/contracts/hud.h"
#include "app/contracts/login.h"
#include "app/contracts/map.h"
#include "app/dialogs.h"
#include "app/main.h"
#include "app/names/app.h"
#include "app/names/battle.h"
#include "app/navigation.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/state/build.h"
#include "app/state/player.h"
#include "engine/stage.h"
#include "protocol/129_tutorial.h"
#include "protocol/proto_user_info.h"
#include "support/fault.h"
#include "tables/new_guide_config.h"
#include "texts/quests/new_guide_win.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/sprite_animation.h"

namespace pelundo {
namespace {

constexpr float kRetrySeconds = 0.1F;
constexpr float kMarkerCheckSeconds = 0.2F;
/// How near the unit has to come to the move marker, along each axis.
constexpr float kMarkerReach = 80;
constexpr char kAutoTimer[] = "auto";
constexpr char kRetryTimer[] = "reload";
constexpr char kMarkerTimer[] = "marker";
constexpr std::array<std::string_view, 3> kPortraits{"npcImg_0", "npcImg_1", "npcImg_2"};
/// The portrait's distance from the text box's left edge, and the text's from the portrait.
constexpr float kPortraitInset = 8;
constexpr float kTextGap = 16;
/// The margin that a portrait keeps within a narrowed box, and that the text keeps from the box's right edge.
constexpr float kNarrowInset = 6;
constexpr float kTextRight = 36;
/// Where the animated picture stands from the whole box's left edge and middle: about the speaker's head.
constexpr Vec2 kHaloOffset{100, 80};

RowRef<new_guide_config> findRow(int stepSort, int step) {
  return new_guide_config::findFirst(
      [&](const auto& row) { return row.NewGuideSortId == stepSort && row.Step == step; });
}

constexpr std::string_view kBattleRoot = "BattleRoot";

/// The row points at something in the battle scene or its HUD.
bool isSetInBattle(const new_guide_config& row) {
  return row.WinName == WinName::BattleWin || row.WinName == kBattleRoot;
}

/// The kinds of fault by the names that a watch gives them, but for an exception.
constexpr std::pair<std::string_view, Fault> kFaultNames[] = {
    {"missing widget: ", Fault::MissingWidget}, {"missing template: ", Fault::MissingTemplate},
    {"missing text: ", Fault::MissingText},     {"missing picture: ", Fault::MissingPicture},
    {"missing sound: ", Fault::MissingSound},
};

/// Clicks the control as the player's finger would, and tells whether its handler ran to its end. One that throws is
/// logged and leaves the step where it is; whatever else went wrong on the way is passed on as it came.
bool clickedCleanly(Node& target) {
  std::vector<std::string> faults;
  {
    FaultWatch watch;
    target.click();
    faults = watch.take();
  }
  bool isClean = true;
  for (const std::string_view fault : faults) {
    const auto known =
        std::ranges::find_if(kFaultNames, [&](const auto& kind) { return fault.starts_with(kind.first); });
    if (known == std::end(kFaultNames)) {
      isClean = false;
    } else {
      reportFault(known->second, fault.substr(known->first.size()));
    }
  }
  return isClean;
}

}  // namespace

NewGuideWin::NewGuideWin() = default;

void NewGuideWin::created() {
  clickBox = get("clickBox");
  clickFrame = get("clickFrame");
  newGuideBg = get("newGuideBg");
  fullBox_ = newGuideBg->size();
  fullPortrait_ = newGuideBg->get(kPortraits[0])->size();
  newGuideInfo = get<Label>("newGuideBg/newGuideInfo");
  retimeLab = get<Label>("newGuideBg/retimeLab");
  exitBt = get("newGuideBg/exitBt");
  newGuideActImg1 = get("newGuideActImg1");
  newGuideActImg1->ensure<SpriteAnimation>();
  fullHalo_ = newGuideActImg1->size();
  tipMovie = get("tipMovie");
  arrows = {get("arrowUpBox"), get("arrowDownBox"), get("arrowLeftBox"), get("arrowRightBox")};

  onPress(*clickBox, [this](bool down) {
    if (!isUnread(down)) clickCloseWin(down);
  });
  onPress(*clickFrame, [this](bool down) {
    if (!isUnread(down)) doSomething(down);
  });
  onClick(*exitBt, [this] { exitNewGuideWin(); });

  for (const Handle<Node>& arrow : arrows) arrow->setActive(false);
  for (Node* part : {&*newGuideActImg1, &*tipMovie, &*clickFrame, &*newGuideBg, &*clickBox}) part->setActive(false);
  const std::string& appKey = Common::AppKeyId;
  const std::string_view portrait = AppKey::Pelundo_JP.contains(appKey)      ? "npcImg_1"
                                    : AppKey::Pelundo_Inter.contains(appKey) ? "npcImg_2"
                                                                             : "npcImg_0";
  for (const std::string_view each : kPortraits) {
    setActive(concat("newGuideBg/", each), each == portrait);
  }

  retimeLab->setText(toText(_autoTimeNum));
  every(kAutoTimer, 0, 1, [this] { autoTimer(); });
}

void NewGuideWin::started() { sendGetNextSetp(); }

void NewGuideWin::destroyed() {
  if (battlePlaceMovie) battlePlaceMovie->destroy();
}

void NewGuideWin::requestData(const ServerData& frame) { handle(frame); }

bool NewGuideWin::isGuiding() const { return isShowNewGuide || clickFrame->activeInTree(); }

void NewGuideWin::sendGetNextSetp() {
  const proto_user_info& user = *Common::userVo;
  if (user.new_step < 1) return leave();
  const auto row = findRow(user.new_step_sortid, user.new_step);
  doNewGuide(user.new_step_sortid, user.new_step, row ? row->NextStep : 0, true);
}

void NewGuideWin::battleEnded() {
  proto_user_info& user = *Common::userVo;
  // A row that names itself as next would hold this forever; no group is longer than the table.
  const int rows = new_guide_config::GetList().size();
  for (int passed = 0; user.new_step > 0 && passed < rows; ++passed) {
    const auto row = findRow(user.new_step_sortid, user.new_step);
    if (!row || !isSetInBattle(*row)) break;
    user.new_step = row->NextStep;
  }
  sendGetNextSetp();
}

void NewGuideWin::doNewGuide(int stepSort, int nowStep, int nextStep, bool isFirst) {
  stopFollow();
  isHeld_ = false;
  newGuideConfigVo = findRow(stepSort, nowStep);
  if (!newGuideConfigVo) return endTutorial();
  const new_guide_config& row = *newGuideConfigVo;
  _autoTimeNum = kAutoSeconds;
  exitBt->setActive(row.NewGuideSortId > 2);
  Common::userVo->new_step = nextStep;

  Common::isSpecialNewStep = row.IsSpecialNewStep;
  if (row.IsSpecialNewStep) {
    node().setActive(false);
    return report(nowStep, stepSort);
  }
  node().setActive(true);
  newGuideActImg1->setActive(!row.ShowPic.empty());
  if (!row.ShowPic.empty()) newGuideActImg1->component<SpriteAnimation>()->play(row.ShowPic);

  isLock = row.IsLock;
  hideMarks();
  if (row.IsServerStep && shown<IBattle>()) return sendGetNextSetp();
  // Its battle is over, or the player came back in after it: its target will not come, and the tutorial goes on.
  if (isSetInBattle(row) && !opened<IBattle>()) return sendGetNextSetp();
  if (opened<IBattle>() && (row.Battle_MapX > 0 || row.Battle_MapY > 0)) placeMoveMarker(row);
  showClickAnimation(row);
  if (isFirst) goToPlace(row);
  clickBox->setActive(false);

  const bool isShown = row.IsButton || row.IsPress ? pointAtControl(row) : highlightControl(row);
  showCount();
  if (isShown) report(nowStep, stepSort);
}

bool NewGuideWin::movesOnByItself() const {
  // A press row's control stays held until the finger lets go, which no countdown does; the catcher passes over a
  // click row; and a row that marks an area, or tells without a catcher, waits for what the player does elsewhere.
  if (!newGuideConfigVo || newGuideConfigVo->IsPress) return false;
  return clickFrame->activeInTree() || (clickBox->activeInTree() && !isClick);
}

void NewGuideWin::showCount() {
  // The count to moving on, and its clock, stand only where something happens at 0.
  const bool isCounting = movesOnByItself();
  setActive("newGuideBg/retimeIcon", isCounting);
  retimeLab->node().setActive(isCounting);
}

bool NewGuideWin::pointAtControl(const new_guide_config& row) {
  isClick = true;
  if (row.WinName == WinName::SysWin && contains(row.ControlName, "functionSecondList")) {
    if (auto* hud = opened<ISysWin>()) hud->showFunctionSecondList();
  }
  showTextBox(row);
  const Handle<Node> target = getComponent(row.WinName, row.ControlName);
  if (!target) {
    newGuideBg->setActive(false);
    if (!row.ControlName.empty()) {
      newGuideActImg1->setActive(false);
      if (clickMovie) clickMovie->setActive(false);
    }
    after(kRetryTimer, kRetrySeconds, [this] { reLoad(); });
    return false;
  }
  funBt = target;
  if (row.WinName == WinName::Map && target->parent() && target->parent()->component<IMapItem>()) {
    if (auto* map = shown<IMap>()) map->moveToXY(target->parent()->position().x, target->parent()->position().y);
  }
  const Handle<Sprite> sprite = target->component<Sprite>();
  if (sprite || target->hittable()) {
    setFrameAlpha(row);
    const bool hasSize = (sprite && !sprite->spriteName().empty()) || target->hittable();
    startFollow(Loop::Click, hasSize, target);
    scrollBaseTo(row, *target);
  } else {
    clickFrame->setActive(false);
  }
  return true;
}

bool NewGuideWin::highlightControl(const new_guide_config& row) {
  isClick = false;
  const Handle<Node> target = getComponent(row.WinName, row.ControlName);
  if (!target && !row.WinName.empty() && !row.ControlName.empty()) {
    newGuideBg->setActive(false);
    after(kRetryTimer, kRetrySeconds, [this] { reLoad(); });
    return false;
  }
  showTextBox(row);
  if (!target) {
    clickBox->setActive(row.IsMustClick);
    keepTextBoxPlaced();
  } else {
    setFrameAlpha(row);
    startFollow(Loop::Highlight, false, target);
  }
  return true;
}

bool NewGuideWin::hasText(const new_guide_config& row) { return !trimmedView(row.StoryInfo()).empty(); }

void NewGuideWin::reLoad() {
  if (!newGuideConfigVo) return;
  const new_guide_config& row = *newGuideConfigVo;
  doNewGuide(row.NewGuideSortId, row.Step, row.NextStep, false);
}

void NewGuideWin::getNextStep() {
  hideMarks();
  const auto next = newGuideConfigVo ? findRow(newGuideConfigVo->NewGuideSortId, Common::userVo->new_step) : nullptr;
  if (!next) return endTutorial();
  doNewGuide(next->NewGuideSortId, next->Step, next->NextStep, true);
}

void NewGuideWin::report(int step, int stepSort) {
  Net::send(send_now_new_guide{.step = step, .step_sort = stepSort, .battle_id = Common::battleId});
}

void NewGuideWin::placeMoveMarker(const new_guide_config& row) {
  IBattle* battle = opened<IBattle>();
  if (row.Battle_TargetArmyId > 0) targetRig = battle->unitOfArmy(row.Battle_TargetArmyId);
  const Handle<Node> units = battle->unitLayer();
  if (battlePlaceMovie || !units) return;
  battlePlaceMovie = addTemplate("BattlePlaceEffect", *units);
  battlePlaceMovie->setPosition(Vec2(row.Battle_MapX, row.Battle_MapY));
  if (targetRig && !isTimerPending(kMarkerTimer)) {
    every(kMarkerTimer, 0, kMarkerCheckSeconds, [this] { checkIsMoveTargetPlaceTimer(); });
  }
}

void NewGuideWin::showClickAnimation(const new_guide_config& row) {
  if (clickMovie) clickMovie->destroy();
  if (row.Click_Pic.empty()) return;
  clickMovie = addTemplate(row.Click_Pic, node());
  clickMovie->setPosition(Vec2(row.OffsetX, row.OffsetY));
}

void NewGuideWin::goToPlace(const new_guide_config& row) {
  // A battle hides the HUD, and leads back by itself once it ends.
  auto* hud = shown<ISysWin>();
  if (!hud) return;
  if (row.WinName == WinName::CityWin && !Windows::isActive(WinName::CityWin)) hud->goCity();
  if (row.WinName == WinName::Map && !Windows::isActive(WinName::Map)) hud->goMap();
}

void NewGuideWin::showTextBox(const new_guide_config& row) {
  newGuideBg->setActive(hasText(row));
  fitTextBox(ownBoxWidth(row));
  newGuideInfo->setText(row.StoryInfo());
  // A new row's box starts from its own place, not from the one that the row before it found.
  newGuideBg->setPosition(Vec2(row.WinX, row.WinY));
  placeTextBox();
}

Vec2 NewGuideWin::haloOffset() const {
  // The halo stands about the speaker's head, at the same spot of her picture however large it is drawn.
  const Node& speaker = *newGuideBg->get(kPortraits[0]);
  const Vec2 fullSpeaker = Vec2(kPortraitInset, -fullBox_.y / 2) + fullPortrait_ / 2.0F;
  return speaker.position() + (kHaloOffset - fullSpeaker) * (speaker.size().y / fullPortrait_.y);
}

float NewGuideWin::ownBoxWidth(const new_guide_config& row) const {
  return row.BoxWidth > 0 ? std::min(float(row.BoxWidth), fullBox_.x) : fullBox_.x;
}

void NewGuideWin::fitTextBox(float width) {
  sizeTextBox(width);
  const auto [left, across] = wordsAcross(width);
  for (Node* text : {&*newGuideBg->get("speakerLab"), &newGuideInfo->node()}) {
    text->setSize(Vec2(across, text->size().y));
    text->setPosition(Vec2(left + across / 2, text->position().y));
  }
}

void NewGuideWin::sizeTextBox(float width) {
  // The plate, its rule, the skip button and the countdown follow the box's edges by themselves.
  newGuideBg->setSize(Vec2(width, fullBox_.y));
  // The whole box lets the speaker rise above it; a narrowed one, which stands over a window's content, holds her
  // within it, smaller, and gives the text what she leaves.
  const float scale = portraitScale(width);
  const Vec2 portrait = fullPortrait_ * scale;
  const Vec2 corner = Vec2(-width, -fullBox_.y) / 2.0F + Vec2(kPortraitInset, scale < 1 ? kNarrowInset : 0);
  for (const std::string_view each : kPortraits) {
    Node& picture = *newGuideBg->get(each);
    picture.setSize(portrait);
    picture.setPosition(corner + portrait / 2.0F);
  }
  // The halo shrinks with the speaker, and keeps off her words.
  newGuideActImg1->setSize(fullHalo_ * scale);
}

float NewGuideWin::portraitScale(float width) const {
  return width < fullBox_.x ? (fullBox_.y - 2 * kNarrowInset) / fullPortrait_.y : 1;
}

std::pair<float, float> NewGuideWin::wordsAcross(float width) const {
  const float left = -width / 2 + kPortraitInset + fullPortrait_.x * portraitScale(width) + kTextGap;
  return {left, width / 2 - kTextRight - left};
}

void NewGuideWin::scrollBaseTo(const new_guide_config& row, Node& target) {
  // A control deep in a building (its level-up box, say) stands for the building that holds it: the base scrolls to
  // buildings, never to a spot inside one.
  const auto buildingAt = [](Handle<Node> node) {
    for (; node; node = node->parent()) {
      if (const Handle<IBuild> building = node->component<IBuild>()) return building;
    }
    return Handle<IBuild>();
  };
  Handle<IBuild> building;
  if (row.WinName == WinName::CityWin && contains(row.ControlName, "movePanel") &&
      !contains(row.ControlName, "buildButtonList")) {
    const bool isButton = contains(row.ControlName, "buildBt") || contains(row.ControlName, "unlockBt");
    building = buildingAt(isButton ? target.parent() : Handle<Node>(target));
  }
  if (contains(row.ControlName, "lvUpBox/buildFreeBt") && target.parent()) {
    building = buildingAt(target.parent()->parent());
  }
  if (building) IncClass::gotoCityBuildPosition(*building);
  if (contains(row.ControlName, "ItemSysWinTaskList")) {
    if (auto* hud = opened<ISysWin>(); hud && hud->mainTask()) hud->showTaskBox();
  }
}

void NewGuideWin::setFrameAlpha(const new_guide_config& row) { clickFrame->setAlpha(row.TipName.empty() ? 1 : 0.01F); }

void NewGuideWin::doSomething(bool down) {
  if (Windows::isOpen(WinName::ConfirmWin) || !newGuideConfigVo) return;
  const new_guide_config& row = *newGuideConfigVo;
  if (!funBt) funBt = getComponent(row.WinName, row.ControlName);
  if (!funBt) return;
  if (row.IsButton) {
    if (!down || !funBt->hasClickHandler()) return;
    if (clickedCleanly(*funBt)) getNextStep();
  } else if (row.IsPress) {
    isHeld_ = down;
    funBt->press(down);
  } else if (down) {
    getNextStep();
  }
}

void NewGuideWin::clickCloseWin(bool down) {
  if (isClick || isLock || !down || (newGuideConfigVo && newGuideConfigVo->IsPress)) return;
  playButtonSound();
  isShowNewGuide = false;
  hideMarks();
  if (Common::userVo->new_step < 1) return endTutorial();
  getNextStep();
}

void NewGuideWin::autoTimer() {
  if (Common::IsTest) return;
  // A row that nothing moves on at 0 keeps its count, which it does not show: a press row's control, say, stays held
  // until the finger lets go, which no countdown does (a skill's tip would stand open for good). While a window covers
  // the marks, or their control is away, and while the loading screen hides the whole row, it keeps its whole count:
  // the player has the time to read it once it is in sight, before it moves on by itself.
  if (!movesOnByItself() || (loop_ != Loop::None && !isShowNewGuide) || Windows::isActive(WinName::LoadingWin)) {
    _autoTimeNum = kAutoSeconds;
  } else if (_autoTimeNum-- <= 0) {
    _autoTimeNum = kAutoSeconds;
    if (clickFrame->activeInTree()) {
      doSomething(true);
    } else if (clickBox->activeInTree()) {
      clickCloseWin(true);
    }
    unreadUntil_ = stage().time() + kUnreadSeconds;
  }
  retimeLab->setText(toText(_autoTimeNum));
  showCount();
}

bool NewGuideWin::isUnread(bool down) {
  if (!down) return std::exchange(ignoresRelease_, false);
  ignoresRelease_ = stage().time() < unreadUntil_;
  return ignoresRelease_;
}

void NewGuideWin::checkIsMoveTargetPlaceTimer() {
  if (!targetRig || !battlePlaceMovie) {
    if (battlePlaceMovie) battlePlaceMovie->destroy();
    return cancelTimer(kMarkerTimer);
  }
  const Vec2 unit = battlePlaceMovie->parent()->fromWorld(targetRig->worldPosition());
  const Vec2 apart = glm::abs(battlePlaceMovie->position() - unit);
  if (apart.x >= kMarkerReach || apart.y >= kMarkerReach) return;
  battlePlaceMovie->destroy();
  cancelTimer(kMarkerTimer);
  sendGetNextSetp();
}

void NewGuideWin::exitNewGuideWin() {
  playButtonSound();
  IncClass::confirmWin(Inter(text::LeaveTutorial), {this, [this] { endTutorial(); }},
                       PrefsName::ofPlayer(PrefsName::IsNoTipExitNewGuide));
}

void NewGuideWin::endTutorial() {
  Common::userVo->new_step = 0;
  Common::userVo->new_step_sortid = 0;
  leave();
  if (WindowBase* hud = Windows::find(WinName::SysWin)) hud->node().setAlpha(1);
}

void NewGuideWin::hideMarks() {
  for (const Handle<Node>& arrow : arrows) arrow->setActive(false);
  tipMovie->setActive(false);
  clickFrame->setActive(false);
}

Handle<Node> NewGuideWin::getComponent(std::string_view winName, std::string_view comName) {
  if (comName.empty()) return nullptr;
  if (winName == WinName::CityWin || winName == WinName::Map || winName == kBattleRoot) {
    const WindowBase* place = Windows::find(winName == kBattleRoot ? WinName::Battle : winName);
    return place ? place->find(comName) : nullptr;
  }
  if (winName == WinName::BattleWin) {
    const WindowBase* battle = Windows::find(WinName::Battle);
    return battle ? battle->find(concat("BattleWin/", comName)) : nullptr;
  }
  return Main::Instance ? Main::Instance->find(concat(winName, "/", comName)) : nullptr;
}

}  // namespace pelundo
