/*
 * Pins down how the design tables load and answer: which row a key gives, how a cell becomes a
 * field, what bad content does and how long loaded rows live. A test puts JSON into the
 * preferences with cache(), then asks the table, which loads on the first request. A later
 * GetList() with isRef reads that text again, and one with tempjson takes the passed text. Tips
 * gather in the fixture until takeTips() hands them over.
 */
#include "config_fixture.h"
#include "tables/aisort_config.h"
#include "tables/ancient_mp_rule_config.h"
#include "tables/compensate_config.h"
#include "tables/formation_position_config.h"
#include "tables/mission_type_config.h"
#include "tables/pay_rebate_config.h"
#include "tables/planet_goods_config.h"
#include "tables/rule_config.h"
#include "tables/user_head_type_config.h"

namespace pelundo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using TableTest = ConfigFixture;

template <class T>
std::vector<int> ids(RowList<T> rows = T::GetList()) {
  std::vector<int> found;
  for (auto row : rows) found.push_back(row->Id);
  return found;
}

TEST_F(TableTest, GetObjFallsBackToTheFirstRowWhereSearchesFindNothing) {
  cache("user_head_type_config", R"([[7,"a","first"], [-3,"b","second"], [0,"b","third"]])");
  using Heads = user_head_type_config;
  EXPECT_EQ(Heads::GetObj(-3)->Name, "second");
  // 0 gives the first row although a row 0 exists, which find() does reach. As a signed byte 253
  // is -3 and 256 is 0; find() doesn't cut its key, so 253 finds nothing there.
  EXPECT_EQ(Heads::GetObj(0)->Name, "first");
  EXPECT_EQ(Heads::GetObj(99)->Name, "first");
  EXPECT_EQ(Heads::GetObj(253)->Name, "second") << "the key is cut to 8 bits";
  EXPECT_EQ(Heads::GetObj(256)->Name, "first");

  EXPECT_EQ(Heads::find(0)->Name, "third");
  EXPECT_FALSE(Heads::find(253));
  EXPECT_EQ(Heads::findFirst([](auto& row) { return row.Macro == "b"; }), Heads::GetList()[1]);
  EXPECT_EQ(Heads::findAll([](auto& row) { return row.Macro == "b"; }).size(), 2);
  EXPECT_ANY_THROW((void)Heads::findFirst([](auto& row) { return row.Macro == "c"; })->Id);
  EXPECT_THROW(Heads::GetList()[-1], std::out_of_range);

  // With a text key neither "0" nor "" is special. "A" misses "a", as case counts, and so falls
  // back to the first row.
  cache("pay_rebate_config", R"([["a"], [0], [""]])");
  EXPECT_EQ(pay_rebate_config::GetObj("0")->Id, "0");
  EXPECT_EQ(pay_rebate_config::GetObj("")->Id, "");
  EXPECT_EQ(pay_rebate_config::GetObj("A")->Id, "a");
  EXPECT_EQ(static_cast<const pay_rebate_config&>(*pay_rebate_config::table().GetObj(std::int64_t{5})).Id, "a")
      << "a number finds no row of a text key";
}

// A cell's JSON type need not match its field: 12 is read as "12", "-5" as -5, null as a blank or
// 0. Of the flags tried, 1 and "1" are true; "true", true, 2 and null are not. A cell past the
// last field is ignored.
TEST_F(TableTest, CellsAreReadFromTheirText) {
  cache("mission_type_config", R"([["1",12,null,1,"extra"], [2,null,"-5","1"], [3,"",0,"true"], [4,"",0,true],
                                   [5,"",0,2], [6,"",0,null]])");
  EXPECT_EQ(mission_type_config::GetObj(1)->Macro, "12");
  EXPECT_EQ(mission_type_config::GetObj(1)->Battle_Type_Id, 0);
  EXPECT_EQ(mission_type_config::GetObj(2)->Macro, "");
  EXPECT_EQ(mission_type_config::GetObj(2)->Battle_Type_Id, -5);
  for (auto row : mission_type_config::GetList()) EXPECT_EQ(row->IsMapTeam, row->Id <= 2) << row->Id;

  cache("formation_position_config", R"([[1,0,0,0,0.1,"-2.5"]])");
  EXPECT_EQ(formation_position_config::GetObj(1)->X, 0.1F);
  EXPECT_EQ(formation_position_config::GetObj(1)->Y, -2.5F);
}

