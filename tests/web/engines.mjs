// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three browser engines the page is played in, each behind the same
// few calls: open a page on a device, run a script in it, keys, taps,
// a screenshot. Chromium and Firefox ESR are driven by puppeteer-core (the
// DevTools protocol and WebDriver BiDi), WebKit by WebKitGTK's own
// WebDriver and its MiniBrowser on an X server of the test's own.
import puppeteer from 'puppeteer-core';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createServer } from 'node:net';
import { writeFile } from 'node:fs/promises';
import { WebDriverSession } from './webdriver.mjs';
import { until } from './window.mjs';

const asRoot = process.getuid?.() === 0;

// A device as a scenario asks for it: the viewport in CSS pixels, whether
// the browser reports a touch screen, its pixel ratio, and whether the page
// may run WebAssembly or any script at all; where the engine can, a line
// of `throttle` bits a second; and a script (a function or its text) run
// in every new document before the page's own (`beforeLoad`), to watch it
// or to stand in for a part of the device. WebKit's driver can run it only
// once the page has loaded: what it stands in for must be one the page
// asks for again (the program asks for a voice for a few seconds).
export function device(width, height, { touch = false, ratio = 1, webAssembly = true,
    javaScript = true, throttle = 0, beforeLoad = null } = {}) {
    return { width, height, touch, ratio, webAssembly, javaScript, throttle, beforeLoad };
}

// What a page's console says that is a fault, and every address it asks
// for; `expected` lets a scenario name the one message it provokes.
class Watch {
    constructor(label, problems) {
        this.label = label;
        this.problems = problems;
        this.urls = [];
        this.expected = () => false;
    }

    consoleError(text, url = '') {
        if (!this.expected(text, url)) {
            this.problems.push(`console (${this.label}): ${text}${url ? ` (${url})` : ''}`);
        }
    }

    // An error nobody in the page caught.
    pageError(error) {
        if (!this.expected(error.message, '')) {
            this.problems.push(`page (${this.label}): ${error.message} ${error.stack}`);
        }
    }
}

class PuppeteerPage {
    constructor(page, watch) {
        this.page = page;
        this.watch = watch;
    }

    evaluate(fn, arg) {
        return this.page.evaluate(fn, arg);
    }

    press(key) {
        return this.page.keyboard.press(key);
    }

    type(text) {
        return this.page.keyboard.type(text);
    }

    tap(x, y) {
        return this.page.touchscreen.tap(x, y);
    }

    screenshot(file) {
        return this.page.screenshot({ path: file });
    }

    // The page loaded anew, as a child's reload or next start does.
    reload() {
        return this.page.reload();
    }

    // Another address of the page, in the same tab, as a bookmark opens it.
    goto(url) {
        return this.page.goto(url);
    }

    // The browser's zoom by `factor`: the viewport's CSS pixels that many
    // times fewer, each that many screen pixels.
    zoom(factor) {
        const { width, height, deviceScaleFactor } = this.page.viewport();
        return this.page.setViewport({ ...this.page.viewport(), width: Math.round(width / factor),
            height: Math.round(height / factor), deviceScaleFactor: deviceScaleFactor * factor });
    }

    requested() {
        return [...this.watch.urls];
    }

    close() {
        return this.page.close();
    }
}

// Chromium's touch input can also be taken away half-way, as a system
// gesture does: pointerdown, then pointercancel. Its screen reader's view
// of the page can be read as the browser computes it.
class ChromiumPage extends PuppeteerPage {
    accessibilityTree() {
        return this.page.accessibility.snapshot({ interestingOnly: false });
    }

    async cancelledTouch(x, y) {
        const session = await this.page.createCDPSession();
        await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
        await session.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
        await session.detach();
    }
}

async function openPuppeteerPage(browser, url, watch, viewport, Page) {
    const page = await browser.newPage();
    page.on('console', (message) => {
        if (message.type() === 'error') {
            watch.consoleError(message.text(), message.location()?.url);
        }
    });
    page.on('pageerror', (error) => watch.pageError(error));
    page.on('request', (request) => watch.urls.push(decodeURIComponent(request.url())));
    await page.setViewport(viewport);
    return { page, wrapped: new Page(page, watch) };
}

class Chromium {
    constructor(executable) {
        this.name = 'Chromium';
        this.executable = executable;
        this.taps = 'touch';
        this.can = { cancelTouch: true, ratio: true, zoom: true, withoutWebAssembly: true,
            withoutJavaScript: true, throttle: true };
    }

    async start() {
        this.browser = await puppeteer.launch({
            executablePath: this.executable,
            headless: true,
            args: [...(asRoot ? ['--no-sandbox'] : []), '--lang=de-DE'],
        });
        this.version = await this.browser.version();
    }

