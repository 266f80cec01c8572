// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How soon the web page shows the program: from navigation to the first
// frame with the program's window and its start picture, in each engine of
// ENGINES (chromium, firefox, webkit; all three unless set), each load in a
// browser of its own, so from an empty cache. Then, in each engine, what
// one load takes from a plain server (tests/web/server.mjs) that sends
// every file as it lies: from the address of the page to the program's
// window, with what the page's worker keeps for a start without the
// network. Prints the figures, each engine beside Chromium; judges nothing.
import { device, engines, Watch } from './engines.mjs';
import { PlainServer } from './server.mjs';

const site = process.env.SITE;
// The folder served at SITE.
const folder = process.env.FOLDER;
const runs = Number(process.env.RUNS || 11);
const names = (process.env.ENGINES || 'chromium firefox webkit').split(/\s+/).filter(Boolean);

// Counted in the page at every animation frame, so the figure is the page's
// own clock (from navigation), not the driver's. Every driver waits for the
// page's load, and the watch begins there; the program is rarely that
// quick, and a frame already drawn by then is counted as late as the
// watch's first look, and said.
function firstFrame() {
    return new Promise((resolve) => {
        let looks = 0;
        const look = () => {
            looks += 1;
            const host = document.getElementById('qt-shadow-container');
            const canvas = host && host.shadowRoot &&
                [...host.shadowRoot.querySelectorAll('canvas')].find((c) => c.clientWidth >= 595);
            if (canvas) {
                // The start picture's middle is drawn once it is not the
                // window's plain background any more.
                const ratio = canvas.width / canvas.clientWidth;
                const context = canvas.getContext('2d');
                const [r, g, b] = context.getImageData(Math.round(216 * ratio),
                    Math.round(158 * ratio), 1, 1).data;
                const [r0, g0, b0] = context.getImageData(2, 2, 1, 1).data;
                if (r !== r0 || g !== g0 || b !== b0) {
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

// Once the page's worker keeps the page, the program and the start
// picture (the worker needs a secure page: 127.0.0.1 is one).
function workerDone() {
    return (async () => {
        const window = document.getElementById('laden').hidden;
        if (!window || !('serviceWorker' in navigator)) {
            return window && 'no worker';
        }
        const names = await caches.keys();
        if (names.length !== 1) {
            return false;
        }
        const paths = (await (await caches.open(names[0])).keys())
            .map((request) => new URL(request.url).pathname);
        return paths.some((path) => path.startsWith('/addition10.wasm')) &&
            paths.some((path) => path.startsWith('/bilder/bild_start.bmp')) && 'kept';
    })();
}

async function plainServerLoad(name) {
    const server = await new PlainServer(folder).start();
    const [engine] = engines([name]);
    await engine.start();
    try {
        const page = await engine.open(`${server.url}/`, device(1024, 768),
            new Watch(name, []));
        const deadline = Date.now() + 60000;
        let worker = false;
        while (!worker && Date.now() < deadline) {
            worker = await page.evaluate(workerDone);
            if (!worker) {
                await new Promise((resolve) => setTimeout(resolve, 20));
            }
        }
        await page.close();
        const program = server.requests.filter((path) => path.startsWith('/addition10.wasm'));
        return { bytes: server.sent, program, worker: worker || 'the worker did not finish' };
    } finally {
        await engine.stop();
        await server.stop();
    }
}

// WebKitGTK's web process may die of its own fault (see the README): a
// load that ended so is made again, and said, rather than ending the
// benchmark; any other failure ends it.
async function again(what, load) {
    for (let tries = 1; ; tries += 1) {
        try {
            return await load();
        } catch (error) {
            if (tries === 3 || !/page crash/.test(error.message)) {
                throw error;
            }
            console.log(`${what}: the browser's page crashed (${error.message}); loaded again`);
        }
    }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const results = [];
for (const name of names) {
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
                const page = await engine.open(`${site}/`, device(1024, 768), new Watch(label, []));
                const frame = await page.evaluate(firstFrame);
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
    const plain = await again(name, () => plainServerLoad(name));
    results.push({ name, label, frame: median(frames) });
    console.log(`${label}: first frame with the start picture, from navigation, median of ` +
        `${runs}: ${median(frames).toFixed(0)} ms (fastest ${Math.min(...frames).toFixed(0)}, ` +
        `slowest ${Math.max(...frames).toFixed(0)}); the page itself ready after ` +
        `${median(ready).toFixed(0)} ms` +
        (early ? `; ${early} frame(s) already drawn when the watch began` : ''));
    console.log(`${label}: one load from a plain server: ${(plain.bytes / 1024).toFixed(0)} KiB ` +
        `(${(plain.bytes / 1e6).toFixed(2)} MB), the program as ${plain.program.join(', ')}; ` +
        `the worker's copies: ${plain.worker}`);
}
const chromium = results.find((result) => result.name === 'chromium');
if (chromium) {
    for (const result of results.filter((r) => r !== chromium)) {
        console.log(`${result.label} beside Chromium: ` +
            `${(result.frame / chromium.frame).toFixed(2)} times its first frame`);
    }
}
