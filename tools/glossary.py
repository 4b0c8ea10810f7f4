#!/usr/bin/env python3
"""Writes the glossary page from the `///` comments of the code, or checks that the page is what it would write.

    glossary.py SRC PAGE            writes PAGE anew
    glossary.py --check SRC PAGE    fails, naming each fault, where a short name has no comment or PAGE differs

The page keeps its own subjects and their order: its headings, the paragraphs under them and the names listed under
each are the index. What a name means is taken from the comment over its declaration, so the code is the one home of
it. A name is written as the page lists it: `scope::name` for a member of a namespace or class, a bare name for
anything outside both.
"""
import pathlib
import re
import sys

ENTRY = re.compile(r"^- `([^`]+)`:")
OPENING = re.compile(r"\b(namespace|class|struct|union|enum class|enum)\s+(?:alignas\(\d+\)\s+)?([A-Za-z_][\w:]*)[^;{()]*$"
                     r"|\b(namespace|class|struct|union|enum class|enum)\s+(?:alignas\(\d+\)\s+)?([A-Za-z_][\w:]*)[^;()]*\{")
QUALIFIED = re.compile(r"\b([A-Za-z_]\w*)::([A-Za-z_~]\w*)\s*\(")
DECLARED = re.compile(r"\b([A-Za-z_]\w*)\s*(?:\(|\[|=|;|\{|$)")
NOT_NAMES = {"const", "override", "noexcept", "return", "if", "for", "while", "switch", "operator", "final", "default",
             "delete", "inline", "static", "constexpr", "int", "bool", "void", "float", "double", "char", "auto",
             "true", "false", "nullptr", "this", "sizeof", "decltype", "template", "typename", "using", "enum",
             "class", "struct", "namespace", "public", "private", "protected", "friend", "explicit", "virtual",
             "mutable", "volatile", "std", "string", "vector", "optional", "span", "unsigned", "long", "short"}


def code_lines(text):
    """The file's lines with strings, characters and ordinary comments blanked; `///` comments are kept."""
    out, in_block = [], False
    for line in text.splitlines():
        kept, i, n = [], 0, len(line)
        while i < n:
            if in_block:
                end = line.find("*/", i)
                if end < 0:
                    i = n
                else:
                    in_block, i = False, end + 2
                continue
            c = line[i]
            if line.startswith("///", i) and not line.startswith("////", i):
                kept.append(line[i:])
                break
            if line.startswith("//", i):
                break
            if line.startswith("/*", i):
                in_block, i = True, i + 2
                continue
            if c in "\"'":
                if c == '"' and i > 0 and line[i - 1] == "R":
                    close = line.find(')"', i)
                    i = n if close < 0 else close + 2
                    kept.append('""')
                    continue
                j = i + 1
                while j < n and line[j] != c:
                    j += 2 if line[j] == "\\" else 1
                kept.append(c + c)
                i = j + 1
                continue
            kept.append(c)
            i += 1
        out.append("".join(kept))
    return out