TEST_F(TableTest, ABadRowIsTippedAndFailsTheWholeLoad) {
  // The place tells how far the load came: [2,5] breaks off after PlanetId, a second row 1 fails
  // with its fields already read, and a null key still shows the row before. 127 and -128 are the
  // limits of sbyte; 2147483648 is one too many for int.
  const std::pair<const char*, const char*> cases[] = {
      {"[[1,0,0,0], [2,5]]", "字段名：Id  值：2字段名：PlanetId 类型：int 值：5"},
      {"[[null,0,0,0]]", "null"},
      {"[[1,0,0,0], [null,0,0,0]]", "字段名：Id  值：1"},
      {"[[1,0,0,0], 7]", "字段名：Id  值：1"},
      {"[[1,0,0,0], [1,0,0,9]]", "字段名：Id  值：1字段名：GoodsSortId 类型：sbyte 值：9"},
      {"[[1,0,0,127], [2,0,0,128]]", "字段名：Id  值：2字段名：GoodsSortId 类型：sbyte 值：128"},
      {"[[1,0,0,-128], [2,0,0,-129]]", "字段名：Id  值：2字段名：GoodsSortId 类型：sbyte 值：-129"},
      {"[[1,2147483648,0,0]]", "字段名：Id  值：1字段名：PlanetId 类型：int 值：2147483648"},
      {"[[1,12.5,0,0]]", "字段名：Id  值：1字段名：PlanetId 类型：int 值：12.5"},
      {R"([["x",0,0,0], [null]])", "字段名：Id  值：x字段名：Id 类型：int 值：x"},
  };
  DesignTable& table = planet_goods_config::table();
  for (const auto& [text, place] : cases) {
    SCOPED_TRACE(text);
    const auto oneTip = ElementsAre(EndsWith(std::string("planet_goods_config") + place));
    table.unload();
    cache(table.name(), text);
    EXPECT_THAT(ids<planet_goods_config>(), IsEmpty());
    // The failed load left an empty table, so there is no first row to fall back to.
    EXPECT_THROW(planet_goods_config::GetObj(1), std::out_of_range);
    EXPECT_THAT(takeTips(), oneTip) << "the failed load is not repeated";

    std::vector<std::string> errors;
    // The failed load counts as the first one, so the passed text is taken here. The next call
    // reads the bad text again, tips once more and leaves row 8 in place.
    table.GetList({.tempjson = "[[8,0,0,0]]", .err_list = &errors});
    table.GetList({.isRef = true, .err_list = &errors});
    EXPECT_THAT(ids<planet_goods_config>(), ElementsAre(8));
    EXPECT_THAT(takeTips(), oneTip);
    EXPECT_THAT(errors, ElementsAre(""));
  }
}

// Unlike a bad row, such a text leaves no empty table behind: the next request reads the
// preferences anew, without an unload().
TEST_F(TableTest, ATextThatIsNoArrayThrowsAndIsTriedAgain) {
  for (const char* text : {"{}", "null", "[[1]"}) {
    cache("rule_config", text);
    EXPECT_ANY_THROW(rule_config::GetList()) << text;
  }
  EXPECT_THAT(takeTips(), IsEmpty());
  cache("rule_config", "[[4]]");
  EXPECT_THAT(ids<rule_config>(), ElementsAre(4));

  // The ending .json is dropped for the lookup, while a tip gives the name as it was asked for.
  EXPECT_EQ(IncClass::getJosnStr("rule_config.json"), "[[4]]");
  EXPECT_EQ(IncClass::getJosnStr("absent.json"), "");
  EXPECT_THAT(takeTips(), ElementsAre("config error：absent.json"));
}

TEST_F(TableTest, AReloadLeavesWhatWasHandedOut) {
  cache("rule_config", "[[1], [2]]");
  rule_config::table().GetList({.tempjson = "[[9]]"});
  const auto before = rule_config::GetList();
  const auto row = rule_config::GetObj(2);
  EXPECT_THAT(ids(before), ElementsAre(1, 2)) << "a passed text is ignored on the first load";

  rule_config::table().GetList({.tempjson = "[[9]]"});
  // An empty array passed this way changes nothing: row 9 stays.
  rule_config::table().GetList({.tempjson = "[]"});
  EXPECT_THAT(ids<rule_config>(), ElementsAre(9));
  EXPECT_FALSE(rule_config::find(2));
  EXPECT_THAT(ids(before), ElementsAre(1, 2));
  EXPECT_EQ(row->Id, 2);

  Data::initConfig();
  EXPECT_THAT(ids<rule_config>(), ElementsAre(1, 2));
}

