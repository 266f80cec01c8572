// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's first script, in the oldest form of the language every
// browser reads: it says in German what a browser lacks where the page
// cannot start, before any of the newer scripts could fail without a word.
// A browser without WebAssembly is told so; one that cannot run the page's
// other scripts (an old Safari on an old iPad), whatever it stumbles on,
// is told that it is too old, once the page has loaded.
(function () {
    var status = document.getElementById('status');
    var loading = document.getElementById('laden');

    function say(text) {
        loading.hidden = true;
        status.textContent = text;
        status.hidden = false;
    }

    if (typeof WebAssembly !== 'object') {
        window.additionStopped = true;
        say('Dieses Übungsprogramm braucht einen Browser, der WebAssembly kann, ' +
            'zum Beispiel einen aktuellen Firefox, Chrome, Edge oder Safari.');
        return;
    }
    window.addEventListener('load', function () {
        if (!window.additionStarted && !window.additionStopped) {
            say('Dieser Browser ist zu alt für das Übungsprogramm. Bitte einen aktuellen ' +
                'Firefox, Chrome, Edge oder Safari nehmen; auf einem iPad oder iPhone das ' +
                'System auf den neuesten Stand bringen.');
        }
    });
})();
