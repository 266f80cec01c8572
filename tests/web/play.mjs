// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the web page as a child would, in Chromium, Firefox ESR and WebKit
// (ENGINES names some of them): keys, Enter, the pad by taps. What the
// program shows is read from the pixels of its window, as a child sees
// them; the texts of its boxes as a screen reader reads them. Between a
// page's load and the taps that are judged nothing happens that a child
// would not do: no screenshot, no change of the viewport. Fails on any
// error in the browser's console, on any request beyond the page's own
// files, and on anything the page stores beyond its worker's copies of
// them.
import { strict as assert } from 'node:assert';
import { device, engines } from './engines.mjs';
import { screenReader } from './heard.mjs';
import { splitAfterAMistake } from './help.mjs';
import { spokenWithTheChoice } from './spoken.mjs';
import {
    everyAddress, openedAsAFile, serverFaults, slowLine, teachersOwnPicture, thriftyStart,
    tooOldABrowser, updatesOverAFailingWlan,
} from './school.mjs';
import { closePage, openPage, playing, problems, series, shot, shots } from './stage.mjs';
import {
    answerFieldShown, closeBox, laidOut, laidOutWithPad, padKeyAt, pictureShown, programWindow,
    readAloud, solve, startButtonAt, tapping, typing, until,
} from './window.mjs';

// The window as laid out, in the middle of the page, the focus on Start;
// a whole series by keys, its boxes, its rewards and its end.
async function wholeSeries(engine) {
    const page = await openPage(engine, '/', device(1024, 768));
    const window = await programWindow(page, laidOut);
    assert.ok(Math.abs(window.x + window.width / 2 - 512) <= 1 &&
        Math.abs(window.y + window.height / 2 - 384) <= 1,
    `the window stands in the middle of the page: ${JSON.stringify(window)}`);
    await readAloud(page);
    // A screen reader hears the program's own buttons by their names.
    await until('Start in the screen reader\'s view', () => page.evaluate(() =>
        [...document.getElementById('qt-shadow-container').shadowRoot.querySelectorAll('button')]
            .some((button) => button.textContent === 'Start')));
    // The first Enter presses Start: the focus is there.
    await page.press('Enter');
    await until('the first task', () => answerFieldShown(page));
    await shot(page, 'task');
    // Enter on the task's "?" is the rule's box.
    await page.press('Enter');
    const box = await closeBox(page, () => shot(page, 'box'));
    assert.ok(box.includes("'?' ist kein gültiger Integerwert"), `the box on "?" says: ${box}`);
    const wrong = await series(page, () => shot(page, 'reward'));
    await shot(page, 'end');
    assert.ok(wrong > 0, 'some sums were wrong');
    const stored = await page.evaluate(async () => ({
        cookies: document.cookie,
        local: localStorage.length,
        session: sessionStorage.length,
        databases: indexedDB.databases ? (await indexedDB.databases()).length : 0,
        // The worker's copies of the page's files are named for the program.
        caches: (await caches.keys()).filter((name) => !name.startsWith('addition10 ')),
    }));
    assert.deepEqual(stored, { cookies: '', local: 0, session: 0, databases: 0, caches: [] },
        'the page stores nothing but its worker\'s copies of its files');
    await closePage(page);
    assert.deepEqual(page.requested().filter((url) => /@[0-9]x\.png$/.test(url)), [],
        'a screen of ratio 1 fetches no sharper pictures');
    return `the window as laid out, the focus on Start; a whole series by keys: 25 right, ` +
        `${wrong} wrong, the box on "?", four rewards and the end`;
}

async function missingPicture(engine) {
    const page = await openPage(engine, '/ohne-startbild/', device(1024, 768),
        { missing: 'bild_start.bmp' });
    await programWindow(page, laidOut);
    await readAloud(page);
    const text = await closeBox(page, () => shot(page, 'missing-picture'));
    assert.match(text, /Datei \/bilder\/bild_start\.bmp kann nicht geöffnet werden\. Datei oder Verzeichnis nicht gefunden/,
        `the box on a missing picture says: ${text}`);
    await page.press('Enter');
    await until('a task after the box', () => answerFieldShown(page));
    await solve(page, typing(page));
    await closePage(page);
    return 'a missing picture gives its box, and play goes on';
}

