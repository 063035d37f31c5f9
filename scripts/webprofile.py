#!/usr/bin/python3
"""Where the browser build's start-up spends the page's thread.

    webprofile.py SITE [--out DIR] [--cpu N] [--under NAME ...] [--profile FILE]

Loads SITE (served as scripts/web.sh serve does) on a fresh headless
Chromium profile as Lighthouse's phone (412x823 at pixel ratio 1.75), with V8's sampling
profiler running at a 50 us interval from before the navigation until a
second after the first frame, and prints each of the main thread's tasks
(from a trace taken alongside) over 8 ms, what Lighthouse would count as a
long task at 4x CPU slowdown, with the functions that took most of it; then, for each --under NAME, the call tree
below that function. Build the game with function names for it to name
wasm code (emcc --profiling-funcs, e.g. in a scratch build folder).
"""
import argparse
import collections
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
import browser_test as bt  # noqa: E402

IDLE = {'(idle)', '(root)', '(garbage collector)'}


def stacks(profile):
    """(time in us, stack of function names from the root) for each sample."""
    nodes = {n['id']: n for n in profile['nodes']}
    parent = {}
    for n in profile['nodes']:
        for c in n.get('children', []):
            parent[c] = n['id']
    cache = {}

    def stack(i):
        if i not in cache:
            names, j = [], i
            while j is not None:
                names.append(nodes[j]['callFrame']['functionName'] or '(anonymous)')
                j = parent.get(j)
            cache[i] = tuple(reversed(names))
        return cache[i]

    t = profile['startTime']
    times = []
    for d in profile['timeDeltas']:
        t += d
        times.append(t)
    # A sample stands for the time until the next one.
    weights = [b - a for a, b in zip(times, times[1:])] + [0]
    return [(t, stack(s), w) for t, s, w in zip(times, profile['samples'], weights)]


def busy(stack):
    return len(stack) > 1 and stack[-1] not in IDLE


def tasks(samples, gap_us=1000):
    """Runs of busy samples, split where the thread idles for gap_us."""
    run, last = [], None
    for t, s, w in samples:
        if busy(s):
            if run and t - last > gap_us:
                yield run
                run = []
            run.append((t, s, w))
            last = t + w
    if run:
        yield run


def report_tasks(samples, origin, min_ms):
    for run in tasks(samples):
        ms = (run[-1][0] + run[-1][2] - run[0][0]) / 1000
        if ms < min_ms:
            continue
        per = collections.Counter()
        for _, s, w in run:
            for name in set(s[1:]):
                per[name] += w / 1000
        top = ', '.join(f'{n} {v:.1f}' for n, v in per.most_common(40))[:700]
        print(f'task at {(run[0][0] - origin) / 1000:7.0f} ms: {ms:6.1f} ms  [{top}]')


