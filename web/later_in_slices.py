#!/usr/bin/python3
"""Makes file_packager's loader of the later package write its files in slices.

    later_in_slices.py LOADER

file_packager's loader writes every file of the package into the file system
in one go once the download is in: about 290 files, one task of 70 to 100 ms
on a slow phone, which the browser counts as time the page did not answer.
This rewrites that loop (in place) to write files for 3 ms a task, from the
task after the download's own (which already spends about 10 ms taking the
response), until all are in; the package's run dependency is released after the
last, so the page still learns of the package once, when all of it is there.
Exits non-zero, naming the file, when the loop is not where this
emscripten's file_packager writes it.
"""
import os
import re
import sys

LOOP = re.compile(
    r"for \(var i = 0; i < files\.length; \+\+i\) \{\s*"
    r"DataRequest\.prototype\.requests\[files\[i\]\.filename\]\.onload\(\);\s*"
    r"\}\s*Module\['removeRunDependency'\]\('(datafile_[^']+)'\);")

SLICED = """var next = 0;
          setTimeout(function writeSome() {
            var until = performance.now() + 3;
            while (next < files.length && (next % 8 || performance.now() < until))
              DataRequest.prototype.requests[files[next++].filename].onload();
            if (next < files.length) setTimeout(writeSome, 0);
            else Module['removeRunDependency']('DEPENDENCY');
          }, 0);"""


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    path = sys.argv[1]
    with open(path, encoding='utf-8') as f:
        text = f.read()
    if 'function writeSome()' in text:
        return 0  # already made
    found = LOOP.search(text)
    if not found:
        print(f'{path}: the loader\'s file loop is not where file_packager writes it; '
              'cannot write the package in slices', file=sys.stderr)
        return 1
    text = text[:found.start()] + SLICED.replace('DEPENDENCY', found.group(1)) + text[found.end():]
    with open(path + '.tmp', 'w', encoding='utf-8') as f:
        f.write(text)
    os.replace(path + '.tmp', path)
    return 0


if __name__ == '__main__':
    sys.exit(main())
