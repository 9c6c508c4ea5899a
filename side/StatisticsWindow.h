// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <future>
#include <optional>

#include "cards/PlayRecord.h"
#include "cards/TableReturn.h"

class BalanceChart;
class QPushButton;
class QTextBrowser;

// What this pay table returns with best play, the double-up game's odds, and the player's
// record of this run against them: wins, coins, the holds that gave value away, and a chart
// of the balance. The pay table's figures fill in once ready.
class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    // The pay table's figures when already known; otherwise the window works them out on
    // other threads.
    StatisticsWindow(const PlayRecord& record, const TableReturnResult* known,
                     QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    // The report as plain text.
    QString reportText() const;
    bool tableReady() const { return table_.has_value(); }
    const TableReturnResult& table() const { return *table_; }

signals:
    void tableShown();

private:
    void analysisDone();
    void fill();

    const PlayRecord& record_;
    std::future<TableReturnResult> work_;
    std::optional<TableReturnResult> table_;

    BalanceChart* chart_ = nullptr;
    QTextBrowser* report_ = nullptr;
    QPushButton* close_ = nullptr;
};
