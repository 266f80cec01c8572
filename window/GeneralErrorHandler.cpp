// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GeneralErrorHandler.h"

#include "Look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <exception>

GeneralErrorHandler& GeneralErrorHandler::instance() {
    static GeneralErrorHandler handler;
    return handler;
}

void GeneralErrorHandler::guard(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        report(QString::fromStdString(e.what()));
    } catch (...) {
        report(QStringLiteral("Unbekannter Fehler"));
    }
}

void GeneralErrorHandler::report(const QString& message) {
    GeneralErrorHandler& self = instance();
    self.pending_.append(message);
    // The box waits until the event loop runs again: the handler that failed
    // finishes first, and the window behind the box is never half changed.
    if (!self.scheduled_ && !self.showing_) {
        self.scheduled_ = true;
        QTimer::singleShot(0, &self, [&self] { self.showPending(); });
    }
}

void GeneralErrorHandler::setTouchTargets(bool on) {
    instance().touchTargets_ = on;
}

bool GeneralErrorHandler::idle() {
    const GeneralErrorHandler& self = instance();
    return self.pending_.isEmpty() && !self.scheduled_ && !self.showing_;
}

namespace {
// The box belongs over the program's window even where no window manager
// has made that window the active one.
QWidget* owner() {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && qobject_cast<QMessageBox*>(top) == nullptr) {
            return top;
        }
    }
    return nullptr;
}
} // namespace

void GeneralErrorHandler::showPending() {
    scheduled_ = false;
    if (pending_.isEmpty()) {
        showing_ = false;
        return;
    }
    showing_ = true;
    // One box after another, never one on top of the other. The box is
    // modal without an event loop of its own: a loop inside a handler is
    // what a browser page cannot run, and nothing here waits for the answer.
    auto* box = new QMessageBox(QMessageBox::Critical, QString::fromUtf8(kTitle),
                                pending_.takeFirst(), QMessageBox::Ok, owner());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    if (touchTargets_) {
        for (QAbstractButton* button : box->buttons()) {
            button->setMinimumSize(Look::kTouchTarget, Look::kTouchTarget);
        }
    }
    connect(box, &QMessageBox::finished, this, [this] {
        if (pending_.isEmpty()) {
            showing_ = false;
            return;
        }
        // The next box once this one is gone.
        scheduled_ = true;
        QTimer::singleShot(0, this, [this] { showPending(); });
    });
    box->show();
}
