// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TouchWatch.h"

#include "System.h"

#include <QCoreApplication>
#include <QInputDevice>
#include <QMouseEvent>

namespace {
bool fromTouchScreen(const QInputDevice* device) {
    return device != nullptr && device->type() == QInputDevice::DeviceType::TouchScreen;
}
} // namespace

bool TouchWatch::touchScreenPresent() {
    if (const std::optional<bool> known = System::touchScreenPresent()) {
        return *known;
    }
    const QList<const QInputDevice*> devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(), fromTouchScreen);
}

TouchWatch::TouchWatch(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool TouchWatch::eventFilter(QObject* watched, QEvent* event) {
    bool touch = false;
    switch (event->type()) {
    case QEvent::TouchBegin:
        touch = true;
        break;
    // A system may hand a tap on as a mouse press only, naming the screen
    // it came from.
    case QEvent::MouseButtonPress:
        touch = fromTouchScreen(static_cast<QMouseEvent*>(event)->device());
        break;
    default:
        break;
    }
    if (touch) {
        QCoreApplication::instance()->removeEventFilter(this);
        emit touched();
    }
    return QObject::eventFilter(watched, event);
}
