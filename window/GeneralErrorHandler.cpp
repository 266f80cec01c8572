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
#include <memory>

GeneralErrorHandler& GeneralErrorHandler::instance() {
    static GeneralErrorHandler handler;
    return handler;
}

void GeneralErrorHandler::guard(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        report(e);
    } catch (...) {
        report(QStringLiteral("Unbekannter Fehler"), nullptr);
    }
}

void GeneralErrorHandler::whenReported(std::function<void(const std::exception*)> told) {
    instance().told_ = std::move(told);
}

void GeneralErrorHandler::report(const std::exception& error) {
    report(QString::fromStdString(error.what()), &error);
}

void GeneralErrorHandler::report(const QString& message, const std::exception* error) {
    GeneralErrorHandler& self = instance();
    if (self.told_) {
        self.told_(error);
    }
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
// has made that window the active one. A box just closed may still count as
// the active window until the window system says otherwise; the next box
// must not belong to it, or it would go when that one is deleted.
QWidget* owner() {
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active->isVisible() && qobject_cast<QMessageBox*>(active) == nullptr) {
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
    // The next box once this one is gone: answered, or taken away unanswered
    // with a window it belonged to. Either way no later failure waits
    // forever behind it.
    auto gone = [this, done = std::make_shared<bool>(false)] {
        if (*done) {
            return;
        }
        *done = true;
        if (pending_.isEmpty()) {
            showing_ = false;
            return;
        }
        scheduled_ = true;
        QTimer::singleShot(0, this, [this] { showPending(); });
    };
    connect(box, &QMessageBox::finished, this, gone);
    connect(box, &QObject::destroyed, this, gone);
    box->show();
}
