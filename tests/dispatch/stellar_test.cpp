/*
 * Builds star map markers from the window's template and checks what they show and send for given
 * records. SetUp puts the player in camp 1 and makes the layer; node() binds an ItemStellar to one
 * area's configuration, and area() makes the record that a test hands to a later initData. Results
 * are read back from child nodes, sprites and sent messages. The fleet waiting to leave lives in
 * two globals of Common, so TearDown empties them before the next test.
 */
#include "app/names/app.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/windows.h"
#include "dispatch/feature.h"
#include "dispatch/stars/item_stargate.h"
#include "dispatch/stars/item_stellar.h"
#include "harness/client_test.h"
#include "protocol/120_star_map.h"
#include "protocol/164_manors.h"
#include "protocol/proto_planet_info.h"
#include "protocol/proto_user_info.h"
#include "texts/login/login.h"
#include "ui/button.h"
#include "ui/sprite.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

// An area id used here needs both an entry in map_area_config and a stellar_ node in the template.
// The tests expect area 3 to be barred from attack and area 7 to be open to it.
constexpr int kCampHome = 3;
constexpr int kFightArea = 7;
// Differs from the guild id 1 that area() fills in by default, so a planet belongs to the player's
// guild only where a test says so.
constexpr std::int64_t kOwnGuild = 100501;

struct StellarTest : ClientTest {
  StellarTest() : ClientTest({registerDispatch}) {}

  void SetUp() override {
    ClientTest::SetUp();
    Common::userVo->world_camp_id = 1;
    Common::userVo->short_guild_info->guild_id = kOwnGuild;
    layer = templates::make("CivilizationMapStellarWinClass_0", Main::Instance->node());
  }
  void TearDown() override {
    layer->destroy();
    Common::battleReadyPlanetId = 0;
    Common::battleReadyPlanetArmyList.clear();
    ClientTest::TearDown();
  }

  // The configuration goes in first, so a marker fresh from here knows its area but has no record
  // yet. Asking twice for one area leads to the same template node.
  ItemStellar& node(int areaId) {
    const auto marker =
        layer->get(concat("AnchorCenter/stellarBox/serverBox/movePanel/serverListBox/stellar_", areaId));
    const auto stellar = marker->ensure<ItemStellar>();
    stellar->initData(map_area_config::GetObj(areaId));
    return *stellar;
  }
  // The planet's id is derived from the area: area 7 gets planet 701, which the press test counts
  // on. The guild fields are set after makeRef, which relies on a new proto_planet_info already
  // holding a short_guild_info.
  static Ref<proto_area_info> area(int areaId, int guildCamp, std::int64_t guildId = 1, std::int64_t lord = 0) {
    const auto planet = makeRef(proto_planet_info{.id = areaId * 100 + 1, .user_id = lord, .world_camp_id_list = {1}});
    planet->short_guild_info->world_camp_id = guildCamp;
    planet->short_guild_info->guild_id = guildId;
    return makeRef(proto_area_info{.area_id = areaId, .planet_info = planet});
  }
  // Matches by prefix among direct children, so a name without its final camp digit counts the
  // marks of all camps together.
  static int marks(const ItemStellar& stellar, std::string_view templateName) {
    int count = 0;
    for (const auto& child : stellar.node().children()) count += child->name().starts_with(templateName);
    return count;
  }
  static std::string picture(const ItemStellar& stellar) { return stellar.node().get<Button>()->normalSprite(); }
  // False means either a hidden image or another sprite; a test that cares which must look at
  // active() itself.
  static bool showsAttack(const ItemStellar& stellar, std::string_view sprite) {
    const auto state = stellar.node().get<Sprite>("battleStateImg");
    return state->active() && state->spriteName() == sprite;
  }

  Handle<Node> layer;
};

