/*
 * Plays hand-built battle records on a practice field and checks what reaches the screen. One test
 * walks a table that pairs each record with the effect it should draw and a moment to look; the
 * effect is found by node name, or by picture among batched bullets, then made transparent, and
 * the frame must lose vertices. The other lets two fleets exchange seeded random shots and
 * compares the surviving units with its own tally of kills. The fixture can save frames as it
 * goes, collecting the labelled ones into sheets, the last of which is written on destruction.
 */
#include <cstdlib>

#include "battle/shots/bullet.h"
#include "field_fixture.h"
#include "tables/skill_config.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

/// A record, and the effect that must be on screen some time after it.
struct Exhibit {
  // Serves as trace text, as screenshot file name and, through captionOf, as caption, so a skill's
  // name must stay in the form kind, underscore, number.
  std::string name;
  Record record;
  // Either the name of a node under the field or that of a bullet template; findShown is tried
  // first, findShownBullet only if it finds nothing.
  std::string effect;
  double seconds = 0.5;
  /// What the sender carries on its skill mount.
  int equipId = 0;
};

Exhibit buffExhibit(int skillId, std::string effect) {
  const Record record{.action_type = ActionType::Buff, .target_id = 1, .eff_list = {buff(skillId), buff(skillId)}};
  Exhibit exhibit{concat("buff_", skillId), record, std::move(effect)};
  // Momentum alone keeps both copies of its buff; the other skills are checked with a single one.
  if (skillId != SkillId::Momentum) exhibit.record.eff_list.resize(1);
  // The cloaked unit takes longer to fade than the default half second allows.
  if (skillId == SkillId::Cloak) exhibit.seconds = 1.6;
  return exhibit;
}

Exhibit attackExhibit(int skillId, std::string effect, double seconds = 0.3) {
  Record record = attack(1, 2, kGun, -120);
  record.skill_id = skillId;
  record.time = 2000;
  return {concat("attack_", skillId), record, std::move(effect), seconds};
}

// Builds one use of a skill that hits units 2 and 3, carrying the skill's id, its buff and a
// battlefield effect in every entry, so whichever of them the skill draws from is there. The
// entries are shared references, so the changes made in the loop are what skill() receives.
Exhibit skillExhibit(int skillId, std::string effect, double seconds = 0.5, int mount = kRack) {
  const List<Action> entries{entry(2, -120), entry(3, -80)};
  for (const Action& each : entries) {
    each->skill_id = skillId;
    // 3301 follows the practice ship's numbering: 1000 * 3 for the laser mount, 100 * 3 for the
    // weapon family, plus 1.
    each->send_equip_id = skillId == SkillId::ChainLaser ? 3301 : 0;
    each->time = 2000;
    each->eff_list = {buff(skillId)};
    each->battle_eff_list = {
        makeRef(proto_battle_eff_info{.skill_id = skillId, .target_id = 2, .x = 300, .time = 2000})};
  }
  // The hit on unit 2 now comes from unit 3, while the hit on unit 3 still comes from unit 1, so
  // the two entries form a chain from 1 over 3 to 2.
  if (skillId == SkillId::Relay) entries.front()->send_id = 3;
  return {concat("skill_", skillId), skill(skillId, entries, mount), std::move(effect), seconds};
}

