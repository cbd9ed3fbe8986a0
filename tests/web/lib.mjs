// What the browser test and the benchmark share: their npm packages, a static server for the
// page's folder, Debian's Chromium through puppeteer-core, one page load with its console, the
// shared scripts of tests/scripts, and PNG pixels.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import path from 'node:path';

// The packages live outside the checkout (run.sh installs them with `npm ci`): NODE_PATH names
// the node_modules folder.
function loadPackages() {
    const folders = (process.env.NODE_PATH || '').split(path.delimiter).filter(Boolean);
    for (const folder of folders) {
        const require = createRequire(path.join(path.resolve(folder), 'noop.js'));
        try {
            return { puppeteer: require('puppeteer-core'), PNG: require('pngjs').PNG };
        } catch {
            // the next folder
        }
    }
    throw new Error(
        `puppeteer-core and pngjs not found (NODE_PATH=${process.env.NODE_PATH || ''}); run tests/web/run.sh`);
}
export const { puppeteer, PNG } = loadPackages();

// ---- the page's folder over HTTP ----

const kTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.json': 'application/json',
    '.png': 'image/png',
    '.ico': 'image/x-icon',
    '.css': 'text/css; charset=utf-8',
};

// Serves `root` on 127.0.0.1 at a free port; nothing is cached, so every load fetches the page
// anew. `served` records each path asked for and its status.
export async function serve(root) {
    const served = [];
    const server = http.createServer((req, res) => {
        const url = new URL(req.url, 'http://127.0.0.1');
        const name = decodeURIComponent(url.pathname);
        const file = path.join(root, path.normalize(name).replace(/^(\.\.[/\\])+/, ''));
        const reply = (status, type, body) => {
            served.push({ path: name, status, bytes: body.length });
            res.writeHead(status, { 'Content-Type': type, 'Content-Length': body.length, 'Cache-Control': 'no-store' });
            res.end(req.method === 'HEAD' ? undefined : body);
        };
        if (name === '/favicon.ico') return reply(200, kTypes['.ico'], Buffer.alloc(0));
        fs.readFile(file, (err, body) => {
            if (err) return reply(404, 'text/plain', Buffer.from('not found'));
            reply(200, kTypes[path.extname(file)] || 'application/octet-stream', body);
        });
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        origin: `http://127.0.0.1:${server.address().port}`,
        served,
        close: () => new Promise((resolve) => server.close(resolve)),
    };
}

// ---- Chromium ----

export function findChromium() {
    if (process.env.HOOPSHOT_CHROMIUM) return process.env.HOOPSHOT_CHROMIUM;
    for (const name of ['chromium', 'chromium-browser']) {
        const found = spawnSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' });
        if (found.status === 0 && found.stdout.trim()) return found.stdout.trim();
    }
    throw new Error('no chromium on PATH; install Debian\'s chromium or set HOOPSHOT_CHROMIUM');
}

// Headless Chromium on a profile folder; the same folder again is the same player coming back.
export async function launch(userDataDir) {
    const args = [
        '--headless=new', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
        '--disable-background-networking', '--disable-component-update', '--disable-sync',
        '--no-first-run', '--disable-quic',
    ];
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    return puppeteer.launch({
        executablePath: findChromium(),
        headless: true,
        userDataDir,
        args,
        defaultViewport: { width: 540, height: 960, deviceScaleFactor: 1 },
        protocolTimeout: 600_000,
    });
}

// Ends the browser at once, as a crash or a power cut would: SIGKILL to its process group.
export async function killBrowser(browser) {
    const child = browser.process();
    if (!child) return;
    const gone = new Promise((resolve) => (child.exitCode !== null ? resolve() : child.once('exit', resolve)));
    try {
        process.kill(-child.pid, 'SIGKILL');
    } catch {
        child.kill('SIGKILL');
    }
    await gone;
    browser.disconnect?.();
}

// ---- one load of the page ----

// The query string of a page load from command-line style options: `--key value` is key=value,
// a `--flag` alone is a bare key.
export function query(options, extra = {}) {
    const pairs = [];
    for (let i = 0; i < options.length; ++i) {
        const key = options[i].replace(/^--/, '');
        if (i + 1 < options.length && !options[i + 1].startsWith('--')) pairs.push([key, options[++i]]);
        else pairs.push([key, null]);
    }
    for (const [k, v] of Object.entries(extra)) pairs.push([k, v]);
    return pairs.map(([k, v]) => (v === null ? k : `${k}=${encodeURIComponent(v)}`)).join('&');
}

// Opens hoopshot.html?<query> in a new tab and records its console. `init` (a function, or a
// function and its arguments) runs in the page before any of its scripts.
export async function openPage(browser, origin, queryString, { init } = {}) {
    const page = await browser.newPage();
    await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1 });
    const load = { page, url: `${origin}/hoopshot.html?${queryString}`, console: [], problems: [], started: Date.now() };
    const waiters = [];
    const note = (entry) => {
        load.console.push(entry);
        for (const w of [...waiters]) if (w.test(entry)) w.done(entry);
    };
    page.on('console', (m) => note({ type: m.type(), text: m.text(), at: Date.now() - load.started }));
    page.on('pageerror', (e) => load.problems.push(`page error: ${e.message}`));
    page.on('requestfailed', (r) => {
        if (!r.url().startsWith('data:')) load.problems.push(`request failed: ${r.url()} (${r.failure()?.errorText})`);
    });
    page.on('response', (r) => {
        if (r.status() >= 400) load.problems.push(`HTTP ${r.status()} for ${r.url()}`);
    });
    // Resolves with the first console entry (already seen or to come) that `test` accepts.
    load.waitFor = (test, ms, what) =>
        new Promise((resolve, reject) => {
            const seen = load.console.find(test);
            if (seen) return resolve(seen);
            const w = {
                test,
                done: (entry) => {
                    clearTimeout(w.timer);
                    waiters.splice(waiters.indexOf(w), 1);
                    resolve(entry);
                },
            };
            w.timer = setTimeout(() => {
                waiters.splice(waiters.indexOf(w), 1);
                reject(new Error(`${what} did not come within ${ms / 1000} s\n${describe(load)}`));
            }, ms);
            waiters.push(w);
        });
    load.logLines = () => load.console.filter((c) => c.type === 'log').map((c) => c.text);
    if (init) await page.evaluateOnNewDocument(...(Array.isArray(init) ? init : [init]));
    await page.goto(load.url, { waitUntil: 'load', timeout: 120_000 });
    return load;
}

