// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A voice that starts slowly: what it is told before it knows whether a
// German voice speaks, and after.
#include "VoiceStart.h"

#include <QStringList>
#include <QTest>

class VoiceStartTest : public QObject {
    Q_OBJECT

private slots:
    // Told before the answer, after it, or both; found or not: what is
    // said, and whether the owner hears of a missing voice.
    void saysTheLastTextOnceAVoiceIsFound_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<int>("missing");
        QTest::newRow("the first task, told early")
            << QStringList{"Aufgabe"} << true << QStringList{} << QStringList{"Aufgabe"} << 0;
        QTest::newRow("only the last of what came early")
            << QStringList{"Frage", "Aufgabe"} << true << QStringList{"Richtig!"}
            << QStringList{"Aufgabe", "Richtig!"} << 0;
        QTest::newRow("nothing early")
            << QStringList{} << true << QStringList{"Aufgabe"} << QStringList{"Aufgabe"} << 0;
        QTest::newRow("no German voice")
            << QStringList{"Aufgabe"} << false << QStringList{"Richtig!"} << QStringList{} << 1;
    }
    void saysTheLastTextOnceAVoiceIsFound() {
        QFETCH(QStringList, before);
        QFETCH(bool, found);
        QFETCH(QStringList, after);
        QFETCH(QStringList, said);
        QFETCH(int, missing);
        QStringList spoken;
        int told = 0;
        VoiceStart voice([&spoken](const QString& text) { spoken << text; }, [&told] { ++told; });
        for (const QString& text : before) {
            voice.say(text);
        }
        QCOMPARE(spoken, QStringList{});
        voice.answer(found);
        // A second answer (a server that answers after its time ran out)
        // changes nothing.
        voice.answer(!found);
        for (const QString& text : after) {
            voice.say(text);
        }
        QCOMPARE(spoken, said);
        QCOMPARE(told, missing);
    }
};

QTEST_APPLESS_MAIN(VoiceStartTest)
#include "VoiceStartTest.moc"
