// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A one-pixel horizontal or vertical line between two points given in twips. Like a pen
// line, it covers the first point and stops short of the second.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2,
                std::uint32_t colourBgr);

    // The line between two points in twips, as the constructor takes them.
    void place(int x1, int y1, int x2, int y2);
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }

protected:
    // Fills the line with its colour; the palette is left alone, which keeps the many lines of
    // the table cheap to make and to recolour.
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};
