// Plays the game's web page (build-web/hoopshot.html) in Debian's headless Chromium:
//  - the first frame comes in time and the canvas shows a picture;
//  - the shared scripts of tests/scripts play in turn on one browser profile, each run followed
//    by a reload with prefs=dump that must show what the script expects (consent, a purchase, a
//    round won) kept in the page's storage;
//  - the canvas at the end of the first script matches the desktop binary's offscreen picture
//    of the same frames;
//  - the browser killed while the page saves the last script's purchase leaves a store that
//    loads whole, holding the state from before the purchase or after it;
//  - no load puts an error on the console.
// Usage: node web_test.mjs --source DIR --desktop BINARY [--page DIR] [--work DIR]
// Environment: HOOPSHOT_CHROMIUM (the browser), HOOPSHOT_WEB_FIRST_FRAME_MS (time limit for the
// first frame, default 20000), HOOPSHOT_WEB_PICTURE_MEAN and HOOPSHOT_WEB_PICTURE_FAR (how far the
// page's picture may be from the desktop's: the mean channel difference, default 1, and the share
// of pixels off by more than 48, default 0.0005).
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';

import {
    colourCount, compare, decodePng, describe, isFirstFrame, isStopped, killBrowser, launch, openPage, query,
    serve, sharedScripts,
} from './lib.mjs';

const { values: opt } = parseArgs({
    options: {
        source: { type: 'string' },
        desktop: { type: 'string' },
        page: { type: 'string' },
        work: { type: 'string' },
    },
});
if (!opt.source || !opt.desktop) {
    console.error('usage: node web_test.mjs --source DIR --desktop BINARY [--page DIR] [--work DIR]');
    process.exit(2);
}
const sourceDir = path.resolve(opt.source);
const pageDir = path.resolve(opt.page || path.join(sourceDir, 'build-web'));
const workDir = path.resolve(opt.work || fs.mkdtempSync(path.join(os.tmpdir(), 'hoopshot-web-')));
fs.mkdirSync(workDir, { recursive: true });
const firstFrameLimitMs = Number(process.env.HOOPSHOT_WEB_FIRST_FRAME_MS || 20000);
// The two rasterizers (SwiftShader in the page, Mesa on the desktop) differ on edges only; a
// different name, cash figure or avatar on the menu puts 0.1-0.5% of the pixels far off.
const meanLimit = Number(process.env.HOOPSHOT_WEB_PICTURE_MEAN || 1);
const farLimit = Number(process.env.HOOPSHOT_WEB_PICTURE_FAR || 0.0005);

if (!fs.existsSync(path.join(pageDir, 'hoopshot.html'))) {
    console.error(`web test: ${pageDir}/hoopshot.html is missing (scripts/web.sh builds it)`);
    process.exit(1);
}

// ---- checks and their report ----

let passed = 0, failed = 0;
const results = {};
async function check(name, body, { needs = [] } = {}) {
    const missing = needs.filter((n) => !results[n]);
    if (missing.length) {
        console.log(`FAIL ${name}\n  not tried: it needs "${missing.join('", "')}"`);
        results[name] = false;
        ++failed;
        return;
    }
    const started = Date.now();
    try {
        const note = await body();
        console.log(`PASS ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)${note ? `: ${note}` : ''}`);
        results[name] = true;
        ++passed;
    } catch (e) {
        const text = e instanceof Unmet ? e.message : String(e?.stack || e);
        console.log(`FAIL ${name}\n${text.replace(/^/gm, '  ')}`);
        results[name] = false;
        ++failed;
    }
}
class Unmet extends Error {}
function must(condition, message) {
    if (!condition) throw new Unmet(message);
}

// Every load of the run, for the console check at the end and the log file.
const loads = [];
function keep(load, label) {
    load.label = label;
    loads.push(load);
    return load;
}

const stopWithin = (script) => {
    const o = script.options;
    const at = (k) => (o.includes(k) ? Number(o[o.indexOf(k) + 1]) : 0);
    return (Math.max(at('--seconds'), at('--frames') / 60) * 8 + 60) * 1000;
};

// Plays one shared script in a new tab of `browser` (with the game's log on the console) and
// waits for the page to stop.
async function play(browser, origin, script, init) {
    const load = keep(await openPage(browser, origin, query(script.options, { script: script.text, log: '1' }), { init }),
        script.name);
    await load.waitFor(isFirstFrame, firstFrameLimitMs * 3, `"hoopshot: first frame" of ${script.name}`);
    await load.waitFor(isStopped, stopWithin(script), `"hoopshot: stopped" of ${script.name}`);
    return load;
}

