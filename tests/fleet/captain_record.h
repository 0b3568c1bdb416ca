#pragma once

#include "protocol/proto_hero_info.h"

namespace pelundo {

/// Captain `id` of the given level, ship type and rank, as the captains' lists and the recruitment offers send one.
inline Ref<proto_hero_info> captainRecord(std::int64_t id, int level, int type, int rank = 3) {
  return makeRef(proto_hero_info{.hero_id = 1,
                                 .hero_pic = "captain_1",
                                 .hero_lv = level,
                                 .user_hero_id = id,
                                 .hero_rank = rank,
                                 .rig_type_id = type,
                                 .max_exp = 920,
                                 .now_exp = 276});
}

}  // namespace pelundo
