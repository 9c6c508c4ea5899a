// SPDX-License-Identifier: GPL-3.0-or-later
#include "side/ReportView.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "art/Palette.h"
#include "art/WidgetColours.h"

namespace {
constexpr int kCellPadding = 6;  // pixels on each side of a cell's text
constexpr int kCellSpacing = 2;  // between the cells of a row
constexpr int kTableIndent = 5;

void darkText(QWidget* widget) {
    setBaseColour(widget, bgr(palette::kNearBlack));
    setBackground(widget, bgr(palette::kNearBlack));
    setTextColour(widget, bgr(palette::kLightGrey));
}
}  // namespace

ReportView::ReportView(QWidget* parent) : QScrollArea(parent) {
    setObjectName("report");
    setWidgetResizable(true);
    // A table wider than the page (long row names, a large scale) can be scrolled to its end.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    darkText(this);
    auto* sheet = new QWidget(this);
    darkText(sheet);
    sheet->setAutoFillBackground(true);
    column_ = new QVBoxLayout(sheet);
    column_->setContentsMargins(4, 4, 4, 4);
    column_->setSpacing(0);
    column_->addStretch(1);
    setWidget(sheet);
}

void ReportView::clear() {
    while (column_->count() > 1) {
        QLayoutItem* item = column_->takeAt(0);
        if (QLayout* row = item->layout()) {
            while (QLayoutItem* inner = row->takeAt(0)) delete inner;
        }
        delete item;
    }
    qDeleteAll(parts_);
    parts_.clear();
}

void ReportView::add(QWidget* part, int indent) {
    parts_.push_back(part);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(indent, 0, 0, 0);
    row->addWidget(part);
    if (indent > 0) row->addStretch(1);
    column_->insertLayout(column_->count() - 1, row);
}

void ReportView::addHeading(const QString& text) {
    auto* heading = new QLabel(text, widget());
    QFont font = heading->font();
    font.setBold(true);
    // As rich text draws a third-level heading. The windows' fonts are sized in pixels.
    if (font.pixelSize() > 0) {
        font.setPixelSize(qRound(font.pixelSize() * 1.2));
    } else {
        font.setPointSizeF(font.pointSizeF() * 1.2);
    }
    heading->setFont(font);
    heading->setContentsMargins(0, parts_.empty() ? 0 : 9, 0, 2);
    add(heading);
}

void ReportView::addParagraph(const QString& text) {
    auto* paragraph = new QLabel(text, widget());
    paragraph->setWordWrap(true);
    paragraph->setContentsMargins(0, 9, 0, 3);
    add(paragraph);
}

QTableWidget* ReportView::addTable(const QString& name, const QStringList& headers,
                                   const std::vector<Row>& rows, int left, bool headerShown) {
    auto* table = new QTableWidget(int(rows.size()), int(headers.size()), widget());
    table->setAccessibleName(name);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setVisible(headerShown);
    table->setShowGrid(false);
    table->setFrameShape(QFrame::NoFrame);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // The arrows walk the cells; Tab goes on to the next control, as everywhere else.
    table->setTabKeyNavigation(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setWordWrap(false);
    darkText(table);
    darkText(table->viewport());
    QHeaderView* header = table->horizontalHeader();
    darkText(header);
    // The headers as the bold line above the figures, not as buttons.
    header->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: #202020; "
                                         "color: #e0e0e0; border: none; padding: 0px %1px; "
                                         "font-weight: bold; }")
                              .arg(kCellPadding - 2));
    header->setHighlightSections(false);
    for (int c = 0; c < int(headers.size()); ++c) {
        const Qt::Alignment align = (c < left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
        auto* head = new QTableWidgetItem(headers[c]);
        head->setTextAlignment(align);
        table->setHorizontalHeaderItem(c, head);
        for (int r = 0; r < int(rows.size()); ++r) {
            const Cell& cell = c < int(rows[r].size()) ? rows[r][c] : Cell(QString());
            auto* item = new QTableWidgetItem(cell.shown);
            item->setTextAlignment(align);
            // Figures to read, not to pick: a screen reader need not say "not selected".
            item->setFlags(Qt::ItemIsEnabled);
            if (!cell.spoken.isEmpty()) item->setData(Qt::AccessibleTextRole, cell.spoken);
            table->setItem(r, c, item);
        }
    }
    // Rows as close as lines of text, columns as wide as their widest cell: the whole table
    // shows, and the page scrolls instead.
    const int line = table->fontMetrics().height() + 4;
    table->verticalHeader()->setMinimumSectionSize(line);
    table->verticalHeader()->setDefaultSectionSize(line);
    header->setMinimumSectionSize(1);
    QFont bold = table->font();
    bold.setBold(true);
    const QFontMetrics plain(table->font()), heads(bold);
    int width = 0;
    for (int c = 0; c < table->columnCount(); ++c) {
        int widest = headerShown ? heads.horizontalAdvance(headers[c]) : 0;
        for (int r = 0; r < table->rowCount(); ++r) {
            widest = std::max(widest, plain.horizontalAdvance(table->item(r, c)->text()));
        }
        table->setColumnWidth(c, widest + 2 * kCellPadding + kCellSpacing);
        width += table->columnWidth(c);
    }
    if (headerShown) header->setFixedHeight(line);
    table->setFixedSize(width, line * table->rowCount() + (headerShown ? line : 0));
    // The keyboard goes from the report into its tables, in their order down the page, as
    // they come after the rest of the window.
    QWidget* before = this;
    for (QWidget* part : parts_) {
        if (qobject_cast<QTableWidget*>(part)) before = part;
    }
    add(table, kTableIndent);
    setTabOrder(before, table);
    return table;
}

QString ReportView::plainText() const {
    QString text;
    for (QWidget* part : parts_) {
        if (auto* label = qobject_cast<QLabel*>(part)) {
            text += label->text() + '\n';
        } else if (auto* table = qobject_cast<QTableWidget*>(part)) {
            if (!table->horizontalHeader()->isHidden()) {
                for (int c = 0; c < table->columnCount(); ++c) {
                    text += table->horizontalHeaderItem(c)->text() + '\n';
                }
            }
            for (int r = 0; r < table->rowCount(); ++r) {
                for (int c = 0; c < table->columnCount(); ++c) {
                    text += table->item(r, c)->text() + '\n';
                }
            }
        }
    }
    return text;
}
