// The money box: gems in steps of 100, a multiplier that the server rolls, and the show of the points flying in.

#include <algorithm>

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "app/contracts/hud.h"
#include "app/dialogs.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/player.h"
#include "app/windows.h"
#include "engine/camera.h"
#include "engine/tween.h"
#include "fleet/special_make/special_make_paths.h"
#include "fleet/special_make/special_make_win.h"
#include "fleet/special_make/tweener_control.h"
#include "protocol/proto_user_info.h"
#include "support/numbers.h"
#include "support/random.h"
#include "tables/rig_make_sort_config.h"
#include "texts/fleet/special_make_win.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/motion.h"

namespace pelundo {

using namespace special_make;

namespace {

constexpr int kRateBoxes = 3;
constexpr char kUseSound[] = "sound_specialMake_useMoney";
constexpr char kIconTemplate[] = "LightIcon";
constexpr char kShowTask[] = "pointsShow";
/// The spend waits for the button's flash.
constexpr float kUseDelay = 0.2F;
constexpr float kBadgeDelay = 0.2F;
constexpr float kBadgeFadeSeconds = 1.5F;
// Both the points that one icon stands for and what each landing adds to the shown figure, so the
// two stay equal.
constexpr int kPointsPerIcon = 100;
constexpr float kShortestFlight = 1;
constexpr float kLongestFlight = 1.6F;
/// The last icon lands after all the others, and with it the true figures.
constexpr float kLastFlight = 1.7F;
constexpr float kLandSeconds = 0.15F;
constexpr float kLandGone = 0.2F;
constexpr float kLandScale = 1.5F;
/// The swerve of a flight is measured in units of the screen's half height.
constexpr float kUnit = Camera::kPixelsPerUnit;

/// How long each effect of the box takes to fade.
constexpr std::pair<std::string_view, float> kEffects[] = {
    {"useBt/useImg", 0.3F}, {"aniBox/leftAni", 0.6F}, {"aniBox/rightAni", 0.6F}, {"aniBox/flashAni", 0.5F}};

std::string boxPath(std::string_view child) { return concat(kUseMoneyBox, "/", child); }

}  // namespace

// Must run before a spend or a points reply is drawn: the handlers call `play` on the
// TweenerControl attached here without testing for it. The boxes are appended, so a second run
// would list them twice.
void SpecialMakeWin::buildRateBoxes() {
  for (int multiple = 1; multiple <= kRateBoxes; ++multiple) {
    const auto box = get(boxPath(concat("rateBox/rateBox", multiple)))->attach<UseMoneyBox_rateBox_info>();
    box->initData(multiple);
    rateBoxList.push_back(box);
  }
  for (const auto& [path, seconds] : kEffects) {
    const auto effect = get(boxPath(path));
    effect->ensure<TweenerControl>()->time = seconds;
    effect->setActive(false);
  }
  for (const char* hidden : {"rateImg", "progressNumLab", "progressBarBox/progressBar/barBg"}) {
    setActive(boxPath(hidden), false);
  }
}

// Takes in the gems way at each redraw. Without a gems reply it goes straight on to
// `refUseMoneyBox`; with one it starts the show and leaves the box's bar on its old figures.
void SpecialMakeWin::initUseMoneySort(const Ref<proto_rig_make_sort_info>& sort,
                                      const recv_add_make_special_num* refAddMake) {
  useMoneyBt->prmsiVo = sort;
  for (const auto& chance : sort->pro_list) {
    const auto box = rateBoxList.find([&](const auto& each) { return each->multiple == chance->multiple; });
    if (box) box->initData(chance, useMoneyBoxNowNum);
  }
  drawSortButton(*useMoneyBt, *sort);
  setPayBox(*get(kUseMoneyBox), sort.get());
  // The way's own button shows the new points at once; the bar inside the box waits for the icons.
  useMoneyBt->setText("numLab", IncClass::showPro(chosenShip().now_num, chosenShip().max_num, 1));
  if (refAddMake && refAddMake->make_sort_id == rig_make_sort_config_lib::MakeSort5) {
    SoundAction::PlayUISound(kUseSound);
    get(boxPath("aniBox/rightAni"))->component<TweenerControl>()->play();
    get(boxPath("aniBox/leftAni"))->component<TweenerControl>()->play();
    // A second reply replaces a show that still waits for its badge; icons already in flight are
    // not part of the task and fly on.
    stopTask(kShowTask);
    launch(kShowTask, playPointsShow(refAddMake->multiple, refAddMake->add_num));
    return;
  }
  refUseMoneyBox();
}

// Puts the chosen amount and the ship's real progress on the box. Besides drawing, it keeps the
// button's Money entry equal to `useMoneyBoxNowNum`, which `clickUseMoneyBoxUseBt` reads back as
// the amount to confirm.
void SpecialMakeWin::refUseMoneyBox() {
  if (!nowRigInfo || !useMoneyBt->prmsiVo) return;
  if (useMoneyBoxNowNum < 1) {
    useMoneyBt->removeEntries(GoodsSort::Money);
  } else {
    useMoneyBt->entryOf(GoodsSort::Money).num = useMoneyBoxNowNum;
  }
  setText(boxPath("useBt/numLab"), IncClass::showGrouped(useMoneyBoxNowNum));
  const auto& ship = chosenShip();
  setFill(boxPath("progressBarBox/progressBar"), ratio(ship.now_num, ship.max_num));
  // Starts the count of the next show from the ship's own figure, which also drops what the icons
  // had added.
  useMoneyShown = ship.now_num;
  setText(boxPath("progressBarBox/numLab"), IncClass::showGrouped(useMoneyShown));
  setText(boxPath("progressBarBox/maxNumLab"), concat("/", IncClass::showGrouped(ship.max_num)));
  setSprite(boxPath("rigBigImg"), nowRigInfo->_gVo->bigPic);
  for (const auto& box : rateBoxList) box->initData(box->proto, useMoneyBoxNowNum);
  get<Button>(boxPath("addBt"))->setEnabled(useMoneyBoxNowNum < useMoneyBt->prmsiVo->max_num);
  get<Button>(boxPath("limitBt"))->setEnabled(useMoneyBoxNowNum > 0);
}

/// The plus button may be enabled and do nothing: the next step would pass the gems owned or the way's cap.
void SpecialMakeWin::clickUseMoneyBoxAddBt() {
  SoundAction::PlayUISound(SoundName::AllButton);
  if (!useMoneyBt->prmsiVo) return;
  // With 250 gems and 200 chosen, the next step is 300 and is refused; with 300 gems it is taken
  // if the cap allows.
  const int next = useMoneyBoxNowNum + kMoneyStep;
  if (next > Common::userVo->money || next > useMoneyBt->prmsiVo->max_num) return;
  useMoneyBoxNowNum = next;
  refUseMoneyBox();
}

void SpecialMakeWin::clickUseMoneyBoxLimitBt() {
  SoundAction::PlayUISound(SoundName::AllButton);
  // The floor is one step: 300 becomes 200, but 100 stays 100.
  useMoneyBoxNowNum = std::max(kMoneyStep, useMoneyBoxNowNum - kMoneyStep);
  refUseMoneyBox();
}

// An empty goods list means no amount is set, so there is nothing to confirm. The product is
// worked out in 64 bits, as amount times points per gem can pass the int range: 300 gems at 2 each
// ask about 600 points.
void SpecialMakeWin::clickUseMoneyBoxUseBt() {
  if (!nowRigInfo || !useMoneyBt->prmsiVo || useMoneyBt->goodsList.empty()) return;
  const int amount = useMoneyBt->goodsList[0]->num;
  SoundAction::PlayUISound(SoundName::AllButton);
  IncClass::confirmUnlessSkipped(
      Inter(text::AskGemsForMakePoints, amount, std::int64_t{amount} * useMoneyBt->prmsiVo->add_num),
      {this, [this] { sendUseMoneyBox_useBt(); }}, PrefsName::ofPlayer(PrefsName::IsNoTip_SpecialMakeWin_UseMoney));
}

void SpecialMakeWin::sendUseMoneyBox_useBt() {
  get(boxPath("useBt/useImg"))->component<TweenerControl>()->play();
  after("sendUseMoneyBox", kUseDelay, [this] {
    // The flash fades for 0.3 seconds, so this cuts it off at 0.2, just before the request goes
    // out.
    setActive(boxPath("useBt/useImg"), false);
    // Tested again, since the ship or the way may have gone during the delay.
    if (nowRigInfo && useMoneyBt->prmsiVo) sendPoints(*useMoneyBt);
  });
}

/// The badge of the multiple, then one icon for each hundred points, which fill the bar as they land. The bar and its
/// figures keep what they showed before the spend until the last icon lands.
Task SpecialMakeWin::playPointsShow(int multiple, int addNum) {
  co_await waitSeconds(kBadgeDelay);
  get(boxPath("aniBox/flashAni"))->component<TweenerControl>()->play();
  Node& badge = *get(boxPath("rateImg"));
  badge.setAlpha(1);
  setSprite(boxPath("rateImg"), concat("Img_Rate_", multiple));
  badge.setActive(true);
  tween::fade(badge, 0, kBadgeFadeSeconds);

  // Whole hundreds only: 250 points make two icons. From 1,000 shown, the landings give 1,100 and
  // 1,200, and the closing `refUseMoneyBox` puts up 1,250.
  const int icons = addNum >= kPointsPerIcon ? addNum / kPointsPerIcon : 0;
  if (icons == 0) {
    // Without icons nothing else would put the reply's figures on the box.
    refUseMoneyBox();
    co_return;
  }
  const Vec2 from = get(boxPath("aniBox/flashAni"))->worldPosition();
  const Vec2 to = get(boxPath("progressBarBox/progressBar"))->worldPosition();
  for (int icon = 0; icon < icons; ++icon) {
    const bool isLast = icon == icons - 1;
    // The random flights end by 1.6 seconds and the last takes 1.7, so `lastResFlyEnd` runs after
    // the others whatever the random draws give.
    sendIcon(from, to, isLast ? kLastFlight : Random::shared().range(kShortestFlight, kLongestFlight), isLast);
  }
}

void SpecialMakeWin::sendIcon(Vec2 from, Vec2 to, float seconds, bool isLast) {
  Node& box = *get(kUseMoneyBox);
  const Handle<Node> icon = addTemplate(kIconTemplate, box);
  const Vec2 middle{from.x + kUnit * Random::shared().range(-0.5F, 0.5F),
                    from.y + kUnit * Random::shared().range(0.1F, 0.3F)};
  icon->setWorldPosition(from);
  moVieList.push_back(icon);
  // The path is given in the box's own coordinates, hence the conversions, while the three points
  // above are in world space.
  tween::moveAlong(*icon, {box.fromWorld(from), box.fromWorld(middle), box.fromWorld(to)}, seconds,
                   {.ease = Ease::InOut, .onDone = {this, [this, icon, isLast] {
                                                      if (!icon) return;
                                                      if (isLast) return lastResFlyEnd(icon);
                                                      resFlyEnd(icon);
                                                    }}});
}

// Lands one icon: it swells and fades while the shown total rises by 100. The callers must pass a
// live handle, as it is used untested.
void SpecialMakeWin::resFlyEnd(Handle<Node> movie) {
  moVieList.removeIf([&](const auto& each) { return each == movie; });
  tween::fade(*movie, 0, kLandSeconds);
  tween::scale(*movie, kLandScale, kLandSeconds);
  movie->destroyAfter(kLandGone);

  const auto count = get<Label>(boxPath("progressBarBox/numLab"));
  useMoneyShown = clampToInt(std::int64_t{useMoneyShown} + kPointsPerIcon);
  setFill(boxPath("progressBarBox/progressBar"), ratio(useMoneyShown, chosenShip().max_num));
  count->setText(IncClass::showGrouped(useMoneyShown));
  // Cloned after the new text is set, so the copy that swells and fades carries the new figure.
  const Handle<Node> echo = count->node().cloneInto(*get(boxPath("progressBarBox")));
  const auto echoLabel = echo->component<Label>();
  LabelStyle drifting = echoLabel->style();
  drifting.floating = true;
  echoLabel->setStyle(drifting);
  tween::fade(*echo, 0, kLandSeconds);
  tween::scale(*echo, kLandScale, kLandSeconds);
  echo->destroyAfter(kLandGone);

  Node& flash = *get(boxPath("progressBarBox/progressBar/barBg"));
  flash.setActive(true);
  if (const auto motion = flash.component<Motion>()) motion->restart();
  Windows::refresh(WinName::SysWin);
}

// The order matters: `resFlyEnd` switches the bar's flash on and adds its hundred, so the flash is
// hidden and the true figures are drawn only afterwards. Its own removal from `moVieList` then
// finds nothing left.
void SpecialMakeWin::lastResFlyEnd(Handle<Node> movie) {
  moVieList.removeIf([&](const auto& each) { return each == movie; });
  resFlyEnd(movie);
  setActive(boxPath("progressBarBox/progressBar/barBg"), false);
  refUseMoneyBox();
}

}  // namespace pelundo
