#!/usr/bin/env python3
"""Runs clang-tidy over translation units in parallel, with a result cache.

    tidy-units.py ROOT DB_DIR JOBS UNITS_FILE OUT_LOG BROKEN_FILE

Each unit's result is kept under the user's cache folder, keyed by the
clang-tidy version, the .clang-tidy file and the unit's preprocessed text
(its compile flags, comments and line numbers included), all with the checkout's path taken out: a unit
whose text did not change is not analysed again, in this checkout or a fresh
clone of it. Writes every unit's output to OUT_LOG (paths as in this
checkout) and the units clang-tidy failed on without a finding to BROKEN_FILE.
"""
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import time

TIDY = "clang-tidy-14"
FINDING = re.compile(r": (?:warning|error): .*\[[a-z][\w.,-]*\]$", re.M)
ROOT_MARK = "@ROOT@"


KEEP_DAYS = 30  # results not used for this long are dropped


def cache_dir():
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    d = os.path.join(base, "blockstep", "tidy")
    os.makedirs(d, exist_ok=True)
    old = time.time() - KEEP_DAYS * 86400
    for name in os.listdir(d):
        path = os.path.join(d, name)
        try:
            if os.path.getmtime(path) < old:
                os.remove(path)
        except OSError:
            pass
    return d


def preprocessed(entry, root):
    """The unit's text after the preprocessor, comments (NOLINT) and line numbers kept, or None."""
    args = entry.get("arguments") or shlex.split(entry["command"])
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
            continue
        if a == "-o":
            skip = True
            continue
        if a == "-c":
            continue
        out.append(a)
    if entry["file"] not in out:
        out.append(entry["file"])
    try:
        p = subprocess.run(out + ["-E", "-C"], cwd=entry["directory"], capture_output=True, check=False)
    except OSError:
        return None
    if p.returncode != 0:
        return None
    flags = " ".join(a for a in out if a.startswith("-")).replace(root, ROOT_MARK)
    return flags.encode() + b"\0" + p.stdout.replace(root.encode(), ROOT_MARK.encode())


def main():
    root, db_dir, jobs, units_file, out_log, broken_file = sys.argv[1:7]
    jobs = max(1, int(jobs))
    db = {e["file"]: e for e in json.load(open(os.path.join(db_dir, "compile_commands.json")))}
    units = [u for u in open(units_file).read().split("\n") if u]
    version = subprocess.run([TIDY, "--version"], capture_output=True, text=True).stdout
    config = open(os.path.join(root, ".clang-tidy"), "rb").read()
    cache = cache_dir()

    def run(unit):
        key = None
        text = preprocessed(db[unit], root)
        if text is not None:
            h = hashlib.sha256()
            for part in (version.encode(), config, unit.replace(root, ROOT_MARK).encode(), text):
                h.update(hashlib.sha256(part).digest())
            key = os.path.join(cache, h.hexdigest())
            if os.path.exists(key):
                with open(key) as f:
                    out = f.read()
                os.utime(key)  # used: kept another KEEP_DAYS
                return unit, out.replace(ROOT_MARK, root), False, True
        p = subprocess.run([TIDY, "-p", db_dir, "--quiet", unit], capture_output=True, text=True, errors="replace")
        out = p.stdout + p.stderr
        broken = p.returncode != 0 and not FINDING.search(out)
        if key and not broken:
            tmp = key + ".tmp%d" % os.getpid()
            with open(tmp, "w") as f:
                f.write(out.replace(root, ROOT_MARK))
            os.replace(tmp, key)
        return unit, out, broken, False

    hits = 0
    with open(out_log, "w") as log, open(broken_file, "w") as bad:
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            for unit, out, broken, cached in pool.map(run, units):
                hits += cached
                log.write(out)
                if not out.endswith("\n"):
                    log.write("\n")
                if broken:
                    bad.write(unit + "\n")
                    bad.write("".join("    " + l + "\n" for l in out.strip().split("\n")[-5:]))
    print(f"lint: clang-tidy: {len(units)} unit(s), {hits} unchanged since an earlier run (cache {cache})")


if __name__ == "__main__":
    main()
