/*
 * Presents new captains and ships one after another from two queues held in Common. When one of
 * these windows is destroyed it schedules presentNext, which takes the next captain or, if there
 * is none, the next ship. The ship window also holds back its closing for a moment and, as it
 * closes, offers to board the new ship.
 */
#include "fleet/newcomers/newcomer_wins.h"

#include "app/dialogs.h"
#include "app/goods.h"
#include "app/main.h"
#include "app/notices.h"
#include "app/openers.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/player.h"
#include "protocol/proto_user_info.h"
#include "tables/rig_type_config.h"
#include "texts/fleet/cards.h"

namespace pelundo {
namespace {

bool isInTutorial() { return Common::userVo->new_step != 0; }

constexpr float kUnskippableSeconds = 2;
constexpr int kFlagshipType = 5;

void presentNext() {
  // Something else is on show; nothing is taken from the queues, so the entry waits for a later
  // call.
  if (IncClass::isPresentingNewcomer()) return;
  if (!Common::newHeroList.empty()) {
    const auto captain = Common::newHeroList.front();
    Common::newHeroList.removeAt(0);
    IncClass::getItemMovie(captain);
  } else if (!Common::newRigList.empty()) {
    // An entry packs name, picture and type with bars: "Swift|Rig_12|3" shows the ship Swift with
    // picture Rig_12 as type 3. All three fields have to be there. It is split before removal,
    // while the front entry still exists.
    const auto fields = split(Common::newRigList.front(), '|');
    Common::newRigList.removeAt(0);
    IncClass::showNewItemWin(fields[0], fields[1], parseInt(fields[2]));
  }
}

void offerCaptainForNewShip() {
  auto* factory = opened<IRigFactoryWin>();
  if (!factory || factory->heroId <= 0) return;
  // Taking the id and leaving 0 behind means that one built ship leads to one offer at most.
  const std::int64_t captainId = std::exchange(factory->heroId, 0);
  IncClass::confirmWin(Inter(text::AskBoardNewShip),
                       Callback<>::unowned([captainId] { IncClass::openHeroWin(captainId); }));
}

}  // namespace

NewcomerWin::NewcomerWin(std::string_view name) : BaseUI(name), session(Main::Instance) {}

void NewcomerWin::destroyed() {
  // On the main object's timer, so that nothing opens when this window goes because the whole session does.
  if (session) session->after(0, presentNext);
}

void NewHeroWin::created() {
  onClick("clickBox", [this] { clickCloseWin(); });
}

void NewHeroWin::initData(Ref<Goods> hero) {
  setText("heroName", hero->name);
  setSprite("headImg", hero->icon);
}

void NewItemWin::created() {
  onClick("clickPanel/clickBox", [this] { closeWin(); });
}

void NewItemWin::showMovie(const std::string& name, const std::string& pic, int rigTypeId) {
  setText("rigTypeLab", Inter(text::NewShipOfType, rig_type_config::GetObj(rigTypeId)->Name()));
  setText("rigName", name);
  setSprite("rigBigImg", pic);
  setActive("loop1", rigTypeId != kFlagshipType);
  setActive("loop2", rigTypeId == kFlagshipType);
  SoundAction::PlayUISound(SoundName::NewRig);
  after(kUnskippableSeconds, [this] {
    isAllowClose = true;
    setActive("clickTip", true);
  });
}

// In the tutorial the window can close at once, without waiting for the timer.
bool NewItemWin::mayClose() { return isAllowClose || isInTutorial(); }

void NewItemWin::closing() {
  if (!isInTutorial()) offerCaptainForNewShip();
}

}  // namespace pelundo
