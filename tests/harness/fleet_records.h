#pragma once

#include <cstdint>
#include <string>

#include "protocol/proto_hero_info.h"
#include "protocol/proto_rig_base_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_rig_repair_info.h"
#include "support/ref.h"

namespace pelundo {

/// What a test says of a captain and the ship that it commands; the rest is as the server sends a free, idle one.
struct CaptainRecord {
  std::int64_t heroId = 0;
  std::int64_t shipId = 0;
  int rigId = 101;
  int maxHp = 900;
  int nowHp = 900;
  int power = 1000;
  int rank = 0;
  int speed = 0;
  std::string picture = "captain_1";
};

/// A captain's record with its ship, as in the captain list.
inline Ref<proto_hero_info> makeCaptain(const CaptainRecord& captain) {
  const auto ship =
      makeRef(proto_rig_info{.rig_id = captain.rigId,
                             .base_info = makeRef(proto_rig_base_info{.max_hp = captain.maxHp, .speed = captain.speed}),
                             .power = captain.power,
                             .rig_rank = captain.rank,
                             .now_hp = captain.nowHp,
                             .user_rig_id = captain.shipId,
                             .repair_info = makeRef<proto_rig_repair_info>()});
  return makeRef(proto_hero_info{.hero_pic = captain.picture,
                                 .user_hero_id = captain.heroId,
                                 .user_rig_id = captain.shipId,
                                 .user_rig_info = ship});
}

}  // namespace pelundo
