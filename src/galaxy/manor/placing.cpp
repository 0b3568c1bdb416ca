/*
 * Sends building requests and pairs each answer with its request purely by order, through a queue
 * holding the portal seconds of every request still waiting.
 */
#include "galaxy/manor/placing.h"

#include <deque>

#include "app/pushes.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/window.h"
#include "config/texts.h"
#include "net/net.h"
#include "protocol/192_manor_buildings.h"
#include "texts/galaxy/manor_buildings.h"

namespace pelundo {
namespace {

/// What each request still unanswered placed, oldest first: a portal's seconds, or 0.
std::deque<int>& unanswered() {
  static std::deque<int> requests;
  return requests;
}

void placed(const recv_make_planet_build& reply) {
  int portalSeconds = 0;
  if (!unanswered().empty()) {
    portalSeconds = unanswered().front();
    unanswered().pop_front();
  }
  if (portalSeconds <= 0) {
    if (reply.result > 0) IncClass::tipResult(reply.result);
    return;
  }
  if (IncClass::getBackResult(reply.result)) {
    IncClass::tipWin(Inter(text::PortalPlaced, IncClass::secondToTime(portalSeconds)));
  }
}

}  // namespace

void sendMakePlanetBuild(const send_make_planet_build& request, int portalSeconds) {
  // Ordinary buildings queue their 0 too; leaving it out would give a portal's seconds to the
  // wrong answer.
  unanswered().push_back(portalSeconds);
  Net::send(request);
}

void registerPlacing() {
  // Entries left from before would shift every later pairing, so registration starts with an empty
  // queue.
  unanswered().clear();
  onPush(placed);
}

}  // namespace pelundo
