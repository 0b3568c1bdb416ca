#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "ui/layout/settings.h"

namespace pelundo::layout {

/// A template, laid out and ready to be copied.
struct Prototype {
  std::unique_ptr<Node> root;
  /// Where content does not fit its box, as "file:line: reason".
  std::vector<std::string> misfits;
};

/// Builds an expanded template. Throws a LayoutError for a faulty one.
Prototype build(Element root, const Library& library, const Translator& translate, bool withSamples);

}  // namespace pelundo::layout