def report_under(samples, name, min_ms=0.3, depth=14):
    tree = {}
    for _, s, w in samples:
        if name not in s:
            continue
        node = tree
        for f in s[s.index(name):][:depth]:
            node = node.setdefault(f, {'#': 0})
            node['#'] += w
    print(f'--- under {name}')

    def show(node, indent):
        for f, child in sorted(((k, v) for k, v in node.items() if k != '#'), key=lambda kv: -kv[1]['#']):
            ms = child['#'] / 1000
            if ms >= min_ms:
                print(f'{"  " * indent}{ms:6.1f} ms {f}')
                show(child, indent + 1)
    show(tree, 0)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('site')
    ap.add_argument('--out', default='build/web/profile')
    ap.add_argument('--cpu', type=float, default=1)
    ap.add_argument('--min-ms', type=float, default=8)
    ap.add_argument('--under', action='append', default=[])
    ap.add_argument('--profile', help='read this saved profile instead of loading the page')
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    if a.profile:
        with open(a.profile) as f:
            return report(json.load(f), a)
    server = bt.site_server.start(a.site)
    b = bt.Browser(a.out)
    try:
        # Lighthouse's phone: upright, so the game waits behind the cover after its first frame.
        b.size(412, 823, 1.75)
        b.call('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
        if a.cpu != 1:
            b.call('Emulation.setCPUThrottlingRate', rate=a.cpu)
        # The trace gives the main thread's tasks; the profile what ran in them.
        trace = []
        seen = b._event

        def event(msg):
            if msg.get('method') == 'Tracing.dataCollected':
                trace.extend(msg['params']['value'])
            elif msg.get('method') == 'Tracing.tracingComplete':
                trace.append(None)
            seen(msg)
        b._event = event
        b.call('Tracing.start', categories='devtools.timeline,disabled-by-default-devtools.timeline',
               transferMode='ReportEvents')
        b.call('Profiler.enable')
        b.call('Profiler.setSamplingInterval', interval=50)
        b.call('Profiler.start')
        b.call('Page.navigate', url=f'http://127.0.0.1:{server.server_address[1]}/')
        b.wait_for('window.Module && Module.firstFrameMs && Module.laterReady', 'the first frame', timeout=120)
        b.js('new Promise(function (r) { setTimeout(r, 1000); })')
        profile = b.call('Profiler.stop')['profile']
        b.call('Tracing.end')
        while not trace or trace[-1] is not None:
            b.call('Runtime.evaluate', expression='1')
        trace.pop()
        b.errors.clear()
    finally:
        b.close()
        server.shutdown()
    profile['mainTasks'] = main_tasks(trace)
    profile['mainEvents'] = main_events(trace)
    with open(os.path.join(a.out, 'start.cpuprofile'), 'w') as f:
        json.dump(profile, f)
    return report(profile, a)


def main_tasks(trace):
    """(start, duration) in us of the page's main thread's top-level tasks."""
    main = {(e['pid'], e['tid']) for e in trace
            if e.get('ph') == 'M' and e.get('name') == 'thread_name' and e['args'].get('name') == 'CrRendererMain'}
    return sorted((e['ts'], e['dur']) for e in trace
                  if e.get('name') == 'RunTask' and e.get('ph') == 'X' and (e['pid'], e['tid']) in main)


def main_events(trace):
    """The browser's own steps on the main thread over a millisecond (layout, paint, GPU calls...)."""
    main = {(e['pid'], e['tid']) for e in trace
            if e.get('ph') == 'M' and e.get('name') == 'thread_name' and e['args'].get('name') == 'CrRendererMain'}
    return sorted((e['ts'], e['dur'], e['name']) for e in trace
                  if e.get('ph') == 'X' and e.get('dur', 0) > 1000 and e['name'] != 'RunTask'
                  and (e['pid'], e['tid']) in main)


def report_main_tasks(samples, tasks, events, origin, min_ms):
    for ts, dur in tasks:
        if dur < min_ms * 1000:
            continue
        per = collections.Counter()
        for t, s, w in samples:
            if ts <= t < ts + dur:
                for name in set(s[1:]):
                    per[name] += w / 1000
        top = ', '.join(f'{n} {v:.1f}' for n, v in per.most_common(40))[:700]
        print(f'task at {(ts - origin) / 1000:7.0f} ms: {dur / 1000:6.1f} ms  [{top}]')
        steps = [f'{n} {d / 1000:.1f}' for t, d, n in events if ts <= t < ts + dur]
        if steps:
            print('    browser steps: ' + ', '.join(steps)[:500])


def report(profile, a):
    samples = stacks(profile)
    first = next((t for t, s, _ in samples if busy(s)), profile['startTime'])
    if profile.get('mainTasks'):
        report_main_tasks(samples, profile['mainTasks'], profile.get('mainEvents', []), first, a.min_ms)
    else:
        report_tasks(samples, first, a.min_ms)
    for name in a.under:
        report_under(samples, name)
    return 0


if __name__ == '__main__':
    sys.exit(main())
