// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader meets in the page besides the program's own view:
// Qt offers it a button of its own for each window, to turn its view of
// the window on; its caption is English in Qt, and German here like
// everything else. Only that button: the view itself has a button for each
// of the program's, named as the program names it.
'use strict';

(function (addition) {
    const screen = document.getElementById('screen');
    const caption = 'Bildschirmleser einschalten';
    const watched = new Set();
    const rename = function (root) {
        root.querySelectorAll('button.hidden-visually-read-by-screen-reader')
            .forEach(function (button) {
                if (button.textContent !== caption) {
                    button.textContent = caption;
                }
            });
    };
    // Qt makes its part of the page as the program starts, in a shadow tree
    // of the screen's.
    new MutationObserver(function () {
        screen.querySelectorAll('div').forEach(function (host) {
            const root = host.shadowRoot;
            if (root && !watched.has(root)) {
                watched.add(root);
                rename(root);
                new MutationObserver(function () {
                    rename(root);
                }).observe(root, { childList: true, subtree: true });
            }
        });
    }).observe(screen, { childList: true, subtree: true });
})(self.addition = self.addition || {});
