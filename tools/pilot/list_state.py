"""Lists the variables of src/app/state/ that a script can set: list_state.py OUT_FOLDER HEADER..."""

import re
import sys
from pathlib import Path

VARIABLE = re.compile(r"^inline (?:int|(?:std::)?int64_t|bool|float|std::string|Ref<(proto_\w+)>) (\w+)(?: =|;)", re.M)

folder, *headers = map(Path, sys.argv[1:])
found = [match for header in headers for match in VARIABLE.findall(header.read_text())]
includes = [f"app/state/{header.name}" for header in headers]
includes += sorted({f"protocol/{record}.h" for record, _ in found if record})

folder.mkdir(parents=True, exist_ok=True)
(folder / "includes.inc").write_text("".join(f'#include "{name}"\n' for name in includes))
(folder / "variables.inc").write_text("".join(f"PELUNDO_STATE({name})\n" for _, name in found))