    async open(url, dev, watch) {
        const { page, wrapped } = await openPuppeteerPage(this.browser, url, watch, {
            width: dev.width, height: dev.height, hasTouch: dev.touch, isMobile: dev.touch,
            deviceScaleFactor: dev.ratio,
        }, ChromiumPage);
        if (!dev.webAssembly) {
            await page.evaluateOnNewDocument(() => {
                delete window.WebAssembly;
            });
        }
        await page.setJavaScriptEnabled(dev.javaScript);
        if (dev.throttle) {
            const session = await page.createCDPSession();
            await session.send('Network.enable');
            await session.send('Network.emulateNetworkConditions', { offline: false, latency: 20,
                downloadThroughput: dev.throttle / 8, uploadThroughput: dev.throttle / 8 });
        }
        if (dev.beforeLoad) {
            await page.evaluateOnNewDocument(dev.beforeLoad);
        }
        await page.goto(url);
        return wrapped;
    }

    stop() {
        return this.browser?.close();
    }
}

// Firefox reports a touch screen only by a preference, read as it starts:
// a browser of its own for the tablets.
class Firefox {
    constructor(executable) {
        this.name = 'Firefox ESR';
        this.executable = executable;
        this.taps = 'touch';
        this.can = { ratio: true, zoom: true };
        this.browsers = new Map();
    }

    async browser(touch) {
        if (!this.browsers.has(touch)) {
            const browser = await puppeteer.launch({
                browser: 'firefox',
                executablePath: this.executable,
                headless: true,
                extraPrefsFirefox: {
                    'intl.accept_languages': 'de-DE',
                    ...(touch ? { 'dom.maxtouchpoints.testing.value': 5 } : {}),
                },
            });
            this.browsers.set(touch, browser);
            this.version ??= await browser.version();
        }
        return this.browsers.get(touch);
    }

    async start() {
        await this.browser(false);
    }

    async open(url, dev, watch) {
        const { page, wrapped } = await openPuppeteerPage(await this.browser(dev.touch), url,
            watch, { width: dev.width, height: dev.height, deviceScaleFactor: dev.ratio },
            PuppeteerPage);
        if (dev.beforeLoad) {
            await page.evaluateOnNewDocument(dev.beforeLoad);
        }
        await page.goto(url);
        return wrapped;
    }

    async stop() {
        for (const browser of this.browsers.values()) {
            await browser.close();
        }
    }
}

class WebKitPage {
    constructor(session, watch, beforeLoad) {
        this.session = session;
        this.watch = watch;
        this.beforeLoad = beforeLoad;
    }

    async loaded() {
        await this.session.evaluate(listenToConsole);
        if (this.beforeLoad) {
            const script = typeof this.beforeLoad === 'function' ? `(${this.beforeLoad})()` :
                this.beforeLoad;
            await this.session.evaluate(`() => { ${script}; }`);
        }
    }

    evaluate(fn, arg) {
        return this.session.evaluate(fn, arg);
    }

    press(key) {
        return this.session.press(key);
    }

    type(text) {
        return this.session.type(text);
    }

    // WebKitGTK's WebDriver has no touch input: a tap is a click.
    tap(x, y) {
        return this.session.click(x, y);
    }

    async screenshot(file) {
        await writeFile(file, await this.session.screenshot());
    }

    requested() {
        return this.watch.urls;
    }

    // What the page fetched, as its own timing records name it, since the
    // driver does not watch the network; each load's, before it goes.
    async collect() {
        const { urls, errors } = await this.session.evaluate(() => ({
            urls: [location.href, ...performance.getEntriesByType('resource').map((e) => e.name)],
            errors: window.consoleErrorsForTheTest ?? [],
        }));
        this.watch.urls.push(...urls.map((url) => decodeURIComponent(url)));
        for (const text of errors) {
            this.watch.consoleError(text);
        }
    }

    async reload() {
        await this.collect();
        await this.session.send('POST', '/refresh', {});
        await this.loaded();
    }

    async goto(url) {
        await this.collect();
        await this.session.navigate(url);
        await this.loaded();
    }

    async close() {
        await this.collect();
        await this.session.close();
    }
}

// A port nobody listens on now, for the driver.
async function freePort() {
    const server = createServer();
    server.listen(0, '127.0.0.1');
    await once(server, 'listening');
    const { port } = server.address();
    server.close();
    await once(server, 'close');
    return port;
}

// The driver hands on nothing of the page's console: its errors, and
// errors nobody caught, are noted in the page from its load on (the
// program itself starts only after the load) and read as it closes.
function listenToConsole() {
    if (window.consoleErrorsForTheTest !== undefined) {
        return;
    }
    const noted = [];
    window.consoleErrorsForTheTest = noted;
    const error = console.error.bind(console);
    console.error = (...parts) => {
        noted.push(parts.map(String).join(' '));
        error(...parts);
    };
    window.addEventListener('error', (event) => noted.push(`uncaught: ${event.message}`));
    window.addEventListener('unhandledrejection', (event) =>
        noted.push(`unhandled rejection: ${event.reason}`));
}

