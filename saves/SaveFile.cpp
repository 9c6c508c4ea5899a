// SPDX-License-Identifier: GPL-3.0-or-later
#include "saves/SaveFile.h"

#include <sys/stat.h>

#include <cmath>

#include "cards/Games.h"
#include "cards/NumberText.h"
#include "saves/ProfileFile.h"
#include "saves/ProfileText.h"

namespace {
// Turns a StoredGame into the text of a save file and reads such text back into a checked
// SlotRead. saveFileText picks version "1.1" or "2", and writeSlot passes its bytes to
// replaceFile. readSlot loads the file, turns away one with a NUL byte or no "Poker" section, and
// hands it to the loader for its Version. Each loader reads the shared keys through
// readCommonKeys, then its deck, and ends in checked. previewSlot reads only the cash and the
// game, checking nothing.
constexpr const char* kSection = "Poker";

// A whole number in first..last, or none.
std::optional<int> wholeNumber(const std::string& text, int first, int last) {
    const auto value = parseNumber(text);
    // The floor test turns away fractions: with first 1 and last 53, "53" passes while "0", "2.5"
    // and "54" give none.
    if (!value || *value != std::floor(*value) || *value < first || *value > last) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// Cash, Rate and CurrentCard, read alike by every version.
SlotRead readCommonKeys(const ProfileText& text, const Game& game = Games::table()) {
    SlotRead read;
    read.game.game = game.id;
    read.game.balance = text.value(kSection, "Cash", kStartingBalance);
    read.game.bet = text.value(kSection, "Rate", kFirstBet);
    const std::string position = text.value(kSection, "CurrentCard", "1");
    // The position may be one past the last card: for a 52-card deck 1..53 is taken, 54 is not.
    const auto current = wholeNumber(position, 1, game.deckSize + 1);
    if (!current) {
        read.problem = Message("CurrentCard %1 is not a deck position from 1 to %2",
                               {quoted(position), std::to_string(game.deckSize + 1)});
    } else {
        read.game.currentCard = *current;
    }
    return read;
}

// The version written: "1.1" for the table's own game, "2" for the others.
bool ownGame(const StoredGame& game) { return game.game == GameId::Table; }

SlotRead checked(SlotRead read) {
    // The game's own problem() is asked only when reading found none, so the first problem found
    // is the one kept.
    if (read.sound()) read.problem = read.game.problem();
    return read;
}
}  // namespace

std::string slotName(int slot) { return "Save" + std::to_string(slot); }

std::string slotFileName(int slot) { return slotName(slot) + ".psv"; }

bool slotFilled(const std::string& path) {
    struct stat info {};
    // A missing path or a folder of that name is no filled slot.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string saveFileText(const StoredGame& game) {
    std::string cards = "0";
    if (game.deck) {
        cards.clear();
        // Each code becomes one byte: code 1 is written as 129, code 52 as 180.
        for (int code : *game.deck) cards += static_cast<char>(code + kDeckOffset);
    }
    ProfileText text;
    text.set(kSection, "Version", ownGame(game) ? "1.1" : "2");
    if (!ownGame(game)) text.set(kSection, "Game", game.rules().key);
    text.set(kSection, "Cash", game.balance);
    text.set(kSection, "Rate", game.bet);
    text.set(kSection, "CurrentCard", std::to_string(game.currentCard));
    text.set(kSection, "Cards", cards);
    return text.bytes();
}

SlotRead LoadSlotV11(const ProfileText& text) {
    // Version 1.1 always holds the table's own game, so the position is checked against its deck.
    SlotRead read = readCommonKeys(text);
    if (!read.sound()) return read;
    const std::string cards = text.value(kSection, "Cards", "0");
    if (cards == "0") return checked(read);  // no deck: the game is shuffled
    // Fewer than 52 bytes is a problem, while more are taken.
    if (cards.size() < kCardCount) {
        read.problem = Message("the deck holds %1 cards, not %2",
                               {std::to_string(cards.size()), std::to_string(kCardCount)});
        return read;
    }
    auto& deck = read.game.deck.emplace(kCardCount);
    // Bytes past the 52nd are not looked at.
    for (int p = 1; p <= kCardCount; ++p) {
        // The byte is read as unsigned so that 129 gives code 1; as a signed char it would be
        // negative.
        deck[p - 1] = static_cast<unsigned char>(cards[p - 1]) - kDeckOffset;
    }
    return checked(read);
}

SlotRead LoadSlotV2(const ProfileText& text) {
    SlotRead read;
    const std::string key = text.value(kSection, "Game", "");
    const Game* game = Games::find(key);
    if (!game) {
        read.problem = key.empty()
                           ? Message("the file names no game")
                           : Message("the game %1 is not one this program knows", {quoted(key)});
        return read;
    }
    // Read against the named game's deck, so with 53 cards CurrentCard may run from 1 to 54.
    read = readCommonKeys(text, *game);
    if (!read.sound()) return read;
    const std::string cards = text.value(kSection, "Cards", "0");
    if (cards == "0") return checked(read);  // no deck: the game is shuffled
    // The whole deck, and nothing past it.
    if (int(cards.size()) != game->deckSize) {
        read.problem = Message("the deck holds %1 cards, not %2",
                               {std::to_string(cards.size()), std::to_string(game->deckSize)});
        return read;
    }
    auto& deck = read.game.deck.emplace(game->deckSize);
    for (int p = 1; p <= game->deckSize; ++p) {
        deck[p - 1] = static_cast<unsigned char>(cards[p - 1]) - kDeckOffset;
    }
    return checked(read);
}

SlotRead LoadSlotV1(const ProfileText& text) {
    SlotRead read = readCommonKeys(text);
    if (!read.sound()) return read;
    // Card1 at 0, or missing and so read as "0", means the game holds no deck.
    if (wholeNumber(text.value(kSection, "Card1", "0"), 0, 0)) return checked(read);  // no deck
    auto& deck = read.game.deck.emplace(kCardCount);
    for (int p = 1; p <= kCardCount; ++p) {
        const std::string key = "Card" + std::to_string(p);
        const std::string value = text.value(kSection, key, "0");
        // Version 1 keeps each code as a number, not as an offset byte; a card found twice is left
        // for checked to catch.
        const auto code = wholeNumber(value, 1, kCardCount);
        if (!code) {
            read.problem = Message("%1 %2 is not a card from 1 to 52", {key, quoted(value)});
            return read;
        }
        deck[p - 1] = *code;
    }
    return checked(read);
}

SlotRead readSlot(const std::string& path) {
    SlotRead read;
    FileRead file = readSmallFile(path);
    switch (file.status) {
        case FileRead::Status::Missing:
            read.problem = Message("the file is gone");
            return read;
        case FileRead::Status::TooLarge:
            read.problem = Message("the file is far larger than a saved game");
            return read;
        case FileRead::Status::Unreadable:
            read.problem = file.reason;
            return read;
        case FileRead::Status::Read:
            break;
    }
    const ProfileText text(std::move(file.bytes));
    // A NUL byte marks a binary file, which is no saved game.
    if (text.bytes().find('\0') != std::string::npos || !text.hasSection(kSection)) {
        read.problem = Message("the file is not a saved game");
        return read;
    }
    // A file with no Version key is read as 1.1.
    const std::string version = text.value(kSection, "Version", "1.1");
    if (version == "1.1") return LoadSlotV11(text);
    if (version == "1") return LoadSlotV1(text);
    if (version == "2") return LoadSlotV2(text);
    read.problem =
        Message("the file is of version %1, which this program cannot read", {quoted(version)});
    return read;
}

Message writeSlot(const std::string& path, const StoredGame& game) {
    return replaceFile(path, saveFileText(game));
}

SlotPreview previewSlot(const std::string& path) {
    SlotPreview preview;
    FileRead file = readSmallFile(path);
    // When the file cannot be read, the cash and key stay empty and the game none.
    if (file.status != FileRead::Status::Read) return preview;
    const ProfileText text(std::move(file.bytes));
    preview.cash = text.value(kSection, "Cash", "");
    if (text.value(kSection, "Version", "1.1") == "2") {
        preview.gameKey = text.value(kSection, "Game", "");
        // The key is not checked, so for an unknown game the preview holds none and the key as
        // written.
        preview.game = Games::find(preview.gameKey);
    } else {
        preview.game = &Games::table();
        preview.gameKey = preview.game->key;
    }
    return preview;
}
