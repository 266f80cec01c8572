// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of the folder bilder beside the page, fetched into the
// program's files: those for the screen in front of the child first, the
// sharper ones a screen needs once its ratio changes (the browser's zoom,
// another monitor), when the program is told of the change and of the
// files.
'use strict';

(function (addition) {
    // The sharper variants are fetched only for the screen in front of the
    // child: none where a CSS pixel is one screen pixel, else the smallest
    // that covers the ratio, as the program looks for it first; the ratio
    // is Qt's, which a zoom by the fingers never raises beyond the device's
    // own.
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

    function putPictures(instance, files) {
        files.forEach(function (file) {
            if (file !== null) {
                instance.FS.writeFile('/bilder/' + file.name, file.data);
            }
        });
    }

    // `pictures` names every picture the program reads, `bitmaps` the size
    // each bitmap is shipped at; `keep` keeps the copies of this build.
    // `programFiles` comes with the program's instance once its files hold
    // the pictures fetched first. Gives the pictures fetched first.
    addition.pictures = function (pictures, bitmaps, keep, programFiles) {
        // A picture that is missing is left out: the program says so as it
        // does on the desktop, and play goes on.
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

        // The program is told at once, as Qt does not follow such a change;
        // the sharper pictures the screen now needs are fetched into its
        // files, and it is told again to look for them.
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
                Promise.all([programFiles, fetchPictures([scale])])
                    .then(function ([instance, files]) {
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
        return fetchPictures(scalesFetched);
    };

    // Puts the pictures fetched into the program's folder bilder.
    addition.putPictures = function (instance, files) {
        instance.FS.mkdir('/bilder');
        putPictures(instance, files);
    };
})(self.addition = self.addition || {});
