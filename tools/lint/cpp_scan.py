"""Reads enough of the C++ sources to say which class each function body belongs to, and what its calls pass.

This is no parser: it masks comments and strings, matches braces, and reads the heads before them. Whatever it cannot
place (a body of unknown owner, an argument that is not text) is left for the checks to skip.
"""

import re
from dataclasses import dataclass, field
from pathlib import Path

CLASS_HEAD = re.compile(r"(?:^|[\s;{}])(?:template\s*<[^;{}]*>\s*)?(class|struct)\s+(\w+)\s*(final\s*)?"
                        r"(?::(?!:)([^{;]*))?$", re.S)
QUALIFIED_NAME = re.compile(r"(\w+)(?:\s*<[^<>()]*>)?\s*::\s*(~?\w+|operator\s*\S+)\s*\($")
CONSTANT = re.compile(
    r"constexpr\s+(?:std::string_view|const\s+char\s*\*|char)\s+(k[A-Z]\w*)(?:\[\])?\s*=\s*\"((?:[^\"\\]|\\.)*)\"\s*;")


@dataclass
class Body:
    """A function body: where it is, the class it is a member of (or None), the head before it, and the function's
    name and parameters (their text and name) when the head is a function's."""
    file: Path
    start: int
    end: int
    owner: str | None
    head: str
    name: str = ""
    params: list = field(default_factory=list)


@dataclass
class ClassInfo:
    name: str
    file: Path
    line: int
    bases: list = field(default_factory=list)  # (name, template arguments or "")
    span: tuple = (0, 0)  # of the body, in the file


@dataclass
class Source:
    path: Path
    text: str  # as written
    masked: str  # comments blanked, and the insides of strings and characters replaced by "x"
    lines: list  # offsets at which lines start

    def line_of(self, offset):
        low, high = 0, len(self.lines)
        while high - low > 1:
            middle = (low + high) // 2
            if self.lines[middle] <= offset:
                low = middle
            else:
                high = middle
        return low + 1


TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:[^"\\\n]|\\.)*"'
                   r"|(?<![\w'])'(?:[^'\\\n]|\\.)*'", re.S)


def mask(text):
    """The text with comments blanked and the insides of strings and characters replaced by "x", keeping every offset
    and line break."""
    def blank(m):
        token = m.group(0)
        if token.startswith("//") or token.startswith("/*"):
            return re.sub(r"[^\n]", " ", token)
        first = token.index('"(') + 2 if token.startswith("R") else 1
        last = len(token) - (len(m.group(1) or "") + 2 if token.startswith("R") else 1)
        return token[:first] + re.sub(r"[^\n]", "x", token[first:last]) + token[last:]
    return TOKEN.sub(blank, text)


def read_source(path):
    text = path.read_text()
    lines = [0] + [m.end() for m in re.finditer("\n", text)]
    return Source(path, text, mask(text), lines)


def nesting(masked, start=0):
    """Each offset from `start` with its character and how deep it lies in brackets: a bracket counts as outside."""
    depth = 0
    for i in range(start, len(masked)):
        c = masked[i]
        if c in ")]}":
            depth -= 1
        yield i, c, depth
        if c in "([{":
            depth += 1


def _balance(masked, offsets, opening, closing):
    depth = 0
    for i in offsets:
        c = masked[i]
        if c == opening:
            depth += 1
        elif c == closing:
            depth -= 1
            if depth == 0:
                return i
    return None


def matching(masked, start, opening="{", closing="}"):
    """The offset just after the bracket that closes the one at `start`."""
    found = _balance(masked, range(start, len(masked)), opening, closing)
    return len(masked) if found is None else found + 1


def matching_back(masked, end, opening="(", closing=")"):
    """The offset of the bracket that opens the one that closes just before `end`."""
    found = _balance(masked, range(end - 1, -1, -1), closing, opening)
    return found or 0


def split_arguments(masked, start):
    """The spans of the arguments of the call whose "(" is at `start`, and the offset after its ")"."""
    spans, begin = [], start + 1
    for i, c, depth in nesting(masked, start + 1):
        if depth < 0:
            if masked[begin:i].strip():
                spans.append((begin, i))
            return spans, i + 1
        if c == "," and depth == 0:
            spans.append((begin, i))
            begin = i + 1
    return spans, len(masked)


def statement_end(masked, start):
    """Where the expression that starts at `start` ends: at a ";" or "," or at the bracket that closes around it."""
    for i, c, depth in nesting(masked, start):
        if depth < 0 or (depth == 0 and c in ";,"):
            return i
    return len(masked)


def top_level(masked, character, start=0):
    """The first `character` outside brackets, "::" aside."""
    for i, c, depth in nesting(masked, start):
        if c == character and depth == 0 and masked[i - 1:i + 1] != "::" and masked[i:i + 2] != "::":
            return i
    return None


def split_top(text, masked, separator):
    """The pieces of `text` between separators outside brackets, as (text, masked) pairs."""
    parts, begin = [], 0
    for i, c, depth in nesting(masked):
        if c == separator and depth == 0:
            parts.append((text[begin:i], masked[begin:i]))
            begin = i + 1
    parts.append((text[begin:], masked[begin:]))
    return parts


