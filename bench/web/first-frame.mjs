// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How soon the web page shows the program: from navigation to the first
// frame with the program's window and its start picture, in Debian's
// headless Chromium, each load from an empty cache. Prints the figures;
// judges nothing.
import puppeteer from 'puppeteer-core';

const site = process.env.SITE;
const runs = Number(process.env.RUNS || 11);

// Counted in the page at every animation frame from the very start, so
// the figure is the page's own clock, not the driver's.
function watchFirstFrame() {
    window.addEventListener('DOMContentLoaded', () => {
        const look = () => {
            const host = document.getElementById('qt-shadow-container');
            const canvas = host && host.shadowRoot &&
                [...host.shadowRoot.querySelectorAll('canvas')].find((c) => c.clientWidth >= 595);
            if (canvas) {
                // The start picture's middle is drawn once it is not the
                // window's plain background any more.
                const ratio = canvas.width / canvas.clientWidth;
                const [r, g, b] = canvas.getContext('2d')
                    .getImageData(Math.round(216 * ratio), Math.round(158 * ratio), 1, 1).data;
                const [r0, g0, b0] = canvas.getContext('2d').getImageData(2, 2, 1, 1).data;
                if (r !== r0 || g !== g0 || b !== b0) {
                    window.firstFrame = performance.now();
                    return;
                }
            }
            requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
    });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--lang=de-DE'],
});
try {
    const frames = [];
    const parsed = [];
    for (let run = 0; run < runs; run += 1) {
        const page = await browser.newPage();
        await page.setCacheEnabled(false);
        await page.setViewport({ width: 1024, height: 768 });
        await page.evaluateOnNewDocument(watchFirstFrame);
        await page.goto(site + '/');
        await page.waitForFunction(() => window.firstFrame !== undefined, { timeout: 60000 });
        frames.push(await page.evaluate(() => window.firstFrame));
        parsed.push(await page.evaluate(
            () => performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd));
        await page.close();
    }
    console.log(`first frame with the start picture, from navigation, median of ${runs}: ` +
        `${median(frames).toFixed(0)} ms (fastest ${Math.min(...frames).toFixed(0)}, ` +
        `slowest ${Math.max(...frames).toFixed(0)}); the page itself ready after ` +
        `${median(parsed).toFixed(0)} ms`);
} finally {
    await browser.close();
}
