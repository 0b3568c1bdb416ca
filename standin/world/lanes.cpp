/*
 * Finds a route with the fewest lanes by a breadth-first search that follows lanes both ways.
 */
#include "standin/world/lanes.h"

#include <deque>
#include <map>

#include "tables/planet_line_config.h"

namespace pelundo::standin {

List<int> shortestRoute(int fromAreaId, int toAreaId) {
  std::map<int, int> cameFrom{{fromAreaId, fromAreaId}};
  std::deque<int> waiting{fromAreaId};
  while (!waiting.empty() && !cameFrom.contains(toAreaId)) {
    const int here = waiting.front();
    waiting.pop_front();
    for (const auto lane : planet_line_config::GetList()) {
      if (lane->FromAreaId != here && lane->ToAreaId != here) continue;
      const int next = lane->FromAreaId == here ? lane->ToAreaId : lane->FromAreaId;
      // Only the first visit counts, which keeps the route shortest and ends loops.
      if (cameFrom.try_emplace(next, here).second) waiting.push_back(next);
    }
  }
  List<int> route;
  if (fromAreaId == toAreaId || !cameFrom.contains(toAreaId)) return route;
  // Walks back from the goal, leaving out the start: lanes 1-2 and 2-3 give {2, 3}.
  for (int step = toAreaId; step != fromAreaId; step = cameFrom.at(step)) route.insert(0, step);
  return route;
}

}  // namespace pelundo::standin
