// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen of a web page: the page frames the window, scales it to fit
// and tells the program of files it fetched later and of a changed ratio.

#include "Screen.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <emscripten.h>
#include <utility>
#include <vector>

namespace {
// Keeps the window at the top left of the page's screen, which the page
// moves as it centres it, and tells the page the window's size, now and
// whenever it changes (the pad for a touch screen widens it), so the
// page's screen always fits it.
class PageScreen : public QObject {
public:
    explicit PageScreen(QWidget& window) : QObject(&window), window_(window) {
        if (QScreen* screen = window.screen()) {
            connect(screen, &QScreen::geometryChanged, this, [this] { keepAtTopLeft(); });
        }
    }

    void tell() const {
        // clang-format off
        EM_ASM(
            {
                if (typeof additionWindowSize === 'function') {
                    additionWindowSize($0, $1);
                }
            },
            window_.width(), window_.height());
        // clang-format on
    }

    void keepAtTopLeft() {
        if (const QScreen* screen = window_.screen()) {
            const QPoint topLeft = screen->geometry().topLeft();
            if (window_.pos() != topLeft) {
                window_.move(topLeft);
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            tell();
        } else if (event->type() == QEvent::Move) {
            keepAtTopLeft();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
};
} // namespace

void Screen::showWindow(QWidget& window) {
    // The page is the window's frame: no title bar of Qt's own inside it.
    window.setWindowFlag(Qt::FramelessWindowHint);
    auto* page = new PageScreen(window);
    window.installEventFilter(page);
    page->keepAtTopLeft();
    page->tell();
    // Qt's browser platform activates the window as it makes it, before its
    // elements are shown, and so hands the focus to the first one Tab
    // reaches: it goes back to where the program put it.
    QWidget* const focus = window.focusWidget();
    // Shown as laid out: a plain show() would fill the page's screen, as Qt
    // shows a page's windows full screen.
    window.showNormal();
    if (focus != nullptr && window.focusWidget() != focus) {
        focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}

std::optional<bool> Screen::touchScreenPresent() {
    // What the browser says of the device: a finger or pen among its
    // pointers.
    // clang-format off
    return EM_ASM_INT({
        return navigator.maxTouchPoints > 0 ||
               (typeof matchMedia === 'function' && matchMedia('(any-pointer: coarse)').matches);
    }) != 0;
    // clang-format on
}

bool Screen::windowMustFitScreen() {
    // The page scales the whole window down where the device is smaller.
    return false;
}

namespace {
struct Arrival {
    QPointer<QObject> receiver;
    std::function<void()> arrived;
};

std::vector<Arrival>& arrivals() {
    static std::vector<Arrival> waiting;
    return waiting;
}
} // namespace

void Screen::whenFilesArrive(QObject& receiver, std::function<void()> arrived) {
    arrivals().push_back({&receiver, std::move(arrived)});
}

// Called by the page once it has put files into the program's files after
// the start. The page calls from its own step, not from Qt's: the
// receivers hear of it in Qt's event loop.
extern "C" EMSCRIPTEN_KEEPALIVE void addition_files_arrived() {
    for (const Arrival& arrival : arrivals()) {
        if (arrival.receiver) {
            QMetaObject::invokeMethod(arrival.receiver.data(), arrival.arrived,
                                      Qt::QueuedConnection);
        }
    }
}

// Called by the page when the screen's ratio has changed (the browser's
// zoom, another monitor). Qt's browser platform sizes a window's canvas
// only with the window's geometry and keeps the ratio it last took: each
// window gets its canvas at the new ratio and is drawn anew at it, in Qt's
// event loop.
extern "C" EMSCRIPTEN_KEEPALIVE void addition_ratio_changed() {
    QMetaObject::invokeMethod(
        qApp,
        [] {
            for (QWindow* window : QGuiApplication::topLevelWindows()) {
                if (QPlatformWindow* platform = window->handle()) {
                    platform->setGeometry(platform->geometry());
                    QWindowSystemInterface::handleWindowDevicePixelRatioChanged<
                        QWindowSystemInterface::SynchronousDelivery>(window);
                }
            }
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                widget->update();
            }
        },
        Qt::QueuedConnection);
}
