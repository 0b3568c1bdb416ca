#include "protocol/wire_text.h"

namespace pelundo {
namespace {

std::function<std::string(const std::string&)> keyTranslator;

}  // namespace

List<std::string> plainTexts(const List<WireText>& texts) {
  return std::vector<std::string>(texts.begin(), texts.end());
}

void setKeyTranslator(std::function<std::string(const std::string& key)> translator) {
  keyTranslator = std::move(translator);
}

std::string translatedText(const std::string& stored, bool isNoKey) {
  return isNoKey || stored.empty() || !keyTranslator ? stored : keyTranslator(stored);
}

}  // namespace pelundo
