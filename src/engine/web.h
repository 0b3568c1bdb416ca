#pragma once

#include <memory>
#include <optional>

#include "engine/task.h"
#include "platform/http.h"
#include "support/callback.h"

/// Web requests for game code. The answer, or the failure, comes on the main thread before a later frame.
namespace pelundo::web {

using Request = platform::HttpRequest;
using Response = platform::HttpResponse;

///     web::get(request, {this, [this](const web::Response& response) { show(response.body); }});
void get(const Request& request, Callback<const Response&> done);

/// A request under way, which a task awaits.
struct Fetch : Wait {
  std::shared_ptr<std::optional<Response>> response;

  Response await_resume() const { return std::move(**response); }
};

///     const web::Response response = co_await web::fetch(request);
Fetch fetch(const Request& request);

}  // namespace pelundo::web
