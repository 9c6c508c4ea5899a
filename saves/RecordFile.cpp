// SPDX-License-Identifier: GPL-3.0-or-later
#include "saves/RecordFile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "cards/Bound.h"
#include "cards/Games.h"
#include "cards/NumberText.h"
#include "saves/ProfileFile.h"

namespace {
// The table's own game uses this first line alone. Every other game uses the second header
// followed by a "game" line.
constexpr std::string_view kHeader = "orvat-poker record 1\n";
constexpr std::string_view kGameHeader = "orvat-poker record 2\n";

// What a record of the game starts with.
std::string headerOf(const Game& game) {
    // For example, a game keyed "deuces-wild" starts "orvat-poker record 2\ngame deuces-wild\n".
    if (game.id == GameId::Table) return std::string(kHeader);
    return std::string(kGameHeader) + "game " + std::string(game.key) + "\n";
}
// Every number is at most the largest the game keeps; balances may be below 0, every other
// number is a count or an amount, 0 or more.
constexpr double kAnyBalance = -kLargestAmount;
// The position of each name is the value of the warning it stands for. The writer indexes this
// list with int(warning), and the reader turns position i back into DrawWarning(i).
constexpr std::array<std::string_view, 4> kWarningNames{"none", "drew-anyway", "changed-holds",
                                                        "held-the-best"};

// The writer: words and numbers, one blank between them.
class Line {
public:
    // The word is written when the Line is made and the "\n" when it is destroyed. A temporary
    // Line therefore ends its line at the end of its statement, and a named one at the end of its
    // block.
    explicit Line(std::string& out, std::string_view word) : out_(out) { out_ += word; }
    ~Line() { out_ += '\n'; }
    Line& operator<<(std::string_view word) {
        out_ += ' ';
        out_ += word;
        return *this;
    }
    Line& operator<<(std::int64_t value) { return put(value); }
    Line& operator<<(int value) { return put(value); }
    // The shortest text that reads back as exactly this double.
    Line& operator<<(double value) { return put(value); }
    Line& operator<<(const Hand& hand) {
        for (CardCode code : hand) put(int(code));
        return *this;
    }
    Line& operator<<(DrawWarning warning) { return *this << kWarningNames[int(warning)]; }

private:
    template <typename T>
    Line& put(T value) {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        out_ += ' ';
        out_.append(text, end);
        return *this;
    }
    std::string& out_;
};

// The reader: the file's lines in turn, each split at its blanks. Any item out of place or
// out of range ends the read with the problem; nothing is taken on trust.
class Reader {
public:
    // firstLine is the number of lines before bytes, so problems are reported with the file's own
    // line numbers.
    Reader(std::string_view bytes, int firstLine, int deckSize)
        : rest_(bytes), deckSize_(deckSize), lineNumber_(firstLine) {}

    const Message& problem() const { return problem_; }
    bool failed() const { return !problem_.empty(); }

    // The word the next line starts with, without taking it.
    std::string_view nextWord() const {
        // Used to peek at how many "mistake" and "unweighed" lines follow, as their number is not
        // written anywhere.
        const std::string_view line = rest_.substr(0, rest_.find('\n'));
        return line.substr(0, line.find(' '));
    }
    // Takes the next line, which must be this word and `count` items after it.
    bool line(std::string_view word, std::size_t count) {
        if (failed()) return false;
        // The count goes up before any check, so even a failure on this line names it.
        ++lineNumber_;
        const std::size_t end = rest_.find('\n');
        if (end == std::string_view::npos)
            return fail(Message("the line is not ended (the file is cut)"));
        std::string_view text = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        items_.clear();
        next_ = 0;
        // Each single blank splits an item. Two blanks in a row, a leading or trailing blank, or
        // an empty line give an empty item and fail. A stray CR stays inside the last item and
        // fails its number check.
        while (true) {
            const std::size_t blank = text.find(' ');
            items_.push_back(text.substr(0, blank));
            if (items_.back().empty()) return fail(Message("an empty item"));
            if (blank == std::string_view::npos) break;
            text.remove_prefix(blank + 1);
        }
        if (items_[0] != word)
            return fail(Message("%1 expected", {"\"" + std::string(word) + "\""}));
        if (items_.size() != count + 1)
            return fail(Message("not %1 items", {std::to_string(count)}));
        next_ = 1;
        return true;
    }
    bool atEnd() const { return rest_.empty(); }
    // After a failure every item reads as empty, so later reads go on harmlessly and return their
    // fallbacks.
    std::string_view item() { return failed() ? std::string_view() : items_.at(next_++); }

