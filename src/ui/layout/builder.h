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

/// The same, a step at a time, so that a large template may be laid out over several frames.
class Building {
 public:
  Building(Element root, const Library& library, Translator translate, bool withSamples);
  ~Building();
  Building(const Building&) = delete;
  Building& operator=(const Building&) = delete;

  /// Takes the next step, and tells whether more remain. Throws a LayoutError for a faulty template.
  bool step();
  /// What the steps built, once none remain.
  Prototype take();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace pelundo::layout
