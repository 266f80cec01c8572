// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser's voice: the page speaks with the browser's speech synthesis
// and one of its German voices on the device itself (the page's
// speech.js); the program asks it whether it has one, as the browser may
// list its voices only a little after the page has loaded.
#include "Speech.h"

#include <QObject>
#include <QTimer>

#include <emscripten.h>

#include <utility>

namespace {

// How often, and how long, the program asks the page for a German voice.
constexpr int kAskMs = 200;
constexpr int kAsksAtMost = 25;

class PageVoice : public QObject {
public:
    PageVoice(QObject& owner, std::function<void()> missing)
        : QObject(&owner), missing_(std::move(missing)) {
        connect(&asking_, &QTimer::timeout, this, [this] { ask(); });
        asking_.start(kAskMs);
    }

    void say(const QString& text) const {
        if (!ready_) {
            return;
        }
        const QByteArray words = text.toUtf8();
        // clang-format off
        EM_ASM(
            {
                if (typeof additionSay === 'function') {
                    additionSay(UTF8ToString($0));
                }
            },
            words.constData());
        // clang-format on
    }

private:
    // 1: the page has a German voice, 0: it has none, -1: it cannot say yet.
    static int pageHasVoice() {
        // clang-format off
        return EM_ASM_INT(
            {
                return typeof additionGermanVoice === 'function' ? additionGermanVoice() : 0;
            });
        // clang-format on
    }

    void ask() {
        const int has = pageHasVoice();
        if (has < 0 && ++asks_ < kAsksAtMost) {
            return;
        }
        asking_.stop();
        ready_ = has > 0;
        if (!ready_ && missing_) {
            missing_();
        }
    }

    std::function<void()> missing_;
    QTimer asking_;
    int asks_ = 0;
    bool ready_ = false;
};

} // namespace

Speech::Voice Speech::germanVoice(QObject& owner, std::function<void()> missing) {
    auto* voice = new PageVoice(owner, std::move(missing));
    return [voice](const QString& text) { voice->say(text); };
}
