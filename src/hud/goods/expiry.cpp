/*
 * Shows a countdown by running one closure at once and then on a repeating timer of the box. The
 * closure holds the handles and the expiry time by value, so it does not depend on the Goods after
 * the call.
 */
#include "hud/goods/expiry.h"

#include "app/goods.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "app/view.h"
#include "config/texts.h"
#include "protocol/proto_user_info.h"
#include "texts/hud/goods.h"
#include "ui/label.h"

namespace pelundo {

bool showExpiry(View& box, std::string_view path, const Goods& goods, std::string_view clockPath) {
  const Handle<Label> label = box.get<Label>(path);
  const Handle<Node> clock = clockPath.empty() ? Handle<Node>{} : box.get(clockPath);
  const auto show = [label, clock, delTime = goods.delTime] {
    const int now = Common::userVo->system_time;
    const bool willExpire = now < delTime;
    label->setActive(willExpire);
    if (clock) clock->setActive(willExpire);
    if (willExpire) label->setText(Inter(text::ExpiresIn, IncClass::secondToDayTime(delTime - now)));
    return willExpire;
  };
  const std::string timer = concat("expiry ", path);
  // The timer is named after the label, so a box that is filled anew drops the old countdown even
  // when the new goods never expires.
  box.cancelTimer(timer);
  const bool willExpire = show();
  if (willExpire) box.every(timer, 1, 1, [show] { show(); });
  return willExpire;
}

}  // namespace pelundo
