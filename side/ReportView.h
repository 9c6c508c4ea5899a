// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>
#include <vector>

class QTableWidget;
class QVBoxLayout;

// A report of headings, paragraphs and tables of figures, dark on the window's black as the
// statistics show it. Each table is a table to a screen reader too, walked cell by cell with
// its column headers; a list of figures without a heading row has its headers all the same,
// unseen.
class ReportView : public QScrollArea {
    Q_OBJECT
public:
    // A cell's text, and what a screen reader says of it where that differs ("J♥ · · · ·").
    struct Cell {
        QString shown;
        QString spoken;
        Cell(const QString& text) : shown(text) {}  // NOLINT: a plain text is a cell
        Cell(const char* text) : shown(QString::fromUtf8(text)) {}  // NOLINT
        Cell(const QString& text, const QString& said) : shown(text), spoken(said) {}
    };
    using Row = std::vector<Cell>;

    explicit ReportView(QWidget* parent = nullptr);

    void clear();
    void addHeading(const QString& text);
    void addParagraph(const QString& text);
    // The first `left` columns to the left, the others (figures) to the right. With
    // `headerShown` false the headers only name the columns to a screen reader.
    QTableWidget* addTable(const QString& name, const QStringList& headers,
                           const std::vector<Row>& rows, int left = 1, bool headerShown = true);
    // The report as plain text, each cell of a table on a line of its own.
    QString plainText() const;

private:
    void add(QWidget* part, int indent = 0);

    QVBoxLayout* column_ = nullptr;
    std::vector<QWidget*> parts_;  // in their order down the report
};
