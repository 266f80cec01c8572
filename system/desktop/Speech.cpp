// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A desktop's voice: Qt's text-to-speech with its default engine, where it
// has a German voice.
#include "Speech.h"

#include <QLocale>
#include <QTextToSpeech>

Speech::Voice Speech::germanVoice(QObject& owner) {
    auto* speech = new QTextToSpeech(&owner);
    if (speech->state() == QTextToSpeech::Error) {
        delete speech;
        return nullptr;
    }
    bool german = false;
    for (const QLocale& locale : speech->availableLocales()) {
        if (locale.language() == QLocale::German) {
            speech->setLocale(locale);
            german = true;
            break;
        }
    }
    if (!german || speech->availableVoices().isEmpty()) {
        delete speech;
        return nullptr;
    }
    // A child's pace: a little slower than the voice's own.
    speech->setRate(-0.2);
    return [speech](const QString& text) {
        speech->stop();
        speech->say(text);
    };
}
