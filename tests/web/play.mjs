// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the web page in Debian's Chromium as a child would: keys, Enter,
// the pad by taps. What the program shows is read from the pixels of its
// window, as a child sees them; the texts of its boxes as a screen reader
// reads them. Fails on any error in
// the browser's console, on any request beyond the page's own files, and
// on anything the page stores.
import puppeteer from 'puppeteer-core';
import { strict as assert } from 'node:assert';

const site = process.env.SITE;
const shots = process.env.SHOTS;
const origin = new URL(site).origin;

// The window's laid-out sizes and parts, in its own coordinates.
const laidOut = { width: 595, height: 413 };
const laidOutWithPad = { width: 823, height: 413 };
const answerField = { x: 504, y: 208, width: 49, height: 60 };
const countField = { x: 192, y: 328, width: 33, height: 24 };
const startButton = { x: 48, y: 312, width: 75, height: 25 };
// The pad's keys: 64 pixels and a gap of 8, as on a telephone.
const pad = { x: 603, y: 66, key: 64, gap: 8 };
// Every sum that crosses ten.
const sums = [11, 12, 13, 14, 15, 16, 17, 18];

const problems = [];
// The page being played, for a screenshot when something fails.
let current = null;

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
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
    })();
}

async function openPage(browser, path, viewport = { width: 1024, height: 768 }) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    page.on('console', (message) => {
        // The browser itself notes the one picture a folder lacks; the
        // program's box says the rest.
        const missing = path === '/ohne-startbild/' &&
            message.location().url === `${site}/ohne-startbild/bilder/bild_start.bmp` &&
            message.text().includes('404');
        if (message.type() === 'error' && !missing) {
            problems.push(`console (${path}): ${message.text()} (${message.location().url})`);
        }
    });
    page.on('pageerror', (error) => problems.push(`page (${path}): ${error.message}`));
    page.requested = [];
    page.on('request', (request) => {
        const url = request.url();
        page.requested.push(decodeURIComponent(url));
        if (!url.startsWith(origin + '/') && !url.startsWith('data:') && !url.startsWith('blob:')) {
            problems.push(`request beyond the page's own files: ${url}`);
        }
    });
    await page.goto(site + path);
    current = page;
    return page;
}

// The program's windows as the page shows them: each a canvas of Qt's in
// the screen's shadow tree; the largest is the program's own window.
function windowsOf(page) {
    return page.evaluate(() => {
        const host = document.getElementById('qt-shadow-container');
        if (host === null || host.shadowRoot === null) {
            return [];
        }
        return [...host.shadowRoot.querySelectorAll('canvas')]
            .filter((canvas) => canvas.getClientRects().length > 0)
            .map((canvas) => {
                const box = canvas.getBoundingClientRect();
                return { x: box.x, y: box.y, width: canvas.clientWidth, height: canvas.clientHeight,
                    shownWidth: box.width };
            })
            .sort((a, b) => b.width * b.height - a.width * a.height);
    });
}

async function programWindow(page, size) {
    return until(`the program's window at ${size.width} x ${size.height}`, async () => {
        const shown = await page.evaluate(() => document.getElementById('status').hidden);
        const windows = await windowsOf(page);
        return shown && windows.length > 0 && windows[0].width === size.width &&
            windows[0].height === size.height && windows[0];
    });
}

// The pixels of one part of the program's window, as [r, g, b] rows.
function pixelsOf(page, part) {
    return page.evaluate((part) => {
        const host = document.getElementById('qt-shadow-container');
        const canvas = [...host.shadowRoot.querySelectorAll('canvas')]
            .filter((c) => c.getClientRects().length > 0)
            .sort((a, b) => b.width * b.height - a.width * a.height)[0];
        const ratio = canvas.width / canvas.clientWidth;
        const data = canvas.getContext('2d').getImageData(Math.round(part.x * ratio),
            Math.round(part.y * ratio), Math.round(part.width * ratio),
            Math.round(part.height * ratio)).data;
        const pixels = [];
        for (let i = 0; i < data.length; i += 4) {
            pixels.push([data[i], data[i + 1], data[i + 2]]);
        }
        return pixels;
    }, part);
}

async function fingerprint(page, part) {
    return (await pixelsOf(page, part)).map((p) => p.join(',')).join(';');
}

const isYellow = ([r, g, b]) => r > 230 && g > 230 && b < 60;
const isRed = ([r, g, b]) => r > 180 && g < 90 && b < 90;

// The answer field's inside, without its frame.
const fieldInside = { x: answerField.x + 4, y: answerField.y + 4, width: answerField.width - 8,
    height: answerField.height - 8 };

async function answerFieldShown(page) {
    const pixels = await pixelsOf(page, fieldInside);
    return pixels.filter(isYellow).length > pixels.length / 2;
}

