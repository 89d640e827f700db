// Loads build/web in headless Chromium from 127.0.0.1 and plays as a phone would: the menu's
// first frame, the empire named on the first visit's naming panel, a tap on Play (and on "Just
// play" of the tutorial's offer) with synthesised touch and key events, screenshots at 540 x 960 and
// 1080 x 1920 checked for a drawn frame, then a reload that must offer Resume (the save kept in
// the browser's storage). Prints its figures; exits 1 on a failed check.
//
// usage: node browser-test.js WEB_DIR OUT_DIR
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { spawn } = require('child_process');
const WebSocket = require('ws');

const webDir = path.resolve(process.argv[2] || 'build/web');
const outDir = path.resolve(process.argv[3] || 'build/web-test');
fs.mkdirSync(outDir, { recursive: true });
const failures = [];
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures.push(what);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A static server for the page's files, on the loopback interface only.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json' };
function serve() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(webDir, name);
    if (!file.startsWith(webDir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404); res.end(); return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// PNG decoding (8-bit RGB or RGBA, as the browser writes) to count the frame's colours.
function decodePng(buf) {
  let pos = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos), type = buf.toString('ascii', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0); height = data.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[data[9]];
      if (data[8] !== 8 || !channels) throw new Error('unexpected PNG format');
    } else if (type === 'IDAT') idat.push(data);
    pos += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels, px = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const f = raw[y * (stride + 1)], row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? px[y * stride + x - channels] : 0;
      const b = y > 0 ? px[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? px[(y - 1) * stride + x - channels] : 0;
      let v = row[x];
      if (f === 1) v += a; else if (f === 2) v += b; else if (f === 3) v += (a + b) >> 1;
      else if (f === 4) { const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c; }
      px[y * stride + x] = v & 255;
    }
  }
  return { width, height, channels, px };
}

// The share of pixels near each colour, and the number of distinct colours (to 4 bits).
function describe(img, colours) {
  const seen = new Set(), near = colours.map(() => 0);
  const n = img.width * img.height;
  for (let i = 0; i < n; i++) {
    const r = img.px[i * img.channels], g = img.px[i * img.channels + 1], b = img.px[i * img.channels + 2];
    seen.add(((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4));
    colours.forEach((c, k) => {
      if (Math.abs(r - c[0]) + Math.abs(g - c[1]) + Math.abs(b - c[2]) < 40) near[k]++;
    });
  }
  return { distinct: seen.size, shares: near.map((v) => v / n) };
}

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'rollhaven-chromium-'));
  const args = ['--headless=new', '--no-sandbox', '--no-first-run', '--no-default-browser-check',
    '--disable-gpu-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--remote-debugging-port=0', '--remote-debugging-address=127.0.0.1',
    `--user-data-dir=${profile}`, 'about:blank'];
  const proc = spawn(process.env.CHROMIUM || 'chromium', args, { stdio: ['ignore', 'ignore', 'pipe'] });
  const portFile = path.join(profile, 'DevToolsActivePort');
  for (let i = 0; i < 200 && !fs.existsSync(portFile); i++) await sleep(100);
  const [port, wsPath] = fs.readFileSync(portFile, 'utf8').split('\n');
  const ws = new WebSocket(`ws://127.0.0.1:${port}${wsPath}`);
  await new Promise((r, j) => { ws.on('open', r); ws.on('error', j); });
  let id = 0;
  const waiting = new Map(), listeners = [];
  ws.on('message', (m) => {
    const msg = JSON.parse(m);
    if (msg.id && waiting.has(msg.id)) {
      const { resolve, reject } = waiting.get(msg.id); waiting.delete(msg.id);
      msg.error ? reject(new Error(msg.error.message)) : resolve(msg.result);
    } else if (msg.method) listeners.forEach((l) => l(msg));
  });
  const send = (method, params = {}, sessionId) => new Promise((resolve, reject) => {
    const mid = ++id; waiting.set(mid, { resolve, reject });
    ws.send(JSON.stringify({ id: mid, method, params, sessionId }));
  });
  return { proc, ws, send, listeners, profile };
}