// WebKit as Safari has it, through WebKitGTK's MiniBrowser under an X
// server of its own (no window manager: the page's window is where the
// test puts it).
class WebKit {
    constructor(miniBrowser) {
        this.name = 'WebKitGTK';
        this.miniBrowser = miniBrowser;
        this.taps = 'clicks';
        this.can = {};
        // What WebKit's driver and browser printed, each line once with how
        // often it came: a scene that cuts the network makes WebKit log each
        // failed load, which would push the line that says why a page died
        // out of what a failure shows.
        this.lines = new Map();
    }

    get output() {
        return [...this.lines].slice(-40)
            .map(([line, times]) => (times > 1 ? `${line} (${times} times)` : line)).join('\n');
    }

    async start() {
        this.server = spawn('Xvfb', ['-displayfd', '3', '-nolisten', 'tcp', '-noreset',
            '-screen', '0', '1600x1200x24'], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
        let number = '';
        for await (const chunk of this.server.stdio[3]) {
            number += chunk;
            if (number.includes('\n')) {
                break;
            }
        }
        if (!/^[0-9]+\n/.test(number)) {
            throw new Error('the X server for WebKit did not start');
        }
        const port = await freePort();
        // JavaScriptCore on Linux interrupts a running script by a signal
        // (to stop it for its garbage collector, say), and WebKitGTK's
        // handler leaves errno at EINTR in the interrupted thread: GLib's
        // check of getauxval() there then aborts the page's process
        // ("getauxval () failed: Interrupted system call"), about once in
        // some hundred loads. Safari interrupts without signals; so does
        // JavaScriptCore here when it polls for its traps instead.
        this.driver = spawn('WebKitWebDriver', [`--port=${port}`], {
            env: { ...process.env, DISPLAY: `:${number.trim()}`, JSC_usePollingTraps: 'true' },
            stdio: ['ignore', 'pipe', 'pipe'],
        });
        const read = (chunk) => {
            for (const line of String(chunk).split('\n').filter((text) => text.trim() !== '')) {
                const times = this.lines.get(line) ?? 0;
                // Seen again, it moves to the end.
                this.lines.delete(line);
                this.lines.set(line, times + 1);
            }
        };
        this.driver.stdout.on('data', read);
        this.driver.stderr.on('data', read);
        this.url = `http://127.0.0.1:${port}`;
        await this.whenListening();
        // The version, from a first session of its own.
        const session = await WebDriverSession.start(this.url,
            { 'webkitgtk:browserOptions': { binary: this.miniBrowser, args: ['--automation'] } });
        this.version = session.capabilities.browserVersion;
        await session.close();
    }

    whenListening() {
        return until('WebKitWebDriver to listen', async () => {
            if (this.driver.exitCode !== null) {
                throw new Error(`WebKitWebDriver ended: ${this.output}`);
            }
            return fetch(`${this.url}/status`).then((status) => status.ok, () => false);
        });
    }

    async open(url, dev, watch) {
        const session = await WebDriverSession.start(this.url, {
            'webkitgtk:browserOptions': {
                binary: this.miniBrowser,
                args: ['--automation', `--enable-javascript=${dev.javaScript}`],
            },
        });
        // The window is made as large as the viewport asked for plus the
        // browser's own bars, as they are once the window system has made
        // the window so: a bar may come only then.
        try {
            await until(`WebKit's viewport at ${dev.width} x ${dev.height}`, async () => {
                const [outerWidth, outerHeight, innerWidth, innerHeight] = await session.evaluate(
                    () => [window.outerWidth, window.outerHeight, window.innerWidth,
                        window.innerHeight]);
                if (innerWidth === dev.width && innerHeight === dev.height) {
                    return true;
                }
                await session.setWindowRect({ x: 0, y: 0,
                    width: dev.width + outerWidth - innerWidth,
                    height: dev.height + outerHeight - innerHeight });
                return false;
            });
        } catch (error) {
            await session.close().catch(() => {});
            throw error;
        }
        // The browser cannot say it is a touch screen: the page is told.
        await session.navigate(dev.touch ? `${url}?zahlenfeld=immer` : url);
        const page = new WebKitPage(session, watch, dev.beforeLoad);
        await page.loaded();
        return page;
    }

    async stop() {
        this.driver?.kill();
        this.server?.kill();
    }
}

export function engines(names) {
    const all = {
        chromium: () => new Chromium(process.env.CHROMIUM ?? '/usr/bin/chromium'),
        firefox: () => new Firefox(process.env.FIREFOX ?? '/usr/bin/firefox-esr'),
        webkit: () => new WebKit(process.env.MINIBROWSER ??
            '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'),
    };
    return names.map((name) => {
        if (!(name in all)) {
            throw new Error(`no engine "${name}": one of ${Object.keys(all).join(', ')}`);
        }
        return all[name]();
    });
}

export { Watch };
