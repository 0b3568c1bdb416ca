/*
 * Writes one template out into a single tree of built-in elements. Expander first walks the
 * template recursively, replacing variables, dropping what conditions exclude, unrolling repeats
 * and putting a component's body in place of each use. A Scope goes down that walk by const
 * reference, and its Use pointer leads to the state that all parts of one component body share:
 * the attributes to hand out, the content given and the slots reached. Built-in elements get their
 * styles in a second walk, over the finished tree.
 */
#include "ui/layout/expander.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

namespace pelundo::layout {
namespace {

// Limits both components within components and styles that extend styles. Counting starts at 0, so
// 33 levels pass and the next is taken for a cycle.
constexpr int kDeepestNesting = 32;

/// Given to a component, these place it as a whole. All others that are not parameters go to its main element.
constexpr std::array<std::string_view, 13> kPlacementAttributes = {
    "size", "width", "height", "min-width", "min-height", "grow", "margin",
    "self", "place", "at",     "over",      "under",      "slot"};

/// The attributes that hold wording for the player, which a `context` given to a component follows.
constexpr std::array<std::string_view, 5> kWordingAttributes = {"text", "title", "label", "hint", "empty"};

/// One use of a component, while its body is written out.
struct Use {
  Source source;
  int nesting = 0;
  std::vector<Attribute> forRoot;
  std::vector<Attribute> forMain;
  std::vector<Element> content;
  std::set<std::string> filledSlots;
};

struct Scope {
  Variables variables;
  // Null outside any component. It points at a local of useInto, so a scope must not outlive that
  // call.
  Use* use = nullptr;
  // True for the parts directly under a Define, also through a Repeat or as a slot's fallback, and
  // false for their children.
  bool atRoot = false;
  /// The `context` of the component being written out: it goes with the wording that the component was given.
  std::string context;
};

bool isWording(std::string_view attribute) { return std::ranges::count(kWordingAttributes, attribute) > 0; }

/// Gives an element the context of its component's wording, unless it has one of its own.
void passContext(Element& element, const Scope& scope) {
  if (!scope.context.empty() && !element.has("context")) element.set({"context", scope.context, element.source});
}

bool holds(const std::string& condition) {
  // Splits at the first sign: "a=a" holds, "a=b" does not, and "=" holds because both sides are
  // empty. Without a sign, any text that is neither empty nor "false" holds, even "0".
  if (const size_t sign = condition.find('='); sign != std::string::npos) {
    return condition.substr(0, sign) == condition.substr(sign + 1);
  }
  return !condition.empty() && condition != "false";
}

bool containsMain(const Element& element) {
  return element.has("main") || std::ranges::any_of(element.children, containsMain);
}

std::string slotOf(const Element& element) { return element.has("slot") ? element.text("slot") : "content"; }

/// Lets `attribute` override what the element says. Ids add up, and "size" replaces "width" and "height".
void overrideWith(Element& element, Attribute attribute) {
  // The new id comes first: "#2" over "#1" gives "#2 #1".
  if (attribute.name == "id") attribute.value += ' ' + element.text("id");
  if (attribute.name == "size") {
    element.take("width");
    element.take("height");
  }
  if (attribute.name == "path") element.take("name");
  if (attribute.name == "name") element.take("path");
  // The copy may carry a read mark from the style or component that it came from. Once cleared,
  // rejectUnreadAttributes can notice when nothing reads the attribute on this element.
  attribute.wasRead = false;
  element.set(std::move(attribute));
}

class Expander {
 public:
  explicit Expander(const Library& library) : library_(library) {}

  void expandInto(std::vector<Element>& out, const Element& written, const Scope& scope) {
    if (written.tag == "Repeat") return repeatInto(out, written, scope);
    if (!isWanted(written, scope)) return;
    Element element = withValues(written, scope);
    if (element.tag == "Slot") return fillSlotInto(out, element, written, scope);

    // Children keep the use, so a main element may sit at any depth, but they are not roots and
    // must not receive the root's attributes.
    const Scope inside{scope.variables, scope.use, false, scope.context};
    // Children are expanded before a component takes them as content, so their variables are those
    // of the place where they are written and not the component's own.
    for (const Element& child : written.children) expandInto(element.children, child, inside);
    takeOverrides(element, scope);
    if (const Element* definition = library_.component(element.tag)) {
      applyStyles(element);
      return useInto(out, std::move(element), *definition, scope);
    }
    out.push_back(std::move(element));
  }