// The saved state as prefs=dump prints it in a new tab: key -> "type\tvalue".
async function dump(browser, origin, label) {
    const load = keep(await openPage(browser, origin, 'prefs=dump'), label);
    await load.waitFor(isStopped, 60_000, '"hoopshot: stopped" of prefs=dump');
    const state = new Map();
    for (const line of load.logLines()) {
        const f = line.split('\t');
        if (f.length === 3) state.set(f[0], `${f[1]}\t${f[2]}`);
    }
    const notice = await load.page.$eval('#notice', (e) => (e.hidden || getComputedStyle(e).display === 'none'
        ? '' : e.textContent)).catch(() => '');
    await load.page.close();
    return { state, notice, load };
}

function showState(state) {
    return [...state].map(([k, v]) => `    ${k}\t${v}`).join('\n');
}

// What a script expects that the state lacks.
function unmet(script, state) {
    return script.expected.filter((line) => {
        const [k, ...rest] = line.split('\t');
        return state.get(k) !== rest.join('\t');
    });
}

function scriptWarnings(load) {
    return load.console.filter((c) => /script line \d+:/.test(c.text)).map((c) => c.text);
}

// Where the store's copies stood when a page stopped (the page counts them on Module.hoopshotStore).
async function storeCounters(page) {
    return page.evaluate(() => {
        const s = window.Module && window.Module.hoopshotStore;
        return s ? `copies started ${s.started}, done ${s.done}${s.running ? ', one running' : ''}` : 'no store counters';
    }).catch(() => 'store counters unreadable');
}

// In the page, before its scripts: reports on the console the first IndexedDB write that holds
// `needle` (the save of a purchase), and then keeps the page busy for `holdMs` so that the write's
// transaction cannot commit before the test kills the browser.
function watchSaves(needle, holdMs) {
    const bytes = new TextEncoder().encode(needle);
    const holds = (v, depth) => {
        if (!v || depth > 4) return false;
        if (v instanceof ArrayBuffer) v = new Uint8Array(v);
        if (ArrayBuffer.isView(v)) {
            const a = new Uint8Array(v.buffer, v.byteOffset, v.byteLength);
            outer: for (let i = 0; i + bytes.length <= a.length; ++i) {
                for (let j = 0; j < bytes.length; ++j) if (a[i + j] !== bytes[j]) continue outer;
                return true;
            }
            return false;
        }
        if (typeof v === 'string') return v.includes(needle);
        if (typeof v === 'object') return Object.values(v).some((x) => holds(x, depth + 1));
        return false;
    };
    let seen = false;
    for (const method of ['put', 'add']) {
        const original = IDBObjectStore.prototype[method];
        IDBObjectStore.prototype[method] = function (value) {
            const request = original.apply(this, arguments);
            if (!seen && holds(value, 0)) {
                seen = true;
                console.log(`hoopshot-test: a save holding ${needle} began`);
                const until = performance.now() + holdMs;
                while (performance.now() < until) { /* the transaction stays open */ }
            }
            return request;
        };
    }
}

// ---- the run ----

const scripts = sharedScripts(sourceDir);
const first = scripts[0], last = scripts[scripts.length - 1];
const server = await serve(pageDir);
const profile = fs.mkdtempSync(path.join(workDir, 'profile-'));
console.log(`web test: ${pageDir} at ${server.origin}, profile ${profile}, ${scripts.length} shared scripts`);
let browser = await launch(profile);
let firstLoad = null;
let state = new Map();

