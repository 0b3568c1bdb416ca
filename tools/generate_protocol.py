#!/usr/bin/env python3
"""Turns schema/protocol into C++: plain structs in headers, the field tables that describe them, and for each class
its reader, writer and deep copy, which handle its fields one after another in straight lines.

usage: generate_protocol.py SCHEMA_DIR OUT_DIR

Only files whose text changed are written, so that editing one message rebuilds only its users.
"""

import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

# wire type: (C++ type, WireType, the reader's and writer's function)
SCALARS = {
    "int8": ("int", "Int8", "int8"),
    "int16": ("int", "Int16", "int16"),
    "int32": ("int", "Int32", "int32"),
    "int64": ("std::int64_t", "Int64", "int64"),
    "float": ("float", "Float", "float32"),
    "bool": ("bool", "Bool", "flag"),
    "string": ("WireText", "Text", "text"),
}
# Classes in each generated source of readers, writers and copies, so that they compile side by side.
CODEC_CHUNK = 100
GETTERS = {
    "": "Plain",
    "lazy": "Lazy",
    "translated": "Translated",
    "translated unless is_no_key": "TranslatedUnlessNoKey",
}
CLASS_LINE = re.compile(r"(?:(\d+) ((?:send|recv|back)_\w+)|(proto_\w+))")
FIELD_LINE = re.compile(r"\s+(\w+)\s+(\w+)(\[\])?\s*(.*)")
BANNER = "// Generated from schema/protocol. Do not edit.\n"


@dataclass
class Field:
    name: str
    type: str
    is_list: bool
    getter: str

    @property
    def is_record(self):
        return self.type not in SCALARS

    @property
    def cpp_type(self):
        if self.getter == "lazy":
            return f"LazyRef<{self.type}>"
        element = f"Ref<{self.type}>" if self.is_record else SCALARS[self.type][0]
        return f"List<{element}>" if self.is_list else element


@dataclass
class Class:
    name: str
    id: int
    header: str
    fields: list = field(default_factory=list)

    def has_getter(self, item):
        """A request is only ever written, so its translated texts stay plain fields."""
        return item.getter.startswith("translated") and not self.name.startswith("send_")

    def member(self, item):
        return f"stored_{item.name}" if self.has_getter(item) else item.name


def read_schema(folder):
    classes = {}
    for path in sorted(folder.rglob("*.schema")):
        current = None
        for number, line in enumerate(path.read_text().splitlines(), 1):
            line = line.partition("#")[0].rstrip()
            if match := CLASS_LINE.fullmatch(line):
                name = match[2] or match[3]
                if name in classes:
                    sys.exit(f"{path}:{number}: {name} is declared twice")
                current = classes[name] = Class(name, int(match[1] or 0), path.stem if match[1] else name)
            elif current and (match := FIELD_LINE.fullmatch(line)) and match[4] in GETTERS:
                current.fields.append(Field(match[1], match[2], bool(match[3]), match[4]))
            elif line:
                sys.exit(f"{path}:{number}: cannot read '{line.strip()}'")
    return classes


def check(classes):
    owners = {}
    for cls in classes.values():
        slot = (cls.id, cls.name.startswith("recv_"))
        if cls.id and owners.setdefault(slot, cls) is not cls:
            sys.exit(f"{cls.name} and {owners[slot].name} share the id {cls.id}")
        has_flag = any(item.name == "is_no_key" and item.type == "bool" for item in cls.fields)
        for item in cls.fields:
            if item.is_record and item.type not in classes:
                sys.exit(f"{cls.name}.{item.name}: no type {item.type}")
            fits = item.is_record if item.getter == "lazy" else item.type == "string"
            if item.getter and (item.is_list or not fits or (item.getter.endswith("is_no_key") and not has_flag)):
                sys.exit(f"{cls.name}.{item.name} cannot be '{item.getter}'")
            if item.is_list and item.type == "bool":
                sys.exit(f"{cls.name}.{item.name}: there are no lists of bool")


def in_namespace(includes, body):
    lines = "".join(f'#include "protocol/{name}.h"\n' for name in includes)
    return f"{lines}\nnamespace pelundo {{\n\n{body}\n}}  // namespace pelundo\n"


