// What a player sees and hears.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "app/base_ui.h"
#include "app/registry.h"
#include "app/windows.h"
#include "config/language.h"
#include "engine/panel.h"
#include "engine/scenes.h"
#include "engine/sound.h"
#include "engine/stage.h"
#include "pilot/commands.h"
#include "pilot/sight.h"
#include "platform/text.h"
#include "support/numbers.h"
#include "support/strings.h"
#include "ui/backing.h"
#include "ui/screen_audit.h"
#include "ui/widgets.h"

namespace pelundo::pilot {
namespace {

/// What is only transparent may be about to fade in, or be a closed window that still counts as open.
constexpr double kStayGoneSeconds = 0.25;

/// Waits until one of the nodes at the path has nothing wrong with it.
void awaitOne(Pilot& pilot, const std::string& path, const std::function<std::string(Node&)>& whatIsWrong) {
  pilot.waitWhile([&] {
    std::string reasons;
    for (Node* node : findNodes(path)) {
      const std::string wrong = whatIsWrong(*node);
      if (wrong.empty()) return wrong;
      reasons += concat(reasons.empty() ? "" : "\n  ", nameOf(*node), " ", wrong);
    }
    return reasons.empty() ? explainAbsence(path) : reasons;
  });
}

void see(Pilot& pilot, Arguments& arguments) {
  const std::string path = arguments.word();
  const std::string text = arguments.rest();
  awaitOne(pilot, path,
           [&](Node& node) { return text.empty() || holdsText(node, text) ? "" : "says " + listOf(textsOf(node)); });
}

void reads(Pilot& pilot, Arguments& arguments) {
  const std::string path = arguments.word();
  const std::string text = arguments.rest();
  awaitOne(pilot, path, [&](Node& node) {
    const std::vector<std::string> texts = textsOf(node);
    return (text.empty() && texts.empty()) || std::ranges::count(texts, text) > 0 ? "" : "says " + listOf(texts);
  });
}

void sprite(Pilot& pilot, Arguments& arguments) {
  const std::string path = arguments.word();
  const std::string name = arguments.word();
  awaitOne(pilot, path, [&](Node& node) {
    std::vector<std::string> names;
    for (const Handle<Sprite>& each : node.componentsBelow<Sprite>()) {
      if (each->activeAndEnabled()) names.push_back(each->spriteName());
    }
    return std::ranges::count(names, name) > 0 ? "" : "shows " + listOf(names);
  });
}

void enabled(Pilot& pilot, Arguments& arguments) {
  awaitOne(pilot, arguments.word(), [](Node& node) { return node.responsive ? "" : "is disabled"; });
}

void disabled(Pilot& pilot, Arguments& arguments) {
  awaitOne(pilot, arguments.word(), [](Node& node) { return node.responsive ? "is enabled" : ""; });
}

/// What a panel that clips the node leaves of a part of the screen.
Rect clippedFor(const Node& node, Rect part) {
  for (const Node* above = &node; above; above = above->parent().get()) {
    if (const Handle<Panel> panel = above->component<Panel>(); panel && panel->clips) {
      part = part.intersected(above->screenBox());
    }
  }
  return part;
}

/// Where a widget of the node draws, in its own space: a label its text and the plate behind it, a picture the larger
/// of its looks without the clear margin that its fit leaves in its box, as around a building on the base's ground.
std::optional<Rect> drawnPartOf(const Node& node) {
  if (const Handle<Label> label = node.component<Label>(); label && !label->plainText().empty()) {
    const Handle<Backing> plate = node.component<Backing>();
    return plate ? label->textBox().united(plate->frame()) : label->textBox();
  }
  if (const Handle<Sprite> sprite = node.component<Sprite>(); sprite && (sprite->picture() || sprite->solid)) {
    return sprite->drawnBoxOfLooks();
  }
  if (node.component<Input>()) return node.box();
  return std::nullopt;
}

/// The parts of the screen in which the player sees the node: where it draws, as a label its text and plate, a picture
/// the part that its looks draw, and else its box; and where each shown node below it draws, such as the caption of a
/// button or an icon in its picture's clear margin.
std::vector<std::pair<const Node*, Rect>> seenPartsOf(const Node& node) {
  std::vector<std::pair<const Node*, Rect>> parts;
  const auto add = [&](const Node& each, const Rect& part) {
    const Rect seen = clippedFor(each, each.toScreen().apply(part));
    if (!seen.empty()) parts.emplace_back(&each, seen);
  };
  add(node, drawnPartOf(node).value_or(node.box()));
  const std::function<void(const Node&)> addBelow = [&](const Node& above) {
    for (int index = 0; index < above.childCount(); ++index) {
      const Node& child = *above.child(index);
      if (!child.active() || child.alpha() <= 0) continue;
      if (const std::optional<Rect> drawn = drawnPartOf(child)) add(child, *drawn);
      addBelow(child);
    }
  };
  addBelow(node);
  return parts;
}

/// A place on the screen, as the failures name it: "x,y to x,y".
std::string placeOf(const Rect& box) {
  return fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", box.min.x, box.min.y, box.max.x, box.max.y);
}

/// No shown node at one path covers one at the other on screen, where a panel that clips them leaves them in sight.
/// One path given twice checks the nodes that it finds against each other, as the names on the base's ground.
/// A failure names the last overlap seen, with both places, even where one of them has gone by the end of the wait,
/// as a notice that fades out.
void apart(Pilot& pilot, Arguments& arguments) {
  const std::string first = arguments.word();
  const std::string second = arguments.word();
  std::string overlap;
  pilot.waitWhile([&] {
    const std::vector<Node*> ones = findNodes(first);
    const std::vector<Node*> others = findNodes(second);
    if (ones.empty() || others.empty()) {
      const std::string absence = explainAbsence(ones.empty() ? first : second);
      return overlap.empty() ? absence : concat(overlap, ", and then ", absence);
    }
    std::vector<std::vector<std::pair<const Node*, Rect>>> otherParts;
    for (const Node* other : others) otherParts.push_back(seenPartsOf(*other));
    for (const Node* one : ones) {
      const std::vector<std::pair<const Node*, Rect>> oneParts = seenPartsOf(*one);
      for (std::size_t index = 0; index < others.size(); ++index) {
        if (others[index] == one) continue;
        for (const auto& [part, place] : oneParts) {
          for (const auto& [otherPart, otherPlace] : otherParts[index]) {
            const Rect shared = place.intersected(otherPlace);
            if (!shared.empty()) {
              overlap = fmt::format("{} at {} covers {} at {} by {:.0f}x{:.0f}", nameOf(*part), placeOf(place),
                                    nameOf(*otherPart), placeOf(otherPlace), shared.width(), shared.height());
              return overlap;
            }
          }
        }
      }
    }
    return std::string();
  });
}

/// Fails while a shown node at the path, or the text of a label, lies where `misplaced` says that it may not, given
/// its box and the screen's.
template <class Misplaced>
void checkPlaces(Pilot& pilot, Arguments& arguments, std::string_view why, Misplaced misplaced,
                 bool withPlate = false) {
  const std::string path = arguments.word();
  pilot.waitWhile([&] {
    const std::vector<Node*> nodes = findNodes(path);
    if (nodes.empty()) return explainAbsence(path);
    const Rect screen{Vec2{0}, stage().screen().pixels};
    for (const Node* node : nodes) {
      const Handle<Label> label = node->component<Label>();
      Rect box = label ? node->toScreen().apply(label->textBox()) : node->screenBox();
      if (const Handle<Backing> plate = node->component<Backing>(); plate && withPlate) {
        box = box.united(node->toScreen().apply(plate->frame()));
      }
      if (misplaced(box, screen)) {
        return concat(nameOf(*node), " lies at ", placeOf(box), why);
      }
    }
    return std::string();
  });
}

/// Every shown node at the path, or the text of a label, lies wholly on the screen.
void onscreen(Pilot& pilot, Arguments& arguments) {
  checkPlaces(pilot, arguments, "", [](const Rect& box, const Rect& screen) { return !screen.contains(box); });
}

/// No shown node at the path, or the text of a label with the frame drawn behind it, is cut by the screen's edge: each
/// lies wholly on the screen or wholly off it, as a name on ground that runs on beyond the screen may.
void uncut(Pilot& pilot, Arguments& arguments) {
  checkPlaces(
      pilot, arguments, ", across the screen's edge",
      [](const Rect& box, const Rect& screen) { return !screen.contains(box) && !screen.intersected(box).empty(); },
      true);
}

/// Where each shown node at the path lies on the screen (a label: its text), in the order that they are found.
std::vector<Rect> placesAt(const std::string& path) {
  std::vector<Rect> places;
  for (const Node* node : findNodes(path)) {
    const Handle<Label> label = node->component<Label>();
    places.push_back(label ? node->toScreen().apply(label->textBox()) : node->screenBox());
  }
  return places;
}

/// The first time that a path is named, notes where its shown nodes lie. Each time after, plays a second of frames and
/// fails at the first that finds one of them moved from the noted place, as a view that slides by itself would.
void still(Pilot& pilot, Arguments& arguments) {
  static std::map<std::string, std::vector<Rect>> noted;
  const std::string path = arguments.word();
  const auto [first, isNew] = noted.try_emplace(path, placesAt(path));
  if (first->second.empty()) fail(explainAbsence(path));
  if (isNew) return;
  const double end = stage().time() + 1;
  while (stage().time() < end) {
    pilot.runFrames(1);
    const std::vector<Rect> now = placesAt(path);
    if (now.size() != first->second.size()) {
      fail(fmt::format("{} shows {} nodes, where it showed {}", path, now.size(), first->second.size()));
    }
    for (std::size_t each = 0; each < now.size(); ++each) {
      const Vec2 moved = now[each].min - first->second[each].min;
      if (moved != Vec2(0)) {
        fail(fmt::format("{} moved by {:.0f},{:.0f} from {:.0f},{:.0f}", path, moved.x, moved.y,
                         first->second[each].min.x, first->second[each].min.y));
      }
    }
  }
}

/// Every shown node at the path is drawn whole: no panel that clips it, such as a sideways list's, cuts any of it off.
void whole(Pilot& pilot, Arguments& arguments) {
  const std::string path = arguments.word();
  pilot.waitWhile([&] {
    const std::vector<Node*> nodes = findNodes(path);
    if (nodes.empty()) return explainAbsence(path);
    for (const Node* node : nodes) {
      const Rect box = node->screenBox();
      const Rect seen = seenBoxOf(*node);
      if (seen.width() < box.width() - 1 || seen.height() < box.height() - 1) {
        return fmt::format("{} shows {:.0f}x{:.0f} of its {:.0f}x{:.0f}", nameOf(*node), seen.width(), seen.height(),
                           box.width(), box.height());
      }
    }
    return std::string();
  });
}

/// How far apart two colours are in lightness, from 1 (alike) to 21 (black on white), as readers of small text need it.
double contrastBetween(const platform::Pixel& one, const platform::Pixel& other) {
  const auto luminance = [](const platform::Pixel& pixel) {
    const auto linear = [](std::uint8_t channel) {
      const double value = channel / 255.0;
      return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel.r) + 0.7152 * linear(pixel.g) + 0.0722 * linear(pixel.b);
  };
  const auto [dark, light] = std::minmax(luminance(one), luminance(other));
  return (light + 0.05) / (dark + 0.05);
}

/// Every shown label at or below the path stands out from the plate that it is written on, by at least the contrast
/// given (4.5 where none is), each line of its text on its own: the plate is the commonest colour just around its
/// text, and a line's ink the pixel within the line that differs most from that.
void contrast(Pilot& pilot, Arguments& arguments) {
  const std::string path = arguments.word();
  const double least = arguments.empty() ? 4.5 : std::stod(arguments.word());
  pilot.waitWhile([&] {
    const std::vector<Node*> nodes = findNodes(path);
    if (nodes.empty()) return explainAbsence(path);
    const platform::Image frame = pilot.frame();
    const Rect screen{Vec2{0}, Vec2{static_cast<float>(frame.width), static_cast<float>(frame.height)}};
    std::string faults;
    for (const Node* node : nodes) {
      for (const Handle<Label>& label : node->componentsBelow<Label>()) {
        if (!label->activeAndEnabled() || label->style().icon || label->plainText().empty()) continue;
        const Rect text = label->node().toScreen().apply(label->textBox()).intersected(screen);
        const Rect around = text.grown(3).intersected(screen);
        if (text.empty()) continue;
        std::map<std::uint32_t, int> counts;
        const auto keyOf = [](const platform::Pixel& pixel) {
          return std::uint32_t{pixel.r} << 16 | std::uint32_t{pixel.g} << 8 | pixel.b;
        };
        std::map<std::uint32_t, platform::Pixel> pixels;
        for (int y = floorToInt(around.min.y); y < floorToInt(around.max.y); ++y) {
          for (int x = floorToInt(around.min.x); x < floorToInt(around.max.x); ++x) {
            if (text.contains(Vec2{x + 0.5F, y + 0.5F})) continue;
            const platform::Pixel& pixel = frame.at(x, y);
            ++counts[keyOf(pixel)];
            pixels[keyOf(pixel)] = pixel;
          }
        }
        if (counts.empty()) continue;
        const auto commonest = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
        const platform::Pixel plate = pixels[commonest->first];
        // Each line on its own: a dark first line must not vouch for a faint second one, such as a price beneath
        // the struck-through one.
        const std::vector<Rect> lines = inkLines(*label);
        for (std::size_t index = 0; index < lines.size(); ++index) {
          const Rect line = label->node().toScreen().apply(lines[index]).intersected(text);
          if (line.empty()) continue;
          double most = 1;
          for (int y = floorToInt(line.min.y); y < floorToInt(line.max.y); ++y) {
            for (int x = floorToInt(line.min.x); x < floorToInt(line.max.x); ++x) {
              most = std::max(most, contrastBetween(frame.at(x, y), plate));
            }
          }
          if (most >= least) continue;
          faults += fmt::format("{}{} \"{}\", line {}, stands out from its plate {:02X}{:02X}{:02X} by {:.1f} to 1",
                                faults.empty() ? "" : "\n  ", nameOf(label->node()), label->plainText(), index + 1,
                                plate.r, plate.g, plate.b, most);
        }
      }
    }
    return faults;
  });
}

/// Waits until no shown label at or below the path has a fault: `fault` names a label's, or gives nothing.
void awaitLabels(Pilot& pilot, const std::string& path, const std::function<std::string(const Label&)>& fault) {
  pilot.waitWhile([&] {
    const std::vector<Node*> nodes = findNodes(path);
    if (nodes.empty()) return explainAbsence(path);
    std::string faults;
    for (const Node* node : nodes) {
      for (const Handle<Label>& label : node->componentsBelow<Label>()) {
        if (!label->activeAndEnabled()) continue;
        const std::string found = fault(*label);
        if (found.empty()) continue;
        faults += fmt::format("{}{} \"{}\" {}", faults.empty() ? "" : "\n  ", nameOf(label->node()), label->plainText(),
                              found);
      }
    }
    return faults;
  });
}

/// Every shown label at or below the path is drawn at its style's full size: none shrank to make its text fit.
void unshrunk(Pilot& pilot, Arguments& arguments) {
  awaitLabels(pilot, arguments.word(), [](const Label& label) {
    const float size = label.shaped().fontSize;
    if (label.style().icon || size >= label.style().size) return std::string();
    return fmt::format("is drawn at {:.0f} of {:.0f}", size, label.style().size);
  });
}

/// Every shown label at or below the path shows all of its text: none is cut short, not even one whose overflow is
/// an ellipsis, which the screen audit lets pass since a name typed by a player may outgrow any box.
void full(Pilot& pilot, Arguments& arguments) {
  awaitLabels(pilot, arguments.word(), [](const Label& label) {
    return label.shaped().cut ? fmt::format("is cut short, {:.0f} px wide where its text wants {:.0f}", label.width(),
                                            std::ceil(label.measure().x))
                              : std::string();
  });
}

/// Every shown label at or below the path is set on at most so many lines: a short name that its language breaks in
/// two, or a sentence that leaves its last word alone on a line, takes more.
void lines(Pilot& pilot, Arguments& arguments) {
  const std::string path = arguments.word();
  const int most = parseInt(arguments.word());
  awaitLabels(pilot, path, [most](const Label& label) {
    const auto taken = std::ssize(label.shaped().lines);
    return taken <= most ? std::string() : fmt::format("takes {} lines", taken);
  });
}

/// The text as a reader compares it: a no-break blank is a blank, and the joiners that keep Chinese words whole are
/// left out.
std::string asCompared(std::string_view text) {
  return replaceAll(replaceAll(std::string(text), "\u00A0", " "), "\u2060", "");
}

/// Every shown label at or below the path that holds the words sets them on one line, as a name of two words
/// («게임 서버») that a break would cut in two; at least one label holds them.
void together(Pilot& pilot, Arguments& arguments) {
  const std::string path = arguments.word();
  const std::string words = arguments.rest();
  bool isHeld = false;
  awaitLabels(pilot, path, [&](const Label& label) {
    const std::string text = label.plainText();
    if (asCompared(text).find(words) == std::string::npos) return std::string();
    isHeld = true;
    for (const auto& line : label.shaped().lines) {
      const auto end = std::min<std::size_t>(line.endByte, text.size());
      if (line.firstByte < std::ssize(text) &&
          asCompared(text.substr(line.firstByte, end - line.firstByte)).find(words) != std::string::npos) {
        return std::string();
      }
    }
    return fmt::format("breaks \"{}\" across its lines", words);
  });
  if (!isHeld) fail(concat("no label at ", path, " holds \"", words, "\""));
}

/// Whether a line's text holds a single word: no blank, not even a no-break one, and no letter of a script that is
/// written without blanks, whose every line would count as one word. Korean puts blanks between its words, as the
/// alphabets do.
bool holdsOneWord(std::string_view line) {
  constexpr char32_t kNoBreakSpace = 0xA0;
  constexpr char32_t kFirstUnspacedScript = 0x2E80;  // CJK radicals, kana and ideographs come after
  const auto isHangul = [](char32_t letter) {
    return (letter >= 0x3130 && letter <= 0x318F) || (letter >= 0xAC00 && letter <= 0xD7AF);
  };
  for (std::size_t at = 0; at < line.size();) {
    const char32_t character = nextCharacter(line, at);
    if (character == ' ' || character == kNoBreakSpace || (character >= kFirstUnspacedScript && !isHangul(character))) {
      return false;
    }
  }
  return true;
}

/// No shown label at or below the path that wraps leaves one word alone on the last line of any of its paragraphs,
/// where a reader takes it for a stray: a number, a count such as "(1/3)" or the end of a sentence. A line that a line
/// break begins is a paragraph of its own.
void alone(Pilot& pilot, Arguments& arguments) {
  awaitLabels(pilot, arguments.word(), [](const Label& label) {
    const auto& lines = label.shaped().lines;
    const std::string text = label.plainText();
    const auto begins = [&](std::size_t index) {
      const int first = lines[index].firstByte;
      return first == 0 || first > std::ssize(text) || text[first - 1] == '\n';
    };
    for (std::size_t index = 1; index < lines.size(); ++index) {
      const auto& line = lines[index];
      if (begins(index) || (index + 1 < lines.size() && !begins(index + 1)) || line.endByte > std::ssize(text)) {
        continue;
      }
      const std::string_view words =
          trimmedView(std::string_view(text).substr(line.firstByte, line.endByte - line.firstByte));
      if (!words.empty() && holdsOneWord(words)) {
        return fmt::format("leaves \"{}\" alone on a paragraph's last line", words);
      }
    }
    return std::string();
  });
}

void count(Pilot& pilot, Arguments& arguments) {
  const std::string path = arguments.word();
  const int wanted = parseInt(arguments.word());
  pilot.waitWhile([&] {
    const auto found = std::ssize(findNodes(path));
    return found == wanted ? "" : found == 0 ? explainAbsence(path) : concat("there are ", found);
  });
}

void gone(Pilot& pilot, Arguments& arguments) {
  const std::string path = arguments.word();
  const std::string text = arguments.rest();
  const auto leftOver = [&](Among among) {
    for (const Node* node : findNodes(path, among)) {
      if (text.empty() || holdsText(*node, text))
        return concat(nameOf(*node), " is still there; it says ", listOf(textsOf(*node)));
    }
    return std::string();
  };
  pilot.waitWhile([&] {
    if (leftOver(Among::Shown).empty() && !leftOver(Among::Active).empty()) pilot.runFor(kStayGoneSeconds);
    return leftOver(Among::Shown);
  });
}

void heard(Pilot& pilot, Arguments& arguments) {
  const std::string name = arguments.word();
  pilot.waitWhile([&] {
    const std::vector<std::string> latestFirst(sound::played().rbegin(), sound::played().rend());
    return std::ranges::count(latestFirst, name) > 0 ? "" : "the latest sounds were " + listOf(latestFirst);
  });
}

void browsed(Pilot& pilot, Arguments& arguments) {
  const std::string text = arguments.rest();
  pilot.waitWhile([&] {
    const bool found = std::ranges::any_of(pilot.openedUrls, [&](const auto& url) { return contains(url, text); });
    return found ? "" : "the browser was given " + listOf(pilot.openedUrls);
  });
}

void tree(Pilot& pilot, Arguments& arguments) {
  pilot.runFrames(1);
  for (Node* node : arguments.empty() ? std::vector{&stage().root()} : awaitNodes(pilot, arguments.word())) {
    pilot.out() << describeTree(*node);
  }
}

void shot(Pilot& pilot, Arguments& arguments) {
  const std::string name = arguments.word();
  if (contains(name, "/")) fail("a screenshot's name cannot hold a \"/\"");
  pilot.takeShot(name);
  // A finding may hold in one language alone, and the journeys of several languages share the script.
  for (const std::string& finding : auditScreen(stage()))
    pilot.object(concat(finding, " (in ", Common::languageKey, ")"));
}

/// The view of a scene that always opens the same way leaves the text on its ground readable beneath the HUD.
void readable(Pilot& pilot, Arguments&) {
  pilot.runFrames(1);
  for (std::string& finding : auditScreen(stage(), Ground::MustBeReadable)) {
    if (contains(finding, " lies under ")) pilot.object(std::move(finding));
  }
}

void allow(Pilot& pilot, Arguments& arguments) {
  if (arguments.empty()) fail("say which fault is allowed");
  pilot.allowedFaults.push_back(arguments.rest());
}

/// The boxes inside the window that stay when their close control is pressed, as the back key presses it. Each is
/// shown on its own, as its window would show it, and boxes inside hidden parts or without a way out are left alone.
std::vector<std::string> boxesThatStay(Pilot& pilot, WindowBase& window) {
  std::vector<std::string> stay;
  for (const Handle<Panel>& panel : window.node().componentsBelow<Panel>()) {
    Node& box = panel->node();
    if (panel->closer.empty() || &box == &window.node() || !box.parent()->activeInTree() || box.activeInTree()) {
      continue;
    }
    box.setActive(true);
    pilot.runFrames(1);
    const Handle<Node> closer = box.find(panel->closer);
    if (closer && closer->activeInTree() && closer->responsive) {
      closer->click();
      pilot.runFrames(2);
      // Some close the whole window, which may take a moment to go.
      const auto* ui = dynamic_cast<const BaseUI*>(&window);
      if ((ui && ui->isClosing()) || !window.node().activeInTree()) break;
      if (panel && panel->node().activeInTree()) stay.push_back(nameOf(box));
    }
    if (panel) panel->node().setActive(false);
  }
  return stay;
}

/// `closers`: opens every window that is not open over the scene, in turn, and presses the close control of each box
/// inside it. Fails, naming them, when boxes stay.
void closers(Pilot& pilot, Arguments&) {
  const std::string scene = stage().scenes().currentName();
  const auto present = openWindowNodes();
  std::vector<std::string> stay;
  for (const std::string& name : registeredWindows()) {
    if (stage().scenes().isDefined(name) || Windows::isOpen(name)) continue;
    openWindow(name);
    awaitQuiet(pilot);
    if (const Handle<WindowBase> window = Windows::find(name); window && window->node().activeInTree()) {
      for (std::string& box : boxesThatStay(pilot, *window)) stay.push_back(std::move(box));
    }
    closeWindowsSince(pilot, present, scene);
    // A box shown without the data that its window would first give it may well fault.
    pilot.pardonFaults();
  }
  if (!stay.empty()) fail(concat("these boxes stay when their close control is pressed: ", listOf(stay)));
}

}  // namespace

std::vector<Node*> awaitNodes(Pilot& pilot, const std::string& path) {
  awaitOne(pilot, path, [](Node&) { return ""; });
  return findNodes(path);
}

std::span<const Command> checkCommands() {
  static constexpr Command kCommands[] = {
      {"see", see},           {"reads", reads},       {"sprite", sprite}, {"apart", apart}, {"onscreen", onscreen},
      {"enabled", enabled},   {"disabled", disabled}, {"count", count},   {"gone", gone},   {"heard", heard},
      {"browsed", browsed},   {"tree", tree},         {"shot", shot},     {"allow", allow}, {"closers", closers},
      {"readable", readable}, {"unshrunk", unshrunk}, {"lines", lines},   {"whole", whole}, {"contrast", contrast},
      {"alone", alone},       {"uncut", uncut},       {"full", full},     {"still", still}, {"together", together},
  };
  return kCommands;
}

}  // namespace pelundo::pilot
