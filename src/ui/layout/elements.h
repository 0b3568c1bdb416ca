#pragma once

#include "engine/node.h"
#include "ui/layout/box.h"
#include "ui/layout/settings.h"

namespace pelundo::layout {

/// One element on its way to becoming a node and a box.
struct Making {
  const Settings& settings;
  /// Null for a box that dissolves.
  Node* node;
  Box& box;
  /// The flow of the box around it.
  Flow around;
  bool withSamples;
  /// Where the box around it, other than a row, sets its children across its flow, rather than stretching them.
  std::optional<float> aroundAlign = std::nullopt;
};

/// Whether an element needs a node even without a name.
bool needsNode(const Element& element);

/// Gives the node the element's components and look, and the box its rules.
void make(const Making& making);

/// Fills a grid or a table with the rows of its sample="Template*3".
void addSampleRows(const Settings& settings, Node& list);

}  // namespace pelundo::layout
