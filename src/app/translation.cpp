/*
 * Switches a label between a player's text and its translation. A translation kept in the
 * preferences is shown at once; otherwise the server is asked, with the digest sent along as the
 * key under which the text is known here.
 */
#include "app/translation.h"

#include "app/prefs_name.h"
#include "app/text_utils.h"
#include "config/language.h"
#include "net/net.h"
#include "platform/preferences.h"
#include "protocol/200_main.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr int kLongestTranslatedText = 1000;

// The language is part of the key, so translations into different languages do not replace each
// other.
std::string cacheKey(const std::string& digest) {
  return concat(PrefsName::ChatTrans, Common::systemLanguageKey, digest);
}

}  // namespace

std::string cachedTranslation(const std::string& digest) { return platform::preferences().getString(cacheKey(digest)); }

void cacheTranslation(const std::string& digest, const std::string& translation) {
  platform::preferences().setString(cacheKey(digest), translation);
}

void IncClass::transTxt(int type, Button& transBt, Label& label, const std::string& source, bool& isTrans) {
  isTrans = !isTrans;
  transBt.sprite()->setOn(isTrans);
  if (!isTrans) return label.setText(source);

  const std::string digest = getMd5Hash(source);
  if (const std::string cached = cachedTranslation(digest); !cached.empty()) return label.setText(cached);
  transBt.setActive(false);
  // At most 1000 UTF-16 units are sent, but the digest covers the whole source, so long texts with
  // the same beginning keep separate entries.
  Net::send(send_chat_translate{
      .to = Common::systemLanguageKey,
      .info = utf16Substring(source, 0, std::min(utf16Length(source), kLongestTranslatedText)),
      .key = digest,
      .type = type,
  });
}

}  // namespace pelundo
