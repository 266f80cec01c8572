// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window on an X server with no window manager, as in a kiosk or
// after the window manager has crashed, played with the keyboard alone. Such
// a window is never made active; keys reach it only because the pointer
// rests on it. The keys come from the X server itself (xdotool), held keys
// repeat as the server repeats them.

#include "BoxCatcher.h"
#include "ExerciseWindow.h"
#include "Startup.h"
#include "WindowElements.h"

#include <QApplication>
#include <QClipboard>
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

// Keys and the pointer from the X server. Each action waits until all it
// sent has been handled, and says whether it could; the test stops at the
// first that could not (KEYS).
class Keyboard {
public:
    explicit Keyboard(ExerciseWindow& window) : window_(window), elements_(window) {
        QApplication::instance()->installEventFilter(&watch_);
    }
    ~Keyboard() { QApplication::instance()->removeEventFilter(&watch_); }

    [[nodiscard]] bool pointAt(const QWidget* widget) {
        const QPoint at = widget->mapTo(&window_, widget->rect().center());
        return xdotool({"mousemove", "--window", QString::number(window_.windowHandle()->winId()),
                        QString::number(at.x()), QString::number(at.y())});
    }
    [[nodiscard]] bool pointAtWindow() { return pointAt(&window_); }
    [[nodiscard]] bool click(int button) { return xdotool({"click", QString::number(button)}); }
    [[nodiscard]] bool key(const QString& name) { return xdotool({"key", name}); }
    [[nodiscard]] bool type(const QString& text) { return xdotool({"type", text}); }
    [[nodiscard]] bool hold(const QString& name, const QString& seconds) {
        return run(
            QStringLiteral("sh"),
            {QStringLiteral("-c"),
             QStringLiteral("xdotool keydown %1; sleep %2; xdotool keyup %1").arg(name, seconds)});
    }
    QString rightAnswer() const {
        return QString::number(elements_.firstAddend->text().toInt() +
                               elements_.secondAddend->text().toInt());
    }
    [[nodiscard]] bool typeRightAnswer() { return type(rightAnswer()); }
    [[nodiscard]] bool answerRight() { return typeRightAnswer() && key(QStringLiteral("Return")); }
    int repeats() const { return watch_.repeats; }
    const QString& error() const { return error_; }

    BoxCatcher boxes;

private:
    bool xdotool(const QStringList& arguments) { return run(QStringLiteral("xdotool"), arguments); }
    bool run(const QString& program, const QStringList& arguments) {
        const QString command = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        if (QProcess::execute(program, arguments) != 0) {
            error_ = command + QStringLiteral(" failed");
            return false;
        }
        // Everything sent before the marker has been handled once it arrives.
        const int before = watch_.markers;
        if (QProcess::execute(QStringLiteral("xdotool"), {"key", "F12"}) != 0 ||
            !QTest::qWaitFor([&] { return watch_.markers > before; }, 10000)) {
            error_ = QStringLiteral("what %1 sent was not handled within 10 s").arg(command);
            return false;
        }
        boxes.settle();
        return true;
    }

    ExerciseWindow& window_;
    const WindowElements elements_;
    KeyWatch watch_;
    QString error_;
};

// Stops the calling test when the keys could not be sent or handled.
#define KEYS(keyboard, action) QVERIFY2((keyboard).action, qPrintable((keyboard).error()))

} // namespace

class KeyboardAloneTest : public QObject {
    Q_OBJECT
private slots:
    // Each test begins with the pointer on the window and a first Enter,
    // which presses Start.
    void init() {
        Startup::prepareApplication();
        window_ = std::make_unique<ExerciseWindow>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        elements_ = std::make_unique<WindowElements>(*window_);
        keys_ = std::make_unique<Keyboard>(*window_);
        KEYS(*keys_, pointAtWindow());
        KEYS(*keys_, key(QStringLiteral("Return")));
    }
    void cleanup() {
        keys_.reset();
        elements_.reset();
        window_.reset();
    }

