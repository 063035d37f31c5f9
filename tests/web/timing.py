#!/usr/bin/python3
"""How soon the deploy folder plays on a fresh profile, beside a baseline page.

    timing.py SITE --figures FILE

Each run is a new headless Chromium profile (nothing cached, no service
worker) as a 844x390 phone at pixel ratio 2, once unthrottled and once as
Lighthouse's slow 4G (150 ms round trip, 1.6 Mbit/s down) with the CPU
slowed 4x. It measures the first frame and the first moment the privacy
panel's button can be tapped, from navigation start. The baseline is a page
of ours that downloads one incompressible file of the same size as the
game's compressed download and then draws a button: what the network alone
costs. Both are served by web/serve.py.
"""
import argparse
import hashlib
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test as bt  # noqa: E402
import make_site  # noqa: E402  web/make_site.py

SLOW_4G = dict(offline=False, latency=150, downloadThroughput=1_638_400 / 8, uploadThroughput=675_000 / 8)

BASELINE = """<!doctype html><html lang="en"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>baseline</title>
<link rel="icon" href="data:,"></head>
<body style="margin:0;background:#1b2838"><canvas id="c" style="width:100vw;height:100vh;display:block"></canvas>
<script>
fetch('NAME').then(function (r) { return r.arrayBuffer(); }).then(function () {
  requestAnimationFrame(function () {
    var c = document.getElementById('c'), g = c.getContext('2d');
    c.width = innerWidth * devicePixelRatio; c.height = innerHeight * devicePixelRatio;
    g.fillStyle = '#f4a340'; g.fillRect(c.width / 3, c.height / 3, c.width / 3, c.height / 3);
    window.firstFrameMs = performance.now();
    window.firstButtonMs = performance.now();
  });
});
</script></body></html>
"""

GAME_FRAME = 'window.Module && Module.firstFrameMs'
GAME_BUTTON = ("window.Module && Module.calledRun && Module.firstFrameMs && "
               "Module.ccall('blockstep_button', 'string', ['string'], ['acceptprivacy']) ? performance.now() : 0")
BASE_FRAME = 'window.firstFrameMs'
BASE_BUTTON = 'window.firstButtonMs'


def baseline_site(size):
    d = tempfile.mkdtemp(prefix='blockstep-baseline-')
    blob = os.urandom(size)
    name = f'blob.{hashlib.sha256(blob).hexdigest()[:12]}.data'
    with open(os.path.join(d, name), 'wb') as f:
        f.write(blob)
    with open(os.path.join(d, 'index.html'), 'w') as f:
        f.write(BASELINE.replace('NAME', name))
    return d


def measure(site, frame, button, throttled, out):
    server = bt.site_server.start(site)
    b = bt.Browser(out)
    try:
        b.size(844, 390, 2)
        b.call('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
        if throttled:
            b.call('Network.enable')
            b.call('Network.emulateNetworkConditions', **SLOW_4G)
            b.call('Emulation.setCPUThrottlingRate', rate=4)
        b.call('Page.navigate', url=f'http://127.0.0.1:{server.server_address[1]}/')
        first = b.wait_for(frame, 'the first frame', timeout=180)
        tap = b.wait_for(button, 'a button to tap', timeout=120)
        b.errors.clear()  # a console line here is the browser test's business, not this one's
        return round(first), round(tap)
    finally:
        b.close()
        server.shutdown()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('site')
    ap.add_argument('--figures', default=os.devnull)
    ap.add_argument('--out', default='build/web/timing')
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    size = make_site.sizes(a.site)['first_sent']
    base = baseline_site(size)
    lines = []
    try:
        for throttled, key in ((False, 'fast'), (True, 'slow')):
            g = measure(a.site, GAME_FRAME, GAME_BUTTON, throttled, a.out)
            r = measure(base, BASE_FRAME, BASE_BUTTON, throttled, a.out)
            print(f'{key}: game first frame {g[0]} ms, button {g[1]} ms; baseline {r[0]} ms')
            lines += [f'timing_{key}_frame_ms={g[0]}', f'timing_{key}_button_ms={g[1]}',
                      f'timing_{key}_baseline_ms={r[0]}']
    except bt.Failure as e:
        print(f'timing: FAILED: {e}', file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(base, ignore_errors=True)
    with open(a.figures, 'a') as f:
        f.write(''.join(line + '\n' for line in lines))
    return 0


if __name__ == '__main__':
    sys.exit(main())
