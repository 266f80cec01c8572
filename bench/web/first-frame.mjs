// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How soon the web page shows the program: from navigation to the first
// frame with the program's window and its start picture, in each engine of
// ENGINES (chromium, firefox, webkit; all three unless set), each load in a
// browser of its own, so from an empty cache; beside it a bare Qt window
// built the same way, with Qt's own page (BARE_SITE). Then, in each engine,
// what one load takes from a plain server (tests/web/server.mjs) that
// sends every file as it lies, from the address of the page to the worker's
// keeping the build, and how soon the next start shows the program where
// that server takes 30 s for each answer. Prints the figures, each engine
// beside Chromium and beside the bare window; judges nothing.
import { device, engines, Watch } from './engines.mjs';
import { box } from './layout.mjs';
import { PlainServer } from './server.mjs';

const site = process.env.SITE;
const bareSite = process.env.BARE_SITE;
// The folder served at SITE.
const folder = process.env.FOLDER;
const runs = Number(process.env.RUNS || 11);
const names = (process.env.ENGINES || 'chromium firefox webkit').split(/\s+/).filter(Boolean);

// Counted in the page at every animation frame, so the figure is the page's
// own clock (from navigation), not the driver's. Every driver waits for the
// page's load, and the watch begins there; the program is rarely that
// quick, and a frame already drawn by then is counted as late as the
// watch's first look, and said. The program's frame is the one with its
// start picture, whose middle is no longer the window's background; the
// bare window's, its first drawn pixel.
function firstFrame({ bare, width, middle }) {
    return new Promise((resolve) => {
        let looks = 0;
        const look = () => {
            looks += 1;
            const host = document.getElementById('qt-shadow-container');
            const canvas = host && host.shadowRoot &&
                [...host.shadowRoot.querySelectorAll('canvas')].find((c) => c.clientWidth >= width);
            if (canvas) {
                const ratio = canvas.width / canvas.clientWidth;
                const context = canvas.getContext('2d');
                const [r, g, b] = context.getImageData(Math.round(middle.x * ratio),
                    Math.round(middle.y * ratio), 1, 1).data;
                const [r0, g0, b0, a0] = context.getImageData(2, 2, 1, 1).data;
                if (bare ? a0 !== 0 : r !== r0 || g !== g0 || b !== b0) {
                    resolve({
                        frame: performance.now(),
                        ready: performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd,
                        early: looks === 1,
                    });
                    return;
                }
            }
            requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
    });
}

// What the look at the page's frames needs of the layout: the window's
// width, and the middle of the start picture.
function looking(bare) {
    const picture = box('Image1');
    return {
        bare,
        width: box('client').width,
        middle: { x: picture.x + picture.width / 2, y: picture.y + picture.height / 2 },
    };
}

// A page that never draws (an engine's web process that died without a
// word) ends the load after a minute.
function withinAMinute(what, promise) {
    let timer;
    return Promise.race([promise, new Promise((resolve, reject) => {
        timer = setTimeout(() => reject(new Error(`${what}: no frame within a minute`)), 60000);
    })]).finally(() => clearTimeout(timer));
}

// Once the page's worker keeps the build whole, and no newer one is on its
// way (the worker needs a secure page: 127.0.0.1 is one).
function workerDone() {
    return (async () => {
        const window = document.getElementById('laden').hidden;
        if (!window || !('serviceWorker' in navigator)) {
            return window && 'no worker';
        }
        const registration = await navigator.serviceWorker.getRegistration();
        return registration !== undefined && registration.active !== null &&
            registration.active.state === 'activated' && registration.installing === null &&
            'kept';
    })();
}

async function until(what, condition) {
    const deadline = Date.now() + 60000;
    for (;;) {
        const value = await condition();
        if (value) {
            return value;
        }
        if (Date.now() > deadline) {
            return `${what} did not happen`;
        }
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
}

// One load from a plain server, then a start with the build kept while the
// server takes 30 s for each answer.
async function plainServerLoad(name) {
    const server = await new PlainServer(folder).start();
    const [engine] = engines([name]);
    await engine.start();
    try {
        const page = await engine.open(`${server.url}/`, device(1024, 768),
            new Watch(name, []));
        const worker = await until('the worker\'s keeping', () => page.evaluate(workerDone));
        const program = server.requests.filter((path) => path.startsWith('/addition10.wasm'));
        const bytes = server.sent;
        server.delay = 30000;
        await page.reload();
        const slow = await withinAMinute('a start with a slow server',
            page.evaluate(firstFrame, looking(false)));
        await page.close();
        return { bytes, program, worker, slow: slow.frame };
    } finally {
        await engine.stop();
        server.delay = 0;
        await server.stop();
    }
}

// WebKitGTK's web process may die of its own fault (bench/RESULTS.md): a
// load that ended so is made again, and said, rather than ending the
// benchmark; any other failure ends it.
async function again(what, load) {
    for (let tries = 1; ; tries += 1) {
        try {
            return await load();
        } catch (error) {
            if (tries === 3 || !/page crash|no frame within/.test(error.message)) {
                throw error;
            }
            console.log(`${what}: ${error.message}; loaded again`);
        }
    }
}

// The first frame of RUNS loads of `url`, each in a browser of its own.
async function firstFrames(name, url, bare) {
    const frames = [];
    const ready = [];
    let early = 0;
    let label = name;
    for (let run = 0; run < runs; run += 1) {
        const seen = await again(name, async () => {
            const [engine] = engines([name]);
            await engine.start();
            try {
                label = `${engine.name} ${engine.version}`;
                const page = await engine.open(`${url}/`, device(1024, 768), new Watch(label, []));
                const frame = await withinAMinute(label, page.evaluate(firstFrame, looking(bare)));
                await page.close();
                return frame;
            } finally {
                await engine.stop();
            }
        });
        frames.push(seen.frame);
        ready.push(seen.ready);
        early += seen.early;
    }
    return { label, frames, ready, early };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const results = [];
for (const name of names) {
    const { label, frames, ready, early } = await firstFrames(name, site, false);
    const bare = bareSite ? await firstFrames(name, bareSite, true) : null;
    const plain = await again(name, () => plainServerLoad(name));
    results.push({ name, label, frame: median(frames) });
    console.log(`${label}: first frame with the start picture, from navigation, median of ` +
        `${runs}: ${median(frames).toFixed(0)} ms (fastest ${Math.min(...frames).toFixed(0)}, ` +
        `slowest ${Math.max(...frames).toFixed(0)}); the page itself ready after ` +
        `${median(ready).toFixed(0)} ms` +
        (early ? `; ${early} frame(s) already drawn when the watch began` : ''));
    if (bare) {
        console.log(`${label}: a bare Qt window's first frame, median of ${runs}: ` +
            `${median(bare.frames).toFixed(0)} ms; the page ` +
            `${(median(frames) / median(bare.frames)).toFixed(2)} times that`);
    }
    console.log(`${label}: one load from a plain server: ${(plain.bytes / 1024).toFixed(0)} KiB ` +
        `(${(plain.bytes / 1e6).toFixed(2)} MB), the program as ${plain.program.join(', ')}; ` +
        `the worker's copies: ${plain.worker}; the next start with a server taking 30 s for ` +
        `each answer: first frame after ${plain.slow.toFixed(0)} ms`);
}
const chromium = results.find((result) => result.name === 'chromium');
if (chromium) {
    for (const result of results.filter((r) => r !== chromium)) {
        console.log(`${result.label} beside Chromium: ` +
            `${(result.frame / chromium.frame).toFixed(2)} times its first frame`);
    }
}
