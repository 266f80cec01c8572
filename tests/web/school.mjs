// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page through a school's days, each on a plain server of the scene's
// own serving a copy of the folder: a classroom whose network goes and
// comes, a new build published while the WLAN drops mid-download, a server
// that errs or stalls, a teacher's own picture, a class of tablets whose
// browsers keep nothing, and every address a teacher bookmarks.
import { strict as assert } from 'node:assert';
import { readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { device } from './engines.mjs';
import { newBuild, teachersPicture, withServedCopy } from './publish.mjs';
import {
    buildFiles, closePage, folder, keptCopies, keptWhole, openPage, runningBuild, series, shot,
} from './stage.mjs';
import {
    answerFieldShown, laidOut, laidOutWithPad, pictureShown, programWindow, solve, typing, until,
} from './window.mjs';

// The page on the copy's server, the network and the server's faults
// allowed for in its console.
export function openOn(copy, engine, path = '/', dev = device(1024, 768), more = {}) {
    return openPage(engine, path, dev, {
        base: copy.server.url, offline: () => copy.gone, faults: () => copy.server.fault !== null,
        ...more,
    });
}

async function keptWholeNow(copy, page, mark) {
    return keptWhole(copy.served, await keptCopies(page), mark);
}

// The build `mark` kept whole by the worker that serves the next start:
// the one taken over, with none on its way after it.
export async function keptAndServing(copy, page, mark) {
    return await keptWholeNow(copy, page, mark) && noUpdateUnderWay(page);
}

// The program the page runs, as the page's worker hands it to the page:
// the name the section at its end gives it (a newer build's), or null.
function programsMark(page) {
    return page.evaluate(async () => {
        const start = [...document.scripts].find((script) => /start\.js/.test(script.src));
        const mark = new URL(start.src).searchParams.get('b');
        for (const [suffix, format] of [['.br', 'brotli'], ['.gz', 'gzip'], ['', null]]) {
            const response = await fetch(`addition10.wasm${suffix}?b=${mark}`);
            if (!response.ok) {
                continue;
            }
            const body = format ? response.body.pipeThrough(new DecompressionStream(format)) :
                response.body;
            const bytes = new Uint8Array(await new Response(body).arrayBuffer());
            const tail = new TextDecoder().decode(bytes.slice(-30));
            const named = /neu ([0-9a-f]+)$/.exec(tail);
            return named ? named[1] : 'the first build';
        }
        return null;
    });
}

// Whether a worker serves, taken over whole, and the browser has ended its
// try at a newer one: none installing, none waiting.
const noUpdateUnderWay = (page) => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration !== undefined && registration.active !== null &&
        registration.active.state === 'activated' && registration.installing === null &&
        registration.waiting === null;
});

