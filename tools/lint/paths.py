#!/usr/bin/env python3
"""Checks the widget paths that the C++ code looks up, and the facts of each window, against the layouts.

    tools/lint/paths.py [BUILD] [--skipped]    (BUILD holds preview and the baked assets; default build)

Every template's node paths come from the layout loader itself (`BUILD/preview --path-list`). A call such as
`setText("infoBox/nameLab", ...)` in a member of `BagWin` is resolved against the template `BagWin`; one made on a box
(`goodsInfoBox = get("goodsInfoBox")->attach<View>()`) against that node; one in a row class against the row's
template. A path built at run time (`concat("server", n)`, `"equip" + n`, `fmt::format("slot{}", n)`) must match at
least one node of the family. Calls whose owner cannot be known are skipped; `--skipped` lists them. The window facts
are checked in window_facts.py.
"""

import difflib
import json
import re
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import cpp_scan  # noqa: E402
import guide_rows  # noqa: E402
import window_facts  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]

# The framework's own classes: their code serves every window, so no one template is theirs.
FRAMEWORK = {"Component", "View", "WindowBase", "BaseUI", "BaseItem", "Window", "PlainWindow", "Copyable", "Visual",
             "Widget", "Node"}
# Calls that take a path, as (the index of the path, the fewest arguments of that form): a label's own setText(text)
# or a node's setActive(bool) takes none. Those that the framework's classes declare with a parameter `path` or
# `…Path` are added from the sources, and so are helpers that pass a path on.
PATH_CALLS = {"get": (0, 1), "find": (0, 1), "setText": (0, 2), "setSprite": (0, 2), "setFill": (0, 2),
              "onTap": (0, 2), "onClick": (0, 2), "onPress": (0, 2), "setActive": (0, 2), "bindBoxHelp": (0, 1)}
# What a view's call needs on the node at its path.
VIEW_NEEDS = {"setText": ["Label"], "setSprite": ["Sprite"], "setFill": ["Sprite"], "setOn": ["Button", "Sprite"],
              "setState": ["Button", "Sprite"], "isOn": ["Button", "Sprite"]}
# The calls that bind a handler to the node at their path.
HANDLER_CALLS = ("onTap", "onClick", "onPress")
DECLARATION = re.compile(r"\b(\w+)\s*\(([^()]*\bstd::string_view\s+\w*(?:path|Path)\b[^()]*)\)")
STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')
# A path is text in which WILD stands for a part made at run time.
WILD = "\x00"
# A child of a node as code walks them: one of the layout's, or a row that code made there.
CHILD = "\x01"
MOST_ALTERNATIVES = 32


def shown(path):
    return path.replace(WILD, "*").replace(CHILD, "*")


def join(prefix, path):
    if not prefix:
        return path
    return f"{prefix}/{path}" if path else prefix


def path_regex(path):
    pattern = ".+".join(re.escape(piece) for piece in path.split(WILD))
    return re.compile(pattern.replace(CHILD, "[^/]+"))


