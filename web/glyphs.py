#!/usr/bin/env python3
"""Writes the characters the game can draw, for cutting the interface font down to them: every
printable ASCII character (numbers, names and any text a player's progress holds in ASCII) and
every other character in a string literal of the game's sources or in its text tables.

    glyphs.py OUTPUT SOURCE_FOLDER...
"""
import pathlib
import re
import sys

# A string literal, or a comment (which ends what the line holds of code).
TOKEN = re.compile(r'"(?:[^"\\\n]|\\.)*"|//.*')

characters = {chr(code) for code in range(0x20, 0x7F)}
for folder in sys.argv[2:]:
    for path in pathlib.Path(folder).rglob("*"):
        if path.suffix in (".cpp", ".h"):
            for line in path.read_text(encoding="utf-8").splitlines():
                for token in TOKEN.findall(line):
                    if token.startswith("//"):
                        break
                    characters.update(token[1:-1])
        elif path.suffix in (".txt", ".json"):
            characters.update(path.read_text(encoding="utf-8"))
characters = sorted(c for c in characters if c.isprintable())
pathlib.Path(sys.argv[1]).write_text("".join(characters), encoding="utf-8")
