#!/usr/bin/env python3
"""Writes the page's service worker: the template with the list of files to cache and a build
id made from their contents (a changed file makes a new cache, and the old one is dropped).

    write_sw.py TEMPLATE PAGE_DIR FILE...     the page's files, by name
"""
import hashlib
import json
import os
import sys


def main():
    template, page = sys.argv[1], sys.argv[2]
    names = sorted(set(sys.argv[3:]))
    digest = hashlib.sha256()
    for n in names:
        digest.update(n.encode())
        with open(os.path.join(page, n), "rb") as f:
            for block in iter(lambda: f.read(1 << 20), b""):
                digest.update(block)
    files = ["./"] + names
    with open(template, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@BUILD_ID@", digest.hexdigest()[:12])
    text = text.replace("@FILES@", ", ".join(json.dumps(n) for n in files))
    out = os.path.join(page, "sw.js")
    old = open(out, encoding="utf-8").read() if os.path.exists(out) else None
    if old != text:
        with open(out, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