// Emptied: only its yellow and the caret's thin line inside the frame.
async function answerFieldEmpty(page) {
    const pixels = await pixelsOf(page, fieldInside);
    return pixels.filter((p) => !isYellow(p)).length <= fieldInside.height * 3;
}

async function hasRedText(page) {
    return (await pixelsOf(page, fieldInside)).filter(isRed).length > 20;
}

async function boxCount(page) {
    return (await windowsOf(page)).length - 1;
}

// A screen reader's view of the page: Qt builds it once the reader asks
// for it through the button Qt keeps for it.
async function readAloud(page) {
    const caption = await until('the screen reader button', () => page.evaluate(() => {
        const host = document.getElementById('qt-shadow-container');
        const button = host && host.shadowRoot.querySelector('button');
        if (!button) {
            return null;
        }
        const text = button.textContent;
        button.click();
        return text;
    }));
    assert.equal(caption, 'Bildschirmleser einschalten', 'the screen reader button speaks German');
}

// A box: waits for it, reads its text as a screen reader does, closes it
// with Enter.
async function closeBox(page, shot) {
    await until('a box', async () => (await boxCount(page)) === 1);
    if (shot) {
        await page.screenshot({ path: `${shots}/${shot}.png` });
    }
    const text = await until('the box\'s text', () => page.evaluate(() => {
        const host = document.getElementById('qt-shadow-container');
        const box = [...host.shadowRoot.querySelectorAll('.qt-window')]
            .filter((window) => window.getClientRects().length > 0)
            .sort((a, b) => Number(b.style.zIndex) - Number(a.style.zIndex))[0];
        return [...box.querySelectorAll('textarea')].map((area) => area.value)
            .filter((value) => value !== '').join('\n');
    }));
    await page.keyboard.press('Enter');
    await until('the box to close', async () => (await boxCount(page)) === 0);
    return text;
}

// One answer typed (or tapped) and judged: true when the count moved.
async function answer(page, sum, enter, { red = false } = {}) {
    const before = await fingerprint(page, countField);
    await enter(String(sum));
    if (red) {
        await until('the typed digits in red', () => hasRedText(page));
    }
    await enter('OK');
    return until(`the verdict on ${sum}`, async () => {
        if ((await fingerprint(page, countField)) !== before) {
            return 'right';
        }
        return (await answerFieldShown(page)) && (await answerFieldEmpty(page)) && 'wrong';
    }).then((verdict) => verdict === 'right');
}

// Answers the task on screen by trying each sum in turn, as a child who
// guesses would: every wrong one must empty the field and turn it red.
async function solve(page, enter) {
    let wrong = 0;
    for (const sum of sums) {
        if (await answer(page, sum, enter, { red: wrong > 0 })) {
            return wrong;
        }
        wrong += 1;
    }
    throw new Error('no sum from 11 to 18 was taken as right');
}

const typing = (page) => async (text) => {
    if (text === 'OK') {
        await page.keyboard.press('Enter');
    } else {
        await page.keyboard.type(text);
    }
};

const tapping = (page, window) => async (text) => {
    const tap = async (row, column) => {
        const scale = window.shownWidth / window.width;
        const x = pad.x + column * (pad.key + pad.gap) + pad.key / 2;
        const y = pad.y + row * (pad.key + pad.gap) + pad.key / 2;
        await page.touchscreen.tap(window.x + x * scale, window.y + y * scale);
    };
    if (text === 'OK') {
        await tap(3, 2);
        return;
    }
    for (const digit of text) {
        const d = Number(digit);
        await (d === 0 ? tap(3, 1) : tap(Math.floor((9 - d) / 3), (d - 1) % 3));
    }
};

async function wholeSeries(browser) {
    const page = await openPage(browser, '/');
    const window = await programWindow(page, laidOut);
    await readAloud(page);
    await page.screenshot({ path: `${shots}/start.png` });
    const viewport = page.viewport();
    assert.ok(Math.abs(window.x + window.width / 2 - viewport.width / 2) <= 1 &&
        Math.abs(window.y + window.height / 2 - viewport.height / 2) <= 1,
    'the window stands in the middle of the page');
    // The first Enter presses Start.
    await page.keyboard.press('Enter');
    await until('the first task', () => answerFieldShown(page));
    await page.screenshot({ path: `${shots}/task.png` });
    // Enter on the task's "?" is the rule's box.
    await page.keyboard.press('Enter');
    const box = await closeBox(page, 'box');
    assert.ok(box.includes("'?' ist kein gültiger Integerwert"), `the box on "?" says: ${box}`);
    let wrong = 0;
    for (let right = 1; right <= 25; right += 1) {
        wrong += await solve(page, typing(page));
        if (right % 5 === 0 && right < 25) {
            await until(`the reward after ${right}`, async () => !(await answerFieldShown(page)));
            if (right === 5) {
                await page.screenshot({ path: `${shots}/reward.png` });
            }
            // Left as a child does: Tab to Weiter, Enter.
            await page.keyboard.press('Tab');
            await page.keyboard.press('Enter');
            await until(`the task after the reward ${right}`, () => answerFieldShown(page));
        }
    }
    assert.deepEqual(page.requested.filter((url) => /@[0-9]x\.png$/.test(url)), [],
        'a screen of ratio 1 fetches no sharper pictures');
    await until('the end of the series', async () => !(await answerFieldShown(page)));
    await page.screenshot({ path: `${shots}/end.png` });
    assert.ok(wrong > 0, 'some sums were wrong');
    console.log(`page: a whole series by keys: 25 right, ${wrong} wrong, four rewards and the end`);
    const stored = await page.evaluate(async () => ({
        cookies: document.cookie,
        local: localStorage.length,
        session: sessionStorage.length,
        databases: (await indexedDB.databases()).length,
    }));
    assert.deepEqual(stored, { cookies: '', local: 0, session: 0, databases: 0 },
        'the page stores nothing');
    await page.close();
}

