// Making the units of a battle and of its reinforcements.

#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/contracts/quests.h"
#include "app/names.h"
#include "app/rows.h"
#include "app/sound_name.h"
#include "app/state/data.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "battle/battle.h"
#include "battle/hud/battle_settings.h"
#include "battle/hud/item_battle_hero_head.h"
#include "battle/scene/battle_camera.h"
#include "battle/units/rig.h"
#include "engine/tween.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "support/log.h"
#include "tables/equip_config.h"
#include "tables/hero_config.h"
#include "tables/new_guide_config.h"
#include "tables/rig_config.h"
#include "tables/rig_sort_config.h"
#include "ui/label.h"
#include "ui/markup.h"
#include "ui/sprite.h"
#include "ui/templates.h"

namespace pelundo {

/// What tells whose a captain is: the mark-up of its name, and the tint of its hull bar and minimap icon.
struct SideColor {
  std::string_view tag;
  Color tint;
};

namespace {

constexpr int kUnitsPerTick = 5;
constexpr int kStationType = 15;
constexpr float kWarpSeconds = 0.6F;
constexpr float kGrowSeconds = 0.45F;
constexpr float kPanSeconds = 1;
/// How far from the middle of the screen the player's captains may be put, as a share of its width.
constexpr float kFramedShare = 0.3F;
/// Design pixels between the middle of the screen and that of the room between the top bar and the heads.
constexpr float kFramedLift = 24;
/// Design pixels from the left edge of the screen to the right of the open goals of an invasion.
constexpr float kGoalsWidth = 322;
constexpr float kCopyFaintest = 0.4F;
constexpr float kCopyClearest = 0.8F;
constexpr float kCopyPulseSeconds = 2;

constexpr SideColor kOwn{ColorType::Green, ColorType::GreenColor};
constexpr SideColor kAllied{ColorType::Yellow, ColorType::YellowColor};
constexpr SideColor kStation{ColorType::Orange, ColorType::OrangeColor};
constexpr SideColor kHostile{ColorType::Red, ColorType::RedColor};
constexpr std::array<SideColor, 8> kSpectatorPalette{{
    {"[FF2525]", Color::rgb(0xFF2525)},
    {"[d02bff]", Color::rgb(0xD02BFF)},
    {"[00c3b3]", Color::rgb(0x00C3B3)},
    {"[00c0ff]", Color::rgb(0x00C0FF)},
    {"[cf7a54]", Color::rgb(0xCF7A54)},
    {"[584ade]", Color::rgb(0x584ADE)},
    {"[bea8ec]", Color::rgb(0xBEA8EC)},
    {"[9ca420]", Color::rgb(0x9CA420)},
}};

struct UnitLook {
  std::string name;
  std::string templateName;
};

UnitLook lookOf(const proto_battle_army_info& record) {
  if (record.rig_id < 1) {
    const auto craft = equip_config::GetObj(record.equip_id);
    return {craft->EquipName(), craft->ArmyPic};
  }
  const auto ship = rig_config::GetObj(record.rig_id);
  return {rig_sort_config::GetObj(ship->RigSortId)->StrName(), ship->RigPic};
}

void paint(Rig& captain, const SideColor& side) {
  if (captain.nameLab) captain.nameLab->setText(colored(side.tag, escapeMarkup(captain.rigName)));
  if (captain.hpPro) captain.hpPro->color = side.tint;
  if (captain.miniIcon) captain.miniIcon->color = side.tint;
}

void showCaptainBadges(Rig& captain, int rank) {
  if (captain.star && rank >= 1) IncClass::setStarImg(captain.star, rank);
  if (captain.nameLab) captain.nameLab->setActive(BattleSettings::isShowRigName());
}

void limitCopy(Rig& copy, int milliseconds) {
  copy.autoDismiss(milliseconds);
  if (copy.userId != Common::userId) return;
  copy.movie->setAlpha(kCopyFaintest);
  tween::fade(copy.movie, kCopyClearest, kCopyPulseSeconds, {.repeat = Repeat::BackAndForth});
}

bool areCampsGuilds(int type) {
  return type == BattleType::Server_Planet || type == BattleType::Server_Peak || type == BattleType::Server_LeagueBase;
}

}  // namespace

// Units that a wave holds absent are left out.
void Battle::spawnReinforcements(const ArmyList& records) {
  const ArmyList found = present(records);
  for (const auto& record : found) record->is_reinforcements = true;
  launch(getBattleInfoList(found));
}

// Captains come first, so that every ship finds its leader.
Task Battle::getBattleInfoList(ArmyList records) {
  records.sortBy([](const auto& record) { return !record->is_hero; });
  for (int index = 0; index < records.size(); ++index) {
    bool isCounted = true;
    guard(concat("Rig Data Error:", records[index]->rig_id), [&] { isCounted = spawn(*records[index]); });
    if (isCounted && index % kUnitsPerTick == 0) co_await waitSeconds(Data::waitFixTime);
  }
  finishSpawning();
  if (records.empty() || !records.front()->is_reinforcements) frameTheFight();
}

bool Battle::spawn(proto_battle_army_info& record) {
  const UnitLook look = lookOf(record);
  if (!templates::exists(look.templateName)) {
    logWarning("There is no template for ship {} ({})", record.rig_id, look.name);
    return false;
  }
  Handle<Rig> rig = selectRig(record.id);
  const bool isNew = !rig;
  if (isNew) {
    rig = bringIn(look.templateName, record);
  } else {
    rig->initData(record);
  }

  const auto owner = userInfoVos.find([&](const auto& user) { return user->user_id == record.user_id; });
  const bool isOtherPlayers = owner && record.user_id >= 1 && record.user_id != Common::userId;
  rig->rigName = isOtherPlayers ? IncClass::getUserName(owner->short_user_name) : look.name;
  rig->heroPic = record.hero_id < 1 ? "" : hero_config::GetObj(record.hero_id)->Pic;
  if (rig->isHero) {
    showCaptainBadges(rig, record.rig_rank);
    paint(rig, sideColorOf(rig));
  }
  if (record.is_copy && record.last_delete_time > 0) limitCopy(rig, record.last_delete_time);
  giveWaitingEffect(rig, record);

  if (rig->isCommanded()) {
    if (isNew) myRigList.push_back(rig);
    takeCommand(rig, record, look.templateName);
  } else if (isNew && rig->isHero && rig->camps != userCamps) {
    enemyRigList.push_back(rig);
  }
  if (rig->nowHp <= 0) rig->readyDead();
  return true;
}

Handle<Rig> Battle::bringIn(const std::string& templateName, const proto_battle_army_info& record) {
  const Handle<Rig> rig = addRig(templateName, record);
  if (record.is_hero) rig->miniIcon = addTemplate("MiniIcon", miniMap)->get<Sprite>();
  if (!record.is_reinforcements) return rig;
  addTemplate("Eff_Send1", rig)->destroyAfter(kWarpSeconds);
  if (record.is_hero) playSound(SoundName::Disappear);
  rig->node().setScale(0);
  tween::scale(rig->node(), 1.0F, kGrowSeconds, {.ease = Ease::Out});
  return rig;
}

void Battle::giveWaitingEffect(Rig& rig, proto_battle_army_info& record) {
  if (const auto effect = battleEffectList.find([&](const auto& each) { return each->target_id == rig.id; })) {
    record.eff_list.push_back(buffOf(*effect));
    battleEffectList.remove(effect);
  }
  if (!record.eff_list.empty()) rig.addBuff(record.eff_list);
}

void Battle::takeCommand(Rig& rig, const proto_battle_army_info& record, const std::string& rigPic) {
  const bool isKnockout =
      battleType == BattleType::Server_CampKnockoutReady || battleType == BattleType::Server_CampKnockout;
  if (isLiveBattle() && !isKnockout) setIsLookViewBattle(false);
  if (!rig.isHero) return;
  rig.teamId = rig.id;
  camera->stopMove();
  mapMoveTo(rig.position(), kPanSeconds);
  if (const auto head = headOf(rig.id) ? headOf(rig.id) : headOf(0)) head->initData(rig, record, rigPic);
}

SideColor Battle::sideColorOf(const Rig& rig) const {
  if (rig.userId == Common::userId) return kOwn;
  if (rig.camps == userCamps) return kAllied;
  return rig.rigTypeId == kStationType ? kStation : kHostile;
}

void Battle::colorForSpectator() {
  std::size_t used = 0;
  const auto colorOf = [&](std::int64_t camps, std::int64_t userId) {
    const bool isPlayer = userId == Common::userId;
    if (areCampsGuilds(battleType)) {
      if (camps == Common::userVo->short_guild_info->guild_id) return isPlayer ? kOwn : kAllied;
    } else if (isPlayer || (battleType == BattleType::Server_Story && userId > 0)) {
      return kOwn;
    }
    return kSpectatorPalette[std::min(used++, kSpectatorPalette.size() - 1)];
  };
  for (const UserCampsVo& camp : userCampsList) {
    for (const std::int64_t userId : camp.userIdList) {
      const SideColor side = colorOf(camp.camps, userId);
      for (const Handle<Rig>& rig : allRigList) {
        if (rig && rig->isHero && rig->userId == userId) paint(rig, side);
      }
    }
  }
}

// The view comes to rest between the player's captains and the foe's, a little above the middle of the screen, where
// the heads and panels leave the most room; the player's captains stay well inside the screen however far away the foe
// is. In a battle that the player only watches, it rests on the middle of all captains.
void Battle::frameTheFight() {
  const auto isStanding = [](const Handle<Rig>& rig) { return rig && rig->isHero && !rig->isDestroy; };
  const auto middleOf = [](const List<Handle<Rig>>& rigs) {
    Rect box{rigs.front()->position(), rigs.front()->position()};
    for (const Handle<Rig>& rig : rigs) box = box.united(Rect{rig->position(), rig->position()});
    return box.centre();
  };
  const auto captains = myRigList.filter(isStanding);
  const auto foes = enemyRigList.filter(isStanding);
  const auto everyone = allRigList.filter(isStanding);
  // An invasion's goals open at the left, which moves the middle of the free room to the right.
  const Handle<Node> goals = find("BattleWin/TopLeft/raidToolBox");
  const float leftRoom = goals && goals->activeInTree() ? kGoalsWidth : 0;
  const Vec2 lift = Vec2{leftRoom / 2, kFramedLift} * camera->nowMapSize;
  // Without captains to frame, the view goes on to where spawning sent it.
  if (!isLiveBattle() || captains.empty()) {
    if (everyone.empty()) return;
    camera->stopMove();
    mapMoveTo(middleOf(everyone) - lift, kPanSeconds);
    return;
  }
  if (foes.empty()) return;
  camera->stopMove();
  const Vec2 own = middleOf(captains);
  const Vec2 way = (middleOf(foes) - own) / 2.0F;
  const float farthest = kFramedShare * static_cast<float>(Common::ScreenWidth) * camera->nowMapSize;
  const float length = glm::length(way);
  mapMoveTo(own + (length > farthest ? way * (farthest / length) : way) - lift, kPanSeconds);
}

void Battle::finishSpawning() {
  isArmyMade = true;
  loadRule();
  if (userCamps == kNoCamp) colorForSpectator();
  if (isLiveBattle()) showModePanels();
  auto* guide = opened<INewGuideWin>();
  if (guide && guide->newGuideConfigVo && guide->newGuideConfigVo->IsServerStep) guide->sendGetNextSetp();
}

}  // namespace pelundo
