// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Linux's voice: the voice module beside the program, loaded only when
// speech is on, in a thread of its own.
#include "Speech.h"

#include "GermanVoice.h"
#include "VoiceStart.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QLocale>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <utility>

namespace {

// How long speech-dispatcher may take to say whether it has a German voice:
// a server that does not answer is taken as none.
constexpr int kAnswerMs = 10000;
// How long the window's end waits for the voice's thread to end: a server
// that hangs must not keep a closed window's program running.
constexpr int kFarewellMs = 1000;

// Lives in the owner's thread, as its child; the voice tells it, from its
// own thread, whether it found a German voice.
class VoiceGuard : public QObject {
public:
    VoiceGuard(QObject& owner, std::function<void()> missing)
        : QObject(&owner), start_(
                               [this](const QString& text) {
                                   QMetaObject::invokeMethod(voice_, "say", Qt::QueuedConnection,
                                                             Q_ARG(QString, text));
                               },
                               std::move(missing)) {
        answerLimit_.setSingleShot(true);
        connect(&answerLimit_, &QTimer::timeout, this, [this] { answer(false); });
    }

    ~VoiceGuard() override {
        if (thread_ == nullptr) {
            return;
        }
        thread_->quit();
        // A thread that hangs in the server is left to the program's end:
        // Qt ends the program if a running thread's object is deleted.
        if (thread_->wait(kFarewellMs)) {
            delete thread_;
        }
    }

    void start(QObject* voice) {
        voice_ = voice;
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("Stimme"));
        voice_->moveToThread(thread_);
        connect(thread_, &QThread::finished, voice_, &QObject::deleteLater);
        thread_->start();
        QMetaObject::invokeMethod(voice_, "start", Qt::QueuedConnection);
        answerLimit_.start(kAnswerMs);
    }

    // In the voice's thread.
    static void told(QObject* guard, bool found) {
        QMetaObject::invokeMethod(
            guard, [guard, found] { static_cast<VoiceGuard*>(guard)->answer(found); },
            Qt::QueuedConnection);
    }

    void answer(bool found) {
        answerLimit_.stop();
        start_.answer(found);
    }

    void say(const QString& text) { start_.say(text); }

    void tellMissingLater() {
        QTimer::singleShot(0, this, [this] { answer(false); });
    }

private:
    VoiceStart start_;
    QTimer answerLimit_;
    QThread* thread_ = nullptr;
    QObject* voice_ = nullptr;
};

} // namespace

Speech::Voice Speech::germanVoice(QObject& owner, std::function<void()> missing) {
    auto* guard = new VoiceGuard(owner, std::move(missing));
    // Beside the program, in the build as where it is installed; a module
    // that cannot be loaded (a library of Qt's missing) is no voice.
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/addition10-stimme"));
    const auto make = reinterpret_cast<MakeGermanVoice>(module.resolve(kMakeGermanVoice));
    if (make == nullptr) {
        guard->tellMissingLater();
        return nullptr;
    }
    // Qt's engine for speech-dispatcher starts with a voice of the default
    // locale and fails where it finds none: on a machine set to English with
    // only a German voice, it would never come to look for that.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    guard->start(make(&VoiceGuard::told, guard));
    return [guard](const QString& text) { guard->say(text); };
}
