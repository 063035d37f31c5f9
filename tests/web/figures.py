#!/usr/bin/python3
"""Writes the browser build's measured figures (scripts/web.sh figures) into
the table between the figure markers of docs/web.md."""
import sys

BEGIN, END = '<!-- figures: written by scripts/web.sh figures -->', '<!-- end of figures -->'


def kb(n):
    return f'{int(n) / 1024:,.0f} KB' if int(n) < 1024 * 1024 else f'{int(n) / 1024 / 1024:.2f} MB'


def ms(v):
    return f'{float(v) / 1000:.1f} s' if float(v) >= 1000 else f'{float(v):.0f} ms'


def table(f):
    rows = [
        ('machine', f"{f.get('jobs', '?')} build jobs, load average {f.get('load', '?')} at the end, "
                    f"emscripten {f.get('emcc', '?')}, Chromium {f.get('chromium', '?')}"),
        ('dependency prefix, cold (empty cache folder)', f"{f['prefix_seconds_cold']} s"),
        ('dependency prefix, cached (key check only)', f"{f['prefix_seconds_cached']} s"),
        ('game, from an empty build folder', f"{f['game_seconds']} s"),
    ]
    for part, name in (('wasm', 'blockstep.wasm'), ('js', 'blockstep.js'),
                       ('data', "blockstep.data (the start scene's assets, the fonts)"),
                       ('later_js', 'later.js (the loader of the rest)'),
                       ('later_data', 'later.data (the rest, behind the first frame)')):
        if part + '_bytes' not in f:
            continue
        rows.append((f'{name}, raw / gzip / brotli',
                     f"{kb(f[part + '_bytes'])} / {kb(f[part + '_gzip_bytes'])} / {kb(f[part + '_br_bytes'])}"))
    rows += [
        ('downloaded before the first frame, raw / sent (brotli)',
         f"{kb(f['download_first_raw_bytes'])} / {kb(f['download_first_sent_bytes'])}"),
        ('downloaded in all (with manifest, icons, service worker), raw / sent',
         f"{kb(f['download_all_raw_bytes'])} / {kb(f['download_all_sent_bytes'])}"),
        ('fresh profile, unthrottled: first frame / first tappable button / baseline page',
         f"{f['timing_fast_frame_ms']} ms / {f['timing_fast_button_ms']} ms / {f['timing_fast_baseline_ms']} ms"),
        ('fresh profile, slow 4G and CPU 4x slower: first frame / first tappable button / baseline page',
         f"{f['timing_slow_frame_ms']} ms / {f['timing_slow_button_ms']} ms / {f['timing_slow_baseline_ms']} ms"),
        ('installability errors (Page.getInstallabilityErrors)', f.get('installability_errors', '?')),
        ('offline reload (server stopped) reaches', f.get('offline_reload', '?')),
        ('Lighthouse 12.2.3, mobile: performance / accessibility / best practices / SEO',
         f"{f['audit_performance']} / {f['audit_accessibility']} / {f['audit_best_practices']} / {f['audit_seo']}"),
        ('Lighthouse: first contentful paint / largest contentful paint / interactive / total blocking time',
         f"{ms(f['audit_fcp'])} / {ms(f['audit_lcp'])} / {ms(f['audit_tti'])} / {ms(f['audit_tbt'])}"),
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
    try:
        new = f'{head}{BEGIN}\n{table(figures)}\n{END}{tail}'
    except KeyError as e:  # before the doc is opened for writing: it stays as it was
        sys.exit(f'{env_file}: no figure {e} (run scripts/web.sh figures)')
    with open(doc, 'w') as fh:
        fh.write(new)


if __name__ == '__main__':
    main(*sys.argv[1:3])