export const isFirstFrame = (c) => c.text === 'hoopshot: first frame';
export const isStopped = (c) => c.text.startsWith('hoopshot: stopped');

// The console of a load, for a failure message.
export function describe(load, last = 40) {
    const lines = load.console.slice(-last).map((c) => `  [${c.type} ${c.at} ms] ${c.text}`);
    const skipped = load.console.length - lines.length;
    return [
        `console of ${load.url.slice(0, 160)}${load.url.length > 160 ? '…' : ''}:`,
        ...(skipped > 0 ? [`  (${skipped} earlier lines)`] : []),
        ...lines,
        ...load.problems.map((p) => `  ${p}`),
    ].join('\n');
}

// ---- the shared scripts ----

// tests/scripts/*.txt in the order of their names, with the options, expected dump lines and
// logged lines their comments give (see tests/e2e/SharedScriptsTest.cpp).
export function sharedScripts(sourceDir) {
    const dir = path.join(sourceDir, 'tests', 'scripts');
    return fs.readdirSync(dir).filter((f) => f.endsWith('.txt')).sort().map((name) => {
        const text = fs.readFileSync(path.join(dir, name), 'utf8');
        const script = { name, text, options: [], expected: [], logged: [] };
        for (const line of text.split('\n')) {
            let m;
            if ((m = /^# options: (.*)$/.exec(line))) script.options = m[1].trim().split(/\s+/);
            if ((m = /^# expect: (.*)$/.exec(line))) script.expected.push(m[1].trim().split(/\s+/).join('\t'));
            if ((m = /^# logged: (.*)$/.exec(line))) script.logged.push(m[1]);
        }
        if (!script.options.length) throw new Error(`${name} has no "# options:" line`);
        return script;
    });
}

// ---- pixels ----

export function decodePng(buffer) {
    const png = PNG.sync.read(buffer);
    return { width: png.width, height: png.height, data: png.data };  // RGBA
}

// How many distinct colours (each channel in 16 steps) a picture holds: a blank canvas has one.
export function colourCount(img) {
    const seen = new Set();
    for (let i = 0; i < img.data.length; i += 4 * 7)
        seen.add(((img.data[i] >> 4) << 8) | ((img.data[i + 1] >> 4) << 4) | (img.data[i + 2] >> 4));
    return seen.size;
}

// How far two pictures differ: the mean absolute difference of the RGB channels (0..255), the
// share of pixels one of whose channels differs by more than 48 (a line of text, an icon: what
// two rasterizers' edges never add up to), and a picture of where they differ.
export function compare(a, b) {
    if (a.width !== b.width || a.height !== b.height)
        return { why: `sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}` };
    let sum = 0, strong = 0;
    const diff = new PNG({ width: a.width, height: a.height });
    for (let i = 0; i < a.data.length; i += 4) {
        let most = 0;
        for (let c = 0; c < 3; ++c) {
            const d = Math.abs(a.data[i + c] - b.data[i + c]);
            sum += d;
            most = Math.max(most, d);
        }
        if (most > 48) ++strong;
        const v = Math.min(255, most * 4);
        diff.data[i] = v;
        diff.data[i + 1] = most > 48 ? 0 : v;
        diff.data[i + 2] = most > 48 ? 0 : v;
        diff.data[i + 3] = 255;
    }
    const pixels = a.width * a.height;
    return { mean: sum / (3 * pixels), strongShare: strong / pixels, diff: PNG.sync.write(diff) };
}

export function median(values) {
    const s = [...values].sort((x, y) => x - y);
    if (!s.length) return NaN;
    const m = s.length >> 1;
    return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}
