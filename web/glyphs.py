#!/usr/bin/python3
"""Writes every character the game can draw, for subsetting its fonts.

    glyphs.py OUT ROOT...

Printable ASCII and Latin-1 (numbers, names, punctuation), and every other
character in the text files under each ROOT (the assets' scenes, templates
and levels, and the code's own strings). A character too many costs a few
bytes; one too few would draw as a box.
"""
import os
import sys

TEXT = ('.json', '.txt', '.cpp', '.h', '.md')


def main():
    if len(sys.argv) < 3:
        print('usage: glyphs.py OUT ROOT...', file=sys.stderr)
        return 2
    chars = {chr(c) for c in range(0x20, 0x7f)} | {chr(c) for c in range(0xa0, 0x100)}
    for root in sys.argv[2:]:
        for folder, _, names in os.walk(root):
            for name in names:
                if not name.endswith(TEXT):
                    continue
                path = os.path.join(folder, name)
                try:
                    with open(path, encoding='utf-8') as f:
                        chars |= {c for c in f.read() if c.isprintable()}
                except (OSError, UnicodeDecodeError) as e:
                    print(f'glyphs: {path}: cannot read as text ({e})', file=sys.stderr)
                    return 1
    text = ''.join(sorted(chars))
    os.makedirs(os.path.dirname(os.path.abspath(sys.argv[1])), exist_ok=True)
    tmp = sys.argv[1] + '.tmp'
    with open(tmp, 'w', encoding='utf-8') as f:
        f.write(text)
    os.replace(tmp, sys.argv[1])
    return 0


if __name__ == '__main__':
    sys.exit(main())
