#include "ui/layout/scroll_parts.h"

namespace pelundo::layout {
namespace {

std::string takeLastStep(std::string& path) {
  const size_t slash = path.rfind('/');
  std::string step = path.substr(slash + 1);
  path.erase(slash);
  return step;
}

bool hasSeveralSteps(const std::string& path) { return words(path, '/').size() > 1; }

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
  // The scroll indicator runs beside the rows, in the padding of whatever holds the list: that of the view that holds
  // the grid, or of the clip where the grid is the view itself. A text is read clear of the edge already.
  const bool keepsRoomForIndicator = direction == "down" && (hasSeveralSteps(path) || view.tag != "Label");
  if (keepsRoomForIndicator && !clip.has("margin")) set(clip, "margin", "0 0 -8 0");
  if (hasSeveralSteps(path)) {
    view = Element{"Stack", clip.source, {}, {std::move(view)}};
    set(view, "name", takeLastStep(path));
    set(view, "size", "fill");
    set(view, "flow", "column");
    if (keepsRoomForIndicator) set(view, "pad", "0 0 8 0");
  } else if (keepsRoomForIndicator) {
    set(clip, "pad", "0 0 8 0");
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
