#include "ui/layout/scroll_parts.h"

#include <algorithm>
#include <string>

namespace pelundo::layout {
namespace {

std::string takeLastStep(std::string& path) {
  const size_t slash = path.rfind('/');
  std::string step = path.substr(slash + 1);
  path.erase(slash);
  return step;
}

bool hasSeveralSteps(const std::string& path) { return words(path, '/').size() > 1; }

/// The room beside a list, or below a sideways one, that its scroll bar runs in.
constexpr int kIndicatorRoom = 8;

bool isWholeNumber(const std::string& text) {
  return !text.empty() && text.size() < 6 &&
         std::ranges::all_of(text, [](char each) { return each >= '0' && each <= '9'; });
}

void splitScroll(Element& clip) {
  std::string path = clip.required("path");
  if (!hasSeveralSteps(path) || clip.children.size() != 1) {
    throw LayoutError(clip.source, "a list needs a path such as \"listBox/listGridBox/list\"");
  }
  const auto set = [&](Element& element, const char* name, std::string value) {
    element.set({name, std::move(value), clip.source});
  };
  const std::string direction = clip.has("direction") ? clip.take("direction") : "down";
  Element view = std::move(clip.children.front());
  set(view, "name", takeLastStep(path));
  set(view, "pivot", "top");
  if (view.tag != "Label") set(view, "size", "fill");
  // The scroll indicator runs beside the rows, or below the cells of a list read sideways, where they show their
  // counts, in the padding of whatever holds the list: that of the view that holds the grid, or of the clip where the
  // grid is the view itself. The clip reaches past its place by as much, so the rows keep their room. A text is read
  // clear of the edge already.
  const bool readsDown = direction == "down";
  const bool keepsRoomForIndicator =
      (readsDown || direction == "right") && (hasSeveralSteps(path) || view.tag != "Label");
  const std::string room = readsDown ? "0 0 8 0" : "0 0 0 8";
  if (keepsRoomForIndicator && !clip.has("margin")) set(clip, "margin", readsDown ? "0 0 -8 0" : "0 0 0 -8");
  // A column does not stretch a box of a set height by its margin: such a sideways list is the taller by the room.
  if (keepsRoomForIndicator && !readsDown && isWholeNumber(clip.text("height"))) {
    set(clip, "height", std::to_string(std::stoi(clip.text("height")) + kIndicatorRoom));
  }
  if (hasSeveralSteps(path)) {
    view = Element{"Stack", clip.source, {}, {std::move(view)}};
    set(view, "name", takeLastStep(path));
    set(view, "size", "fill");
    set(view, "flow", "column");
    if (keepsRoomForIndicator) set(view, "pad", room);
  } else if (keepsRoomForIndicator) {
    set(clip, "pad", room);
  }
  set(view, "scroll", direction);
  if (clip.has("empty")) set(view, "empty", clip.take("empty"));
  // A scroll view rests at its parent's origin.
  set(view, "pivot", "top");
  set(clip, "pivot", "top");
  set(clip, "path", path);
  set(clip, "flow", "column");
  set(clip, "clip", "true");
  clip.tag = "Panel";
  clip.children = {std::move(view)};
}

}  // namespace

void splitScrolls(Element& element) {
  if (element.tag == "Scroll") splitScroll(element);
  for (Element& child : element.children) splitScrolls(child);
}

}  // namespace pelundo::layout
