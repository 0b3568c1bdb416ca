/*
 * Covers a change of scene with a ship card, a tip and a progress bar. openScene moves
 * Common::ReadyLoadScene into Common::NowLoadScene and launches a task that loads the scene, or
 * just fills the bar when its window is already open. The bar counts steps and does not measure
 * the load. Tasks end in closeWin, whose mayClose starts what the new scene needs and hides the
 * window instead of closing it, and readyCloseWin lets a scene that is ready finish sooner.
 */
#include "login/loading_win.h"

#include "app/amounts.h"
#include "app/contracts/base.h"
#include "app/contracts/battle.h"
#include "app/contracts/hud.h"
#include "app/contracts/map.h"
#include "app/main.h"
#include "app/names/app.h"
#include "app/skill_info.h"
#include "app/state/screen.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "support/log.h"
#include "support/random.h"
#include "tables/equip_config.h"
#include "tables/rig_config.h"
#include "tables/rig_position_config.h"
#include "tables/rig_sort_config.h"
#include "tables/rig_type_config.h"
#include "tables/skill_config.h"
#include "texts/login/loading.h"

namespace pelundo {
namespace {

constexpr float kFull = 100;
/// How long a scene may take to report that it is ready.
constexpr int kPatienceSteps = 288;
constexpr float kFinishSteps = 25;
constexpr float kFinishPauseSeconds = 0.35F;
constexpr float kReuseSpeed = 3;
/// The battle gets this long to place its ships unseen.
constexpr float kBattleCoverSeconds = 1;
constexpr int kSpecialSkillSlots = 2;
constexpr std::string_view kHideTimer = "timerHide";

// The list must not be empty, as there would be no item to index.
template <class T>
T anyOf(const List<T>& items) {
  return items[Random::shared().range(0, items.size())];
}

std::string specialSkillSlot(int number) { return concat("AnchorCenter/specialSkillBox/specialSkill", number); }

bool canReuse(std::string_view scene) {
  return (scene == WinName::City && Windows::isOpen(WinName::CityWin)) ||
         (scene == WinName::Battle && Windows::isOpen(WinName::Battle));
}

/// Between the base and the map the HUD simply stays.
void startHudUnlessFrom(std::string_view scene) {
  if (auto* hud = opened<ISysWin>(); hud && Common::PreScence != scene) hud->initData();
}

}  // namespace

void LoadingWin::created() {
  // No fade: the scene behind is about to go.
  fadeInSeconds = 0;
  setActive("AnchorCenter/languageChangeBox", false);
}

void LoadingWin::started() { openScene(); }

void LoadingWin::openScene() {
  // A switch may begin before the last one has ended.
  stopTasks();
  // A hide still pending from a battle would otherwise take away the cover of the new load.
  cancelTimer(kHideTimer);
  setActive(true);

  // A gap in the tables may spoil the card, but it must not stop the load.
  try {
    showRandomShip();
  } catch (const Failure& failure) {
    logWarning("The ship card is incomplete: {}", failure.what());
  }
  showRandomTip();
  setProgress(0);

  // Has to come before NowLoadScene is overwritten. Going from City to Map leaves City in
  // PreScence; loading the same scene again keeps the older value.
  if (Common::NowLoadScene != Common::ReadyLoadScene) Common::PreScence = Common::NowLoadScene;
  const std::string& scene = Common::NowLoadScene = Common::ReadyLoadScene;
  setActive("AnchorCenter/languageChangeBox", scene == WinName::Main);
  // With no scene named, nothing is launched and the window stays up.
  if (scene.empty()) return;

  cover(scene != WinName::Map);
  launch(canReuse(scene) ? loadScene2() : loadScene());
}

// For the map the window stays active at alpha 0, so the load runs unseen.
void LoadingWin::cover(bool isSeen) {
  if (isSeen) Common::mapSize = 1;
  Main::Instance->setScale();
  node().setAlpha(isSeen ? 1 : 0);
  setActive("AnchorCenter", isSeen);
  setActive("AnchorBottom", isSeen);
}

// Picks a ship sort that may be built, then its ship of rank 1. Texts are set as the rows are
// found, so a failure midway leaves a partly filled card.
void LoadingWin::showRandomShip() {
  const auto sort = anyOf(rig_sort_config::findAll([](const auto& row) { return row.IsAllowMake; }));
  const auto ship = rig_config::findFirst([&](const auto& row) { return row.RigSortId == sort->Id && row.Rank == 1; });
  const auto type = rig_type_config::GetObj(sort->RigTypeId);
  setText("AnchorCenter/rigNameLab", sort->StrName());
  setText("AnchorCenter/rigTypeNameLab", type->Name());
  setSprite("AnchorCenter/rigTypeNameLab/rigTypeIcon", type->RigTypeIcon);
  setSprite("AnchorCenter/rigBigImg", ship->BigPic);
  showMainSkill(sort->Id);
  showSpecialSkills(*ship);
}

void LoadingWin::showMainSkill(int rigSortId) {
  const auto mount = rig_position_config::findFirst(
      [&](const auto& row) { return row.Rig_Sort_Id == rigSortId && row.Position == 0; });
  // A sort without a mount at position 0 leaves the skill box as it was.
  if (!mount) return;
  const auto skill = skill_config::GetObj(equip_config::GetObj(mount->EquipId)->SkillId);
  setSprite("AnchorCenter/skillBox/skillImg", concat("skill_", skill->Id));
  setText("AnchorCenter/skillBox/nameLab", skill->Name());
  setText("AnchorCenter/skillBox/infoLab", describeSkill(*skill));
}

void LoadingWin::showSpecialSkills(const rig_config& ship) {
  // Both slots are cleared first, since the window is reused and may still show the last ship's
  // skills.
  for (int number = 1; number <= kSpecialSkillSlots; ++number) setActive(specialSkillSlot(number), false);
  if (ship.SkillInfo.empty()) return;

  // Entries are parted by "|" and fields by ",". From "12,3|15,1|18,2" the card shows skills 12
  // and 15, as there are two slots.
  const auto entries = split(ship.SkillInfo, '|');
  for (int index = 0; index < std::min(entries.size(), kSpecialSkillSlots); ++index) {
    // A bonus skill is named by the first field of its entry; the card speaks of no rank, and its value reads "x".
    const auto skill = skill_config::GetObj(parseInt(split(entries[index], ',').front()));
    const std::string slot = specialSkillSlot(index + 1);
    setActive(slot, true);
    setSprite(slot, concat("skill_", skill->Id));
    setText(slot + "/nameLab", skill->Name());
    setText(slot + "/infoLab", describeSkill(*skill));
  }
}

void LoadingWin::showRandomTip() { setText("AnchorBottom/gameTip", anyOf(split(Inter(text::LoadingTips), '|'))); }

Task LoadingWin::loadScene() {
  Scenes& scenes = stage().scenes();
  if (scenes.isDefined(Common::NowLoadScene)) {
    // The scene is prepared but held back until the loop below has seen it ready, and is then let
    // in.
    scenes.load(Common::NowLoadScene, Scenes::Activation::Held);
    while (scenes.progress() < Scenes::kPreparedProgress) co_await nextStep();
    scenes.allowActivation();
  } else {
    logWarning("There is no scene named {}", Common::NowLoadScene);
  }

  co_await fillProgress(1);
  // Main closes as soon as the bar is full. Other scenes get time to call readyCloseWin, and this
  // wait bounds it if they do not.
  if (Common::NowLoadScene != WinName::Main) {
    for (int step = 0; step < kPatienceSteps; ++step) co_await nextStep();
  }
  closeWin();
}

Task LoadingWin::loadScene2() {
  co_await fillProgress(kReuseSpeed);
  closeWin();
}

void LoadingWin::readyCloseWin() {
  // Spreads what is left over 25 steps: from 40 the step is 60 / 25 = 2.4. From 90 it would be
  // 0.4, so the minimum of 1 applies and ten steps suffice.
  stepNum_ = std::max(1.0F, (kFull - displayProgress_) / kFinishSteps);
  launch(finishLoad());
}

Task LoadingWin::finishLoad() {
  co_await fillProgress(1);
  co_await waitSeconds(kFinishPauseSeconds);
  closeWin();
}

// Returns without waiting a step when the bar is already full. The cap in setProgress makes the
// loop end at exactly kFull.
Task LoadingWin::fillProgress(float stepsAtOnce) {
  while (displayProgress_ < kFull) {
    co_await nextStep();
    setProgress(displayProgress_ + stepNum_ * stepsAtOnce);
  }
}

void LoadingWin::setProgress(float progress) {
  displayProgress_ = std::min(progress, kFull);
  setFill("AnchorBottom/barImg", displayProgress_ / kFull);
  setText("AnchorBottom/progressLab", IncClass::showPercent(toText(toInt(displayProgress_))));
}

// Returns false in every case, so the window survives for the next openScene unless hide destroys
// its parent.
bool LoadingWin::mayClose() {
  // A copy, because what is started below may change NowLoadScene.
  const std::string scene = Common::NowLoadScene;
  if (scene == WinName::Battle) {
    // A second close during the cover restarts the second instead of leaving two timers.
    cancelTimer(kHideTimer);
    after(kHideTimer, kBattleCoverSeconds, [this] { hide(); });
    if (auto* battle = opened<IBattle>(); battle && !Windows::isActive(WinName::Battle)) battle->initData();
    return false;
  }

  // First, because what starts here may fail, or ask for the next scene.
  hide();
  // Coming from the battle starts the HUD for either scene; moving between City and Map does not.
  // The city's own data is started in both cases.
  if (scene == WinName::Map) startHudUnlessFrom(WinName::City);
  if (scene == WinName::City) {
    startHudUnlessFrom(WinName::Map);
    if (auto* city = opened<ICityWin>()) city->initData();
  }
  return false;
}

void LoadingWin::hide() {
  if (active()) logInfo("Showing the scene {}", Common::NowLoadScene);
  setActive(false);
  const Handle<Node> owner = node().parent();
  // When the parent is not the main node, it is destroyed along with hiding the window.
  if (owner.get() != &Main::Instance->node()) owner->destroy();
}

}  // namespace pelundo
