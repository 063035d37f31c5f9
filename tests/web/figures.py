#!/usr/bin/python3
"""Writes the browser build's measured figures (scripts/web.sh figures) into
the table between the figure markers of docs/web.md."""
import sys

BEGIN, END = '<!-- figures: written by scripts/web.sh figures -->', '<!-- end of figures -->'


def kb(n):
    return f'{int(n) / 1024:,.0f} KB' if int(n) < 1024 * 1024 else f'{int(n) / 1024 / 1024:.2f} MB'


def table(f):
    rows = [
        ('machine', f"{f.get('jobs', '?')} build jobs, load average {f.get('load', '?')} at the end, "
                    f"emscripten {f.get('emcc', '?')}, Chromium {f.get('chromium', '?')}"),
        ('dependency prefix, cold (empty cache folder)', f"{f['prefix_seconds_cold']} s"),
        ('dependency prefix, cached (key check only)', f"{f['prefix_seconds_cached']} s"),
        ('game, from an empty build folder', f"{f['game_seconds']} s"),
    ]
    for part in ('wasm', 'js', 'data'):
        rows.append((f'blockstep.{part}, raw / gzipped', f"{kb(f[part + '_bytes'])} / {kb(f[part + '_gzip_bytes'])}"))
    rows += [
        ('first frame after navigation (headless Chromium)', f"{f['first_frame_ms']} ms"),
        ('level 1: frame rate / work a frame (WebGL on SwiftShader)',
         f"{f['level1_fps']} fps / {f['level1_frame_ms']} ms"),
        ('a commit written back to IndexedDB (issue to complete)', f"{f['save_ms']} ms"),
    ]
    out = ['| figure | value |', '|---|---|'] + [f'| {k} | {v} |' for k, v in rows]
    return '\n'.join(out)


def main(env_file, doc):
    figures = {}
    with open(env_file) as fh:
        for line in fh:
            if '=' in line:
                k, v = line.strip().split('=', 1)
                figures[k] = v  # a later line (the test's) wins
    with open(doc) as fh:
        text = fh.read()
    if BEGIN not in text or END not in text:
        sys.exit(f'{doc}: the figure markers are missing')
    head, rest = text.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    with open(doc, 'w') as fh:
        fh.write(f'{head}{BEGIN}\n{table(figures)}\n{END}{tail}')


if __name__ == '__main__':
    main(*sys.argv[1:3])
