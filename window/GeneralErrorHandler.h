// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>

#include <exception>
#include <functional>

// The application's one place for failures: every event handler runs
// through guard(), so no exception reaches Qt's event loop, and each failure
// is shown in an error message box once the handler has finished.
class GeneralErrorHandler : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kTitle = "Fehler";

    // Runs `handler`; whatever it throws is reported, never passed on.
    static void guard(const std::function<void()>& handler);
    // A failure's box, with its error's own message.
    static void report(const std::exception& error);
    // No failure waits to be shown and no box is open.
    static bool idle();
    // The boxes' buttons as large as a fingertip needs.
    static void setTouchTargets(bool on);
    // Told each error as it is reported, before its box shows (nothing for
    // a failure that is no std::exception): a voice says it in a child's
    // words.
    static void whenReported(std::function<void(const std::exception*)> told);

private:
    GeneralErrorHandler() = default;
    static GeneralErrorHandler& instance();
    // `error`, where there is one, is what the message came from.
    static void report(const QString& message, const std::exception* error);
    void showPending();

    QStringList pending_;
    bool scheduled_ = false;
    bool showing_ = false;
    bool touchTargets_ = false;
    std::function<void(const std::exception*)> told_;
};
