// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A label that grows to hold its whole text; its laid-out box is the least
// size it takes, so short texts keep their place in the layout. A hidden
// label measures its text only when it is shown: measuring loads the font,
// and most labels wait hidden until the first Start.
class GrowingLabel : public QLabel {
    Q_OBJECT

public:
    GrowingLabel(QWidget* parent, QRect laidOut,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

    void setCaption(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fit();

    QRect laidOut_;
    bool fitted_ = true;
};
