// The view of the base: its zoom, the drift of what lies behind it, and the HUD's word on where it is.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "app/colors.h"
#include "app/map_location.h"
#include "app/rules.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "base/build.h"
#include "base/city_win.h"
#include "engine/stage.h"
#include "hud/sys_win.h"
#include "protocol/proto_user_info.h"
#include "ui/anchors.h"
#include "ui/backing.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr float kParallax = 0.05F;
/// The height of the HUD's rows at the foot of the screen, and the room that the ground's names keep above them.
constexpr float kFootRows = 172;
constexpr float kEdge = 8;

void showHomePosition(SysWin& hud) {
  const proto_user_info& player = *Common::userVo;
  hud.coordinateLab->setText(IncClass::placeTextAt(colored(ColorType::Yellow, Common::areaName),
                                                   static_cast<float>(player.my_x), static_cast<float>(player.my_y)));
  hud.locationArrowBt->setActive(false);
}

// The name that a place on the ground shows: a building's, or the plate of an entrance into another part of the game.
Handle<Node> nameOnGround(const Node& site) {
  if (Handle<Node> name = site.find("buildName")) return name;
  for (const Handle<Node>& child : site.children()) {
    if (child->component<Label>()) return child;
  }
  return {};
}

// What hangs by a building's name and goes where it goes: the red point at its corner, and the bar of a damaged
// building's hit points just above it, with its repair button.
std::vector<Handle<Node>> companionsOf(const Node& site) {
  std::vector<Handle<Node>> companions;
  for (const std::string_view path : {"redPoint", "hpBarImg"}) {
    if (Handle<Node> node = site.find(path)) companions.push_back(std::move(node));
  }
  return companions;
}

// What a name stands beneath on its site: the building's picture, or the pad of a site yet empty, whichever is shown. A
// picture that is hidden keeps the box of the one that it last showed, which says nothing of what is on the screen.
Handle<Node> pictureOf(const Node& site) {
  for (const std::string_view part : {"buildBt", "padImg"}) {
    Handle<Node> picture = site.find(part);
    if (picture && picture->activeInTree()) return picture;
  }
  return {};
}

// The part of the screen that a shown node and the shown nodes below it take.
Rect shownOnScreen(const Node& node) {
  Rect box = node.screenBox();
  for (const Handle<Node>& child : node.children()) {
    if (child->active()) box = box.united(shownOnScreen(*child));
  }
  return box;
}

// The name's plate on screen, with the frame that its style draws around it, its text, which may run out beyond, and
// what is shown of its companions.
Rect plateOnScreen(const Node& name, const std::vector<Handle<Node>>& companions) {
  const Handle<Backing> frame = name.component<Backing>();
  Rect plate = name.toScreen().apply(frame ? frame->frame() : name.box());
  if (const Handle<Label> text = name.component<Label>()) plate = plate.united(name.toScreen().apply(text->textBox()));
  for (const Handle<Node>& companion : companions) {
    if (companion->activeInTree()) plate = plate.united(shownOnScreen(*companion));
  }
  return plate;
}

// The part of the screen that a resource bubble and its amount take as it bobs up and down.
Rect bobbing(const Node& bubble) {
  constexpr float kBob = 8;
  const float scale = bubble.screenBox().height() / bubble.size().y;
  Rect box = shownOnScreen(bubble);
  box.min.y -= kBob * scale;
  box.max.y += kBob * scale;
  return box;
}

// Where each shown name's plate lies on the ground's screen, so that none steps onto another's.
std::vector<std::pair<Handle<Node>, Rect>> namePlates(const Node& ground) {
  std::vector<std::pair<Handle<Node>, Rect>> plates;
  for (const Handle<Node>& site : ground.children()) {
    const Handle<Node> name = nameOnGround(*site);
    if (name && name->activeInTree()) plates.emplace_back(name, plateOnScreen(*name, companionsOf(*site)));
  }
  return plates;
}

// How much of a step `aside` the name's plate takes before it comes within `gap` of another name's: none where it
// would meet one at once.
float shortOfOthers(const std::vector<std::pair<Handle<Node>, Rect>>& plates, const Handle<Node>& name,
                    const Rect& plate, float aside, float gap) {
  float free = aside;
  for (const auto& [other, otherPlate] : plates) {
    const Rect moved{plate.min + Vec2(free, 0), plate.max + Vec2(free, 0)};
    if (other == name || !moved.overlaps(otherPlate)) continue;
    free = aside < 0 ? std::max(free, otherPlate.max.x + gap - plate.min.x)
                     : std::min(free, otherPlate.min.x - gap - plate.max.x);
  }
  return free * aside > 0 ? free : 0;
}

