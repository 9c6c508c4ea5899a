// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AnalyserOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "cards/CardNotation.h"
#include "cards/Games.h"

namespace {
// The largest multiplier accepted. It also keeps a parsed value within int before readMultiplier
// casts it.
constexpr long kMostPaid = 1000000;

// Lists the key of every game, comma-separated in the order Games::all() gives them, for the error
// messages that name the choices.
std::string gameKeys() {
    std::string keys;
    for (const Game& game : Games::all()) {
        if (!keys.empty()) keys += ", ";
        keys += game.key;
    }
    return keys;
}

bool looksLikeNumber(const std::string& text) {
    // A digit must come first, or after a single leading sign when more follows. So "-3" and "+7"
    // count as numbers, but "-" alone and "--game" do not. "12x" also counts here, and
    // readMultiplier refuses it later.
    const std::size_t digit = text.size() > 1 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text[digit]));
}

// Returns an empty string and stores the number in value, or returns the message and leaves value
// as it was. It needs non-empty text, which looksLikeNumber has checked. A leading '+' is stepped
// over because std::from_chars does not accept one.
std::string readMultiplier(const std::string& text, int& value) {
    long number = 0;
    const char* end = text.data() + text.size();
    const auto [at, fault] = std::from_chars(text.data() + (text[0] == '+'), end, number);
    // A negative number gets its own message only when it parsed whole. "-5" gets the negative
    // message. "5.5" stops short of the end and gets the second message, as do "2000000" and a
    // number too long for a long.
    if (fault == std::errc() && at == end && number < 0) {
        return "the multiplier " + text + " is negative: a row pays 0 coins or more";
    }
    if (fault != std::errc() || at != end || number > kMostPaid) {
        return "the multiplier \"" + text + "\" is not a whole number from 0 to 1000000";
    }
    value = int(number);
    return {};
}
}  // namespace

// The loop only sorts the arguments into flags, the game key, the hand text and the multipliers as
// text. They are read once the game is known, because their count and the hand's deck depend on
// the game, wherever --game stands on the line.
AnalyserArguments readAnalyserArguments(const std::vector<std::string>& arguments) {
    AnalyserArguments read;
    AnalyserOptions& o = read.options;
    // Returns a copy of read with the message set, so the first mistake ends the reading.
    auto fail = [&read](std::string message) {
        read.error = std::move(message);
        return read;
    };
    std::optional<std::string> gameKey, handText;
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        std::optional<std::string> value;
        // Only arguments that start with "--" are split, at their first '='. "--game=x" becomes
        // "--game" with value "x". A flag given a value, such as "--ace-low=1", falls through to
        // the error branch.
        if (const std::size_t equals = argument.find('=');
            argument.starts_with("--") && equals != std::string::npos) {
            value = argument.substr(equals + 1);
            argument.resize(equals);
        }
        if (argument == "--game" || argument == "--hand") {
            if (!value) {
                if (i + 1 == arguments.size()) {
                    return fail(argument == "--game" ? "--game needs a game: " + gameKeys()
                                                     : "--hand needs five cards, such as "
                                                       "\"As Kd 2c 9h 9s\"");
                }
                // The next argument is taken as it stands, so "--hand --help" takes "--help" as
                // the hand's text.
                value = arguments[++i];
            }
            std::optional<std::string>& slot = argument == "--game" ? gameKey : handText;
            if (slot) return fail(argument + " is given twice");
            slot = *value;
        } else if (argument == "--ace-low" && !value) {
            o.aceLow = true;
        } else if (argument == "--help" && !value) {
            o.help = true;
        } else if (looksLikeNumber(argument) && !value) {
            numbers.push_back(argument);
        } else {
            return fail("\"" + arguments[i] +
                        "\" is neither an option nor a multiplier (paytable --help lists them)");
        }
    }
    // --help skips the checks of game, counts and hand. A wrong argument in the loop still fails
    // first.
    if (o.help) return read;

    o.game = &Games::table();
    if (gameKey) {
        o.game = Games::find(*gameKey);
        if (!o.game) return fail("unknown game \"" + *gameKey + "\": the games are " + gameKeys());
    }
    const int rows = o.game->rowCount();
    // No multipliers means the full-pay table. Otherwise there must be exactly one per row: three
    // numbers for a nine-row game fail with "has 9 rows, so 9 multipliers, not 3".
    if (!numbers.empty() && int(numbers.size()) != rows) {
        return fail(std::string(o.game->name) + " has " + std::to_string(rows) + " rows, so " +
                    std::to_string(rows) + " multipliers, not " + std::to_string(numbers.size()));
    }
    o.multipliers = o.game->fullPay();
    for (std::size_t r = 0; r < numbers.size(); ++r) {
        if (std::string mistake = readMultiplier(numbers[r], o.multipliers[r]); !mistake.empty()) {
            return fail(mistake);
        }
    }
    if (handText) {
        // When readCards reports an error that begins with "the joker", the game's name is added
        // to the message.
        const CardsRead cards = readCards(*handText, o.game->deckSize);
        if (!cards.ok()) {
            return fail("--hand \"" + *handText + "\": " + cards.error +
                        (cards.error.starts_with("the joker")
                             ? " (" + std::string(o.game->name) + ")"
                             : ""));
        }
        if (cards.cards.size() != 5) {
            return fail("--hand \"" + *handText + "\": a hand is five cards, not " +
                        std::to_string(cards.cards.size()));
        }
        Hand hand{};
        std::copy(cards.cards.begin(), cards.cards.end(), hand.begin());
        o.hand = hand;
    }
    return read;
}