// A new build published, and its first start with the network cut off while
// the browser downloads it (in the program, and in the page's own files):
// the build kept before serves whole, with and without the network, until
// the new one is kept whole; then the new one, never a mix, never nothing.
export async function updatesOverAFailingWlan(engine) {
    return withServedCopy(folder, async (copy) => {
        const page = await openOn(copy, engine);
        await programWindow(page, laidOut);
        const { mark: first } = await buildFiles(copy.served);
        await until('the worker to keep the first build whole', () =>
            keptAndServing(copy, page, first));
        const tried = [];
        const marks = [];
        for (const [where, prefix, bytes] of [['the program', '/addition10.wasm', 200000],
            ['the page', '/index.html', 300]]) {
            const newer = await newBuild(copy.served);
            marks.push(newer);
            const cutsBefore = copy.server.cuts;
            const asked = copy.server.requests.length;
            copy.server.cutAfter(prefix, bytes);
            await page.reload();
            await programWindow(page, laidOut);
            assert.equal(await runningBuild(page), first, `cut off in ${where}: the kept build starts`);
            await until(`the browser's try at the build cut off in ${where}`, async () =>
                copy.server.cuts > cutsBefore && await noUpdateUnderWay(page)).catch(async (error) => {
                const worker = await page.evaluate(async () => {
                    const registration = await navigator.serviceWorker.getRegistration();
                    return { installing: registration?.installing?.state ?? null,
                        waiting: registration?.waiting?.state ?? null,
                        active: registration?.active?.state ?? null };
                }).catch((reason) => reason.message);
                throw new Error(`${error.message}; downloads cut: ${copy.server.cuts - cutsBefore}; ` +
                    `the worker: ${JSON.stringify(worker)}; the server was asked for: ` +
                    copy.server.requests.slice(asked).join(' '));
            });
            assert.equal(await keptWholeNow(copy, page, newer), false,
                `cut off in ${where}: the new build is not taken as kept`);
            await copy.goes();
            await page.reload();
            await programWindow(page, laidOut);
            assert.equal(await runningBuild(page), first,
                `without the network after the cut in ${where}: the first build`);
            assert.equal(await programsMark(page), 'the first build',
                `without the network after the cut in ${where}: the first build's program`);
            await page.press('Enter');
            await until(`a task without the network after the cut in ${where}`,
                () => answerFieldShown(page));
            await solve(page, typing(page));
            copy.server.cutAfter(null, 0);
            await copy.comes();
            tried.push(where);
        }
        // With the network whole the newest build is kept whole, and the next
        // start is that one, also without the network.
        const { mark: newest } = await buildFiles(copy.served);
        const askedBefore = copy.server.requests.length;
        await page.reload();
        await until('the newest build kept whole', () =>
            keptAndServing(copy, page, newest)).catch(async (error) => {
            const state = await page.evaluate(async () => {
                const registration = await navigator.serviceWorker.getRegistration();
                return { installing: !!registration?.installing, waiting: !!registration?.waiting,
                    active: registration?.active?.state, caches: await caches.keys() };
            });
            throw new Error(`${error.message}; the builds: ${first} ${marks.join(' ')}; the worker: ` +
                `${JSON.stringify(state)}; kept: ${JSON.stringify(await keptCopies(page).catch(
                    (reason) => reason.message))}; the server ` +
                `was asked for: ${copy.server.requests.slice(askedBefore).join(' ')}`);
        });
        await page.reload();
        await programWindow(page, laidOut);
        assert.equal(await runningBuild(page), newest, 'the start after that runs the newest build');
        await copy.goes();
        await page.reload();
        await programWindow(page, laidOut);
        assert.equal(await runningBuild(page), newest, 'without the network: the newest build');
        assert.equal(await programsMark(page), newest, 'without the network: the newest program');
        await page.press('Enter');
        await until('a task of the newest build', () => answerFieldShown(page));
        const wrong = await series(page);
        // Kept: the newest build and the one that served before it, for a
        // page still loading as the newest took over; not the tries of the
        // builds that never served.
        const kept = await keptCopies(page);
        assert.deepEqual(Object.keys(kept.builds).sort(), [first, newest].sort(),
            `the worker keeps the newest build and the one that served before (${first}), ` +
            `not the tries at ${marks.filter((mark) => mark !== newest)}`);
        assert.equal(kept.other, undefined, 'the worker keeps nothing else');
        await closePage(page);
        return `a new build cut off in ${tried.join(' and in ')}: the kept build served whole, ` +
            'online and offline; then the new build kept whole and started, and a whole series ' +
            `without the network (${wrong} wrong)`;
    });
}

// A server that answers 404 for everything (a moved folder, a proxy), one
// that answers 500, and one that never answers: the kept build starts all
// the same, with its pictures, and nothing kept is removed.
export async function serverFaults(engine) {
    return withServedCopy(folder, async (copy) => {
        const page = await openOn(copy, engine);
        await programWindow(page, laidOut);
        const original = await until('the start picture', () => pictureShown(page));
        const { mark } = await buildFiles(copy.served);
        await until('the worker to keep the build whole', () => keptAndServing(copy, page, mark));
        for (const fault of [404, 500, 'stall']) {
            copy.server.fault = fault;
            await page.reload();
            await programWindow(page, laidOut);
            assert.equal(await runningBuild(page), mark, `with a server that ${fault}s: the kept build`);
            assert.equal(await until(`the start picture with a server that ${fault}s`,
                () => pictureShown(page)), original, `with a server that ${fault}s: its start picture`);
            await page.press('Enter');
            await until(`a task with a server that ${fault}s`, () => answerFieldShown(page));
            await solve(page, typing(page));
            copy.server.heal();
        }
        await page.reload();
        await programWindow(page, laidOut);
        assert.ok(await keptWholeNow(copy, page, mark), 'after the faults the build is kept whole');
        await shot(page, 'after-server-faults');
        await closePage(page);
        return 'a server answering 404, 500 or nothing: the kept build starts with its pictures, ' +
            'a task plays, and nothing kept is removed';
    });
}

