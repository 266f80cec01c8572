// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading aloud, a teacher's choice, heard through a voice that only
// writes down what it is told: what is said, when, and in which order.
#include "InFolder.h"
#include "PictureSet.h"
#include "ScriptedRandom.h"
#include "WindowDriver.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Level "7" with every draw 1 asks 7 + 5 each time.
std::unique_ptr<RandomSource> sevenPlusFive() {
    auto random = std::make_unique<ScriptedRandom>();
    random->script.assign(1000, 1);
    return random;
}

} // namespace

class ReadAloudTest : public QObject {
    Q_OBJECT

private slots:
    void saysTheQuestionTheTaskAndAWordAfterEachAnswer() {
        WindowDriver d(sevenPlusFive(), PadChoice::Never);
        QStringList said;
        d.window().readAloud([&said](const QString& text) { said << text; });
        d.start(2);
        QCOMPARE(said, QStringList{"Wie viele innen, wie viele außen? sieben plus fünf"});
        d.answerWrong();
        QCOMPARE(said.last(), QStringLiteral("Noch nicht. Versuch es noch einmal."));
        d.answerRight();
        QVERIFY2(said.last().endsWith(QStringLiteral(" sieben plus fünf")),
                 qPrintable(said.last()));
        QVERIFY(said.last() != said.first());
        // Enter on the "?": the box keeps its text, the child hears what to do.
        const qsizetype before = said.size();
        d.press(Qt::Key_Return);
        QCOMPARE(d.boxes.take(), QStringList{"'?' ist kein gültiger Integerwert"});
        QCOMPARE(said.mid(before), QStringList{"Tippe zuerst deine Zahl."});
        for (int n = 2; n <= 5; ++n) {
            d.answerRight();
        }
        QCOMPARE(said.last(), QStringLiteral("Super! Schon fünf richtig. Weiter geht's!"));
    }

    void withTheSplitTheMistakeIsSaidWithIt() {
        WindowDriver d(sevenPlusFive(), PadChoice::Never);
        QStringList said;
        d.window().showSplitAfterMistakes(PictureSet::drawSplit);
        d.window().readAloud([&said](const QString& text) { said << text; });
        d.start(2);
        d.answerWrong();
        QCOMPARE(said.last(), QStringLiteral("Noch nicht. Versuch es noch einmal. "
                                             "sieben und drei sind zehn, und dann noch zwei"));
    }

    // What the child did, in the field, and what the box says it in words.
    void aBoxIsSaidInTheChildsWords_data() {
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("heard");
        QTest::newRow("the field's own ?") << false << QString() << "Tippe zuerst deine Zahl.";
        QTest::newRow("emptied") << true << QString() << "Tippe zuerst deine Zahl.";
        QTest::newRow("letters") << false << "zwölf"
                                 << "Tippe nur Ziffern.";
        QTest::newRow("fullwidth digits")
            << false << QStringLiteral("１２") << "Tippe nur Ziffern.";
    }
    void aBoxIsSaidInTheChildsWords() {
        QFETCH(bool, emptied);
        QFETCH(QString, pasted);
        QFETCH(QString, heard);
        WindowDriver d(sevenPlusFive(), PadChoice::Never);
        QStringList said;
        d.window().readAloud([&said](const QString& text) { said << text; });
        d.start(2);
        if (emptied) {
            d.press(Qt::Key_Backspace);
        } else if (!pasted.isEmpty()) {
            QGuiApplication::clipboard()->setText(pasted);
            d.press(Qt::Key_V, Qt::ControlModifier);
        }
        const QString shown = d.elements().answerField->text();
        d.press(Qt::Key_Return);
        QCOMPARE(d.boxes.take(), QStringList{"'" + shown + "' ist kein gültiger Integerwert"});
        QCOMPARE(said.last(), heard);
    }

    // A picture that cannot be read: its box, and a word that play goes on.
    void aMissingPictureIsSaid() {
        InFolder folder;
        QDir(QStringLiteral("bilder")).removeRecursively();
        WindowDriver d(sevenPlusFive(), PadChoice::Never);
        d.boxes.take();
        QStringList said;
        d.window().readAloud([&said](const QString& text) { said << text; });
        d.start(2);
        QCOMPARE(d.boxes.take().size(), 1);
        QCOMPARE(said, (QStringList{"Ein Bild fehlt. Es geht trotzdem weiter.",
                                    "Wie viele innen, wie viele außen? sieben plus fünf"}));
    }

