#!/usr/bin/python3
"""Plays the browser build's deploy folder in headless Chromium through the
DevTools protocol, served as scripts/web.sh serve serves it.

First the server alone: nothing but the deploy folder answers, with the
right types, encodings and caching. Then on a fresh profile: load the page,
accept the privacy panel with a tap (which starts the sound), reach level 1,
keep the HUD's buttons out of a notch, press PLAY, tap to stack and see
blocks appear; switch to another tab and back and find the run paused; make
a write and reload at once, and check that the privacy panel stays away and
the coins and that last write are kept; a bad option in the query string
shows its one line on the page; the page is installable, and with the server
gone a reload still plays. Any console error or uncaught exception fails the
run. Screenshots land in --out for a person to look at; the measured figures
are appended to --figures.

Run by `bash scripts/web.sh test`; exits non-zero with the reason on failure.
"""
import argparse
import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

import websocket  # Debian's python3-websocket

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'web'))
import serve as site_server  # noqa: E402  web/serve.py, what scripts/web.sh serve runs

COINS = 137  # written through the page's query string on the first visit only


class Failure(Exception):
    pass


def fetch(url, encoding=None):
    """(status, headers, body) of a GET, without following anything."""
    request = urllib.request.Request(url, headers={'Accept-Encoding': encoding} if encoding else {})
    try:
        with urllib.request.urlopen(request) as r:
            return r.status, r.headers, r.read()
    except urllib.error.HTTPError as e:
        return e.code, e.headers, e.read()


def check_server(site, url):
    """Only the deploy folder is reachable, each file as a browser needs it."""
    names = os.listdir(site)
    for path in ('CMakeCache.txt', 'compile_commands.json', 'build.ninja', '../CMakeCache.txt', '%2e%2e/CMakeCache.txt',
                 'site/index.html', '.hidden', 'index.html.br', 'test/chromium.log', '..%2fCMakeCache.txt'):
        status = fetch(url + path)[0]
        if status != 404:
            raise Failure(f'/{path} answers {status}, not 404')
    wasm = next(n for n in names if re.fullmatch(r'blockstep\.[0-9a-f]{12}\.wasm', n))
    cases = (  # name, Accept-Encoding, the encoding expected, type, caching
        (wasm, 'gzip, deflate, br', 'br', 'application/wasm', 'immutable'),
        (wasm, 'gzip', 'gzip', 'application/wasm', 'immutable'),
        (wasm, 'br;q=0, gzip', 'gzip', 'application/wasm', 'immutable'),
        (wasm, None, None, 'application/wasm', 'immutable'),
        ('', 'br', 'br', 'text/html', 'no-cache'),
        ('sw.js', 'gzip', 'gzip', 'text/javascript', 'no-cache'),
    )
    for name, accept, want, ctype, caching in cases:
        status, headers, body = fetch(url + name, accept)
        with open(os.path.join(site, name or 'index.html') + {'br': '.br', 'gzip': '.gz', None: ''}[want], 'rb') as f:
            same = f.read() == body
        got = (status, headers.get('Content-Encoding'), (headers.get('Content-Type') or '').split(';')[0])
        if got != (200, want, ctype) or caching not in (headers.get('Cache-Control') or '') or not same:
            raise Failure(f'/{name} with Accept-Encoding {accept!r}: {got}, {headers.get("Cache-Control")!r}, '
                          f'body {"as stored" if same else "not the stored one"}; expected {(200, want, ctype)}, '
                          f'{caching}')
    etag = fetch(url)[1]['ETag']
    request = urllib.request.Request(url, headers={'If-None-Match': etag})
    try:
        urllib.request.urlopen(request)
        raise Failure('the page with its own ETag is sent again instead of 304')
    except urllib.error.HTTPError as e:
        if e.code != 304:
            raise Failure(f'the page with its own ETag answers {e.code}, not 304')


