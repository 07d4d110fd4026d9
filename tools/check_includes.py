#!/usr/bin/env python3
"""Checks that includes under src/ run one way.

Folders sit on layers; a file may include its own folder and any folder on a lower layer:

    platform  <-  items, presentation  <-  map, battle, loot, login, story  <-  core
              <-  screens  <-  sim  <-  app

Folders on one layer may include each other as long as no circle forms between them.
Prints every offending include line and exits 1; exits 0 when the graph is clean.
Usage: check_includes.py [SRC_DIR]
"""
import re
import sys
from pathlib import Path

LAYERS = [
    ["platform"],
    ["items", "presentation"],
    ["map", "battle", "loot", "login", "story"],
    ["core"],
    ["screens"],
    ["sim"],
    ["app"],
]
LEVEL = {folder: i for i, layer in enumerate(LAYERS) for folder in layer}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path, src):
    return path.relative_to(src).parts[0]


def main():
    src = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent.parent / "src")
    problems = []
    edges = {}  # (from folder, to folder) -> first line that makes it
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".hpp", ".cpp", ".cc") or not path.is_file():
            continue
        here = folder_of(path, src)
        if here not in LEVEL:
            problems.append(f"{path}: folder '{here}' is on no layer; add it to {__file__}")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m or "/" not in m.group(1):
                continue
            there = m.group(1).split("/")[0]
            if there == here or there not in LEVEL:
                continue  # own folder, or not a folder of ours
            where = f"{path}:{number}: {line.strip()}"
            if LEVEL[there] > LEVEL[here]:
                problems.append(f"{where}  ({here} may not include {there})")
            elif LEVEL[there] == LEVEL[here]:
                edges.setdefault((here, there), where)

    # Circles between folders of one layer.
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
    seen_cycles = set()

    def walk(node, trail):
        for nxt in sorted(graph.get(node, ())):
            if nxt in trail:
                cycle = trail[trail.index(nxt):] + [nxt]
                key = frozenset(zip(cycle, cycle[1:]))
                if key not in seen_cycles:
                    seen_cycles.add(key)
                    lines = "\n    ".join(edges[(a, b)] for a, b in zip(cycle, cycle[1:]))
                    problems.append(f"circle {' -> '.join(cycle)}:\n    {lines}")
            else:
                walk(nxt, trail + [nxt])

    for start in sorted(graph):
        walk(start, [start])

    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) against the layer order")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
