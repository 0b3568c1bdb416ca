#pragma once

#include <string>

namespace pelundo {

class Button;
class Label;

/// The translations of players' texts into the device's language, kept on the device by the digest of the text.
std::string cachedTranslation(const std::string& digest);
void cacheTranslation(const std::string& digest, const std::string& translation);

namespace IncClass {

/// Switches `label` between `source` and its translation; `isTrans` is the caller's note of which one shows.
/// When the server has to be asked, the button hides until the handler of its reply shows it again.
void transTxt(int type, Button& transBt, Label& label, const std::string& source, bool& isTrans);

}  // namespace IncClass
}  // namespace pelundo