// How far a plate that spans `from` to `to` on a screen `width` wide moves, the nearer way, to lie wholly on the screen
// or wholly off it, a quarter of a pixel past the edge: 0 where it does already. The way onto the screen is taken only
// where `mayShow` allows it.
template <class MayShow>
float wholeOrOff(float from, float to, float width, MayShow mayShow) {
  constexpr float kPast = 0.25F;
  float onto = 0;
  float off = 0;
  if (from < 0 && to > 0) {
    onto = kPast - from;
    off = -kPast - to;
  } else if (from < width && to > width) {
    onto = width - kPast - to;
    off = width + kPast - from;
  } else {
    return 0;
  }
  return std::abs(onto) < std::abs(off) && mayShow(onto) ? onto : off;
}

// How far a plate rises, upward on the screen, to stand `gap` above every row of buttons that it meets: 0 where it
// meets none. A row that it clears by rising is weighed again, since it may then meet the row above.
float riseAboveRows(const std::vector<Rect>& rows, Rect plate, float gap) {
  float rise = 0;
  for (bool moved = true; moved;) {
    moved = false;
    for (const Rect& row : rows) {
      if (!plate.overlaps(row)) continue;
      const float by = row.min.y - gap - plate.max.y;
      rise += by;
      plate = {plate.min + Vec2(0, by), plate.max + Vec2(0, by)};
      moved = true;
    }
  }
  return rise;
}

// How far a plate comes down, on the screen, to stand `gap` beneath the buttons of a fan whose lower edge covers it no
// deeper than the plate is high: 0 where none covers it, or one covers it deeper.
float sinkBelowFan(const std::vector<Rect>& fan, const Rect& plate, float gap) {
  float sink = 0;
  for (const Rect& button : fan) {
    if (plate.overlaps(button)) sink = std::max(sink, button.max.y + gap - plate.min.y);
  }
  return sink <= plate.height() ? sink : 0;
}

}  // namespace

void CityWin::onUpdate() {
  keepGroundAboveFoot();
  if (IncClass::checkIsAllowScale()) followZoom();
  // A glide to a building moves the ground in place of the scroll view, so both count.
  const Vec2 travelled = buildPanel->position() + movePanel->position() + kBaseCentre * movePanel->scale();
  cityBg->node().setPosition(travelled * kParallax);
  if (auto* hud = opened<SysWin>()) showHomePosition(*hud);
}

// After the update, once the HUD has laid out its columns for the screen of this frame.
void CityWin::onLateUpdate() {
  const auto* hud = opened<SysWin>();
  if (!hud) return;
  keepCountdownsClearOfHud(*hud);
  keepNamesClearOfColumns(*hud);
}