class Browser:
    """Headless Chromium on a fresh profile and one page driven over DevTools."""

    def __init__(self, out):
        self.profile = tempfile.mkdtemp(prefix='blockstep-chromium-')
        self.out = out
        args = ['chromium', '--headless=new', '--enable-unsafe-swiftshader', '--no-first-run',
                '--no-default-browser-check', '--disable-extensions', '--mute-audio',
                f'--user-data-dir={self.profile}',
                '--remote-debugging-port=0', '--window-size=1280,720', 'about:blank']
        if os.geteuid() == 0:
            args.insert(1, '--no-sandbox')
        self.log = open(os.path.join(out, 'chromium.log'), 'w')
        self.proc = subprocess.Popen(args, stdout=self.log, stderr=subprocess.STDOUT)
        port = self._devtools_port()
        targets = json.load(urllib.request.urlopen(f'http://127.0.0.1:{port}/json/list'))
        page = next(t for t in targets if t['type'] == 'page')
        self.target_id = page['id']
        self.ws = websocket.create_connection(page['webSocketDebuggerUrl'], timeout=30, suppress_origin=True)
        self.next_id = 0
        self.errors = []
        self.warnings = []
        for domain in ('Runtime', 'Log', 'Page'):
            self.call(f'{domain}.enable')

    def _devtools_port(self):
        marker = os.path.join(self.profile, 'DevToolsActivePort')
        deadline = time.time() + 30
        while time.time() < deadline:
            if self.proc.poll() is not None:
                raise Failure(f'chromium exited with {self.proc.returncode} (see chromium.log)')
            if os.path.exists(marker):
                with open(marker) as f:
                    first = f.readline().strip()
                if first:
                    return int(first)
            time.sleep(0.05)
        raise Failure('chromium did not open its DevTools port within 30 s')

    def _event(self, msg):
        method, params = msg.get('method'), msg.get('params', {})
        if method == 'Runtime.consoleAPICalled':
            text = ' '.join(str(a.get('value', a.get('description', ''))) for a in params.get('args', []))
            if params.get('type') in ('error', 'assert'):
                self.errors.append('console error: ' + text)
            elif params.get('type') == 'warning':
                self.warnings.append(text)
        elif method == 'Runtime.exceptionThrown':
            d = params['exceptionDetails']
            self.errors.append('uncaught exception: ' + d.get('exception', {}).get('description', d.get('text', '')))
        elif method == 'Log.entryAdded' and params['entry']['level'] == 'error':
            e = params['entry']
            self.errors.append(f"browser error: {e.get('text', '')} {e.get('url', '')}".strip())

    def call(self, method, **params):
        self.next_id += 1
        my_id = self.next_id
        self.ws.send(json.dumps({'id': my_id, 'method': method, 'params': params}))
        while True:
            msg = json.loads(self.ws.recv())
            if msg.get('id') == my_id:
                if 'error' in msg:
                    raise Failure(f"{method}: {msg['error'].get('message')}")
                return msg.get('result', {})
            self._event(msg)

    def js(self, expression):
        r = self.call('Runtime.evaluate', expression=expression, returnByValue=True, awaitPromise=True)
        if 'exceptionDetails' in r:
            raise Failure(f"page script failed: {expression}: {r['exceptionDetails'].get('text')}")
        return r['result'].get('value')

    def wait_for(self, expression, what, timeout=30):
        deadline = time.time() + timeout
        last = ''
        while time.time() < deadline:
            try:
                value = self.js(expression)
            except Failure as e:
                # A page still loading, or being replaced, answers nothing yet.
                value, last = None, f' (last answer: {e})'
            if value:
                return value
            self.check_clean()
            time.sleep(0.05)
        raise Failure(f'timed out after {timeout} s waiting for {what}{last}')

    def check_clean(self):
        if self.errors:
            raise Failure('; '.join(self.errors))

    def size(self, width, height, scale, mobile=True):
        self.call('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=scale,
                  mobile=mobile, screenOrientation={'type': 'landscapePrimary' if width > height else
                                                    'portraitPrimary', 'angle': 90 if width > height else 0})

    def screenshot(self, name):
        data = self.call('Page.captureScreenshot', format='png')['data']
        path = os.path.join(self.out, name)
        with open(path, 'wb') as f:
            f.write(base64.b64decode(data))
        return path

    def close(self):
        try:
            self.ws.close()
        except Exception:
            pass
        self.proc.terminate()
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)


