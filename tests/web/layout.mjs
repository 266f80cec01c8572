// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's layout as the program is built from it (window/layout.txt):
// each box by its name, in the window's own pixels.
import { readFileSync } from 'node:fs';

// Where the tests run from a copy of their folder, ADDITION_LAYOUT names it.
const table = process.env.ADDITION_LAYOUT || new URL('../../window/layout.txt', import.meta.url);

export const layout = Object.fromEntries(readFileSync(table, 'utf8').split('\n')
    .map((line) => line.replace(/#.*/, '').trim())
    .filter((line) => line !== '')
    .map((line) => {
        const [name, x, y, width, height] = line.split(/\s+/);
        return [name, { x: Number(x), y: Number(y), width: Number(width), height: Number(height) }];
    }));

// A name the table lacks is a fault of the test, not a box at 0, 0.
export function box(name) {
    const found = layout[name];
    if (!found) {
        throw new Error(`no box ${name} in window/layout.txt`);
    }
    return found;
}
