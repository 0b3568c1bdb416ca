// The event calendar: each event shows the days and the time of day at which it opens.

#include <fmt/format.h>
#include <algorithm>

#include "protocol/200_main.h"
#include "protocol/proto_active_remind_type_info.h"
#include "standin/rules.h"
#include "support/clock.h"

namespace pelundo::standin {
namespace {

/// The game's clock runs at UTC+8 on every device, and the calendar is read on it.
constexpr int kGameZoneSeconds = 8 * 3600;

/// The fixture gives an event's opening relative to the start, so the day and the time of day that the calendar shows
/// are taken from that opening, on the game's clock.
void listEvents(Game& game, const send_active_remind_type_list&) {
  auto& events = game.kept<recv_active_remind_type_list>().type_list;
  for (auto& event : events) {
    const DateTime opening = DateTime::fromSeconds(std::int64_t{event->begin_time} + kGameZoneSeconds);
    event->open_begin_time = fmt::format("{:02}:{:02}", opening.hour, opening.minute);
    auto& week = event->open_week;
    if (!week.contains(opening.weekday())) {
      week.push_back(opening.weekday());
      std::ranges::sort(week);
    }
  }
  game.send(recv_active_remind_type_list{.type_list = events});
}

const Rules kRules{listEvents};

}  // namespace
}  // namespace pelundo::standin
