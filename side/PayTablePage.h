// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>
#include <atomic>
#include <future>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "cards/TableReturn.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QProgressBar;
class QSpinBox;
class ReportView;

// Any pay table of the game in play, explored: a multiplier per row to edit or a well-known
// table to pick, and in the table's own game whether A-2-3-4-5 counts as a straight (the other
// games count it always), with the exact return under best play and the probability of each
// final hand. The analysis runs on other threads, one table at a time: a new choice stops the
// work on an older one and is worked out next. Nothing here touches the table the game pays by.
class PayTablePage : public QWidget {
    Q_OBJECT
public:
    struct Preset {
        const char* name;
        Multipliers multipliers;
    };
    static const std::array<Preset, 6> kPresets;

    // Starts on the game's own table and rule, whose figures may be known already.
    explicit PayTablePage(const TableReturnResult* gameTable, QWidget* parent = nullptr);
    PayTablePage(const Game& game, const TableReturnResult* gameTable, QWidget* parent = nullptr);
    ~PayTablePage() override;

    const Game& game() const { return game_; }
    // The multipliers of every row, from the top.
    std::vector<int> values() const;
    // The first nine, the table's own game's rows.
    Multipliers multipliers() const;
    StraightRule rule() const;
    // The rule the game itself plays by.
    static StraightRule ownRule(const Game& game);
    // The figures of a table and rule, once worked out.
    const TableReturnResult* figuresFor(std::span<const int> multipliers, StraightRule rule) const;
    // The page shows the figures of the table and rule chosen.
    bool ready() const { return figuresFor(values(), rule()) != nullptr; }
    QString returnText() const;
    QString figuresText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

signals:
    // A table's figures were worked out (not necessarily the one chosen now).
    void figuresReady();
    // No analysis runs any more: the last one ended, worked out or given up.
    void analysesEnded();

private:
    struct Choice {
        std::vector<int> multipliers;
        StraightRule rule;
        auto operator<=>(const Choice&) const = default;
    };
    // The tables the list offers, the game's own first, then those it is published as.
    struct Offer {
        QString name;
        std::vector<int> multipliers;
        StraightRule rule;
    };
    const FinalHandTable& tablesFor(StraightRule rule) const;
    void presetPicked(int index);
    void choiceChanged();
    void startNext();
    void analysisDone();
    void showFigures();
    void fitRows();

    const Game& game_;
    std::vector<Offer> offers_;
    std::vector<QSpinBox*> spins_;
    QFormLayout* form_ = nullptr;
    int rowSpacing_ = 0;  // between the rows of multipliers where the page has the room
    QComboBox* presets_ = nullptr;
    QCheckBox* aceLow_ = nullptr;
    QLabel* return_ = nullptr;
    QProgressBar* busy_ = nullptr;
    ReportView* figures_ = nullptr;

    std::map<Choice, TableReturnResult> known_;
    std::future<std::optional<TableReturnResult>> work_;
    std::atomic<bool> stop_{false};  // raised when the choice being worked out is not wanted
    std::optional<Choice> working_;  // the analysis running
    std::optional<Choice> next_;     // the latest choice not known, waiting for it
};
