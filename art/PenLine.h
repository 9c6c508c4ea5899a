// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A straight line of any slant and width between two points of its parent, in pixels. It
// takes no clicks: they reach whatever lies under it.
class PenLine : public QWidget {
    Q_OBJECT
public:
    PenLine(QWidget* parent, const QString& name, QPoint from, QPoint to, int width,
            const QColor& colour);

    QPoint from() const { return from_; }
    QPoint to() const { return to_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_, to_;
    int width_;
    QColor colour_;
};