def declarations(path, everything=False):
    """(qualified name, comment, line number) for every declaration or definition at the level of a namespace or a
    class that has a `///` comment over it or behind it; with `everything`, those without one too."""
    lines = code_lines(path.read_text(encoding="utf-8"))
    stack, pending_scope, comment, found, comment_at = [], None, [], [], 0
    for number, line in enumerate(lines):
        stripped = line.strip()
        if stripped.startswith("///") and not stripped.startswith("///<"):
            if not comment:
                comment_at = number
            comment.append(stripped[3:].strip())
            continue
        code, _, trailing = stripped.partition("///<")
        code = code.strip()
        if trailing and code:
            # A comment behind a member (`int ben = -1; ///< …`) is that member's, or all of a list's.
            comment, comment_at = [trailing.strip()], number
        at_top = None not in stack
        if (comment or everything) and at_top and code and not code.startswith("#") and not code.startswith("}"):
            scope = "::".join(s for s in stack if s)
            first = code.find("(")
            qualified = QUALIFIED.search(code[: first + 1]) if first >= 0 else None
            if qualified and qualified[1] not in ("std",):
                found.append((f"{qualified[1]}::{qualified[2]}", " ".join(comment), comment_at if comment else number))
            else:
                head = re.split(r"[({=;]", code, maxsplit=1)[0]
                names = [m for m in re.findall(r"[A-Za-z_]\w*", head) if m not in NOT_NAMES]
                opening = OPENING.search(code)
                if opening:
                    name = (opening[2] or opening[4]).split("::")[-1]
                    found.append((f"{scope}::{name}" if scope else name, " ".join(comment), comment_at if comment else number))
                elif names:
                    flat = head
                    while re.search(r"<[^<>]*>", flat):
                        flat = re.sub(r"<[^<>]*>", "", flat)
                    # A declaration of several names in one statement (`int a, b;`) shares its comment.
                    parts = flat.split(",") if "(" not in code else [flat]
                    for part in parts:
                        words = [m for m in re.findall(r"[A-Za-z_]\w*", part) if m not in NOT_NAMES]
                        if words:
                            found.append((f"{scope}::{words[-1]}" if scope else words[-1], " ".join(comment), comment_at if comment else number))
        if code:
            comment = [] if not code.startswith("#") and not code.startswith("[[") else comment
        # Scopes: a named opening pushes its name at its brace, any other brace pushes nothing.
        opening = OPENING.search(code)
        if opening and "{" not in code:
            pending_scope = (opening[2] or opening[4])
        anonymous = re.search(r"\bnamespace\s*\{", code)
        for ch in code:
            if ch == "{":
                name = None
                if anonymous:
                    name, anonymous = "", None
                elif opening:
                    name, opening = (opening[2] or opening[4] or ""), None
                elif pending_scope:
                    name = pending_scope
                pending_scope = None
                stack.append(name.split("::")[-1] if name is not None else None)
            elif ch == "}":
                if stack:
                    stack.pop()
        if code.endswith(";"):
            pending_scope = None
    return found


def meanings(src):
    table = {}
    # A declaration in a header speaks for the name before a definition in a source file.
    paths = sorted(pathlib.Path(src).rglob("*"), key=lambda path: (path.suffix != ".h", str(path)))
    for path in paths:
        if path.suffix in (".h", ".cpp"):
            for name, comment, _ in declarations(path):
                # `server::Credentials::username` is also `Credentials::username`.
                parts = name.split("::")
                for first in range(max(1, len(parts) - 1)):
                    table.setdefault("::".join(parts[first:]), comment)
    return table


def write(src, page_text):
    table, faults, out = meanings(src), [], []
    for line in page_text.splitlines():
        entry = ENTRY.match(line)
        if not entry:
            out.append(line)
            continue
        name = entry[1]
        meaning = table.get(name)
        if meaning is None:
            faults.append(f"{name}: no `///` comment over its declaration in the code")
            out.append(line)
            continue
        out.append(f"- `{name}`: {meaning}")
    return "\n".join(out) + "\n", faults


def main(argv):
    check = argv[:1] == ["--check"]
    if check:
        argv = argv[1:]
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    src, page = argv
    text = pathlib.Path(page).read_text(encoding="utf-8")
    written, faults = write(src, text)
    for fault in faults:
        print(fault, file=sys.stderr)
    if check:
        if written != text and not faults:
            old, new = text.splitlines(), written.splitlines()
            for a, b in zip(old, new):
                if a != b:
                    print(f"the page says:  {a}\nthe code says:  {b}", file=sys.stderr)
        if written != text or faults:
            print(f"{page} is not what {sys.argv[0]} writes from the comments: run it without --check",
                  file=sys.stderr)
            return 1
        return 0
    pathlib.Path(page).write_text(written, encoding="utf-8")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
