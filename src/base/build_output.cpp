// What the core, the mine and the well produce, and its flight to the HUD.

#include "app/amounts.h"
#include "app/contracts/hud.h"
#include "app/dialogs.h"
#include "app/navigation.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "base/build.h"
#include "base/city_win.h"
#include "engine/camera.h"
#include "engine/tween.h"
#include "hud/sys_win.h"
#include "protocol/103_buildings.h"
#include "protocol/200_main.h"
#include "support/random.h"
#include "texts/base/base.h"
#include "ui/widget_tweens.h"

namespace pelundo {

/// The resource of one kind of building.
struct Produce {
  int buildSortId;
  int resSortId;
  int proto_user_info::*stock;
  int proto_user_info::*capacity;
  int storeId;  ///< The building that raises the capacity.
  int storeFullText;
  const char* sound;
  const char* icon;
  Handle<Node> SysWin::*targetIcon;

  // Computed in double so that the difference cannot overflow an int. It is negative when the
  // stock is above the capacity, which collect treats like no room.
  double room() const { return static_cast<double>((*Common::userVo).*capacity) - (*Common::userVo).*stock; }
};

namespace {

// The rows have static storage: timers, taps and flights keep pointers and references to them
// after the call that set them up has returned.
constexpr Produce kProduce[] = {
    {BuildSort::Core, 2, &proto_user_info::game_money, &proto_user_info::game_money_max, BuildId::SpecialWarehouse,
     text::CreditStoreFull, SoundName::PickGameMoney, "GameMoneyIcon", &SysWin::gameMoneyIcon},
    {BuildSort::Metal, 4, &proto_user_info::metal, &proto_user_info::metal_max, BuildId::MetalWarehouse,
     text::MetalStoreFull, SoundName::PickMetal, "MetalIcon", &SysWin::metalIcon},
    {BuildSort::Particle, 5, &proto_user_info::particle, &proto_user_info::particle_max, BuildId::ParticleWarehouse,
     text::ParticleStoreFull, SoundName::PickParticle, "ParticleIcon", &SysWin::particleIcon},
};

constexpr char kOutputTimer[] = "output";
constexpr char kBubble[] = "ResourceEff1_0";
constexpr char kFullBubble[] = "ResourceEff2_0";
constexpr double kSecondsPerHour = 3600;
constexpr float kOutputStep = 0.1F;
constexpr double kLeastShown = 10;

constexpr Vec2 kIconSize{44};
constexpr float kLastFlightSeconds = 1.7F;
constexpr float kArrivalSeconds = 0.15F;
constexpr float kArrivalScale = 1.5F;
constexpr float kIconLingerSeconds = 0.2F;

/// Each further icon stands for more: 20, 30, 60, 110 and so on.
int countIcons(double amount) {
  int count = 0;
  // An amount of 100 goes to 80, 50 and then -10, so it makes 3 icons. An amount above 0 makes at
  // least one, which collect relies on when it divides by the count.
  for (; amount > 0; ++count) amount -= 20 + 10 * count * count;
  return count;
}

void offerLargerStore(const Produce& produce) {
  const auto pointAtStore = [storeId = produce.storeId] {
    Common::isTipBuildUpButton = true;
    IncClass::openBuildLvBox(storeId);
  };
  IncClass::confirmWin(Inter(produce.storeFullText), Callback<>::unowned(pointAtStore));
}

// The share is added to the local stock only as its icon lands, so the HUD's number climbs with
// each arrival. The icon stays for 0.2 seconds, longer than the 0.15 seconds of its fading and
// growing.
void arrive(Node& icon, const Produce& produce, int share) {
  tween::fade(icon, 0, kArrivalSeconds);
  tween::scale(icon, kArrivalScale, kArrivalSeconds);
  icon.destroyAfter(kIconLingerSeconds);
  (*Common::userVo).*produce.stock += share;
  Windows::refresh(WinName::SysWin);
}

}  // namespace

void Build::startOutput() {
  const Produce* produce = std::ranges::find(kProduce, buildSortId, &Produce::buildSortId);
  // Kinds that produce nothing leave here, before pickUpBox, which they lack, is used.
  if (produce == std::end(kProduce)) return;

  const auto seconds = IncClass::DateTimeToLinuxTime(Common::systemTime) - dataVo->ref_time;
  // With eff_num1 at 1200 and 1800 seconds since ref_time this gives 600. Without a positive span
  // the record's own now_res_num counts. The limit of store_num is applied by the next addOutput.
  nowRes = seconds > 0 ? dataVo->eff_num1 * static_cast<double>(seconds) / kSecondsPerHour : dataVo->now_res_num;
  cancelTimer(kOutputTimer);
  every(kOutputTimer, 0, kOutputStep, [this, produce] { addOutput(*produce); });
  onClick(*pickUpBox, [this, produce] { collect(*produce); });
}

void Build::addOutput(const Produce& produce) {
  // A rate of 1200 an hour adds about 0.033 each step, so nowRes must keep its fractions; only the
  // label turns it into a whole number.
  nowRes = std::min<double>(nowRes + dataVo->eff_num1 * kOutputStep / kSecondsPerHour, dataVo->store_num);
  pickUpBox->setActive(nowRes >= kLeastShown);
  setText("pickUpBox/pickUpNum", IncClass::showGrouped(toInt(nowRes)));
  setSprite("pickUpBox", produce.room() > 0 ? kBubble : kFullBubble);
}

void Build::collect(const Produce& produce) {
  // Takes only what fits: with 500 waiting and room for 300, 200 stay in nowRes, and addOutput
  // shows the bubble again as long as at least 10 wait.
  const double amount = std::min(nowRes, produce.room());
  if (amount <= 0) return offerLargerStore(produce);

  nowRes -= amount;
  pickUpBox->setActive(false);
  SoundAction::PlayAudio(produce.sound, node());
  const int icons = countIcons(amount);
  for (int number = 1; number <= icons; ++number) flyIcon(produce, toInt(amount / icons), number == icons);
  Net::send(send_get_build_res{.user_build_id = id});
}

void Build::flyIcon(const Produce& produce, int share, bool isLast) {
  Node& layer = CityWin::Instance->effectPanel;
  Random& random = Random::shared();
  const Vec2 start = layer.fromNode(pickUpBox);
  const Vec2 swing = Vec2{random.range(-0.5F, 0.5F), random.range(0.1F, 0.3F)} * Camera::kPixelsPerUnit;
  const Vec2 target = layer.fromNode((*SysWin::Instance).*produce.targetIcon);

  const Handle<Node> icon = addTemplate(produce.icon, layer);
  icon->setSize(kIconSize);
  icon->setPosition(start);
  const auto onArrival = [icon, &produce, share, isLast] {
    arrive(icon, produce, share);
    // The shares are rounded down, so the server has the last word.
    if (isLast) Net::send(send_ref_user_info{.goods_sort_id = produce.resSortId});
  };
  // 1.7 seconds is longer than the longest random flight of 1.6, so the last icon lands after the
  // others and its request for the player's data follows their shares.
  tween::moveAlong(icon, {start, start + swing, target}, isLast ? kLastFlightSeconds : random.range(1.0F, 1.6F),
                   {.ease = Ease::InOut, .onDone = {this, onArrival}});
}

}  // namespace pelundo
