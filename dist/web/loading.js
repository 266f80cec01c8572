// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The loading ten-frame, which fills as the program's files arrive, and the
// page's own sentence where the program cannot start or go on.
'use strict';

(function (addition) {
    const loading = document.getElementById('laden');
    const status = document.getElementById('status');
    const screen = document.getElementById('screen');

    addition.say = function (text) {
        loading.hidden = true;
        status.textContent = text;
        status.hidden = false;
    };

    // Called by the program when it cannot start or go on.
    window.additionFatal = function (text) {
        screen.hidden = true;
        addition.say(text);
    };

    addition.loaded = function () {
        loading.hidden = true;
    };

    // The files that fill the frame, with their sizes as they are and in
    // each compressed form: a dot for each tenth of all of them that
    // arrived, the next one growing as its tenth comes in. `arrival(name)`
    // counts one of them.
    addition.arrivals = function (sizes) {
        const dots = [...loading.children];
        const expected = addition.packed === null ? 'plain' : addition.packed.format;
        const parts = {};
        Object.keys(sizes).forEach(function (name) {
            parts[name] = { arrived: 0, whole: sizes[name][expected] };
        });
        const show = function () {
            let arrived = 0;
            let whole = 0;
            Object.keys(parts).forEach(function (name) {
                arrived += Math.min(parts[name].arrived, parts[name].whole);
                whole += parts[name].whole;
            });
            const tenths = Math.min(10, 10 * arrived / whole);
            const filled = Math.floor(tenths);
            loading.setAttribute('aria-valuenow', String(filled));
            dots.forEach(function (dot, index) {
                dot.classList.toggle('voll', index < filled);
                dot.classList.toggle('wachsend', index === filled);
                if (index === filled) {
                    dot.style.setProperty('--teil', String(tenths - filled));
                }
            });
        };
        return function (name) {
            const part = parts[name];
            return {
                // A new start of its download, as it is or in one of its
                // compressed forms.
                begin(form) {
                    part.arrived = 0;
                    part.whole = sizes[name][form];
                    show();
                },
                add(bytes) {
                    part.arrived += bytes;
                    show();
                },
            };
        };
    };
})(self.addition = self.addition || {});