// A small tablet held upright, which reports its touch screen: the window
// with the pad scaled down whole, played by taps from the very first one.
async function padScaled(engine) {
    const page = await openPage(engine, '/', device(600, 800, { touch: true }));
    const window = await programWindow(page, laidOutWithPad);
    assert.ok(window.shownWidth <= 600 && window.shownWidth > 590 && window.x >= 0,
        `the window is scaled to the screen, nothing cut at the sides: ${JSON.stringify(window)}`);
    await readAloud(page);
    await page.tap(...startButtonAt(window));
    await until('a task after a tap on Start', () => answerFieldShown(page));
    // OK on the task's "?" is the rule's box; the window stays where the
    // child's fingers are once it is closed.
    await page.tap(...padKeyAt(window, 'OK'));
    const box = await closeBox(page);
    assert.ok(box.includes("'?' ist kein gültiger Integerwert"), `the box on "?" says: ${box}`);
    assert.deepEqual(await programWindow(page, laidOutWithPad), window,
        'the window stands where it stood before the box');
    const wrong = await solve(page, tapping(page, window));
    await solve(page, tapping(page, window));
    await shot(page, 'pad-scaled');
    await closePage(page);
    const how = engine.taps === 'touch' ? 'taps' : 'pointer clicks, as WebKit\'s driver has no touch';
    return `the pad on a page scaled to 600 x 800, by ${how}: the box on "?", two right ` +
        `answers and ${wrong} wrong one(s)`;
}

// A browser that reports no touch screen, as a desktop or a whiteboard
// may: the first tap on Start brings the pad and presses Start too.
async function firstTouch(engine) {
    const page = await openPage(engine, '/', device(600, 800));
    const before = await programWindow(page, laidOut);
    await page.tap(...startButtonAt(before));
    await until('a task after the first tap on Start', () => answerFieldShown(page));
    const window = await programWindow(page, laidOutWithPad);
    const wrong = await solve(page, tapping(page, window));
    await closePage(page);
    return `the first tap on Start brings the pad and starts the task; ${wrong} wrong tap(s) ` +
        'before the right one';
}

// A touch the system takes for its own gesture, then a tap on the pad.
async function cancelledTouch(engine) {
    const page = await openPage(engine, '/', device(600, 800, { touch: true }));
    const window = await programWindow(page, laidOutWithPad);
    await readAloud(page);
    await page.tap(...startButtonAt(window));
    await until('a task after a tap on Start', () => answerFieldShown(page));
    await page.cancelledTouch(...padKeyAt(window, '8'));
    // Had the cancelled touch pressed its key, OK would answer 8; on the
    // task's "?" it is the rule's box.
    await page.tap(...padKeyAt(window, 'OK'));
    const box = await closeBox(page);
    assert.ok(box.includes("'?' ist kein gültiger Integerwert"),
        `OK after the cancelled touch says: ${box}`);
    const wrong = await solve(page, tapping(page, window));
    await closePage(page);
    return `a touch cancelled by the system presses nothing, and the pad goes on: ${wrong} ` +
        'wrong tap(s) before the right one';
}

async function sharpScreen(engine) {
    const page = await openPage(engine, '/', device(1024, 768, { ratio: 2 }));
    await programWindow(page, laidOut);
    const sharp = await page.evaluate(() => {
        const host = document.getElementById('qt-shadow-container');
        return host.shadowRoot.querySelector('canvas').width;
    });
    assert.equal(sharp, 2 * laidOut.width, 'the window is drawn with twice the pixels');
    await page.press('Enter');
    await until('a task at ratio 2', () => answerFieldShown(page));
    await solve(page, typing(page));
    await shot(page, 'ratio2');
    await closePage(page);
    const variants = page.requested().filter((url) => /@[0-9]x\.png$/.test(url));
    assert.ok(variants.length > 0 && variants.every((url) => url.endsWith('@2x.png')),
        `a screen of ratio 2 fetches the pictures of twice the size only: ${variants}`);
    return `at ratio 2: ${variants.length} sharper pictures fetched, a task answered`;
}

