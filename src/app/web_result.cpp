/*
 * Makes a web request on behalf of its owner and turns the reply into one of three callbacks.
 */
#include "app/web_result.h"

#include "app/window.h"
#include "engine/web.h"
#include "support/numbers.h"

namespace pelundo {

void requestResult(const Tracked& owner, const platform::HttpRequest& request, Callback<> onSuccess,
                   Callback<> onNoAnswer, Callback<> onOther) {
  web::get(request, {&owner, [onSuccess, onNoAnswer, onOther](const web::Response& response) {
                       if (!response.ok()) return onNoAnswer();
                       const auto result = tryParse<int>(response.body);
                       // A body of 0 succeeds; 5 is tipped by getBackResult before onOther runs,
                       // and a body that does not parse reaches onOther with no tip.
                       result&& IncClass::getBackResult(*result) ? onSuccess() : onOther();
                     }});
}

}  // namespace pelundo