class Checker:
    def __init__(self, layouts, scan, root=ROOT):
        self.root = root
        self.layouts = layouts
        # A template that cannot be built is reported once, by the listing; it holds no paths to check against.
        self.paths = {name: set(entry["paths"]) for name, entry in layouts.items() if "paths" in entry}
        self.components = {name: entry.get("components", {}) for name, entry in layouts.items()}
        self.scan = scan
        self.faults = []
        self.checked = 0
        self.skipped = []
        # (template, path pattern) of each node on which the code binds a click or press handler.
        self.bound = set()
        self.code_names = code_names(scan)
        self.bodies_of = {}
        self.bodies_in = {}
        for body in scan.bodies:
            self.bodies_of.setdefault(body.owner, []).append(body)
            self.bodies_in.setdefault(body.file, []).append(body)
        self._class_texts = {}
        self._derived = {}
        for info in scan.classes.values():
            for base, _ in info.bases:
                self._derived.setdefault(base, set()).add(info.name)
        self._member_cache = {}
        self._param_cache = {}
        self._bindings = {}  # (file, start of a helper's body) -> its text parameters, while a call of it is read
        self.path_calls = dict(PATH_CALLS)
        self._find_framework_calls()
        self.helpers = {}  # name -> {owner class or file: (index of the path, arguments required, receiver)}
        self._find_path_helpers()
        self.layout_classes = set()
        for found in self.components.values():
            for classes in found.values():
                for klass in classes:
                    self.layout_classes |= set(self._ancestry(klass)) | {klass}
        attach = re.compile(r"\b(?:attach|ensure)\s*<\s*(?:\w+::)*(\w+)\s*>")
        self.attached_by_code = {m.group(1) for source in scan.sources
                                 if not source.path.is_relative_to(root / "src/ui")
                                 for m in attach.finditer(source.masked)}
        self.contexts = {}
        self.partly_known = set()
        self._find_contexts()

    # What the classes are

    def derives(self, name, ancestor, seen=None):
        seen = set() if seen is None else seen
        if name == ancestor:
            return True
        info = self.scan.classes.get(name)
        if not info or name in seen:
            return False
        seen.add(name)
        return any(self.derives(base, ancestor, seen) for base, _ in info.bases)

    def is_component(self, name):
        return any(self.derives(name, base) for base in FRAMEWORK - {"Node"})

    def _ancestry(self, name):
        seen = [name]
        for klass in seen:
            info = self.scan.classes.get(klass)
            if info:
                seen.extend(base for base, _ in info.bases if base not in seen and base not in FRAMEWORK)
        return seen

    def _class_text(self, name):
        """The class's body without the bodies of its member functions."""
        if name in self._class_texts:
            return self._class_texts[name]
        info = self.scan.classes.get(name)
        if not info:
            return ""
        masked = self.scan.source_of(info.file).masked
        text, at = [], info.span[0]
        for body in self.bodies_in.get(info.file, ()):
            if info.span[0] <= body.start < info.span[1] and body.start >= at:
                text.append(masked[at:body.start])
                at = body.end
        text.append(masked[at:info.span[1]])
        self._class_texts[name] = "".join(text)
        return self._class_texts[name]

    def _find_framework_calls(self):
        for klass in FRAMEWORK:
            for m in DECLARATION.finditer(self._class_text(klass)):
                params = m.group(2).split(",")
                index = next(i for i, param in enumerate(params) if re.search(r"(path|Path)\b\s*(=.*)?$", param))
                required = max(index + 1, sum("=" not in param for param in params))
                self.path_calls.setdefault(m.group(1), (index, required))

    def _find_path_helpers(self):
        """Helpers that hand a path parameter straight to a look-up, on their own node or on a node parameter:

            void FormationWin::showTactic(View& view, const std::string& path, Tactic tactic) {
              view.setSprite(path, tactic->Icon);

        A call `showTactic(*this, "viewBox/tacticsImg", ...)` is then checked as that look-up would be."""
        framework = "|".join(self.path_calls)
        for body in self.scan.bodies:
            if not body.name or body.name in self.path_calls:
                continue
            names = [name for _, name in body.params]
            text = self.scan.source_of(body.file).masked[body.start:body.end]
            for index, (param, name) in enumerate(body.params):
                if "string" not in param or not re.search(r"(path|Path)$", name):
                    continue
                use = re.search(r"(?:(\w+)\s*(->|\.)\s*)?(?<![\w:])(?:" + framework + r")\s*(?:<[^;(){}]*>)?\s*\(\s*" +
                                name + r"\s*[,)]", text)
                if not use or (use.group(1) and use.group(1) not in names):
                    continue
                receiver = names.index(use.group(1)) if use.group(1) else None
                required = sum("=" not in param for param, _ in body.params)
                self.helpers.setdefault(body.name, {})[body.owner or str(body.file)] = (index, required, receiver)
                break

    # Where each class's node lies: (template, prefix) pairs

    def _find_contexts(self):
        for name in self.scan.classes:
            if name not in FRAMEWORK and self.is_component(name) and name in self.layouts:
                self.contexts.setdefault(name, set()).add((name, ""))
        for source in self.scan.sources:
            for m in re.finditer(r"\baddRowFrom<\s*(\w+)\s*>\s*\(\s*\"(\w+)\"", source.text):
                self.contexts.setdefault(m.group(1), set()).add((m.group(2), ""))
        # Boxes attached to a node of a window or row take their place from it, which may itself come from an attach.
        attaches = []
        for body in self.scan.bodies:
            source = self.scan.source_of(body.file)
            for m in re.finditer(r"(->|\.)\s*(?:template\s+)?(attach|ensure)\s*<\s*(\w+)\s*>\s*\(", source.masked[
                                 body.start:body.end]):
                klass = self.scan.aliases.get(m.group(3), m.group(3))
                if klass not in FRAMEWORK and self.is_component(klass):
                    attaches.append((body, source, body.start + m.start(), klass))
        for _ in range(6):
            before = {name: set(found) for name, found in self.contexts.items()}
            self._member_cache.clear()
            self._param_cache.clear()
            self.partly_known = set()
            for body, source, operator, klass in attaches:
                found = self.resolve(source, receiver_start(source.masked, operator), operator, body)
                if found:
                    self.contexts.setdefault(klass, set()).update(found)
                else:
                    self.partly_known.add(klass)
            if before == self.contexts:
                break
        self._member_cache.clear()
        self._param_cache.clear()

    def contexts_of(self, name):
        """The places of the class's node, and of the nodes of the classes that derive from it. Nothing when one of
        them is attached where this cannot tell: the places known then are not all, so a path that none of them holds
        is no proof of a fault."""
        if name in FRAMEWORK:
            return set(self.contexts.get(name, ()))
        found = set()
        for klass in self._descendants(name):
            if klass in self.partly_known:
                return set()
            found |= self.contexts.get(klass, set())
        return found

    def _descendants(self, name):
        found = [name]
        for klass in found:
            found.extend(derived for derived in self._derived.get(klass, ()) if derived not in found)
        return found

    # Receivers

    def resolve(self, source, start, end, body, depth=0):
        """The places of the node that the expression source[start:end] stands for, or None when unknown."""
        if depth > 10:
            return None
        masked = source.masked
        while start < end and masked[start] in " \t\n*&":
            start += 1
        while end > start and masked[end - 1] in " \t\n":
            end -= 1
        expression = masked[start:end]
        own = self.contexts_of(body.owner) if body.owner else set()
        if expression in ("", "this", "node()"):
            return own or None
        if expression.startswith("(") and cpp_scan.matching(masked, start, "(", ")") == end:
            return self.resolve(source, start + 1, end - 1, body, depth + 1)
        m = re.fullmatch(r"(\w+)::Instance", expression)
        if m:
            return self.contexts_of(m.group(1)) or None
        if expression == "Instance":
            return own or None
        if re.fullmatch(r"[A-Za-z_]\w*", expression):
            return self._variable(source, expression, start, body, depth)
        if expression.endswith("]"):
            return self.resolve(source, start, cpp_scan.matching_back(masked, end, "[", "]"), body, depth + 1)
        if not expression.endswith(")"):
            return None
        open_paren = cpp_scan.matching_back(masked, end)
        callee = masked[start:open_paren]
        m = re.search(r"(?:(->|\.)\s*)?(?:template\s+)?(\w+)\s*(?:<\s*([\w:]*)\s*>)?\s*$", callee)
        if not m:
            return None
        name, operator = m.group(2), m.group(1)
        if operator:
            base = self.resolve(source, start, start + m.start(), body, depth + 1)
        elif re.search(r"::\s*$", callee[:m.start()]) and name != "make":
            return None
        else:
            base = own or None
        if name in ("attach", "ensure", "component", "node"):
            return base if operator else None
        if name == "children" and operator:
            # One of the children, as an element of the list or of a loop over it.
            return {(template, join(prefix, CHILD)) for template, prefix in base} if base else None
        if name in ("get", "find"):
            arguments, _ = cpp_scan.split_arguments(masked, open_paren)
            if not arguments:
                return base
            # A name made at run time still puts the node below the receiver: in one of its families.
            paths = self.patterns(source, *arguments[0], body) or [WILD]
            if base is None:
                return None
            return {(template, join(prefix, path)) for template, prefix in base for path in paths}
        if name in ("addRow", "fillRows", "rowsOf") and m.group(3):
            return self.contexts_of(m.group(3)) or None
        if name in ("addRowFrom", "addTemplate", "make") and (name != "make" or callee[:m.start()].endswith("::")):
            # A copy of a template named here.
            arguments, _ = cpp_scan.split_arguments(masked, open_paren)
            made = self.patterns(source, *arguments[0], body) if arguments else None
            return {(template, "") for template in made if template in self.paths} or None if made else None
        if not operator:
            return self._returned(source, open_paren, name, body, depth)
        return None

    def _returned(self, source, open_paren, name, body, depth):
        """The places of what a helper of the caller's class or file returns, `return side->get(boxName)...;`, with the
        call's texts for its text parameters."""
        helpers = [helper for helper in self.bodies_of.get(body.owner, []) + self.bodies_in.get(body.file, [])
                   if helper.name == name and helper is not body]
        if len({(helper.file, helper.start) for helper in helpers}) != 1:
            return None
        helper = helpers[0]
        helper_source = self.scan.source_of(helper.file)
        returns = list(re.finditer(r"\breturn\b", helper_source.masked[helper.start:helper.end]))
        if len(returns) != 1:
            return None
        arguments, _ = cpp_scan.split_arguments(source.masked, open_paren)
        bound = {}
        for (param, param_name), argument in zip(helper.params, arguments):
            if "string" in param:
                found = self.patterns(source, *argument, body)
                if found:
                    bound[param_name] = found
        value_start = helper.start + returns[0].end()
        value_end = cpp_scan.statement_end(helper_source.masked, value_start)
        key = (helper.file, helper.start)
        outer = self._bindings.get(key)
        self._bindings[key] = bound
        try:
            return self.resolve(helper_source, value_start, value_end, helper, depth + 1)
        finally:
            if outer is None:
                del self._bindings[key]
            else:
                self._bindings[key] = outer

    def _variable(self, source, name, offset, body, depth):
        masked = source.masked
        text = masked[body.start:offset]
        # The last assignment before this use, within the body.
        last = None
        for m in re.finditer(r"(?<![\w.>])" + name + r"\s*=(?!=)", text):
            last = m
        if last:
            value_start = body.start + last.end()
            found = self.resolve(source, value_start, cpp_scan.statement_end(masked, value_start), body, depth + 1)
            if found is not None:
                return found
            declared = self._declared_class(text[:last.start()], name)
            return self.contexts_of(declared) or None if declared else None
        # The variable of a loop over nodes.
        loop = None
        for m in re.finditer(r"\bfor\s*\([^;:()]*?\b" + name + r"\s*:(?!:)", text):
            loop = m
        if loop:
            close = cpp_scan.statement_end(masked, body.start + loop.end())
            found = self.resolve(source, body.start + loop.end(), close, body, depth + 1)
            if found is not None:
                return found
        # A parameter of a lambda kept in a variable takes its place from the calls of that variable.
        lambda_place = self._lambda_parameter(source, name, offset, body, depth)
        if lambda_place is not None:
            return lambda_place or None
        # A parameter takes its place from the calls of the function; a local or a parameter may have a row's class.
        declared = self._declared_class(body.head + " " + text, name)
        if declared:
            return self.contexts_of(declared) or None
        names = [param for _, param in body.params]
        if name in names:
            return self._parameter(body, names.index(name), depth)
        if self._declares(text, name):
            return None
        return self._member(body.owner, name, depth)

    def _lambda_parameter(self, source, name, offset, body, depth):
        """The places of `name` as a parameter of `auto f = [...](... name ...) {...}` around the offset, from the calls
        `f(...)`: None when it is no such parameter, and an empty set when none of the calls can be placed."""
        masked = source.masked
        for m in re.finditer(r"(\w+)\s*=\s*\[[^\]]*\]\s*\(", masked[body.start:offset]):
            open_paren = body.start + m.end() - 1
            params, after = cpp_scan.split_arguments(masked, open_paren)
            names = [re.search(r"(\w+)\s*$", masked[a:b]) for a, b in params]
            names = [found.group(1) if found else "" for found in names]
            if name not in names:
                continue
            brace = masked.find("{", after)
            if brace < 0 or not brace < offset < cpp_scan.matching(masked, brace):
                continue
            index, found = names.index(name), set()
            for call in re.finditer(r"(?<![\w.>])" + m.group(1) + r"\s*\(", masked[brace:body.end]):
                arguments, _ = cpp_scan.split_arguments(masked, brace + call.end() - 1)
                if len(arguments) > index:
                    found |= self.resolve(source, *arguments[index], body, depth + 1) or set()
            return found
        return None

    @staticmethod
    def _declares(text, name, among_members=False):
        """Whether the text declares the name; among members, also as one of a list: `Handle<Node> a, b;`."""
        before = r"[\w>&*,]" if among_members else r"[\w>&*]"
        return re.search(before + r"\s*[&*]?\s*\b" + name + r"\s*(?:[=;,){:\[]|$)", text) is not None

    def _declared_class(self, text, name):
        found = None
        for m in re.finditer(r"(?:Handle<\s*(\w+)\s*>|\b(\w+))\s*(?:const\s*)?[&*]?\s*(?:const\s*)?\b" + name +
                             r"\s*[=;,):{\[]", text):
            klass = m.group(1) or m.group(2)
            if klass in self.scan.classes and klass not in FRAMEWORK:
                found = klass
        return found

    def _member(self, owner, name, depth):
        if not owner:
            return None
        key = (owner, name)
        if key in self._member_cache:
            return self._member_cache[key]
        self._member_cache[key] = None
        if not any(self._declares(self._class_text(klass), name, True) for klass in self._ancestry(owner)):
            return None
        results = []
        for klass in self._ancestry(owner):
            for body in self.bodies_of.get(klass, ()):
                source = self.scan.source_of(body.file)
                text = source.masked[body.start:body.end]
                for m in re.finditer(r"(?<![\w.>])" + name + r"\s*=(?!=)", text):
                    if self._declares(text[:m.start()], name):
                        continue  # a local of the same name
                    value_start = body.start + m.end()
                    value_end = cpp_scan.statement_end(source.masked, value_start)
                    results.append(self.resolve(source, value_start, value_end, body, depth + 1))
        found = None
        if results and all(result is not None for result in results):
            found = set().union(*results)
        elif not results:
            declared = self._declared_class(self._class_text(owner), name)
            found = (self.contexts_of(declared) or None) if declared else None
        self._member_cache[key] = found
        return found

    def _parameter(self, body, index, depth):
        """The places of a node parameter, from every call of the function that can be placed."""
        key = (body.file, body.start, index)
        if key in self._param_cache:
            return self._param_cache[key]
        self._param_cache[key] = None
        if not body.name or depth > 6:
            return None
        call = re.compile(r"(?<![\w:.>~])" + body.name + r"\s*\(")
        found = set()
        callers = {id(caller): caller for caller in self.bodies_in.get(body.file, [])}
        callers.update({id(caller): caller for caller in self.bodies_of.get(body.owner, [])} if body.owner else {})
        for caller in callers.values():
            if caller is body:
                continue
            source = self.scan.source_of(caller.file)
            for m in call.finditer(source.masked, caller.start, caller.end):
                arguments, _ = cpp_scan.split_arguments(source.masked, m.end() - 1)
                if len(arguments) == len(body.params) or len(arguments) > index:
                    if len(arguments) <= index:
                        continue
                    places = self.resolve(source, *arguments[index], caller, depth + 1)
                    if places:
                        found |= places
        self._param_cache[key] = found or None
        return found or None

    # Paths

    def patterns(self, source, start, end, body):
        """The paths that the argument may give (several for a choice or a loop over names), or None when it gives
        text that is not written here."""
        found = alternatives(source.text[start:end], source.masked[start:end], self._values(body, source, start))
        if not found or len(found) > MOST_ALTERNATIVES:
            return None
        if not all(re.search("[A-Za-z]", path.replace(WILD, "")) for path in found):
            return None
        return found

    def _values(self, body, source, offset):
        """What the names at `offset` may stand for: constants, and the variables of the loops over written names that
        hold it."""
        values = self.scan.single_constants
        loops = dict(self._bindings.get((body.file, body.start), {}))
        masked = source.masked
        for m in re.finditer(r"for\s*\(\s*(?:const\s+)?(?:auto|std::string(?:_view)?|const\s+char\s*\*)\s*&?\s*(\w+)"
                             r"\s*:\s*(?:\{([^{}]*)\}|(k[A-Z]\w*))\s*\)", source.text[body.start:offset]):
            if m.group(3):
                items = self.scan.arrays.get(m.group(3))
                if not items:
                    continue
            else:
                items = [item.strip() for item in m.group(2).split(",")]
                if not all(STRING.fullmatch(item) for item in items):
                    continue
                items = [STRING.fullmatch(item).group(1) for item in items]
            statement = body.start + m.end()
            while masked[statement] in " \t\n":
                statement += 1
            if masked[statement] == "{":
                ends = cpp_scan.matching(masked, statement)
            else:
                ends = cpp_scan.statement_end(masked, statement)
            if ends >= offset:
                loops[m.group(1)] = items
        return {**values, **loops} if loops else values

    # The check

    def check_calls(self):
        names = set(self.path_calls) | set(self.helpers)
        call = re.compile(r"(?<![\w:])(" + "|".join(sorted(names, key=len, reverse=True)) +
                          r")\s*(?:<\s*([^;(){}]*?)\s*>)?\s*\(")
        for body in self.scan.bodies:
            source = self.scan.source_of(body.file)
            masked = source.masked
            for m in call.finditer(masked, body.start, body.end):
                name = m.group(1)
                before = masked[:m.start()].rstrip()
                on_receiver = before.endswith("->") or (before.endswith(".") and not before.endswith(".."))
                form = self._form(name, body, on_receiver)
                if not form:
                    continue
                index, required, receiver = form
                arguments, _ = cpp_scan.split_arguments(masked, m.end() - 1)
                if name == "get" and not arguments and m.group(2):
                    paths = [""]  # get<Button>(): the component on the node itself
                elif len(arguments) <= index or len(arguments) < required:
                    continue
                else:
                    paths = self.patterns(source, *arguments[index], body)
                if not paths:
                    continue
                if receiver is not None:
                    places = self.resolve(source, *arguments[receiver], body) if len(arguments) > receiver else None
                elif on_receiver:
                    operator = len(before) - (2 if before.endswith("->") else 1)
                    places = self.resolve(source, receiver_start(masked, operator), operator, body)
                else:
                    places = self.contexts_of(body.owner) if body.owner else None
                if not places:
                    self.skipped.append((source, m.start(), name))
                    continue
                self.checked += 1
                for path in paths:
                    self._check(source, m.start(), name, path, places)
                    if name in HANDLER_CALLS:
                        self.bound |= {(template, path_regex(join(prefix, path))) for template, prefix in places}
                    if name == "get" and m.group(2):
                        wanted = m.group(2).split("::")[-1]
                        written = f"get<{wanted}>(\"{shown(path)}\")" if path else f"get<{wanted}>()"
                        self._check_class(source, m.start(), written, path, places, [wanted])
                    elif name in VIEW_NEEDS and receiver is None:
                        self._check_class(source, m.start(), f"{name}(\"{shown(path)}\")", path, places,
                                          VIEW_NEEDS[name])

    def _form(self, name, body, on_receiver):
        """How the call takes its path: (index, arguments required, index of the receiver argument or None)."""
        if name in self.path_calls:
            return self.path_calls[name] + (None,)
        forms = self.helpers[name]
        if on_receiver:
            return next(iter(forms.values())) if len(forms) == 1 else None
        for klass in self._ancestry(body.owner) if body.owner else []:
            if klass in forms:
                return forms[klass]
        return forms.get(str(body.file))

    def _check(self, source, offset, name, path, places):
        """A class whose node lies in several places (a box that several windows hold, a row of several lists) may
        guard a look-up by where it is, so a path needs to be held in one of them."""
        places = sorted((template, prefix) for template, prefix in places if template in self.paths)
        for template, prefix in places:
            full = join(prefix, path)
            if self._holds(template, full) or ((name == "find" or CHILD in prefix) and
                                               self._may_be_added(template, full, name == "find")):
                return
        if not places:
            return
        template, prefix = places[0]
        where = template + (f" under {shown(prefix)}" if prefix else "")
        if prefix and WILD not in prefix and CHILD not in prefix and not self._holds(template, prefix):
            where += f", which {template} does not hold either"
        if len(places) > 1:
            where += f" (nor in {len(places) - 1} other places of this class)"
        self.faults.append(f"{source.path.relative_to(self.root)}:{source.line_of(offset)}: {name}(\"{shown(path)}\"):"
                           f" no such node in {where}; nearest: {self._nearest(template, join(prefix, path))}")

    def _check_class(self, source, offset, call, path, places, wanted):
        """`get<Label>("nameLab")` also needs a Label there, and `setText("nameLab", ...)` too. Only classes that the
        layouts give are checked, and only those that no code attaches by itself."""
        wanted = [klass for klass in wanted if klass in self.layout_classes and klass not in self.attached_by_code]
        if not wanted:
            return
        held = []
        for template, prefix in sorted(places):
            if template not in self.paths:
                continue
            full = join(prefix, path)
            regex = path_regex(full)
            for node in [""] + sorted(self.paths[template]):
                if node == full or ((WILD in full or CHILD in full) and regex.fullmatch(node)):
                    held.append((template, node, self.components[template].get(node, [])))
        if not held or any(self.derives(klass, want) for _, _, classes in held for klass in classes for want in wanted):
            return
        template, node, classes = held[0]
        where = f"the node {node} of {template}" if node else f"the root of {template}"
        self.faults.append(f"{source.path.relative_to(self.root)}:{source.line_of(offset)}: {call}: {where} has no "
                           f"{' or '.join(wanted)}, only {', '.join(classes) or 'no component'}")

    def _holds(self, template, path):
        if WILD not in path and CHILD not in path:
            return path == "" or path in self.paths[template]
        regex = path_regex(path)
        return any(regex.fullmatch(held) for held in self.paths[template])

    def _may_be_added(self, template, path, named_by_code):
        """Whether a look-up may meet what code adds at run time: a template made under a node of the layout (any
        template, for a child that code walks to), or, for a find, a node that the code names somewhere else."""
        segments = path.split("/")
        for cut in range(len(segments)):
            if cut and not self._holds(template, "/".join(segments[:cut])):
                break
            made, rest = segments[cut], "/".join(segments[cut + 1:])
            rows = self.paths if made == CHILD else [made] if made in self.paths else []
            if any(not rest or self._holds(row, rest) for row in rows):
                return True
        last = segments[-1]
        return named_by_code and WILD not in last and CHILD not in last and last in self.code_names

    def _nearest(self, template, path):
        wanted = shown(path)
        candidates = self.paths[template]
        close = difflib.get_close_matches(wanted, candidates, n=3, cutoff=0.5)
        last = wanted.rsplit("/", 1)[-1]
        for held in sorted(candidates):
            if held.rsplit("/", 1)[-1] == last and held not in close:
                close.insert(0, held)
        return ", ".join(close[:4]) or "(none)"


