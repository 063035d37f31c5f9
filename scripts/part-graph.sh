#!/usr/bin/env bash
# Prints the graph of the engine's parts and the game's folders, read from the
# CMake targets (cmake --graphviz): one line per target with what it links.
# docs/engine.md holds its output.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cmake --preset debug --graphviz="$out/graph.dot" >/dev/null
python3 - "$out/graph.dot" <<'PY'
import re, sys
names, edges = {}, {}
for line in open(sys.argv[1]):
    m = re.match(r'\s*"(node\d+)" \[ label = "([^"]+)"', line)
    if m: names[m.group(1)] = m.group(2)
    m = re.match(r'\s*"(node\d+)" -> "(node\d+)"', line)
    if m: edges.setdefault(m.group(1), set()).add(m.group(2))
def short(n): return n.replace('blockstep_', '')
skip = {'blockstep_warnings', 'blockstep_core_internal'}
order = ['base', 'store', 'core', 'physics', 'sprites', 'ui', 'render', 'scene', 'device', 'boot',
         'state', 'player', 'flow', 'level', 'frontend', 'shop', 'autoplay', 'app']
rows = {}
for node, label in names.items():
    if not label.startswith('blockstep_') or label in skip: continue
    deps = sorted(short(names[d]) for d in edges.get(node, ()) if names[d] not in skip and names[d] != 'blockstep')
    rows[short(label)] = deps
for part in [p for p in order if p in rows]:
    print(f"{part:9} -> {', '.join(rows[part]) or '(nothing)'}")
PY