TEST_F(TableTest, AnEarlierCopyIsFreedWithTheLastRowOrListThatHoldsIt) {
  cache("rule_config", "[[1], [2]]");
  std::optional held{rule_config::GetList()};
  RowRef<rule_config> row = rule_config::GetObj(2);
  // The first copy is counted here, so loaded + 1 after three reloads means that the two copies in
  // between are gone.
  const int loaded = DesignTable::copiesInMemory();
  cache("rule_config", "[[3]]");
  for (int reload = 0; reload < 3; ++reload) rule_config::table().GetList({.isRef = true});
  EXPECT_EQ(DesignTable::copiesInMemory(), loaded + 1) << "the held copy and the current one";
  EXPECT_EQ(row->Id, 2);
  row = {};
  EXPECT_EQ(DesignTable::copiesInMemory(), loaded + 1) << "the list still holds the first copy";
  EXPECT_THAT(ids(*held), ElementsAre(1, 2));
  held.reset();
  EXPECT_EQ(DesignTable::copiesInMemory(), loaded);
  EXPECT_THAT(ids<rule_config>(), ElementsAre(3));
}

TEST_F(TableTest, TheOlderLoadersKeepTheirWays) {
  // A duplicate key is no error here: the list keeps all three rows, and GetObj() gives the first
  // of the two.
  cache("ancient_mp_rule_config", R"([[5,""], [1,"first"], [1,"second"]])");
  EXPECT_EQ(ancient_mp_rule_config::GetList().size(), 3);
  EXPECT_EQ(ancient_mp_rule_config::GetObj(1)->Name, "first");

  cache("aisort_config", "[[1], [1]]");
  EXPECT_THAT(ids<aisort_config>(), ElementsAre(1, 1));
  aisort_config::table().GetList({.tempjson = R"([[2], ["x"]])"});
  EXPECT_THAT(ids<aisort_config>(), ElementsAre(1, 1));
  EXPECT_THAT(takeTips(), ElementsAre(EndsWith("aisort_configx")));

  // This loader skips a bad row with a tip and goes on. The first null has no key to show yet, the
  // second shows the 1 before it, and "x" shows itself.
  cache("compensate_config", R"([[null], [1], [null], ["x"], [1]])");
  EXPECT_THAT(ids<compensate_config>(), ElementsAre(1, 1));
  EXPECT_THAT(takeTips(), ElementsAre(EndsWith("_confignull"), EndsWith("_config1"), EndsWith("_configx")));
  // A passed text adds its rows to those held, where rule_config replaces them. With isRef the
  // list starts afresh, so [] empties it.
  compensate_config::table().GetList({.tempjson = "[[3]]"});
  EXPECT_THAT(ids<compensate_config>(), ElementsAre(1, 1, 3));
  cache("compensate_config", "[]");
  EXPECT_THAT(compensate_config::table().GetList({.isRef = true}), IsEmpty());
}

TEST_F(TableTest, CachedTextsCanBeBypassedAndWiped) {
  for (const DesignTable* table : allTables()) cache(table->name(), "[[4]]");
  cache("star_gate_config", "[]");
  cache("Laguage", "fr");
  Common::IsLoadLocalConfigVer = 1;
  EXPECT_EQ(IncClass::getJosnStr("rule_config"), "[]");

  // The language choice lies in the same preferences as the tables' texts and must outlive the
  // wipe.
  Data::clearConfig();
  for (const DesignTable* table : allTables()) EXPECT_EQ(platform::preferences().getString(table->name()), "");
  EXPECT_EQ(platform::preferences().getString("star_gate_config"), "");
  EXPECT_EQ(platform::preferences().getString("Laguage"), "fr");
}

TEST_F(TableTest, EveryShippedTableLoads) {
  // The count must follow when a table is added or removed.
  EXPECT_EQ(allTables().size(), 191U);
  for (DesignTable* table : allTables()) table->GetList();
  EXPECT_THAT(takeTips(), IsEmpty());
}

}  // namespace
}  // namespace pelundo
