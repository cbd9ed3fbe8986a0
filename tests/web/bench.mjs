// Measures the web page on this machine in headless Chromium:
//  - page load to first frame (navigation start to "hoopshot: first frame"), over 5 loads;
//  - the frame time of the main menu and of a round, paced by the browser's animation frames,
//    over 5 s each: the interval between frames and the time the game's frame callback takes;
//  - the size of each file the page loads, as served and gzip-compressed.
// Prints the figures against the targets (first frame within 3 s, a round at 60 fps, at most
// 8 MB gzip in all) and writes them to WORK/bench.json, with a picture of the menu and of the
// round at the end of their measured seconds.
// Usage: node bench.mjs [--page DIR] [--source DIR] [--work DIR]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';
import zlib from 'node:zlib';

import { describe, isFirstFrame, isStopped, launch, median, openPage, query, serve, sharedScripts } from './lib.mjs';

const { values: opt } = parseArgs({
    options: { page: { type: 'string' }, source: { type: 'string' }, work: { type: 'string' } },
});
const sourceDir = path.resolve(opt.source || path.join(path.dirname(new URL(import.meta.url).pathname), '..', '..'));
const pageDir = path.resolve(opt.page || path.join(sourceDir, 'build-web'));
const workDir = path.resolve(opt.work || os.tmpdir());
fs.mkdirSync(workDir, { recursive: true });
if (!fs.existsSync(path.join(pageDir, 'hoopshot.html'))) {
    console.error(`bench: ${pageDir}/hoopshot.html is missing (scripts/web.sh builds it)`);
    process.exit(1);
}

const kLoads = 5, kWindowMs = 5000;
const kTargets = { firstFrameMs: 3000, roundFps: 60, gzipBytes: 8 * 1024 * 1024 };

// In the page, before its scripts: notes when the first frame is reported, and times every
// animation-frame callback (the game's frame) and the moment it ran.
function timeFrames() {
    const t = (window.__hoopshotTimes = { firstFrame: null, frames: [] });
    const log = console.log;
    console.log = function (text) {
        if (t.firstFrame === null && text === 'hoopshot: first frame') t.firstFrame = performance.now();
        return log.apply(this, arguments);
    };
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => raf((stamp) => {
        const start = performance.now();
        try {
            callback(stamp);
        } finally {
            t.frames.push([stamp, performance.now() - start]);
        }
    });
}

const times = (page) => page.evaluate(() => window.__hoopshotTimes);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The frames of a page between `fromMs` and `fromMs + kWindowMs` after its first frame.
async function frameWindow(load, fromMs) {
    await load.waitFor(isFirstFrame, 60_000, '"hoopshot: first frame"');
    const first = (await times(load.page)).firstFrame;
    const wait = async (until) => {
        for (;;) {
            const now = await load.page.evaluate(() => performance.now());
            if (now >= until) return;
            await sleep(Math.min(500, until - now));
        }
    };
    await wait(first + fromMs + kWindowMs + 50);
    const frames = (await times(load.page)).frames.filter(([s]) => s >= first + fromMs && s < first + fromMs + kWindowMs);
    if (frames.length < 3) throw new Error(`only ${frames.length} frames in the window\n${describe(load)}`);
    const intervals = frames.slice(1).map(([s], i) => s - frames[i][0]);
    const work = frames.map(([, w]) => w);
    const medianInterval = median(intervals);
    return {
        frames: frames.length,
        medianIntervalMs: +medianInterval.toFixed(2),
        fps: +(1000 / medianInterval).toFixed(1),
        worstIntervalMs: +Math.max(...intervals).toFixed(2),
        medianWorkMs: +median(work).toFixed(2),
        p95WorkMs: +[...work].sort((a, b) => a - b)[Math.floor(work.length * 0.95)].toFixed(2),
    };
}

const server = await serve(pageDir);
const profile = fs.mkdtempSync(path.join(workDir, 'bench-profile-'));
const browser = await launch(profile);
const figures = { machine: `${os.cpus().length} x ${os.cpus()[0]?.model}`, browser: await browser.version() };
const noAds = { ads: 'autoclose=1' };

