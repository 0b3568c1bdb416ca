#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "support/strings.h"

namespace pelundo {

/// A place of the game that writes a figure, and the words that it writes before it.
struct WrittenFigure {
  const char* name;
  std::function<std::string()> write;
  const char* before = "";
};

/// Each place writes `figure` as `language` parts its thousands.
inline void expectEachWrites(std::span<const WrittenFigure> places, const std::string& figure,
                             const std::string& language) {
  for (const WrittenFigure& place : places) {
    EXPECT_EQ(place.write(), concat(place.before, figure)) << place.name << " in " << language;
  }
}

}  // namespace pelundo