async function main() {
  const server = await serve();
  let serverUp = true;
  const url = `http://127.0.0.1:${server.address().port}/`;
  const b = await launch();
  const { targetId } = await b.send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await b.send('Target.attachToTarget', { targetId, flatten: true });
  const s = (method, params) => b.send(method, params, sessionId);
  const log = [];
  b.listeners.push((m) => {
    if (m.sessionId !== sessionId) return;
    if (m.method === 'Runtime.consoleAPICalled') log.push(m.params.args.map((a) => a.value).join(' '));
    if (m.method === 'Runtime.exceptionThrown') log.push('exception: ' + JSON.stringify(m.params.exceptionDetails.exception?.description || m.params.exceptionDetails.text));
  });
  await s('Runtime.enable'); await s('Page.enable');
  const evaluate = async (expr) => (await s('Runtime.evaluate', { expression: expr, returnByValue: true, awaitPromise: true })).result.value;
  const phone = async (w, h, dpr) => {
    await s('Emulation.setDeviceMetricsOverride', { width: w, height: h, deviceScaleFactor: dpr, mobile: true });
    await s('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  };
  const waitFor = async (expr, ms) => {
    for (let t = 0; t < ms; t += 50) { if (await evaluate(expr)) return true; await sleep(50); }
    return false;
  };
  const shot = async (name) => {
    const { data } = await s('Page.captureScreenshot', { format: 'png' });
    const file = path.join(outDir, name);
    fs.writeFileSync(file, Buffer.from(data, 'base64'));
    return decodePng(Buffer.from(data, 'base64'));
  };
  const tap = async (x, y) => {
    const pt = [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
    await s('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: pt });
    await sleep(60);
    await s('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  };
  const load = async (reload) => {
    const begin = Date.now();
    const before = await evaluate('performance.timeOrigin');
    if (reload) await s('Page.reload', { ignoreCache: false }); else await s('Page.navigate', { url });
    const drawn = await waitFor(`performance.timeOrigin !== ${before} && ` +
      'typeof window.rollhavenFirstFrameMs === "number"', 20000);
    return { drawn, ms: drawn ? await evaluate('window.rollhavenFirstFrameMs') : Date.now() - begin };
  };
  const menuColour = (img) => describe(img, []).distinct;

  try {
    const YELLOW = [242, 196, 50];  // the Resume button, under Play
    const resumeShare = (img) => {
      const band = { width: 290, height: 75, channels: img.channels, px: Buffer.alloc(290 * 75 * img.channels) };
      for (let y = 0; y < 75; y++) {
        img.px.copy(band.px, y * 290 * img.channels, ((500 + y) * img.width + 125) * img.channels,
          ((500 + y) * img.width + 125 + 290) * img.channels);
      }
      return describe(band, [YELLOW]).shares[0];
    };
    await phone(540, 960, 1);
    const first = await load(false);
    check(first.drawn, `the menu's first frame is drawn (${first.ms.toFixed(0)} ms after navigation)`);
    console.log(`figure first-frame-ms ${first.ms.toFixed(0)} (runtime ready at ${(await evaluate('window.rollhavenRuntimeMs')).toFixed(0)} ms, ` +
      `first frame's own work ${(await evaluate('(window.rollhavenFrameCosts || [0])[0]')).toFixed(0)} ms)`);
    await sleep(1500);  // the menu's fade-in
    // A first visit names the empire: a tap on the name field, a few keys, Continue.
    await shot('naming-540x960.png');
    await tap(270, 455);
    await sleep(300);
    for (const ch of 'Web') {
      const code = 'Key' + ch.toUpperCase();
      await s('Input.dispatchKeyEvent', { type: 'keyDown', key: ch, code, text: ch, windowsVirtualKeyCode: ch.toUpperCase().charCodeAt(0) });
      await s('Input.dispatchKeyEvent', { type: 'keyUp', key: ch, code, windowsVirtualKeyCode: ch.toUpperCase().charCodeAt(0) });
    }
    await sleep(200);
    await tap(270, 555);
    await sleep(1500);
    const menu = await shot('menu-540x960.png');
    const dm = describe(menu, []);
    check(menu.width === 540 && menu.height === 960 && dm.distinct > 20,
      `menu at ${menu.width}x${menu.height}: ${dm.distinct} colours`);
    check(resumeShare(menu) < 0.05, 'a first visit offers no Resume');
    // The naming panel's hint (what a profile keeps) stays until read: "Got it".
    await tap(270, 890);
    await sleep(600);

    // Into a game with a finger on Play (a first Play offers the tutorial: "Just play", in the
    // prompt's lower band), then
    // the same frame at twice the pixel ratio.
    await tap(270, 445);
    await sleep(1200);
    await shot('tutorial-offer-540x960.png');
    await tap(370, 602);
    await sleep(2500);
    const game = await shot('game-540x960.png');
    // The game's frame is another picture than the menu's: most of its pixels changed.
    let changed = 0;
    for (let i = 0; i < game.px.length; i += game.channels) {
      if (Math.abs(game.px[i] - menu.px[i]) + Math.abs(game.px[i + 1] - menu.px[i + 1]) + Math.abs(game.px[i + 2] - menu.px[i + 2]) > 48) changed++;
    }
    const changedShare = changed / (game.width * game.height);
    check(describe(game, []).distinct > 20 && changedShare > 0.3,
      `a game is drawn after tapping Play (${(changedShare * 100).toFixed(0)}% of the menu's pixels changed)`);
    await phone(540, 960, 2);
    await sleep(800);
    const big = await shot('game-1080x1920.png');
    const db = describe(big, []);
    check(big.width === 1080 && big.height === 1920 && db.distinct > 20,
      `game at ${big.width}x${big.height}: ${db.distinct} colours`);
    // The cost of a frame of play, over the frames drawn in the game so far.
    await evaluate('window.rollhavenFrameCosts = []');
    await sleep(3000);
    const costs = (await evaluate('window.rollhavenFrameCosts')).slice().sort((a, b) => a - b);
    const mean = costs.reduce((a, b) => a + b, 0) / Math.max(1, costs.length);
    const p95 = costs[Math.floor(costs.length * 0.95)] || 0;
    console.log(`figure frame-ms mean ${mean.toFixed(2)} p95 ${p95.toFixed(2)} frames ${costs.length}`);
    check(costs.length > 0, `frames of play are drawn (${costs.length} in 3 s)`);
    const saved = await waitFor('(window.rollhavenSaved || 0) > 0', 5000);
    check(saved, 'the data folder was copied to the browser storage');

    // A reload finds the save: the menu offers Resume.
    await phone(540, 960, 1);
    const again = await load(true);
    check(again.drawn, `the menu comes back after a reload (${again.ms.toFixed(0)} ms)`);
    await sleep(1500);
    const share = resumeShare(await shot('menu-reloaded-540x960.png'));
    check(share > 0.4, `the reloaded menu offers Resume (${(share * 100).toFixed(0)}% of its place is the button)`);

    // Once loaded, the page starts without the network: the service worker holds its files.
    const held = await evaluate(`navigator.serviceWorker.ready.then(() => caches.keys())
      .then((keys) => Promise.all(keys.map((k) => caches.open(k).then((c) => c.keys()))))
      .then((lists) => lists.flat().length)`);
    check(held >= 8, `the service worker holds the page's files (${held})`);
    // The server goes away: whatever loads now comes from the service worker.
    server.close(); server.closeAllConnections(); serverUp = false;
    const offline = await load(true);
    const network = await evaluate("fetch('not-in-the-page?' + Date.now()).then(() => 'reached', () => 'unreachable')");
    check(offline.drawn && network === 'unreachable',
      `the page starts offline (${offline.ms.toFixed(0)} ms; the network is ${network})`);

    // A broken save: kept aside as natively (auto.sav.broken), the player told, nothing lost.
    const copies = await evaluate('window.rollhavenSaved || 0');
    await evaluate("FS.writeFile('/data/auto.sav', '{ not a save'); Module.rollhavenPersist()");
    check(await waitFor(`window.rollhavenSaved > ${copies}`, 5000), 'a broken save is written to the storage');
    await sleep(500);
    await load(true);
    await sleep(1500);
    await tap(270, 535);
    await sleep(1500);
    await shot('broken-save-540x960.png');
    const files = await evaluate('FS.readdir("/data")');
    check(files.includes('auto.sav.broken'), `a broken save is kept aside (${files.filter((f) => f[0] !== '.').join(' ')})`);
    fs.writeFileSync(path.join(outDir, 'console.log'), log.join('\n') + '\n');
    console.log('page log:\n  ' + log.slice(-12).join('\n  '));
  } finally {
    b.ws.close();
    if (serverUp) server.close();
    const ended = new Promise((r) => b.proc.once('exit', r));
    b.proc.kill();
    await ended;
    fs.rmSync(b.profile, { recursive: true, force: true, maxRetries: 5 });
  }
  if (failures.length) { console.log(`browser test: ${failures.length} check(s) failed`); process.exit(1); }
  console.log('browser test: all checks passed');
}

main().catch((e) => { console.error(e); process.exit(1); });
