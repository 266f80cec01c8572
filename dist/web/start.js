// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program in the page: fetches the program's scripts and the
// program itself, compressed where the browser can unpack them, with the
// teacher's choices and the pictures in its files, starts it, and has the
// page's worker keep this build for a start without the network. The other
// scripts of the page do their part (dist/web/contract.txt lists what each
// gives): fetching.js the fetching and unpacking, loading.js the ten-frame,
// fit.js the screen, screen-reader.js the screen reader's button,
// choices.js the teacher's choices, pictures.js the pictures,
// registration.js the worker's registration.
'use strict';

(function (addition) {
    // Filled in by the build: the mark of this build's files, which every
    // request for one of them names; the names of the pictures the program
    // reads, with the size each bitmap is shipped at; and the program's
    // scripts and the program, with their sizes as they are and compressed
    // and the bytes each begins with.
    const build = '@BUILD@';
    const pictures = @PICTURES@;
    const bitmaps = @BITMAPS@;
    const loaded = @LOADED@;

    if (window.additionStopped) {
        return;
    }
    // Every script of the page ran: else check.js says the browser is too old.
    const parts = [addition.fetchFile, addition.arrivals, addition.fitting, addition.choices,
        addition.pictures, addition.keepForOffline, addition.installWith];
    if (parts.some(function (part) {
        return part === undefined;
    })) {
        return;
    }
    window.additionStarted = true;
    const ofThisBuild = '?b=' + build;

    // Said where the program's files did not come: from a file of the
    // computer, or where the network is gone and no copy of them is kept in
    // this browser yet.
    const notLoaded = location.protocol === 'file:' ?
        'Das Übungsprogramm muss von einem Webserver kommen; als Datei geöffnet, lädt dieser ' +
        'Browser es nicht. Die LIESMICH-Datei im Ordner sagt, wie es auch ohne Schulserver geht.' :
        'Das Übungsprogramm konnte nicht geladen werden. Bitte prüfen, ob das Netz da ist, ' +
        'und die Seite dann neu laden.';

    const chosen = addition.choices();
    if (chosen === null) {
        return;
    }
    if (chosen.pad !== 'nie') {
        addition.keepOnScreenKeyboardAway();
    }
    addition.installWith(chosen.query);

    // Called by the program as it shows its window.
    window.additionWindowSize = function (laidOutWidth, laidOutHeight) {
        addition.loaded();
        addition.fitting.windowSize(laidOutWidth, laidOutHeight);
        addition.keepForOffline();
    };

    const keep = addition.keepCopies(build);
    const arrival = addition.arrivals(loaded);
    const load = function (name, use) {
        return addition.fetchFile(name, loaded[name].start, use, {
            query: ofThisBuild, keep: keep, counted: arrival(name),
            // Asked to revalidate: a copy the browser kept of an older
            // build's file would not fit this build.
            options: { cache: 'no-cache' },
        }).then(function (result) {
            if (result === null) {
                throw new TypeError(name);
            }
            return result;
        });
    };

    // The program's scripts, run from what was fetched, in the order the
    // page names them.
    const script = function (name) {
        return load(name, function (body) {
            return new Response(body).blob();
        });
    };
    const run = function (source) {
        return new Promise(function (resolve, reject) {
            const element = document.createElement('script');
            element.src = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
            element.onload = resolve;
            element.onerror = function () {
                reject(new Error('script'));
            };
            document.body.appendChild(element);
        });
    };
    const scripts = Promise.all([script('addition10.js'), script('qtloader.js')])
        .then(function ([glue, loader]) {
            return run(glue).then(function () {
                return run(loader);
            });
        });

    // The program, compiled once it is here whole. WebKit compiles a module
    // that streams in for its fastest code at once (a third of a second
    // here, before the first frame), and one given whole for a quicker first
    // tier (a twentieth); the other engines take about as long either way.
    const compiled = load('addition10.wasm', function (body) {
        return new Response(body).arrayBuffer().then(WebAssembly.compile);
    });
    // Their failure is told where the loader waits for them.
    compiled.catch(function () {});

    // The program's files, once the pictures fetched first are in them.
    let started = null;
    const programFiles = new Promise(function (resolve) {
        started = resolve;
    });
    const fetched = addition.pictures(pictures, bitmaps, keep, programFiles);

    scripts.then(function () {
        return qtLoad({
            qt: {
                containerElements: [document.getElementById('screen')],
                entryFunction: addition10_entry,
                module: compiled,
                onExit: function (exit) {
                    if (exit.crashed) {
                        addition.say('Das Übungsprogramm ist mit einem Fehler beendet worden: ' +
                            exit.text);
                    }
                },
            },
            arguments: chosen.programArguments,
            preRun: [function (instance) {
                addition.fitting.program(instance);
                instance.addRunDependency('bilder');
                fetched.then(function (files) {
                    addition.putPictures(instance, files);
                    instance.removeRunDependency('bilder');
                    started(instance);
                });
            }],
        });
    }).catch(function (error) {
        // A fetch that failed is a network that is gone.
        addition.say(error instanceof TypeError ? notLoaded :
            'Das Übungsprogramm kann nicht starten: ' + error.message);
    });
})(self.addition = self.addition || {});
