#!/usr/bin/env python3
"""Lead list of class members that are written and never read.

Usage: tools/written-never-read.py [SOURCE_FOLDER]   (default: src)

A heuristic, not a proof. It takes every member declared in a header as `m_name` (a
declaration line ending in `;`, with or without an initialiser) and looks at every other
line of the folder that names it. A line that only assigns it (`m_name = ...;`,
`m_name += ...;`, `m_name.clear();`, `m_name.append(...)` and the like) writes it; any
other use reads it. A one-line accessor (`bool isDone() const { return m_done; }`) reads its
member only where some other line of the folder names the accessor: a flag whose getter nobody
calls is as unread as one with no getter. A member that some line writes and no line reads is
listed with the file and line of its declaration. Reads through macros, pointers to members or code
outside the folder are not seen, so each lead is to be checked by hand: the member either
gains the read that its purpose needs, goes as dead, or stays with a comment saying why.
"""
import os
import re
import sys

DECLARATION = re.compile(r"^\s*[\w:<>,\s\*&]+?\b(m_\w+)\s*(=[^;]*|\{[^;]*\})?;")
WRITE_ONLY = re.compile(
    r"^\s*(this->)?(m_\w+)\s*(=(?!=)|\+=|-=|\|=|&=|\+\+|--|\.(clear|append|push_back|insert|reset|"
    r"emplace_back|prepend|remove|removeAll|erase)\b)")
GETTER = re.compile(r"\b(\w+)\s*\(\s*\)\s*const\s*(?:noexcept\s*)?\{\s*return\s+(m_\w+)\s*;\s*\}")


def source_files(folder):
    for root, _, names in os.walk(folder):
        for name in names:
            if name.endswith((".h", ".cpp")):
                yield os.path.join(root, name)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "src"
    declared = {}
    lines = []
    for path in source_files(folder):
        with open(path, encoding="utf-8", errors="replace") as handle:
            for number, text in enumerate(handle, 1):
                lines.append((path, number, text))
                if path.endswith(".h"):
                    match = DECLARATION.match(text)
                    if match and "(" not in text.split(match.group(1))[0]:
                        declared.setdefault(match.group(1), (path, number))
    written = set()
    read = set()
    getters = {}
    words = {}
    for path, number, text in lines:
        for word in set(re.findall(r"\b\w+\b", text)):
            words[word] = words.get(word, 0) + 1
    for path, number, text in lines:
        for name in set(re.findall(r"\bm_\w+\b", text)):
            if name not in declared or declared[name] == (path, number):
                continue
            statement = text.strip()
            getter = GETTER.search(statement)
            if getter and getter.group(2) == name and statement.count(name) == 1:
                getters.setdefault(name, set()).add(getter.group(1))
                continue
            match = WRITE_ONLY.match(statement)
            if match and match.group(2) == name and statement.count(name) == 1:
                written.add(name)
            else:
                read.add(name)
    # An accessor named on its own line only (its definition) reads nothing; named anywhere else, it
    # reads its member.
    for name, names in getters.items():
        if any(words.get(getter, 0) > 1 for getter in names):
            read.add(name)
    leads = sorted(name for name in written - read)
    for name in leads:
        path, number = declared[name]
        print(f"{path}:{number}: {name} is written and never read")
    return 0


if __name__ == "__main__":
    sys.exit(main())
