// SPDX-License-Identifier: GPL-3.0-or-later
// The save slots and the file a game is kept in: section "Poker" with the keys Version,
// Cash, Rate, CurrentCard and Cards, written as version "1.1" for the table's own game; files of
// version "1", with a key Card1 .. Card52 for each deck position instead of Cards, are read too.
// The other games are written as version "2", which no reader of the older versions takes, with
// the key Game after Version naming the game ("deuces-wild") and the whole deck in Cards, 53
// cards with the joker.
#pragma once

#include <string>

#include "saves/StoredGame.h"

class ProfileText;

inline constexpr int kSlotCount = 10;
// Cards are kept one byte each, the code plus this: 129 .. 180, all above 127, so no card is
// ever a digit, "=", a blank, CR or LF.
inline constexpr int kDeckOffset = 128;

// "Save1" .. "Save10", as the slot list and the slot box show them.
std::string slotName(int slot);
// "Save1.psv" .. "Save10.psv".
std::string slotFileName(int slot);
// A slot is filled when its file exists as an ordinary file.
bool slotFilled(const std::string& path);

// The bytes of a version 1.1 file (the table's own game) or a version 2 file (any other): the
// header and the keys in their order, CR LF after each line. A game without a deck keeps
// Cards "0".
std::string saveFileText(const StoredGame& game);

// A game read from a file, or why it cannot be loaded.
struct SlotRead {
    StoredGame game;  // only when sound
    Message problem;  // empty when sound
    bool sound() const { return problem.empty(); }
};
SlotRead LoadSlotV11(const ProfileText& text);
SlotRead LoadSlotV1(const ProfileText& text);
SlotRead LoadSlotV2(const ProfileText& text);
// Reads the whole file and checks all of it; a game comes back only when it is sound.
SlotRead readSlot(const std::string& path);

// What the slot list shows of a filled slot before it is loaded: the balance as written and
// the game, or the key of a game this program does not know.
struct SlotPreview {
    std::string cash;
    const Game* game = nullptr;  // none for a game this program does not know
    std::string gameKey;         // as the file names it
};
SlotPreview previewSlot(const std::string& path);

// Writes the game so that the file holds either its old bytes or the whole new game. Gives
// the reason of a failure, or the empty text.
Message writeSlot(const std::string& path, const StoredGame& game);