def parse_bases(text):
    bases = []
    depth, begin = 0, 0
    for i, c in enumerate(text + ","):
        if c == "<":
            depth += 1
        elif c == ">":
            depth -= 1
        elif c == "," and depth == 0:
            part = text[begin:i].strip()
            begin = i + 1
            part = re.sub(r"^(public|protected|private)\s+", "", part)
            part = re.sub(r"^virtual\s+", "", part)
            m = re.match(r"([\w:]+)\s*(?:<(.*)>)?$", part, re.S)
            if m:
                bases.append((m.group(1).split("::")[-1], (m.group(2) or "").strip()))
    return bases


# The end of a function's head: its parameters, then qualifiers or a trailing return type.
QUALIFIERS = r"\s*(?:const\s*|override\s*|final\s*|noexcept\s*|mutable\s*|->\s*[\w:<>,\s&*]+?\s*)*$"
FUNCTION_END = re.compile(r"(\)|\])" + QUALIFIERS)


class Scan:
    """The classes and function bodies of a set of sources."""

    def __init__(self, paths):
        self.sources = [read_source(p) for p in paths]
        self._by_path = {source.path: source for source in self.sources}
        self.classes = {}  # name -> ClassInfo; a name declared twice keeps the first
        self.bodies = []
        self.constants = {}  # name -> set of values
        for source in self.sources:
            self._walk(source, 0, len(source.masked), None)
            for m in CONSTANT.finditer(source.text):
                self.constants.setdefault(m.group(1), set()).add(m.group(2))
        # Arrays of texts, for the loops over them: constexpr std::array kBoxes{"a", "b"};
        arrays = {}
        for source in self.sources:
            for m in re.finditer(r"constexpr\s+(?:std::array(?:\s*<[^<>]*>)?|std::string_view|const\s+char\s*\*)\s+"
                                 r"(k[A-Z]\w*)(?:\[\d*\])?\s*=?\s*\{([^{}]*)\}\s*;", source.text):
                items = [item.strip() for item in m.group(2).split(",") if item.strip()]
                if items and all(re.fullmatch(r'"(?:[^"\\]|\\.)*"', item) for item in items):
                    arrays.setdefault(m.group(1), []).append([item[1:-1] for item in items])
        self.arrays = {name: found[0] for name, found in arrays.items() if len(found) == 1}
        # Other names of classes: `using Slot = ItemEquipShipInfoWinList;`. A name given two meanings means neither.
        aliases = {}
        for source in self.sources:
            for m in re.finditer(r"\busing\s+(\w+)\s*=\s*(?:\w+::)*(\w+)\s*;", source.masked):
                aliases.setdefault(m.group(1), set()).add(m.group(2))
        self.aliases = {name: next(iter(meant)) for name, meant in aliases.items() if len(meant) == 1}
        self.single_constants = {name: sorted(values) for name, values in self.constants.items() if len(values) == 1}

    def _walk(self, source, start, end, owner):
        masked = source.masked
        boundary = start
        i = start
        while i < end:
            c = masked[i]
            if c in ";}":
                boundary = i + 1
                i += 1
                continue
            if c != "{":
                i += 1
                continue
            head = masked[boundary:i]
            close = matching(masked, i)
            stripped = head.rstrip()
            klass = CLASS_HEAD.search(stripped)
            if klass and not re.search(r"\benum\s+(class|struct)\s+\w+", stripped[-200:]):
                name = klass.group(2)
                if name not in self.classes:
                    self.classes[name] = ClassInfo(name, source.path, source.line_of(i),
                                                   parse_bases(klass.group(4) or ""), (i + 1, close - 1))
                self._walk(source, i + 1, close - 1, name)
            elif re.search(r"\bnamespace\b[^()]*$", stripped) or stripped.endswith('extern "C"'):
                self._walk(source, i + 1, close - 1, owner)
            elif re.search(r"\)\s*:(?!:)", stripped) and re.search(r"[\w>]$", stripped) and "(" in stripped:
                # A brace of a constructor's initialiser list: the body comes later.
                i = close
                continue
            elif FUNCTION_END.search(stripped):
                self.bodies.append(self._body(source, boundary, i, close, owner))
            i = close
            boundary = close

    @staticmethod
    def _body(source, head_start, start, end, owner):
        """The body at `start`, with the class, name and parameters that its head gives: `void BagWin::bind(View& box)`
        is a member of BagWin even out of its class; a lambda's head names nothing."""
        masked = source.masked
        head = masked[head_start:start].rstrip()
        body = Body(source.path, start, end, owner, head)
        m = re.search(r"\)" + QUALIFIERS, head)
        if not m:
            return body
        close = head_start + m.start() + 1
        # A constructor's initialiser list: go back to the parameters.
        init = re.search(r"\)\s*:(?!:)", head[:m.start() + 1])
        if init:
            close = head_start + init.start() + 1
        open_paren = matching_back(masked, close)
        if masked[open_paren - 1:open_paren] == "]":
            return body
        before = masked[head_start:open_paren + 1]
        qualified = QUALIFIED_NAME.search(before)
        if qualified:
            body.owner = qualified.group(1)
        name = re.search(r"(~?\w+)\s*(?:<[^<>()]*>)?\s*\($", before)
        if name:
            body.name = name.group(1)
        for argument_start, argument_end in split_arguments(masked, open_paren)[0]:
            text = masked[argument_start:argument_end].strip()
            found = re.search(r"(\w+)\s*(?:=.*)?$", text, re.S)
            body.params.append((text, found.group(1) if found else ""))
        return body

    def __contains__(self, path):
        return path in self._by_path

    def source_of(self, path):
        return self._by_path[path]