def header(includes, body):
    return f"{BANNER}#pragma once\n\n{in_namespace(includes, body)}"


def struct(cls):
    lines = [f"struct {cls.name} {{"]
    if cls.id:
        lines.append(f"  static constexpr MessageId kId = {cls.id};")
    lines.append("  static const ClassInfo kClass;")
    lines += [f"  {item.cpp_type} {cls.member(item)}{{}};" for item in cls.fields]
    for item in filter(cls.has_getter, cls.fields):
        flag = ", is_no_key" if item.getter.endswith("is_no_key") else ""
        lines.append(f"  std::string {item.name}() const {{ return translatedText({cls.member(item)}{flag}); }}")
    lines.append("};")
    lines.append(f"void readFields(WireReader& in, {cls.name}& to, int depth);")
    lines.append(f"void writeFields(WireWriter& out, const {cls.name}& from, int depth);")
    lines.append(f"void copyFields(const {cls.name}& from, {cls.name}& to, int depth);")
    return "\n".join(lines) + "\n"


def struct_header(name, members, classes):
    nested = {classes[item.type].header for cls in members for item in cls.fields if item.is_record}
    held = sorted({item.type for cls in members for item in cls.fields if item.is_record})
    # Records nest in circles, so an included header may not have been read yet.
    forward = "".join(f"struct {other};\n" for other in held) + ("\n" if held else "")
    return header(["field_types", *sorted(nested - {name})], forward + "\n".join(map(struct, members)))


def field_row(cls, item):
    wire = "Record" if item.is_record else SCALARS[item.type][1]
    row = f'"{item.name}", offsetof({cls.name}, {cls.member(item)}), WireType::{wire}'
    row += f", {str(item.is_list).lower()}, Getter::{GETTERS[item.getter]}"
    return f"    {{{row}, {'&' + item.type + '::kClass' if item.is_record else 'nullptr'}}},\n"


def class_table(cls, nested):
    rows = "".join(field_row(cls, item) for item in cls.fields)
    text = f"constexpr FieldInfo {cls.name}_fields[] = {{\n{rows}}};\n" if rows else ""
    fields = f"{cls.name}_fields" if rows else "{}"
    access = f"&kRecordAccess<{cls.name}>" if cls.name in nested else "nullptr"
    return (
        f"{text}constinit const ClassInfo {cls.name}::kClass = "
        f'describe<{cls.name}>("{cls.name}", {cls.id}, {fields}, {access});\n'
    )


def table_source(members, nested, extra=""):
    includes = ["describe", *sorted({cls.header for cls in members})]
    body = '#pragma GCC diagnostic ignored "-Winvalid-offsetof"\n\n'
    return BANNER + in_namespace(includes, body + "\n".join(class_table(cls, nested) for cls in members) + extra)


def read_line(cls, item):
    member = f"to.{cls.member(item)}"
    if item.is_record:
        return f"in.{'records' if item.is_list else 'record'}({member}, depth + 1);"
    call = SCALARS[item.type][2]
    if item.is_list:
        return f"in.texts({member});" if item.type == "string" else f"in.values<&WireReader::{call}>({member});"
    return f"in.text({member});" if item.type == "string" else f"{member} = in.{call}();"


def write_step(cls, item):
    member, name = f"from.{cls.member(item)}", f'"{item.name}"'
    if item.is_record:
        return f"records(at, {member}, {name}, depth + 1)" if item.is_list else f"record(at, {member}, depth + 1)"
    call = SCALARS[item.type][2]
    if item.is_list:
        kind = "texts" if item.type == "string" else f"values<&WireWriter::{call}>"
        return f"{kind}(at, {member}, {name})"
    if item.getter.startswith("translated"):
        flag = ", from.is_no_key" if item.getter.endswith("is_no_key") else ""
        return f"translated(at, {member}, {name}{flag})"
    return f"text(at, {member}, {name})" if item.type == "string" else f"{call}(at, {member})"


def write_lines(cls):
    if not cls.fields:
        return []
    steps = [f"at = out.{write_step(cls, item)};" for item in cls.fields]
    return ["WireWriter::Place at = out.place();", *steps, "out.moveTo(at);"]