try {
    // Page load to first frame.
    const loads = [];
    for (let i = 0; i < kLoads; ++i) {
        const load = await openPage(browser, server.origin, query([], noAds), { init: timeFrames });
        await load.waitFor(isFirstFrame, 60_000, '"hoopshot: first frame"');
        loads.push((await times(load.page)).firstFrame);
        await load.page.close();
    }
    figures.firstFrameMs = {
        min: Math.round(Math.min(...loads)), median: Math.round(median(loads)), max: Math.round(Math.max(...loads)),
        all: loads.map(Math.round),
    };

    // The main menu as a returning player sees it: the first launch played first.
    const first = sharedScripts(sourceDir)[0];
    const setup = await openPage(browser, server.origin, query(first.options, { script: first.text }));
    await setup.waitFor(isStopped, 300_000, '"hoopshot: stopped" of the first launch');
    await setup.page.close();
    const menu = await openPage(browser, server.origin, query(['--scene', '0'], noAds), { init: timeFrames });
    figures.menu = await frameWindow(menu, 1000);
    await menu.page.screenshot({ path: path.join(workDir, 'bench-menu.png') });
    await menu.page.close();

    // A round played by the built-in player, past its opening cut-scene.
    const round = await openPage(browser, server.origin, query(['--scene', '1', '--autoplay'], noAds),
        { init: timeFrames });
    figures.round = await frameWindow(round, 11000);
    await round.page.screenshot({ path: path.join(workDir, 'bench-round.png') });
    await round.page.close();

    // What the page transfers: each file it asked for, as served and gzip-compressed.
    const files = [...new Set(server.served.filter((s) => s.status === 200 && s.bytes > 0).map((s) => s.path))].sort();
    figures.files = files.map((f) => {
        const body = fs.readFileSync(path.join(pageDir, f));
        return { file: f.replace(/^\//, ''), bytes: body.length, gzipBytes: zlib.gzipSync(body, { level: 9 }).length };
    });
    figures.totalBytes = figures.files.reduce((a, f) => a + f.bytes, 0);
    figures.totalGzipBytes = figures.files.reduce((a, f) => a + f.gzipBytes, 0);
} finally {
    await browser.close().catch(() => {});
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true });
}

const mb = (b) => (b >= 1048576 ? `${(b / 1048576).toFixed(2)} MB` : `${(b / 1024).toFixed(1)} KB`);
const verdict = (ok) => (ok ? 'meets the target' : 'MISSES the target');
const f = figures;
const lines = [
    `Hoopshot web page on ${f.machine}, ${f.browser} (headless, SwiftShader)`,
    `page load to first frame (${kLoads} loads): min ${f.firstFrameMs.min} ms, median ${f.firstFrameMs.median} ms, ` +
        `max ${f.firstFrameMs.max} ms -- ${verdict(f.firstFrameMs.median <= kTargets.firstFrameMs)} of ${kTargets.firstFrameMs} ms`,
];
for (const [name, w] of [['main menu', f.menu], ['round', f.round]])
    lines.push(`${name}: median frame interval ${w.medianIntervalMs} ms (${w.fps} fps), worst ${w.worstIntervalMs} ms; ` +
        `the game's frame takes ${w.medianWorkMs} ms median, ${w.p95WorkMs} ms at the 95th percentile (${w.frames} frames in ${kWindowMs / 1000} s)` +
        (name === 'round' ? ` -- ${verdict(w.fps >= kTargets.roundFps * 0.95)} of ${kTargets.roundFps} fps` : ''));
lines.push('transferred files:');
for (const file of f.files) lines.push(`  ${file.file.padEnd(20)} ${mb(file.bytes).padStart(10)}  gzip ${mb(file.gzipBytes).padStart(10)}`);
lines.push(`  ${'total'.padEnd(20)} ${mb(f.totalBytes).padStart(10)}  gzip ${mb(f.totalGzipBytes).padStart(10)} -- ` +
    `${verdict(f.totalGzipBytes <= kTargets.gzipBytes)} of ${mb(kTargets.gzipBytes)}`);
console.log(lines.join('\n'));
fs.writeFileSync(path.join(workDir, 'bench.json'), `${JSON.stringify(figures, null, 2)}\n`);
console.log(`bench: figures in ${path.join(workDir, 'bench.json')}`);
