#!/usr/bin/python3
"""The browser bench: the deploy folder's level 1 in headless Chromium as a
844x390 phone at device pixel ratios 1, 2 and 3, beside a floor page of ours
that draws one full-screen textured quad a frame with WebGL at the same size
(what this machine's GPU path gives at best). Runs alternate (floor, game,
per ratio, ROUNDS times) and the medians are kept, since the machine is
shared.

    webbench.py SITE [--doc docs/performance.md] [--rounds 3] [--seconds 5]

For each run: frames a second, dropped display frames a second (an
interval between two display frames of n periods drops n - 1, seen by a
requestAnimationFrame watcher installed before the page's own scripts),
and work a frame (the game's time inside its frame callback; the floor's
inside its own). The game also reports the pixel ratio it drew the world at
at the end (it drops it while frames run late; the UI stays at the device's).
Its table goes into its own section of the doc, between the browser bench
markers; the rest of the file is left as it is.
"""
import argparse
import json
import os
import shutil
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'tests', 'web'))
import browser_test as bt  # noqa: E402  the browser machinery of the browser test

BEGIN = '<!-- browser bench: written by scripts/web.sh bench -->'
END = '<!-- end of browser bench -->'
WIDTH, HEIGHT = 844, 390
PERIOD_MS = 1000 / 60

WATCHER = """
window.benchTicks = [];
(function tick(t) { window.benchTicks.push(t); requestAnimationFrame(tick); })(0);
"""

FLOOR = """<!doctype html><html lang="en"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>floor</title>
<link rel="icon" href="data:,"></head>
<body style="margin:0;overflow:hidden;background:#000">
<canvas id="c" style="position:fixed;inset:0;width:100%;height:100%;display:block"></canvas>
<script>
var c = document.getElementById('c');
c.width = Math.round(c.clientWidth * devicePixelRatio);
c.height = Math.round(c.clientHeight * devicePixelRatio);
var gl = c.getContext('webgl', { antialias: false, alpha: false, depth: false });
function shader(type, text) {
  var s = gl.createShader(type); gl.shaderSource(s, text); gl.compileShader(s); return s;
}
var p = gl.createProgram();
gl.attachShader(p, shader(gl.VERTEX_SHADER,
  'attribute vec2 a; varying vec2 uv; void main() { uv = a * 0.5 + 0.5; gl_Position = vec4(a, 0, 1); }'));
gl.attachShader(p, shader(gl.FRAGMENT_SHADER,
  'precision mediump float; varying vec2 uv; uniform sampler2D t; void main() { gl_FragColor = texture2D(t, uv); }'));
gl.linkProgram(p);
gl.useProgram(p);
gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
gl.enableVertexAttribArray(0);
gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
// A picture the size of the game's backdrop art, of noise: nothing to cache.
var w = 1024, h = 512, px = new Uint8Array(w * h * 4);
for (var i = 0; i < px.length; i++) px[i] = (i * 2654435761 >>> 13) & 255;
gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, w, h, 0, gl.RGBA, gl.UNSIGNED_BYTE, px);
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
var frames = 0, busy = 0;
function draw() {
  var t0 = performance.now();
  gl.viewport(0, 0, c.width, c.height);
  gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
  busy += performance.now() - t0;
  frames++;
  requestAnimationFrame(draw);
}
requestAnimationFrame(draw);
window.benchStats = function () { return { frames: frames, busyMs: busy, width: c.width }; };
</script></body></html>
"""

GAME_STATS = ("(function () { var s = JSON.parse(Module.ccall('blockstep_stats', 'string', [], []));"
              " return { frames: s.frames, busyMs: s.busyMs, width: s.width, worldRatio: s.worldRatio,"
              " drawn: s.framesDrawn, worldPasses: s.worldPasses }; })()")
FLOOR_STATS = 'window.benchStats()'
# The canvas's WebGL context attributes: the floor is only a floor when they are the game's.
CONTEXT = ("(function () { var c = document.querySelector('canvas');"
           " var g = c.getContext('webgl') || c.getContext('webgl2'); return g && g.getContextAttributes(); })()")


def dropped(ticks):
    """Display frames missed between the watcher's ticks."""
    return sum(max(0, round((b - a) / PERIOD_MS) - 1) for a, b in zip(ticks, ticks[1:]))


