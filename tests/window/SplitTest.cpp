// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The split after a wrong answer, a teacher's choice: shown in the picture
// box for the task on screen, as sharp as each screen (ratios 1, 1.5 and 2),
// said to a screen reader in words, kept through a second wrong answer and
// gone with the right one. Off, a wrong answer leaves the picture alone.
#include "Split.h"
#include "PictureSet.h"
#include "ThreeScreens.h"
#include "WindowDriver.h"

#include <QApplication>
#include <QTest>

namespace {

Split splitOnScreen(const WindowDriver& d) {
    return Split::of(d.elements().firstAddend->text().toInt(),
                     d.elements().secondAddend->text().toInt());
}

QImage drawn(const Split& split, qreal ratio) {
    QImage image = PictureSet::drawSplit(split, ratio).convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

class SplitTest : public QObject {
    Q_OBJECT

private slots:
    void aWrongAnswerShowsTheSplitUntilTheRightOne_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 1.5") << 1.5;
        QTest::newRow("ratio 2") << 2.0;
    }
    void aWrongAnswerShowsTheSplitUntilTheRightOne() {
        QFETCH(qreal, ratio);
        WindowDriver d(nullptr, PadChoice::Never);
        d.window().showSplitAfterMistakes(PictureSet::drawSplit);
        QVERIFY(ThreeScreens::moveTo(d.window(), ratio));
        const WindowElements& e = d.elements();
        for (int level = 0; level < e.levelChoice->count(); ++level) {
            d.start(level);
            const QImage task = shownPicture(d);
            const QString taskWords = e.picture->accessibleDescription();
            const Split split = splitOnScreen(d);
            d.answerWrong();
            QCOMPARE(shownPicture(d), drawn(split, ratio));
            QCOMPARE(e.picture->accessibleDescription(), QString::fromStdString(split.inWords()));
            // All the rules ask of a wrong answer holds besides.
            QCOMPARE(e.answerField->text(), QString());
            QCOMPARE(e.answerField->palette().color(QPalette::Text), QColor(255, 0, 0));
            QCOMPARE(QApplication::focusWidget(), e.answerField);
            QCOMPARE(e.countField->text(), QStringLiteral("0"));
            QCOMPARE(splitOnScreen(d).first, split.first);
            d.answerWrong();
            QCOMPARE(shownPicture(d), drawn(split, ratio));
            d.answerRight();
            QCOMPARE(e.countField->text(), QStringLiteral("1"));
            const QString quantity = e.firstAddend->text();
            QCOMPARE(e.picture->accessibleDescription(),
                     QStringLiteral("%1 Plättchen im Zehnerfeld").arg(quantity));
            QCOMPARE(shownPicture(d).size(), task.size());
            QVERIFY(shownPicture(d) != drawn(splitOnScreen(d), ratio));
            d.click(e.stopButton);
            QVERIFY(taskWords.endsWith(QStringLiteral("im Zehnerfeld")));
        }
        QCOMPARE(d.boxes.take(), QStringList());
    }

    void offAWrongAnswerLeavesTheTaskPicture() {
        WindowDriver d(nullptr, PadChoice::Never);
        const WindowElements& e = d.elements();
        d.start(4);
        const QImage task = shownPicture(d);
        const QString words = e.picture->accessibleDescription();
        d.answerWrong();
        d.answerWrong();
        QCOMPARE(shownPicture(d), task);
        QCOMPARE(e.picture->accessibleDescription(), words);
        QCOMPARE(d.boxes.take(), QStringList());
    }
};

THREE_SCREENS_TEST_MAIN(SplitTest)
#include "SplitTest.moc"
