// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TouchWatch.h"

#include "Screen.h"

#include <QCoreApplication>
#include <QInputDevice>
#include <QMouseEvent>

namespace {
bool fromTouchScreen(const QInputDevice* device) {
    return device != nullptr && device->type() == QInputDevice::DeviceType::TouchScreen;
}
} // namespace

bool TouchWatch::touchScreenPresent() {
    if (const std::optional<bool> known = Screen::touchScreenPresent()) {
        return *known;
    }
    const QList<const QInputDevice*> devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(), fromTouchScreen);
}

TouchWatch::TouchWatch(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool TouchWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
        touching_ = true;
        break;
    // A system may hand a tap on as a mouse press only, naming the screen
    // it came from.
    case QEvent::MouseButtonPress:
        touching_ = touching_ || fromTouchScreen(static_cast<QMouseEvent*>(event)->device());
        break;
    // The pad widens the window, which may then move on the screen: made
    // at the press, it would pull what the finger pressed away before the
    // finger lifts, and the tap would press nothing. The mouse release Qt
    // makes of a touch's end comes after the end itself, so the pad waits
    // until both are handled.
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::MouseButtonRelease:
        if (touching_) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &TouchWatch::touched, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