async function missingPicture(browser) {
    const page = await openPage(browser, '/ohne-startbild/');
    await programWindow(page, laidOut);
    await readAloud(page);
    const text = await closeBox(page, 'missing-picture');
    assert.match(text, /Datei \/bilder\/bild_start\.bmp kann nicht geöffnet werden\. Datei oder Verzeichnis nicht gefunden/,
        `the box on a missing picture says: ${text}`);
    await page.keyboard.press('Enter');
    await until('a task after the box', () => answerFieldShown(page));
    await solve(page, typing(page));
    console.log('page: a missing picture gives its box, and play goes on');
    await page.close();
}

async function tabletPad(browser) {
    const viewport = { width: 1024, height: 768, hasTouch: true, isMobile: true };
    const page = await openPage(browser, '/', viewport);
    let window = await programWindow(page, laidOutWithPad);
    await page.touchscreen.tap(window.x + startButton.x + startButton.width / 2,
        window.y + startButton.y + startButton.height / 2);
    await until('a task after a tap on Start', () => answerFieldShown(page));
    await page.screenshot({ path: `${shots}/pad.png` });
    const wrong = await solve(page, tapping(page, window));
    // A small tablet held upright: the whole window, scaled to fit.
    await page.setViewport({ width: 600, height: 800, hasTouch: true, isMobile: true });
    window = await until('the window scaled to the screen', async () => {
        const [shown] = await windowsOf(page);
        return shown.shownWidth <= 600 && shown.shownWidth > 590 && shown;
    });
    assert.ok(window.x >= 0 && window.x + window.shownWidth <= 600, 'nothing is cut at the sides');
    await page.screenshot({ path: `${shots}/small.png` });
    await solve(page, tapping(page, window));
    console.log(`page: the pad by taps: two right answers and ${wrong} wrong one(s), also scaled`);
    await page.close();
}

async function sharpScreen(browser) {
    const page = await openPage(browser, '/', { width: 1024, height: 768, deviceScaleFactor: 2 });
    await programWindow(page, laidOut);
    const sharp = await page.evaluate(() => {
        const host = document.getElementById('qt-shadow-container');
        return host.shadowRoot.querySelector('canvas').width;
    });
    assert.equal(sharp, 2 * laidOut.width, 'the window is drawn with twice the pixels');
    const variants = page.requested.filter((url) => /@[0-9]x\.png$/.test(url));
    assert.ok(variants.length > 0 && variants.every((url) => url.endsWith('@2x.png')),
        `a screen of ratio 2 fetches the pictures of twice the size only: ${variants}`);
    await page.screenshot({ path: `${shots}/ratio2.png` });
    await page.keyboard.press('Enter');
    await until('a task at ratio 2', () => answerFieldShown(page));
    await solve(page, typing(page));
    console.log(`page: at ratio 2: ${variants.length} sharper pictures fetched, a task answered`);
    await page.close();
}

async function noWebAssembly(browser) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
        delete window.WebAssembly;
    });
    await page.goto(site + '/');
    const said = await until('the page to say what it needs', () =>
        page.evaluate(() => {
            const status = document.getElementById('status');
            return !status.hidden && status.textContent.includes('WebAssembly') &&
                status.textContent;
        }));
    console.log(`page: without WebAssembly: ${said}`);
    await page.close();
}

async function main() {
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM,
        headless: true,
        args: ['--no-sandbox', '--lang=de-DE'],
    });
    try {
        await wholeSeries(browser);
        await missingPicture(browser);
        await tabletPad(browser);
        await sharpScreen(browser);
        await noWebAssembly(browser);
    } catch (error) {
        if (current !== null && !current.isClosed()) {
            await current.screenshot({ path: `${shots}/failed.png` }).catch(() => {});
        }
        throw error;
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