// A running upgrade's countdown stands above its building, where the HUD's plates at the top, its buffs and its column
// at the right may lie over it on a base whose upper buildings are busy. There it moves the shorter way clear of them,
// as far as it must: aside, as long as its middle stays over the building's picture, or down onto the picture, by at
// most its own height, and goes back once the ground has moved on. The upper edge of a chosen building's fan, which
// hangs over the neighbours below, it clears by rising a few pixels, or aside.
void CityWin::keepCountdownsClearOfHud(const SysWin& hud) {
  constexpr float kGap = 4;
  constexpr float kDeepest = 48;
  constexpr float kHighest = 12;
  std::vector<Rect> plates;
  const auto addShown = [&plates](const auto& self, const Handle<Node>& node) -> void {
    if (!node || !node->activeInTree()) return;
    if (node->children().empty() || node->component<Sprite>()) plates.push_back(node->screenBox());
    for (const Handle<Node>& child : node->children()) self(self, child);
  };
  for (const std::string_view corner : {"AnchorTopLeft", "AnchorTop", "AnchorTopRight", "AnchorRight"})
    addShown(addShown, hud.find(corner));
  // The fan of a chosen building's buttons, whose upper edge may come onto the buttons of a neighbour's countdown
  // below: there the countdown rises clear of it, by a few pixels at most.
  std::vector<Rect> fan;
  if (const Handle<Node> grid = movePanel->find("buildButtonList/buildButtonGrid"); grid && grid->activeInTree()) {
    for (const Handle<Node>& button : grid->children()) {
      if (button->activeInTree()) fan.push_back(button->screenBox());
    }
  }
  const std::size_t hudPlates = plates.size();
  plates.insert(plates.end(), fan.begin(), fan.end());

  for (const Handle<Node>& site : movePanel->children()) {
    const Handle<Build> build = site->component<Build>();
    const Handle<Node> countdown = site->find("lvUpBox");
    if (!build || !countdown) continue;
    if (countdown->position() != build->countdownHome) countdown->setPosition(build->countdownHome);
    if (!countdown->activeInTree()) continue;
    const Handle<Node> building = pictureOf(*site);
    const Rect picture = (building ? building : site)->screenBox();
    const Rect home = shownOnScreen(*countdown);
    const auto clearAt = [&](Vec2 by) {
      const Rect box{home.min + by, home.max + by};
      return std::ranges::none_of(plates, [&](const Rect& plate) { return box.overlaps(plate); });
    };
    if (clearAt(Vec2(0))) continue;
    // The ways that set it just past an edge of a plate near it, across, down or both, nearest first.
    const float deepest = std::abs(site->toScreen().applyToVector(Vec2(0, kDeepest)).y);
    const float highest = std::abs(site->toScreen().applyToVector(Vec2(0, kHighest)).y);
    const Rect reach = home.grown(home.width());
    std::vector<float> downs{0};
    std::vector<float> asides{0};
    for (std::size_t each = 0; each < plates.size(); ++each) {
      const Rect& plate = plates[each];
      if (!plate.overlaps(reach)) continue;
      downs.push_back(each < hudPlates ? plate.max.y + kGap - home.min.y : plate.min.y - kGap - home.max.y);
      asides.push_back(plate.min.x - kGap - home.max.x);
      asides.push_back(plate.max.x + kGap - home.min.x);
    }
    std::vector<Vec2> ways;
    for (const float down : downs) {
      for (const float aside : asides) ways.emplace_back(aside, down);
    }
    std::ranges::stable_sort(ways, {}, [](Vec2 way) { return std::abs(way.x) + std::abs(way.y); });
    const auto allowed = [&](Vec2 way) {
      const float middle = home.centre().x + way.x;
      return way.y >= -highest && way.y <= deepest && middle >= picture.min.x && middle <= picture.max.x;
    };
    const auto way = std::ranges::find_if(ways, [&](Vec2 way) { return allowed(way) && clearAt(way); });
    const Vec2 by = way == ways.end() ? Vec2(0) : *way;
    if (by != Vec2(0)) countdown->setPosition(site->fromScreen(site->toScreen().apply(build->countdownHome) + by));
  }
}

