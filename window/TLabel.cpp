#include "TLabel.h"

TLabel::TLabel(QWidget* parent, QRect laidOut, Qt::Alignment alignment)
    : QLabel(parent), laidOut_(laidOut) {
    setAlignment(alignment);
    setGeometry(laidOut);
}

void TLabel::SetCaption(const QString& text) {
    setText(text);
    const QSize needed = sizeHint();
    resize(std::max(laidOut_.width(), needed.width()), std::max(laidOut_.height(), needed.height()));
}
