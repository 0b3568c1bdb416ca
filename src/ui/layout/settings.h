#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/geometry.h"
#include "ui/layout/element.h"
#include "ui/layout/library.h"

namespace pelundo::layout {

/// Gives the player's language for a wording, and the context that tells apart two meanings of one English wording
/// ("Start" as a place and as an action); the context is empty for the ordinary meaning.
using Translator = std::function<std::string(const std::string& english, const std::string& context)>;

/// An element's attributes as typed values, with the theme's names resolved. A value that does not fit is a fault.
class Settings {
 public:
  Settings(const Element& element, const Library& library, const Translator& translate)
      : element_(element), library_(library), translate_(translate) {}

  const Element& element() const { return element_; }
  bool has(std::string_view name) const { return element_.has(name); }
  std::string text(std::string_view name) const { return element_.text(name); }
  /// Text for the player to read, in the player's language, translated in the element's `context`.
  std::string wording(std::string_view name) const;
  /// An English text as the player's language writes it, where the catalogs hold it, else as it stands.
  std::string asTranslated(const std::string& english) const;
  /// The same in the element's `context`, for a label whose samples stand for wordings of that context.
  std::string asTranslatedInContext(const std::string& english) const;
  bool flag(std::string_view name, bool otherwise = false) const;
  Color color(std::string_view name, Color otherwise = {}) const;

  /// The value's words, each of the theme's measures replaced by what it stands for.
  std::vector<std::string> measures(std::string_view name) const;
  std::vector<float> numbers(std::string_view name) const;
  float number(std::string_view name, float otherwise = 0) const;
  int whole(std::string_view name, int otherwise = 0) const;
  /// Two numbers, or one for both.
  Vec2 pair(std::string_view name, Vec2 otherwise = Vec2(0)) const;
  /// "center", "top", "bottom-left" and so on, as fractions from the top left corner.
  std::optional<Vec2> point(std::string_view name) const;

  template <class T>
  std::optional<T> choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> options) const {
    if (!has(name)) return std::nullopt;
    std::string known;
    for (const auto& [word, value] : options) {
      if (word == text(name)) return value;
      known.append(known.empty() ? "one of " : ", ").append(word);
    }
    refuse(name, known);
  }

  [[noreturn]] void refuse(std::string_view name, std::string_view expected) const;

 private:
  const Element& element_;
  const Library& library_;
  const Translator& translate_;
};

}  // namespace pelundo::layout
