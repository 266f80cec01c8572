// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>

// Whatever lands in the answer field, typed or pasted, either counts as a
// number or is reported with the exact text and changes nothing.
class AnswerTest : public QObject {
    Q_OBJECT
private slots:
    // Two presses handled in one pass of the event loop fail twice: both
    // boxes are shown, one after the other, before the child goes on.
    void twoFailuresAtOnceShowTwoBoxes() {
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key_Return);
        for (const QString& text : {QStringLiteral("?"), QStringLiteral("?")}) {
            QCoreApplication::postEvent(
                f.windowHandle(),
                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, text));
        }
        QCOMPARE(d.boxes.take(),
                 QStringList(2, QStringLiteral("'?' ist kein gültiger Integerwert")));
        d.answerRight();
        QCOMPARE(d.boxes.take(), QStringList());
        QCOMPARE(f.Edit2->text(), QStringLiteral("1"));
    }

    void textThatIsNoNumberChangesNothing_data() {
        QTest::addColumn<QString>("text");
        for (const char* text :
             {"?", "", " ", "-", "+", "1x", "x1", "1 2", "+-1", "--1", "- 1", "1.0", "1,0", "0x10",
              "2147483648", "-2147483649", "99999999999999999999"}) {
            QTest::newRow(text[0] == '\0' ? "empty" : text) << QString::fromLatin1(text);
        }
        QTest::newRow("fullwidth digits") << QStringLiteral("１２");
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("١٢");
        QTest::newRow("tab before") << QStringLiteral("\t12");
        QTest::newRow("escape") << QStringLiteral("1\x1b"
                                                  "2");
        QTest::newRow("bell after") << QStringLiteral("12\a");
        QTest::newRow("full length") << QString(32767, QLatin1Char('1'));
        QTest::newRow("longer than the field") << QString(40000, QLatin1Char('7'));
    }
    void textThatIsNoNumberChangesNothing() {
        QFETCH(QString, text);
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key_Return);
        d.answerRight();
        d.answerWrong();
        const QString task = f.Lb3->text() + "+" + f.Lb5->text();
        QGuiApplication::clipboard()->setText(text);
        d.press(Qt::Key_A, Qt::ControlModifier);
        d.press(Qt::Key_V, Qt::ControlModifier);
        const QString inField = f.Edit1->text();
        QVERIFY(!inField.isEmpty() || text.isEmpty());
        QVERIFY(inField.size() <= f.Edit1->maxLength());
        d.press(Qt::Key_Return);
        QCOMPARE(d.boxes.take(), QStringList{"'" + inField + "' ist kein gültiger Integerwert"});
        QCOMPARE(f.Edit1->text(), inField);
        QCOMPARE(f.Edit1->FontColor(), QColor(255, 0, 0));
        QCOMPARE(f.Edit2->text(), QStringLiteral("1"));
        QCOMPARE(f.State().richtige(), 1);
        QCOMPARE(f.Lb3->text() + "+" + f.Lb5->text(), task);
        EXPECT_SCREEN(d, Screen::Task);
        // And the child simply goes on.
        d.press(Qt::Key_A, Qt::ControlModifier);
        d.answerRight();
        QCOMPARE(f.Edit2->text(), QStringLiteral("2"));
    }

    // A click into the field over the "?" of a new task leaves the "?"
    // selected, so the sum typed next replaces it instead of following it.
    void aClickOnTheQuestionMarkKeepsItSelected_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("twice");
        QTest::newRow("left edge") << 4 << false;
        QTest::newRow("middle") << 24 << false;
        QTest::newRow("right edge") << 44 << false;
        QTest::newRow("double click") << 24 << true;
    }
    void aClickOnTheQuestionMarkKeepsItSelected() {
        QFETCH(int, x);
        QFETCH(bool, twice);
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key_Return);
        const QPoint at(x, f.Edit1->height() / 2);
        QTest::mouseClick(f.Edit1, Qt::LeftButton, Qt::NoModifier, at);
        if (twice) {
            QTest::mouseDClick(f.Edit1, Qt::LeftButton, Qt::NoModifier, at);
        }
        QCOMPARE(f.Edit1->selectedText(), QStringLiteral("?"));
        d.answerRight();
        QCOMPARE(d.boxes.take(), QStringList());
        QCOMPARE(f.Edit2->text(), QStringLiteral("1"));
    }

    // Once the child has typed, a click places the cursor as in any field.
    void aClickAfterTypingPlacesTheCursor() {
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key_Return);
        d.type(QStringLiteral("2"));
        QTest::mouseClick(f.Edit1, Qt::LeftButton, Qt::NoModifier,
                          QPoint(3, f.Edit1->height() / 2));
        d.boxes.settle();
        QCOMPARE(f.Edit1->selectedText(), QString());
        QCOMPARE(f.Edit1->cursorPosition(), 0);
        d.type(QStringLiteral("1"));
        QCOMPARE(f.Edit1->text(), QStringLiteral("12"));
    }

    void theFieldsMenuSpeaksGerman() {
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key_Return);
        const QPoint at(10, 10);
        QContextMenuEvent open(QContextMenuEvent::Mouse, at, f.Edit1->mapToGlobal(at));
        QApplication::sendEvent(f.Edit1, &open);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                entries << action->text().section(QLatin1Char('\t'), 0, 0);
            }
        }
        menu->close();
        QCOMPARE(entries, (QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden",
                                       "&Kopieren", "Einf&ügen", "Löschen", "Alles auswählen"}));
    }
};

QTEST_MAIN(AnswerTest)
#include "AnswerTest.moc"
