#include <cstdlib>

#include "field_fixture.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

/// A record, and the effect that must be on screen some time after it.
struct Exhibit {
  std::string name;
  Record record;
  std::string effect;
  double seconds = 0.5;
};

Exhibit buffExhibit(int skillId, std::string effect) {
  const Record record{.action_type = ActionType::Buff, .target_id = 1, .eff_list = {buff(skillId), buff(skillId)}};
  Exhibit exhibit{concat("buff_", skillId), record, std::move(effect)};
  if (skillId != SkillId::Momentum) exhibit.record.eff_list.resize(1);
  return exhibit;
}

Exhibit attackExhibit(int skillId, std::string effect, double seconds = 0.3) {
  Record record = attack(1, 2, kGun, -120);
  record.skill_id = skillId;
  record.time = 2000;
  return {concat("attack_", skillId), record, std::move(effect), seconds};
}

Exhibit skillExhibit(int skillId, std::string effect, double seconds = 0.5, int mount = kRack) {
  const List<Action> entries{entry(2, -120), entry(3, -80)};
  for (const Action& each : entries) {
    each->skill_id = skillId;
    each->send_equip_id = skillId == SkillId::ChainLaser ? 3301 : 0;
    each->time = 2000;
    each->eff_list = {buff(skillId)};
    each->battle_eff_list = {
        makeRef(proto_battle_eff_info{.skill_id = skillId, .target_id = 2, .x = 300, .time = 2000})};
  }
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
  for (const int id : {1, 2, 8, 25}) all.push_back(skillExhibit(id, "Missile_1"));
  for (const int id : {3, 4, 20, 21}) all.push_back(skillExhibit(id, "Bullet_1", 0.4, kGun));
  const std::pair<int, const char*> skills[] = {
      {6, "Skill_6"},          {7, "Skill_7"},    {13, "Skill_13"},          {14, "ItemSkillEff014"},
      {19, "ItemSkillEff019"}, {22, "Skill_22"},  {24, "ItemSkillEff024_2"}, {27, "Skill_27"},
      {29, "Skill_29"},        {2120, "Skill_13"}};
  for (const auto& [id, effect] : skills) all.push_back(skillExhibit(id, effect, 0.35));
  const std::pair<int, const char*> buffs[] = {
      {10, "Skill_10"},          {11, "Skill_11"},        {15, "ItemSkillEff015"},    {16, "ItemSkillEff016"},
      {18, "ItemSkillEff018"},   {26, "ItemSkillEff026"}, {31, "ItemSkillEff031"},    {33, "ItemSkillEffect033_1"},
      {24, "ItemSkillEff024_3"}, {25, "ItemSkillEff025"}, {2224, "ItemSkillEff2224"}, {2225, "ItemSkillEff2225"}};
  for (const auto& [id, effect] : buffs) all.push_back(buffExhibit(id, effect));
  for (const auto& [id, effect] : std::span(buffs).first(8)) all.push_back(skillExhibit(id, effect));
  return all;
}

Handle<Node> findShown(Node& node, const std::string& name) {
  if (node.name() == name && node.activeInTree()) return node;
  for (const Handle<Node>& child : node.children()) {
    if (const Handle<Node> found = findShown(child, name)) return found;
  }
  return nullptr;
}

// With PELUNDO_GALLERY naming a folder, this also leaves a screenshot of each there.
TEST_F(FieldTest, EverySkillAndBuffDrawsItsEffect) {
  const char* folder = std::getenv("PELUNDO_GALLERY");
  const Handle<Node> sky = field.node().addChild("sky");
  sky->attach<Sprite>("sky_battle");
  sky->setSize(Screen::kDesignSize);
  sky->depth = -9;

  for (const Exhibit& exhibit : exhibits()) {
    SCOPED_TRACE(exhibit.name);
    lineUp();
    field.play(exhibit.record);
    wait(exhibit.seconds);
    if (folder) loop.screenshot().savePng(std::filesystem::path(folder) / (exhibit.name + ".png"));

    const Handle<Node> effect = findShown(field.node(), exhibit.effect);
    EXPECT_TRUE(effect);
    if (!effect) continue;
    const std::size_t corners = loop.draw().vertices().size();
    effect->setAlpha(0);
    EXPECT_LT(loop.draw().vertices().size(), corners);
  }
}

}  // namespace
}  // namespace pelundo
