#include "hud/goods/expiry.h"

#include "app/goods.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "config/texts.h"
#include "protocol/proto_user_info.h"
#include "texts/hud/goods.h"
#include "ui/label.h"

namespace pelundo {

bool showExpiry(Label& label, const Goods& goods) {
  const int now = Common::userVo->system_time;
  const bool willExpire = now < goods.delTime;
  label.setActive(willExpire);
  if (willExpire) label.setText(Inter(text::ExpiresIn, IncClass::secondToDayTime(goods.delTime - now)));
  return willExpire;
}

}  // namespace pelundo