class Game:
    """The page's game, through the calls it exports for tests."""

    def __init__(self, browser):
        self.b = browser

    def dump(self):
        return json.loads(self.b.js("Module.ccall('blockstep_dump', 'string', [], [])"))

    def stats(self):
        return json.loads(self.b.js("Module.ccall('blockstep_stats', 'string', [], [])"))

    def scene(self):
        return self.b.js("Module.calledRun ? JSON.parse(Module.ccall('blockstep_dump', 'string', [], [])).scene.index"
                         " : -1")

    def frames(self):
        return self.stats()['frames']

    def wait_frames(self, n):
        start = self.frames()
        self.b.wait_for(f"JSON.parse(Module.ccall('blockstep_stats', 'string', [], [])).frames >= {start + n}",
                        f'{n} frames')

    def button_centre(self, name):
        """The centre of a shown button, in CSS pixels of the page."""
        text = self.b.js(f"Module.ccall('blockstep_button', 'string', ['string'], [{json.dumps(name)}])")
        if not text:
            return None
        x, y, w, h = map(float, text.split())
        ratio = self.b.js('Module.canvas.clientWidth / Module.canvas.width')
        return (x + w / 2) * ratio, (y + h / 2) * ratio

    def tap(self, x, y):
        # A press and a release in one frame merge: let frames pass between them.
        point = [{'x': x, 'y': y, 'id': 1, 'radiusX': 4, 'radiusY': 4, 'force': 1}]
        self.b.call('Input.dispatchTouchEvent', type='touchStart', touchPoints=point)
        self.wait_frames(3)
        self.b.call('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])
        self.wait_frames(3)

    def tap_button(self, name, timeout=20):
        deadline = time.time() + timeout
        while time.time() < deadline:
            at = self.button_centre(name)
            if at:
                self.tap(*at)
                return
            time.sleep(0.05)
        raise Failure(f"no shown button '{name}' within {timeout} s")

    def canvas_scale(self):
        return self.b.js('Module.canvas.width / Module.canvas.clientWidth')

    def buttons_in_insets(self, inset):
        """Shown buttons with a part within inset CSS pixels of the left, top or right edge."""
        k = self.canvas_scale()
        width = self.b.js('Module.canvas.width')
        names = sorted({o['name'] for o in self.dump()['objects'] if 'interactable' in o and o['active']})
        inside = []
        for name in names:
            text = self.b.js(f"Module.ccall('blockstep_button', 'string', ['string'], [{json.dumps(name)}])")
            if not text:
                continue
            x, y, w, h = map(float, text.split())
            if w >= width - 1:
                continue  # a full-screen tap area
            edge = inset * k - 0.5
            if x < edge or y < edge or x + w > width - edge:
                inside.append(f'{name} at {x:.0f},{y:.0f} {w:.0f}x{h:.0f}')
        return names, inside

    def player_x(self):
        return next(o for o in self.dump()['objects'] if o['tag'] == 'Player')['position'][0]

    def objects_tagged(self, tag):
        return [o for o in self.dump()['objects'] if o['tag'] == tag and o['active']]

    def wait_saved(self):
        """Until every write the store made is in IndexedDB (what the page acknowledges)."""
        self.b.wait_for('Module.blockstepData.saved === Module.blockstepData.writes && !Module.blockstepData.failed',
                        'the store\'s writes to be saved', timeout=10)


def shown(dump, name):
    return any(o['name'] == name and o['active'] for o in dump['objects'])


def play(site_url, server, out, figures):
    b = Browser(out)
    g = Game(b)
    measured = {}
    try:
        b.size(844, 390, 2)
        b.call('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
        start = time.time()
        b.call('Page.navigate', url=f'{site_url}index.html?set=Jetons={COINS}')
        measured['first_frame_ms'] = round(b.wait_for('window.Module && Module.firstFrameMs', 'the first frame'))
        print(f'first frame {measured["first_frame_ms"]} ms after navigation ({time.time() - start:.2f} s here)')

        # The first frame came from the first package alone: the second (the
        # levels' assets) is asked for behind it, and arrives while the privacy
        # panel shows.
        later = b.wait_for("performance.getEntriesByType('resource').filter(function (r) {"
                           " return /later\\.[0-9a-f]{12}\\.data$/.test(r.name); }).map(function (r) {"
                           " return r.fetchStart; })[0]", 'the later package to be fetched')
        if later < measured['first_frame_ms']:
            raise Failure(f'the later package was fetched at {later:.0f} ms, before the first frame '
                          f'({measured["first_frame_ms"]} ms)')
        b.wait_for('Module.laterReady', 'the later package to be in the file system')
        print(f'later package fetched {later - measured["first_frame_ms"]:.0f} ms after the first frame')
        # A fresh profile: the privacy panel holds everything.
        g.wait_frames(10)
        d = g.dump()
        if d['scene']['index'] != 0 or not shown(d, 'PrivacyPanel'):
            raise Failure(f"fresh profile: expected the privacy panel in the start scene, got scene {d['scene']}")
        b.screenshot('1-privacy.png')
        for w, h, s, name in ((960, 540, 2, '1920x1080'), (780, 360, 3, '2340x1080'), (720, 540, 2, '1440x1080')):
            b.size(w, h, s)
            g.wait_frames(5)
            b.screenshot(f'1-privacy-{name}.png')
        # Upright, a cover asks to turn the phone, and the game waits behind it.
        b.size(390, 844, 2)
        b.wait_for("getComputedStyle(document.getElementById('turn')).display !== 'none'",
                   'the "turn your phone" cover in portrait', timeout=5)
        time.sleep(0.2)
        covered = g.frames()
        time.sleep(0.5)
        if g.frames() != covered:
            raise Failure('the game ran on behind the "turn your phone" cover')
        b.screenshot('1-portrait.png')
        # An upright tablet too.
        b.size(820, 1180, 2)
        b.wait_for("getComputedStyle(document.getElementById('turn')).display !== 'none'",
                   'the "turn your phone" cover on an upright tablet', timeout=5)
        b.size(844, 390, 2)
        g.wait_frames(5)

        audio = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
        if b.js(audio) == 'running':
            raise Failure('sound started before any touch')
        g.tap_button('acceptprivacy')
        b.wait_for(f"({audio}) === 'running'", 'the sound to start on the first touch', timeout=5)
        # The accepting tap asks the browser to keep the player's data and to fill the screen.
        persisted = b.js("Module.persistAsked ? Module.persistAsked.then(String) : 'never asked'")
        if persisted == 'never asked':
            raise Failure('the accepting tap did not ask for persistent storage')
        if not b.js('Module.fullscreenAsked >= 1'):
            raise Failure('the accepting tap did not ask for fullscreen')
        print(f'persistent storage asked on the accepting tap: the browser answered {persisted}')
        b.wait_for("Module.calledRun && JSON.parse(Module.ccall('blockstep_dump','string',[],[])).scene.index === 1",
                   'level 1 after accepting the privacy panel')
        g.wait_frames(10)
        b.screenshot('2-level1.png')

        # A new pixel ratio at the same size: the canvas follows.
        b.size(844, 390, 3)
        b.wait_for("Module.canvas.width === 2532 && "
                   "JSON.parse(Module.ccall('blockstep_stats', 'string', [], [])).width === 2532",
                   'the canvas and the game to take the pixel ratio 3', timeout=5)
        # A notch of 47 px on each side and at the top (a 19.5:9 phone): no button within it.
        b.call('Emulation.setSafeAreaInsetsOverride', insets={'top': 47, 'left': 47, 'right': 47, 'bottom': 0})
        b.js("window.dispatchEvent(new Event('resize'))")
        g.wait_frames(5)
        names, inside = g.buttons_in_insets(47)
        if inside or not names:
            raise Failure(f'buttons inside a 47 px safe-area inset: {inside or "no buttons shown"}')
        b.screenshot('2-notch.png')

        g.tap_button('startgame')
        g.wait_frames(20)
        names, inside = g.buttons_in_insets(47)
        if inside:
            raise Failure(f'during the run, buttons inside a 47 px safe-area inset: {inside}')
        # At ratio 3 the world's pixel ratio follows the frame times: late
        # frames bring it down, frames on time keep it at 3.
        s0, t0 = g.stats(), time.time()
        time.sleep(1)
        s1 = g.stats()
        fps = (s1['frames'] - s0['frames']) / (time.time() - t0)
        if fps < 45:
            b.wait_for("JSON.parse(Module.ccall('blockstep_stats', 'string', [], [])).worldRatio < 3",
                       f'the world drawn at less than ratio 3 at {fps:.0f} fps', timeout=10)
        elif s1['worldRatio'] != 3:
            raise Failure(f'frames keep time ({fps:.0f} fps) but the world is drawn at ratio {s1["worldRatio"]}')
        g.wait_frames(5)
        b.screenshot('2-ratio3.png')
        print(f"ratio 3: {fps:.0f} fps at first, the world drawn at ratio {g.stats()['worldRatio']}")
        # Below the device's ratio a still world's target is kept; a running
        # level's view scrolls, so its world is drawn again frame after frame.
        a = g.stats()
        g.wait_frames(10)
        z = g.stats()
        drawn, passes = z['framesDrawn'] - a['framesDrawn'], z['worldPasses'] - a['worldPasses']
        if passes < drawn / 2:
            raise Failure(f'the running level drew its world in {passes} of {drawn} frames')
        b.call('Emulation.setSafeAreaInsetsOverride', insets={'top': 0, 'left': 0, 'right': 0, 'bottom': 0})
        b.size(844, 390, 2)
        b.js("window.dispatchEvent(new Event('resize'))")
        b.wait_for("Module.canvas.width === 1688", 'the canvas back at the pixel ratio 2', timeout=5)
        b.wait_for("JSON.parse(Module.ccall('blockstep_stats', 'string', [], [])).deviceRatio === 2",
                   'the game to take the pixel ratio 2', timeout=5)
        if g.stats()['worldRatio'] > 2:
            raise Failure(f"at pixel ratio 2 the world is drawn at {g.stats()['worldRatio']}")

        # Another tab and back: the run waits behind the pause panel, though the
        # page hears of the hide and the show in the same frame.
        x0 = g.player_x()
        other = b.call('Target.createTarget', url='about:blank')['targetId']
        time.sleep(0.6)
        b.call('Target.activateTarget', targetId=b.target_id)
        b.call('Target.closeTarget', targetId=other)
        b.wait_for("JSON.parse(Module.ccall('blockstep_dump','string',[],[])).objects"
                   ".some(function (o) { return o.name === 'pausepanel' && o.active; })",
                   'the pause panel after a tab switch', timeout=5)
        x1 = g.player_x()
        time.sleep(0.5)
        x2 = g.player_x()
        if x2 != x1:
            raise Failure(f'the run went on behind the pause panel: x from {x1} to {x2}')
        print(f'tab switch: paused, the character moved {x1 - x0:.2f} before the switch took hold and none after')
        b.screenshot('3-paused.png')
        g.tap_button('resumegame')
        g.wait_frames(10)
        if g.player_x() == x2:
            raise Failure('the run did not go on after the pause panel was tapped away')
        centre = (844 / 2, 390 / 2)
        for _ in range(4):
            g.tap(*centre)
            g.wait_frames(8)
        blocks = g.objects_tagged('PlayerClone')
        if not blocks:
            raise Failure('no clone blocks after four taps in level 1')
        print(f'{len(blocks)} clone blocks after four taps')
        b.screenshot('3-stacking.png')

        # Frame time of level 1, as the page runs it.
        s0, t0 = g.stats(), time.time()
        time.sleep(3)
        s1, t1 = g.stats(), time.time()
        frames = s1['frames'] - s0['frames']
        measured['level1_fps'] = round(frames / (t1 - t0), 1)
        measured['level1_frame_ms'] = round((s1['busyMs'] - s0['busyMs']) / max(1, frames), 3)
        print(f"level 1: {measured['level1_fps']} fps, {measured['level1_frame_ms']} ms of work a frame")

        g.wait_saved()
        measured['save_ms'] = round(b.js('Module.blockstepData.lastFlushMs'), 1)


        # A write, then a reload at once, of the page without the query string
        # (the coins can only come from the store). The write-back of a commit
        # is issued before the browser runs anything else, so it survives.
        writes = b.js('Module.blockstepData.writes')
        b.call('Input.dispatchTouchEvent', type='touchStart',
               touchPoints=[{'x': centre[0], 'y': centre[1], 'id': 1}])
        b.wait_for(f'Module.blockstepData.writes > {writes}', 'the write of a stacking tap')
        before = g.dump()['prefs']
        b.js("history.replaceState(null, '', location.pathname); window.beforeReload = true")
        b.call('Page.reload', ignoreCache=True)
        b.wait_for('!window.beforeReload && window.Module && Module.firstFrameMs', 'the first frame after the reload')
        g.wait_frames(5)
        d = g.dump()
        if shown(d, 'PrivacyPanel'):
            raise Failure('the privacy panel came back after a reload')
        after = d['prefs']
        for key in ('Privacy', 'Jetons', 'currentscene0'):
            if after.get(key) != before.get(key):
                raise Failure(f'after the reload "{key}" is {after.get(key)!r}, it was {before.get(key)!r}')
        # The finger may have dropped one more block before the reload: never fewer.
        block = lambda name: int(name[4:]) if name and name.startswith('vorn') else -1
        if block(after.get('detector')) < block(before.get('detector')):
            raise Failure(f"the write right before the reload is lost: detector {after.get('detector')!r}, "
                          f"it was {before.get('detector')!r}")
        if (before.get('Jetons') or 0) < COINS:
            raise Failure(f"the coins were {before.get('Jetons')} before the reload, less than the {COINS} given")
        b.wait_for("JSON.parse(Module.ccall('blockstep_dump','string',[],[])).scene.index === 1",
                   'level 1 straight after the reload')
        g.wait_frames(10)
        b.screenshot('4-after-reload.png')
        b.check_clean()

        # On a slow network the loading bar shows until the first frame.
        b.call('Network.enable')
        b.call('Network.emulateNetworkConditions', offline=False, latency=40, downloadThroughput=2_000_000,
               uploadThroughput=1_000_000)
        b.js('window.beforeReload = true')
        b.call('Page.reload', ignoreCache=True)
        b.wait_for("!window.beforeReload && parseFloat(document.querySelector('#loading .fill').style.width) > 5",
                   'the loading bar to fill')
        b.screenshot('5-loading.png')
        b.wait_for('window.Module && Module.firstFrameMs', 'the first frame on a slow network', timeout=60)
        if b.js("getComputedStyle(document.getElementById('loading')).display") != 'none':
            raise Failure('the loading bar stays after the first frame')
        b.call('Network.emulateNetworkConditions', offline=False, latency=0, downloadThroughput=-1, uploadThroughput=-1)

        # A bad option from the query string: one clear line on the page, and a way on.
        b.call('Page.navigate', url=f'{site_url}index.html?scene=99')
        why = b.wait_for("getComputedStyle(document.getElementById('failed')).display !== 'none' && "
                         "document.querySelector('#failed .why').textContent", 'the page to show why the game stopped')
        if 'build index 99' not in why:
            raise Failure(f'a bad --scene from the query string shows: {why!r}')
        b.screenshot('6-bad-option.png')
        b.check_clean()

        # Installable, and with the server gone a reload still plays.
        b.js('window.beforeReload = true')
        b.call('Page.navigate', url=site_url)
        b.wait_for('!window.beforeReload && window.Module && Module.firstFrameMs', 'the first frame of the plain page')
        b.wait_for('navigator.serviceWorker.controller && navigator.serviceWorker.ready.then(function (r) {'
                   ' return !!r.active; })', 'the service worker to take over the page', timeout=30)
        errors = b.call('Page.getInstallabilityErrors')['installabilityErrors']
        if errors:
            raise Failure(f'not installable: {errors}')
        manifest = b.call('Page.getAppManifest')
        if manifest.get('errors'):
            raise Failure(f"the manifest has errors: {manifest['errors']}")
        measured['installability_errors'] = 'none'
        cached = b.js("caches.keys().then(function (k) { return k.filter(function (n) {"
                      " return n.indexOf('blockstep-') === 0; }); })")
        if len(cached) != 1:
            raise Failure(f'expected the one build in the cache, found {cached}')
        server.shutdown()
        server.server_close()
        b.js('window.beforeReload = true')
        b.call('Page.reload')
        b.wait_for('!window.beforeReload && window.Module && Module.firstFrameMs', 'the first frame offline')
        b.wait_for("JSON.parse(Module.ccall('blockstep_dump','string',[],[])).scene.index === 1",
                   'level 1 offline, for a returning player')
        g.wait_frames(20)
        measured['offline_reload'] = 'level 1'
        b.screenshot('7-offline.png')
        b.check_clean()
        # An asset the first package lacks shows as a placeholder or a silent sound.
        missing = [w for w in b.warnings if 'placeholder' in w or 'cannot be played' in w]
        if missing:
            raise Failure(f'assets missing: {missing}')
        for w in b.warnings:
            print('page warning:', w)
    finally:
        b.close()
    with open(figures, 'a') as f:
        for k, v in measured.items():
            f.write(f'{k}={v}\n')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--site', required=True)
    ap.add_argument('--out', required=True)
    ap.add_argument('--figures', default=os.devnull)
    a = ap.parse_args()
    for f in ('index.html', 'sw.js'):
        if not os.path.exists(os.path.join(a.site, f)):
            print(f'browser test: {a.site}/{f} is missing: build with scripts/web.sh', file=sys.stderr)
            return 1
    os.makedirs(a.out, exist_ok=True)
    server = site_server.start(a.site)
    url = f'http://127.0.0.1:{server.server_address[1]}/'
    try:
        check_server(a.site, url)
        play(url, server, a.out, a.figures)
    except Failure as e:
        print(f'browser test: FAILED: {e}', file=sys.stderr)
        return 1
    finally:
        server.shutdown()
    print('browser test: passed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
