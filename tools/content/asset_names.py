"""The names that the picture lists, the sound lists and the layouts declare, read without baking anything."""

import re
import sys
from xml.etree import ElementTree
from xml.parsers import expat

from common import ROOT, Place, content_lines

sys.path.append(str(ROOT / "tools/art"))

import catalog as art_catalog

_WORDING_ATTRIBUTES = ("text", "title", "label", "hint", "empty")
_VARIABLE = re.compile(r"\$(?:([A-Za-z]+)|\{([A-Za-z]+)\})")
_CONTEXT = re.compile(r"[a-z]+")
_WILDCARD = re.compile(r"\$\{?\w+\}?|\*$")


def _fits(declared, name):
    """Whether a declared name, in which variables and a family's star stand for any text, can give `name`."""
    literals = _WILDCARD.split(declared)
    return any(literals) and re.fullmatch(".+".join(map(re.escape, literals)), name) is not None


def _rounds(repeat):
    """The variables of each round of a <Repeat>. A range such as 1..7 gives none, so its variable stays a wildcard."""
    names, given = repeat.get("var", "").split(), repeat.get("in", "")
    rows = given.split(",") if len(names) > 1 else given.split()
    for row in rows:
        values = [value.strip() for value in row.split("|" if "|" in row else None)]
        yield {} if ".." in row else dict(zip(names, values))


_EXPRESSION = re.compile(r"\$(?:([A-Za-z]+)|\{([A-Za-z]+)(?:([+-])(\d+))?\})")


def _substituted(value, variables):
    """A value with the variables of its repeats filled in, `${n+1}` and `${n-1}` too; unknown ones stay."""

    def fill(use):
        known = variables.get(use[1] or use[2])
        if known is None:
            return use[0]
        if use[3]:
            try:
                return str(int(known) + (int(use[4]) if use[3] == "+" else -int(use[4])))
            except ValueError:
                return use[0]
        return known

    return _EXPRESSION.sub(fill, value)


def _every_round(repeat):
    """The variables of each round of a <Repeat>, its ranges such as 1..7 counted out."""
    names, given = repeat.get("var", "").split(), repeat.get("in", "")
    if len(names) == 1 and re.fullmatch(r"-?\d+\.\.-?\d+", given.strip()):
        first, last = map(int, given.strip().split(".."))
        return [{names[0]: str(number)} for number in range(first, last + 1)]
    return list(_rounds(repeat))


def _expanded(element, variables):
    """Yields each element below a template or component, with the variables of the repeats around it."""
    for child in element:
        if child.tag == "Repeat":
            for more in _every_round(child):
                yield from _expanded(child, variables | more)
        else:
            yield child, variables
            yield from _expanded(child, variables)


def _declarations(element, variables):
    """Yields the name and the element of each template and component."""
    if element.tag in ("Layouts", "Repeat"):
        for more in _rounds(element) if element.tag == "Repeat" else [{}]:
            for child in element:
                yield from _declarations(child, variables | more)
    elif element.tag not in ("Style", "Color", "Measure"):
        yield _VARIABLE.sub(lambda use: variables.get(use[1] or use[2], use[0]), element.get("name", "")), element


def _parse(path, lines):
    """The root of a layout file; `lines` learns the line of each element."""
    builder, parser = ElementTree.TreeBuilder(), expat.ParserCreate()

    def start(tag, attributes):
        lines[builder.start(tag, attributes)] = parser.CurrentLineNumber

    parser.StartElementHandler, parser.EndElementHandler = start, builder.end
    parser.Parse(path.read_bytes(), True)
    return builder.close()


class Layouts:
    """Knows which names occur in a layout. How they nest is known only once the client has expanded it."""

    def __init__(self, root, problems):
        self.templates, self.components, self.places = {}, {}, {}
        for path in sorted((root / "assets/layouts").rglob("*.xml")):
            lines = {}
            try:
                for name, element in _declarations(_parse(path, lines), {}):
                    (self.components if element.tag == "Define" else self.templates)[name] = element
            except expat.ExpatError as fault:
                problems.add(Place(path.relative_to(root), fault.lineno), expat.ErrorString(fault.code))
            self.places |= {element: Place(path.relative_to(root), line) for element, line in lines.items()}

    def find(self, name):
        if name in self.templates:
            return self.templates[name]
        return next((element for declared, element in self.templates.items() if _fits(declared, name)), None)

    def wording(self, problems=None):
        """The static English wording by its context and itself, each with the place of an element that shows it: the
        wording attributes of every element, in each round of the repeats around it, and what a use of a component
        passes to the wording of its parts. A line break is written backslash-n, as catalogs hold it."""
        found, misnamed = {}, {}
        parameters = self._wording_parameters()
        for declared in (self.components | self.templates).values():
            for element, variables in [(declared, {}), *_expanded(declared, {})]:
                context = element.get("context", "")
                if context and not _CONTEXT.fullmatch(context):
                    misnamed[self.places[element]] = context
                shown = set(_WORDING_ATTRIBUTES) | parameters.get(element.tag, set())
                if element.get("translate") == "no":
                    shown = set()
                for attribute, value in element.attrib.items():
                    value = _substituted(value, variables)
                    if attribute in shown and "$" not in value and any(map(str.isalpha, value)):
                        found.setdefault((context, value.replace("\n", "\\n")), self.places[element])
        for place, context in misnamed.items() if problems is not None else ():
            problems.add(place, f'the context "{context}" is not a word in small letters')
        return found

    def _wording_parameters(self):
        """For each component, the attributes of its uses that its parts show as wording, directly or through a
        component of their own."""
        parameters = {name: set() for name in self.components}
        while True:
            grown = False
            for name, component in self.components.items():
                for element in component.iter():
                    shown = set(_WORDING_ATTRIBUTES) | parameters.get(element.tag, set())
                    for attribute, value in element.attrib.items():
                        whole = _VARIABLE.fullmatch(value)
                        if attribute in shown and whole and (whole[1] or whole[2]) not in parameters[name]:
                            parameters[name].add(whole[1] or whole[2])
                            grown = True
            if not grown:
                return parameters

    def words(self, template):
        """The words in the attributes of a template and of the components that it uses."""
        words, used, waiting = set(), set(), [template]
        while waiting:
            for element in waiting.pop().iter():
                words.update(re.findall(r"[\w${}]+", " ".join(element.attrib.values())))
                if element.tag in self.components and element.tag not in used:
                    used.add(element.tag)
                    waiting.append(self.components[element.tag])
        return words


class AssetNames:
    """With `all_layouts` false, a layout that does not exist is taken to be still to come."""

    def __init__(self, root, problems, all_layouts):
        lists = (root / "assets/sound").rglob("*.sounds")
        self.sounds = {line.split()[0] for path in lists for _, line in content_lines(root, path)}
        try:
            self.pictures = art_catalog.names(root / "assets/art")
        except art_catalog.ArtError as fault:
            sys.exit(str(fault))
        self.layouts = Layouts(root, problems)
        self.all_layouts = all_layouts

    def lacks_template(self, name):
        return self.all_layouts and self.layouts.find(name) is None

    def missing_widget(self, window, path):
        """The first name on a path that is neither in the window nor a template that code may add to it."""
        template = self.layouts.find(window)
        if template is None:
            return None
        words = self.layouts.words(template)
        for name in filter(None, path.split("/")):
            if (added := self.layouts.find(name.rstrip("0123456789_"))) is not None:
                words |= self.layouts.words(added)
            elif name not in words and not any(_fits(word, name) for word in words if "$" in word):
                return name
        return None
