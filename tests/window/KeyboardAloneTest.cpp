// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window on an X server with no window manager, as in a kiosk or
// after the window manager has crashed, played with the keyboard alone. Such
// a window is never made active; keys reach it only because the pointer
// rests on it. The keys come from the X server itself (xdotool), held keys
// repeat as the server repeats them.

#include "AppSetup.h"
#include "BoxCatcher.h"
#include "ExerciseWindow.h"
#include "WindowElements.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>

namespace {

// Counts what arrives from the keyboard, to know when the keys sent so far
// have all been handled and that a held key really repeated.
class KeyWatch : public QObject {
public:
    // A key without meaning anywhere in the program.
    static constexpr int kMarker = Qt::Key_F12;
    int markers = 0;
    int repeats = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Each key passes the window first and then its receiver: counted once.
        if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == kMarker) {
                ++markers;
            } else if (key->isAutoRepeat()) {
                ++repeats;
            }
        }
        return false;
    }
};

class Keyboard {
public:
    explicit Keyboard(ExerciseWindow& window) : window_(window), elements_(window) {
        QApplication::instance()->installEventFilter(&watch_);
    }
    ~Keyboard() { QApplication::instance()->removeEventFilter(&watch_); }

    void pointAtWindow() {
        xdotool({"mousemove", "--window", QString::number(window_.windowHandle()->winId()), "300",
                 "200"});
    }
    void key(const QString& name) { xdotool({"key", name}); }
    void type(const QString& text) { xdotool({"type", text}); }
    void hold(const QString& name, const QString& seconds) {
        run(QStringLiteral("sh"),
            {QStringLiteral("-c"),
             QStringLiteral("xdotool keydown %1; sleep %2; xdotool keyup %1").arg(name, seconds)});
    }
    void typeRightAnswer() {
        type(QString::number(elements_.firstAddend->text().toInt() +
                             elements_.secondAddend->text().toInt()));
    }
    void answerRight() {
        typeRightAnswer();
        key(QStringLiteral("Return"));
    }
    int repeats() const { return watch_.repeats; }

    BoxCatcher boxes;

private:
    void xdotool(const QStringList& arguments) { run(QStringLiteral("xdotool"), arguments); }
    void run(const QString& program, const QStringList& arguments) {
        QCOMPARE(QProcess::execute(program, arguments), 0);
        // Everything sent before the marker has been handled once it arrives.
        const int before = watch_.markers;
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {"key", "F12"}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(watch_.markers > before, 10000);
        boxes.settle();
    }

    ExerciseWindow& window_;
    const WindowElements elements_;
    KeyWatch watch_;
};

} // namespace

class KeyboardAloneTest : public QObject {
    Q_OBJECT
private slots:
    // Each test begins with the pointer on the window and a first Enter,
    // which presses Start.
    void init() {
        AppSetup::apply();
        window_ = std::make_unique<ExerciseWindow>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        elements_ = std::make_unique<WindowElements>(*window_);
        keys_ = std::make_unique<Keyboard>(*window_);
        keys_->pointAtWindow();
        keys_->key(QStringLiteral("Return"));
    }
    void cleanup() {
        keys_.reset();
        elements_.reset();
        window_.reset();
    }

    // Enter on the reward and final screens, and digits typed there, count
    // nothing and raise no box; Weiter and Start are reached with Tab.
    void onlyTheShownFieldTakesAnswers() {
        ExerciseWindow& f = *window_;
        const WindowElements& e = *elements_;
        Keyboard& keys = *keys_;
        QVERIFY2(!f.isActiveWindow(), "a window manager made the window active");
        QVERIFY(e.answerField->isVisible());
        for (int n = 1; n <= 25; ++n) {
            keys.answerRight();
            QCOMPARE(e.answerField->isVisible(), n % 5 != 0);
            if (n % 5 != 0) {
                QCOMPARE(e.countField->text(), QString::number(n));
                continue;
            }
            keys.key(QStringLiteral("Return"));
            keys.type(QStringLiteral("1234abc"));
            keys.key(QStringLiteral("Return"));
            QCOMPARE(keys.boxes.take(), QStringList());
            if (n == 25) {
                break;
            }
            QCOMPARE(e.countField->text(), QString::number(n));
            QCOMPARE(f.exercise().correctCount(), n);
            keys.key(QStringLiteral("Tab"));
            keys.key(QStringLiteral("Return"));
            QVERIFY(e.answerField->isVisible());
            QCOMPARE(e.answerField->text(), QStringLiteral("?"));
            QCOMPARE(e.countField->text(), QString::number(n));
        }
        // The cup stays, with nothing counted towards a new series.
        QVERIFY(e.startButton->isVisible());
        QVERIFY(!e.countField->isVisible());
        QCOMPARE(f.exercise().correctCount(), 0);
        keys.key(QStringLiteral("Tab"));
        keys.key(QStringLiteral("Return"));
        QCOMPARE(e.answerField->text(), QStringLiteral("?"));
        QCOMPARE(e.countField->text(), QStringLiteral("0"));
        QCOMPARE(keys.boxes.take(), QStringList());
    }

    // Enter held down after a right answer is that answer, not one to the
    // next task's "?"; a fresh press on "?" is.
    void aHeldEnterAnswersOnce() {
        const WindowElements& e = *elements_;
        Keyboard& keys = *keys_;
        keys.typeRightAnswer();
        keys.hold(QStringLiteral("Return"), QStringLiteral("2"));
        QVERIFY2(keys.repeats() > 0, "the held key did not repeat");
        QCOMPARE(keys.boxes.take(), QStringList());
        QCOMPARE(e.countField->text(), QStringLiteral("1"));
        QCOMPARE(e.answerField->text(), QStringLiteral("?"));
        keys.key(QStringLiteral("Return"));
        QCOMPARE(keys.boxes.take(),
                 QStringList{QStringLiteral("'?' ist kein gültiger Integerwert")});
        QCOMPARE(e.countField->text(), QStringLiteral("1"));
    }

private:
    std::unique_ptr<ExerciseWindow> window_;
    std::unique_ptr<WindowElements> elements_;
    std::unique_ptr<Keyboard> keys_;
};

QTEST_MAIN(KeyboardAloneTest)
#include "KeyboardAloneTest.moc"
