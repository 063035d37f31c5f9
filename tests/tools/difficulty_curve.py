#!/usr/bin/env python3
"""Runs `levelcheck --play --no-continues` over the game's levels and holds its
table to the difficulty curve: the tightest press window narrows from at least
30 frames in level 1 to at most 12 in the last level, no level is easier by it
than the one two before, the tallest wall of the last level is 6 blocks or
more, and a press held from PLAY finishes no level from 2 on."""
import re
import subprocess
import sys


def rows(table):
    lines = [l for l in table.splitlines() if l.startswith("|")]
    if len(lines) < 2:
        return []
    head = [c.strip() for c in lines[0].strip("|").split("|")]
    out = []
    for l in lines[2:]:
        cells = [c.strip() for c in l.strip("|").split("|")]
        out.append(dict(zip(head, cells)))
    return out


def window(cell):
    m = re.match(r"(\d+)\+? \(", cell)
    return int(m.group(1)) if m else None


def check(table):
    problems = []
    levels = rows(table)
    if len(levels) < 12:
        problems.append(f"{len(levels)} levels in the table, 12 or more expected")
        return problems
    w = {}
    for r in levels:
        n = int(r["level"])
        w[n] = window(r["tightest window (frames, column)"])
        if w[n] is None:
            problems.append(f"level {n}: no tightest window in '{r['tightest window (frames, column)']}'")
        if n >= 2 and not r["held press finishes"].startswith("no"):
            problems.append(f"level {n}: a press held from PLAY finishes it")
    last = max(w)
    if None in w.values():
        return problems
    if w[1] < 30:
        problems.append(f"level 1: tightest window {w[1]} frames, at least 30 expected")
    if w[last] > 12:
        problems.append(f"level {last}: tightest window {w[last]} frames, at most 12 expected")
    for n in range(3, last + 1):
        if w[n] > w[n - 2]:
            problems.append(f"level {n}: tightest window {w[n]} frames, wider than level {n - 2}'s {w[n - 2]}")
    tallest = int(levels[-1]["tallest wall (blocks)"])
    if tallest < 6:
        problems.append(f"level {last}: tallest wall {tallest} blocks, at least 6 expected")
    return problems


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--table":
        table = open(sys.argv[2]).read()
        status = 0
    else:
        r = subprocess.run([sys.argv[1], "--play", "--no-continues"], capture_output=True, text=True)
        sys.stdout.write(r.stdout)
        sys.stderr.write(r.stderr)
        table, status = r.stdout, r.returncode
    problems = check(table)
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems or status else 0


if __name__ == "__main__":
    sys.exit(main())
