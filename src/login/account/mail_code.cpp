#include "login/account/mail_code.h"

#include "app/dialogs.h"
#include "app/state/build.h"
#include "app/state/web.h"
#include "config/language.h"
#include "engine/web.h"
#include "texts/login/account.h"

namespace pelundo {

void requestMailCode(const Tracked& owner, const std::string& address) {
  requestResult(
      owner, Common::GetEMailCodeUrl.request(Common::AppKeyId, address, Common::languageKey),
      [] { IncClass::tipTextWin(text::CodeSent); }, [] { IncClass::tipTextWin(text::NetworkError); });
}

void requestResult(const Tracked& owner, const platform::HttpRequest& request, Callback<> onSuccess,
                   Callback<> onNoAnswer) {
  web::get(request, {&owner, [onSuccess, onNoAnswer](const web::Response& response) {
                       if (!response.ok()) return onNoAnswer();
                       const auto result = tryParse<int>(response.body);
                       if (result && IncClass::getBackResult(*result)) onSuccess();
                     }});
}

}  // namespace pelundo
