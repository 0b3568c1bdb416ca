/*
 * Drives the factory window the way a server would: a test opens the window, hands it a make list
 * as the reply, lets frames pass and reads the items built from it. Offers come from one small
 * builder, and openWith keeps the order of request, reply and frames. The chosen ship, the
 * player's credits and the hangar counts are set through shared state or the reply, so each test
 * sets what it depends on before the step that reads it.
 */
#include "fleet/factory/rig_factory_win.h"

#include "app/contracts/base.h"
#include "app/registry.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "fleet/feature.h"
#include "harness/client_test.h"
#include "protocol/107_factory.h"
#include "protocol/proto_drop_goods_info.h"
#include "protocol/proto_user_info.h"
#include "texts/fleet/rig_factory_win.h"
#include "texts/fleet/strengthen.h"

namespace pelundo {
namespace {

constexpr int kFactorySort = 4;

// The casts are needed because brace initialisation refuses to narrow a non-constant int into the
// record's 16-bit and 8-bit fields.
Ref<proto_make_rig_info> offer(int rigId, int rigSortId, int rigTypeId, int buildLv = 1) {
  return makeRef(
      proto_make_rig_info{.min_rig = makeRef(proto_rig_info{.rig_id = rigId,
                                                            .rig_sort_id = static_cast<std::int16_t>(rigSortId),
                                                            .rig_type_id = static_cast<std::int8_t>(rigTypeId),
                                                            .build_lv = static_cast<std::int16_t>(buildLv)})});
}

// Holds plain pointers and owns none of them: the building a test adds belongs to its node.
struct Buildings final : IBuilds {
  std::vector<IBuild*> buildings() override { return all; }
  std::vector<IBuild*> fortresses() override { return {}; }
  std::vector<IBuild*> all;
};

struct RigFactoryWinTest : ClientTest {
  RigFactoryWinTest() : ClientTest({registerFleet}) {}

  RigFactoryWin& openWith(recv_get_make_list reply) {
    RigFactoryWin& factory = open<RigFactoryWin>();
    EXPECT_TRUE(takeSent<send_get_make_list>());
    receive(reply);
    // The frames grow with the list, absent entries included, so three entries get 5 frames.
    frames(static_cast<int>(reply.rig_list.size()) + 2);
    return factory;
  }
};

TEST_F(RigFactoryWinTest, AWantedShipStaysChosenThroughEveryFilterUntilTheFactoryCloses) {
  // Set before opening, and to the last offer, so that a default choice of the first one, 101,
  // would fail the test.
  Common::autoOpenRigId = 801;
  auto& factory = openWith({.rig_list = {offer(101, 1, 1), offer(501, 5, 2), offer(801, 8, 3)}, .max_rig_num = 60});
  EXPECT_EQ(factory.nowRigItem->_rigId, 801);
  factory.doGetRigList("shipSortBt1");
  EXPECT_EQ(factory.nowRigItem->_rigId, 801);  // hidden, and chosen all the same
  EXPECT_FALSE(factory.nowRigItem->node().active());
  factory.closeWin();
  EXPECT_EQ(Common::autoOpenRigId, 0);
}

// What the list holds absent is left out: a record, a record's ship and a ship's material.
TEST_F(RigFactoryWinTest, TheListLeavesOutAbsentRecordsShipsAndMaterials) {
  auto good = offer(501, 5, 2);
  good->min_rig->mat_list = {nullptr, makeRef(proto_drop_goods_info{.goods_id = 7, .goods_sort_id = 3, .num = 2})};
  auto& factory = openWith({.rig_list = {nullptr, makeRef(proto_make_rig_info{}), good}, .max_rig_num = 60});
  ASSERT_EQ(factory.rigItemVos.size(), 1U);
  EXPECT_EQ(factory.nowRigItem->_rigId, 501);
  ASSERT_EQ(factory.nowRigItem->_matList.size(), 1U);
  EXPECT_EQ(factory.nowRigItem->_matList[0]->goods_id, 7);

  // A sound list after it is shown whole.
  receive(recv_get_make_list{.rig_list = {offer(101, 1, 1), offer(501, 5, 2)}, .max_rig_num = 60});
  frames(4);
  EXPECT_EQ(factory.rigItemVos.size(), 2U);
  // The new list moves the choice to its first ship, although 501 is still in it.
  EXPECT_EQ(factory.nowRigItem->_rigId, 101);
}

TEST_F(RigFactoryWinTest, AFullHangarAsksForTheDockAndSaysWhenTheFactoryIsAtItsTop) {
  provide<IBuilds>(std::make_unique<Buildings>());
  // The service took ownership of the fake, so it is fetched back; the cast holds because the line
  // above provided that very type.
  auto& builds = static_cast<Buildings&>(*service<IBuilds>());
  Node& holder = *Main::Instance->node().addChild("buildings");
  IBuild& factoryBuilding = holder.addChild("factory")->attach<IBuild>();
  factoryBuilding.buildSortId = kFactorySort;
  builds.all.push_back(&factoryBuilding);
  Common::userVo->game_money = 0;  // not even looked at once the hangar is full

  const struct {
    int level;
    int question;
  } kCases[] = {{6, text::AskMoreBerths}, {10, text::FactoryAtTopLevel}};
  auto& factory = openWith({.rig_list = {offer(101, 1, 1)}, .now_rig_num = 60, .max_rig_num = 60});
  for (const auto& each : kCases) {
    // The window stays open between the cases, so the level has to be read anew at each attempt.
    factoryBuilding.lv = each.level;
    factory.sendMakeRig();
    EXPECT_THAT(question(), testing::HasSubstr(Inter(each.question))) << "factory level " << each.level;
    EXPECT_FALSE(takeSent<send_make_rig>());
  }
}

}  // namespace
}  // namespace pelundo
