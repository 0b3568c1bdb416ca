/*
 * Works on an emblem picker whose child nodes are named "league" plus an id: the id is read back
 * from that name, and emblems to hide or mark are found by it.
 */
#include "guild/guild_icons.h"

#include "app/rows.h"
#include "engine/node.h"
#include "support/numbers.h"
#include "support/strings.h"
#include "ui/grid.h"

namespace pelundo {

int iconIdOf(std::string_view name) { return parseInt(name.substr(std::string_view("league").size())); }

void hideTakenIcons(Node& icons, const List<int>& taken) {
  for (const int id : taken) {
    if (auto icon = icons.find(concat("league", id))) icon->setActive(false);
  }
  // The emblems left close up, with no holes where the taken ones were.
  if (const Handle<Arranger> grid = icons.component<Arranger>()) grid->reposition();
}

void markIcon(Node& icons, int iconId, std::string_view marker) {
  // Nothing remembers which emblem held the old mark, so each one is searched.
  for (Node& icon : icons.children()) {
    if (auto mark = icon.find(marker)) mark->destroy();
  }
  if (auto chosen = icons.find(concat("league", iconId))) addTemplate(marker, *chosen)->setName(std::string(marker));
}

}  // namespace pelundo
