#!/usr/bin/env python3
"""Writes the shipped content with its levels repeated up to COUNT (5 to 100), for measuring that
a level load costs the same whatever the number of levels in the content.

Usage: scripts/many-levels.py COUNT [OUT]   (default OUT: standard output)
  build/hoopshot --content <(scripts/many-levels.py 100) ... or a file made once."""
import json
import pathlib
import sys


def main():
    if len(sys.argv) not in (2, 3) or not sys.argv[1].isdigit() or not 5 <= int(sys.argv[1]) <= 100:
        sys.exit(__doc__)
    count = int(sys.argv[1])
    content = pathlib.Path(__file__).resolve().parent.parent / "content" / "game.json"
    doc = json.loads(content.read_text())
    levels = doc["levels"]
    doc["levels"] = [levels[i % len(levels)] for i in range(count)]
    text = json.dumps(doc, indent=2) + "\n"
    if len(sys.argv) == 3:
        pathlib.Path(sys.argv[2]).write_text(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
