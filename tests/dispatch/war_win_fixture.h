#pragma once

// The war window as the player meets it: the windows that it asks beneath it, faked, captains in each state that
// keeps a ship home, and a fixture that opens it on a list of captains, then taps, drags and launches.

#include "dispatch/war/war_win.h"

#include <optional>
#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/fleet.h"
#include "app/contracts/shop.h"
#include "app/names/app.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/windows.h"
#include "dispatch/feature.h"
#include "engine/main_loop.h"
#include "harness/fake_features.h"
#include "harness/fleet_records.h"
#include "platform/preferences.h"
#include "protocol/106_dispatch.h"
#include "protocol/proto_formation_info.h"
#include "protocol/proto_formation_posi_info.h"
#include "protocol/proto_rig_repair_info.h"
#include "protocol/proto_user_info.h"
#include "ui/label.h"
#include "ui/widgets.h"

namespace pelundo {

using namespace BattleType;
using namespace MapItemSort;
using Captains = List<Ref<proto_hero_info>>;
using Ids = List<std::int64_t>;

struct FortressFake final : FakeWindow, IBaseBattleWin {
  using FakeWindow::FakeWindow;
};
struct ShipInfoFake final : FakeWindow, IShipInfoWin {
  using FakeWindow::FakeWindow;
  void showRigInfo(Ref<proto_rig_info> rig) override { note("showRigInfo", rig->user_rig_id); }
};
struct RechargeFake final : FakeWindow, IGoBuyRmbWin {
  using FakeWindow::FakeWindow;
};
struct ManorFake final : FakeWindow, IManorWin {
  using FakeWindow::FakeWindow;
  bool showsBusiness() const override { return isBusiness; }
  bool showsUserArmy() const override { return !isBusiness; }
  bool isBusiness = true;
};

inline constexpr std::int64_t kTarget = 70;

/// Captain `id` in ship 10 + `id`, free and whole.
inline Ref<proto_hero_info> captain(std::int64_t id, int power = 1000, int rank = 2) {
  return makeCaptain({.heroId = id, .shipId = 10 + id, .power = power, .rank = rank, .speed = 10});
}

inline Ref<proto_hero_info> repairing(std::int64_t id) {
  auto record = captain(id);
  record->user_rig_info->repair_info =
      makeRef(proto_rig_repair_info{.rig_need_time = 900, .rig_time = 600, .is_repair = true});
  return record;
}

inline Ref<proto_hero_info> destroyed(std::int64_t id) {
  auto record = captain(id);
  record->user_rig_info->is_kill = true;
  return record;
}

inline Ref<proto_hero_info> busy(std::int64_t id) {
  auto record = captain(id);
  record->state = record->team_state = 1;
  return record;
}

inline Captains five() {
  return {captain(1, 5000), captain(2, 4000), captain(3, 3000), captain(4, 2000), captain(5, 1000)};
}

struct WarWinTest : ClientTest {
  static constexpr char kRows[] = "WarWin/heroBox/listBox/gridBox/heroList/";
  static constexpr char kStart[] = "WarWin/AnchorBottomRight/startBt";

  WarWinTest() : ClientTest({registerDispatch}) {}

  void SetUp() override {
    ClientTest::SetUp();
    registerFake<WinName::TalkWin, TalkFake>();
    registerFake<WinName::RepairWin>();
    registerFake<WinName::ShipInfoWin, ShipInfoFake>();
    registerFake<WinName::GoBuyRmbWin, RechargeFake>();
    Common::userVo->particle = 1000;
    Common::userVo->game_money = 1000;
    Common::userVo->money = 100;
    Common::userVo->civilization_min_rank = 1;
    Common::userVo->civilization_max_rank = 9;
    aim(Sigle, NPC);
  }

  static void aim(int type, int sort = 0) {
    Common::battleTypeClient = type;
    Common::battleMapSortId = sort;
    Common::battleMapId = kTarget;
    Common::battleAreaId = kHomeAreaId;
  }

