// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

#include "cards/BalanceTrail.h"

// The balance over the hands of a record as a line, with its highest and lowest value.
class BalanceChart : public QWidget {
    Q_OBJECT
public:
    explicit BalanceChart(QWidget* parent = nullptr);
    void setTrail(const BalanceTrail& trail);
    // The balances of the points drawn.
    std::vector<double> balances() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<BalancePoint> points_;
};
