#pragma once

#include <cstdint>

#include "app/view.h"
#include "protocol/proto_battle_fort_info.h"

namespace pelundo {

/// The id of the player's own guild.
std::int64_t ownGuildId();

/// Guild ids below this one belong to the game's own guilds of guild_config; players' guilds have this id or above.
inline constexpr std::int64_t kFirstPlayersGuild = 99999;

/// "[Cygnus]Nightfall" for a name from a server of the server list; the name alone for any other server.
std::string withServerName(int serverId, const std::string& name);

/// The name of a position's holder: a game guild by its table row, a players' guild by its own name.
std::string holderName(const proto_short_guild_info& holder);

/// One position of a fort map, on a child "position" + n of the map's positions container. It shows the holder, the
/// state (0 idle, 1 an attack declared, 2 a battle running) and the countdowns, which run to absolute times: the open
/// countdown of a declared attack and the enter countdown during which nobody may attack the position. The two fort
/// windows' positions differ in a few rules, which the classes below give.
class FortPosition : public View {
 public:
  static constexpr int kIdle = 0;
  static constexpr int kDeclared = 1;
  static constexpr int kFighting = 2;

  /// Clears the look; `id` is the fort id that records are matched with.
  void reset(int fortId);
  /// Takes the record; `isOpen` tells whether the battle is running, which the countdowns need.
  void initData(Ref<proto_battle_fort_info> record, bool isOpen);
  /// Disables the position while its enter countdown runs.
  void isShowState();
  void setClickable(bool clickable);
  /// The holder's guild id; 0 before the first record.
  std::int64_t holderId() const;

  int id = 0;
  int state = kIdle;
  std::string picFirstName;
  std::int64_t battleId = 0;
  int openLastTime = 0;
  int enterLastTime = 0;
  int gameMoney = 0;
  List<int> needIdArr;
  List<std::int64_t> userIdArr;
  List<Ref<proto_rig_num_info>> rigList;
  List<Ref<proto_goods_info>> goodsList;
  bool isHaveMe = false;
  bool isBoss = false;
  Ref<proto_battle_fort_info> dataVo;

 protected:
  virtual std::string picPrefixOf(int fortId) const = 0;
  virtual int mostGoods() const = 0;
  virtual bool bossOf(const proto_battle_fort_info& record) const = 0;
  virtual void updateState() = 0;
  virtual bool showsHolderIcon(std::int64_t guildId) const = 0;
  virtual std::string_view declaredSprite(bool isOwnAttack) const = 0;
  /// The enter countdown has just ended.
  virtual void countdownEnded() {}

 private:
  void tick();
  void showHolder();
  void showBattleEffect();
};

/// A position of the fortress event: its id carries the civilisation level.
class ItemBaseBattlePositionList final : public FortPosition {
 private:
  std::string picPrefixOf(int fortId) const override;
  int mostGoods() const override { return 12; }
  bool bossOf(const proto_battle_fort_info& record) const override { return record.enter_last_time > 0; }
  void updateState() override;
  bool showsHolderIcon(std::int64_t guildId) const override { return guildId > kFirstPlayersGuild; }
  std::string_view declaredSprite(bool isOwnAttack) const override { return isOwnAttack ? "AtkTips1" : "AtkTips0"; }
};

/// A position of the guild's own fort battle: its id is the bare number, and its state keeps what it was until a
/// record says otherwise.
class ItemLeagueBasePositionList final : public FortPosition {
 private:
  std::string picPrefixOf(int fortId) const override;
  int mostGoods() const override { return 5; }
  bool bossOf(const proto_battle_fort_info&) const override { return enterLastTime > 0; }
  void updateState() override;
  bool showsHolderIcon(std::int64_t guildId) const override { return guildId > kFirstPlayersGuild - 1; }
  std::string_view declaredSprite(bool) const override { return "DeclareWar2"; }
  void countdownEnded() override { updateState(); }
};

}  // namespace pelundo