TEST_F(StellarTest, TheAreaTakesTheColourOfTheCampThatHoldsItsPlanet) {
  struct Case {
    int playerCamp;
    int guildCamp;
    int areaId;
    const char* picture;
  };
  // Equal camps are not enough for the player's own picture: camp 0 on both sides gives
  // Area_Camp_0 in area 7, yet Area_MyCamp in the camp home 3. Camp 9 falls back to Area_Camp_0.
  for (const Case& each : {Case{1, 1, kFightArea, "Area_MyCamp"}, Case{1, 3, kFightArea, "Area_Camp_3"},
                           Case{1, 0, kFightArea, "Area_Camp_0"}, Case{0, 0, kFightArea, "Area_Camp_0"},
                           Case{0, 0, kCampHome, "Area_MyCamp"}, Case{0, 2, kCampHome, "Area_Camp_2"},
                           Case{1, 9, kFightArea, "Area_Camp_0"}}) {
    Common::userVo->world_camp_id = each.playerCamp;
    ItemStellar& stellar = node(each.areaId);
    stellar.initData(area(each.areaId, each.guildCamp));
    EXPECT_EQ(picture(stellar), each.picture) << each.playerCamp << " " << each.guildCamp << " " << each.areaId;
  }
}

TEST_F(StellarTest, MarksFollowTheRecordAndAreNeverDoubled) {
  Common::userVo->my_area_id = kFightArea;
  ItemStellar& stellar = node(kFightArea);
  stellar.isHaveMyShip = true;
  // The player's own user id as lord gives the ManorAdmin icon; lord 7 further down, still in the
  // player's guild, gives ManorLeader.
  auto record = area(kFightArea, 1, kOwnGuild, Common::userId);
  record->fortress_camp_id = 1;
  stellar.initData(record);
  // The repeat is the point: a marker that added its marks without looking for earlier ones would
  // now hold two of each.
  stellar.initData(record);
  for (const char* each : {"ItemCivilizationMapWinHomeTips", "ItemCivilizationMapWinShipTips",
                           "ItemCivilizationMapWinAdminTips", "ItemCivilizationMapWinFortressTips1"}) {
    EXPECT_EQ(marks(stellar, each), 1) << each;
  }
  EXPECT_EQ(stellar.node().get<Sprite>("ItemCivilizationMapWinAdminTips/img")->spriteName(), "MapIcon_ManorAdmin");

  record->fortress_camp_id = 2;
  record->planet_info->user_id = 7;
  stellar.initData(record);
  // The prefix covers Tips1 and Tips2, so a count of one shows that camp 1's mark went when camp
  // 2's came.
  EXPECT_EQ(marks(stellar, "ItemCivilizationMapWinFortressTips"), 1);
  EXPECT_EQ(marks(stellar, "ItemCivilizationMapWinFortressTips2"), 1);
  EXPECT_EQ(stellar.node().get<Sprite>("ItemCivilizationMapWinAdminTips/img")->spriteName(), "MapIcon_ManorLeader");

  // Without a planet: no lord, the picture and the attack state as they were; the other marks still follow.
  Common::userVo->my_area_id = 2;
  stellar.isHaveMyShip = false;
  stellar.initData(makeRef(proto_area_info{.area_id = kFightArea}));
  // The four marks and battleStateImg made at least five children before, so three means that
  // marks are taken out of the tree and not merely hidden.
  EXPECT_EQ(stellar.node().childCount(), 3);
  EXPECT_EQ(picture(stellar), "Area_MyCamp");
  EXPECT_TRUE(showsAttack(stellar, "MapIcon_Atk"));
}