  /// Styles built-in elements. This comes last, because a label takes its default style from the boxes around it.
  void styleTree(Element& element, std::string labelStyle) const {
    if (element.has("slot")) throw LayoutError(element.source, "\"slot\" belongs on a direct child of a component");
    if (element.tag == "Label" && !labelStyle.empty()) {
      element.set({"style", labelStyle + ' ' + element.text("style"), element.source});
    }
    applyStyles(element);
    // Read after applyStyles, so a style can supply it too. It replaces the inherited value for
    // the children, and as a by-value parameter it leaves siblings alone.
    if (element.has("labels")) labelStyle = element.take("labels");
    for (Element& child : element.children) styleTree(child, labelStyle);
  }

 private:
  static Source sourceOf(const Element& written, const Scope& scope) {
    return scope.use ? scope.use->source : written.source;
  }

  static bool isWanted(const Element& written, const Scope& scope) {
    const auto test = [&](std::string_view name) {
      return holds(substitute(written.text(name), scope.variables, sourceOf(written, scope)));
    };
    // Without the guard a missing "if" would read as empty, which does not hold, and drop the
    // element. A missing "unless" needs none, as not holding is what keeps the element.
    return (!written.has("if") || test("if")) && !test("unless");
  }

  /// The element without its children, variables replaced. An attribute that a variable leaves empty is dropped.
  static Element withValues(const Element& written, const Scope& scope) {
    Element element{written.tag, sourceOf(written, scope), {}, {}};
    bool givenWording = false;
    for (const Attribute& attribute : written.attributes) {
      if (attribute.name == "if" || attribute.name == "unless") continue;
      std::string value = substitute(attribute.value, scope.variables, element.source);
      // An attribute written as empty, such as text="", stays; one that only a variable made empty
      // goes, so that a component's default can apply in its place.
      if (value.empty() && !attribute.value.empty()) continue;
      givenWording |= isWording(attribute.name) && value != attribute.value;
      element.attributes.push_back({attribute.name, std::move(value), element.source});
    }
    if (givenWording) passContext(element, scope);
    return element;
  }

  static void takeOverrides(Element& element, const Scope& scope) {
    if (!scope.use) return;
    if (scope.atRoot) {
      for (const Attribute& attribute : scope.use->forRoot) overrideWith(element, attribute);
      if (std::ranges::any_of(scope.use->forRoot, isWording, &Attribute::name)) passContext(element, scope);
    }
    if (!element.take("main").empty()) {
      for (const Attribute& attribute : scope.use->forMain) overrideWith(element, attribute);
      if (std::ranges::any_of(scope.use->forMain, isWording, &Attribute::name)) passContext(element, scope);
    }
  }

  void repeatInto(std::vector<Element>& out, const Element& repeat, const Scope& scope) {
    for (Variables& round : roundsOf(repeat, scope.variables)) {
      const Scope inside{std::move(round), scope.use, scope.atRoot, scope.context};
      for (const Element& child : repeat.children) expandInto(out, child, inside);
    }
  }

  void fillSlotInto(std::vector<Element>& out, const Element& slot, const Element& written, const Scope& scope) {
    if (!scope.use) throw LayoutError(slot.source, "<Slot> belongs inside a <Define>");
    const std::string name = slot.has("name") ? slot.text("name") : "content";
    scope.use->filledSlots.insert(name);
    std::vector<Element> content;
    for (const Element& given : scope.use->content) {
      // Copied, since several slots may share a name. The content was already expanded in the
      // scope where it was written and is not expanded again.
      if (slotOf(given) == name) content.emplace_back(given).take("slot");
    }
    if (content.empty()) {
      // The fallback belongs to the component, so it is expanded with the component's scope.
      for (const Element& fallback : written.children) expandInto(content, fallback, scope);
    }
    for (Element& element : content) {
      // A slot may itself be content for another component; its slot attribute then tells that
      // component where the content goes.
      if (slot.has("slot")) element.set(*slot.find("slot"));
      out.push_back(std::move(element));
    }
  }