def code_names(scan):
    """The texts that the code writes other than as the path of a find: names that it may give to nodes."""
    names = set()
    for source in scan.sources:
        for m in STRING.finditer(source.text):
            if not re.search(r"\bfind\s*(?:<[^;(){}]*>)?\s*\(\s*$", source.text[max(0, m.start() - 60):m.start()]):
                names.add(m.group(1))
    return names


def receiver_start(masked, end):
    """Where the postfix expression that ends at `end` (before a "->" or ".") begins."""
    i = end
    while True:
        while i > 0 and masked[i - 1] in " \t\n":
            i -= 1
        if i > 0 and masked[i - 1] in ")]":
            i = cpp_scan.matching_back(masked, i, "(" if masked[i - 1] == ")" else "[", masked[i - 1])
            continue
        if i > 0 and masked[i - 1] == ">":
            # The template arguments of a call: get<Label>(...)
            depth, j = 0, i - 1
            while j >= 0:
                if masked[j] == ">":
                    depth += 1
                elif masked[j] == "<":
                    depth -= 1
                    if depth == 0:
                        break
                elif masked[j] in ";{}()":
                    break
                j -= 1
            if j > 0 and masked[j] == "<" and (masked[j - 1].isalnum() or masked[j - 1] == "_"):
                i = j
                continue
            return i
        j = i
        while j > 0 and (masked[j - 1].isalnum() or masked[j - 1] == "_"):
            j -= 1
        if j == i:
            return i
        i = j
        k = i
        while k > 0 and masked[k - 1] in " \t\n":
            k -= 1
        if masked[k - 2:k] in ("->", "::"):
            i = k - 2
            continue
        if k > 0 and masked[k - 1] == "." and not masked[k - 2:k - 1].isdigit():
            i = k - 1
            continue
        return i