// The HUD's columns at the sides, which the ground runs on beneath: the notices at the left, with the red points that
// stand out of their corners, and the buttons at the right. On a narrow screen the ground cannot clear both, and on a
// long one the wormhole's entrance comes under the buttons, so a name that meets one of them steps aside beneath its
// building or entrance, as far as it must and no farther, and goes back once the column has moved off it. A name that
// the screen's edge cuts steps too, the nearer way, wholly onto the screen or wholly off it: the ground's framing is
// weighed only at the moments that `framedFor` names, and a name that lengthens as its building rises, or the ground
// that the player pans, would otherwise leave a few pixels of it at the edge. A building's name never steps so far that
// its middle leaves the building's picture, nor an entrance's so far that none of its plate lies beneath the entrance's
// box, which reaches well beyond its picture, as the wormhole's beside the column of buttons at 1624 px in a longer
// language: where clearing a column would carry it farther, it keeps its place under the column, as on ground that the
// player pans beneath the HUD, and where showing it whole would, it goes off the screen. Nor does a name step onto
// another's: it stops short of it, as a longer language's name beside the Command Core zoomed out. The red point and a
// damaged building's bar of hit points, with its repair button, step with the name, and are weighed with it, so that
// the button is tapped whole or lies off the screen with the name. A name that the rows of feature buttons at the foot,
// or the controls beneath the notices at the left, would cover, as on ground that a glide to a building has left low,
// rises above them while its middle stays over its building's picture, and an empty site's above its build button too;
// so does one under the fan of a chosen building's buttons, or, where it cannot, it comes down beneath the fan's lower
// edge, as far as its own height. A name rises above the countdowns of running upgrades too,
// its own building's and a neighbour's below, which stands above that building, and it steps
// aside of its own resource bubble where rising carries it onto the bubble, and keeps its place where rising would
// carry it onto another name, as on a base where many buildings are busy at once. A hidden picture never measures where
// a name may go: an empty site's is its pad.
void CityWin::keepNamesClearOfColumns(const SysWin& hud) {
  constexpr float kGap = 4;
  for (const std::string_view corner : {"AnchorBottomLeft", "AnchorRight", "AnchorBottomRight"}) {
    if (const Handle<ScreenAnchor> anchor = hud.find<ScreenAnchor>(corner)) anchor->follow();
  }
  std::vector<Rect> columns;
  const auto addShown = [&columns](const auto& self, const Handle<Node>& node) -> void {
    if (!node || !node->activeInTree()) return;
    columns.push_back(node->screenBox());
    for (const Handle<Node>& child : node->children()) self(self, child);
  };
  for (const Handle<Node>& notice : hud.pushMessageList->node().children()) addShown(addShown, notice);
  if (const Handle<Node> right = hud.find("AnchorRight")) {
    for (const Handle<Node>& column : right->children()) addShown(addShown, column);
  }
  // The rows of feature buttons at the foot, which a name that meets them rises above.
  std::vector<Rect> rows;
  const auto addRow = [&rows](const Handle<Node>& row) {
    if (!row || !row->activeInTree()) return;
    for (const Handle<Node>& button : row->children()) {
      if (button->activeInTree()) rows.push_back(button->screenBox());
    }
  };
  addRow(hud.functionSecondList);
  addRow(hud.find("AnchorBottomRight/functionFirstList"));
  // So do the controls at the foot of the left side, beneath the notices: the ways to the maps and the chat line.
  if (const Handle<Node> left = hud.find("AnchorBottomLeft")) {
    for (const Handle<Node>& control : left->children()) {
      const bool isNotices = control->name() == "pushMessageList" || control->name() == "pushMoreBt";
      if (!isNotices && control->activeInTree()) rows.push_back(control->screenBox());
    }
  }
  // The toggle beside the upper row stays where it was when it hides the row, and a name rises above it alone.
  if (const Handle<Node> toggle = hud.find("AnchorBottomRight/moreBt"); toggle && toggle->activeInTree()) {
    rows.push_back(toggle->screenBox());
  }
  // The buttons that fan out under a chosen building would lie over its name and its neighbours': they rise above
  // them too, onto their buildings, and come down again once the fan is put away.
  const std::size_t footRows = rows.size();
  addRow(movePanel->find("buildButtonList/buildButtonGrid"));
  const std::vector<Rect> fan(rows.begin() + static_cast<std::ptrdiff_t>(footRows), rows.end());
  // So do the countdowns of running upgrades, which stand above their buildings, where the name of a neighbour above
  // lies: it rises above them onto its own building.
  for (const Handle<Node>& site : movePanel->children()) {
    const Handle<Node> countdown = site->find("lvUpBox");
    if (countdown && countdown->activeInTree()) rows.push_back(shownOnScreen(*countdown));
  }
  const float width = stage().screen().pixels.x;

  std::vector<std::pair<Handle<Node>, Rect>> plates = namePlates(*movePanel);

  for (const Handle<Node>& site : movePanel->children()) {
    const Handle<Node> name = nameOnGround(*site);
    if (!name) continue;
    const std::vector<Handle<Node>> companions = companionsOf(*site);
    auto stepped = std::ranges::find(namesStepped, name, &SteppedName::name);
    const Vec2 home = name->position() - (stepped == namesStepped.end() ? Vec2(0) : stepped->step);
    Rect plate = plateOnScreen(*name, companions);
    if (stepped != namesStepped.end()) {
      const Vec2 back = site->toScreen().apply(home) - site->toScreen().apply(name->position());
      plate = {plate.min + back, plate.max + back};
    }
    float aside = 0;
    float rise = 0;
    if (name->activeInTree()) {
      const Handle<Node> building = pictureOf(*site);
      const Rect picture = (building ? building : site)->screenBox();
      const auto staysOver = [&](float by) {
        if (!building) return plate.max.x + by > picture.min.x && plate.min.x + by < picture.max.x;
        const float centre = plate.centre().x + by;
        return centre >= picture.min.x && centre <= picture.max.x;
      };
      for (const Rect& column : columns) {
        if (!plate.overlaps(column)) continue;
        aside = column.centre().x < width / 2 ? std::max(aside, column.max.x + kGap - plate.min.x)
                                              : std::min(aside, column.min.x - kGap - plate.max.x);
      }
      if (aside != 0) aside = shortOfOthers(plates, name, plate, aside, kGap);
      if (!staysOver(aside)) aside = 0;
      aside += wholeOrOff(plate.min.x + aside, plate.max.x + aside, width,
                          [&](float onto) { return staysOver(aside + onto); });
      // A name that rises onto the button that builds or unlocks a site yet empty, above it, or onto the countdown of
      // its building's running upgrade, rises above that too. So does one that a column still covers where it may step
      // no farther aside, as a notice at the foot of the left side over a building that a glide has carried there.
      std::vector<Rect> over = rows;
      over.insert(over.end(), columns.begin(), columns.end());
      if (!over.empty()) {
        for (const std::string_view button : {"unlockBt", "lockBt", "lvUpBox"}) {
          const Handle<Node> shown = site->find(button);
          if (shown && shown->activeInTree()) over.push_back(shownOnScreen(*shown));
        }
      }
      const float besideAside = aside;
      const Rect beside{plate.min + Vec2(aside, 0), plate.max + Vec2(aside, 0)};
      const auto under = [&](const Rect& row) { return beside.overlaps(row); };
      if (std::ranges::any_of(rows, under) || std::ranges::any_of(columns, under))
        rise = riseAboveRows(over, beside, kGap);
      if (building) {
        const float middle = plate.centre().y + rise;
        if (middle < picture.min.y || middle > picture.max.y) rise = 0;
      }
      // A name that has risen onto its own building's resource bubble, as above the fan of a neighbour's buttons, steps
      // aside of it, the way away from it, as far as it stays over its building, short of other names and clear of
      // what it rose above.
      const Handle<Node> bubble = site->find("pickUpBox");
      if (rise != 0 && bubble && bubble->activeInTree()) {
        const Rect risen{beside.min + Vec2(0, rise), beside.max + Vec2(0, rise)};
        const Rect own = bobbing(*bubble);
        if (risen.overlaps(own)) {
          float away =
              own.centre().x < risen.centre().x ? own.max.x + kGap - risen.min.x : own.min.x - kGap - risen.max.x;
          away = shortOfOthers(plates, name, risen, away, kGap);
          const Rect moved{risen.min + Vec2(away, 0), risen.max + Vec2(away, 0)};
          const auto meets = [&](const Rect& other) { return moved.overlaps(other); };
          if (!meets(own) && std::ranges::none_of(over, meets) && staysOver(aside + away)) aside += away;
        }
      }
      // Nor does a name rise onto another's: there it keeps its place, as under a column.
      if (rise != 0) {
        const Rect risen{plate.min + Vec2(aside, rise), plate.max + Vec2(aside, rise)};
        const auto onOther = [&](const auto& other) { return other.first != name && risen.overlaps(other.second); };
        if (std::ranges::any_of(plates, onOther)) {
          aside = besideAside;
          rise = 0;
        }
      }
      // A name that cannot rise above the fan, as one beneath its building's own countdown, and that the fan's lower
      // edge covers no deeper than the name is high, comes down beneath the fan instead, where that leaves it on
      // nothing else.
      if (rise == 0) {
        const Rect still{plate.min + Vec2(aside, 0), plate.max + Vec2(aside, 0)};
        const float sink = sinkBelowFan(fan, still, kGap);
        const Rect sunk{still.min + Vec2(0, sink), still.max + Vec2(0, sink)};
        const auto meets = [&](const Rect& other) { return sunk.overlaps(other); };
        const auto onOther = [&](const auto& other) { return other.first != name && meets(other.second); };
        const Handle<Node> bubble = site->find("pickUpBox");
        if (sink > 0 && std::ranges::none_of(over, meets) && std::ranges::none_of(plates, onOther) &&
            !(bubble && bubble->activeInTree() && meets(bobbing(*bubble))) && sunk.max.y <= stage().screen().pixels.y) {
          rise = sink;
        }
      }
    }
    const Vec2 by(aside, rise);
    const Vec2 step = by == Vec2(0) ? Vec2(0) : site->fromScreen(site->toScreen().apply(home) + by) - home;
    if (stepped == namesStepped.end()) {
      if (by == Vec2(0)) continue;
      stepped = namesStepped.insert(namesStepped.end(), {name, Vec2(0)});
    }
    if (step == stepped->step) continue;
    name->setPosition(home + step);
    for (const Handle<Node>& companion : companions)
      companion->setPosition(companion->position() + step - stepped->step);
    stepped->step = step;
    if (const auto mine = std::ranges::find(plates, name, &std::pair<Handle<Node>, Rect>::first);
        mine != plates.end()) {
      mine->second = plateOnScreen(*name, companions);
    }
  }
}

