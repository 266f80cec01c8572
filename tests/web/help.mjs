// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The split over ten after a wrong answer, a teacher's choice in the
// page's address (?zerlegen=an): shown after a wrong sum, kept through the
// wrong sums after it, gone with the right one; kept when the page starts
// without the network; and in the manifest the page names, so that a page
// installed to a home screen starts with it.
import { strict as assert } from 'node:assert';
import { withServedCopy } from './publish.mjs';
import { keptAndServing, openOn } from './school.mjs';
import { buildFiles, closePage, folder, shot } from './stage.mjs';
import {
    answerFieldEmpty, answerFieldShown, laidOut, programWindow, solve, splitShown, typing, until,
} from './window.mjs';

// A task played with a wrong sum first: the split after it, the task's own
// picture again after the right one. Answers the wrong sums.
async function taskWithTheSplit(page, name) {
    await page.press('Enter');
    await until('the first task', () => answerFieldShown(page));
    assert.ok(!(await splitShown(page)), `${name}: the split before any answer`);
    // No sum of a task over ten is 1.
    await page.type('1');
    await until('the 1 in the field', async () => !(await answerFieldEmpty(page)));
    await page.press('Enter');
    await until('the split after a wrong sum', () => splitShown(page));
    await shot(page, `split-${name}`);
    // A second wrong sum keeps it: the field empties, the split stays.
    await page.type('2');
    await until('the 2 in the field', async () => !(await answerFieldEmpty(page)));
    await page.press('Enter');
    await until('the field emptied by the second wrong sum', () => answerFieldEmpty(page));
    assert.ok(await splitShown(page), `${name}: a second wrong sum takes the split away`);
    const wrong = await solve(page, typing(page));
    await until('the task\'s own picture after the right sum', async () => !(await splitShown(page)));
    return wrong;
}

export async function splitAfterAMistake(engine) {
    return withServedCopy(folder, async (copy) => {
        const page = await openOn(copy, engine, '/?zerlegen=an');
        await programWindow(page, laidOut);
        const online = await taskWithTheSplit(page, 'online');
        const { mark } = await buildFiles(copy.served);
        await until('the worker to keep the build whole', () => keptAndServing(copy, page, mark));
        // The manifest the page names once its worker serves it.
        const manifest = await until('the manifest with the choice', () => page.evaluate(async () => {
            const link = document.querySelector('link[rel="manifest"]');
            if (!link.href.endsWith('?zerlegen=an')) {
                return null;
            }
            return (await fetch(link.href)).json();
        }));
        assert.equal(manifest.start_url, './?zerlegen=an', 'the installed page starts with the choice');
        await copy.goes();
        await page.goto(`${copy.server.url}/?zerlegen=an`);
        await programWindow(page, laidOut);
        const offline = await taskWithTheSplit(page, 'offline');
        await copy.comes();
        await closePage(page);
        return `?zerlegen=an: a wrong sum shows the split, kept through ${online + 1} more wrong one(s), ` +
            `the right one brings the task's picture back; the same without the network ` +
            `(${offline} wrong); the manifest the page names starts at ${manifest.start_url}`;
    });
}
