// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/CardWords.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "cards/Game.h"
#include "cards/GameTitle.h"
#include "cards/NumberText.h"
#include "cards/SpokenText.h"

namespace {
// The words' context in the translations.
class CardWords {
    // This gives the class a static tr under the context "CardWords". That is the context the
    // QT_TRANSLATE_NOOP texts below are marked with, so the marked source texts are the ones
    // looked up.
    Q_DECLARE_TR_FUNCTIONS(CardWords)
};

QString rankName(int rank) {
    static const char* const kRanks[] = {
        QT_TRANSLATE_NOOP("CardWords", "Two"),   QT_TRANSLATE_NOOP("CardWords", "Three"),
        QT_TRANSLATE_NOOP("CardWords", "Four"),  QT_TRANSLATE_NOOP("CardWords", "Five"),
        QT_TRANSLATE_NOOP("CardWords", "Six"),   QT_TRANSLATE_NOOP("CardWords", "Seven"),
        QT_TRANSLATE_NOOP("CardWords", "Eight"), QT_TRANSLATE_NOOP("CardWords", "Nine"),
        QT_TRANSLATE_NOOP("CardWords", "Ten"),   QT_TRANSLATE_NOOP("CardWords", "Jack"),
        QT_TRANSLATE_NOOP("CardWords", "Queen"), QT_TRANSLATE_NOOP("CardWords", "King"),
        QT_TRANSLATE_NOOP("CardWords", "Ace")};
    // Rank 1 is "Two" and rank 13 is "Ace". The table holds only the marked English, and each call
    // translates it with the translator loaded at that moment.
    return CardWords::tr(kRanks[rank - 1]);
}

QString suitName(int suit) {
    // As the card's name has them after its rank ("of hearts").
    static const char* const kSuits[] = {
        QT_TRANSLATE_NOOP("CardWords", "hearts"), QT_TRANSLATE_NOOP("CardWords", "diamonds"),
        QT_TRANSLATE_NOOP("CardWords", "clubs"), QT_TRANSLATE_NOOP("CardWords", "spades")};
    // Suit 0 is hearts, then diamonds, clubs and spades, the same order as the suit signs in
    // CardText.cpp.
    return CardWords::tr(kSuits[suit]);
}
}  // namespace

namespace words {
QString card(int code, bool held, bool wild) {
    QString name;
    // This branch comes first and ignores the wild flag, so the joker's name never carries ",
    // wild".
    if (code == kJoker) {
        name = CardWords::tr("Joker");
    } else if (isCardCode(code)) {
        //: A card's name: its rank, then its suit ("Ace of spades").
        name = CardWords::tr("%1 of %2").arg(rankName(rankOf(code)), suitName(suitOf(code)));
        // The wild mark goes on before the held one: "Two of hearts, wild, held".
        if (wild) name = CardWords::tr("%1, wild").arg(name);
    } else {
        // Any other code, 0 among them, reads as a card lying face down.
        name = CardWords::tr("Face down card");
    }
    return held ? CardWords::tr("%1, held").arg(name) : name;
}

QString hand(const Hand& cards) {
    QStringList names;
    for (CardCode code : cards) names << card(code);
    return names.join(QStringLiteral(", "));
}

QString hand(const Hand& cards, const Game& game) {
    QStringList names;
    // The game decides for each code whether it is wild, so a Two is said as wild only in a game
    // that makes it so.
    for (CardCode code : cards) names << card(code, false, game.marksWild(code));
    return names.join(QStringLiteral(", "));
}

QString hold(const Hand& dealt, int heldMask) {
    QStringList held;
    int drawn = 0;
    // Bit i marks position i held. Over five cards, mask 5 holds positions 0 and 2 and counts 3
    // drawn.
    for (int i = 0; i < int(dealt.size()); ++i) {
        if (heldMask >> i & 1) {
            held << card(dealt[i]);
        } else {
            ++drawn;
        }
    }
    // Held cards are named without their own ", held"; the word comes once, after the list. The
    // disambiguation "the cards held" keeps this text apart from the one-card "%1, held" in the
    // translations.
    const QString kept =
        held.isEmpty()
            ? CardWords::tr("None held")
            : CardWords::tr("%1, held", "the cards held").arg(held.join(QStringLiteral(", ")));
    const QString taken =
        drawn == 0 ? CardWords::tr("none drawn") : CardWords::tr("%n drawn", nullptr, drawn);
    return kept + QStringLiteral(", ") + taken;
}

QString result(const Game& game, int row, double win) {
    // A row outside the game's rows, such as -1, means no paying hand, and the win amount is not
    // said.
    if (row < 0 || row >= game.rowCount()) return CardWords::tr("No win");
    return CardWords::tr("%1, wins %2").arg(rowName(game, row), coins(win));
}

QString coins(double amount) {
    // Whole amounts take the language's plural forms; the rare others the plural.
    if (amount == std::floor(amount) && std::fabs(amount) < 1e9) {
        const QString text = CardWords::tr("%n coin(s)", nullptr, int(amount));
        // Without a translation the source's "(s)" would show: English keeps the core's words.
        if (!text.contains(QStringLiteral("(s)"))) return text;
        return QString::fromStdString(coinsText(amount));
    }
    // Amounts that are not whole, or are beyond the bound, always take the plural wording.
    return CardWords::tr("%1 coins").arg(QString::fromStdString(shortestText(amount)));
}
}  // namespace words
