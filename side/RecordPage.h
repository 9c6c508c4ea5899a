// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class BalanceChart;
class PlayRecord;
class ReportView;
struct TableReturnResult;

// One record as the statistics window shows it: a chart of the balance, then the pay table's
// figures against the hands of the record, its coins and holds, and the last holds not
// played best with what the player chose when the trainer warned.
class RecordPage : public QWidget {
    Q_OBJECT
public:
    explicit RecordPage(const QString& name, QWidget* parent = nullptr);

    // The pay table's figures when known; a note under the heading when not empty.
    void showRecord(const PlayRecord& record, const TableReturnResult* table,
                    const QString& heading, const QString& note = {});
    QString reportText() const;
    const BalanceChart* chart() const { return chart_; }

private:
    BalanceChart* chart_ = nullptr;
    ReportView* report_ = nullptr;
};
