/*
 * Builds a template's node tree in one depth-first walk over its elements, then orders siblings
 * for drawing. An element whose "under" names an id not yet met waits, with the homes it had,
 * until that id turns up. Drawing wishes come afterwards: drawBefore records them between
 * siblings, and sortForDrawing applies them. Entries point to the elements, which must outlive the
 * outline.
 */
#include "ui/layout/outline.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

namespace pelundo::layout {
namespace {

using Entry = Outline::Entry;

int depthOf(const Entry* entry) {
  int depth = 0;
  for (; entry->parent; entry = entry->parent) ++depth;
  return depth;
}

/// The ancestors of `one` and `other`, themselves included, that are siblings; none if one lies within the other.
std::optional<std::pair<const Entry*, const Entry*>> siblingsAbove(const Entry* one, const Entry* other) {
  // Lifts the deeper entry to the other's depth, then climbs both in step until they share a
  // parent. For a/b/c and a/d that gives b and d.
  int oneDepth = depthOf(one);
  int otherDepth = depthOf(other);
  for (; oneDepth > otherDepth; --oneDepth) one = one->parent;
  for (; otherDepth > oneDepth; --otherDepth) other = other->parent;
  if (one == other) return std::nullopt;
  while (one->parent != other->parent) {
    one = one->parent;
    other = other->parent;
  }
  return std::pair{one, other};
}

}  // namespace

Outline::Outline(const Element& root, NodeTest isNode) : isNode_(std::move(isNode)) {
  // The deque keeps entries in place as it grows; the parent, child and id pointers rely on that.
  Entry& top = entries_.emplace_back(Entry{root.text("name"), &root, nullptr, {}});
  for (const std::string& id : words(root.text("id"))) byId_[id] = &top;
  Entry* home = &follow(top, root.text("under"), root.source);
  for (const Element& child : root.children) add(child, {home, home});

  while (!waiting_.empty()) {
    const auto ready = std::ranges::find_if(
        waiting_, [&](const Waiting& waiting) { return byId_.contains(waiting.element->text("under")); });
    if (ready == waiting_.end()) throw LayoutError(waiting_.front().element->source, "\"under\" names no node");
    // Copied before the erase, since add may itself push to waiting_. Elements that wait for each
    // other's ids are never ready and end in the error above.
    const Waiting next = *ready;
    waiting_.erase(ready);
    add(*next.element, next.homes);
  }
}

void Outline::add(const Element& element, Homes homes) {
  if (const std::string under = element.text("under"); under.starts_with('#')) {
    if (!byId_.contains(under)) return waiting_.push_back({&element, homes});
    homes = {byId_[under], byId_[under]};
  } else if (!under.empty()) {
    homes.named = homes.unnamed = &follow(*homes.named, under, element.source);
  }

  if (const std::string path = element.has("path") ? element.text("path") : element.text("name"); !path.empty()) {
    Entry& entry = follow(*homes.named, path, element.source);
    // An entry made earlier as a mere step of a path has no element yet, and may be claimed once.
    if (entry.element) throw LayoutError(element.source, fmt::format("there is already a \"{}\" here", path));
    entry.element = &element;
    homes = {&entry, &entry};
  } else if (isNode_(element)) {
    // Only the unnamed home moves: named elements further in still hang under the nearest named
    // node, so their paths skip this one.
    homes.unnamed = &append(*homes.unnamed, {});
    homes.unnamed->element = &element;
  }

  // The first use of an id wins. An element without a node of its own gives its id to the node
  // that its unnamed children go to.
  for (const std::string& id : words(element.text("id"))) byId_.try_emplace(id, homes.unnamed);
  for (const Element& child : element.children) add(child, homes);
}

Outline::Entry& Outline::append(Entry& parent, std::string name) {
  return *parent.children.emplace_back(&entries_.emplace_back(Entry{std::move(name), nullptr, &parent, {}}));
}

Outline::Entry& Outline::follow(Entry& from, std::string_view path, const Source& source) {
  Entry* at = path.starts_with('/') ? &root() : &from;
  for (const std::string& step : words(path, '/')) {
    if (step == "..") {
      if (!at->parent) throw LayoutError(source, fmt::format("\"{}\" leads out of the template", path));
      at = at->parent;
      continue;
    }
    const auto found = std::ranges::find(at->children, step, &Entry::name);
    at = found == at->children.end() ? &append(*at, step) : *found;
  }
  return *at;
}

// Searches back through the recorded wishes, so chains count as well: with a before b and b before
// c, a precedes c.
bool Outline::precedes(const Entry* first, const Entry* second) const {
  if (first == second) return true;
  if (!drawnAfter_.contains(second)) return false;
  std::unordered_set<const Entry*> seen{second};
  for (std::vector<const Entry*> open{second}; !open.empty();) {
    const auto earlier = drawnAfter_.find(open.back());
    open.pop_back();
    if (earlier == drawnAfter_.end()) continue;
    for (const Entry* entry : earlier->second) {
      if (entry == first) return true;
      if (seen.insert(entry).second) open.push_back(entry);
    }
  }
  return false;
}

void Outline::drawBefore(const Entry& below, const Entry& above) {
  const auto siblings = siblingsAbove(&below, &above);
  if (!siblings) return;
  const auto [lower, upper] = *siblings;
  // Many pairs of things meet under the same two siblings: a wish granted or refused once is so for good.
  if (const auto known = drawnAfter_.find(upper); known != drawnAfter_.end() && known->second.contains(lower)) return;
  // A ring of wishes would make place in sortForDrawing recurse without end. With a before b and b
  // before c, the wish for c before a is therefore refused.
  if (refused_.contains({lower, upper}) || precedes(upper, lower)) {
    refused_.insert({lower, upper});
    return;
  }
  drawnAfter_[upper].insert(lower);
}

void Outline::sortForDrawing() {
  for (Entry& entry : entries_) {
    std::vector<Entry*> sorted;
    const std::function<void(Entry*)> place = [&](Entry* child) {
      if (std::ranges::count(sorted, child) > 0) return;
      // Whatever must be drawn earlier is placed first: for a, b, c with c wished before a, the
      // result is c, a, b.
      for (Entry* sibling : entry.children) {
        if (drawnAfter_[child].contains(sibling)) place(sibling);
      }
      sorted.push_back(child);
    };
    std::ranges::for_each(entry.children, place);
    entry.children = std::move(sorted);
  }
}

}  // namespace pelundo::layout
