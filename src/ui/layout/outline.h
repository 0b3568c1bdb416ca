#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/layout/element.h"

namespace pelundo::layout {

/// The node tree of a template. It differs from the tree of its elements, which only says where things are on screen:
/// unnamed boxes are left out, and "path" and "under" hang a widget wherever the game looks for it.
class Outline {
 public:
  /// One node. A step of a path that no element declares has no element.
  struct Entry {
    std::string name;
    const Element* element = nullptr;
    Entry* parent = nullptr;
    std::vector<Entry*> children;
  };

  /// `isNode` tells which unnamed elements need a node all the same.
  using NodeTest = std::function<bool(const Element&)>;
  Outline(const Element& root, NodeTest isNode);

  Entry& root() { return entries_.front(); }

  /// Asks that `below` be drawn before `above`, though they hang under different nodes. Earlier wishes hold.
  void drawBefore(const Entry& below, const Entry& above);
  /// Orders siblings as they were written, but for those wishes.
  void sortForDrawing();

 private:
  /// Where the named and the unnamed children of an element go.
  struct Homes {
    Entry* named;
    Entry* unnamed;
  };
  struct Waiting {
    const Element* element;
    Homes homes;
  };

  void add(const Element& element, Homes homes);
  Entry& append(Entry& parent, std::string name);
  Entry& follow(Entry& from, std::string_view path, const Source& source);
  bool precedes(const Entry* first, const Entry* second) const;

  NodeTest isNode_;
  std::deque<Entry> entries_;
  std::map<std::string, Entry*> byId_;
  std::vector<Waiting> waiting_;
  std::map<const Entry*, std::set<const Entry*>> drawnAfter_;
  /// Wishes that would have undone earlier ones.
  std::set<std::pair<const Entry*, const Entry*>> refused_;
};

}  // namespace pelundo::layout
