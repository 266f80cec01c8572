// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as a screen reader hears it, as the desktop program is heard:
// the level choices by their labels, the one chosen as chosen; the count
// with its value; the task as one sentence; and, as they happen, a wrong
// answer, a right one with the count and the next task, and a reward.
// Read from the elements the program's view gives the page and, where the
// engine computes it for the test (Chromium), from the browser's own tree.
import { strict as assert } from 'node:assert';
import { device } from './engines.mjs';
import { closePage, openPage } from './stage.mjs';
import { answerFieldShown, laidOut, programWindow, readAloud, until } from './window.mjs';

const levels = ['5', '6', '7', '8', '9', '8, 9', '7, 8, 9', '6, 7, 8, 9', '5, 6, 7, 8, 9'];

// What the screen reader's view of the window holds now.
const heard = (page) => page.evaluate(() => {
    const root = document.getElementById('qt-shadow-container').shadowRoot;
    const shown = (element) => element !== null && element.ariaHidden !== true &&
        element.ariaHidden !== 'true';
    const field = (name) => [...root.querySelectorAll('input[type=text]')]
        .find((input) => input.getAttribute('aria-label') === name && shown(input)) ?? null;
    const answer = field('Antwort');
    const count = field('Richtige');
    const picture = root.querySelector('[role=img]');
    const said = root.querySelector('.qt-announcement');
    return {
        levels: [...root.querySelectorAll('input[type=radio]')]
            .map((radio) => ({ label: radio.getAttribute('aria-label'), checked: radio.checked })),
        task: answer && answer.getAttribute('aria-description'),
        count: count && count.value,
        picture: picture && picture.getAttribute('aria-description'),
        said: said && said.textContent.trim(),
    };
});

async function saying(page, what, expected) {
    const now = await until(`"${expected}" said ${what}`, async () => {
        const view = await heard(page);
        return view.said === expected && view;
    }, 30).catch(async (error) => {
        const view = await heard(page);
        throw new Error(`${error.message}; heard: ${JSON.stringify(view)}`);
    });
    return now;
}

// The browser's own tree of the page, as a list of its nodes; null where
// the engine does not compute it for the test.
async function browsersTree(page) {
    if (!page.accessibilityTree) {
        return null;
    }
    const nodes = [];
    const walk = (node) => {
        nodes.push(node);
        (node.children ?? []).forEach(walk);
    };
    walk(await page.accessibilityTree());
    return nodes;
}

export async function screenReader(engine) {
    const page = await openPage(engine, '/', device(1024, 768));
    await programWindow(page, laidOut);
    await readAloud(page);
    const start = await until('the level choices in the screen reader\'s view', async () => {
        const view = await heard(page);
        return view.levels.length === 9 && view;
    });
    assert.deepEqual(start.levels.map((level) => level.label), levels,
        'the level choices are named by their labels');
    assert.deepEqual(start.levels.filter((level) => level.checked).map((level) => level.label),
        ['9'], 'the level "9" is the one chosen');
    const startTree = await browsersTree(page);
    if (startTree !== null) {
        assert.deepEqual(startTree.filter((node) => node.role === 'radio').map((node) => node.name),
            levels, 'the browser names each level choice by its label');
    }
    await page.press('Enter');
    await until('a task', () => answerFieldShown(page));
    const first = await until('the task in the screen reader\'s view', async () => {
        const view = await heard(page);
        return /^9 plus [2-8] gleich$/.test(view.task ?? '') && view;
    });
    await saying(page, 'as the task shows', first.task);
    assert.equal(first.count, '0', 'the count has its value');
    const sum = 9 + Number(/plus ([2-8])/.exec(first.task)[1]);
    await page.type(String(sum + 1));
    await page.press('Enter');
    await saying(page, 'after a wrong answer', `Noch einmal: ${first.task}`);
    let view = first;
    for (let right = 1; right <= 5; right += 1) {
        const task = view.task;
        await page.type(String(9 + Number(/plus ([2-8])/.exec(task)[1])));
        await page.press('Enter');
        if (right < 5) {
            view = await until(`the next task after ${right} right`, async () => {
                const now = await heard(page);
                return now.count === String(right) && /^9 plus/.test(now.task ?? '') &&
                    now.said === `Richtig. Richtige: ${right}. ${now.task}` && now;
            }).catch(async (error) => {
                throw new Error(`${error.message}; heard: ${JSON.stringify(await heard(page))}`);
            });
        }
    }
    const reward = await saying(page, 'after the fifth right answer',
        'Richtig. Richtige: 5. Belohnung für 5 richtige Antworten');
    assert.equal(reward.picture, 'Belohnung für 5 richtige Antworten',
        'the reward picture says what it shows');
    assert.equal(reward.count, '5', 'the count has its value on the reward screen');
    let tree = 'not computed by this engine for the test';
    const rewardTree = await browsersTree(page);
    if (rewardTree !== null) {
        const count = rewardTree.find((node) => node.role === 'textbox' && node.name === 'Richtige');
        assert.equal(count?.value, '5', 'the browser gives the count its value');
        tree = 'the browser\'s own tree names the nine levels and gives the count its value';
    }
    await closePage(page);
    return 'heard as the desktop: the nine levels by their labels, "9" chosen, the count with ' +
        'its value, the task, a wrong answer, each right one with the count and the next ' +
        `task, the reward; ${tree}`;
}
