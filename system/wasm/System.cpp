// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser's side: the program's files are those the page fetched into
// its memory, its standard streams are the browser's console, and no one
// sends it signals.

#include "System.h"

#include "Reason.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <cerrno>
#include <cstdio>
#include <emscripten.h>
#include <utility>
#include <vector>

void System::secureStandardStreams() {
    // The console is always there and never goes away; a page has no
    // signals, so there is nothing to guard against.
}

QString System::reasonFor(int error) {
    // The browser's C library knows only English texts.
    switch (error) {
    case ENOENT:
        return QStringLiteral("Datei oder Verzeichnis nicht gefunden");
    case EACCES:
    case EPERM:
        return QStringLiteral("Keine Berechtigung");
    case EISDIR:
        return QStringLiteral("Ist ein Verzeichnis");
    case ENOTDIR:
        return QStringLiteral("Ist kein Verzeichnis");
    case ENAMETOOLONG:
        return QStringLiteral("Der Dateiname ist zu lang");
    case ELOOP:
        return QStringLiteral("Zu viele Ebenen aus symbolischen Verknüpfungen");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Zu viele offene Dateien");
    case ENOMEM:
        return QStringLiteral("Nicht genügend Hauptspeicher verfügbar");
    case EIO:
        return QStringLiteral("Eingabe-/Ausgabefehler");
    default:
        return QStringLiteral("Unbekannter Fehler %1").arg(error);
    }
}

QString System::currentFolder() {
    return QDir::currentPath();
}

bool System::writeText(std::FILE* stream, std::string_view text) {
    const bool whole = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return std::fflush(stream) == 0 && whole;
}

void System::reportFatal(const QString& message) {
    const QByteArray text = message.toUtf8();
    writeText(stderr, (text + '\n').toStdString());
    // The child sees the page, not the console: the page shows the text in
    // place of the program, as text, never as markup.
    // clang-format off
    EM_ASM(
        {
            if (typeof additionFatal === 'function') {
                additionFatal(UTF8ToString($0));
            }
        },
        text.constData());
    // clang-format on
}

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

void System::showWindow(QWidget& window) {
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

std::optional<QString> System::displayFailure() {
    // The page is the display; Qt finds it or the page says why it cannot start.
    return std::nullopt;
}

std::optional<std::string> System::machineChoice(std::string_view) {
    // The page's address carries the teacher's choices.
    return std::nullopt;
}

std::optional<bool> System::touchScreenPresent() {
    // What the browser says of the device: a finger or pen among its
    // pointers.
    // clang-format off
    return EM_ASM_INT({
        return navigator.maxTouchPoints > 0 ||
               (typeof matchMedia === 'function' && matchMedia('(any-pointer: coarse)').matches);
    }) != 0;
    // clang-format on
}

bool System::windowMustFitScreen() {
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

void System::whenFilesArrive(QObject& receiver, std::function<void()> arrived) {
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
