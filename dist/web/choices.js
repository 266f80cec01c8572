// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's choices, from the page's address, as the program's command
// line: read as a teacher types them (blanks, capitals); a value the
// program does not know is said in German, and the program is not started.
'use strict';

(function (addition) {
    // The number pad as the program's --zahlenfeld decides it, for a
    // whiteboard that does not say it is a touch screen (?zahlenfeld=immer)
    // or a teacher's computer (?zahlenfeld=nie); the split over ten after a
    // wrong answer as --zerlegen does (?zerlegen=an); speech as --vorlesen
    // (?vorlesen=an).
    const known = {
        zahlenfeld: ['immer', 'nie', 'auto'], zerlegen: ['an', 'aus'], vorlesen: ['an', 'aus'],
    };

    // The program's arguments, or null where the address asks for what the
    // program does not know (and the page says so); `pad` is the pad's
    // choice, or null where none was made; `query` the choices as the
    // page's address carries them, written as the page knows them, for the
    // page installed to a home screen.
    addition.choices = function () {
        const query = new URLSearchParams(location.search);
        const chosen = { programArguments: [], pad: null, query: '' };
        const taken = new URLSearchParams();
        for (const [name, values] of Object.entries(known)) {
            const asked = query.get(name);
            if (asked === null) {
                continue;
            }
            const value = asked.trim().toLowerCase();
            if (!values.includes(value)) {
                addition.say('Die Adresse der Seite verlangt „' + name + '=' + asked + '“; das ' +
                    'Übungsprogramm kennt nur ' + values.map(function (known) {
                        return name + '=' + known;
                    }).join(', ').replace(/, ([^,]*)$/, ' und $1') + '.');
                return null;
            }
            chosen.programArguments.push('--' + name + '=' + value);
            taken.set(name, value);
            if (name === 'zahlenfeld') {
                chosen.pad = value;
            }
        }
        chosen.query = taken.toString();
        return chosen;
    };
})(self.addition = self.addition || {});
