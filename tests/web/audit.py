#!/usr/bin/python3
"""Lighthouse on the served deploy folder, its default (throttled mobile) profile.

    audit.py LIGHTHOUSE SITE [--figures FILE] [--out DIR]

Serves SITE as scripts/web.sh serve does, runs LIGHTHOUSE (the pinned npm
install) with Debian's chromium, and prints the four category scores and
the main metrics; the same go to FILE as audit_* lines for docs/web.md.
Exits non-zero when Lighthouse fails; the scores are reported, not judged.
"""
import argparse
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'web'))
import serve as site_server  # noqa: E402

CATEGORIES = ('performance', 'accessibility', 'best-practices', 'seo')
METRICS = (('first-contentful-paint', 'fcp'), ('largest-contentful-paint', 'lcp'), ('interactive', 'tti'),
           ('total-blocking-time', 'tbt'), ('speed-index', 'si'), ('cumulative-layout-shift', 'cls'), ('total-byte-weight', 'bytes'))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('lighthouse')
    ap.add_argument('site')
    ap.add_argument('--figures', default=os.devnull)
    ap.add_argument('--out', default='build/web/audit')
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    report = os.path.join(a.out, 'lighthouse.json')
    server = site_server.start(a.site)
    url = f'http://127.0.0.1:{server.server_address[1]}/'
    flags = '--headless=new --enable-unsafe-swiftshader --use-angle=swiftshader'
    if os.geteuid() == 0:
        flags += ' --no-sandbox'
    try:
        run = subprocess.run([a.lighthouse, url, '--chrome-path=/usr/bin/chromium', f'--chrome-flags={flags}',
                              '--only-categories=' + ','.join(CATEGORIES), '--output=json',
                              f'--output-path={report}', '--quiet'], timeout=600)
    finally:
        server.shutdown()
    if run.returncode != 0 or not os.path.exists(report):
        print(f'audit: lighthouse failed ({run.returncode})', file=sys.stderr)
        return 1
    with open(report) as f:
        r = json.load(f)
    lines = []
    for c in CATEGORIES:
        score = r['categories'][c]['score']
        print(f'{c}: {score}')
        lines.append(f"audit_{c.replace('-', '_')}={score}")
    for audit, key in METRICS:
        item = r['audits'][audit]
        print(f"{audit}: {item.get('displayValue', item.get('numericValue'))} (score {item.get('score')})")
        lines.append(f"audit_{key}={item.get('numericValue')}")
    failed = [f"{k}: {v['title']}" for k, v in r['audits'].items()
              if v.get('score') is not None and v['score'] < 0.9 and v.get('scoreDisplayMode') == 'binary']
    for f in failed:
        print('failed audit:', f)
    # What the blocking time is made of: the main thread's long tasks, as
    # Lighthouse simulated them (throttled), longest first.
    tasks = r['audits'].get('long-tasks', {}).get('details', {}).get('items', [])
    for t in sorted(tasks, key=lambda t: -t['duration'])[:12]:
        print(f"long task: {t['duration']:.0f} ms at {t.get('startTime', 0):.0f} ms ({t.get('url', '')})")
    with open(a.figures, 'a') as f:
        f.write(''.join(line + '\n' for line in lines))
    return 0


if __name__ == '__main__':
    sys.exit(main())