    std::int64_t whole(std::int64_t least, std::int64_t most) {
        const std::string_view text = item();
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Checked after from_chars so that, once the read has failed, the first problem stays the
        // only one and the least value comes back.
        if (failed()) return least;
        if (error != std::errc() || end != text.data() + text.size() || value < least ||
            value > most) {
            fail(Message("not a whole number from %1 to %2",
                         {std::to_string(least), std::to_string(most)}));
            return least;
        }
        return value;
    }
    // By default a count runs from 0 to the largest count the game keeps; a smaller most narrows
    // it, as for mistakes.
    std::int64_t count(std::int64_t most = kLargestCount) { return whole(0, most); }
    // A number from `least` to the largest the game keeps.
    double number(double least = 0) {
        const std::string_view text = item();
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (failed()) return least;
        // The negated comparisons also reject a NaN, since any comparison with NaN is false. An
        // infinity fails the upper bound.
        if (error != std::errc() || end != text.data() + text.size() || !(value >= least) ||
            !(value <= kLargestAmount)) {
            fail(Message("not a number from %1 to %2",
                         {shortestText(least), std::string(kLargestAmountText)}));
            return least;
        }
        return value;
    }
    // Five different cards.
    Hand hand() {
        Hand hand{};
        for (int i = 0; i < 5; ++i) {
            // Cards are 1 to the deck size of the game; a 0 or a card beyond the deck ends the
            // read.
            hand[i] = CardCode(whole(1, deckSize_));
            for (int j = 0; j < i; ++j) {
                // Only the first duplicate is reported, and not after an earlier failure.
                if (hand[j] == hand[i] && !failed()) fail(Message("a card twice in a hand"));
            }
        }
        return hand;
    }
    // 0 to 31 admits any set of bits among five, one for each card of a hand.
    int mask() { return int(whole(0, 31)); }
    DrawWarning warning() {
        const std::string_view text = item();
        for (std::size_t i = 0; i < kWarningNames.size(); ++i) {
            if (text == kWarningNames[i]) return DrawWarning(i);
        }
        if (!failed()) fail(Message("no warning of the trainer"));
        return DrawWarning::None;
    }

    bool fail(Message what) {
        if (problem_.empty()) {
            problem_ = Message("line %1: %2", {std::to_string(lineNumber_), std::move(what)});
        }
        return false;
    }

private:
    std::string_view rest_;
    int deckSize_;
    std::vector<std::string_view> items_;
    std::size_t next_ = 0;
    int lineNumber_;  // of the line last taken
    Message problem_;
};

RecordRead refused(Message problem) {
    RecordRead read;
    read.status = RecordRead::Status::Refused;
    read.problem = std::move(problem);
    return read;
}
}  // namespace

// The lines are written in exactly the order parseRecordFile takes them; any change must be made
// in both.
std::string recordFileText(const PlayRecord& record) {
    const RecordContents& c = record.contents();
    const int rows = record.game().rowCount();
    std::string out = headerOf(record.game());
    {
        // The block ends the table line before the next line starts, as the Line adds its "\n"
        // only when destroyed.
        Line table(out, "table");
        for (int m : record.multipliers()) table << m;
    }
    Line(out, "hands") << c.handsPlayed;
    Line(out, "play") << c.bet << c.nextDraw;
    Line(out, "coins") << c.coinsBet << c.coinsWon << c.coinsPaid;
    {
        Line wins(out, "wins");
        for (int r = 0; r < rows; ++r) wins << c.wins[r];
    }
    Line(out, "weighed") << c.expectedAsHeld << c.expectedBest << c.mistakeCount;
    const BalanceTrail& chart = c.balances;
    // The chart line and its span lines together hold what BalanceTrail::fromParts needs to
    // rebuild the trail.
    Line(out, "chart") << chart.count() << chart.spanWidth() << chart.first() << chart.latest();
    for (const BalanceTrail::Span& s : chart.spans()) {
        Line(out, "span") << s.low.hand << s.low.balance << s.high.hand << s.high.balance;
    }
    for (const HoldMistake& m : c.mistakes) {
        Line(out, "mistake") << m.dealt << m.heldMask << m.bestMask << m.lost << m.warning;
    }
    for (const UnweighedHold& u : c.unweighed) {
        Line(out, "unweighed") << u.dealt << u.heldMask << u.bet << u.warning
                               << (u.drawn ? "draw" : "back");
    }
    out += "end\n";
    return out;
}

RecordRead parseRecordFile(std::string_view bytes) {
    return parseRecordFile(bytes, Games::table());
}