def alternatives(text, masked, values):
    """The texts that an expression may give, WILD standing for what it computes; None when it is no text written
    here."""
    question = cpp_scan.top_level(masked, "?")
    if question is not None:
        colon = cpp_scan.top_level(masked, ":", question + 1)
        if colon is None:
            return None
        first = alternatives(text[question + 1:colon], masked[question + 1:colon], values)
        second = alternatives(text[colon + 1:], masked[colon + 1:], values)
        return first + second if first is not None and second is not None else None
    parts = cpp_scan.split_top(text, masked, "+")
    if len(parts) > 1:
        return joined(parts, values)
    stripped = text.strip()
    offset = text.index(stripped) if stripped else 0
    if re.fullmatch(r'(?:"(?:[^"\\]|\\.)*"\s*)+', stripped):
        return ["".join(STRING.findall(stripped))]
    if stripped in values:
        return list(values[stripped])
    m = re.fullmatch(r"(?:std::)?(?:string|string_view)\s*[({](.*)[)}]", stripped, re.S)
    if m:
        inner = offset + m.start(1)
        return alternatives(text[inner:inner + len(m.group(1))], masked[inner:inner + len(m.group(1))], values)
    m = re.fullmatch(r"concat\s*\((.*)\)", stripped, re.S)
    if m:
        inner = offset + m.start(1)
        inside = slice(inner, inner + len(m.group(1)))
        return joined(cpp_scan.split_top(text[inside], masked[inside], ","), values)
    m = re.fullmatch(r'fmt::format\s*\(\s*"((?:[^"\\]|\\.)*)"\s*(?:,.*)?\)', stripped, re.S)
    if m:
        return [re.sub(r"\{[^{}]*\}", WILD, m.group(1))]
    return None