// The names with what hangs by them, which weigh as text; the countdowns of running upgrades, which show a figure too;
// and the controls beside them: the resource bubbles, the buttons of sites yet empty and the fan of a chosen building.
std::vector<InPlay> CityWin::inPlayOnGround() const {
  std::vector<InPlay> found;
  if (!node().activeInTree()) return found;
  for (const Handle<Node>& site : movePanel->children()) {
    if (!site->activeInTree()) continue;
    if (const Handle<Node> name = nameOnGround(*site); name && name->activeInTree())
      found.push_back({plateOnScreen(*name, companionsOf(*site)), kReadWeight});
    for (const auto& [part, weight] : {std::pair{"lvUpBox", kReadWeight}, std::pair{"pickUpBox", kControlWeight},
                                       std::pair{"unlockBt", kControlWeight}, std::pair{"lockBt", kControlWeight}}) {
      const Handle<Node> shown = site->find(part);
      if (shown && shown->activeInTree()) found.push_back({shownOnScreen(*shown), weight});
    }
  }
  if (const Handle<Node> fan = movePanel->find("buildButtonList/buildButtonGrid"); fan && fan->activeInTree()) {
    for (const Handle<Node>& button : fan->children()) {
      if (button->activeInTree()) found.push_back({button->screenBox(), kControlWeight});
    }
  }
  return found;
}

