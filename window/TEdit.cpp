/*
 * Colours are set through a copy of the widget's palette, text is fitted by the font's stretch,
 * and typed keys pass a hook before QLineEdit edits the text.
 */
#include "TEdit.h"

#include <QKeyEvent>

#include <algorithm>

TEdit::TEdit(QWidget* parent, QRect geometry) : QLineEdit(parent) { setGeometry(geometry); }

void TEdit::SetFontColor(QColor color) {
    QPalette p = palette();
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

QColor TEdit::FontColor() const { return palette().color(QPalette::Text); }

void TEdit::SetBackground(QColor color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

void TEdit::FitText(const QStringList& samples) {
    // QLineEdit keeps a fixed margin of 2 px on each side inside its frame.
    constexpr int kInnerMargin = 2;
    const int room = contentsRect().width() - textMargins().left() - textMargins().right() -
                     2 * kInnerMargin;
    QFont f = font();
    // Tries 100 down to 51 percent and keeps the first stretch at which the widest sample fits; if
    // none does, 51 stays.
    for (int stretch = 100; stretch > 50; --stretch) {
        f.setStretch(stretch);
        const QFontMetrics metrics(f);
        const bool allFit = std::all_of(samples.begin(), samples.end(), [&](const QString& s) {
            return metrics.horizontalAdvance(s) <= room;
        });
        if (allFit) {
            break;
        }
    }
    setFont(f);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    QChar typed;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        typed = QChar('\r');
    } else if (!event->text().isEmpty()) {
        typed = event->text().at(0);
    }
    // Keys without text, such as the arrows, leave `typed` null and skip the hook.
    if (!typed.isNull() && OnKeyPress) {
        OnKeyPress(typed);
    }
    // Runs last, so the hook still reads the text without this key's change.
    QLineEdit::keyPressEvent(event);
}