std::vector<Exhibit> exhibits() {
  std::vector<Exhibit> all{
      {"bullets", attack(1, 2, kGun, -120), "Bomb_1", 0.75},
      {"missile", attack(1, 2, kRack, -120), "Bomb_2", 0.8},
      {"laser", attack(1, 2, kLaser, -4820), "Laser_1", 0.4},
      {"immune", attack(1, 2, kSkill, 0), "NoHitHpEff_2", 0.2},
      {"death_1", attack(2, 1, kSkill, -1000, true), "Bomb_101", 0.3},
      attackExhibit(SkillId::Ram, "Bomb_101", 4.4),
      attackExhibit(SkillId::IonField, "Bullet_1"),
      attackExhibit(SkillId::Mine, "Bomb_101", 0.6),
      attackExhibit(SkillId::Dash, "ItemSkillEffect033_2", 0.35),
      attackExhibit(SkillId::PassiveBoost, "ItemSkillEff007"),
      attackExhibit(SkillId::PassiveShock, "ItemSkillEff022"),
      skillExhibit(SkillId::ChainLaser, "ItemSkillEff028_1", 0.3, kLaser),
      skillExhibit(SkillId::Relay, "ItemSkillEffect032_1", 0.2),
  };
  const std::tuple<int, int, const char*, double> signatureWeapons[] = {
      {1, 10201, "Missile_4", 0.6}, {2, 10601, "Missile_5", 0.7},  {3, 10101, "Bullet_4", 0.5},
      {8, 10701, "Bomb_103", 1},    {25, 11201, "Missile_7", 0.5}, {4, 11701, "Bullet_5", 0.35},
      {20, 11801, "Bullet_6", 0.4}, {21, 11901, "Bullet_7", 0.15}, {14, 11301, "Missile_8", 0.5}};
  // These skills are fired from the skill mount, which the test equips with equipId before it
  // plays the record.
  for (const auto& [id, equipId, effect, seconds] : signatureWeapons) {
    all.push_back(skillExhibit(id, effect, seconds, kSkill));
    all.back().equipId = equipId;
  }
  const std::pair<int, const char*> skills[] = {
      {6, "Skill_6"},          {7, "Skill_7"},    {13, "Skill_13"},          {14, "ItemSkillEff014"},
      {19, "ItemSkillEff019"}, {22, "Skill_22"},  {24, "ItemSkillEff024_2"}, {27, "Skill_27"},
      {29, "Skill_29"},        {2120, "Skill_13"}};
  for (const auto& [id, effect] : skills) all.push_back(skillExhibit(id, effect, 0.35));
  const std::pair<int, const char*> buffs[] = {
      {10, "Skill_10"},          {11, "Skill_11"},        {15, "ItemSkillEff015"},    {16, "ItemSkillEff016"},
      {18, "ItemSkillEff018"},   {26, "ItemSkillEff026"}, {31, "ItemSkillEff031"},    {33, "ItemSkillEffect033_1"},
      {24, "ItemSkillEff024_3"}, {25, "ItemSkillEff025"}, {2224, "ItemSkillEff2224"}, {2225, "ItemSkillEff2225"},
      {6, "ItemSkillEff006"},    {7, "ItemSkillEff007"},  {19, "ItemSkillEff019"},    {22, "ItemSkillEff022"},
      {27, "Skill_27"},          {13, "rigSprite"}};
  for (const auto& [id, effect] : buffs) all.push_back(buffExhibit(id, effect));
  // The first eight buffs must show the same effect when they arrive through a skill, so the order
  // of the table matters: a buff whose skill draws something else, such as 24, belongs after them.
  for (const auto& [id, effect] : std::span(buffs).first(8)) all.push_back(skillExhibit(id, effect));
  return all;
}

/// "skill_28" reads "skill 28 · Chain Laser"; an exhibit of no skill keeps its name.
std::string captionOf(const std::string& name) {
  const std::size_t split = name.find('_');
  const std::string kind = name.substr(0, split);
  // With no underscore, kind is the whole name and split + 1 would wrap to 0, so this return must
  // come before the number is read. "death_1" also stops here, as its 1 is no skill id.
  if (split == std::string::npos || (kind != "skill" && kind != "buff" && kind != "attack")) return name;
  const std::string id = name.substr(split + 1);
  return concat(kind, " ", id, " · ", skill_config::GetObj(std::stoi(id))->Name());
}

// Searches depth first and returns the first match. A hidden node of that name is passed over, so
// an idle copy cannot stand in for a visible one.
Handle<Node> findShown(Node& node, const std::string& name) {
  if (node.name() == name && node.activeInTree()) return node;
  for (const Handle<Node>& child : node.children()) {
    if (const Handle<Node> found = findShown(child, name)) return found;
  }
  return nullptr;
}