// The ground keeps its distance from the foot of the screen, where the HUD's rows of buttons stand, as on a screen of
// the design's shape: there the lowest buildings and their names stand above the rows. A narrower screen, which has
// more height, shows more of the ground above, until the towers' ring would come in at the top, where the HUD's upper
// rows would cover its names or the screen's edge cut them. Before it does, the ground rises, so that its lowest names
// stand above the rows at the foot and the ring's names stay above the screen, and it moves a little to the left, where
// the names on its right would come under the HUD's column of buttons. A screen taller still shows the ring whole.
// It is weighed again only at the moments that `framedFor` names, and never under the player's finger: a change of size
// during a drag or a pinch waits for it to end.
void CityWin::keepGroundAboveFoot() {
  const Vec2 screen = stage().screen().size;
  if (screen == framedFor) return;
  if (buildPanel->isDragging() || PinchZoom::isPinching()) return;
  framedFor = screen;
  Vec2 shift = groundShiftFor(screen.y);
  shift.x += sideShiftFor(screen.x, shift);
  if (shift == groundShift) return;
  movePanel->setPosition(movePanel->position() + shift - groundShift);
  groundShift = shift;
}

Vec2 CityWin::groundShiftFor(float height) const {
  // The height of the HUD's rows at the top of the screen, and how far the ground moves clear of the column at the
  // right, with room to spare.
  constexpr float kTopRows = 184;
  constexpr float kClearOfColumn = 24;

  // The lowest edge of the buildings' names, and the highest row of the ring's.
  float lowest = std::numeric_limits<float>::max();
  Rect ring{Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Handle<Node>& site : movePanel->children()) {
    const Handle<Node> name = site->find("buildName");
    if (!name) continue;
    const Vec2 place = site->position() + name->position();
    const Rect plate{name->box().min + place, name->box().max + place};
    if (site->name().starts_with("fortress")) {
      if (plate.min.y > ring.min.y) ring = plate;
    } else if (site->active()) {
      lowest = std::min(lowest, plate.min.y);
    }
  }

  // Where the screen's top falls on the ground, with the ground's foot kept as on the design's shape.
  const float kept = std::max(0.0F, height - Screen::kDesignSize.y) / 2;
  const float top = kBaseCentre.y + kept + height / 2;
  if (top <= ring.min.y - kEdge || top >= ring.max.y + kTopRows) return Vec2(0, -kept);
  const float foot = std::min(lowest - kFootRows, ring.min.y - kEdge - height);
  return Vec2(-kClearOfColumn, kBaseCentre.y - height / 2 - foot);
}

