/*
 * Resolves slash-separated paths to nodes of the stage, reads what the nodes show, and finds
 * pixels where a press would reach them. A path is cut into levels, and each level searches below
 * the matches of the one before. One visibility test, counts, steers the search, the reading of
 * texts and the explanations. Aiming relies on the stage's own hit test and turns its answer into
 * a pixel or an obstacle. Nothing is kept between calls, and the node pointers are borrowed, so
 * look nodes up again after the game has run.
 */
#include "pilot/sight.h"

#include <fmt/format.h>

#include <array>

#include "engine/stage.h"
#include "support/strings.h"
#include "ui/widgets.h"

namespace pelundo::pilot {
namespace {

constexpr std::size_t kLongestList = 40;
constexpr std::string_view kMainPrefix = "Main/";
/// The other scenes have a node of their own name.
constexpr std::string_view kBaseScene = "City";
// Stands in for `City` as the first level of a path.
constexpr std::string_view kBaseWindow = "CityWin";

/// One level of a path: `name`, `*`, or either with `[2]` or `[text]`.
struct Level {
  std::string name;
  int ordinal = 0;
  std::optional<std::string> text;
};

// `row[2]` asks for the second match, `row[-1]` for the last and `row[Start]` for one that holds
// this text. Quotes force a text: `row["2"]` looks for a 2 that is shown.
Level parseLevel(std::string_view written) {
  const std::size_t open = written.find('[');
  Level level{std::string(written.substr(0, open))};
  if (open == std::string_view::npos) return level;
  if (!written.ends_with(']')) fail(concat("a \"]\" is missing in ", written));
  std::string_view choice = written.substr(open + 1, written.size() - open - 2);
  // 0 means that no ordinal was given, so `[0]` is read as the text 0; ordinals count from 1.
  level.ordinal = tryParse<int>(choice).value_or(0);
  if (choice.size() > 1 && choice.starts_with('"') && choice.ends_with('"'))
    choice = choice.substr(1, choice.size() - 2);
  if (level.ordinal == 0) level.text = choice;
  return level;
}

/// Where each level of a path ends.
std::vector<std::size_t> levelEnds(std::string_view path) {
  std::vector<std::size_t> ends;
  int brackets = 0;
  for (std::size_t at = 0; at < path.size(); ++at) {
    brackets += (path[at] == '[') - (path[at] == ']');
    if (path[at] == '/' && brackets == 0) ends.push_back(at);
  }
  ends.push_back(path.size());
  return ends;
}

/// A hittable node may be unseen on purpose, but a transparent panel is out of reach.
bool counts(const Node& node, Among among) {
  if (among != Among::Shown) return among == Among::All || node.active();
  return node.active() && (node.alpha() > 0 || (node.hittable() && !node.component<Panel>()));
}

// Visits parents before their children, and not the starting node itself. A node that does not
// count hides its whole subtree from the walk.
template <class Visit>
void visitBelow(const Node& node, Among among, const Visit& visit) {
  for (int index = 0; index < node.childCount(); ++index) {
    Node& child = *node.child(index);
    if (!counts(child, among)) continue;
    visit(child);
    visitBelow(child, among, visit);
  }
}

struct Match {
  Node* node;
  /// No level has been left out since the first.
  bool inFull;
};

std::vector<Match> descend(const std::vector<Match>& from, const Level& level, Among among) {
  std::vector<Match> found;
  for (const Match& outer : from) {
    visitBelow(*outer.node, among, [&](Node& node) {
      const bool isChild = node.parent().get() == outer.node;
      // A name matches at any depth, which lets paths leave levels out; `*` takes direct children
      // only, or it would match the entire subtree.
      if (level.name == "*" ? !isChild : node.name() != level.name) return;
      if (level.text && !holdsText(node, *level.text)) return;
      // Below the root any depth is in full, so a path may begin at any node.
      const bool inFull = outer.inFull && (isChild || outer.node == &stage().root());
      // Nested outer nodes can reach the same node twice. It is kept once, and one way without a
      // gap is enough to make it full.
      const auto known = std::ranges::find(found, &node, &Match::node);
      if (known == found.end()) {
        found.push_back({&node, inFull});
      } else {
        known->inFull |= inFull;
      }
    });
  }
  if (level.ordinal == 0) return found;
  // Counts over the matches of all outer nodes together. Of five, 2 gives index 1 and -1 gives
  // index 4, while 6 falls outside and yields nothing. std::ssize keeps the sum signed.
  const auto index = level.ordinal > 0 ? level.ordinal - 1 : std::ssize(found) + level.ordinal;
  return index >= 0 && index < std::ssize(found) ? std::vector{found[index]} : std::vector<Match>{};
}

std::optional<std::string> ownText(const Node& node) {
  // An input goes before a label, and its text is returned even when empty. The word joiner U+2060
  // is invisible and would spoil comparisons.
  if (const auto input = node.component<Input>()) return replaceAll(input->shownText(), "\u2060", "");
  const auto label = node.component<Label>();
  return label && !label->style().icon && !label->text().empty() ? std::optional(label->plainText()) : std::nullopt;
}

std::string whyUnseen(const Node& node) {
  // Climbs to the nearest node that fails the test by itself: a visible button in a hidden panel
  // is blamed on the panel.
  const Node* cause = &node;
  while (counts(*cause, Among::Shown) && cause->parent()) cause = cause->parent().get();
  return concat(nameOf(*cause), cause->active() ? " is transparent" : " is hidden");
}

std::string traitsOf(Node& node) {
  std::string traits;
  if (const auto label = node.component<Label>(); label && label->style().icon) traits += " icon=" + label->text();
  // Line breaks are escaped to keep each node on one line.
  if (const auto text = ownText(node)) traits += concat(" \"", replaceAll(*text, "\n", "\\n"), "\"");
  if (const auto sprite = node.component<Sprite>()) {
    if (!sprite->spriteName().empty()) traits += " sprite=" + sprite->spriteName();
    if (sprite->fill() < 1) traits += fmt::format(" fill={:.2f}", sprite->fill());
  }
  if (node.component<Input>()) traits += " input";
  if (node.component<ScrollView>()) traits += " scrolls";
  if (node.hasClickHandler()) traits += " click";
  if (!node.responsive) traits += " disabled";
  const Rect box = node.screenBox();
  if (!box.empty()) {
    traits += fmt::format(" @{:.0f},{:.0f} {:.0f}x{:.0f}", box.centre().x, box.centre().y, box.width(), box.height());
  }
  return traits;
}

void describeInto(std::string& lines, Node& node, int level) {
  const bool shown = counts(node, Among::Shown);
  // The empty text padded to twice the level makes the indent, four spaces at level 2. A hidden
  // node gets its line, but nothing below it is described.
  lines += fmt::format("{:{}}{}{}\n", "", 2 * level, node.name().empty() ? "-" : node.name(),
                       shown ? traitsOf(node) : " (hidden)");
  if (!shown) return;
  for (const Handle<Node>& child : node.children()) describeInto(lines, *child, level + 1);
}

/// A node that takes no hits itself stands for a control inside it, or for the control whose caption it is.
/// A list is pressed on any of its rows.
bool standsFor(const Node& node, const Node& hit) {
  const Handle<DragScroll> list = node.componentAbove<DragScroll>();
  const bool isList = node.component<DragScroll>() || node.component<ScrollView>() || node.component<Arranger>();
  // Scrolling needs no particular row, so a hit anywhere within the list's DragScroll will do.
  if (isList && list && hit.isWithin(list->node())) return true;
  if (node.hittable()) return &hit == &node;
  // The second case is the caption: the hit control lies above the node and must have a click
  // handler, or any ground behind a label would pass.
  return hit.isWithin(node) || (node.isWithin(hit) && hit.hasClickHandler());
}

}  // namespace

std::vector<Node*> findNodes(std::string_view path, Among among) {
  std::vector<Match> matches{{&stage().root(), true}};
  std::size_t begin = 0;
  for (const std::size_t end : levelEnds(path)) {
    Level level = parseLevel(path.substr(begin, end - begin));
    // Only the first level begins at 0, so a deeper `City` keeps its name.
    if (begin == 0 && level.name == kBaseScene) level.name = kBaseWindow;
    matches = descend(matches, level, among);
    begin = end + 1;
  }
  // Matches with levels left out count only if there is no full one. For `A/b`, a `b` directly in
  // `A` rules out those deeper down.
  const bool someInFull = std::ranges::any_of(matches, &Match::inFull);
  std::vector<Node*> nodes;
  for (const Match& match : matches) {
    if (match.inFull || !someInFull) nodes.push_back(match.node);
  }
  return nodes;
}

// Tries ever longer starts of the path and stops at the first that shows nothing. If `A` is found
// but `A/b` is not, the answer tells what `A` holds, or why `b` is unseen if it exists.
std::string explainAbsence(std::string_view path) {
  std::string instead = "shown are " + listOf(shownWindows());
  for (const std::size_t end : levelEnds(path)) {
    const std::string_view start = path.substr(0, end);
    const std::vector<Node*> found = findNodes(start);
    if (found.empty()) {
      const std::vector<Node*> unseen = findNodes(start, Among::All);
      return unseen.empty() ? concat("there is no ", start, "; ", instead) : whyUnseen(*unseen.front());
    }
    std::vector<std::string> names;
    visitBelow(*found.front(), Among::Shown, [&](Node& node) {
      if (!node.name().empty() && std::ranges::count(names, node.name()) == 0) names.push_back(node.name());
    });
    instead = concat(nameOf(*found.front()), " holds ", listOf(names), "; it says ", listOf(textsOf(*found.front())));
  }
  // Reached when every start is found; it then describes the node at the end of the path.
  return instead;
}

std::vector<std::string> textsOf(const Node& node) {
  std::vector<std::string> texts;
  const auto collect = [&](const Node& each) {
    if (const auto text = ownText(each)) texts.push_back(replaceAll(*text, "\n", " "));
  };
  // The node itself is read without a visibility test; below it only shown nodes are.
  collect(node);
  visitBelow(node, Among::Shown, collect);
  return texts;
}

bool holdsText(const Node& node, std::string_view text) {
  // The text must lie within a single node's text, whose line breaks count as spaces.
  return std::ranges::any_of(textsOf(node), [&](const std::string& shown) { return contains(shown, text); });
}

std::string describeTree(Node& node) {
  std::string lines;
  describeInto(lines, node, 0);
  return lines;
}

std::string nameOf(const Node& node) {
  const std::string path = node.path();
  return path.starts_with(kMainPrefix) ? path.substr(kMainPrefix.size()) : path;
}

std::vector<std::string> shownWindows() {
  std::vector<std::string> names;
  visitBelow(stage().root(), Among::Shown, [&](Node& node) {
    if (node.childCount() > 0 && node.component<Panel>() && &windowOf(node) == &node) names.push_back(node.name());
  });
  return names;
}

// Of 41 entries, 40 are quoted and " and more" follows.
std::string listOf(const std::vector<std::string>& entries) {
  if (entries.empty()) return "nothing";
  const auto end = entries.begin() + std::min(entries.size(), kLongestList);
  return fmt::format("\"{}\"{}", fmt::join(entries.begin(), end, "\", \""), end == entries.end() ? "" : " and more");
}

Rect placeOf(Node& node) {
  // A node without a box of its own, such as a mere group, takes the bounds of its content; with
  // neither, the result is empty.
  const Rect box = node.box().empty() ? contentBounds(node).value_or(Rect{}) : node.box();
  return node.toScreen().apply(box);
}

Rect seenBoxOf(const Node& node) {
  Rect seen = node.screenBox();
  // Begins at the node itself, then lets each clipping panel above cut the box further; the result
  // may be empty.
  for (const Node* above = &node; above; above = above->parent().get()) {
    if (const Handle<Panel> panel = above->component<Panel>(); panel && panel->clips) {
      seen = seen.intersected(above->screenBox());
    }
  }
  return seen;
}

Aim aimAt(Node& node) {
  if (node.component<Button>() && !node.hittable() && node.responsive) return {.obstacle = "has no handler"};
  const Rect place = placeOf(node).intersected({Vec2{0}, stage().screen().pixels});
  // The uncut place tells a node without size from one beyond the edge.
  if (place.empty()) return {.obstacle = placeOf(node).empty() ? "has no size" : "lies off the screen"};

  // The middle is tried first, then the quarters, then the rims: 25 points, so that a partly
  // covered node is still reached. In a 200x100 place they begin with (100,50) and (50,50).
  constexpr std::array kShares{0.5F, 0.25F, 0.75F, 0.03F, 0.97F};
  for (const float down : kShares) {
    for (const float across : kShares) {
      const Vec2 pixel = place.min + place.size() * Vec2{across, down};
      const Handle<Node> hit = stage().hitTest(pixel);
      // The first point that reaches the node settles the matter, even if what it hits is
      // disabled.
      if (hit && standsFor(node, *hit)) return hit->responsive ? Aim{pixel} : Aim{.obstacle = "is disabled"};
    }
  }
  const Handle<Node> hit = stage().hitTest(place.centre());
  // No point reached the node. If its centre hits nothing or something of the same window, the
  // node just takes no press; otherwise the cover or the clipping is named.
  if (!node.hittable() && (!hit || &windowOf(*hit) == &windowOf(node))) return {.obstacle = "has no handler"};
  return {.obstacle = hit ? "is covered by " + nameOf(*hit) : "is cut off by a panel"};
}

// Tests the centre alone, since the press is meant for that very spot, and accepts whatever is hit
// there in the same window.
Aim aimThrough(Node& node) {
  const Vec2 pixel = placeOf(node).centre();
  if (!Rect{Vec2{0}, stage().screen().pixels}.contains(pixel)) return {.obstacle = "lies off the screen"};
  const Handle<Node> hit = stage().hitTest(pixel);
  if (!hit) return {.obstacle = "has nothing beneath it that takes a tap"};
  if (&windowOf(*hit) != &windowOf(node)) return {.obstacle = "is covered by " + nameOf(*hit)};
  return hit->responsive ? Aim{pixel} : Aim{.obstacle = concat("lies on ", nameOf(*hit), ", which is disabled")};
}

}  // namespace pelundo::pilot