  void useInto(std::vector<Element>& out, Element given, const Element& definition, const Scope& outer) {
    Use use{given.source, outer.use ? outer.use->nesting + 1 : 0, {}, {}, std::move(given.children), {}};
    if (use.nesting > kDeepestNesting) throw LayoutError(given.source, fmt::format("<{}> contains itself", given.tag));
    use.source.within = fmt::format("<{}>, {}:{}", given.tag, definition.source.file, definition.source.line);

    Scope scope{takeParameters(given, definition), &use, true, given.take("context")};
    markGivenSlots(scope.variables, definition, use.content);
    // The counter makes $main unique within one expansion. The same id joins the given attributes,
    // so the main element carries it, or each root when there is no main one.
    scope.variables["main"] = fmt::format("#{}", ++lastId_);
    overrideWith(given, {"id", scope.variables["main"], given.source});
    const bool hasMain = containsMain(definition);
    for (Attribute& attribute : given.attributes) {
      const bool places = std::ranges::count(kPlacementAttributes, attribute.name) > 0;
      (places || !hasMain ? use.forRoot : use.forMain).push_back(std::move(attribute));
    }

    for (const Element& part : definition.children) expandInto(out, part, scope);
    // This has to wait until the body is written out, for only then is it known which slots were
    // reached. One that a condition dropped does not count.
    for (const Element& element : use.content) {
      if (!use.filledSlots.contains(slotOf(element))) {
        throw LayoutError(element.source, fmt::format("<{}> has no slot \"{}\"", given.tag, slotOf(element)));
      }
    }
  }

  /// params="title, icon=, color=text": the first is required, the others have a default.
  static Variables takeParameters(Element& given, const Element& definition) {
    Variables values;
    for (const std::string& parameter : words(definition.text("params"), ',')) {
      const size_t sign = parameter.find('=');
      const std::string name = parameter.substr(0, sign);
      // withValues has dropped what a variable left empty, so a required parameter given that way
      // counts as missing.
      if (sign == std::string::npos) given.required(name);
      // Taken parameters do not travel on as attributes. A default may use the parameters to its
      // left, as values holds them already.
      values[name] =
          given.has(name) ? given.take(name) : substitute(parameter.substr(sign + 1), values, definition.source);
    }
    return values;
  }

  /// Sets a variable named after each slot, so that if="$footer" tells whether anything was put there.
  static void markGivenSlots(Variables& variables, const Element& part, const std::vector<Element>& content) {
    if (part.tag == "Slot") {
      const std::string name = part.has("name") ? part.text("name") : "content";
      const bool given = std::ranges::any_of(content, [&](const Element& element) { return slotOf(element) == name; });
      // A parameter of the same name is already set and keeps its value.
      variables.try_emplace(name, given ? "true" : "");
    }
    for (const Element& child : part.children) markGivenSlots(variables, child, content);
  }

  /// The element's own attributes hold over its styles, a later style over an earlier, and all over "default".
  void applyStyles(Element& element) const {
    Element styled{element.tag, element.source, {}, {}};
    if (library_.style(element.tag, "default")) applyStyle(styled, "default", 0);
    for (const std::string& name : words(element.take("style"))) applyStyle(styled, name, 0);
    for (Attribute& attribute : element.attributes) overrideWith(styled, std::move(attribute));
    element.attributes = std::move(styled.attributes);
  }

  void applyStyle(Element& element, const std::string& name, int nesting) const {
    const Element* style = library_.style(element.tag, name);
    if (!style) throw LayoutError(element.source, fmt::format("<{}> has no style \"{}\"", element.tag, name));
    if (nesting > kDeepestNesting) throw LayoutError(style->source, fmt::format("style \"{}\" extends itself", name));
    // Bases go first, so the style's own attributes replace theirs.
    for (const std::string& base : words(style->text("extends"))) applyStyle(element, base, nesting + 1);
    for (const Attribute& attribute : style->attributes) {
      if (attribute.name != "name" && attribute.name != "for" && attribute.name != "extends") {
        overrideWith(element, attribute);
      }
    }
  }

  const Library& library_;
  int lastId_ = 0;
};

}  // namespace

Element expand(const Library::Template& written, const Library& library) {
  Expander expander(library);
  std::vector<Element> roots;
  expander.expandInto(roots, written.element, {written.variables});
  // Conditions can leave no root at all, and a Repeat can leave several.
  if (roots.size() != 1) throw LayoutError(written.element.source, "a template must come to exactly one root");
  expander.styleTree(roots.front(), {});
  return std::move(roots.front());
}

}  // namespace pelundo::layout
