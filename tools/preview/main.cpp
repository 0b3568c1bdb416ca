// Draws templates to PNG files with their sample content, and says what is wrong with them.

#include <fmt/format.h>

#include <cxxabi.h>
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/main_loop.h"
#include "engine/panel.h"
#include "platform/device.h"
#include "ui/screen_audit.h"
#include "ui/sprite.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

// The default for folder is worked out when main constructs the struct, before the arguments are
// parsed, so --out replaces it.
struct Options {
  std::vector<std::string> templates;
  std::pair<int, int> size{1334, 750};
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
  double seconds = 0.5;
  bool printsPaths = false;
  std::filesystem::path pathListFile;
  std::filesystem::path folder = platform::device().assetFolder.parent_path() / "previews";
};

// Stands behind the template on a panel with the lowest int there is as its order. preview
// destroys the root's children before each template, so the sky has to be added anew each time.
void addSky(Node& root, Vec2 size) {
  Node& sky = root.addChild("sky");
  sky.attach<Panel>(std::numeric_limits<int>::min());
  sky.attach<Sprite>("sky_base")->fit = Sprite::Fit::Cover;
  sky.setSize(size);
}

// Walks depth first, and each level hands its own path down as the prefix: below "AnchorCenter"
// the prefix is "AnchorCenter/", which gives "AnchorCenter/closeBt". A node without a name is left
// out with everything below it, since no path could lead through it.
void printPaths(const Node& parent, const std::string& prefix) {
  for (const Handle<Node>& child : parent.children()) {
    if (child->name().empty()) continue;
    fmt::print("  {}{}{}\n", prefix, child->name(), child->active() ? "" : " (hidden)");
    printPaths(child, prefix + child->name() + "/");
  }
}

/// The class of a component, without its namespaces: "Label", "ScrollView".
std::string classOf(const Component& component) {
  // __cxa_demangle allocates its result with malloc, so it has to go back through std::free and
  // not delete. It gives null when it cannot read the name, and then the raw type name serves.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), std::free);
  const std::string full = name ? name.get() : typeid(component).name();
  // In "pelundo::Label" the last "::" is at 7, so the text from 9 on is kept. A name without "::"
  // needs the case of its own: npos + 2 wraps round to 1 and would cut off the first letter.
  return full.substr(full.rfind("::") == std::string::npos ? 0 : full.rfind("::") + 2);
}

// A node without components gets no entry, so a path that is missing from the object means that
// there are none.
void collectComponents(const Node& node, const std::string& path, nlohmann::json& components) {
  nlohmann::json classes = nlohmann::json::array();
  for (const Handle<Component>& component : node.components()) classes.push_back(classOf(*component));
  if (!classes.empty()) components[path] = std::move(classes);
}

// Visits the same nodes as printPaths, hidden ones included, and skips the unnamed with all that
// is below them. A parent's path comes before those of its children. Siblings of the same name
// each add the path to the list, but share one key among the components.
void collectPaths(const Node& parent, const std::string& prefix, nlohmann::json& paths, nlohmann::json& components) {
  for (const Handle<Node>& child : parent.children()) {
    if (child->name().empty()) continue;
    const std::string path = prefix + child->name();
    paths.push_back(path);
    collectComponents(child, path, components);
    collectPaths(child, path + "/", paths, components);
  }
}

/// Writes every template's origin and the paths of its named nodes, as they are once it is shown, to a JSON file:
/// {"BagWin": {"file": "assets/layouts/hud/BagWin.xml", "line": 2, "kind": "Screen", "paths": ["AnchorCenter", ...],
///             "components": {"": ["Panel"], "AnchorCenter/closeBt": ["Sprite", "Button"], ...}}}.
/// A template that cannot be built is listed with its "fault" instead of paths.
int writePathList(MainLoop& loop, const std::filesystem::path& file) {
  // nlohmann::json sorts the keys of an object, so the file lists the templates by name whatever
  // order names() gives.
  nlohmann::json list = nlohmann::json::object();
  Node& root = loop.stage().root();
  for (const std::string& name : templates::names()) {
    const templates::Origin origin = templates::originOf(name);
    nlohmann::json& entry = list[name];
    entry = {{"file", origin.file}, {"line", origin.line}, {"kind", origin.kind}};
    // Clears what the last template left, also when it failed halfway.
    root.destroyChildren();
    try {
      const Handle<Node> made = templates::make(name, root);
      made->setActive(true);
      // Declared as an array and not left null, so that a template without named nodes is written
      // as [] in the file.
      nlohmann::json paths = nlohmann::json::array();
      nlohmann::json components = nlohmann::json::object();
      collectComponents(made, "", components);
      collectPaths(made, {}, paths, components);
      // Stored only once the whole walk is done, so an entry whose template threw has its origin
      // and "fault", and no half-filled lists.
      entry["paths"] = std::move(paths);
      entry["components"] = std::move(components);
    } catch (const std::exception& error) {
      entry["fault"] = error.what();
    }
  }
  root.destroyChildren();
  std::ofstream(file) << list.dump(1) << '\n';
  return 0;
}

