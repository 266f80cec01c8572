// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every scene of the web test plays on: a page opened in an engine and
// watched (its console, its requests), closed again, a series played by
// keys, and what the page's worker keeps.
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { Watch } from './engines.mjs';
import { answerFieldShown, solve, typing, until } from './window.mjs';

export const site = process.env.SITE;
// The folder served at SITE, for the scenes that serve a copy of their own.
export const folder = process.env.FOLDER;
export const shots = process.env.SHOTS;

// Every fault a scene met besides its own assertions, told at the end.
export const problems = [];
// The page being played, for a screenshot when something fails.
export const playing = { page: null };

// `missing`: the one file a folder lacks, which the browser may note;
// `offline`: whether the network is gone now, which the browser may note;
// `faults`: whether the server now errs, which the browser may note;
// `allowed`: what else the scene provokes. Each may be asked anew for each
// message.
const networkGone = new RegExp(['ERR_CONNECTION_REFUSED', 'ERR_FAILED', 'NetworkError',
    'Failed to fetch', 'Could not connect', 'status of 503', 'ERR_CONNECTION_RESET',
    'ERR_EMPTY_RESPONSE', 'ERR_CONTENT_LENGTH_MISMATCH', 'ERR_INCOMPLETE_CHUNKED_ENCODING',
    'network error', 'aborted'].join('|'), 'i');
const serverErrs = /status of (404|500)|404|500|Not Found|Internal Server Error/i;

export async function openPage(engine, path, dev,
    { missing = null, base = site, offline = () => false, faults = () => false,
        allowed = null } = {}) {
    const watch = new Watch(`${engine.name} ${base}${path}`, problems);
    const lacking = typeof missing === 'function' ? missing : () => missing;
    watch.expected = (text, url) => (lacking() !== null &&
        (url.includes(lacking()) || text.includes(lacking())) && /404|not found/i.test(text)) ||
        (offline() && networkGone.test(text)) || (faults() && serverErrs.test(text)) ||
        (allowed !== null && allowed.test(text));
    const page = await engine.open(base + path, dev, watch);
    page.engine = engine;
    page.origin = new URL(base).origin;
    playing.page = page;
    return page;
}

function beyondOwnFiles(page, urls) {
    return urls.filter((url) => !url.startsWith(page.origin + '/') && !url.startsWith('data:') &&
        !url.startsWith('blob:'));
}

export async function closePage(page) {
    await page.close();
    playing.page = null;
    for (const url of beyondOwnFiles(page, page.requested())) {
        problems.push(`${page.engine.name}: request beyond the page's own files: ${url}`);
    }
}

export const shot = (page, name) => page.screenshot(`${shots}/${page.engine.key}-${name}.png`);

// The 25 right answers of a series by keys, from its first task, with its
// four rewards, each left as a child does: Tab to Weiter, Enter. Answers
// how many were wrong.
export async function series(page, atFirstReward = async () => {}) {
    let wrong = 0;
    for (let right = 1; right <= 25; right += 1) {
        wrong += await solve(page, typing(page));
        if (right % 5 === 0 && right < 25) {
            await until(`the reward after ${right}`, async () => !(await answerFieldShown(page)));
            if (right === 5) {
                await atFirstReward();
            }
            await page.press('Tab');
            await page.press('Enter');
            await until(`the task after the reward ${right}`, () => answerFieldShown(page));
        }
    }
    await until('the end of the series', async () => !(await answerFieldShown(page)));
    return wrong;
}

// The build the page runs: the mark every one of its requests names, and
// whether they all name the same one.
export function runningBuild(page) {
    return page.evaluate(() => {
        const marks = new Set([...document.scripts].map((script) => script.src)
            .concat(performance.getEntriesByType('resource').map((entry) => entry.name))
            .filter((url) => url.startsWith(location.origin) && new URL(url).searchParams.has('b'))
            .map((url) => new URL(url).searchParams.get('b')));
        return marks.size === 1 ? [...marks][0] : `a mix of ${[...marks].join(', ')}`;
    });
}

// What the page's worker keeps: the copies of each build, by its mark, and
// the pictures' (the paths of each).
export function keptCopies(page) {
    return until('the worker between two builds', () => page.evaluate(async () => {
        // Opening a cache makes it anew where it has just been deleted: the
        // copies are looked at only while no worker is taking over (which
        // is when the worker deletes the builds it no longer keeps), and
        // looked at again if one has begun meanwhile.
        const settled = async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            if (registration === undefined) {
                return 'none';
            }
            const { active, installing, waiting } = registration;
            return active !== null && active.state === 'activated' && installing === null &&
                waiting === null ? active : null;
        };
        const before = await settled();
        if (before === null) {
            return null;
        }
        const kept = { builds: {}, pictures: null };
        for (const name of await caches.keys()) {
            const paths = (await (await caches.open(name)).keys())
                .map((request) => new URL(request.url).pathname + new URL(request.url).search);
            const mark = name.split(' ').pop();
            if (!name.startsWith('addition10 ')) {
                kept.other = name;
            } else if (mark === 'bilder') {
                kept.pictures = paths;
            } else {
                kept.builds[mark] = paths;
            }
        }
        return await settled() === before ? kept : null;
    }));
}

// The files of the build served from `served`, as its worker lists them:
// the page's, and the program's in the compressed form `suffix`.
export async function buildFiles(served) {
    const worker = await readFile(join(served, 'offline.js'), 'utf8');
    const list = (name) => JSON.parse(new RegExp(`const ${name} = (\\[[^\\]]*\\]);`)
        .exec(worker)[1]);
    const mark = /const build = '([0-9a-f]+)';/.exec(worker)[1];
    return { mark, asTheyAre: list('asTheyAre'), unpacked: list('unpackedByThePage') };
}

// Whether `kept` holds the build `mark` of `served` whole: every file of
// it, the program's in one compressed form, and the start picture.
export async function keptWhole(served, kept, mark) {
    const { asTheyAre, unpacked } = await buildFiles(served);
    const paths = kept.builds[mark];
    if (!paths || !kept.pictures) {
        return false;
    }
    const has = (file) => paths.includes(`/${file}`);
    const suffix = ['.br', '.gz', ''].find((form) => has(`addition10.wasm${form}`));
    return suffix !== undefined && asTheyAre.every(has) &&
        unpacked.every((file) => has(file + suffix)) &&
        kept.pictures.some((path) => path.startsWith('/bilder/bild_start.bmp'));
}