// Thirty tablets whose browsers keep nothing of their own: with the build
// kept, a start asks the server for no file of it, and what it asks of the
// pictures is answered that nothing changed. On the first start the
// program's scripts come compressed too.
export async function thriftyStart(engine) {
    return withServedCopy(folder, async (copy) => {
        copy.server.noStore = true;
        const page = await openOn(copy, engine);
        await programWindow(page, laidOut);
        const first = [...copy.server.requests];
        for (const script of ['/addition10.js', '/qtloader.js', '/addition10.wasm']) {
            assert.ok(first.some((path) => path === `${script}.br` || path === `${script}.gz`) &&
                !first.includes(script), `the first start fetches ${script} compressed: ${first}`);
        }
        const { mark } = await buildFiles(copy.served);
        await until('the worker to keep the build whole', () => keptAndServing(copy, page, mark));
        const asked = copy.server.requests.length;
        const sent = copy.server.sent;
        await page.reload();
        await programWindow(page, laidOut);
        await until('the start picture', () => pictureShown(page));
        await page.press('Enter');
        await until('a task', () => answerFieldShown(page));
        const since = copy.server.requests.slice(asked);
        const bytes = copy.server.sent - sent;
        const ofTheBuild = since.filter((path) => !path.startsWith('/bilder/') &&
            !['/offline.js', '/fetching.js', '/offline-pictures.js'].includes(path));
        assert.deepEqual(ofTheBuild, [], 'a start with the build kept asks for none of its files');
        assert.ok(bytes < 64 * 1024, `a start with the build kept costs ${bytes} bytes`);
        await closePage(page);
        return `with the build kept, a start with browsers that keep nothing: ${since.length} ` +
            `requests, ${(bytes / 1024).toFixed(1)} KiB (the worker's look for a newer build and ` +
            'the pictures\' "unchanged"); the first start fetched the program\'s scripts compressed';
    });
}

// A teacher replaces one bitmap and nothing else, its date older than the
// one it replaces: the children see it at the next start with the network,
// and then also without it.
export async function teachersOwnPicture(engine) {
    return withServedCopy(folder, async (copy) => {
        const page = await openOn(copy, engine);
        await programWindow(page, laidOut);
        const original = await until('the start picture', () => pictureShown(page));
        const { mark } = await buildFiles(copy.served);
        await until('the worker to keep the build whole', () => keptAndServing(copy, page, mark));
        await teachersPicture(copy.served, 'bild_start.bmp', 'bilder_richtige_05.bmp');
        await page.reload();
        await programWindow(page, laidOut);
        const own = await until('the teacher\'s picture', async () => {
            const shown = await pictureShown(page);
            return shown && shown !== original && shown;
        });
        await shot(page, 'teachers-picture');
        await copy.goes();
        await page.reload();
        await programWindow(page, laidOut);
        assert.equal(await until('a picture without the network', () => pictureShown(page)), own,
            'without the network the teacher\'s picture shows, not the old one');
        await closePage(page);
        return 'a teacher\'s bitmap, replaced alone with an older date: shown at the next start ' +
            'with the network, and without it';
    });
}

// Used at the folder's address, the page starts without the network at
// each of its addresses, with their options; an option is read as a
// teacher types it, and one the program does not know is refused in words.
export async function everyAddress(engine) {
    return withServedCopy(folder, async (copy) => {
        const page = await openOn(copy, engine);
        await programWindow(page, laidOut);
        const { mark } = await buildFiles(copy.served);
        await until('the worker to keep the build whole', () => keptAndServing(copy, page, mark));
        await copy.goes();
        const tried = [];
        const marks = [];
        for (const [address, size] of [['/index.html', laidOut],
            ['/index.html?zahlenfeld=immer', laidOutWithPad], ['/?zahlenfeld=nie', laidOut]]) {
            await page.goto(copy.server.url + address);
            await programWindow(page, size);
            tried.push(address);
        }
        await copy.comes();
        await page.goto(`${copy.server.url}/?zahlenfeld=%20Immer`);
        await programWindow(page, laidOutWithPad);
        await page.goto(`${copy.server.url}/index.html?zahlenfeld=ja`);
        const said = await until('the page to refuse the option', () => page.evaluate(() => {
            const status = document.getElementById('status');
            return !status.hidden && status.textContent;
        }));
        assert.match(said, /„zahlenfeld=ja“.*zahlenfeld=immer, zahlenfeld=nie und zahlenfeld=auto/,
            `an unknown option: ${said}`);
        await closePage(page);
        return `without the network, after use at /: ${tried.join(', ')}; " Immer" taken as ` +
            `immer; zahlenfeld=ja: ${said}`;
    });
}

