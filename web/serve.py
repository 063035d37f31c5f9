#!/usr/bin/python3
"""Serves the deploy folder, and nothing else.

    serve.py SITE_DIR [--port N] [--host ADDRESS]

Only a plain file name at the top of the folder answers: no subfolders, no
hidden files, no path out of it; anything else is 404. Each answer has the
type a browser needs (application/wasm for a streaming compile), the
precompressed copy the request accepts (brotli, then gzip), and the caching
its name allows: hashed names for a year and immutable, the page, the service
worker and everything else revalidated on every load (with an ETag).
"""
import argparse
import functools
import hashlib
import http.server
import os
import re
import socketserver
import sys
import threading
from urllib.parse import unquote, urlsplit

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.ico': 'image/x-icon',
}
HASHED = re.compile(r'^[\w-]+\.[0-9a-f]{12}\.\w+$')
PLAIN_NAME = re.compile(r'^[\w-]+(\.[\w-]+)*$')
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


def accepted(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses)."""
    ok = set()
    for part in (header or '').split(','):
        fields = [f.strip() for f in part.split(';')]
        coding = fields[0].lower()
        q = 1.0
        for f in fields[1:]:
            if f.startswith('q='):
                try:
                    q = float(f[2:])
                except ValueError:
                    q = 0.0
        if coding and q > 0:
            ok.add(coding)
    return ok


class SiteHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    def version_string(self):
        return 'blockstep'

    def __init__(self, *args, site, quiet, **kwargs):
        self.site = site
        self.quiet = quiet
        super().__init__(*args, **kwargs)

    def log_message(self, fmt, *args):
        if not self.quiet:
            super().log_message(fmt, *args)

    def do_GET(self):
        self.answer(body=True)

    def do_HEAD(self):
        self.answer(body=False)

    def name(self):
        path = unquote(urlsplit(self.path).path)
        if path in ('', '/'):
            return 'index.html'
        name = path[1:] if path.startswith('/') else None
        # The compressed copies are reached only through Accept-Encoding.
        if not name or not PLAIN_NAME.match(name) or name.endswith(('.br', '.gz')):
            return None
        if os.path.splitext(name)[1] not in TYPES or not os.path.isfile(os.path.join(self.site, name)):
            return None
        return name

    def answer(self, body):
        name = self.name()
        if name is None:
            return self.send_text(404, 'not found\n', body)
        file = os.path.join(self.site, name)
        encoding = None
        codings = accepted(self.headers.get('Accept-Encoding'))
        for coding, ext in ENCODINGS:
            if coding in codings and os.path.isfile(file + ext):
                encoding, file = coding, file + ext
                break
        try:
            with open(file, 'rb') as f:
                data = f.read()
        except OSError:
            return self.send_text(404, 'not found\n', body)
        etag = '"%s%s"' % (hashlib.sha256(data).hexdigest()[:16], '-' + encoding if encoding else '')
        hashed = bool(HASHED.match(name))
        if not hashed and self.headers.get('If-None-Match') == etag:
            self.send_response(304)
            self.common_headers(name, hashed, etag)
            self.send_header('Content-Length', '0')
            self.end_headers()
            return
        self.send_response(200)
        self.common_headers(name, hashed, etag)
        self.send_header('Content-Type', TYPES[os.path.splitext(name)[1]])
        if encoding:
            self.send_header('Content-Encoding', encoding)
        self.send_header('Content-Length', str(len(data)))
        self.end_headers()
        if body:
            self.wfile.write(data)

    def common_headers(self, name, hashed, etag):
        self.send_header('Cache-Control', 'public, max-age=31536000, immutable' if hashed else 'no-cache')
        self.send_header('ETag', etag)
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('X-Content-Type-Options', 'nosniff')

    def send_text(self, code, text, body):
        data = text.encode()
        self.send_response(code)
        self.send_header('Content-Type', 'text/plain; charset=utf-8')
        self.send_header('Cache-Control', 'no-cache')
        self.send_header('Content-Length', str(len(data)))
        self.end_headers()
        if body:
            self.wfile.write(data)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def start(site, host='127.0.0.1', port=0, quiet=True):
    """A server of site on a thread; .server_address has its port."""
    handler = functools.partial(SiteHandler, site=os.path.abspath(site), quiet=quiet)
    server = Server((host, port), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('site')
    ap.add_argument('--port', type=int, default=8080)
    ap.add_argument('--host', default='127.0.0.1')
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.site, 'index.html')):
        print(f'serve: {a.site}/index.html is missing: build with scripts/web.sh', file=sys.stderr)
        return 1
    handler = functools.partial(SiteHandler, site=os.path.abspath(a.site), quiet=False)
    with Server((a.host, a.port), handler) as server:
        print(f'serving {a.site} at http://{a.host}:{server.server_address[1]}/', flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == '__main__':
    sys.exit(main())
