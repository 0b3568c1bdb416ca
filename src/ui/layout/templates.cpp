/*
 * Looks templates up by name in a library of XML layouts, expands and builds each into a prototype
 * node tree, and clones that tree for callers. The library is read from the asset folder on first
 * use, and the prototypes are kept on one shared shelf. A template can be built at once on first
 * request, a moment later through an attached component, or in steps, where the caller expands it
 * first and then calls step until that returns false. Changing the translator or the sample
 * setting empties the shelf, since both go into what is built.
 */
#include "ui/templates.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/component.h"
#include "engine/stage.h"
#include "platform/device.h"
#include "support/files.h"
#include "ui/layout/builder.h"
#include "ui/layout/expander.h"

namespace pelundo::templates {
namespace {

namespace fs = std::filesystem;

void readLayouts(layout::Library& library, const fs::path& assets, const fs::path& within) {
  const fs::path folder = assets / within;
  if (!fs::exists(folder)) return;
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".xml") files.push_back(entry.path());
  }
  // The directory iterator promises no order, so sorting makes the library receive the files in
  // the same order on every machine.
  std::ranges::sort(files);
  for (const fs::path& file : files) {
    // The name begins with "assets" wherever the real folder lies: a/b.xml below the layouts
    // folder becomes "assets/layouts/a/b.xml".
    const std::string name = ("assets" / within / file.lexically_relative(folder)).string();
    library.add(readFile(file), name);
  }
}

/// The layouts as written, and those that the build lays out from the tables.
layout::Library readLayoutFolder() {
  layout::Library library;
  readLayouts(library, platform::device().assetFolder, "layouts");
  readLayouts(library, platform::device().assetFolder, "generated_layouts");
  return library;
}

layout::Library& library() {
  // Read on the first call, and shared from then on, also by add, which puts further templates
  // into this same instance.
  static layout::Library instance = readLayoutFolder();
  return instance;
}

/// The templates built so far, and what they were built with.
struct Shelf {
  // A map keeps references to its entries valid while others are added, so prototypeOf can hand
  // them out until the shelf is cleared.
  std::map<std::string, layout::Prototype, std::less<>> prototypes;
  layout::Translator translate;
  bool withSamples = false;
  /// Counts the times that what was built has been dropped.
  int generation = 0;
};

/// Never freed: at exit, the services that its nodes rely on may be gone already.
Shelf& shelf() {
  static Shelf& instance = *new Shelf;
  return instance;
}

layout::Element expandTemplate(std::string_view name) {
  const std::optional<layout::Library::Template> written = library().findTemplate(name);
  if (!written) fail(fmt::format("there is no template \"{}\"", name));
  return layout::expand(*written, library());
}

const layout::Prototype& keep(std::string_view name, layout::Element expanded) {
  layout::Prototype prototype = layout::build(std::move(expanded), library(), shelf().translate, shelf().withSamples);
  // An entry already there under this name stays, and is the one returned, so references to it
  // remain good.
  return shelf().prototypes.emplace(name, std::move(prototype)).first->second;
}

const layout::Prototype& prototypeOf(std::string_view name) {
  auto& prototypes = shelf().prototypes;
  if (const auto built = prototypes.find(name); built != prototypes.end()) return built->second;
  return keep(name, expandTemplate(name));
}

// The element itself counts too: a leaf gives 1, a root with two leaves gives 3.
int countElements(const layout::Element& element) {
  int count = 1;
  for (const layout::Element& child : element.children) count += countElements(child);
  return count;
}

/// Builds one template on the next frame, and then goes.
class Loader final : public Component {
 public:
  Loader(std::string_view name, Callback<bool> done) : name_(name), done_(std::move(done)) {}

 private:
  void onCreate() override {
    after(Stage::kStepSeconds, [this] {
      detach();
      if (done_) done_(tryPreload());
    });
  }

  bool tryPreload() const {
    // Checked first, so that a missing name is reported as its own fault instead of failing inside
    // the guarded load.
    if (exists(name_)) return guard("loading a template", [this] { preload(name_); });
    reportFault(Fault::MissingTemplate, name_);
    return false;
  }

  std::string name_;
  Callback<bool> done_;
};

}  // namespace

Handle<Node> make(std::string_view name, Node& parent) { return prototypeOf(name).root->cloneInto(parent); }

bool exists(std::string_view name) { return library().hasTemplate(name); }

// Answers from the template as written, so nothing is expanded or built for it.
Origin originOf(std::string_view name) {
  const std::optional<layout::Library::Template> written = library().findTemplate(name);
  if (!written) fail(fmt::format("there is no template \"{}\"", name));
  const layout::Source& source = written->element.source;
  return {.file = source.file, .line = source.line, .kind = written->element.tag};
}

void preload(std::string_view name) { prototypeOf(name); }

Expansion expand(std::string_view name) {
  auto tree = std::make_shared<layout::Element>(expandTemplate(name));
  const int elements = countElements(*tree);
  return {.name = std::string(name), .elements = elements, .tree = std::move(tree)};
}

// The elements are moved out of the shared tree, so an expansion serves for one Preloading only.
// The generation noted here tells step whether the shelf has been dropped since.
Preloading::Preloading(Expansion expansion) : name_(std::move(expansion.name)), generation_(shelf().generation) {
  if (!expansion.tree) fail(fmt::format("the template \"{}\" was not written out", name_));
  building_ =
      std::make_unique<layout::Building>(std::move(*expansion.tree), library(), shelf().translate, shelf().withSamples);
}

// Defaulted here, where layout::Building is a complete type, as deleting one requires.
Preloading::~Preloading() = default;

bool Preloading::step() {
  // Ends early when another caller has built the template meanwhile, or when the shelf was dropped
  // and this tree would carry the old translation or samples. It also keeps take from being called
  // again after the last step.
  if (isBuilt(name_) || shelf().generation != generation_) return false;
  if (building_->step()) return true;
  shelf().prototypes.emplace(name_, building_->take());
  return false;
}

bool isBuilt(std::string_view name) { return shelf().prototypes.contains(name); }

void load(std::string_view name, Callback<bool> done) { stage().root().attach<Loader>(name, std::move(done)); }

std::vector<std::string> names() { return library().templateNames(); }

void setTranslator(std::function<std::string(const std::string&, const std::string&)> translate) {
  shelf().translate = std::move(translate);
  dropPrototypes();
}

void dropPrototypes() {
  shelf().prototypes.clear();
  // Goes up even when the shelf was empty, because a Preloading under way must still notice the
  // change.
  ++shelf().generation;
}

void add(std::string_view xml, const std::string& file) { library().add(xml, file); }

std::vector<std::string> misfits(std::string_view name) { return prototypeOf(name).misfits; }

void showSamples(bool show) {
  shelf().withSamples = show;
  dropPrototypes();
}

}  // namespace pelundo::templates
