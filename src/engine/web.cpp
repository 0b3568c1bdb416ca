/*
 * Sends web requests whose answer goes to a callback, or to a slot that an awaiting task polls.
 */
#include "engine/web.h"

namespace pelundo::web {

void get(const Request& request, Callback<const Response&> done) { platform::http().get(request, std::move(done)); }

Fetch fetch(const Request& request) {
  // Shared, so that the callback can still write here after the waiting task has gone.
  const auto response = std::make_shared<std::optional<Response>>();
  platform::http().get(request, [response](Response arrived) { *response = std::move(arrived); });
  return {waitUntil([response] { return response->has_value(); }), response};
}

}  // namespace pelundo::web
