#include "standin_fixture.h"

#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/constants/goods.h"
#include "platform/device.h"
#include "protocol/100_login.h"
#include "protocol/117_exploration.h"
#include "standin/standin.h"
#include "support/files.h"
#include "tables/build_config.h"
#include "tables/equip_config.h"
#include "tables/hero_config.h"
#include "tables/item_config.h"
#include "tables/map_area_config.h"
#include "tables/material_config.h"
#include "tables/rig_config.h"
#include "tables/science_config.h"

namespace pelundo::standin {
namespace {

using HasRow = bool (*)(int id);

template <class Table>
bool hasRow(int id) {
  return static_cast<bool>(Table::find(id));
}

const std::map<std::string, HasRow> kTableOfField = {
    {"build_id", hasRow<build_config>},      {"hero_id", hasRow<hero_config>}, {"map_area_id", hasRow<map_area_config>},
    {"my_area_id", hasRow<map_area_config>}, {"rig_id", hasRow<rig_config>},   {"science_id", hasRow<science_config>},
};

const std::map<int, HasRow> kTableOfGoodsSort = {
    {GoodsSort::Equip, hasRow<equip_config>},       {GoodsSort::Item, hasRow<item_config>},
    {GoodsSort::Material, hasRow<material_config>}, {GoodsSort::Hero, hasRow<hero_config>},
    {GoodsSort::Rig, hasRow<rig_config>},
};

HasRow tableOf(const WireJson& object, const std::string& field) {
  if (kTableOfField.contains(field)) return kTableOfField.at(field);
  const int sort = field == "goods_id" ? object.value("goods_sort_id", 0) : 0;
  return kTableOfGoodsSort.contains(sort) ? kTableOfGoodsSort.at(sort) : nullptr;
}

void expectRows(const WireJson& json, const std::string& where) {
  if (!json.is_structured()) return;
  for (const auto& [field, value] : json.items()) {
    const HasRow table = value.is_number() && value > 0 ? tableOf(json, field) : nullptr;
    EXPECT_TRUE(!table || table(value)) << where << "/" << field << ": no table row " << value;
    expectRows(value, where + "/" + field);
  }
}

// The client shows a table's first row for an unknown id, so a wrong id in a fixture would look almost right.
TEST(FixtureFiles, NameOnlyRowsThatExist) {
  platform::device().assetFolder = platform::detectDevice().assetFolder;
  for (const auto& file : std::filesystem::recursive_directory_iterator(fixtureFolder())) {
    if (file.path().extension() != ".json") continue;
    expectRows(WireJson::parse(readFile(file.path()), nullptr, true, /*ignore_comments=*/true), file.path().filename());
  }
}

// The task of reaching a power counts the player's power as it stands, so that no list tells of a power that the HUD
// does not show, nor of a power reached that is not.
TEST_F(StandinTest, TasksOfPowerCountThePlayersPower) {
  constexpr int kPowerTaskSort = 53;
  ask(send_login{});
  const int power = newest[20001]["user_info"]["fire_power"];
  int tasks = 0;
  const std::function<void(const WireJson&, const std::string&)> walk = [&](const WireJson& json,
                                                                            const std::string& where) {
    if (!json.is_structured()) return;
    if (json.is_object() && json.value("task_sort_id", 0) == kPowerTaskSort) {
      ++tasks;
      const int done = json.value("now_num", 0);
      EXPECT_EQ(done, power) << where;
      EXPECT_EQ(json.value("is_finish", false), done >= json.value("need_num", 0)) << where;
    }
    for (const auto& [field, value] : json.items()) walk(value, where + "/" + field);
  };
  for (const auto& file : std::filesystem::recursive_directory_iterator(fixtureFolder())) {
    if (file.path().extension() != ".json") continue;
    walk(WireJson::parse(readFile(file.path()), nullptr, true, /*ignore_comments=*/true), file.path().filename());
  }
  ask(send_get_explore_info{});
  walk(newest[recv_get_explore_info::kId], "recv_get_explore_info");
  EXPECT_GE(tasks, 4);
}

}  // namespace
}  // namespace pelundo::standin