// A browser that cannot run the page's scripts (an old Safari) is told so,
// in place of an empty ten-frame.
export async function tooOldABrowser(engine) {
    return withServedCopy(folder, async (copy) => {
        // As an old engine meets the newer syntax it does not know.
        const start = join(copy.served, 'start.js');
        await writeFile(start, `#{ }\n${await readFile(start, 'utf8')}`);
        const page = await openOn(copy, engine, '/', device(1024, 768),
            { allowed: /syntax|unexpected|invalid|private/i });
        const said = await until('the page to say the browser is too old', () => page.evaluate(() => {
            const status = document.getElementById('status');
            return !status.hidden && document.getElementById('laden').hidden && status.textContent;
        }));
        assert.match(said, /zu alt/, `a browser that cannot run the scripts: ${said}`);
        await closePage(page);
        return `a browser that cannot run the page's scripts: ${said}`;
    });
}

// The page opened as a file of the computer, as a teacher double-clicks
// index.html in the folder: where the browser does not load the program's
// files from a file, the page says that it must come from a web server.
export async function openedAsAFile(engine) {
    const page = await openPage(engine, `${folder}/index.html`, device(1024, 768), {
        base: 'file://',
        // Chromium refuses each of the page's fetches from a file with a bare
        // ERR_FAILED, the URL beside it.
        allowed: /file|fetch|cross.origin|CORS|not allowed|denied|blocked|Load failed|ERR_FAILED/i,
    });
    page.origin = 'file://';
    const shown = await until('the program or a sentence', () => page.evaluate(() => {
        const status = document.getElementById('status');
        if (!status.hidden) {
            return { said: status.textContent };
        }
        const host = document.getElementById('qt-shadow-container');
        return host && host.shadowRoot && host.shadowRoot.querySelector('canvas') &&
            document.getElementById('laden').hidden && { program: true };
    }));
    await closePage(page);
    if (shown.program) {
        return 'opened as a file: the program starts from the files beside the page';
    }
    assert.match(shown.said, /muss von einem Webserver kommen/,
        `opened as a file, the page says: ${shown.said}`);
    return `opened as a file: ${shown.said}`;
}

// What the loading ten-frame shows as it happens, noted in the page from
// its first script on, for the test.
function noteTheFrame() {
    window.framesSeenForTheTest = [];
    document.addEventListener('DOMContentLoaded', () => {
        const frame = document.getElementById('laden');
        const note = () => {
            const growing = frame.querySelector('.wachsend');
            window.framesSeenForTheTest.push({
                time: performance.now(),
                state: `${frame.getAttribute('aria-valuenow')}:` +
                    `${growing ? growing.style.getPropertyValue('--teil') : ''}`,
                // Whether the program's script glue has run yet.
                glue: typeof window.addition10_entry === 'function',
            });
        };
        new MutationObserver(note).observe(frame, { attributes: true, subtree: true });
    });
}

// A school's slow line (3 Mbit/s) on a first start: the ten-frame moves
// from the first bytes on, while the program's scripts are still coming,
// not only once they have come and run.
export async function slowLine(engine) {
    // A server of its own: nothing of the page is kept for its address yet.
    return withServedCopy(folder, async (copy) => {
        const page = await openOn(copy, engine, '/', device(1024, 768,
            { throttle: 3e6, beforeLoad: noteTheFrame }));
        await programWindow(page, laidOut);
        return judgeTheFrame(page);
    });
}

async function judgeTheFrame(page) {
    const seen = await page.evaluate(() => window.framesSeenForTheTest);
    const moving = seen.filter((noted) => noted.state !== '0:' && noted.state !== '0:0');
    assert.ok(moving.length > 0 && !moving[0].glue,
        `the frame moves before the program's scripts have come and run: ` +
        JSON.stringify(seen.slice(0, 5)));
    const beforeTheGlue = new Set(moving.filter((noted) => !noted.glue).map((noted) => noted.state));
    const states = new Set(seen.map((noted) => noted.state));
    assert.ok(states.size >= 10, `the frame moves as the program comes: ${states.size} states`);
    await closePage(page);
    return `at 3 Mbit/s: the frame moved first after ${moving[0].time.toFixed(0)} ms, through ` +
        `${beforeTheGlue.size} states before the program's scripts had come and run, and ` +
        `${states.size} in all`;
}
