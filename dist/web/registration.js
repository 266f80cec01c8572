// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's worker (offline.js), registered once the program runs: it
// keeps this build and the pictures for a start without the network.
// Where the page is not served securely, the browser has no such worker,
// and the page needs the network at every start. The browser asks the
// server for a newer worker, and with it a newer build, at each start.
'use strict';

(function (addition) {
    // A page installed to a home screen starts at its manifest's address:
    // where the address carries a teacher's choices, the page names a
    // manifest with those choices, which the worker makes from its copy
    // (offline.js), so that the installed page keeps them. A server alone
    // has only the one manifest, so this waits for the worker.
    addition.installWith = function (query) {
        if (query === '' || !('serviceWorker' in navigator)) {
            return;
        }
        const link = document.querySelector('link[rel="manifest"]');
        const named = function () {
            if (link !== null && navigator.serviceWorker.controller !== null) {
                link.href = 'addition10.webmanifest?' + query;
                return true;
            }
            return false;
        };
        if (!named()) {
            navigator.serviceWorker.addEventListener('controllerchange', named, { once: true });
        }
    };

    let asked = false;
    addition.keepForOffline = function () {
        if (!('serviceWorker' in navigator) || !window.isSecureContext || asked) {
            return;
        }
        asked = true;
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
    };
})(self.addition = self.addition || {});
