/*
 * Asks the web server for a mailed code and shows one tip for success and another for failure;
 * keeping to the wait between requests is up to the caller.
 */
#include "login/account/mail_code.h"

#include "app/state/build.h"
#include "app/state/web.h"
#include "app/tips.h"
#include "app/web_result.h"
#include "config/language.h"
#include "texts/login/account.h"

namespace pelundo {

void requestMailCode(const Tracked& owner, const std::string& address) {
  requestResult(
      owner, Common::GetEMailCodeUrl.request(Common::AppKeyId, address, Common::languageKey),
      [] { IncClass::tipTextWin(text::CodeSent); }, [] { IncClass::tipTextWin(text::NetworkError); });
}

}  // namespace pelundo
