#!/usr/bin/env bash
# Lint: clang-format (the repo's .clang-format) over every C++ file and
# clang-tidy (the repo's .clang-tidy) over every translation unit. Exits
# non-zero on any finding that scripts/lint-known.txt does not list.
#
#   bash scripts/lint.sh                  src, tests, tools and bench
#   bash scripts/lint.sh src/platform     only files under the paths given
#   bash scripts/lint.sh tests/platform/PhysicsTest.cpp
#
# clang-tidy reads build/tidy/compile_commands.json, written by the "tidy"
# configure preset (clang++-14, configure only: nothing is built). The
# translation units run in parallel, BLOCKSTEP_JOBS at a time (default: the
# cores this process may use), through scripts/tidy-units.py, which keeps each
# unit's result in the user's cache folder and analyses again only units whose
# preprocessed text changed. A subset run reports only findings in files under
# its paths.
#
# scripts/lint-known.txt lists findings that are known and not yet fixed, one
# "path check" line each (the same finding twice is two lines). A finding
# beyond those fails the run, and so does a listed one that is gone, so the
# list only shrinks.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

jobs=${BLOCKSTEP_JOBS:-$(nproc)}
paths=("$@")
[ ${#paths[@]} -eq 0 ] && paths=(src tests tools bench)
for p in "${paths[@]}"; do
  [ -e "$p" ] || {
    echo "lint: no such file or folder: $p" >&2
    exit 2
  }
done

bash scripts/setup.sh
format=clang-format-14
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- clang-format ----------------------------------------------------------

# Tracked and new files alike; nothing under build/.
git ls-files --cached --others --exclude-standard -- "${paths[@]}" |
  grep -E '\.(cpp|h|hpp)$' | sort -u >"$work/sources" || true
format_failed=0
if [ -s "$work/sources" ]; then
  if ! xargs -P "$jobs" -n 16 "$format" --dry-run --Werror <"$work/sources" 2>"$work/format.log"; then
    format_failed=1
  fi
fi
format_findings=$(grep -c 'error: code should be clang-formatted' "$work/format.log" || true)
if [ "$format_failed" -ne 0 ]; then
  grep -E '^[^ ].*: error: ' "$work/format.log" | sed "s|^$root/||" | sort -u
  echo "lint: clang-format: $format_findings place(s) differ from .clang-format (clang-format-14 -i FILE fixes them)"
fi

# --- clang-tidy ------------------------------------------------------------

cmake --preset tidy >"$work/configure.log" 2>&1 || {
  cat "$work/configure.log"
  echo "lint: the tidy preset did not configure" >&2
  exit 1
}
# The translation units under the paths; the layering cases are sources whose
# build must fail, so they are not linted.
python3 - "$root" "${paths[@]}" >"$work/units" <<'EOF'
import json, os, sys
root, paths = sys.argv[1], [os.path.abspath(p) for p in sys.argv[2:]]
db = json.load(open(os.path.join(root, "build/tidy/compile_commands.json")))
units = sorted({e["file"] for e in db})
for f in units:
    if "/tests/layering/" in f:
        continue
    if any(f == p or f.startswith(p.rstrip("/") + "/") for p in paths):
        print(f)
EOF
tidy_status=0
touch "$work/tidy.log" "$work/tidy-broken"
if [ -s "$work/units" ]; then
  python3 scripts/tidy-units.py "$root" "$root/build/tidy" "$jobs" "$work/units" "$work/tidy.log" "$work/tidy-broken"
  # A unit clang-tidy failed on without a finding (a crash, a missing file).
  [ -s "$work/tidy-broken" ] && tidy_status=1
fi

# Findings as "path:line:col: check: text", once each (a header seen from
# several units is one finding), limited to the paths given.
python3 - "$root" "$work/tidy.log" "${paths[@]}" >"$work/findings" <<'EOF'
import os, re, sys
root, log, paths = sys.argv[1], sys.argv[2], [os.path.abspath(p) for p in sys.argv[3:]]
pat = re.compile(r"^(/[^:]+):(\d+):(\d+): (?:warning|error): (.*) \[([\w.,-]+)\]$")
seen = set()
if os.path.exists(log):
    for line in open(log, errors="replace"):
        m = pat.match(line.rstrip("\n"))
        if not m:
            continue
        path, ln, col, text, checks = m.groups()
        path = os.path.normpath(path)
        if not any(path == p or path.startswith(p.rstrip("/") + "/") for p in paths):
            continue
        check = checks.split(",")[0]
        seen.add((os.path.relpath(path, root), int(ln), int(col), check, text))
for path, ln, col, check, text in sorted(seen):
    print(f"{path}:{ln}:{col}: {check}: {text}")
EOF

# Against the known list: counts per file and check.
python3 - "$root" "$work/findings" "$root/scripts/lint-known.txt" "${paths[@]}" >"$work/verdict" <<'EOF'
import collections, os, sys
root, findings, known_file, paths = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
paths = [os.path.relpath(os.path.abspath(p), root) for p in paths]
def inside(f):
    return any(f == p or f.startswith(p.rstrip("/") + "/") or p == "." for p in paths)
found = collections.defaultdict(list)
for line in open(findings):
    path, rest = line.split(":", 1)
    check = line.split(": ")[1]
    found[(path, check)].append(line.rstrip("\n"))
known = collections.Counter()
if os.path.exists(known_file):
    for line in open(known_file):
        line = line.split("#", 1)[0].strip()
        if line:
            path, check = line.split()
            if inside(path):
                known[(path, check)] += 1
new, gone = [], []
for key, lines in sorted(found.items()):
    if len(lines) > known[key]:
        new.extend(lines)
for key, n in sorted(known.items()):
    if n > len(found.get(key, [])):
        gone.append(f"{key[0]} {key[1]} (listed {n}, found {len(found.get(key, []))})")
for l in new:
    print("new", l)
for l in gone:
    print("gone", l)
print("total", sum(len(v) for v in found.values()), "known", sum(known.values()))
EOF
grep '^new ' "$work/verdict" | sed 's/^new //' || true
if grep -q '^gone ' "$work/verdict"; then
  echo "lint: listed in scripts/lint-known.txt but no longer found (remove the line):"
  grep '^gone ' "$work/verdict" | sed 's/^gone /  /'
fi
new_count=$(grep -c '^new ' "$work/verdict" || true)
gone_count=$(grep -c '^gone ' "$work/verdict" || true)
read -r _ total _ known_count < <(grep '^total ' "$work/verdict")
if [ "$tidy_status" -ne 0 ]; then
  echo "lint: clang-tidy failed without a finding on:"
  cat "$work/tidy-broken"
fi
units=$(wc -l <"$work/units")
echo "lint: $(wc -l <"$work/sources") file(s) formatted-checked, $units unit(s) tidied; $total clang-tidy finding(s), $known_count of them known, $new_count new, $gone_count listed but gone"
if [ "$format_failed" -ne 0 ] || [ "$tidy_status" -ne 0 ] || [ "$new_count" -ne 0 ] || [ "$gone_count" -ne 0 ]; then
  exit 1
fi
echo "lint: clean"