def copy_line(cls, item):
    member = cls.member(item)
    if item.is_record:
        return f"copyRecord{'s' if item.is_list else ''}(from.{member}, to.{member}, depth + 1);"
    return f"to.{member} = from.{member};"


def function(signature, cls, lines):
    body = "".join(f"  {line}\n" for line in [f"checkNesting({cls.name}::kClass, depth);", *lines])
    return f"{signature} {{\n{body}}}\n"


def codec_functions(cls):
    # A class without fields leaves its objects' names unused.
    some = bool(cls.fields)
    named = lambda text, name: f"{text} {name}" if some else text
    return "\n".join([
        function(f"void readFields({named('WireReader&', 'in')}, {named(cls.name + '&', 'to')}, int depth)", cls,
                 [read_line(cls, item) for item in cls.fields]),
        function(f"void writeFields({named('WireWriter&', 'out')}, {named('const ' + cls.name + '&', 'from')}, int depth)",
                 cls, write_lines(cls)),
        function(f"void copyFields({named('const ' + cls.name + '&', 'from')}, {named(cls.name + '&', 'to')}, int depth)",
                 cls, [copy_line(cls, item) for item in cls.fields]),
    ])


def codec_source(members):
    includes = ["deep_copy", "wire_writer", *sorted({cls.header for cls in members})]
    return BANNER + in_namespace(includes, "\n".join(map(codec_functions, members)))


def held_first(classes, by_name):
    """Every class after the records that it holds, and near them, so that the compiler can fold a record's small
    reader into its holder's."""
    placed, order = set(), []

    def place(cls):
        if cls.name in placed:
            return
        placed.add(cls.name)
        for item in cls.fields:
            if item.is_record:
                place(classes[item.type])
        order.append(cls)

    for cls in by_name:
        place(cls)
    return order


def class_list(function, members):
    rows = "".join(f"      &{cls.name}::kClass,\n" for cls in members)
    return (
        f"\nstd::span<const ClassInfo* const> {function}() {{\n"
        f"  static constexpr const ClassInfo* kClasses[] = {{\n{rows}  }};\n  return kClasses;\n}}\n"
    )


def generate(classes):
    by_name = sorted(classes.values(), key=lambda cls: cls.name)
    messages = sorted((cls for cls in classes.values() if cls.id), key=lambda cls: cls.id)
    records = [cls for cls in by_name if not cls.id]
    replies = [cls for cls in messages if cls.name.startswith("recv_")]
    requests = [cls for cls in messages if not cls.name.startswith("recv_")]
    nested = {item.type for cls in by_name for item in cls.fields} | {cls.name for cls in records}

    by_header = {}
    for cls in classes.values():
        by_header.setdefault(cls.header, []).append(cls)
    files = {f"{name}.h": struct_header(name, members, classes) for name, members in by_header.items()}
    files["records.h"] = header(["field_types"], "".join(f"struct {cls.name};\n" for cls in records))
    ids = "".join(f"  {cls.name} = {cls.id},\n" for cls in messages)
    files["ids.h"] = header(["field_types"], f"namespace proto_head_config {{\nenum : MessageId {{\n{ids}}};\n}}\n")
    files["records.cpp"] = table_source(records, nested, class_list("recordClasses", records))
    files["replies.cpp"] = table_source(replies, nested, class_list("replyClasses", replies))
    files["requests.cpp"] = table_source(requests, nested, class_list("requestClasses", requests))
    in_use = held_first(classes, by_name)
    for start in range(0, len(in_use), CODEC_CHUNK):
        files[f"codec_{start // CODEC_CHUNK:02}.cpp"] = codec_source(in_use[start : start + CODEC_CHUNK])
    return files


def write_changed(folder, files):
    folder.mkdir(parents=True, exist_ok=True)
    for stale in (path for path in folder.iterdir() if path.suffix in (".h", ".cpp") and path.name not in files):
        stale.unlink()
    for name, text in files.items():
        path = folder / name
        if not path.exists() or path.read_text() != text:
            path.write_text(text)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    classes = read_schema(Path(sys.argv[1]))
    check(classes)
    write_changed(Path(sys.argv[2]), generate(classes))


if __name__ == "__main__":
    main()
