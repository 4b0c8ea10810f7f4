"""Fails when the code names a text that the dictionaries lack: check_text_keys.py SOURCES TEXTS

A key that is put together at run time must have at least one text that begins with its fixed part.
"""
import bisect
import pathlib
import re
import sys

WHOLE = re.compile(r'\b(?:af\[|textOf\()\s*"([^"]+)"\s*[\])]')
PREFIX = re.compile(r'\b(?:textOf\(|af\[keyOf\()\s*"([^"]+)"\s*,')
LABELS = re.compile(r'\blabel\((.*?)\);', re.S)
LABEL_KEY = re.compile(r'\{"[^"]*",\s*"([^"]+)"\}')


def main(sources, texts):
    keys = sorted(line.split("|")[0].split("[")[0].strip() for file in texts.rglob("*.txt")
                  for line in file.read_text(encoding="utf-8").splitlines() if "|" in line and line[0] != "#")

    def first_from(key):
        index = bisect.bisect_left(keys, key)
        return keys[index] if index < len(keys) else ""

    missing = []
    for file in sorted(sources.rglob("*.cpp")):
        code = file.read_text(encoding="utf-8")
        whole = WHOLE.findall(code) + [key for call in LABELS.findall(code) for key in LABEL_KEY.findall(call)]
        missing += [f"{file}: no text {key}" for key in whole if first_from(key) != key]
        missing += [f"{file}: no text {key}…" for key in PREFIX.findall(code) if not first_from(key).startswith(key)]
    return "\n".join(missing) or None


if __name__ == "__main__":
    sys.exit(main(*map(pathlib.Path, sys.argv[1:])))
