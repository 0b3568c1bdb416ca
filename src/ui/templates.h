#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/callback.h"
#include "support/handle.h"

namespace pelundo {
class Node;
}
namespace pelundo::layout {
struct Element;
class Building;
}  // namespace pelundo::layout

/// Node trees by name: windows, list rows, scenes, map objects and effects. See docs/layouts.md.
/// A template is built from its layout on first use; after that, making one is a copy.
namespace pelundo::templates {

/// A new copy as the last child of `parent`, named after its template. Throws when the template is missing or faulty.
Handle<Node> make(std::string_view name, Node& parent);

bool exists(std::string_view name);

/// Where a template is written, and what its root is written as: "Dialog", "Card", or the name of a component.
struct Origin {
  std::string file;
  int line = 0;
  std::string kind;
};
/// Throws when there is no such template.
Origin originOf(std::string_view name);

/// Builds the template ahead of its first use.
void preload(std::string_view name);

/// A template written out in full, with its components, repeats and styles resolved, and not yet laid out: the half of
/// building one that touches no node.
struct Expansion {
  std::string name;
  /// The elements that it holds, which the time that laying it out takes grows with.
  int elements = 0;
  std::shared_ptr<layout::Element> tree;
};
/// Writes the template out. Any thread may do so, beside the main one, while no layouts are being added. Throws when
/// the template is missing or faulty.
Expansion expand(std::string_view name);
/// Lays out what `expand` gave, a step at a time, so that a large template is spread over frames. Once done it keeps
/// it, as `preload` does, unless the template was built meanwhile or what was built has been dropped since it started.
class Preloading {
 public:
  explicit Preloading(Expansion expansion);
  ~Preloading();
  Preloading(const Preloading&) = delete;
  Preloading& operator=(const Preloading&) = delete;

  /// Takes the next step, and tells whether more remain. Throws when the template is faulty.
  bool step();

 private:
  std::string name_;
  std::unique_ptr<layout::Building> building_;
  int generation_;
};
/// Whether the template has been built, and not dropped since.
bool isBuilt(std::string_view name);

/// Gets the template ready and tells `done` on a later frame whether `make` will succeed.
void load(std::string_view name, Callback<bool> done);

/// Every template, sorted; a family of templates is stood for by its examples.
std::vector<std::string> names();

/// Sets how the English wording of layouts becomes the player's language, and drops what was built before.
void setTranslator(std::function<std::string(const std::string& english, const std::string& context)> translate);
/// Drops what was built, as is needed after a change of language. Copies in use stay as they are.
void dropPrototypes();

/// Adds layouts from memory, beside those of the asset folder. `file` is what its faults are reported under.
void add(std::string_view xml, const std::string& file);

/// The places in a template where content does not fit its box, as "file:line: reason".
std::vector<std::string> misfits(std::string_view name);

/// Makes templates show their "sample" attributes, for looking at a layout without the code that fills it.
void showSamples(bool show);

}  // namespace pelundo::templates