  WarWin& openWar(const Captains& captains = five(), int now = 0, int max = 10) {
    auto& window = open<WarWin>();
    receive(recv_team_hero_list{.hero_list = captains, .now_num = now, .max_num = max});
    takeSentIds();
    return window;
  }

  /// The box on the right, whichever kind it is.
  std::string infoPart(std::string_view name) const {
    const Handle<Node> box = at("WarWin/AnchorTopRight/infoBox")->children().front();
    return concat("WarWin/AnchorTopRight/infoBox/", box->name(), "/", name);
  }

  /// How far the middle of what a button shows, its icon and the text of its labels, lies from the button's middle.
  float offCentre(std::string_view button) const {
    const Handle<Node> pressed = at(button);
    std::optional<Rect> shown;
    for (const Handle<Node>& part : pressed->children()) {
      if (!part->activeInTree()) continue;
      const auto label = part->component<Label>();
      if (label && label->text().empty()) continue;
      const Rect box = label ? part->toScreen().apply(label->textBox()) : part->screenBox();
      shown = shown ? shown->united(box) : box;
    }
    return shown ? shown->centre().x - pressed->screenBox().centre().x : 0;
  }

  /// The list's card of the captain, wherever the order has put it.
  std::string card(std::int64_t captainId) const {
    for (const auto& each : rowsOf<ItemWarHeroList>(at("WarWin/heroBox/listBox/gridBox/heroList"))) {
      if (each->dataVo->user_hero_id == captainId) return concat(kRows, each->node().name());
    }
    ADD_FAILURE() << "no row of captain " << captainId;
    return "";
  }
  std::string row(std::int64_t captainId) const { return card(captainId) + "/heroRig"; }

  void showFormations() {
    List<Ref<proto_formation_posi_info>> places;
    for (int position = 0; position < 5; ++position) {
      places.push_back(makeRef(proto_formation_posi_info{.position = position, .x = position * 120 - 240}));
    }
    receive(recv_get_team_formation_list{
        .formation_list = {makeRef(proto_formation_info{.id = 1, .posi_list = places})}, .num = 1});
  }
  void choose(std::initializer_list<std::int64_t> captainIds) {
    for (const auto id : captainIds) tap(row(id));
    wait(0.5);
  }
  void usePreset(int number, const std::string& ids) {
    platform::preferences().setString(concat(PrefsName::ofPlayer(PrefsName::TeamNum), "_", number), ids);
    tap(concat("WarWin/teamBtBox/teamBt", number));
  }

  /// A press, a slow move and a release, as a finger drags.
  void drag(std::string_view from, std::string_view to) {
    const Vec2 start = at(from)->screenBox().centre();
    const Vec2 end = at(to)->screenBox().centre();
    loop().send(platform::PointerEvent{.phase = platform::PointerPhase::Down, .position = start});
    frames();
    for (int step = 1; step <= 10; ++step) {
      loop().send(platform::PointerEvent{.phase = platform::PointerPhase::Move,
                                         .position = glm::mix(start, end, step / 10.0F)});
      frames();
    }
    loop().send(platform::PointerEvent{.phase = platform::PointerPhase::Up, .position = end});
    frames();
  }

  /// The order that a tap on the start button sends.
  Ref<proto_team_atk> launch() {
    takeSentIds();
    tap(kStart);
    const auto order = takeSent<send_team_atk_map_goods>();
    return order ? order->atk_info : nullptr;
  }

  /// Everything that the player was told: tips, questions and the captain's lines.
  std::string told() {
    std::string all = tip() + question() + textsIn(WinName::TipWin);
    for (const auto& call : FakeWindow::takeCalls()) all += call;
    return all;
  }

  void closeEverything() {
    IncClass::closeAllWin();
    // The talk line of a refusal now has a window of its own, which would stand over the next taps.
    for (const auto name : {WinName::ConfirmWin, WinName::TipWin, WinName::WordTipWin, WinName::TalkWin}) {
      Windows::close(name);
    }
    wait(0.5);
  }

  void answer(bool yes) {
    tap(yes ? "ConfirmWin/confirmBt" : "ConfirmWin/cancelBt");
    wait(0.3);
  }
};

}  // namespace pelundo
