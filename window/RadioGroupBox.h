// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include <vector>

// A framed group of radio buttons with a caption, one column, exactly one
// item selected. Tab enters the group at the selected item and the arrow
// keys move the selection, as in a desktop radio group.
class RadioGroupBox : public QGroupBox {
    Q_OBJECT

public:
    RadioGroupBox(QWidget* parent, QRect geometry, const QString& caption, const QStringList& items,
                  int selected);

    int checkedIndex() const;
    void setCheckedIndex(int index);
    QRadioButton* item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(items_.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onlySelectedTakesTab();

    QButtonGroup group_;
    std::vector<QRadioButton*> items_;
};