    // Enter on the reward and final screens, and digits typed there, count
    // nothing and raise no box; Weiter and Start are reached with Tab.
    void onlyTheShownFieldTakesAnswers() {
        ExerciseWindow& window = *window_;
        const WindowElements& e = *elements_;
        Keyboard& keys = *keys_;
        QVERIFY2(!window.isActiveWindow(), "a window manager made the window active");
        QVERIFY(e.answerField->isVisible());
        for (int n = 1; n <= 25; ++n) {
            KEYS(keys, answerRight());
            QCOMPARE(e.answerField->isVisible(), n % 5 != 0);
            if (n % 5 != 0) {
                QCOMPARE(e.countField->text(), QString::number(n));
                continue;
            }
            KEYS(keys, key(QStringLiteral("Return")));
            KEYS(keys, type(QStringLiteral("1234abc")));
            KEYS(keys, key(QStringLiteral("Return")));
            QCOMPARE(keys.boxes.take(), QStringList());
            if (n == 25) {
                break;
            }
            QCOMPARE(e.countField->text(), QString::number(n));
            QCOMPARE(window.exercise().correctCount(), n);
            KEYS(keys, key(QStringLiteral("Tab")));
            KEYS(keys, key(QStringLiteral("Return")));
            QVERIFY(e.answerField->isVisible());
            QCOMPARE(e.answerField->text(), QStringLiteral("?"));
            QCOMPARE(e.countField->text(), QString::number(n));
        }
        // The cup stays, with nothing counted towards a new series.
        QVERIFY(e.startButton->isVisible());
        QVERIFY(!e.countField->isVisible());
        QCOMPARE(window.exercise().correctCount(), 0);
        KEYS(keys, key(QStringLiteral("Tab")));
        KEYS(keys, key(QStringLiteral("Return")));
        QCOMPARE(e.answerField->text(), QStringLiteral("?"));
        QCOMPARE(e.countField->text(), QStringLiteral("0"));
        QCOMPARE(keys.boxes.take(), QStringList());
    }

    // Enter held down after a right answer is that answer, not one to the
    // next task's "?"; a fresh press on "?" is.
    void aHeldEnterAnswersOnce() {
        const WindowElements& e = *elements_;
        Keyboard& keys = *keys_;
        KEYS(keys, typeRightAnswer());
        KEYS(keys, hold(QStringLiteral("Return"), QStringLiteral("2")));
        QVERIFY2(keys.repeats() > 0, "the held key did not repeat");
        QCOMPARE(keys.boxes.take(), QStringList());
        QCOMPARE(e.countField->text(), QStringLiteral("1"));
        QCOMPARE(e.answerField->text(), QStringLiteral("?"));
        KEYS(keys, key(QStringLiteral("Return")));
        QCOMPARE(keys.boxes.take(),
                 QStringList{QStringLiteral("'?' ist kein gültiger Integerwert")});
        QCOMPARE(e.countField->text(), QStringLiteral("1"));
    }

    // The middle button pastes the primary selection over the "?", never
    // beside it: the "?" that a left click put there, or a sum selected
    // elsewhere; where nothing is selected anywhere, the "?" stays, held
    // whole for what is typed next.
    void aMiddleClickPastesOverTheQuestionMark_data() {
        QTest::addColumn<QString>("selected");
        QTest::newRow("the question mark a left click selected") << "?";
        QTest::newRow("the sum selected elsewhere") << "sum";
        QTest::newRow("nothing selected anywhere") << "";
    }
    void aMiddleClickPastesOverTheQuestionMark() {
        QFETCH(QString, selected);
        const WindowElements& e = *elements_;
        Keyboard& keys = *keys_;
        KEYS(keys, pointAt(e.answerField));
        KEYS(keys, click(1));
        QCOMPARE(e.answerField->selectedText(), QStringLiteral("?"));
        const bool sumSelected = selected == "sum";
        if (sumSelected) {
            QGuiApplication::clipboard()->setText(keys.rightAnswer(), QClipboard::Selection);
        } else if (selected.isEmpty()) {
            QGuiApplication::clipboard()->clear(QClipboard::Selection);
            QVERIFY(QTest::qWaitFor([] {
                return QGuiApplication::clipboard()->text(QClipboard::Selection).isEmpty();
            }));
        }
        KEYS(keys, click(2));
        QCOMPARE(e.answerField->text(), sumSelected ? keys.rightAnswer() : QStringLiteral("?"));
        if (!sumSelected) {
            KEYS(keys, typeRightAnswer());
        }
        KEYS(keys, key(QStringLiteral("Return")));
        QCOMPARE(keys.boxes.take(), QStringList());
        QCOMPARE(e.countField->text(), QStringLiteral("1"));
    }

private:
    std::unique_ptr<ExerciseWindow> window_;
    std::unique_ptr<WindowElements> elements_;
    std::unique_ptr<Keyboard> keys_;
};

QTEST_MAIN(KeyboardAloneTest)
#include "KeyboardAloneTest.moc"
