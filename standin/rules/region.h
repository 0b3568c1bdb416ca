#pragma once

#include "app/constants/platform.h"
#include "standin/rules.h"

namespace pelundo::standin {

/// Whether a web call comes from a build for mainland China, which asks China's web server: it names its app key.
inline bool isFromChina(const Query& query) {
  const auto appKey = query.find("appid");
  return appKey != query.end() && AppKey::Pelundo_CN.contains(appKey->second);
}

}  // namespace pelundo::standin
