#include <benchmark/benchmark.h>
#include <malloc.h>

#include "battle/shots/projectile.h"
#include "practice_field.h"
#include "support/numbers.h"
#include "support/strings.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr int kFleetSize = 8;
constexpr int kHitPoints = 1'000'000'000;
/// So many attacks for each unit and second keep five projectiles for each unit in flight.
constexpr float kAttackRate = 2.1F;
constexpr int kWarmUpFrames = 240;

/// Two sides of fleets, all on screen at the widest zoom.
void deploy(PracticeField& field, int units) {
  Random random(1);
  for (int id = 1; id <= units; ++id) {
    const int leader = id - (id - 1) % kFleetSize;
    const int side = id <= units / 2 ? -1 : 1;
    const Handle<Rig> rig = field.addShip({.id = id,
                                           .x = side * random.range(200, 700),
                                           .y = random.range(-500, 500),
                                           .rig_id = 100 * random.range(1, 17) + 1,
                                           .max_hp = kHitPoints,
                                           .speed = 0.1F,
                                           .main_id = id == leader ? 0 : leader,
                                           .fly_px = random.range(-200.0F, 200.0F),
                                           .fly_py = random.range(-200.0F, 200.0F)},
                                          random.range(1, 4));
    rig->moveTo({-side * 2000, rig->position().y});
  }
}

/// Six in ten attacks are salvos, three are missiles and one is a laser.
void fireFor(PracticeField& field, int units, Random& random) {
  const int attacks = roundToInt(static_cast<float>(units) * kAttackRate / 60);
  for (int count = 0; count < attacks; ++count) {
    const int from = random.range(0, units);
    const int to = random.range(0, units / 2) + (from < units / 2 ? units / 2 : 0);
    const int roll = random.range(0, 10);
    const auto mount = roll < 6 ? PracticeField::kGun : roll < 9 ? PracticeField::kRack : PracticeField::kLaser;
    // Past the queue, whose pace would hold the larger battle back.
    field.actions->doFireAction(makeRef(attack(from + 1, to + 1, mount, -120)));
  }
}

/// Each captain's name over it, as a player who keeps names shown sees them: the numbers of the hits rise clear of
/// those of the units around.
void nameCaptains(PracticeField& field) {
  for (const Handle<Rig>& rig : field.allRigList) {
    if (!rig->isHero || !rig->nameLab) continue;
    rig->nameLab->setText(concat(rig->camps == field.userCamps ? "[4BE08B]" : "[FF5A64]", "Captain ", rig->id, "[-]"));
    rig->nameLab->setActive(true);
  }
}

/// A frame of a live battle: its attacks, the update, and building the batches.
void runFrames(benchmark::State& state, bool namesShown) {
  MainLoop loop(MainLoop::Mode::Stepped);
  PracticeField& field = PracticeField::open(loop, 3.3F);
  const int units = static_cast<int>(state.range(0));
  deploy(field, units);
  if (namesShown) nameCaptains(field);
  Random random(2);
  const auto frame = [&] {
    fireFor(field, units, random);
    loop.runFrame();
    loop.draw();
  };
  for (int count = 0; count < kWarmUpFrames; ++count) frame();
  for (auto _ : state) frame();

  int flying = 0;
  for (const Handle<Node>& effect : field.effectLayer->children()) {
    for (const Handle<Component>& component : effect->components()) {
      const auto* shot = dynamic_cast<const Projectile*>(component.get());
      flying += shot && !shot->isIdle() ? 1 : 0;
    }
  }
  state.counters["projectiles"] = flying;
  state.counters["nodes"] = loop.stage().nodeCount();
  state.counters["draw_calls"] = loop.draw().drawCalls();
  state.counters["quads"] = static_cast<double>(loop.draw().vertices().size()) / 4;
}

void BattleFrame(benchmark::State& state) { runFrames(state, false); }
BENCHMARK(BattleFrame)->Arg(400)->Arg(1600)->Iterations(300)->Unit(benchmark::kMillisecond);

/// The same with the captains' names shown.
void NamedBattleFrame(benchmark::State& state) { runFrames(state, true); }
BENCHMARK(NamedBattleFrame)->Arg(400)->Arg(1600)->Iterations(300)->Unit(benchmark::kMillisecond);

/// Battles of 400 units, one after another on one field, each left with its shots in flight. What each leaves behind
/// is measured: nodes, and bytes taken from the heap.
void BattleEntries(benchmark::State& state) {
  constexpr int kUnits = 400;
  constexpr int kFrames = 120;
  constexpr int kWarmUpBattles = 5;
  MainLoop loop(MainLoop::Mode::Stepped);
  PracticeField& field = PracticeField::open(loop, 3.3F);
  Random random(2);
  const auto battle = [&] {
    field.openField();
    deploy(field, kUnits);
    for (int frame = 0; frame < kFrames; ++frame) {
      fireFor(field, kUnits, random);
      loop.runFrame();
    }
    field.closeField();
    loop.runFrame();
  };
  for (int count = 0; count < kWarmUpBattles; ++count) battle();
  const int nodes = loop.stage().nodeCount();
  const auto bytes = static_cast<double>(mallinfo2().uordblks);
  for (auto _ : state) battle();
  state.counters["nodes_left"] = loop.stage().nodeCount() - nodes;
  state.counters["heap_growth_kib"] = (static_cast<double>(mallinfo2().uordblks) - bytes) / 1024;
}
BENCHMARK(BattleEntries)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
