// What the page's test and its benchmark share: a static file server on a free port of the
// loopback (folders mapped to address prefixes, gzip when the client asks for it, as a web
// server compresses), the system's Chromium found on PATH, and a headless launch of it through
// puppeteer-core (its sandbox off only when running as root, where Chromium refuses it).
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.cjs': 'text/javascript',
  '.css': 'text/css', '.wasm': 'application/wasm', '.ttf': 'font/ttf', '.wav': 'audio/wav',
  '.ogg': 'audio/ogg', '.png': 'image/png', '.scn': 'text/plain; charset=utf-8',
  '.out': 'text/plain; charset=utf-8',
};

// Serves `roots` ({prefix: folder}); resolves to {base, close, sent}: `sent` counts the bytes
// sent (compressed where they were).
function serve(roots) {
  const stats = {bytes: 0, files: 0};
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const prefix = Object.keys(roots).filter(p => url.startsWith(p))
      .sort((a, b) => b.length - a.length)[0];
    const root = prefix && path.resolve(roots[prefix]);
    const file = root && path.join(root, path.normalize(url.slice(prefix.length)));
    if (!file || !file.startsWith(root) || !fs.existsSync(file) ||
        fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    let body = fs.readFileSync(file);
    const headers = {'Content-Type': types[path.extname(file)] || 'application/octet-stream'};
    if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      body = zlib.gzipSync(body, {level: 9});
      headers['Content-Encoding'] = 'gzip';
    }
    stats.bytes += body.length;
    stats.files += 1;
    res.writeHead(200, headers);
    res.end(body);
  });
  return new Promise(resolve => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        base: `http://127.0.0.1:${server.address().port}`,
        close: () => server.close(),
        stats,
      });
    });
  });
}

function findChromium() {
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch (e) { /* not here */ }
    }
  }
  return null;
}

function launch(chromium) {
  const puppeteer = require('puppeteer-core');
  const args = ['--autoplay-policy=no-user-gesture-required', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: chromium, headless: true, args});
}

module.exports = {serve, findChromium, launch};
