// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormDriver.h"

#include <QApplication>
#include <QTest>

// Plays the window as a person would, with keys and mouse clicks sent through QTest, and reads
// back what it shows. Methods that send input call boxes.settle() before they return, and key
// input first makes sure that the window is active. Answers are worked out from the addends on
// screen, while expectScreen compares the visible elements, the picture box and the button's
// caption with fixed values for each screen.
FormDriver::FormDriver(std::unique_ptr<RandomSource> random)
    : form_(std::make_unique<TForm1>(std::move(random))) {
    form_->show();
    boxes.settle();
    ensureActive();
}

void FormDriver::ensureActive() {
    // A closed message box hands the activation back on a desktop; the
    // offscreen platform has no window manager to do it.
    if (form_->isActiveWindow()) {
        return;
    }
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_.get())) {
        qFatal("the window did not become active");
    }
}

void FormDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    ensureActive();
    // The key goes to the native window, not to a chosen widget, so Qt passes it on to whichever
    // element has the focus.
    QTest::keyClick(form_->windowHandle(), key, modifiers);
    boxes.settle();
}

void FormDriver::type(const QString& text) {
    ensureActive();
    for (const QChar c : text) {
        // toLatin1() gives 0 for a character outside Latin-1, so the text must keep to that range,
        // as digits and "?" do.
        QTest::keyClick(form_->windowHandle(), c.toLatin1());
    }
    boxes.settle();
}

void FormDriver::click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
    boxes.settle();
}

void FormDriver::chooseLevel(int index) {
    QRadioButton* item = form_->RadioGroup1->Item(index);
    // Aims near the left edge, at the round indicator: a radio button ignores clicks beyond its
    // label, where the centre of a wide item may lie.
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(8, item->height() / 2));
    boxes.settle();
}

int FormDriver::shownSum() const {
    bool ok1 = false;
    bool ok2 = false;
    const int sum = form_->Lb3->text().toInt(&ok1) + form_->Lb5->text().toInt(&ok2);
    // toInt() returns 0 for unreadable text; only the flags tell that from a real addend of 0.
    if (!ok1 || !ok2) {
        qFatal("no task on screen");
    }
    return sum;
}

void FormDriver::answerRight() {
    type(QString::number(shownSum()));
    press(Qt::Key_Return);
}

void FormDriver::answerWrong() {
    // One too many is still a number, so it is judged wrong and not reported as invalid: for 4 + 5
    // it types 10.
    type(QString::number(shownSum() + 1));
    press(Qt::Key_Return);
}

QSet<QString> FormDriver::visible() const {
    QSet<QString> names;
    // Direct children only: the radio buttons inside RadioGroup1 are left out, and the expected
    // sets name just the group.
    for (const QWidget* element : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (element->isVisible()) {
            names.insert(element->objectName());
        }
    }
    return names;
}

void expectScreen(FormDriver& driver, Screen screen) {
    TForm1& f = driver.form();
    const QSet<QString> task{"Image1", "Label3", "Label1", "Label2", "Lb3",   "Lb4",
                             "Lb5",    "Lb6",    "Edit1",  "Edit2",  "BtStop"};
    QSet<QString> expected;
    // The layout's own numbers, not the program's: a wrong box size in the
    // program must show here.
    const QSize large(400, 220);
    const QSize small(300, 145);
    QSize box = large;
    QString button = QStringLiteral("Start");
    switch (screen) {
    case Screen::Start:
        expected = {"Image1", "Label3", "BtStart", "RadioGroup1"};
        break;
    case Screen::StartAfterStop:
        expected = {"Image1", "Label3", "BtStart", "RadioGroup1", "Label2"};
        break;
    case Screen::Task:
        expected = task;
        box = small;
        // BtStart is hidden during a task, so either caption passes; the check at the end splits
        // this text at the bar.
        button = QStringLiteral("Weiter|Start");
        break;
    case Screen::Reward:
        expected = {"Image1", "Label3", "BtStart", "BtStop", "Label1", "Label2", "Edit2"};
        button = QStringLiteral("Weiter");
        break;
    case Screen::Final:
        expected = {"Image1", "Label3", "BtStart"};
        break;
    }
    QCOMPARE(driver.visible(), expected);
    QCOMPARE(f.Image1->size(), box);
    QCOMPARE(f.Image1->pos(), QPoint(16, 48));
    QVERIFY2(button.split('|').contains(f.BtStart->text()), qPrintable(f.BtStart->text()));
}
