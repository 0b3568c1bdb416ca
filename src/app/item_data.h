#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "support/ref.h"

namespace pelundo {

struct proto_baptize_info;
struct proto_goods_info;
struct proto_rec_info;
struct proto_room_user_info;

/// Values that a row or a button carries for whoever gets only its node: `icon.ensure<ItemData>()->id = skillId`.
/// A handler that is bound where the values are known captures them instead.
struct ItemData final : Component {
  int id = 0;
  int num = 0;
  int nowNum = 0;
  int maxNum = 0;
  std::string info;
  List<Ref<proto_goods_info>> goodsList;

  std::int64_t userId = 0;
  std::string userName;
  std::string userPic;
  int userVipLv = 0;
  int firePower = 0;

  std::int64_t leagueId = 0;
  std::string leagueName;
  int leagueIconId = 0;
  int leagueCondition = 0;
  int leagueRank = 0;
  int leagueLv = 0;

  std::int64_t mapId = 0;
  int mapAreaId = 0;
  int x = 0;
  int y = 0;
  std::int64_t battleId = 0;

  int payGameId = 0;
  std::string productID;
  int needMoney = 0;

  Ref<proto_baptize_info> specialSkillVo;
  Ref<proto_rec_info> signVo;
  Ref<proto_room_user_info> roomUserVo;
};

}  // namespace pelundo
