#!/usr/bin/env python3
"""Writes a source file that compiles only while no two names of one kind share a number.

    vocabulary_check.py OUTPUT HEADER...

Every name of a kind becomes a case label of one switch, and the compiler refuses doubled labels.
"""
import collections
import pathlib
import re
import sys

output, *headers = sys.argv[1:]
kinds = collections.defaultdict(list)
for header in headers:
    kind = None
    for line in pathlib.Path(header).read_text(encoding="utf-8").splitlines():
        if opening := re.match(r"(?:namespace|enum class) (\w+)", line):
            kind = opening[1]
        elif line.startswith("}"):
            kind = None
        elif name := re.match(r"\s*(?:inline )?(?:constexpr int )?(\w+) = -?\d+[,;]", line):
            if kind:
                kinds[kind].append(name[1])

lines = [f'#include "state/{header.rpartition("/state/")[2]}"' for header in headers]
for kind, names in kinds.items():
    lines.append(f"void namesOf{kind}AreDistinct(int number) {{ switch (number) {{")
    lines += [f"case static_cast<int>({kind}::{name}):" for name in names]
    lines.append("break; } }")
pathlib.Path(output).write_text("\n".join(lines) + "\n", encoding="utf-8")
