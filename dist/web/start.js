// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program in the page: the program and the pictures of the
// folder bilder beside the page are fetched, compressed where the browser
// can unpack them, the pictures into the program's files; a ten-frame
// fills as the program arrives; the program's screen is kept at its
// laid-out size, centred, and scaled down whole where the device is
// smaller; and the page's files are kept for a start without the network.
'use strict';

(function () {
    // Filled in by the build: the names of the pictures the program reads,
    // the program's size as it is and in its compressed copies, and the
    // mark of this build's files, which names the copies kept of them.
    const pictures = @PICTURES@;
    const programBytes = @PROGRAM_BYTES@;
    const build = '@BUILD@';
    // The window's laid-out size, as the program tells it when it shows
    // the window; until then the screen is the page's.
    let width = window.innerWidth;
    let height = window.innerHeight;

    const status = document.getElementById('status');
    const screen = document.getElementById('screen');
    const loading = document.getElementById('laden');

    function say(text) {
        loading.hidden = true;
        status.textContent = text;
        status.hidden = false;
    }

    // Called by the program when it cannot start or go on.
    window.additionFatal = function (text) {
        screen.hidden = true;
        say(text);
    };

    // Said where the program's files did not come: the network is gone,
    // and no copy of them is kept in this browser yet.
    const notLoaded = 'Das Übungsprogramm konnte nicht geladen werden. Bitte prüfen, ob ' +
        'das Netz da ist, und die Seite dann neu laden.';

    if (typeof WebAssembly !== 'object') {
        say('Dieses Übungsprogramm braucht einen Browser, der WebAssembly kann, ' +
            'zum Beispiel einen aktuellen Firefox, Chrome, Edge oder Safari.');
        return;
    }
    if (typeof qtLoad !== 'function' || typeof addition10_entry !== 'function') {
        say(notLoaded);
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
        loading.hidden = true;
        fit();
        keepForOffline();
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

    // A plain web server sends each file as it lies, three times the size
    // of its compressed copy: the page asks for the copy and unpacks it
    // itself where the browser can, brotli before gzip.
    const packed = ['brotli', 'gzip'].map(function (format) {
        try {
            new DecompressionStream(format);
            return { format: format, suffix: format === 'brotli' ? '.br' : '.gz' };
        } catch (error) {
            return null;
        }
    }).find(function (way) {
        return way !== null;
    }) ?? null;

    function startsWith(bytes, start) {
        return start.every(function (byte, index) {
            return bytes[index] === byte;
        });
    }

    // A body that says how much of it arrived, piece by piece.
    function counting(reader, counted) {
        return new ReadableStream({
            async pull(controller) {
                const piece = await reader.read();
                if (piece.done) {
                    controller.close();
                } else {
                    counted.add(piece.value.length);
                    controller.enqueue(piece.value);
                }
            },
            cancel(reason) {
                return reader.cancel(reason);
            },
        });
    }

    // The body of a response to a compressed copy, unpacked, counted as it
    // arrives. A server that sends a compressed copy as compressed content
    // has the browser unpack it already: such a body begins as the plain
    // file (`plainStart`) does and is taken as it is.
    async function unpacked(response, plainStart, counted) {
        const reader = response.body.getReader();
        const first = [];
        let head = new Uint8Array(0);
        while (head.length < plainStart.length) {
            const piece = await reader.read();
            if (piece.done) {
                break;
            }
            first.push(piece.value);
            const joined = new Uint8Array(head.length + piece.value.length);
            joined.set(head);
            joined.set(piece.value, head.length);
            head = joined;
        }
        const plain = startsWith(head, plainStart);
        counted.begin(plain ? 'plain' : packed.format);
        counted.add(head.length);
        const rest = counting(reader, counted);
        const restReader = rest.getReader();
        const body = new ReadableStream({
            start(controller) {
                first.forEach(function (piece) {
                    controller.enqueue(piece);
                });
            },
            async pull(controller) {
                const piece = await restReader.read();
                if (piece.done) {
                    controller.close();
                } else {
                    controller.enqueue(piece.value);
                }
            },
            cancel(reason) {
                return restReader.cancel(reason);
            },
        });
        return plain ? body : body.pipeThrough(new DecompressionStream(packed.format));
    }

    const nothingCounted = { begin() {}, add() {} };

    // What the page fetches itself is kept at once where the page's worker
    // (offline.js) will keep it, under the same name, so that the worker
    // of a first start need not fetch it a second time. A page the worker
    // serves already is kept by the worker.
    const copies = window.isSecureContext && 'caches' in window && 'serviceWorker' in navigator &&
        navigator.serviceWorker.controller === null ?
        caches.open('addition10 ' + new URL('.', location.href).pathname + ' ' + build) : null;
    function keepCopy(response) {
        if (copies !== null && response.status === 200) {
            const copy = response.clone();
            copies.then(function (cache) {
                return cache.put(copy.url, copy);
            }).catch(function () {
                // The worker fetches it.
            });
        }
    }

    // The file at `path`, its body unpacked: from its compressed copy where
    // the browser can unpack it, else, or where the copy is missing or
    // broken, from the file itself. Null where the server has neither.
    async function fetchFile(path, plainStart, options, use, counted = nothingCounted) {
        if (packed !== null) {
            try {
                const response = await fetch(path + packed.suffix, options);
                if (response.ok) {
                    keepCopy(response);
                    return await use(await unpacked(response, plainStart, counted));
                }
            } catch (error) {
                // The file itself, below.
            }
        }
        const response = await fetch(path, options);
        if (!response.ok) {
            return null;
        }
        keepCopy(response);
        counted.begin('plain');
        return use(counting(response.body.getReader(), counted));
    }

    // The ten-frame: a dot for each tenth of the program that arrived, the
    // next one growing as its tenth comes in.
    const dots = [...loading.children];
    let arrived = 0;
    let whole = programBytes.plain;
    const countProgram = {
        // A new start of the download, of the program as it is or of one
        // of its compressed copies.
        begin(form) {
            arrived = 0;
            whole = programBytes[form];
            this.add(0);
        },
        add(bytes) {
            arrived += bytes;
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
        },
    };

    const asWasm = function (body) {
        return new Response(body, { headers: { 'Content-Type': 'application/wasm' } });
    };
    // The program, compiled as it arrives; it is asked to revalidate, as a
    // copy the browser kept from an older build would not fit its script.
    const compiled = fetchFile('addition10.wasm', [0x00, 0x61, 0x73, 0x6d], { cache: 'no-cache' },
        function (body) {
            return WebAssembly.compileStreaming ?
                WebAssembly.compileStreaming(asWasm(body)) :
                asWasm(body).arrayBuffer().then(WebAssembly.compile);
        }, countProgram).then(function (module) {
        if (module === null) {
            throw new TypeError('addition10.wasm');
        }
        return module;
    });
    // Its failure is told where the loader waits for it.
    compiled.catch(function () {});

    // The pictures in Windows' bitmap format are sent compressed; the
    // sharper ones are compressed already. A picture that is missing is
    // left out: the program says so as it does on the desktop, and play
    // goes on.
    const bitmap = [0x42, 0x4d];
    function fetchPictures(scales) {
        return Promise.all(pictures.filter(function (name) {
            return scales.includes(scaleOf(name));
        }).map(fetchPicture));
    }
    function fetchPicture(name) {
        const path = 'bilder/' + encodeURIComponent(name);
        const bytes = function (body) {
            return new Response(body).arrayBuffer();
        };
        const got = /\.bmp$/i.test(name) ?
            fetchFile(path, bitmap, { cache: 'no-cache' }, bytes) :
            fetch(path, { cache: 'no-cache' }).then(function (response) {
                keepCopy(response);
                return response.ok ? response.arrayBuffer() : null;
            });
        return got.then(function (data) {
            return data === null ? null : { name: name, data: new Uint8Array(data) };
        }).catch(function () {
            return null;
        });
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

    qtLoad({
        qt: {
            containerElements: [screen],
            entryFunction: addition10_entry,
            module: compiled,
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
                putPictures(instance, files);
                instance.removeRunDependency('bilder');
                started(instance);
            });
        }],
    }).catch(function (error) {
        // A fetch that failed is a network that is gone.
        say(error instanceof TypeError ? notLoaded :
            'Das Übungsprogramm kann nicht starten: ' + error.message);
    });

    // Once the program runs, the files it took are kept by the page's
    // worker (offline.js), for a start without the network; where the page
    // is not served securely, the browser has no such worker, and the
    // page needs the network at every start.
    function keepForOffline() {
        if (!('serviceWorker' in navigator) || !window.isSecureContext ||
            keepForOffline.asked) {
            return;
        }
        keepForOffline.asked = true;
        const own = location.origin + '/';
        let told = null;
        const tell = function (worker) {
            if (worker === null || worker === told) {
                return;
            }
            told = worker;
            worker.postMessage({
                page: location.href,
                files: performance.getEntriesByType('resource').map(function (entry) {
                    return entry.name;
                }).filter(function (url) {
                    return url.startsWith(own);
                }),
            });
        };
        navigator.serviceWorker.register('offline.js').then(function () {
            return navigator.serviceWorker.ready;
        }).then(function (registration) {
            tell(registration.active);
            // A newer build's worker takes over: it keeps what this page
            // took as well.
            navigator.serviceWorker.addEventListener('controllerchange', function () {
                tell(navigator.serviceWorker.controller);
            });
        }).catch(function (error) {
            console.warn('Die Dateien der Seite werden nicht für eine Übung ohne Netz ' +
                'behalten: ' + error.message);
        });
    }
})();
