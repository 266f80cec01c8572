// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program in the page: reads the teacher's choices from the
// page's address, fetches the program's scripts and the program itself,
// compressed where the browser can unpack them, and the pictures of the
// folder bilder beside the page into the program's files, starts it, and
// has the page's worker keep this build for a start without the network.
// The other scripts of the page do their part: fetching.js the fetching,
// loading.js the ten-frame, fit.js the screen, screen-reader.js the
// screen reader's button.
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
    if (typeof addition.fetchFile !== 'function' || typeof addition.arrivals !== 'function' ||
        typeof addition.fitting !== 'object') {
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

    // The number pad as the program's --zahlenfeld decides it, for a
    // whiteboard that does not say it is a touch screen (?zahlenfeld=immer)
    // or a teacher's computer (?zahlenfeld=nie), written as a teacher types
    // it; another value is refused, as the program refuses it.
    const choices = ['immer', 'nie', 'auto'];
    const asked = new URLSearchParams(location.search).get('zahlenfeld');
    const padChoice = asked === null ? null : asked.trim().toLowerCase();
    if (padChoice !== null && !choices.includes(padChoice)) {
        addition.say('Die Adresse der Seite verlangt „zahlenfeld=' + asked + '“; das ' +
            'Übungsprogramm kennt nur zahlenfeld=immer, zahlenfeld=nie und zahlenfeld=auto.');
        return;
    }
    const programArguments = padChoice === null ? [] : ['--zahlenfeld=' + padChoice];
    if (padChoice !== 'nie') {
        addition.keepOnScreenKeyboardAway();
    }

    // Called by the program as it shows its window.
    window.additionWindowSize = function (laidOutWidth, laidOutHeight) {
        addition.loaded();
        addition.fitting.windowSize(laidOutWidth, laidOutHeight);
        keepForOffline();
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

    // The sharper variants of the pictures are fetched only for the screen
    // in front of the child: none where a CSS pixel is one screen pixel,
    // else the smallest that covers the ratio, as the program looks for it
    // first; the ratio is Qt's, which a zoom by the fingers never raises
    // beyond the device's own.
    function shownRatio() {
        const ratio = window.devicePixelRatio;
        const zoom = window.visualViewport ? window.visualViewport.scale : 1;
        return Math.min(ratio * zoom, ratio);
    }
    function sharper(ratio) {
        return ratio <= 1 ? 0 : (ratio <= 2 ? 2 : 3);
    }
    // 0 for the pictures themselves.
    function scaleOf(name) {
        const variant = /@([0-9]+)x\.png$/.exec(name);
        return variant === null ? 0 : Number(variant[1]);
    }

    // A picture that is missing is left out: the program says so as it does
    // on the desktop, and play goes on.
    function fetchPicture(name) {
        const path = 'bilder/' + encodeURIComponent(name);
        const got = Object.prototype.hasOwnProperty.call(bitmaps, name) ?
            addition.fetchBitmap(path, bitmaps[name], keep) :
            fetch(path, { cache: 'no-cache' }).then(function (response) {
                keep(response);
                return response.ok ? response.arrayBuffer() : null;
            });
        return got.then(function (data) {
            return data === null ? null : { name: name, data: new Uint8Array(data) };
        }).catch(function () {
            return null;
        });
    }
    function fetchPictures(scales) {
        return Promise.all(pictures.filter(function (name) {
            return scales.includes(scaleOf(name));
        }).map(fetchPicture));
    }
    let ratioNow = shownRatio();
    const scalesFetched = [0, sharper(ratioNow)];
    const fetched = fetchPictures(scalesFetched);

    // The program's files, once the pictures fetched first are in them.
    let started = null;
    const programFiles = new Promise(function (resolve) {
        started = resolve;
    });
    function putPictures(instance, files) {
        files.forEach(function (file) {
            if (file !== null) {
                instance.FS.writeFile('/bilder/' + file.name, file.data);
            }
        });
    }

    // A screen whose ratio changes (the browser's zoom, another monitor):
    // the program is told at once, as Qt does not follow such a change; the
    // sharper pictures the screen now needs are fetched into its files, and
    // it is told again to look for them.
    function whenRatioChanges() {
        if (shownRatio() === ratioNow) {
            return;
        }
        ratioNow = shownRatio();
        programFiles.then(function (instance) {
            if (typeof instance._addition_ratio_changed === 'function') {
                instance._addition_ratio_changed();
            }
        });
        const scale = sharper(ratioNow);
        if (!scalesFetched.includes(scale)) {
            scalesFetched.push(scale);
            Promise.all([programFiles, fetchPictures([scale])]).then(function ([instance, files]) {
                putPictures(instance, files);
                if (typeof instance._addition_files_arrived === 'function') {
                    instance._addition_files_arrived();
                }
            });
        }
    }
    (function watchRatio() {
        if (typeof matchMedia !== 'function') {
            return;
        }
        // A query holds for one ratio only: a new one for each.
        matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)')
            .addEventListener('change', function () {
                whenRatioChanges();
                watchRatio();
            }, { once: true });
    })();
    // The browser's zoom also changes the page's size.
    window.addEventListener('resize', whenRatioChanges);
    if (window.visualViewport) {
        window.visualViewport.addEventListener('resize', whenRatioChanges);
    }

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
            arguments: programArguments,
            preRun: [function (instance) {
                addition.fitting.program(instance);
                instance.addRunDependency('bilder');
                fetched.then(function (files) {
                    instance.FS.mkdir('/bilder');
                    putPictures(instance, files);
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

    // Once the program runs, the page's worker (offline.js) keeps this
    // build and the pictures for a start without the network; where the
    // page is not served securely, the browser has no such worker, and the
    // page needs the network at every start. The browser asks the server
    // for a newer worker, and with it a newer build, at each start.
    function keepForOffline() {
        if (!('serviceWorker' in navigator) || !window.isSecureContext || keepForOffline.asked) {
            return;
        }
        keepForOffline.asked = true;
        navigator.serviceWorker.register('offline.js', { updateViaCache: 'none' })
            .then(function (registration) {
                // A registration made before is not looked at anew by itself.
                // A look that fails (no network, a server that errs) is made
                // again at the next start.
                registration.update().catch(function () {});
            }, function (error) {
                console.warn('Die Dateien der Seite werden nicht für eine Übung ohne Netz ' +
                    'behalten: ' + error.message);
            });
    }
})(self.addition = self.addition || {});
