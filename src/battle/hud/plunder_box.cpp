/*
 * Keeps running totals of three resources at the top of the HUD and shows the won goods in a box.
 * Hits reach `getRewardRes`, which feeds each amount into its counter; whole units move the label
 * and the rest waits for later hits. Opening the box sends a request, and the reply marks the
 * button and fills the box if it is open by then. For a new battle `reset` has to come before
 * `startFrom`, because `startFrom` leaves old fractions in place.
 */
#include "battle/hud/plunder_box.h"

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "app/effects.h"
#include "app/item_goods.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "battle/battle.h"
#include "battle/units/battle_get_res_movie.h"
#include "battle/units/rig.h"
#include "protocol/present.h"
#include "support/numbers.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr float kAmountPerIcon = 10;
constexpr float kGoodsFlashSeconds = 0.6F;

struct Resource {
  int goodsSort;
  std::string_view label;
  std::string_view icon;
  /// Exactly `kAmountPerIcon` is enough for an icon.
  bool isEager = false;

  std::string counterPath() const { return concat("Top/resBox/", label); }
};
// A row's index is also the index into `counters` and into the amounts passed in, so the rows must
// keep the order that `PerResource` promises.
constexpr PlunderBox::PerResource<Resource> kResources{{
    {GoodsSort::GameMoney, "gameMoneyNumLab", "GameMoneyIcon"},
    {GoodsSort::Particle, "particleNumLab", "ParticleIcon", true},
    {GoodsSort::Metal, "metalNumLab", "MetalIcon"},
}};

bool isResource(const Ref<proto_goods_info>& goods) {
  return std::ranges::count(kResources, goods->goods_sort_id, &Resource::goodsSort) > 0;
}

// Decides what the button counts. The box itself lists whatever is not one of the three resources,
// so it can hold more rows than that number says.
bool isItem(const Ref<proto_goods_info>& goods) {
  return goods->goods_sort_id == GoodsSort::Item || goods->goods_sort_id == GoodsSort::Material;
}

}  // namespace

void PlunderBox::onCreate() {
  onTap("TopRight/rewardBt", [this] { showRewardBox(); });
  for (const auto path : {"Center/rewardBox/clickBox", "Center/rewardBox/closeBt"}) {
    onClick(path, [this, path] { IncClass::closeMiniWin(get(path)); });
  }
}

void PlunderBox::reset() {
  counters = {};
  showResNums({});
  for (const auto path : {"Top/resBox", "TopRight/rewardBt", "Center/rewardBox"}) setActive(path, false);
}

void PlunderBox::startFrom(const proto_battle_user_info& player) {
  const PerResource<int> amounts{toInt(player.build_game_money), toInt(player.build_particle),
                                 toInt(player.build_metal)};
  for (std::size_t resource = 0; resource < counters.size(); ++resource) counters[resource].shown = amounts[resource];
  showResNums(amounts);
}

void PlunderBox::showCounters(bool isShown) { setActive("Top/resBox", isShown); }

void PlunderBox::showResNums(PerResource<int> amounts) {
  for (std::size_t resource = 0; resource < amounts.size(); ++resource) {
    setText(kResources[resource].counterPath(), IncClass::showGrouped(amounts[resource]));
  }
}

void PlunderBox::getRewardRes(PerResource<float> amounts, Handle<Rig> target) {
  for (std::size_t resource = 0; resource < amounts.size(); ++resource) add(resource, amounts[resource], target);
}

void PlunderBox::add(std::size_t resource, float amount, Handle<Rig> target) {
  const Resource& kind = kResources[resource];
  Counter& counter = counters[resource];
  counter.fraction += amount;
  counter.towardsIcon += amount;
  // With 0.4 left over, a hit of 0.7 makes 1.1: one unit is shown and 0.1 stays. Below 1 neither
  // the label nor an icon is touched.
  if (counter.fraction < 1) return;

  const int whole = floorToInt(counter.fraction);
  // Takes the number before this gain and the gain itself, so `shown` may be raised only
  // afterwards.
  IncClass::changeNumMovie(get<Label>(kind.counterPath()), counter.shown, whole);
  counter.shown += whole;
  counter.fraction -= static_cast<float>(whole);
  // Without a target the gain still counts, and just the icon is left out.
  if (!target) return;
  if (kind.isEager ? counter.towardsIcon >= kAmountPerIcon : counter.towardsIcon > kAmountPerIcon) {
    addTemplate(kind.icon, target)->attach<BattleGetResMovie>();
    // Back to zero rather than down by the threshold: one large hit yields a single icon, and its
    // surplus is not carried over.
    counter.towardsIcon = 0;
  } else {
    counter.towardsIcon += amount;
  }
}

void PlunderBox::showRewardBox() {
  if (battle.checkBattleIsOver()) return;
  // Opened before the request goes out, since `getRewardInfo` fills the box only if it finds it
  // active.
  setActive("Center/rewardBox", true);
  Net::send(send_get_battle_goods_list{.is_index = battle.isIndex, .battle_id = battle.battleId});
}

void PlunderBox::getRewardInfo(const recv_get_battle_goods_list& reply) {
  // Goods that the list holds absent are left out.
  const auto goods = present(reply.goods_list);
  const int items = goods.filter(isItem).size();
  // A later reply without items sets the number to 0 but does not hide the button again.
  if (items > 0) {
    SoundAction::PlayUISound(SoundName::GetGiftSound);
    setActive("TopRight/rewardBt", true);
    addTemplate("BattleGoods", get("TopRight/rewardBt"))->destroyAfter(kGoodsFlashSeconds);
  }
  setText("TopRight/rewardBt/redPoint/numLab", items);
  if (get("Center/rewardBox")->active()) fillRewardBox(goods);
}

void PlunderBox::fillRewardBox(const List<Ref<proto_goods_info>>& goods) {
  fillRows<ItemGoods>(get("Center/rewardBox/goodsListBox/goodsListGridBox/goodsList"),
                      goods.filter(std::not_fn(isResource)));
  for (const Resource& kind : kResources) {
    std::int64_t sum = 0;
    for (const auto& each : goods) sum += each->goods_sort_id == kind.goodsSort ? each->num : 0;
    // While the counters are visible their text is copied, so that both places show the same
    // number. Otherwise the list's entries of that kind are summed: 30 and 12 give 42.
    const bool isCounted = get("Top/resBox")->active();
    setText(concat("Center/rewardBox/", kind.label),
            isCounted ? get<Label>(kind.counterPath())->text() : IncClass::showGrouped(sum));
  }
}

}  // namespace pelundo
