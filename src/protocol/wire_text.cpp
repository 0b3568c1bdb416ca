/*
 * Keeps the single lookup that translatedText asks for translations; with none installed, or for
 * empty or no-key text, the stored text comes back unchanged.
 */
#include "protocol/wire_text.h"

namespace pelundo {
namespace {

std::function<std::string(const std::string&)> keyTranslator;

}  // namespace

void setKeyTranslator(std::function<std::string(const std::string& key)> translator) {
  keyTranslator = std::move(translator);
}

bool hasKeyTranslator() { return static_cast<bool>(keyTranslator); }

std::string translatedText(const std::string& stored, bool isNoKey) {
  return isNoKey || stored.empty() || !keyTranslator ? stored : keyTranslator(stored);
}

}  // namespace pelundo
