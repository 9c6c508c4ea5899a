// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

// The balance over the hands of the run as a line, with its highest and lowest value.
class BalanceChart : public QWidget {
    Q_OBJECT
public:
    explicit BalanceChart(QWidget* parent = nullptr);
    void setBalances(std::vector<double> balances);
    const std::vector<double>& balances() const { return balances_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<double> balances_;
};
