#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace pelundo {

/// A text field of a message: a std::string that also knows whether anything was ever stored in it, because an unset
/// text and an empty one are different bytes on the wire.
class WireText : public std::string {
 public:
  WireText() = default;
  WireText(const char* text) : std::string(text), stored(true) {}
  WireText(std::string_view text) : std::string(text), stored(true) {}
  WireText(std::string text) : std::string(std::move(text)), stored(true) {}

  bool isSet() const { return stored || !empty(); }
  /// Replaces the text, which is then set even when empty.
  void set(std::string_view text) {
    // Most texts that arrive are empty, and clearing is cheaper than assigning nothing.
    if (text.empty()) {
      clear();
    } else {
      assign(text);
    }
    stored = true;
  }

 private:
  bool stored = false;
};

/// Installs the lookup behind the translated fields. Without one, every text stands for itself.
void setKeyTranslator(std::function<std::string(const std::string& key)> translator);

/// Whether one is installed, so that a writer can skip translating when none is.
bool hasKeyTranslator();

/// What a translated field shows: the translation of the stored text, unless its record says that it is no key.
std::string translatedText(const std::string& stored, bool isNoKey = false);

}  // namespace pelundo