// The browser zoomed to 200 % after the start, so the ratio goes from 1 to
// 2: the start picture, once its sharper pictures have come, is drawn
// exactly as on a screen of ratio 2 from the start.
async function zoomed(engine) {
    const sharp = await openPage(engine, '/', device(1024, 768, { ratio: 2 }));
    await programWindow(sharp, laidOut);
    const expected = await until('the start picture at ratio 2', () => pictureShown(sharp));
    await closePage(sharp);
    const page = await openPage(engine, '/', device(1024, 768));
    await programWindow(page, laidOut);
    await until('the start picture at ratio 1', () => pictureShown(page));
    await page.zoom(2);
    await until('the start picture drawn from its sharper source',
        async () => (await pictureShown(page)) === expected);
    await page.press('Enter');
    await until('a task after the change', () => answerFieldShown(page));
    await solve(page, typing(page));
    await closePage(page);
    const variants = page.requested().filter((url) => /@[0-9]x\.png$/.test(url));
    assert.ok(variants.length > 0 && variants.every((url) => url.endsWith('@2x.png')),
        `after the zoom the pictures of twice the size only: ${variants}`);
    return `zoomed to 200 % after the start: ${variants.length} sharper pictures fetched, the ` +
        'start picture drawn from its own, a task answered';
}

// The page's own sentences where it cannot start: each alone where it
// is, nothing drawn over it.
const sentences = () => [...document.querySelectorAll('p')]
    .filter((p) => p.getClientRects().length > 0 && getComputedStyle(p).visibility !== 'hidden')
    .map((p) => p.textContent);

async function withoutWebAssembly(engine) {
    const page = await openPage(engine, '/', device(1024, 768, { webAssembly: false }));
    const said = await until('the page to say what it needs', async () => {
        const shown = await page.evaluate(sentences);
        return shown.length === 1 && shown[0].includes('WebAssembly') && shown;
    });
    await closePage(page);
    return `without WebAssembly: ${said[0]}`;
}

async function withoutJavaScript(engine) {
    const page = await openPage(engine, '/', device(1024, 768, { javaScript: false }));
    await shot(page, 'no-javascript');
    const shown = await page.evaluate(sentences);
    assert.deepEqual(shown, ['Dieses Übungsprogramm braucht einen Browser, in dem JavaScript ' +
        'eingeschaltet ist.'], 'without JavaScript only the sentence that says so shows');
    await closePage(page);
    return `without JavaScript: ${shown[0]}`;
}

const scenarios = [
    { play: wholeSeries },
    { play: missingPicture },
    { play: padScaled },
    { play: firstTouch, when: (engine) => engine.taps === 'touch' },
    { play: cancelledTouch, when: (engine) => engine.can.cancelTouch },
    { play: sharpScreen, when: (engine) => engine.can.ratio },
    { play: zoomed, when: (engine) => engine.can.zoom },
    { play: withoutWebAssembly, when: (engine) => engine.can.withoutWebAssembly },
    { play: withoutJavaScript, when: (engine) => engine.can.withoutJavaScript },
    { play: tooOldABrowser },
    { play: openedAsAFile },
    { play: slowLine, when: (engine) => engine.can.throttle },
    { play: screenReader },
    { play: everyAddress },
    { play: splitAfterAMistake },
    { play: spokenWithTheChoice },
    { play: teachersOwnPicture },
    { play: thriftyStart },
    { play: serverFaults },
    { play: updatesOverAFailingWlan },
];

// SCENARIOS names some of them, to look at one alone.
const only = (process.env.SCENARIOS ?? '').split(/\s+/).filter(Boolean);

async function playIn(engine) {
    try {
        // Whatever it started is ended below, also when it could not start.
        await engine.start();
        console.log(`${engine.name} ${engine.version}:`);
        for (const { play, when } of scenarios) {
            const chosen = only.length === 0 || only.includes(play.name);
            if (chosen && (when === undefined || when(engine))) {
                console.log(`  ${await play(engine)}`);
            }
        }
    } catch (error) {
        if (playing.page !== null) {
            await playing.page.screenshot(`${shots}/${engine.key}-failed.png`).catch(() => {});
        }
        // What the browser's own driver said last, where it says anything.
        const said = engine.output ? `\n${engine.name} said: ${engine.output.slice(-2000)}` : '';
        throw new Error(`${engine.name}: ${error.message}${said}`);
    } finally {
        await engine.stop();
    }
}

async function main() {
    const names = (process.env.ENGINES ?? 'chromium firefox webkit').split(/\s+/).filter(Boolean);
    const chosen = engines(names);
    for (const [index, engine] of chosen.entries()) {
        engine.key = names[index];
        await playIn(engine);
    }
    if (problems.length > 0) {
        throw new Error(problems.join('\n'));
    }
    console.log(`web test passed in ${chosen.map((engine) => engine.name).join(', ')}`);
}

main().catch((error) => {
    console.error(`web test: FAILED: ${error.message}`);
    process.exit(1);
});
