// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program in the page: the pictures of the folder bilder beside
// the page are fetched into the program's files while the program loads,
// and the program's screen is kept at its laid-out size, centred, and
// scaled down whole where the device is smaller.
'use strict';

(function () {
    // Filled in by the build: the names of the pictures the program reads.
    const pictures = @PICTURES@;
    // The window's laid-out size, as the program tells it when it shows
    // the window; until then the screen is the page's.
    let width = window.innerWidth;
    let height = window.innerHeight;

    const status = document.getElementById('status');
    const screen = document.getElementById('screen');

    function say(text) {
        status.textContent = text;
        status.hidden = false;
    }

    // Called by the program when it cannot start or go on.
    window.additionFatal = function (text) {
        screen.hidden = true;
        say(text);
    };

    if (typeof WebAssembly !== 'object' || typeof qtLoad !== 'function' ||
        typeof addition10_entry !== 'function') {
        say('Dieses Übungsprogramm braucht einen Browser, der WebAssembly kann, ' +
            'zum Beispiel einen aktuellen Firefox, Chrome, Edge oder Safari.');
        return;
    }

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

    // The number pad as the program's --zahlenfeld decides it, for a
    // whiteboard that does not say it is a touch screen (?zahlenfeld=immer)
    // or a teacher's computer (?zahlenfeld=nie); other values are ignored.
    const padChoice = new URLSearchParams(window.location.search).get('zahlenfeld');
    const programArguments = ['immer', 'nie', 'auto'].includes(padChoice) ?
        ['--zahlenfeld=' + padChoice] : [];

    // Qt types through a hidden text field of its own, which a tablet
    // answers with its on-screen keyboard, over the window. Wherever such
    // a keyboard comes, the child touches the screen and the program's own
    // pad is there; only where the teacher turned the pad off is the
    // system's keyboard left to come.
    if (padChoice !== 'nie') {
        new MutationObserver(function (changes) {
            changes.forEach(function (change) {
                change.addedNodes.forEach(function (node) {
                    if (node instanceof HTMLInputElement) {
                        node.inputMode = 'none';
                    }
                });
            });
        }).observe(document.body, { childList: true });
    }

    // Called by the program as it shows its window.
    window.additionWindowSize = function (laidOutWidth, laidOutHeight) {
        width = laidOutWidth;
        height = laidOutHeight;
        fit();
    };

    // Qt offers a screen reader a button of its own for each window, to
    // turn its view of the window on; its caption is English in Qt, and
    // German here like everything else. Only that button: the view itself
    // has a button for each of the program's, named as the program names it.
    function speakGerman() {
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
        // Qt makes its part of the page as the program starts, in a shadow
        // tree of the screen's.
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
    }
    speakGerman();

    // The sharper variants of the pictures are fetched only for the screen
    // in front of the child: none where a CSS pixel is one screen pixel,
    // else the smallest that covers the ratio, as the program looks for it
    // first. Where the ratio changes later the program scales what it has.
    const ratio = window.devicePixelRatio * (window.visualViewport ? window.visualViewport.scale : 1);
    const sharper = ratio <= 1 ? 0 : (ratio <= 2 ? 2 : 3);
    function wanted(name) {
        const variant = /@([0-9]+)x\.png$/.exec(name);
        return variant === null || Number(variant[1]) === sharper;
    }

    // A picture that is missing is left out: the program says so as it
    // does on the desktop, and play goes on.
    const fetched = Promise.all(pictures.filter(wanted).map(function (name) {
        return fetch('bilder/' + encodeURIComponent(name), { cache: 'no-cache' })
            .then(function (response) {
                return response.ok ? response.arrayBuffer() : null;
            })
            .then(function (data) {
                return data === null ? null : { name: name, data: new Uint8Array(data) };
            })
            .catch(function () {
                return null;
            });
    }));

    qtLoad({
        qt: {
            containerElements: [screen],
            entryFunction: addition10_entry,
            onLoaded: function () {
                status.hidden = true;
            },
            onExit: function (exit) {
                if (exit.crashed) {
                    say('Das Übungsprogramm ist mit einem Fehler beendet worden: ' + exit.text);
                }
            },
        },
        arguments: programArguments,
        preRun: [function (instance) {
            program = instance;
            instance.addRunDependency('bilder');
            fetched.then(function (files) {
                instance.FS.mkdir('/bilder');
                files.forEach(function (file) {
                    if (file !== null) {
                        instance.FS.writeFile('/bilder/' + file.name, file.data);
                    }
                });
                instance.removeRunDependency('bilder');
            });
        }],
    }).catch(function (error) {
        say('Das Übungsprogramm kann nicht starten: ' + error.message);
    });
})();
