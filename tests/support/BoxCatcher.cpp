// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoxCatcher.h"

#include "GeneralErrorHandler.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <algorithm>

namespace {
QtMessageHandler passedOn = nullptr;

// The offscreen platform cannot hand a window's size limits on and says so
// each time a message box fixes its size; that tells nothing of the program.
void withoutSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text == QLatin1String("This plugin does not support propagateSizeHints()")) {
        return;
    }
    if (passedOn != nullptr) {
        passedOn(type, context, text);
    }
}
} // namespace

BoxCatcher::BoxCatcher() {
    // After the test framework's own handler, which it hands everything else.
    static const bool filtered = (passedOn = qInstallMessageHandler(withoutSizeHintNotes), true);
    Q_UNUSED(filtered);
    // Every box as it is shown, counted with those still open beside it.
    QCoreApplication::instance()->installEventFilter(this);
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, &BoxCatcher::closeModal);
    timer_.start();
}

bool BoxCatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) != nullptr) {
        int open = 0;
        for (const QWidget* top : QApplication::topLevelWidgets()) {
            open += qobject_cast<const QMessageBox*>(top) != nullptr && top->isVisible();
        }
        mostAtOnce = std::max(mostAtOnce, open);
    }
    return false;
}

void BoxCatcher::closeModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        texts << box->text();
        icons << box->icon();
        titles << box->windowTitle();
    } else {
        texts << QStringLiteral("<not a message box>");
        icons << QMessageBox::NoIcon;
        titles << modal->windowTitle();
    }
    if (answer) {
        answer(modal);
    } else {
        modal->close();
    }
}

void BoxCatcher::settle() {
    // A box is posted to the event loop; a turn of it shows the box, and
    // the timer closes it on a later turn. Posted events of the last action
    // are delivered first, whether or not they lead to a box.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QTRY_VERIFY(GeneralErrorHandler::idle() && QApplication::activeModalWidget() == nullptr);
    // A child answers the box it sees; a second one at the same time would
    // stand behind or on top of it.
    QVERIFY2(mostAtOnce <= 1, qPrintable(QStringLiteral("%1 boxes at once").arg(mostAtOnce)));
}

QStringList BoxCatcher::take() {
    settle();
    QStringList seen = texts;
    texts.clear();
    icons.clear();
    titles.clear();
    return seen;
}
