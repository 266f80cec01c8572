// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QThread>

// Whatever lands in the answer field, typed or pasted, either counts as a
// number or is reported with the exact text and changes nothing.
class AnswerTest : public QObject {
    Q_OBJECT
private slots:
    // Two presses handled in one pass of the event loop fail twice: both
    // boxes are shown, one after the other, before the child goes on.
    void twoFailuresAtOnceShowTwoBoxes() {
        WindowDriver d;
        ExerciseWindow& window = d.window();
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        // Enter as the window system sends it: a carriage return.
        for (int press = 0; press < 2; ++press) {
            QCoreApplication::postEvent(window.windowHandle(),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                      Qt::NoModifier, QStringLiteral("\r")));
        }
        QCOMPARE(d.boxes.take(),
                 QStringList(2, QStringLiteral("'?' ist kein gültiger Integerwert")));
        d.answerRight();
        QCOMPARE(d.boxes.take(), QStringList());
        QCOMPARE(e.countField->text(), QStringLiteral("1"));
    }

    // Enter hammered on "?": three failures in one pass of the event loop
    // are three boxes, one after another, never two at once.
    void threeFailuresAtOnceShowOneBoxAtATime() {
        WindowDriver d;
        d.press(Qt::Key_Return);
        for (int press = 0; press < 3; ++press) {
            QCoreApplication::postEvent(d.window().windowHandle(),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                      Qt::NoModifier, QStringLiteral("\r")));
        }
        QCOMPARE(d.boxes.take(),
                 QStringList(3, QStringLiteral("'?' ist kein gültiger Integerwert")));
        QCOMPARE(d.boxes.mostAtOnce, 1);
    }

    // A box that goes without an answer, taken away with a window it
    // belonged to, holds up no later box: the next one still comes.
    void aBoxGoneUnansweredHoldsUpNoOther() {
        WindowDriver d;
        d.boxes.answer = [](QWidget* box) { delete box; };
        d.press(Qt::Key_Return);
        for (int press = 0; press < 2; ++press) {
            QCoreApplication::postEvent(d.window().windowHandle(),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                      Qt::NoModifier, QStringLiteral("\r")));
        }
        QCOMPARE(d.boxes.take(),
                 QStringList(2, QStringLiteral("'?' ist kein gültiger Integerwert")));
        d.boxes.answer = nullptr;
        d.answerRight();
        QCOMPARE(d.boxes.take(), QStringList());
        QCOMPARE(d.elements().countField->text(), QStringLiteral("1"));
    }

    // Failures of one pass of the event loop are shown in the order they
    // came: Enter on "?", delete, Enter on the emptied field.
    void boxesComeInTheOrderOfTheirFailures() {
        WindowDriver d;
        d.press(Qt::Key_Return);
        for (const auto& [key, text] : {std::pair{Qt::Key_Return, QStringLiteral("\r")},
                                        std::pair{Qt::Key_Backspace, QString()},
                                        std::pair{Qt::Key_Return, QStringLiteral("\r")}}) {
            QCoreApplication::postEvent(d.window().windowHandle(),
                                        new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
        }
        QCOMPARE(d.boxes.take(), (QStringList{QStringLiteral("'?' ist kein gültiger Integerwert"),
                                              QStringLiteral("'' ist kein gültiger Integerwert")}));
    }

    // The box runs no event loop of its own, which a browser page cannot:
    // while it is open, the program's own loop goes on turning.
    void theBoxRunsNoLoopOfItsOwn() {
        WindowDriver d;
        int levelWhileOpen = -1;
        d.boxes.answer = [&levelWhileOpen](QWidget* box) {
            levelWhileOpen = QThread::currentThread()->loopLevel();
            box->close();
        };
        d.press(Qt::Key_Return);
        d.press(Qt::Key_Return);
        QCOMPARE(d.boxes.take(), QStringList(QStringLiteral("'?' ist kein gültiger Integerwert")));
        QCOMPARE(levelWhileOpen, 0);
        d.answerRight();
        QCOMPARE(d.elements().countField->text(), QStringLiteral("1"));
    }

    void textThatIsNoNumberChangesNothing_data() {
        QTest::addColumn<QString>("text");
        // Which texts are numbers is the core's table; these rows are what
        // the field itself holds: its own "?", nothing, digits that are no
        // ASCII, control characters, and more than the field takes.
        QTest::newRow("?") << QStringLiteral("?");
        QTest::newRow("empty") << QString();
        QTest::newRow("fullwidth digits") << QStringLiteral("１２");
        QTest::newRow("escape") << QStringLiteral("1\x1b"
                                                  "2");
        QTest::newRow("bell after") << QStringLiteral("12\a");
        QTest::newRow("full length") << QString(32767, QLatin1Char('1'));
        QTest::newRow("longer than the field") << QString(40000, QLatin1Char('7'));
    }
    void textThatIsNoNumberChangesNothing() {
        QFETCH(QString, text);
        WindowDriver d;
        ExerciseWindow& window = d.window();
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        d.answerRight();
        d.answerWrong();
        const QString task = e.firstAddend->text() + "+" + e.secondAddend->text();
        QGuiApplication::clipboard()->setText(text);
        d.press(Qt::Key_A, Qt::ControlModifier);
        d.press(Qt::Key_V, Qt::ControlModifier);
        const QString inField = e.answerField->text();
        QVERIFY(!inField.isEmpty() || text.isEmpty());
        QVERIFY(inField.size() <= e.answerField->maxLength());
        d.press(Qt::Key_Return);
        QCOMPARE(d.boxes.take(), QStringList{"'" + inField + "' ist kein gültiger Integerwert"});
        QCOMPARE(e.answerField->text(), inField);
        QCOMPARE(e.answerField->textColor(), QColor(255, 0, 0));
        QCOMPARE(e.countField->text(), QStringLiteral("1"));
        QCOMPARE(window.exercise().correctCount(), 1);
        QCOMPARE(e.firstAddend->text() + "+" + e.secondAddend->text(), task);
        ASSERT_SCREEN(d, Screen::Task);
        // And the child simply goes on.
        d.press(Qt::Key_A, Qt::ControlModifier);
        d.answerRight();
        QCOMPARE(e.countField->text(), QStringLiteral("2"));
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
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        const QPoint at(x, e.answerField->height() / 2);
        QTest::mouseClick(e.answerField, Qt::LeftButton, Qt::NoModifier, at);
        if (twice) {
            QTest::mouseDClick(e.answerField, Qt::LeftButton, Qt::NoModifier, at);
        }
        QCOMPARE(e.answerField->selectedText(), QStringLiteral("?"));
        d.answerRight();
        QCOMPARE(d.boxes.take(), QStringList());
        QCOMPARE(e.countField->text(), QStringLiteral("1"));
    }

    // Whatever reaches the field before the sum, the "?" of a new task is
    // replaced whole: the sum typed next counts, and Enter on what the field
    // then shows is judged on exactly that.
    void theQuestionMarkIsReplacedWhole_data() {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QString>("arrives");
        QTest::addColumn<QString>("field");
        using K = QKeyCombination;
        const QString none;
        QTest::newRow("left") << QList<K>{K(Qt::Key_Left)} << none << "";
        QTest::newRow("right") << QList<K>{K(Qt::Key_Right)} << none << "";
        QTest::newRow("home") << QList<K>{K(Qt::Key_Home)} << none << "";
        QTest::newRow("end") << QList<K>{K(Qt::Key_End)} << none << "";
        QTest::newRow("shift+left") << QList<K>{K(Qt::ShiftModifier, Qt::Key_Left)} << none << "";
        QTest::newRow("end, home, right")
            << QList<K>{K(Qt::Key_End), K(Qt::Key_Home), K(Qt::Key_Right)} << none << "";
        QTest::newRow("ctrl+z") << QList<K>{K(Qt::ControlModifier, Qt::Key_Z)} << none << "";
        QTest::newRow("pasted") << QList<K>{} << "paste:16"
                                << "16";
        QTest::newRow("end, pasted") << QList<K>{K(Qt::Key_End)} << "paste:16"
                                     << "16";
        QTest::newRow("dropped") << QList<K>{} << "drop:16"
                                 << "16";
        QTest::newRow("end, dropped") << QList<K>{K(Qt::Key_End)} << "drop:7"
                                      << "7";
        QTest::newRow("a question mark dropped") << QList<K>{} << "drop:?"
                                                 << "?";
    }
    void theQuestionMarkIsReplacedWhole() {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QString, arrives);
        QFETCH(QString, field);
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        for (const QKeyCombination key : keys) {
            d.press(key.key(), key.keyboardModifiers());
        }
        const QString how = arrives.section(QLatin1Char(':'), 0, 0);
        const QString text = arrives.section(QLatin1Char(':'), 1);
        if (how == QLatin1String("paste")) {
            QGuiApplication::clipboard()->setText(text);
            d.press(Qt::Key_V, Qt::ControlModifier);
        } else if (how == QLatin1String("drop")) {
            d.drop(e.answerField, text, QPoint(e.answerField->width() - 3, 30));
        }
        if (!arrives.isEmpty()) {
            QCOMPARE(e.answerField->text(), field);
            // The child clears what came and goes on.
            d.press(Qt::Key_A, Qt::ControlModifier);
        }
        QCOMPARE(e.answerField->selectedText(), e.answerField->text());
        d.answerRight();
        QCOMPARE(d.boxes.take(), QStringList());
        QCOMPARE(e.countField->text(), QStringLiteral("1"));
        // The next task's "?" is held again; Enter on it alone is the rule's error.
        d.press(Qt::Key_End);
        d.press(Qt::Key_Return);
        QCOMPARE(d.boxes.take(), QStringList{"'?' ist kein gültiger Integerwert"});
    }

    // Undo after the first digit brings the "?" back, held as new.
    void undoBringsBackAHeldQuestionMark() {
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        d.type(QStringLiteral("1"));
        d.press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.answerField->text(), QStringLiteral("?"));
        d.press(Qt::Key_Left);
        d.answerRight();
        QCOMPARE(d.boxes.take(), QStringList());
        QCOMPARE(e.countField->text(), QStringLiteral("1"));
    }

    // Once the child has typed, a click places the cursor as in any field.
    void aClickAfterTypingPlacesTheCursor() {
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        d.type(QStringLiteral("2"));
        QTest::mouseClick(e.answerField, Qt::LeftButton, Qt::NoModifier,
                          QPoint(3, e.answerField->height() / 2));
        d.boxes.settle();
        QCOMPARE(e.answerField->selectedText(), QString());
        QCOMPARE(e.answerField->cursorPosition(), 0);
        d.type(QStringLiteral("1"));
        QCOMPARE(e.answerField->text(), QStringLiteral("12"));
    }

    void theFieldsMenuSpeaksGerman() {
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        const QPoint at(10, 10);
        QContextMenuEvent open(QContextMenuEvent::Mouse, at, e.answerField->mapToGlobal(at));
        QApplication::sendEvent(e.answerField, &open);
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
