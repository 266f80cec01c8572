// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading aloud, a teacher's choice, heard through a voice that only
// writes down what it is told: what is said, when, and in which order.
#include "PictureSet.h"
#include "ScriptedRandom.h"
#include "WindowDriver.h"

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

    void silentWithoutTheChoice() {
        WindowDriver d(sevenPlusFive(), PadChoice::Never);
        d.start(2);
        d.answerWrong();
        d.answerRight();
        QCOMPARE(d.boxes.take(), QStringList());
    }
};

QTEST_MAIN(ReadAloudTest)
#include "ReadAloudTest.moc"