/// Gives what is wrong with the template.
std::vector<std::string> preview(MainLoop& loop, const std::string& name, const Options& options) {
  // The order of the steps matters: the stage is emptied, the sky and the template are made, nodes
  // are shown and hidden, time passes, and only then is the picture taken. An exception on the
  // way, as from a template that cannot be made, leaves through run's guard and yields no picture.
  Node& root = loop.stage().root();
  root.destroyChildren();
  addSky(root, loop.stage().screen().size);
  const Handle<Node> made = templates::make(name, root);
  made->setActive(true);
  for (const std::string& path : options.shown) made->get(path)->setActive(true);
  // Hiding comes after showing, so a path given to both --show and --hide ends up hidden.
  for (const std::string& path : options.hidden) made->get(path)->setActive(false);
  // Printed before any time passes, so the "(hidden)" marks tell the state at the start, not the
  // one in the picture.
  if (options.printsPaths) printPaths(made, {});
  loop.runFor(options.seconds);

  const std::filesystem::path file = options.folder / (name + ".png");
  std::filesystem::create_directories(options.folder);
  loop.screenshot().savePng(file);
  fmt::print("{}\n", file.string());

  std::vector<std::string> findings = templates::misfits(name);
  // The audit looks at the stage as the picture left it, with the template still in place.
  for (std::string& finding : auditScreen(loop.stage())) findings.push_back(std::move(finding));
  return findings;
}

// Gives the exit code: 0 when no template had a finding, 1 when at least one had. The watch is
// declared before the loop, so it is there while the loop is built and still there when it is torn
// down.
int run(const Options& options) {
  FaultWatch faults;
  MainLoop loop(MainLoop::Mode::Stepped, {.width = options.size.first, .height = options.size.second});
  // Returns before the samples are switched on, so the listed paths come from templates made
  // without that switch.
  if (!options.pathListFile.empty()) return writePathList(loop, options.pathListFile);
  templates::showSamples(true);
  bool isClean = true;
  for (const std::string& name : options.templates) {
    std::vector<std::string> findings;
    // The assignment happens only when preview returns. After an exception findings is still
    // empty, and what the watch took is all there is to report.
    guard(name, [&] { findings = preview(loop, name, options); });
    // Taken after each template, so that a fault is printed under the template it belongs to and
    // not under a later one.
    for (std::string& fault : faults.take()) findings.push_back(std::move(fault));
    for (const std::string& finding : findings) fmt::print("  {}\n", finding);
    isClean &= findings.empty();
  }
  return isClean ? 0 : 1;
}

}  // namespace
}  // namespace pelundo

int main(int argc, char** argv) {
  pelundo::Options options;
  CLI::App app("Draws templates to PNG files and audits them.");
  CLI::Option* listing =
      app.add_option("--path-list", options.pathListFile, "Write the node paths of every template to this JSON file");
  // The two ways to run exclude each other: naming templates together with --path-list is a parse
  // error.
  app.add_option("templates", options.templates, "The templates to draw")->excludes(listing);
  app.add_option("--size", options.size, "The screen, as WIDTHxHEIGHT")->delimiter('x');
  // An option that fills a vector would otherwise go on taking the words after it. With this,
  // "--show a,b BagWin" shows a and b, and BagWin is still a template to draw.
  app.add_option("--show", options.shown, "Paths of hidden nodes to show")->delimiter(',')->allow_extra_args(false);
  app.add_option("--hide", options.hidden, "Paths of nodes to hide")->delimiter(',')->allow_extra_args(false);
  app.add_option("--after", options.seconds, "Seconds to let pass before the picture");
  app.add_flag("--paths", options.printsPaths, "Print the path of every named node");
  app.add_option("--out", options.folder, "The folder for the pictures");
  // The macro returns from main by itself, with CLI11's own exit code, after a parse error or
  // --help.
  CLI11_PARSE(app, argc, argv);
  // Neither argument is required by the parser, so having neither is caught here, with 2 to tell
  // it from the 1 that run gives for findings.
  if (options.templates.empty() && options.pathListFile.empty()) {
    fmt::print(stderr, "Name the templates to draw, or give --path-list.\n");
    return 2;
  }
  return pelundo::run(options);
}
