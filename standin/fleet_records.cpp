// Ships, cores and captains. The tables give their frame; the sums that a real server would do are made up here.

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "app/constants/goods.h"
#include "standin/goods.h"
#include "support/strings.h"
#include "tables/equip_config.h"
#include "tables/hero_config.h"
#include "tables/hero_up_config.h"
#include "tables/magic_config.h"
#include "tables/magic_up_config.h"
#include "tables/material_config.h"
#include "tables/rig_config.h"
#include "tables/rig_position_config.h"
#include "texts/app/attributes.h"

namespace pelundo::standin {
namespace {

// Kinds above this count as this one in bareHullOf.
constexpr int kHeaviestKind = 5;
// Bonus ids are picked by a remainder added to the first, so they run from 2001 to 2006.
constexpr int kFirstBonusSkill = 2001;
constexpr int kBonusSkills = 6;
/// Plus the kind of ship that the captain suits.
constexpr int kTalentSkills = 2100;
constexpr int kFirstTalentedRank = 3;
/// The speed that one point of an engine or a core gives.
constexpr float kThrust = 200;
// Materials of the upgrades.
constexpr int kAlloy = 1;
constexpr int kGear = 2;
constexpr int kLogicBoard = 3;
constexpr int kLens = 4;
constexpr int kPowerCell = 5;
constexpr int kBoundPlasma = 6;
// Core 1 takes this one, core 2 the next, and so on by magic_id.
constexpr int kFirstCoreShard = 301;
constexpr int kCoreDust = 310;
constexpr int kWashCatalyst = 513;
/// A core opens a wash slot every five levels.
constexpr int kWashSlots = 4;
// With four slots, they open at levels 5, 10, 15 and 20.
constexpr int kWashSlotEvery = 5;
/// The kinds of ship that each core fits, by core.
const List<int> kCoreTypes[] = {{1, 3, 4}, {3, 4, 5}, {1, 2, 3}, {1, 2}, {4, 5}, {1, 2, 3, 4, 5}};

Ref<proto_baptize_info> bonus(int skillId, float share, int slot) {
  return makeRef(proto_baptize_info{.skill_id = skillId, .num = share, .max_num = 0.2F, .posi = slot});
}

/// The rank of ship at which a position opens: the first three at once, the engine at the second, the rest later.
int openingRankOf(int position) { return position <= 2 ? 1 : position - 1; }

// Fits each position of this sort of ship with the highest level of its module that the asked
// level and the ship's rank allow.
List<Ref<proto_goods_info>> equipmentOf(int rigSortId, int level, int shipRank) {
  List<Ref<proto_goods_info>> equipment;
  for (const auto& slot : rig_position_config::findAll([&](auto& row) { return row.Rig_Sort_Id == rigSortId; })) {
    const int opensAt = openingRankOf(slot->Position);
    const auto parent = equip_config::find(slot->EquipId);
    const bool isSkill = parent->SkillId > 0;
    // At rank 2 and an asked level of 10, a skill stops at 4 and another module reaches 10. A
    // position not yet open asks for level 1 whatever the level.
    const int cap = isSkill ? std::min(2 * shipRank, 18) : 5 * shipRank;
    // A new ship's skill is still locked at level 0; its other modules start at 1.
    const int wanted = std::max(opensAt > shipRank ? 1 : std::min(level, cap), isSkill ? 0 : 1);
    // Relies on the table listing a module's levels in rising order, with at least one at or below
    // the wanted level, since back() is taken as the highest reached.
    const auto reached = equip_config::findAll(
        [&](auto& row) { return row.ParentEquipId == parent->ParentEquipId && row.Lv <= wanted; });
    equipment.push_back(makeGoods(GoodsSort::Equip, reached.back()->Id, 1));
    equipment.back()->position = slot->Position;
    // On a fitted module this is the rank at which its position opens, not the rank of the ship.
    equipment.back()->rig_rank = opensAt;
    priceNextLevel(*equipment.back());
  }
  return equipment;
}

List<Ref<proto_baptize_info>> passiveSkillsOf(const rig_config& row) {
  List<Ref<proto_baptize_info>> skills;
  if (row.SkillInfo.empty()) return skills;
  // Entries are parted by bars and an id from its share by a comma: "7,0.05|8" gives skill 7 with
  // 0.05 in slot 1 and skill 8 with 0 in slot 2.
  for (const std::string& entry : split(row.SkillInfo, '|')) {
    const auto fields = split(entry, ',');
    const auto value = static_cast<float>(fields.size() > 1 ? tryParseDouble(fields[1]).value_or(0) : 0);
    skills.push_back(bonus(parseInt(fields.front()), value, skills.size() + 1));
  }
  return skills;
}

/// One bonus at the first rank, and one more at each of the next two. None is named like a value of the hull.
List<Ref<proto_rig_special_info>> specialsOf(const rig_config& row) {
  const List<std::pair<int, float>> kPerRank = {
      {text::AttributeLessDamage, 0.03F}, {text::AttributeReload, 0.02F}, {text::AttributeRebound, 0.02F}};
  List<Ref<proto_rig_special_info>> specials;
  for (const auto& [name, step] : kPerRank) {
    if (specials.size() >= row.Rank) break;
    // Holds the value at this rank and at the next: a step of 0.03 at rank 2 gives 0.06 and 0.09.
    specials.push_back(makeRef(proto_rig_special_info{name, step * row.Rank, step * (row.Rank + 1)}));
  }
  return specials;
}

/// Heavier kinds are slower and easier to hit.
proto_rig_base_info bareHullOf(const rig_config& row) {
  // Runs from 0 for kind 5 to 4 for kind 1, which gives speeds from 60 to 340 and dodge from 0.4
  // to 1.2.
  const int lightness = kHeaviestKind - std::min(row.RigTypeId, kHeaviestKind);
  return {.max_hp = row.MaxHp,
          .speed = 60 + 70 * lightness,
          .map_speed = row.MapSpeed,
          .dodge = 0.4F + 0.2F * lightness,
          .pick_speed = 1.5F + 0.8F * row.Rank,
          .pick_num = 1000 + row.MaxHp / 2};
}

void addHangar(proto_rig_info& ship, const equip_config& hangar) {
  // The numbers of several hangars add up, but the craft's values below are replaced, so the last
  // hangar fitted sets them.
  ship.base_info->army_num += hangar.ArmyNum;
  ship.army_base_info = makeRef(proto_army_base_info{.army_hp = hangar.Hp,
                                                     .army_atk = hangar.Atk,
                                                     .army_hit = 0.9F,
                                                     .army_dodge = 1.2F,
                                                     .army_range = 260,
                                                     .army_equip_id = hangar.Id});
}

void addEquipment(proto_rig_info& ship, const proto_goods_info& fitted) {
  const auto row = equip_config::find(fitted.goods_id);
  // Counted before the early returns, so skills and hangars add to the level sum though they give
  // no hull values.
  ship.equip_sum_lv += row->Lv;
  if (row->SkillId > 0) return;
  if (row->ArmyNum > 0) return addHangar(ship, *row);

  proto_rig_base_info& values = *ship.base_info;
  // The ship's rank scales what its weapons give: by 1.5 at rank 1 and by 2 at rank 2.
  values.fire += fitted.now_equip_info->atk * (1 + 0.5F * ship.rig_rank);
  // Hit and range are those of the best module, not a sum.
  values.hit = std::max(values.hit, row->Hit);
  values.range = std::max(values.range, row->AtkRange);
  values.max_hp += row->Hp;
  values.dodge += row->Dodge;
  values.speed += toInt(kThrust * row->Speed);
}

// Must follow the equipment: range and hit are added on top of the best module's, and the craft's
// values exist only once a hangar has been counted.
void addCore(proto_rig_info& ship, const proto_magic_base_info& core) {
  proto_rig_base_info& values = *ship.base_info;
  values.fire += core.atk;
  values.max_hp += core.hp;
  values.hit += core.hit;
  values.dodge += core.dodge;
  values.range += core.range;
  values.speed += toInt(kThrust * core.speed);
  if (!ship.army_base_info) return;
  ship.army_base_info->army_atk += core.army_atk;
  ship.army_base_info->army_hp += core.army_hp;
}

Ref<proto_magic_base_info> valuesOf(const magic_up_config& row) {
  return makeRef(proto_magic_base_info{.lv = row.Lv,
                                       .atk = static_cast<float>(row.Atk),
                                       .hp = row.Hp,
                                       .hit = row.Hit,
                                       .dodge = row.Dodge,
                                       .speed = row.Speed,
                                       .range = row.Range,
                                       .army_atk = row.Army_Atk,
                                       .army_hp = row.Army_Hp});
}

/// What the next rank costs, gives back when scrapped and when recast, and what its hull will be.
void priceShip(proto_rig_info& ship) {
  // Empty at the highest rank, where the next values below are a copy of the present ones.
  const auto next = rig_config::findFirst(
      [&](auto& row) { return row.RigSortId == ship.rig_sort_id && row.Rank == ship.rig_rank + 1; });
  ship.up_game_money = 25000 * ship.rig_rank;
  ship.mat_list = {makeRef(proto_drop_goods_info{.goods_id = ship.rig_rank < 4 ? kPowerCell : kBoundPlasma,
                                                 .goods_sort_id = GoodsSort::Material,
                                                 .num = 3 * ship.rig_rank})};
  ship.next_base_info = makeRef(next ? bareHullOf(*next) : *ship.base_info);
  if (next) {
    ship.next_base_info->fire = ship.base_info->fire * (1.5F + 0.5F * next->Rank) / (1.5F + 0.5F * ship.rig_rank);
    ship.next_base_info->army_num = ship.base_info->army_num + (ship.base_info->army_num > 0 ? 1 : 0);
    // Carries over what modules and core add to the bare hull: with 1400 on a bare 1000, a next
    // hull of 1500 shows 1900.
    ship.next_base_info->max_hp += ship.base_info->max_hp - bareHullOf(*rig_config::find(ship.rig_id)).max_hp;
    ship.next_base_info->speed = ship.base_info->speed;
  }
  int levels = 0;
  // Counts the levels above the first. Modules at 5, 3 and 1 give 6, and a skill at level 0 must
  // not take one away.
  for (const auto& fitted : ship.base_info->equip_list) levels += std::max(0, fitted->lv - 1);
  ship.dec_goods_list = {makeGoods(GoodsSort::Metal, 0, 4000 * ship.rig_rank)};
  // Raiders and towers have no blueprint.
  if (const int blueprint = 100 + ship.rig_sort_id; material_config::find(blueprint)) {
    ship.dec_goods_list.push_back(makeGoods(GoodsSort::Material, blueprint, 2 * ship.rig_rank));
  }
  if (levels > 0) ship.dec_goods_list.push_back(makeGoods(GoodsSort::Material, kAlloy, levels));
  // Six levels above the first give back 2800 metal and 4 alloy. Even a ship with none gets 1000
  // and 1.
  ship.recast_goods_list = {makeGoods(GoodsSort::Metal, 0, 300 * levels + 1000),
                            makeGoods(GoodsSort::Material, kAlloy, levels / 2 + 1)};
  ship.recast_money = 60 * ship.rig_rank;
}

/// The row of a captain's level; none past the last.
auto levelOf(int level) {
  return hero_up_config::findFirst([&](auto& step) { return step.Lv == level; });
}

/// A captain at the last level has no bound, and keeps no more than that level's bar.
void standAtTop(proto_hero_info& captain) {
  // The captain's own level must have a row, as it is read without a test.
  captain.now_exp = std::min(captain.now_exp, levelOf(captain.hero_lv)->Exp);
  // Zero is the mark of the last level, by which addExperience knows to give nothing more.
  captain.max_exp = 0;
}

}  // namespace

void priceNextLevel(proto_goods_info& fitted) {
  const bool isSkill = fitted.skill_id > 0;
  // A module of rank 2 at level 5 costs 300 + 120 * 5 * 2 = 1500 and one alloy; a skill at level 4
  // costs 5200 and three lenses.
  fitted.up_game_money = isSkill ? 2000 + 800 * fitted.lv : 300 + 120 * fitted.lv * fitted.rank;
  const int material = isSkill ? kLens : fitted.rank <= 2 ? kAlloy : fitted.rank == 3 ? kGear : kLogicBoard;
  fitted.up_mat_info = makeRef(proto_up_mat_info{.goods_id = material, .need_num = 1 + fitted.lv / (isSkill ? 2 : 6)});
}

// Splits the total by the ships' present powers, rounding down, and the last ship takes what is
// left, so the sum is exact. Three equal ships sharing 200 get 66, 66 and 68.
void sharePower(const List<Ref<proto_rig_info>>& ships, int total) {
  if (ships.empty()) return;
  double own = 0;
  for (const auto& ship : ships) own += ship->power;
  // Ships already worth the total keep their own powers, which a share's rounding could take a point from.
  if (own == total) return;
  int left = total;
  for (int index = 0; index + 1 < ships.size(); ++index) {
    // Ships that have no power at all share evenly, which also avoids a division by zero.
    const double share = own > 0 ? ships[index]->power / own : 1.0 / ships.size();
    ships[index]->power = static_cast<int>(std::floor(share * total));
    left -= ships[index]->power;
  }
  ships.back()->power = left;
}

// Works the ship's values out afresh from its table row, modules and core, so calling it again
// does not add anything twice. Call it after changing any of these.
void refit(proto_rig_info& ship) {
  // Taken before base_info is replaced, for the modules hang on the old one.
  const auto equipment = ship.base_info->equip_list;
  ship.base_info = makeRef(bareHullOf(*rig_config::find(ship.rig_id)));
  ship.base_info->equip_list = equipment;
  // Cleared so that a ship without a hangar keeps no craft from before, and addCore then leaves
  // them out.
  ship.army_base_info = nullptr;
  ship.equip_sum_lv = 0;
  for (const auto& fitted : equipment) addEquipment(ship, *fitted);
  if (ship.magic_info) addCore(ship, *ship.magic_info->now_magic_info);
  // A hull of 1400 with a fire of 35.5 is worth 700 + 355 = 1055.
  ship.power = ship.base_info->power = ship.base_info->max_hp / 2 + toInt(10 * ship.base_info->fire);
  ship.now_hp = ship.base_info->max_hp;
  // Comes last because it copies and scales the finished values.
  priceShip(ship);
}

Ref<proto_rig_info> makeShip(int rigId, int equipLv) {
  const auto row = rig_config::find(rigId);
  auto ship = makeRef(proto_rig_info{
      .rig_id = rigId,
      .rig_sort_id = row->RigSortId,
      .rig_type_id = row->RigTypeId,
      .base_info = makeRef(proto_rig_base_info{.equip_list = equipmentOf(row->RigSortId, equipLv, row->Rank)}),
      .passive_skill_list = passiveSkillsOf(*row),
      .special_list = specialsOf(*row),
      .rig_rank = row->Rank,
      .repair_info = makeRef<proto_rig_repair_info>(),
  });
  // Until now base_info holds only the modules; this fills in the hull, power and prices.
  refit(*ship);
  return ship;
}

int tablePower(int rigId) {
  // Working a power out builds the whole ship, and a fortress's list asks it of every ship on every post; the tables
  // hold still while the stand-in runs, so each kind is worked out once. The web server's threads may ask too.
  static std::mutex guard;
  static std::unordered_map<int, int> known;
  // Held while the ship is built, so threads asking for the same kind wait instead of building it
  // again. makeShip must never call back here, since this mutex cannot be locked twice by one
  // thread.
  const std::scoped_lock lock(guard);
  if (const auto found = known.find(rigId); found != known.end()) return found->second;
  const int power = makeShip(rigId)->power;
  known.emplace(rigId, power);
  return power;
}

int tablePower(const List<int>& rigIds) {
  int power = 0;
  for (const int rigId : rigIds) power += tablePower(rigId);
  return power;
}

// The lists of fitting ships repeat after the sixth core, so core 7 has those of core 1. magicId
// counts from 1.
Ref<proto_magic_info> makeCore(int magicId, int level) {
  auto core = makeRef(proto_magic_info{
      .magic_id = magicId,
      .master_exp = 140 * magicId,
      .rank = magic_config::find(magicId)->Rank,
      .rig_type_id_list = kCoreTypes[(magicId - 1) % std::size(kCoreTypes)],
  });
  // The slots must stand before setCoreLevel runs, which goes through them to open those already
  // reached.
  for (int slot = 1; slot <= kWashSlots; ++slot) {
    core->magic_baptize_list.push_back(makeRef(proto_magic_baptize_info{.lv = kWashSlotEvery * slot, .posi = slot}));
  }
  setCoreLevel(*core, level);
  return core;
}

// Takes levels from 0, a core not yet raised, up to the number of rows. Level n is read at index n
// - 1, so the table must list a core's levels in order and without gaps.
void setCoreLevel(proto_magic_info& core, int level) {
  const auto levels = magic_up_config::findAll([&](auto& row) { return row.MagicId == core.magic_id; });
  core.now_magic_info = level >= 1 ? valuesOf(*levels[level - 1]) : nullptr;
  core.next_magic_info = level < levels.size() ? valuesOf(*levels[level]) : nullptr;
  // Set only at the top level, where next_magic_info is null instead.
  core.max_magic_info = level == levels.size() ? valuesOf(*levels.back()) : nullptr;
  // Metal, the core's shards and dust.
  core.up_goods_list = {makeGoods(GoodsSort::Metal, 0, 1500 * (level + 1)),
                        makeGoods(GoodsSort::Material, kFirstCoreShard - 1 + core.magic_id, 3 + level / 3)};
  // Dust is asked from level 1 on. Level 6 costs 10500 metal, 5 shards and 4 dust.
  if (level >= 1) core.up_goods_list.push_back(makeGoods(GoodsSort::Material, kCoreDust, 1 + level / 2));
  core.baptize_goods_info = makeGoods(GoodsSort::Material, kWashCatalyst, 2);
  for (const auto& slot : core.magic_baptize_list) {
    const bool isOpen = level >= slot->lv;
    const bool hasLine = core.baptize_list.any([&](auto& line) { return line->posi == slot->posi; });
    // A slot that already has its line keeps it, so raising the level does not undo a wash.
    // Lowering the level takes no line away either.
    if (isOpen && !hasLine) {
      // Core 2 in slot 1 gets skill 2001 + 3 % 6 = 2004 with a share of 0.03.
      core.baptize_list.push_back(bonus(kFirstBonusSkill + (core.magic_id + slot->posi) % kBonusSkills,
                                        0.02F + 0.01F * slot->posi, slot->posi));
    }
  }
}

// The core must be at level 1 or more, because refit reads its now_magic_info, which is null below
// that.
void fitCore(proto_rig_info& ship, Ref<proto_magic_info> core) {
  // The core notes the ship's id and rank as they are now, not the ship itself, so a later change
  // of rank does not show here.
  core->rig_info = makeRef(proto_rig_num_info{.num = 1, .rig_id = ship.rig_id, .rig_rank = ship.rig_rank});
  ship.magic_id = core->magic_id;
  ship.magic_info = core;
  // Needed for the core to count in the ship's values, power and prices.
  refit(ship);
}

// The same id and level give the same captain, as nothing here is random. The level must have a
// row in the table.
Ref<proto_hero_info> makeCaptain(int heroId, int level) {
  constexpr float kSharePerPoint = 0.002F;
  const auto row = hero_config::find(heroId);
  // Rank 3 at level 20 gives 70. The remainders of the id then set the three talents a few points
  // apart.
  const int talent = 10 * row->Rank + 2 * level;
  auto captain = makeRef(proto_hero_info{
      .hero_id = heroId,
      .hero_pic = row->Pic,
      .hero_lv = level,
      .hero_rank = row->Rank,
      .growing_value = row->Rank,
      .rig_type_id = row->RigTypeId,
      .hero_captain = talent + heroId % 5,
      .hero_control = talent + heroId % 7,
      .hero_perceive = talent + heroId % 3,
      .max_exp = levelOf(level)->Exp,
  });
  captain->captain_eff = kSharePerPoint * captain->hero_captain;
  captain->control_eff = kSharePerPoint * captain->hero_control;
  captain->perceive_eff = kSharePerPoint * captain->hero_perceive;
  // Fills the bar by tenths that follow the level's last digit: level 14 stands at three tenths,
  // levels 1 and 11 at none.
  captain->now_exp = captain->max_exp * ((level - 1) % 10) / 10;
  if (!levelOf(level + 1)) standAtTop(*captain);
  // One bonus for each rank up to four, the fourth with a share of 0.14, which is below the 0.2
  // that bonus() sets as the most.
  for (int slot = 1; slot <= std::min(row->Rank, 4); ++slot) {
    captain->baptize_list.push_back(bonus(kFirstBonusSkill + (heroId + slot) % kBonusSkills, 0.035F * slot, slot));
  }
  if (row->Rank >= kFirstTalentedRank) {
    captain->passive_skill_list = {bonus(kTalentSkills + row->RigTypeId, 0, 1)};
  } else if (row->Rank == kFirstTalentedRank - 1) {
    // One rank below, a captain carries one of the bonuses as its skill, with a share that grows with its level.
    captain->passive_skill_list = {bonus(kFirstBonusSkill + heroId % kBonusSkills, 0.01F * (level / 10 + 1), 1)};
  }
  return captain;
}

// Returns what the captain really took in, which is less than gained when the last level cuts off
// the rest.
int addExperience(proto_hero_info& captain, int gained) {
  if (captain.max_exp <= 0) return 0;
  const int before = captain.now_exp;
  int passed = 0;
  captain.now_exp += gained;
  // One gain may pass several levels. With 80 of 100, a next bar of 150 and 200 gained, both bars
  // are passed and 30 remain, so the result is 250 + 30 - 80 = 200.
  while (captain.now_exp >= captain.max_exp && levelOf(captain.hero_lv + 1)) {
    passed += captain.max_exp;
    captain.now_exp -= captain.max_exp;
    captain.max_exp = levelOf(++captain.hero_lv)->Exp;
  }
  // Must come before the sum below, so that experience cut off at the top is not counted as taken.
  if (!levelOf(captain.hero_lv + 1)) standAtTop(captain);
  return passed + captain.now_exp - before;
}

}  // namespace pelundo::standin
