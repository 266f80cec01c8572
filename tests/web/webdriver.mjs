// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The few calls of the W3C WebDriver protocol the test needs, over plain
// HTTP to a driver on this machine: a session, a page, scripts, keys and
// pointer actions, screenshots.

// The keys WebDriver names by code points of its own.
const keyValues = { Enter: '\uE007', Tab: '\uE004' };

export class WebDriverSession {
    constructor(driver, id) {
        this.driver = driver;
        this.id = id;
    }

    static async start(driver, capabilities) {
        const value = await call(driver, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
        const session = new WebDriverSession(driver, value.sessionId);
        session.capabilities = value.capabilities;
        return session;
    }

    send(method, path, body) {
        return call(this.driver, method, `/session/${this.id}${path}`, body);
    }

    navigate(url) {
        return this.send('POST', '/url', { url });
    }

    // Runs `fn(arg)` in the page and answers its result, awaited when it
    // is a promise; an exception in the page is one here too. The scripts
    // the test runs may run twice: WebKitGTK's driver now and then fails to
    // read back a result the page gave ("Could not parse script result"),
    // and the script is then run again.
    async evaluate(fn, arg) {
        const script = `const done = arguments[arguments.length - 1];
            Promise.resolve().then(() => (${fn})(arguments[0]))
                .then((value) => done({ value: value === undefined ? null : value }),
                      (error) => done({ error: String(error) + (error && error.stack ?
                          ' at ' + error.stack : '') }));`;
        for (let tries = 1; ; tries += 1) {
            let answer;
            try {
                answer = await this.send('POST', '/execute/async', { script, args: [arg ?? null] });
            } catch (error) {
                if (tries < 3 && error.message.includes('Could not parse script result')) {
                    continue;
                }
                throw error;
            }
            if (answer.error !== undefined) {
                throw new Error(`in the page: ${answer.error}`);
            }
            return answer.value;
        }
    }

    keys(values) {
        const actions = [];
        for (const value of values) {
            actions.push({ type: 'keyDown', value }, { type: 'keyUp', value });
        }
        return this.send('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
    }

    press(key) {
        return this.keys([keyValues[key] ?? key]);
    }

    type(text) {
        return this.keys([...text]);
    }

    // A press and release of the mouse's left button at a point of the
    // viewport, in CSS pixels.
    click(x, y) {
        return this.send('POST', '/actions', {
            actions: [{
                type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
                actions: [
                    { type: 'pointerMove', origin: 'viewport', x: Math.round(x), y: Math.round(y) },
                    { type: 'pointerDown', button: 0 },
                    { type: 'pointerUp', button: 0 },
                ],
            }],
        });
    }

    setWindowRect(rect) {
        return this.send('POST', '/window/rect', rect);
    }

    async screenshot() {
        return Buffer.from(await this.send('GET', '/screenshot'), 'base64');
    }

    close() {
        return this.send('DELETE', '');
    }
}

async function call(driver, method, path, body) {
    const response = await fetch(driver + path, {
        method,
        headers: { 'content-type': 'application/json; charset=utf-8' },
        body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) {
        const { error, message } = answer.value ?? {};
        throw new Error(`WebDriver ${method} ${path}: ${error}: ${message}`);
    }
    return answer.value;
}
