// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnswerField.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>

namespace {
// Texts up to this many characters are always shown whole: a sum, and a
// stray sign or "?" beside it.
constexpr int kWholeLength = 3;

// A key held down repeats as a release and a press that the X server
// stamps with the same time. Qt takes them for a repeat only when it reads
// both at once; read apart (other traffic between, a busy server), they
// come as a real release and a fresh press. No child presses a key again
// this soon after letting it go.
constexpr quint64 kRepeatGap = 30; // ms

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

int widest(const QFont& font, const QStringList& samples) {
    const QFontMetrics metrics(font);
    int most = 0;
    for (const QString& s : samples) {
        most = std::max(most, metrics.horizontalAdvance(s));
    }
    return most;
}

// `font` narrowed just enough that every sample fits into `room` pixels:
// first its glyphs, down to half their width, then, for texts that no
// narrowing makes fit, its size.
QFont narrowed(QFont font, const QStringList& samples, int room) {
    // Text widths grow with the stretch almost in proportion: start from the
    // proportional guess and correct its rounding by single steps. Each
    // stretch loads a font of its own, so only a few are tried.
    const int full = widest(font, samples);
    if (full <= room || full <= 0) {
        return font;
    }
    int stretch = std::max(50, 100 * room / full);
    font.setStretch(stretch);
    while (stretch > 50 && widest(font, samples) > room) {
        font.setStretch(--stretch);
    }
    QFont wider = font;
    while (stretch < 99) {
        wider.setStretch(stretch + 1);
        if (widest(wider, samples) > room) {
            break;
        }
        font = wider;
        ++stretch;
    }
    for (int size = font.pixelSize(); size > 4 && widest(font, samples) > room;) {
        font.setPixelSize(--size);
    }
    return font;
}
} // namespace

AnswerField::AnswerField(QWidget* parent, QRect geometry) : QLineEdit(parent) {
    setGeometry(geometry);
    connect(this, &QLineEdit::textEdited, this, &AnswerField::edited);
    connect(this, &QLineEdit::textChanged, this, &AnswerField::fitShortText);
}

void AnswerField::selectAllUntilEdited() {
    heldText_ = text();
    holdSelection_ = true;
    selectAll();
}

void AnswerField::edited(const QString& text) {
    // Undo can bring the held text back; it is then held again, as new.
    holdSelection_ = !heldText_.isEmpty() && text == heldText_;
    keepWholeSelected();
}

void AnswerField::keepWholeSelected() {
    if (holdSelection_ && selectedText() != text()) {
        selectAll();
    }
}

bool AnswerField::replaceHeldText(const QString& text) {
    if (!holdSelection_ || isReadOnly() || text.isEmpty()) {
        return false;
    }
    selectAll();
    insert(text);
    return true;
}

bool AnswerField::event(QEvent* event) {
    // The middle button pastes the primary selection where it points, after
    // unselecting: over a held text it replaces the text instead.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection() &&
            replaceHeldText(clipboard->text(QClipboard::Selection))) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::InputMethod) {
        keepWholeSelected();
        // Text that an input method types (a browser's text field, an
        // on-screen keyboard) is typing as a key is: the next Enter is fresh.
        if (!static_cast<QInputMethodEvent*>(event)->commitString().isEmpty()) {
            enterReleased_ = 0;
        }
    }
    const bool handled = QLineEdit::event(event);
    // After the field's own handling, which would place the cursor or select a part.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusIn:
        keepWholeSelected();
        break;
    default:
        break;
    }
    return handled;
}

bool AnswerField::isFreshEnter(const QKeyEvent* event) const {
    if (event->isAutoRepeat()) {
        return false;
    }
    // A press made by the program or a test carries no time, and is fresh.
    return enterReleased_ == 0 || event->timestamp() == 0 ||
           event->timestamp() - enterReleased_ > kRepeatGap;
}

void AnswerField::keyPressEvent(QKeyEvent* event) {
    // Enter held down past the repeat delay is the same answer still, not
    // an answer to the task that came meanwhile.
    const bool fresh = isEnter(event) && isFreshEnter(event);
    enterReleased_ = 0;
    if (fresh) {
        emit submitted();
    }
    // What is typed replaces a held text whole, and the cursor keys cannot
    // move off it.
    keepWholeSelected();
    QLineEdit::keyPressEvent(event);
    keepWholeSelected();
}

void AnswerField::keyReleaseEvent(QKeyEvent* event) {
    enterReleased_ = isEnter(event) ? event->timestamp() : 0;
    QLineEdit::keyReleaseEvent(event);
}

void AnswerField::dropEvent(QDropEvent* event) {
    // A drop inserts where it lands; over a held text it replaces the text.
    if (event->source() != this && event->mimeData()->hasText() &&
        replaceHeldText(event->mimeData()->text())) {
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}

void AnswerField::setOnScreenKeyboard(bool allowed) {
    if (onScreenKeyboard_ == allowed) {
        return;
    }
    onScreenKeyboard_ = allowed;
    // A text field asks for the keyboard at every key it lets go and every
    // tap, unless the application says no; this field is the only one in
    // the program that takes text.
    qApp->setAutoSipEnabled(allowed);
    // A keyboard the field called up before stays otherwise until the focus moves.
    if (hasFocus()) {
        QInputMethod* method = QGuiApplication::inputMethod();
        method->update(Qt::ImEnabled);
        if (!allowed) {
            method->hide();
        }
    }
}

QVariant AnswerField::inputMethodQuery(Qt::InputMethodQuery query) const {
    // A field that takes no input method is one the system brings no
    // keyboard for; typed keys still reach it as keys.
    if (query == Qt::ImEnabled && !onScreenKeyboard_) {
        return false;
    }
    return QLineEdit::inputMethodQuery(query);
}

void AnswerField::setTextColor(QColor color) {
    // A new palette repaints and re-polishes the field even when it is the same.
    if (textColor() == color) {
        return;
    }
    QPalette p = palette();
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

QColor AnswerField::textColor() const {
    return palette().color(QPalette::Text);
}

void AnswerField::setBackgroundColor(QColor color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

void AnswerField::fitText(const QStringList& samples) {
    samples_ = samples;
    if (isVisible()) {
        fit();
    }
}

void AnswerField::showEvent(QShowEvent* event) {
    if (!samples_.isEmpty()) {
        fit();
    }
    QLineEdit::showEvent(event);
}

int AnswerField::room() const {
    // QLineEdit keeps a fixed margin of 2 px on each side inside its frame.
    constexpr int kInnerMargin = 2;
    return contentsRect().width() - textMargins().left() - textMargins().right() - 2 * kInnerMargin;
}

void AnswerField::fit() {
    fitted_ = narrowed(isFitted_ ? fitted_ : font(), std::exchange(samples_, {}), room());
    isFitted_ = true;
    fitShortText();
}

void AnswerField::fitShortText() {
    if (!isFitted_) {
        return;
    }
    const QString shown = text();
    QFont wanted = fitted_;
    if (shown.toUcs4().size() <= kWholeLength && widest(fitted_, {shown}) > room()) {
        wanted = narrowed(fitted_, {shown}, room());
    }
    if (wanted != font()) {
        setFont(wanted);
    }
}
