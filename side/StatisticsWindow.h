// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <optional>

#include "cards/TableReturn.h"

class PayTablePage;
class QPushButton;
class QTabWidget;
class RecordKeeper;
class RecordPage;

// The player's record of this run and of all runs kept, each against what this pay table
// returns with best play, with the double-up game's odds; and any pay table explored. The pay
// table's figures fill in once ready. "Reset record" clears the record of all runs.
class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    // The pay table's figures when already known; otherwise the window works them out on
    // other threads.
    StatisticsWindow(RecordKeeper& records, const TableReturnResult* known,
                     QWidget* parent = nullptr);

    // This run's report as plain text.
    QString reportText() const;
    // The report of all runs kept.
    QString keptReportText() const;
    bool tableReady() const { return table_.has_value(); }
    const TableReturnResult& table() const { return *table_; }

signals:
    void tableShown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void figuresReady();
    void resetClicked();
    void fill();
    void fitScreen();

    RecordKeeper& records_;
    std::optional<TableReturnResult> table_;

    QTabWidget* pages_ = nullptr;
    RecordPage* run_ = nullptr;
    RecordPage* kept_ = nullptr;
    PayTablePage* payTables_ = nullptr;
    QPushButton* reset_ = nullptr;
    QPushButton* close_ = nullptr;
};
