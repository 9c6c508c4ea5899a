// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes in a save slot, read by readSlot and by both version loaders. A game that comes
// back sound must fit the table (CurrentCard 1..53, the deck each card once) and must survive
// being saved and read again; a file's texts may hold a CR, which a save writes as a blank.
#include <array>
#include <string>

#include "FuzzFiles.h"
#include "saves/ProfileFile.h"
#include "saves/ProfileText.h"
#include "saves/SaveFile.h"

namespace {
void checkFits(const SlotRead& read) {
    if (!read.sound()) return;
    const StoredGame& game = read.game;
    FUZZ_CHECK(game.problem().empty(), "a sound game has no problem");
    FUZZ_CHECK(game.currentCard >= 1 && game.currentCard <= kCardCount + 1, "CurrentCard 1..53");
    if (!game.deck) return;
    std::array<bool, kCardCount + 1> seen{};
    for (int code : *game.deck) {
        FUZZ_CHECK(code >= 1 && code <= kCardCount, "a card code 1..52");
        FUZZ_CHECK(!seen[code], "each card once");
        seen[code] = true;
    }
}

void checkSavedAgain(const SlotRead& read) {
    if (!read.sound()) return;
    const std::string copy = scratchFile("Save2.psv");
    FUZZ_CHECK(writeSlot(copy, read.game).empty(), "a sound game can be saved");
    const SlotRead again = readSlot(copy);
    FUZZ_CHECK(again.sound(), "a saved game reads back");
    FUZZ_CHECK(again.game.balance == storedForm(read.game.balance), "the balance survives");
    FUZZ_CHECK(again.game.bet == storedForm(read.game.bet), "the bet survives");
    FUZZ_CHECK(again.game.currentCard == read.game.currentCard, "CurrentCard survives");
    FUZZ_CHECK(again.game.deck == read.game.deck, "the deck survives");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string slot = scratchFile("Save1.psv");
    putBytes(slot, bytes);
    const SlotRead read = readSlot(slot);
    checkFits(read);
    checkSavedAgain(read);

    // Each version's loader on any text, whatever its Version key says.
    if (bytes.size() <= kProfileFileLimit) {
        const ProfileText text(bytes);
        checkFits(LoadSlotV11(text));
        checkFits(LoadSlotV1(text));
    }
    return 0;
}