/// A picture shown in a batch of bullets that the template draws, whose bullets have no nodes of their own.
PictureBatch::Item* findShownBullet(const Node& layer, const std::string& name) {
  // Holds the template only while its look is read; it is never part of the stage, so it cannot be
  // taken for a shown effect.
  Node scratch;
  const std::shared_ptr<const BulletLook> look = BulletLook::of(*templates::make(name, scratch));
  for (const Handle<Node>& effect : layer.children()) {
    const Handle<PictureBatch> batch = effect->component<PictureBatch>();
    for (std::size_t index = 0; look && batch && index < batch->size(); ++index) {
      PictureBatch::Item& item = batch->item(index);
      // Bullets are told apart by picture alone. The pointer leads into the batch itself, so use
      // it before the field runs on.
      if (item.isShown && item.picture == look->item.picture) return &item;
    }
  }
  return nullptr;
}

/// With PELUNDO_GALLERY naming a folder, these tests also leave screenshots there.
class GalleryTest : public FieldTest {
 protected:
  GalleryTest() {
    sky->attach<Sprite>("sky_battle");
    sky->setSize(Screen::kDesignSize);
    sky->depth = -9;
  }

  ~GalleryTest() override {
    // Writes the last, partly filled sheet. Thumbnails are gathered only when folder is set, which
    // saveSheet relies on when it dereferences it.
    if (!thumbnails.empty()) saveSheet();
  }

  /// Leaves a screenshot named so; with `onSheet`, it also goes on the labelled contact sheets.
  void shoot(const std::string& name, bool onSheet = false) {
    if (!folder) return;
    caption->setText(captionOf(name));
    caption->node().setActive(onSheet);
    const platform::Image shot = loop.screenshot();
    shot.savePng(*folder / (name + ".png"));
    if (!onSheet) return;
    thumbnails.push_back(shot.cropped(kSheetArea).halved());
    if (thumbnails.size() == kPerSheet) saveSheet();
  }

  /// Twelve frames a sheet, three to a row, so that a sheet can be looked at whole.
  void saveSheet() {
    // Rows round up: 10 thumbnails give (10 + 2) / 3 = 4 rows, the last holding one.
    const int columns = 3, rows = (static_cast<int>(thumbnails.size()) + columns - 1) / columns;
    // The first thumbnail's size stands for all, since shoot crops each to the same area.
    const int width = thumbnails.front().width, height = thumbnails.front().height, gap = 6;
    platform::Image sheet(columns * (width + gap) - gap, rows * (height + gap) - gap, {46, 92, 143, 255});
    for (std::size_t index = 0; index < thumbnails.size(); ++index) {
      const int left = static_cast<int>(index % columns) * (width + gap);
      const int top = static_cast<int>(index / columns) * (height + gap);
      for (int y = 0; y < height; ++y) {
        std::copy_n(&thumbnails[index].at(0, y), width, &sheet.at(left, top + y));
      }
    }
    sheet.savePng(*folder / concat("sheet_", ++sheets, ".png"));
    thumbnails.clear();
  }

  /// Units 1 to 20 are ours, 21 to 40 theirs; every fifth is a flagship.
  void deployFleets() {
    // Clears the units that the fixture's constructor lined up, whose ids 1 to 3 are used again
    // here.
    field.openField();
    for (int index = 0; index < 40; ++index) {
      // Index 37, for example, is slot 2 of fleet 7: unit 38, on their side, following flagship 5
      // * 7 + 1 = 36. The sign of side also decides the camp, which addShip takes from x.
      const int fleet = index / 5, slot = index % 5, side = fleet < 4 ? -1 : 1;
      const Handle<Rig> rig = field.addShip({.id = index + 1,
                                             .x = side * (480 + 260 * (fleet % 2)),
                                             .y = 310 * (fleet % 4) - 465,
                                             .rig_id = 100 * (slot == 0 ? 16 - fleet : 1 + fleet % 7) + 1,
                                             .main_id = slot == 0 ? 0 : 5 * fleet + 1,
                                             .fly_px = static_cast<float>(side * (slot > 2 ? 290 : 150)),
                                             .fly_py = (slot % 2 == 0 ? 1.0F : -1.0F) * (slot > 2 ? 60 : 130)},
                                            1 + index % 3);
      rig->moveTo({0, rig->position().y});
    }
  }