    // The speaker says the task again; a click or a tap on it leaves the
    // keyboard at the answer field, and it stands only beside a task.
    void theSpeakerSaysTheTaskAgain() {
        WindowDriver d(sevenPlusFive(), PadChoice::Never);
        QStringList said;
        d.window().readAloud([&said](const QString& text) { said << text; });
        QVERIFY(!d.visible().contains(QStringLiteral("SpeakButton")));
        d.start(2);
        auto* speaker = d.window().findChild<QPushButton*>(QStringLiteral("SpeakButton"));
        QVERIFY(speaker != nullptr);
        QVERIFY(d.visible().contains(QStringLiteral("SpeakButton")));
        QCOMPARE(speaker->accessibleName(), QStringLiteral("Aufgabe vorlesen"));
        d.type(QStringLiteral("1"));
        d.click(speaker);
        QCOMPARE(said.last(), QStringLiteral("sieben plus fünf"));
        QCOMPARE(d.window().focusWidget(), d.elements().answerField);
        d.type(QStringLiteral("2"));
        QCOMPARE(d.elements().answerField->text(), QStringLiteral("12"));
        d.press(Qt::Key_Return);
        for (int n = 2; n <= 5; ++n) {
            d.answerRight();
        }
        QVERIFY(!d.visible().contains(QStringLiteral("SpeakButton")));
    }

    // The voice is told after the window has changed: the next task is on
    // the screen when it starts to speak, and no key waits for its words.
    void theVoiceComesAfterTheScreen() {
        WindowDriver d(sevenPlusFive(), PadChoice::Never);
        QStringList seen;
        const WindowElements& e = d.elements();
        d.window().readAloud(
            [&](const QString&) { seen << e.countField->text() + " " + e.answerField->text(); });
        d.start(2);
        d.answerWrong();
        d.answerRight();
        QCOMPARE(seen, (QStringList{"0 ?", "0 ", "1 ?"}));
    }

    // No German voice: the speaker goes, and the start screen says so once,
    // to the adult; the series goes on as without speech.
    void aMissingVoiceIsSaidOnceOnTheStartScreen() {
        WindowDriver d(sevenPlusFive(), PadChoice::Never);
        d.window().readAloud(nullptr);
        d.window().voiceMissing();
        auto* notice = d.window().findChild<QLabel*>(QStringLiteral("VoiceNotice"));
        QVERIFY(notice != nullptr);
        QVERIFY(d.visible().contains(QStringLiteral("VoiceNotice")));
        QVERIFY(notice->text().contains(QStringLiteral("keine deutsche Stimme")));
        d.start(2);
        QVERIFY(!d.visible().contains(QStringLiteral("VoiceNotice")));
        QVERIFY(!d.visible().contains(QStringLiteral("SpeakButton")));
        d.answerRight();
        QCOMPARE(d.elements().countField->text(), QStringLiteral("1"));
        d.click(d.elements().stopButton);
        QVERIFY(!d.visible().contains(QStringLiteral("VoiceNotice")));
    }

    // A voice that answers only once the series has begun is said on the
    // next start screen.
    void aLateAnswerIsSaidOnTheNextStartScreen() {
        WindowDriver d(sevenPlusFive(), PadChoice::Never);
        d.window().readAloud([](const QString&) {});
        d.start(2);
        d.window().voiceMissing();
        QVERIFY(!d.visible().contains(QStringLiteral("VoiceNotice")));
        QVERIFY(!d.visible().contains(QStringLiteral("SpeakButton")));
        d.click(d.elements().stopButton);
        QVERIFY(d.visible().contains(QStringLiteral("VoiceNotice")));
        // Said once: not again after the next series.
        d.start(2);
        d.click(d.elements().stopButton);
        QVERIFY(!d.visible().contains(QStringLiteral("VoiceNotice")));
    }

    // An answer that comes while the start screen after a series shows is
    // said there and then.
    void anAnswerOnALaterStartScreenIsSaidThere() {
        WindowDriver d(sevenPlusFive(), PadChoice::Never);
        d.window().readAloud([](const QString&) {});
        d.start(2);
        d.click(d.elements().stopButton);
        d.window().voiceMissing();
        QVERIFY(d.visible().contains(QStringLiteral("VoiceNotice")));
        d.start(2);
        d.click(d.elements().stopButton);
        QVERIFY(!d.visible().contains(QStringLiteral("VoiceNotice")));
    }

    void silentWithoutTheChoice() {
        WindowDriver d(sevenPlusFive(), PadChoice::Never);
        d.start(2);
        d.answerWrong();
        d.answerRight();
        QCOMPARE(d.boxes.take(), QStringList());
        QVERIFY(d.window().findChild<QPushButton*>(QStringLiteral("SpeakButton")) == nullptr);
        QVERIFY(d.window().findChild<QLabel*>(QStringLiteral("VoiceNotice")) == nullptr);
    }
};

QTEST_MAIN(ReadAloudTest)
#include "ReadAloudTest.moc"