def measure(b, url, stats, ready, ratio, seconds, warmup):
    b.size(WIDTH, HEIGHT, ratio)
    b.call('Page.navigate', url=url)
    b.wait_for(ready, 'the page to draw', timeout=60)
    time.sleep(warmup)
    first = b.js(f'({{ s: {stats}, now: performance.now() }})')
    time.sleep(seconds)
    last = b.js(f'({{ s: {stats}, now: performance.now(), ticks: window.benchTicks.filter(function (t) {{'
                f' return t >= {first["now"]}; }}) }})')
    context = b.js(CONTEXT)
    b.errors.clear()  # the browser test judges the console; this only measures
    span = (last['now'] - first['now']) / 1000
    frames = last['s']['frames'] - first['s']['frames']
    if last['s']['width'] != round(WIDTH * ratio):
        raise bt.Failure(f'the canvas is {last["s"]["width"]} wide at pixel ratio {ratio}, '
                         f'not {round(WIDTH * ratio)}')
    passes = None
    if 'worldPasses' in last['s']:  # the share of drawn frames that drew the world again
        passes = ((last['s']['worldPasses'] - first['s']['worldPasses']) /
                  max(1, last['s']['drawn'] - first['s']['drawn']))
    return {'fps': frames / span, 'dropped': dropped(last['ticks']) / span,
            'work': (last['s']['busyMs'] - first['s']['busyMs']) / max(1, frames),
            'world': last['s'].get('worldRatio'), 'passes': passes, 'context': json.dumps(context, sort_keys=True)}


def run(site, rounds, seconds, out):
    floor_dir = tempfile.mkdtemp(prefix='blockstep-floor-')
    with open(os.path.join(floor_dir, 'index.html'), 'w') as f:
        f.write(FLOOR)
    game_server, floor_server = bt.site_server.start(site), bt.site_server.start(floor_dir)
    game_url = f'http://127.0.0.1:{game_server.server_address[1]}/index.html?scene=1&set=Privacy=1'
    floor_url = f'http://127.0.0.1:{floor_server.server_address[1]}/'
    game_ready = ("window.Module && Module.firstFrameMs && JSON.parse(Module.ccall('blockstep_dump', 'string', [],"
                  " [])).scene.index === 1")
    results = {}
    b = bt.Browser(out)
    try:
        b.call('Page.addScriptToEvaluateOnNewDocument', source=WATCHER)
        for k in range(rounds):
            for ratio in (1, 2, 3):
                # The game settles its world scale over a few seconds of late frames.
                pages = [('floor', floor_url, FLOOR_STATS, "typeof window.benchStats === 'function'", 1),
                         ('game', game_url, GAME_STATS, game_ready, 4)]
                if ratio > 1:  # the same with the world held at the device's ratio
                    pages.append(('full', game_url + '&fullscale', GAME_STATS, game_ready, 4))
                # The level as played: the bot presses PLAY and runs it, so the view scrolls.
                pages.append(('play', game_url + '&autoplay', GAME_STATS, game_ready, 4))
                for name, url, stats, ready, warmup in pages:
                    r = measure(b, url, stats, ready, ratio, seconds, warmup)
                    floor_context = results[('floor', ratio)][-1]['context'] if name != 'floor' else r['context']
                    if r['context'] != floor_context:
                        raise bt.Failure(f'the {name} page\'s WebGL context is not made as the floor\'s: '
                                         f'{r["context"]} against {floor_context}')
                    results.setdefault((name, ratio), []).append(r)
                    if name in ('game', 'play'):
                        pair = {'fps': r['fps'] / results[('floor', ratio)][-1]['fps']}
                        results.setdefault((name + '-pair', ratio), []).append(pair)
                    print(f'round {k + 1}, ratio {ratio}, {name}: {r["fps"]:.1f} fps, {r["dropped"]:.1f} dropped/s, '
                          f'{r["work"]:.2f} ms a frame' + (f', world at {r["world"]}' if r['world'] else ''))
    finally:
        b.close()
        game_server.shutdown()
        floor_server.shutdown()
        shutil.rmtree(floor_dir, ignore_errors=True)
    return {k: {m: statistics.median(r[m] for r in v) if v[0][m] is not None and m != 'context' else None
                for m in v[0]}
            for k, v in results.items()}