  /// The part of the screen around the three units that the exhibits use.
  static constexpr platform::PixelRect kSheetArea{.x = 87, .y = 55, .width = 1200, .height = 660};
  static constexpr std::size_t kPerSheet = 12;

  const Handle<Node> sky = field.node().addChild("sky");
  // The variable is tested first because a path cannot be built from the null that getenv returns
  // when it is unset.
  const std::optional<std::filesystem::path> folder =
      std::getenv("PELUNDO_GALLERY") ? std::optional(std::getenv("PELUNDO_GALLERY")) : std::nullopt;
  const Handle<Label> caption = [this] {
    const Handle<Label> label = field.node().addChild("caption")->attach<Label>();
    label->setStyle({.size = 46, .align = Align::Center, .bold = true, .effect = LabelStyle::Effect::Outline});
    label->node().setSize({1000, 56});
    label->node().setPosition({0, 200});
    label->node().depth = 20;
    label->node().setActive(false);
    return label;
  }();
  std::vector<platform::Image> thumbnails;
  int sheets = 0;
};

TEST_F(GalleryTest, AfterAMeleeExactlyTheKilledAreGone) {
  loop.stage().mainCamera->size = 1.8F;
  // Grows with the camera's view, so that the backdrop still fills it.
  sky->setScale(1.8F);
  deployFleets();
  field.selectRig(6)->chooseTeam();
  field.selectRig(6)->showTargetLine(field.selectRig(31));
  // A fixed seed repeats the same fight on every run.
  Random random(3);
  std::set<int> killed;
  for (int round = 0; round < 6; ++round) {
    for (int from = 1; from <= 40; ++from) {
      // The upper bound is exclusive: units 1 to 20 aim at 21 to 40, and the others at 1 to 20.
      const int to = random.range(1, 21) + (from <= 20 ? 20 : 0);
      if (killed.contains(from) || killed.contains(to) || random.chance(0.5F)) continue;
      // Flagships, whose ids leave 1 when divided by 5, are never killed: their escorts would go
      // with them without being in the tally.
      const bool isKill = to % 5 != 1 && random.chance(0.25F);
      if (isKill) killed.insert(to);
      field.play(attack(from, to, std::array{kGun, kGun, kGun, kRack, kLaser}[random.range(0, 5)], -60, isKill));
    }
    wait(0.5);
    if (round == 3) shoot("melee");
  }
  // A killed unit may stay until shots still in flight have landed, so the count waits for them.
  wait(5);
  for (int id = 1; id <= 40; ++id) EXPECT_EQ(!field.selectRig(id), killed.contains(id)) << id;
}

TEST_F(GalleryTest, EverySkillAndBuffDrawsItsEffect) {
  for (const Exhibit& exhibit : exhibits()) {
    SCOPED_TRACE(exhibit.name);
    lineUp();
    ours->findMount(kSkill)->equip(exhibit.equipId);
    field.play(exhibit.record);
    wait(exhibit.seconds);
    shoot(exhibit.name, true);

    const Handle<Node> effect = findShown(field.node(), exhibit.effect);
    PictureBatch::Item* bullet = effect ? nullptr : findShownBullet(*field.effectLayer, exhibit.effect);
    EXPECT_TRUE(effect || bullet);
    // Moves on to the next exhibit, so one missing effect does not keep the rest from being
    // checked.
    if (!effect && !bullet) continue;
    // Being active does not prove that an effect is drawn. The field does not run between the two
    // draws, so a drop in vertices can only come from the effect made transparent.
    const std::size_t corners = loop.draw().vertices().size();
    if (effect) {
      effect->setAlpha(0);
    } else {
      bullet->alpha = 0;
    }
    EXPECT_LT(loop.draw().vertices().size(), corners);
  }
}

}  // namespace
}  // namespace pelundo