TEST_F(StellarTest, ACampsHomeIsNeverShownOpenToAttack) {
  ItemStellar& home = node(kCampHome);
  // Both areas get a planet held by camp 3, foreign to the player, so only the area can account
  // for the different sprites.
  home.initData(area(kCampHome, 3));
  EXPECT_TRUE(showsAttack(home, "MapIcon_NoAtk"));
  ItemStellar& field = node(kFightArea);
  field.initData(area(kFightArea, 3));
  EXPECT_TRUE(showsAttack(field, "MapIcon_Atk"));
  auto cooling = area(kFightArea, 3);
  // A cooling time still ahead of the player's system_time hides the image altogether instead of
  // switching its sprite.
  cooling->planet_info->cool_time = Common::userVo->system_time + 60;
  field.initData(cooling);
  EXPECT_FALSE(field.node().get<Sprite>("battleStateImg")->active());
}

TEST_F(StellarTest, APressAsksForTheAreaOrSendsThePlanetsFleetThere) {
  ItemStellar& stellar = node(kFightArea);
  // Only the configuration has been given so far; without a record the press ends in a tip.
  stellar.clickChoose(true);
  EXPECT_THAT(textsIn(WinName::TipWin), testing::HasSubstr(Inter(text::NothingHeardYet)));
  Windows::close(WinName::TipWin);
  wait(0.3);

  stellar.initData(area(kFightArea, 3));
  stellar.clickChoose(false);
  const auto asked = takeSent<send_get_area_detailed_info_new>();
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->map_area_id, kFightArea);

  // With a planet and its ships waiting, a press asks for confirmation first. The order then names
  // planet 301 as the origin and 701, from 7 * 100 + 1, as the goal.
  Common::battleReadyPlanetId = 301;
  Common::battleReadyPlanetArmyList = {11, 12};
  stellar.clickChoose(true);
  wait(0.5);
  tap("ConfirmWin/confirmBt");
  const auto sent = takeSent<send_join_planet_mass>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->planet_id, 301);
  EXPECT_EQ(sent->map_goods_id, kFightArea * 100 + 1);
  EXPECT_EQ(sent->user_rig_id_list, (List<std::int64_t>{11, 12}));
  // Sending uses up the waiting fleet; the refused press at the end of this test leaves it in
  // place.
  EXPECT_EQ(Common::battleReadyPlanetId, 0);
  EXPECT_TRUE(Common::battleReadyPlanetArmyList.empty());

  // A planet of the player's own camp may not be attacked: nothing is asked, nothing sent.
  Common::battleReadyPlanetId = 301;
  Common::battleReadyPlanetArmyList = {11};
  wait(0.5);
  const auto ownCamps = area(kFightArea, 1);
  ownCamps->planet_info->short_guild_info->server_language = Common::userVo->server_language;
  stellar.initData(ownCamps);
  // Drops what was sent earlier, so that the empty list below speaks for this press alone.
  takeSentIds();
  stellar.clickChoose(true);
  EXPECT_FALSE(Windows::isOpen(WinName::ConfirmWin));
  EXPECT_TRUE(takeSentIds().empty());
  EXPECT_EQ(Common::battleReadyPlanetId, 301);
}

TEST_F(StellarTest, AStargateIsNamedByItsEndsAndStaysTiledOnceItWasSo) {
  const auto line = templates::make("ItemCivilizationMapLine", *layer)->attach<ItemStargate>();
  line->initData(planet_line_config::GetObj(6));
  EXPECT_EQ(line->node().name(), "2_7");
  const auto sprite = line->node().get<Sprite>();
  // The same state gives two results: stretched on a new line, tiled once kOtherCamps has been
  // shown, because kOwnCamp does not put the fit back.
  line->initData(ItemStargate::kOwnCamp);
  EXPECT_EQ(sprite->fit, Sprite::Fit::Stretch);
  line->initData(ItemStargate::kOtherCamps);
  line->initData(ItemStargate::kOwnCamp);
  EXPECT_EQ(sprite->fit, Sprite::Fit::Tile);
  EXPECT_EQ(sprite->color.a, 255);
  line->initData(ItemStargate::kNeutral);
  EXPECT_EQ(sprite->color.a, 128);
}

}  // namespace
}  // namespace pelundo