def section(medians, rounds, seconds):
    lines = [BEGIN, '## The browser', '',
             f'`scripts/web.sh bench` (scripts/webbench.py): the deploy folder\'s level 1 in headless Chromium '
             f'(WebGL on SwiftShader: the CPU draws) as a {WIDTH}x{HEIGHT} phone at device pixel ratios 1, 2 and '
             '3, beside a floor page of ours that draws one full-screen textured quad a frame at the same canvas '
             'size. Medians of '
             f'{rounds} alternating runs of {seconds} s each, after the page settles. Dropped: display frames '
             'missed a second (seen by a watcher of display frames). Work: time inside the frame callback. The '
             'game draws the world at a lower pixel ratio while its frames run late (docs/presentation.md), so '
             'the column "world drawn at" says where that settled; the UI stays at the device\'s. Game / floor is '
             'the median of each round\'s ratio (a game run beside the floor run before it). Goal: at least 0.9 '
             'times the floor\'s frame rate, and at least 55 fps where the floor reaches 60.', '',
             'At a lower world ratio the game fills one full-canvas quad as the floor does (the world\'s target '
             'stretched over the canvas, sampled nearest at a whole ratio), plus the UI at the device\'s ratio and '
             'the world\'s own pass into its target. That target keeps its pixels: while the world\'s drawables '
             'draw what they drew into it (the level behind the start panel, where only the character moves), it '
             'is not drawn again, and what moves is drawn over it on the canvas (docs/presentation.md). The column '
             '"world drawn again" is the share of frames that drew the world; a scrolling view draws it every '
             'frame, and so does a world at the device\'s ratio (no target). Both pages\' WebGL contexts are made '
             'with the same attributes (no alpha, no antialiasing, no depth buffer, the drawing buffer not kept); '
             'the bench stops if they differ.', '',
             'The column "world held at the device\'s" is the game with that rule off (`?fullscale`). The '
             '"played" columns are the same level played by the autoplay bot (`?autoplay`: it presses PLAY and '
             'runs the level, so the view scrolls and the world is drawn again nearly every frame); the goal is '
             'judged on both, the start panel and the played level.', '',
             '| pixel ratio | canvas | floor fps | game fps | game / floor | dropped a second, floor / game | '
             'work a frame, floor / game | world drawn at | world drawn again | '
             'world held at the device\'s: fps | played: fps | played / floor | played: world drawn at, drawn again | goal |',
             '|---|---|---|---|---|---|---|---|---|---|---|---|---|---|']
    for ratio in (1, 2, 3):
        f, g = medians[('floor', ratio)], medians[('game', ratio)]
        full = medians.get(('full', ratio))
        held = f'{full["fps"]:.1f}' if full else '(the same)'
        pair, p = medians[('game-pair', ratio)]['fps'], medians[('play', ratio)]
        played = medians[('play-pair', ratio)]['fps']
        met = all(r >= 0.9 and (f['fps'] < 59 or fps >= 55) for r, fps in ((pair, g['fps']), (played, p['fps'])))
        lines.append(f'| {ratio} | {round(WIDTH * ratio)}x{round(HEIGHT * ratio)} | {f["fps"]:.1f} | {g["fps"]:.1f} | '
                     f'{pair:.2f} | {f["dropped"]:.1f} / {g["dropped"]:.1f} | '
                     f'{f["work"]:.2f} ms / {g["work"]:.2f} ms | {g["world"]:g} | '
                     f'{100 * g["passes"]:.0f} % of frames | {held} | {p["fps"]:.1f} | {played:.2f} | '
                     f'{p["world"]:g}, {100 * p["passes"]:.0f} % of frames | '
                     f'{"met" if met else "**not met**"} |')
    lines.append(END)
    return '\n'.join(lines)


def write(doc, text):
    old = open(doc).read() if os.path.exists(doc) else ''
    if BEGIN in old and END in old:
        head, rest = old.split(BEGIN, 1)
        new = head + text + rest.split(END, 1)[1]
    else:
        new = old.rstrip('\n') + '\n\n' + text + '\n'
    with open(doc, 'w') as f:
        f.write(new)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('site')
    ap.add_argument('--doc', default='docs/performance.md')
    ap.add_argument('--rounds', type=int, default=3)
    ap.add_argument('--seconds', type=float, default=5)
    ap.add_argument('--out', default='build/web/bench')
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    try:
        medians = run(a.site, a.rounds, a.seconds, a.out)
    except bt.Failure as e:
        print(f'webbench: FAILED: {e}', file=sys.stderr)
        return 1
    text = section(medians, a.rounds, a.seconds)
    print(text)
    write(a.doc, text)
    return 0


if __name__ == '__main__':
    sys.exit(main())