try {
    await check('the first frame comes and the canvas shows a picture', async () => {
        const load = keep(await openPage(browser, server.origin,
            query(first.options, { script: first.text, log: '1' })), first.name);
        firstLoad = load;
        const frame = await load.waitFor(isFirstFrame, firstFrameLimitMs, '"hoopshot: first frame"');
        const shot = decodePng(await (await load.page.$('#canvas')).screenshot({ type: 'png' }));
        must(shot.width === 540 && shot.height === 960, `the canvas is ${shot.width}x${shot.height}, not 540x960`);
        const colours = colourCount(shot);
        must(colours > 20, `the canvas is blank or flat: ${colours} colours`);
        return `first frame ${frame.at} ms after the navigation began, ${colours} colours`;
    });

    await check(`${first.name}: the canvas at its end matches the desktop's picture`, async () => {
        const load = firstLoad;
        await load.waitFor(isStopped, stopWithin(first), '"hoopshot: stopped"');
        const web = await (await load.page.$('#canvas')).screenshot({ type: 'png' });
        fs.writeFileSync(path.join(workDir, 'web-end-of-first-script.png'), web);
        const desktopPng = path.join(workDir, 'desktop-end-of-first-script.png');
        const scriptFile = path.join(sourceDir, 'tests', 'scripts', first.name);
        // A window of the page's size, whatever size the desktop's window was last left at.
        const desktopHome = fs.mkdtempSync(path.join(workDir, 'desktop-'));
        const run = spawnSync(opt.desktop, [...first.options, '--script', scriptFile, '--window', '540x960',
            '--screenshot', desktopPng, '--data-dir', path.join(desktopHome, 'data')], {
            env: {
                ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy',
                XDG_CONFIG_HOME: path.join(desktopHome, 'config'), XDG_STATE_HOME: path.join(desktopHome, 'state'),
            },
            encoding: 'utf8',
            timeout: 300_000,
        });
        must(run.status === 0, `the desktop run failed (${run.status}): ${run.stderr}`);
        const result = compare(decodePng(web), decodePng(fs.readFileSync(desktopPng)));
        must(!result.why, result.why);
        fs.writeFileSync(path.join(workDir, 'difference-end-of-first-script.png'), result.diff);
        const figures = `mean difference ${result.mean.toFixed(3)} of 255 (limit ${meanLimit}), ` +
            `${(100 * result.strongShare).toFixed(3)}% of the pixels far off (limit ${100 * farLimit}%)`;
        must(result.mean <= meanLimit && result.strongShare <= farLimit,
            `${figures}; see ${workDir}/*-end-of-first-script.png`);
        return figures;
    }, { needs: ['the first frame comes and the canvas shows a picture'] });

    // Each script in turn, the first one's run already done above.
    let previous = 'the first frame comes and the canvas shows a picture';
    for (const script of scripts.slice(0, -1)) {
        const name = `${script.name}: played, and kept over a reload`;
        await check(name, async () => {
            const load = script === first ? firstLoad : await play(browser, server.origin, script);
            await load.waitFor(isStopped, stopWithin(script), `"hoopshot: stopped" of ${script.name}`);
            const counters = await storeCounters(load.page);
            const warnings = scriptWarnings(load);
            must(!warnings.length, `the script lost step with the game:\n    ${warnings.join('\n    ')}`);
            const logged = load.logLines();
            const notLogged = script.logged.filter((l) => !logged.includes(l));
            must(!notLogged.length, `not logged: ${notLogged.join(', ')}\n${describe(load)}`);
            await load.page.close();
            const after = await dump(browser, server.origin, `prefs=dump after ${script.name}`);
            state = after.state;
            const lacking = unmet(script, state);
            must(!lacking.length, `after the reload the saved state lacks\n    ${lacking.join('\n    ')}\n` +
                `  (when the page stopped: ${counters}); it holds\n${showState(state)}`);
            must(!after.notice, `the page says: ${after.notice}`);
            return `${script.expected.length} saved values kept`;
        }, { needs: [previous] });
        previous = name;
    }

    // The last script under a kill: first while its purchase's save is held open, then racing the save.
    const needle = last.expected[0].split('\t')[0];
    const durable = `${last.name}: the browser killed while the page saves ${needle} leaves a whole store`;
    await check(durable, async () => {
        const before = new Map(state);
        const keys = last.expected.map((l) => l.split('\t')[0]);
        const isOld = (s) => keys.every((k) => s.get(k) === before.get(k));
        const isNew = (s) => !unmet(last, s).length;
        const notes = [];
        for (const [how, holdMs] of [['held open', 5000], ['racing the commit', 0]]) {
            const kill = keep(await openPage(browser, server.origin,
                query(last.options, { script: last.text, log: '1' }), { init: [watchSaves, needle, holdMs] }),
            `${last.name}, killed (${how})`);
            await kill.waitFor((c) => c.text.startsWith('hoopshot-test: a save holding'), stopWithin(last),
                `a save holding ${needle}`).catch(async (e) => {
                throw new Error(`${e.message}\n  (${await storeCounters(kill.page)})`);
            });
            await killBrowser(browser);
            browser = await launch(profile);
            const after = await dump(browser, server.origin, `prefs=dump after the kill (${how})`);
            const warnings = after.load.console.filter((c) => c.type === 'warn' || c.type === 'warning').map((c) => c.text);
            must(!warnings.length, `the store loaded with warnings after the kill (${how}):\n    ${warnings.join('\n    ')}`);
            must(!after.notice, `after the kill (${how}) the page says: ${after.notice}`);
            must(after.state.size > 0, `after the kill (${how}) the saved state is empty`);
            const verdict = isNew(after.state) ? 'new' : isOld(after.state) ? 'old' : null;
            must(verdict, `after the kill (${how}) the state is neither the one before the purchase nor the one ` +
                `after it:\n${showState(after.state)}`);
            notes.push(`${how}: ${verdict} state`);
            for (const k of ['Consent', 'avatarName'])
                must(after.state.get(k) === before.get(k), `after the kill (${how}) ${k} is ${after.state.get(k)}`);
            state = after.state;
            if (verdict === 'new') break;
        }
        // A whole run afterwards saves the purchase as the script expects.
        if (unmet(last, state).length) {
            const load = await play(browser, server.origin, last);
            const warnings = scriptWarnings(load);
            must(!warnings.length, `the script lost step with the game:\n    ${warnings.join('\n    ')}`);
            await load.page.close();
            state = (await dump(browser, server.origin, `prefs=dump after ${last.name}`)).state;
            const lacking = unmet(last, state);
            must(!lacking.length, `after a whole run the saved state lacks\n    ${lacking.join('\n    ')}\n${showState(state)}`);
            notes.push('then a whole run saved it');
        }
        return notes.join('; ');
    }, { needs: [previous] });

    // A browser that refuses the storage (storage turned off, some private windows): the game
    // plays on, and the page says in its one line that nothing is kept.
    await check('a browser that keeps nothing: the game plays on and the page says so', async () => {
        const refuse = () => {
            IDBFactory.prototype.open = () => {
                throw new DOMException('The user denied permission to access the database.', 'SecurityError');
            };
        };
        const load = keep(await openPage(browser, server.origin, 'frames=90', { init: refuse }), 'storage refused');
        await load.waitFor(isStopped, 120_000, '"hoopshot: stopped" with the storage refused');
        const notice = await load.page.$eval('#notice', (e) => (e.hidden ? '' : e.textContent));
        const shot = decodePng(await (await load.page.$('#canvas')).screenshot({ type: 'png' }));
        await load.page.close();
        must(notice, 'the page shows no notice');
        must(colourCount(shot) > 20, 'the canvas is blank');
        return `"${notice}"`;
    });

    // A bad parameter is the command line's own error, on the console, and the game starts anyway.
    await check('a bad parameter: a console error, and the game starts with the defaults', async () => {
        // With the defaults the run has no end: its first frame is enough.
        const load = await openPage(browser, server.origin, 'scene=7&frames=60');
        await load.waitFor(isFirstFrame, firstFrameLimitMs, '"hoopshot: first frame" after a bad parameter');
        await load.page.close();
        const errors = load.console.filter((c) => c.type === 'error').map((c) => c.text);
        must(errors.length === 1 && /--scene/.test(errors[0]) && /defaults/.test(errors[0]),
            `expected one console error naming --scene, got:\n    ${errors.join('\n    ')}`);
        return errors[0].split('\n')[0];
    });

    await check('no load put an error on the console', async () => {
        const errors = [];
        for (const load of loads) {
            for (const c of load.console) if (c.type === 'error') errors.push(`${load.label}: ${c.text}`);
            for (const p of load.problems) errors.push(`${load.label}: ${p}`);
        }
        must(loads.length > 0, 'no page was loaded');
        must(!errors.length, `errors:\n    ${errors.join('\n    ')}`);
        return `${loads.length} loads`;
    });
} finally {
    const log = loads.map((l) => describe(l, Infinity)).join('\n\n');
    fs.writeFileSync(path.join(workDir, 'console.txt'), `${log}\n`);
    await browser.close().catch(() => {});
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true });
}

console.log(`web test: consoles of every load in ${workDir}/console.txt`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
