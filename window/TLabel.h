#pragma once

#include <QLabel>

// A label that grows to hold its whole text; its laid-out box is the least
// size it takes, so short texts keep their place in the layout.
class TLabel : public QLabel {
public:
    TLabel(QWidget* parent, QRect laidOut, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

    void SetCaption(const QString& text);

private:
    QRect laidOut_;
};
