// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The voice module: Qt's text-to-speech with its default engine (on
// Debian, speech-dispatcher, which speaks with espeak-ng or another
// synthesizer of the machine), set to German.
#include "GermanVoice.h"

#include <QLocale>
#include <QObject>
#include <QTextToSpeech>

namespace {

// A child's pace: a little slower than the voice's own.
constexpr double kChildsRate = -0.2;

class GermanVoice : public QObject {
    Q_OBJECT

public:
    GermanVoice(GermanVoiceTold told, QObject* guard) : told_(told), guard_(guard) {}

    // Runs in the voice's own thread: speech-dispatcher may take its time to
    // answer, or not answer at all, and the window never waits for it.
    Q_INVOKABLE void start() {
        speech_ = new QTextToSpeech(this);
        if (speech_->state() == QTextToSpeech::Ready) {
            choose();
        } else if (speech_->state() == QTextToSpeech::Error) {
            tell(false);
        } else {
            // An engine that starts later says so once it is ready.
            connect(speech_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State now) {
                if (!answered_ && now == QTextToSpeech::Ready) {
                    choose();
                } else if (!answered_ && now == QTextToSpeech::Error) {
                    tell(false);
                }
            });
        }
    }

    Q_INVOKABLE void say(const QString& text) {
        if (german_) {
            // A new text ends the one before: the child hears what is on
            // the screen now.
            speech_->stop();
            speech_->say(text);
        }
    }

private:
    void choose() {
        for (const QLocale& locale : speech_->availableLocales()) {
            if (locale.language() == QLocale::German) {
                speech_->setLocale(locale);
                german_ = !speech_->availableVoices().isEmpty();
                break;
            }
        }
        if (german_) {
            speech_->setRate(kChildsRate);
        }
        tell(german_);
    }

    void tell(bool found) {
        answered_ = true;
        told_(guard_, found);
    }

    GermanVoiceTold told_;
    QObject* guard_;
    QTextToSpeech* speech_ = nullptr;
    bool answered_ = false;
    bool german_ = false;
};

} // namespace

extern "C" Q_DECL_EXPORT QObject* addition10_makeGermanVoice(GermanVoiceTold told, QObject* guard) {
    return new GermanVoice(told, guard);
}

#include "GermanVoice.moc"
