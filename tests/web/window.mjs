// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's window as a child sees it in the page, in any engine: its
// canvas and pixels, its boxes, and a child's ways of answering a task.
import { strict as assert } from 'node:assert';

import { box } from './layout.mjs';

// The window's laid-out sizes and parts, in its own coordinates.
const client = box('client');
export const laidOut = { width: client.width, height: client.height };
const clientWithPad = box('clientWithPad');
export const laidOutWithPad = { width: clientWithPad.width, height: clientWithPad.height };
const answerField = box('Edit1');
const countField = box('Edit2');
const startButton = box('BtStart');
const pictureBox = box('Image1.task');
const voiceNotice = box('VoiceNotice');
// The pad's keys, in rows as on a telephone (1 2 3 on top): its row gives
// the pad's place, a key's side and the gap between keys.
const padRow = box('NumberPad');
const pad = { x: padRow.x, y: padRow.y, key: padRow.width, gap: padRow.height };
// Every sum that crosses ten.
const sums = [11, 12, 13, 14, 15, 16, 17, 18];

export function until(what, condition, seconds = 60) {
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

export async function programWindow(page, size) {
    return until(`the program's window at ${size.width} x ${size.height}`, async () => {
        // The page's own ten-frame and sentence are gone once it shows.
        const shown = await page.evaluate(() => {
            const status = document.getElementById('status');
            const loading = document.getElementById('laden');
            return status !== null && loading !== null && status.hidden && loading.hidden;
        });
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

// The picture in the window's picture box, once one is drawn there.
export async function pictureShown(page) {
    const pixels = (await pixelsOf(page, pictureBox)).map((p) => p.join(','));
    return new Set(pixels).size > 1 && pixels.join(';');
}

// The split over ten in the picture box, after a wrong answer where the
// teacher asked for it: the last place of its first ten-frame (cells of 27
// from 8, 30 in the picture) holds the second addend's orange, where a
// task's own picture has an empty ring.
const lastPlace = { x: pictureBox.x + 8 + 121, y: pictureBox.y + 30 + 40, width: 1, height: 1 };
export async function splitShown(page) {
    const [[r, , b]] = await pixelsOf(page, lastPlace);
    return r > b + 60;
}

// The start screen's note that no German voice speaks, with speech on:
// text where the window is otherwise bare.
export async function voiceNoticeShown(page) {
    const pixels = (await pixelsOf(page, voiceNotice)).map((p) => p.join(','));
    return new Set(pixels).size > 2;
}

const isYellow = ([r, g, b]) => r > 230 && g > 230 && b < 60;
const isRed = ([r, g, b]) => r > 180 && g < 90 && b < 90;

// The answer field's inside, without its frame.
const fieldInside = { x: answerField.x + 4, y: answerField.y + 4, width: answerField.width - 8,
    height: answerField.height - 8 };

export async function answerFieldShown(page) {
    const pixels = await pixelsOf(page, fieldInside);
    return pixels.filter(isYellow).length > pixels.length / 2;
}

// Emptied: only its yellow and the caret's thin line inside the frame.
export async function answerFieldEmpty(page) {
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
// for it through the button Qt keeps for it, which then goes (its view
// has buttons of its own). Each step may run twice (see webdriver.mjs).
export async function readAloud(page) {
    const caption = await until('the screen reader button', () => page.evaluate(() => {
        const host = document.getElementById('qt-shadow-container');
        const button = host && host.shadowRoot.querySelector('button');
        return button ? button.textContent : null;
    }));
    assert.equal(caption, 'Bildschirmleser einschalten', 'the screen reader button speaks German');
    const pressed = (click) => page.evaluate((click) => {
        const host = document.getElementById('qt-shadow-container');
        const asking = [...host.shadowRoot.querySelectorAll('button')]
            .filter((button) => button.textContent === 'Bildschirmleser einschalten');
        if (click) {
            asking.forEach((button) => button.click());
        }
        return asking.length === 0;
    }, click);
    await pressed(true);
    await until('the screen reader\'s view', () => pressed(false));
}

// A box: waits for it, reads its text as a screen reader does, lets
// `whileShown` look at it, and closes it with Enter.
export async function closeBox(page, whileShown = async () => {}) {
    await until('a box', async () => (await boxCount(page)) === 1);
    const text = await until('the box\'s text', () => page.evaluate(() => {
        const host = document.getElementById('qt-shadow-container');
        const box = [...host.shadowRoot.querySelectorAll('.qt-window')]
            .filter((window) => window.getClientRects().length > 0)
            .sort((a, b) => Number(b.style.zIndex) - Number(a.style.zIndex))[0];
        return [...box.querySelectorAll('textarea')].map((area) => area.value)
            .filter((value) => value !== '').join('\n');
    }));
    await whileShown();
    await page.press('Enter');
    await until('the box to close', async () => (await boxCount(page)) === 0);
    return text;
}

// One answer typed (or tapped) and judged: true when the count moved.
async function answer(page, sum, enter, { red = false } = {}) {
    const before = await fingerprint(page, countField);
    const field = await fingerprint(page, fieldInside);
    await enter(String(sum));
    // As a child looks: the digits are in the field before OK is pressed.
    await until(`the digits of ${sum} in the field`, async () =>
        (await fingerprint(page, fieldInside)) !== field && !(await answerFieldEmpty(page)));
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
// Answers how many were wrong.
export async function solve(page, enter) {
    let wrong = 0;
    for (const sum of sums) {
        if (await answer(page, sum, enter, { red: wrong > 0 })) {
            return wrong;
        }
        wrong += 1;
    }
    throw new Error('no sum from 11 to 18 was taken as right');
}

export const typing = (page) => async (text) => {
    if (text === 'OK') {
        await page.press('Enter');
    } else {
        await page.type(text);
    }
};

// A point of the window in the page's viewport, as the page scales it.
function inPage(window, x, y) {
    const scale = window.shownWidth / window.width;
    return [window.x + x * scale, window.y + y * scale];
}

export function startButtonAt(window) {
    return inPage(window, startButton.x + startButton.width / 2,
        startButton.y + startButton.height / 2);
}

// The middle of a key of the pad: a digit, "OK" or "⌫".
export function padKeyAt(window, key) {
    const d = Number(key);
    const [row, column] = key === 'OK' ? [3, 2] : key === '⌫' ? [3, 0] :
        d === 0 ? [3, 1] : [Math.floor((d - 1) / 3), (d - 1) % 3];
    return inPage(window, pad.x + column * (pad.key + pad.gap) + pad.key / 2,
        pad.y + row * (pad.key + pad.gap) + pad.key / 2);
}

export const tapping = (page, window) => async (text) => {
    for (const key of text === 'OK' ? ['OK'] : [...text]) {
        await page.tap(...padKeyAt(window, key));
    }
};
