// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowDriver.h"

#include <QAccessible>
#include <QScopeGuard>
#include <QTest>

namespace {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// What the window announces, in order.
QStringList announced;
// Qt takes a plain function pointer as update handler, so nothing can be captured and the messages
// go into a list at namespace scope. Every accessibility event passes through here; the type is
// tested first because only an Announcement event may be cast to the class that carries a message.
void noteAnnouncement(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Announcement) {
        announced << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
    }
}
#endif

// An element without an accessible interface yields a marker text, so the comparison fails with a
// readable message instead of dereferencing null.
QString said(QWidget* element, QAccessible::Text what) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(element);
    return face != nullptr ? face->text(what) : QStringLiteral("<not accessible>");
}
} // namespace

// What a screen reader finds: German names for every element, the task as
// one sentence, and what the picture shows.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyElementHasAGermanName() {
        WindowDriver d;
        ExerciseWindow& window = d.window();
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        const std::pair<const char*, const char*> names[] = {
            {"Image1", "Bild"},
            {"Label1", "Richtige"},
            {"Label2", "Wie viele innen, wie viele außen?"},
            {"Lb4", "+"},
            {"Lb6", "="},
            {"Edit1", "Antwort"},
            {"BtStart", "Start"},
            {"BtStop", "Stop"},
            {"Edit2", "Richtige"},
            {"RadioGroup1", "Ausgangsmenge"}};
        for (const auto& [objectName, name] : names) {
            auto* element = window.findChild<QWidget*>(QLatin1String(objectName));
            QVERIFY2(element != nullptr, objectName);
            // The expected names hold non-ASCII letters such as "ß" and must be decoded as UTF-8;
            // the object names are plain ASCII, for which Latin-1 is enough.
            QCOMPARE(said(element, QAccessible::Name), QString::fromUtf8(name));
        }
        QCOMPARE(said(e.motto, QAccessible::Name), e.motto->text());
        QCOMPARE(said(e.levelChoice->item(5), QAccessible::Name), QStringLiteral("8, 9"));
        // The fifth right answer leads to the reward screen, where the same button goes by another
        // name.
        for (int n = 0; n < 5; ++n) {
            d.answerRight();
        }
        QCOMPARE(said(e.startButton, QAccessible::Name), QStringLiteral("Weiter"));
    }

    void theTaskReadsAsOneSentenceRenewedWithEachTask() {
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.chooseLevel(8);
        d.click(e.startButton);
        // Four rounds stay below the fifth right answer, which would bring a reward in place of
        // the next task.
        for (int n = 0; n < 4; ++n) {
            QCOMPARE(said(e.answerField, QAccessible::Description),
                     QStringLiteral("%1 plus %2 gleich")
                         .arg(e.firstAddend->text(), e.secondAddend->text()));
            d.answerRight();
        }
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // What changes as the child plays is said as it happens: the first
    // task, a wrong answer with the task again, a right one with the count
    // and the next task, a reward, the cup. (Qt before 6.8 has no
    // announcements.)
    void eachChangeIsAnnouncedAsItHappens() {
        WindowDriver d;
        const WindowElements& e = d.elements();
        // Reads the labels anew at each call, so after a right answer it gives the task that
        // followed, not the one just solved.
        const auto task = [&e] {
            return QStringLiteral("%1 plus %2 gleich")
                .arg(e.firstAddend->text(), e.secondAddend->text());
        };
        QAccessible::installUpdateHandler(noteAnnouncement);
        // The handler is global to the process, and a failing QCOMPARE returns at once; the guard
        // removes it on that way out too.
        const auto restore = qScopeGuard([] { QAccessible::installUpdateHandler(nullptr); });
        // Emptied so that the next comparison can take the whole list: starting must announce the
        // task once and nothing else.
        announced.clear();
        d.press(Qt::Key_Return);
        QCOMPARE(announced, QStringList{task()});
        d.answerWrong();
        QCOMPARE(announced.last(), QStringLiteral("Noch einmal: ") + task());
        for (int n = 1; n <= 25; ++n) {
            d.answerRight();
            // 25 is also a multiple of 5, so it is tested first. For n = 5 the text ends in
            // "Belohnung für 5 richtige Antworten", for n = 6 in the next task.
            const QString expected =
                n == 25      ? QStringLiteral("Pokal für 25 richtige Antworten")
                : n % 5 == 0 ? QStringLiteral("Belohnung für %1 richtige Antworten").arg(n)
                             : task();
            QCOMPARE(announced.last(),
                     QStringLiteral("Richtig. Richtige: %1. %2").arg(n).arg(expected));
            if (n % 5 == 0 && n < 25) {
                d.click(e.startButton);
                QCOMPARE(announced.last(), task());
            }
        }
    }
#endif

    void thePictureSaysWhatItShows() {
        WindowDriver d;
        const WindowElements& e = d.elements();
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(e.picture);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(said(e.picture, QAccessible::Description), QStringLiteral("Startbild"));
        d.press(Qt::Key_Return);
        for (int n = 1; n <= 25; ++n) {
            // No level is picked here, so each task comes from the preselected one, whose picture
            // shows 9 counters whatever the addends are.
            if (e.answerField->isVisible()) {
                QCOMPARE(said(e.picture, QAccessible::Description),
                         QStringLiteral("9 Plättchen im Zehnerfeld"));
            }
            d.answerRight();
            if (n == 25) {
                QCOMPARE(said(e.picture, QAccessible::Description),
                         QStringLiteral("Pokal für 25 richtige Antworten"));
            } else if (n % 5 == 0) {
                QCOMPARE(said(e.picture, QAccessible::Description),
                         QStringLiteral("Belohnung für %1 richtige Antworten").arg(n));
                // Leaves the reward for the next task, so that the following round has an answer
                // field to type into.
                d.click(e.startButton);
            }
        }
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
