#!/usr/bin/python3
"""Makes the deploy folder: only what a player downloads, from a web build.

    make_site.py BUILD_DIR SITE_DIR

Every file but the page, the service worker and the manifest's stable
entry points carries a content hash in its name, so it can be cached for
good; the page finds the hashed names through a map written into it. The
service worker precaches exactly this build's files under one cache named by
the build, so a new build replaces them together. Each text-like file gets a
brotli (.br) and a gzip (.gz) copy beside it, made by Debian's brotli and
gzip; the server picks one by the request's Accept-Encoding.
"""
import hashlib
import json
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
# The game, then the package of assets the start scene does not need (loaded behind its first frame).
GAME_FILES = ('blockstep.js', 'blockstep.wasm', 'blockstep.data', 'later.js', 'later.data')
ICONS = ('icon-192.png', 'icon-512.png', 'maskable-192.png', 'maskable-512.png', 'apple-touch-icon.png')
COMPRESSED = ('.html', '.js', '.wasm', '.data', '.webmanifest', '.json', '.svg')


class SiteError(Exception):
    pass


def digest(data):
    return hashlib.sha256(data).hexdigest()[:12]


def hashed_name(name, data):
    stem, ext = os.path.splitext(name)
    return f'{stem}.{digest(data)}{ext}'


def read(path):
    try:
        with open(path, 'rb') as f:
            return f.read()
    except OSError as e:
        raise SiteError(f'{path}: cannot read ({e.strerror})')


def manifest(icons):
    """The web app manifest, with the hashed icon names."""
    def icon(name, size, purpose):
        return {'src': icons[name], 'sizes': f'{size}x{size}', 'type': 'image/png', 'purpose': purpose}
    return {
        'name': 'blockstep',
        'short_name': 'blockstep',
        'description': 'Stack blocks out of yourself to climb, cross and reach the flag.',
        'id': './',
        'start_url': './',
        'scope': './',
        'display': 'fullscreen',
        'orientation': 'landscape',
        'theme_color': '#1b2838',
        'background_color': '#1b2838',
        'icons': [icon('icon-192.png', 192, 'any'), icon('icon-512.png', 512, 'any'),
                  icon('maskable-192.png', 192, 'maskable'), icon('maskable-512.png', 512, 'maskable')],
    }


def fill(template, marks):
    for mark, value in marks.items():
        if mark not in template:
            raise SiteError(f'the template has no {mark}')
        template = template.replace(mark, value)
    return template


def compress(path):
    subprocess.run(['brotli', '-f', '-q', '11', '-o', path + '.br', path], check=True)
    with open(path + '.gz', 'wb') as out:
        subprocess.run(['gzip', '-9', '-n', '-c', path], stdout=out, check=True)


def build(build_dir, site, jobs):
    files = {}  # the stable name -> the name in the site
    blobs = {}  # the name in the site -> its bytes
    for name in GAME_FILES:
        data = read(os.path.join(build_dir, name))
        files[name] = hashed_name(name, data)
        blobs[files[name]] = data
    for name in ICONS:
        data = read(os.path.join(HERE, 'icons', name))
        files[name] = hashed_name(name, data)
        blobs[files[name]] = data
    data = json.dumps(manifest(files), indent=1).encode()
    files['manifest.webmanifest'] = hashed_name('manifest.webmanifest', data)
    blobs[files['manifest.webmanifest']] = data

    page = fill(read(os.path.join(build_dir, 'index.html')).decode(), {
        '/*blockstep-files*/{}': json.dumps({k: files[k] for k in GAME_FILES}),
        'href="manifest.webmanifest"': f'href="{files["manifest.webmanifest"]}"',
        'href="apple-touch-icon.png"': f'href="{files["apple-touch-icon.png"]}"',
    }).encode()
    blobs['index.html'] = page
    # The build is named by everything it serves, the page included.
    precache = sorted(blobs)
    build_id = digest(b''.join(n.encode() + blobs[n] for n in precache))
    worker = fill(read(os.path.join(HERE, 'sw.js')).decode(), {
        "'blockstep-build'": json.dumps(build_id),
        '[/*blockstep-precache*/]': json.dumps(['./'] + [n for n in precache if n != 'index.html']),
    }).encode()
    blobs['sw.js'] = worker

    tmp = site + '.tmp'
    shutil.rmtree(tmp, ignore_errors=True)
    os.makedirs(tmp)
    for name, data in blobs.items():
        with open(os.path.join(tmp, name), 'wb') as f:
            f.write(data)
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        list(pool.map(compress, [os.path.join(tmp, n) for n in blobs if n.endswith(COMPRESSED)]))
    shutil.rmtree(site, ignore_errors=True)
    os.rename(tmp, site)
    return build_id, blobs


def sizes(site):
    """Bytes a fresh visit downloads before the game's first frame (the page
    and the game's three files; the later package comes behind it) and in
    all, raw and as sent (brotli)."""
    out = {'first_raw': 0, 'first_sent': 0, 'all_raw': 0, 'all_sent': 0}
    for name in os.listdir(site):
        if name.endswith(('.br', '.gz')):
            continue
        path = os.path.join(site, name)
        raw = os.path.getsize(path)
        sent = os.path.getsize(path + '.br') if os.path.exists(path + '.br') else raw
        first = name == 'index.html' or name.startswith('blockstep.')
        for key in (('first', 'all') if first else ('all',)):
            out[key + '_raw'] += raw
            out[key + '_sent'] += sent
    return out


def main():
    if len(sys.argv) == 3 and sys.argv[1] == '--sizes':
        for k, v in sizes(sys.argv[2]).items():
            print(f'download_{k}_bytes={v}')
        return 0
    if len(sys.argv) != 3:
        print('usage: make_site.py BUILD_DIR SITE_DIR | make_site.py --sizes SITE_DIR', file=sys.stderr)
        return 2
    jobs = int(os.environ.get('BLOCKSTEP_JOBS', '3'))
    try:
        build_id, blobs = build(sys.argv[1], sys.argv[2], max(1, jobs))
    except (SiteError, subprocess.CalledProcessError) as e:
        print(f'site: {e}', file=sys.stderr)
        return 1
    print(f'site: build {build_id}, {len(blobs)} files in {sys.argv[2]}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