def joined(parts, values):
    """The texts of pieces written one after another; a piece that is not text is WILD."""
    results = [""]
    for part_text, part_masked in parts:
        found = alternatives(part_text, part_masked, values) or [WILD]
        results = [result + piece for result in results for piece in found][:MOST_ALTERNATIVES + 1]
    return [re.sub(WILD + "+", WILD, result) for result in results]


def start_listing(build):
    """Has the layout loader list every template's paths, while the sources are read."""
    preview = build / "preview"
    if not preview.exists():
        sys.exit(f"{preview} is missing: build the preview target first")
    return subprocess.Popen([str(preview), "--path-list", str(build / "layout_paths.json")], stdout=subprocess.DEVNULL)


def load_layouts(build, listing):
    if listing.wait() != 0:
        sys.exit("preview could not list the templates")
    layouts = json.loads((build / "layout_paths.json").read_text())
    faults = [f"{entry['file']}:{entry['line']}: {name}: {entry['fault']}" for name, entry in layouts.items()
              if "fault" in entry]
    return layouts, faults


def check_tree(root, layouts):
    """The faults of the sources under root/src against the templates' paths (or a function that gives them once the
    sources are read), and the checker, for its counts."""
    scan = cpp_scan.Scan(sorted(p for p in (root / "src").rglob("*") if p.suffix in (".h", ".cpp")))
    if callable(layouts):
        layouts = layouts()
    checker = Checker(layouts, scan, root)
    checker.check_calls()
    return checker.faults + window_facts.check(root, layouts, scan), checker


def main():
    arguments = [argument for argument in sys.argv[1:] if not argument.startswith("--")]
    build = Path(arguments[0] if arguments else "build").resolve()
    listing = start_listing(build)
    faults = []

    def layouts():
        layouts, broken = load_layouts(build, listing)
        faults.extend(broken)
        return layouts

    found, checker = check_tree(ROOT, layouts)
    faults += found
    faults += guide_rows.check(ROOT, checker.paths, checker.components, checker.bound)
    if "--skipped" in sys.argv:
        for source, offset, name in checker.skipped:
            print(f"{source.path.relative_to(ROOT)}:{source.line_of(offset)}: {name}: owner unknown")
    for fault in faults:
        print(fault)
    print(f"{checker.checked} look-ups by path checked, {len(checker.skipped)} of unknown owner skipped"
          + (f"; {len(faults)} faults in widget paths and window facts" if faults else ""))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