RecordRead parseRecordFile(std::string_view bytes, const Game& game) {
    const std::string header = headerOf(game);
    // A record of another game, or of the other version, differs already in its header lines and
    // is refused before any line is read.
    if (!bytes.starts_with(header))
        return refused(Message("no record of this game, or another version"));
    bytes.remove_prefix(header.size());
    const int rows = game.rowCount();
    Reader in(bytes, int(std::count(header.begin(), header.end(), '\n')), game.deckSize);
    RecordContents c;

    if (in.line("table", rows)) {
        for (int m : game.fullPay()) {
            // Each multiplier must equal the game's full pay table. The failed() check keeps an
            // out-of-range number from adding a second problem.
            if (in.whole(0, 1000000) != m && !in.failed())
                in.fail(Message("the record of another table"));
        }
    }
    if (in.line("hands", 1)) c.handsPlayed = in.count();
    if (in.line("play", 2)) {
        c.bet = in.number();
        c.nextDraw = in.warning();
        // Only these two warnings let the hand in play go on to its draw.
        if (c.nextDraw != DrawWarning::None && c.nextDraw != DrawWarning::DrewAnyway) {
            in.fail(Message("a draw cannot follow that warning"));
        }
    }
    if (in.line("coins", 3)) {
        c.coinsBet = in.number();
        c.coinsWon = in.number();
        c.coinsPaid = in.number();
    }
    if (in.line("wins", rows)) {
        std::int64_t total = 0;
        for (int r = 0; r < rows; ++r) total += c.wins[r] = in.count();
        // Each hand ends in at most one row, so the sum of the rows cannot pass the hands played.
        if (total > c.handsPlayed) in.fail(Message("more wins than hands"));
    }
    if (in.line("weighed", 3)) {
        c.expectedAsHeld = in.number();
        c.expectedBest = in.number();
        c.mistakeCount = in.count(c.handsPlayed);
    }

    if (in.line("chart", 4)) {
        // One balance more than hands is allowed, matching the format's example of hands 1234 and
        // chart 1235.
        const std::int64_t count = in.whole(0, std::int64_t(c.handsPlayed) + 1);
        const std::int64_t width = in.whole(1, kLargestCount);
        const double first = in.number(kAnyBalance), latest = in.number(kAnyBalance);
        // This is count / width rounded up: 1235 balances at 4 a span make (1234)/4+1 = 309 spans.
        const std::int64_t spanCount = count == 0 ? 0 : (count - 1) / width + 1;
        if (spanCount > std::int64_t(BalanceTrail::kMostSpans)) in.fail(Message("too many spans"));
        std::vector<BalanceTrail::Span> spans;
        // The loop stops at the first span line that fails, so a short file does not read on past
        // its end.
        for (std::int64_t i = 0; i < spanCount && in.line("span", 4); ++i) {
            BalanceTrail::Span& s = spans.emplace_back();
            s.low.hand = in.whole(0, count);
            s.low.balance = in.number(kAnyBalance);
            s.high.hand = in.whole(0, count);
            s.high.balance = in.number(kAnyBalance);
        }
        // fromParts is asked only when every number was read; it decides whether the spans, count,
        // width and ends are consistent.
        if (!in.failed()) {
            auto trail = BalanceTrail::fromParts(count, width, first, latest, std::move(spans));
            if (trail) {
                c.balances = std::move(*trail);
            } else {
                in.fail(Message("the chart's spans do not fit together"));
            }
        }
    }

    while (!in.failed() && in.nextWord() == "mistake") {
        // Reaching the cap before another "mistake" line refuses the file, so the list never grows
        // past what a record keeps.
        if (c.mistakes.size() == PlayRecord::kMistakesKept) {
            in.fail(Message("more mistakes than are kept"));
        } else if (in.line("mistake", 9)) {
            HoldMistake& m = c.mistakes.emplace_back();
            m.dealt = in.hand();
            m.heldMask = in.mask();
            m.bestMask = in.mask();
            m.lost = in.number();
            m.warning = in.warning();
        }
    }
    while (!in.failed() && in.nextWord() == "unweighed") {
        if (c.unweighed.size() == PlayRecord::kUnweighedKept) {
            in.fail(Message("more holds waiting than are kept"));
        } else if (in.line("unweighed", 9)) {
            UnweighedHold& u = c.unweighed.emplace_back();
            u.dealt = in.hand();
            u.heldMask = in.mask();
            u.bet = in.number();
            u.warning = in.warning();
            const std::string_view kind = in.item();
            u.drawn = kind == "draw";
            // A draw follows no warning or a draw anyway; a way back, the other two.
            const bool drawWarning =
                u.warning == DrawWarning::None || u.warning == DrawWarning::DrewAnyway;
            // The kind must be exactly "draw" or "back", and must agree with the warning.
            if (!in.failed() && ((kind != "draw" && kind != "back") || u.drawn != drawWarning)) {
                in.fail(Message("\"draw\" or \"back\", as the warning allows"));
            }
        }
    }
    // A missing or misplaced "end" fails here, unless an earlier problem already ended the read.
    in.line("end", 0);
    if (!in.failed() && !in.atEnd()) in.fail(Message("more after the end"));
    if (in.failed()) return refused(in.problem());

    RecordRead read;
    read.status = RecordRead::Status::Read;
    read.record.emplace(std::move(c), game);
    return read;
}

RecordRead readRecordFile(const std::string& path) { return readRecordFile(path, Games::table()); }

RecordRead readRecordFile(const std::string& path, const Game& game) {
    const FileRead file = readSmallFile(path, kRecordFileLimit);
    switch (file.status) {
        case FileRead::Status::Read:
            return parseRecordFile(file.bytes, game);
        case FileRead::Status::Missing:
            // A missing file gives the default RecordRead: status Missing, with no record and no
            // problem.
            return {};
        case FileRead::Status::TooLarge:
            return refused(Message("the file is larger than any record"));
        case FileRead::Status::Unreadable:
            break;
    }
    // An unreadable file is refused with the reason readSmallFile gave.
    return refused(file.reason);
}

Message writeRecordFile(const std::string& path, const PlayRecord& record) {
    return replaceFile(path, recordFileText(record));
}
