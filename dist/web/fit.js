// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's screen in the page: kept at the window's laid-out size,
// centred, scaled down whole where the device is smaller; touches the
// system takes back ended where they press nothing; the page never
// scrolled away from under the child's finger; and the system's on-screen
// keyboard kept away where the program's pad is there instead.
'use strict';

(function (addition) {
    const screen = document.getElementById('screen');
    // The window's laid-out size, as the program tells it when it shows
    // the window; until then the screen is the page's.
    let width = window.innerWidth;
    let height = window.innerHeight;
    // The program, once it runs.
    let program = null;

    // Scaled down whole where the page is smaller than the window. Qt
    // takes the size its screen shows on the page for the screen's size in
    // the window's own pixels, so the screen is made larger by as much as
    // it is scaled down: to Qt it stays exactly the window's size.
    function fit() {
        const scale = Math.min(1, window.innerWidth / width, window.innerHeight / height);
        screen.style.width = width / scale + 'px';
        screen.style.height = height / scale + 'px';
        screen.style.left = (window.innerWidth - width * scale) / 2 + 'px';
        screen.style.top = (window.innerHeight - height * scale) / 2 + 'px';
        screen.style.transform = 'scale(' + scale + ')';
        // Qt measures its screen only as it starts and when the browser's
        // window changes size, and it moves every touch and click inside the
        // screen as it last measured it: until told, a tap on the pad's far
        // keys landed on the edge of the page's first size. It is told once
        // the program's current step is done, as the program may be the one
        // that asked for the new size.
        if (program !== null) {
            const told = program;
            queueMicrotask(function () {
                told.qtResizeContainerElement(screen);
            });
        }
    }
    fit();
    window.addEventListener('resize', fit);

    addition.fitting = {
        program(instance) {
            program = instance;
        },
        windowSize(laidOutWidth, laidOutHeight) {
            width = laidOutWidth;
            height = laidOutHeight;
            fit();
        },
    };

    // A touch the system takes for its own gesture (on an iPad the home
    // indicator or the control centre) ends in pointercancel. Qt does not
    // know that event (its handler fails on it), keeps the touch's point, as
    // it drops a point only on pointerup, and every later touch is lost
    // behind it. The cancel is kept from Qt, and the point is ended with a
    // pointerup outside the window, where it presses nothing.
    screen.addEventListener('pointercancel', function (event) {
        if (event.pointerType !== 'touch') {
            return;
        }
        event.stopPropagation();
        const path = event.composedPath().filter(function (node) {
            return node instanceof Element;
        });
        const ended = new PointerEvent('pointerup', {
            pointerId: event.pointerId, pointerType: 'touch', isPrimary: event.isPrimary,
            clientX: -100000, clientY: -100000, bubbles: true, composed: true,
        });
        // Qt lets go of the pointer it holds on every pointerup; this one the
        // browser has already let go of, and would say so with an error.
        const nothing = function () {};
        path.forEach(function (element) {
            element.releasePointerCapture = nothing;
        });
        try {
            path[0].dispatchEvent(ended);
        } finally {
            path.forEach(function (element) {
                delete element.releasePointerCapture;
            });
        }
    }, true);

    // The page never scrolls (it has nothing beyond the screen), but the
    // browser scrolls it to bring an element Qt focuses into view, and the
    // window would then stand away from where the child taps.
    window.addEventListener('scroll', function () {
        if (window.scrollX !== 0 || window.scrollY !== 0) {
            window.scrollTo(0, 0);
        }
    });

    // Qt types through a hidden text field of its own, which a tablet
    // answers with its on-screen keyboard, over the window. Wherever such
    // a keyboard comes, the child touches the screen and the program's own
    // pad is there; only where the teacher turned the pad off is the
    // system's keyboard left to come.
    addition.keepOnScreenKeyboardAway = function () {
        new MutationObserver(function (changes) {
            changes.forEach(function (change) {
                change.addedNodes.forEach(function (node) {
                    if (node instanceof HTMLInputElement) {
                        node.inputMode = 'none';
                    }
                });
            });
        }).observe(document.body, { childList: true });
    };
})(self.addition = self.addition || {});