// The ground runs on beyond the sides of the screen, and a name on it shows whole or not at all: one that the screen's
// edge would cut, as a wider screen than the design's brings the Market's in at the left, moves the ground aside as
// far as it must to show it whole or take it off the screen, whichever is nearer, and no farther. The ground is
// weighed as the base first frames it, with its names in their own places, so the framing at one size of the screen
// is the same whatever sizes it had before and wherever the player has panned.
float CityWin::sideShiftFor(float width, Vec2 shift) const {
  constexpr float kFarthest = 48;
  const float edge = width / 2;
  const Vec2 offset = shift - kBaseCentre;

  // The names' texts, from the middle of the screen; those above or below the screen do not count.
  std::vector<Vec2> spans;
  const float height = stage().screen().size.y;
  for (const Handle<Node>& site : movePanel->children()) {
    const Handle<Node> name = nameOnGround(*site);
    if (!name || !name->activeInTree()) continue;
    const Handle<Label> text = name->component<Label>();
    if (!text || text->text().empty()) continue;
    const auto stepped = std::ranges::find(namesStepped, name, &SteppedName::name);
    const Vec2 place =
        site->position() + name->position() - (stepped == namesStepped.end() ? Vec2(0) : stepped->step) + offset;
    const Rect box = text->textBox();
    if (place.y + box.max.y < -height / 2 || place.y + box.min.y > height / 2) continue;
    spans.emplace_back(place.x + box.min.x, place.x + box.max.x);
  }

  const auto cutAt = [&spans, edge](float aside) {
    return std::ranges::any_of(spans, [&](Vec2 span) {
      const float from = span.x + aside;
      const float to = span.y + aside;
      return (from < -edge && to > -edge) || (from < edge && to > edge);
    });
  };
  if (!cutAt(0)) return 0;
  // The ways that would set one end of a name just past an edge, nearest first.
  constexpr float kPast = 0.25F;
  std::vector<float> asides;
  for (const Vec2 span : spans) {
    for (const float side : {-edge, edge}) {
      asides.push_back(side - span.y - kPast);
      asides.push_back(side - span.x + kPast);
    }
  }
  std::ranges::sort(asides, {}, [](float aside) { return std::abs(aside); });
  for (const float aside : asides) {
    if (std::abs(aside) > kFarthest) break;
    if (!cutAt(aside)) return aside;
  }
  return 0;
}

// A glide to a place on the ground brings it to the middle of the screen across. Up and down, it moves the ground from
// the height at which the base opens, where the names of its lowest buildings stand above the HUD's rows at the foot,
// only as far as the place must rise to stand there itself, with what hangs below it, as the fan of a low building's
// buttons: a glide to a building high on the base that centred it would carry the names beneath it under the rows, as
// the Observatory's carried the Particle Store's. A place whose picture lies beyond the top of the screen at that
// height, as a tower of the ring's upper arc, comes to the middle of the screen.
Vec2 CityWin::glideTarget(const Node& place, float below) const {
  const float scale = newScaleSize;
  const Vec2 centred = -place.position() * scale;
  const Screen& screen = stage().screen();
  const float home = (groundShift.y - kBaseCentre.y) * scale;
  const Handle<Node> picture = pictureOf(place);
  const float above = (place.toScreen().origin.y - shownOnScreen(picture ? *picture : place).min.y) / screen.scale;
  if (home - centred.y + above > screen.size.y / 2) return centred;
  const float risen = kFootRows + kEdge - screen.size.y / 2 + below + centred.y;
  return {centred.x, std::max(home, risen)};
}

void CityWin::followZoom() {
  if (!isGoMaping) newScaleSize = zoom.follow(newScaleSize);
  applyZoom();

  const bool mayPan = !PinchZoom::isPinching();
  dragLayer->setActive(mayPan);
  buildPanel->setEnabled(mayPan);
}

void CityWin::applyZoom() {
  const float change = newScaleSize / movePanel->scale().x;
  if (change == 1) return;
  movePanel->setScale(newScaleSize);
  buildButtonList->setScale(1 / newScaleSize);
  // What is in the middle of the screen stays there.
  movePanel->setPosition(movePanel->position() * change);
  buildPanel->setPosition(buildPanel->position() * change);
}

}  // namespace pelundo
