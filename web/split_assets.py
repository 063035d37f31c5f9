#!/usr/bin/python3
"""Splits the packed assets into the two packages the page loads.

    split_assets.py ASSETS FIRST LATER

FIRST gets what the start scene (the build list's first scene) can show or
play: its file, the templates, the build list, every sprite and sound whose
name is a text in the start scene or in a template it copies (transitively),
and the click every button plays. LATER gets the rest: the other scenes, the
level maps, and the sprites and sounds only they name. The page loads FIRST
before the first frame and LATER behind it; the scene loader waits for LATER
before it leaves the start scene. A file the rule cannot place (a new kind of
asset) goes FIRST: too early costs bytes, too late would cost a picture.

Both trees are made of hard links (copies where links fail) and written
beside the old ones, then renamed over them.
"""
import json
import os
import shutil
import sys

ALWAYS_PLAYED = {'click'}  # every button click plays it (src/app/ClickSound.cpp)


class SplitError(Exception):
    pass


def read_json(path):
    try:
        with open(path, encoding='utf-8') as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        raise SplitError(f'{path}: {e}')


def texts(value, out):
    """Every string in a JSON value, keys' values and list items alike."""
    if isinstance(value, str):
        out.add(value)
    elif isinstance(value, list):
        for v in value:
            texts(v, out)
    elif isinstance(value, dict):
        for v in value.values():
            texts(v, out)
    return out


def start_scene_names(assets):
    """The texts of the start scene and of every template it reaches."""
    build = read_json(os.path.join(assets, 'build.json'))
    scenes = build.get('scenes') if isinstance(build, dict) else None
    if not scenes or not isinstance(scenes[0], str):
        raise SplitError(f'{assets}/build.json: no start scene in "scenes"')
    names = texts(read_json(os.path.join(assets, scenes[0])), set())
    templates = os.path.join(assets, 'templates')
    seen = set()
    while True:
        todo = {n for n in names if n not in seen and os.path.isfile(os.path.join(templates, n + '.json'))}
        if not todo:
            break
        for n in todo:
            seen.add(n)
            texts(read_json(os.path.join(templates, n + '.json')), names)
    return scenes[0], names | ALWAYS_PLAYED


def later(rel, start_scene, names):
    """True for a file the start scene never reads."""
    folder, _, name = rel.partition('/')
    stem = os.path.splitext(name)[0]
    if folder == 'scenes':
        return rel != start_scene
    if folder == 'levels':
        return True
    if folder in ('sprites', 'sounds') and name.endswith(('.png', '.wav')):
        return stem not in names
    return False


def place(src, dst):
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    try:
        os.link(src, dst)
    except OSError:
        shutil.copy2(src, dst)


def split(assets, first, second):
    start_scene, names = start_scene_names(assets)
    tmp = {first: first + '.tmp', second: second + '.tmp'}
    for t in tmp.values():
        shutil.rmtree(t, ignore_errors=True)
        os.makedirs(t)
    counts = {first: 0, second: 0}
    for root, _, files in os.walk(assets):
        for f in sorted(files):
            path = os.path.join(root, f)
            rel = os.path.relpath(path, assets).replace(os.sep, '/')
            if rel.endswith('.md'):
                continue  # notes for people, not read by the game
            to = second if later(rel, start_scene, names) else first
            place(path, os.path.join(tmp[to], rel))
            counts[to] += 1
    for final, t in tmp.items():
        shutil.rmtree(final, ignore_errors=True)
        os.rename(t, final)
    return counts


def main():
    if len(sys.argv) != 4:
        print('usage: split_assets.py ASSETS FIRST LATER', file=sys.stderr)
        return 2
    try:
        counts = split(*sys.argv[1:])
    except SplitError as e:
        print(f'split_assets: {e}', file=sys.stderr)
        return 1
    print(f'split_assets: {counts[sys.argv[2]]} files first, {counts[sys.argv[3]]} later')
    return 0


if __name__ == '__main__':
    sys.exit(main())
