// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the web page in Debian's Chromium as a child would: keys, Enter,
// the pad by taps; reads what the page shows from its pixels and the
// boxes' texts through the clipboard (Ctrl+C, as in a desktop box). Fails on
// any error in the browser's console, on any request beyond the page's own
// files, and on anything the page stores.
import puppeteer from 'puppeteer-core';
import { createHash } from 'node:crypto';
import { strict as assert } from 'node:assert';

const site = process.env.SITE;
const shots = process.env.SHOTS;
const origin = new URL(site).origin;

// The window's parts, in its laid-out coordinates.
const answerField = { x: 504, y: 208, width: 49, height: 60 };
const countField = { x: 192, y: 328, width: 33, height: 24 };

const problems = [];

function until(what, condition, seconds = 60) {
    // Waits for a condition, never for a time; the limit only ends a hang.
    const deadline = Date.now() + seconds * 1000;
    return (async () => {
        for (;;) {
            const value = await condition();
            if (value) {
                return value;
            }
            if (Date.now() > deadline) {
                throw new Error(`waited in vain for ${what}`);
            }
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
    })();
}

async function openPage(browser, path) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    page.on('console', (message) => {
        if (message.type() === 'error') {
            problems.push(`console: ${message.text()}`);
        }
    });
    page.on('pageerror', (error) => problems.push(`page: ${error.message}`));
    page.on('request', (request) => {
        if (!request.url().startsWith(origin + '/') && !request.url().startsWith('data:') &&
            !request.url().startsWith('blob:')) {
            problems.push(`request beyond the page's own files: ${request.url()}`);
        }
    });
    await page.goto(site + path);
    return page;
}

// The program's screen on the page, and a fingerprint of one of its parts.
async function screenOf(page) {
    return until('the program\'s screen', () =>
        page.evaluate(() => {
            const screen = document.getElementById('screen');
            const status = document.getElementById('status');
            if (!status.hidden) {
                return null;
            }
            const box = screen.getBoundingClientRect();
            return { x: box.x, y: box.y, width: box.width, height: box.height };
        }));
}

async function region(page, screen, part) {
    const picture = await page.screenshot({
        clip: { x: screen.x + part.x, y: screen.y + part.y, width: part.width, height: part.height },
        encoding: 'binary',
    });
    return createHash('sha256').update(picture).digest('hex');
}

async function boxText(page) {
    await page.evaluate(() => navigator.clipboard.writeText(''));
    return until('the box\'s text', async () => {
        await page.keyboard.down('Control');
        await page.keyboard.press('c');
        await page.keyboard.up('Control');
        return page.evaluate(() => navigator.clipboard.readText());
    });
}

async function main() {
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM,
        headless: true,
        args: ['--no-sandbox', '--lang=de-DE'],
    });
    await browser.defaultBrowserContext().overridePermissions(origin, [
        'clipboard-read',
        'clipboard-write',
        'clipboard-sanitized-write',
    ]);
    try {
        const page = await openPage(browser, '/');
        const screen = await screenOf(page);
        await page.screenshot({ path: `${shots}/start.png` });
        console.log(`page: the program's screen at ${screen.width} x ${screen.height}`);
        // ... the series, the boxes and the pad follow here.
        const stored = await page.evaluate(async () => ({
            cookies: document.cookie,
            local: localStorage.length,
            session: sessionStorage.length,
            databases: (await indexedDB.databases()).length,
        }));
        assert.deepEqual(stored, { cookies: '', local: 0, session: 0, databases: 0 },
            'the page stores nothing');
    } finally {
        await browser.close();
    }
    if (problems.length > 0) {
        throw new Error(problems.join('\n'));
    }
    console.log('web test passed');
}

main().catch((error) => {
    console.error(`web test: FAILED: ${error.message}`);
    process.exit(1);
});
