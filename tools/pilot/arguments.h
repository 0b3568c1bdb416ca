#pragma once

#include <string>
#include <string_view>

#include "support/geometry.h"

namespace pelundo::pilot {

/// The rest of a script's line, read from the left. What is missing or malformed throws.
class Arguments {
 public:
  explicit Arguments(std::string_view text);

  bool empty() const { return text_.empty(); }
  bool startsWithNumber() const;

  /// Up to the next blank that is not inside square brackets.
  std::string word();
  float number();
  Vec2 point();
  std::string rest();

 private:
  std::string_view text_;
};

/// From "1334x750".
Vec2 parseSize(std::string_view text);

}  // namespace pelundo::pilot
