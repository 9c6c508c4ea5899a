// SPDX-License-Identifier: GPL-3.0-or-later
// A text the core gives the player (why a slot cannot be read, a notice of the record): its
// English with numbered places, "the deck holds %1 cards, not %2", and the values that fill
// them, so the windows can say it in the player's language. As a string it is the English,
// filled in, as callers and logs read it.
#pragma once

#include <string>
#include <vector>

class Message : public std::string {
public:
    Message() = default;
    // English to translate, a literal, with places %1 .. %9 for the values in their order.
    explicit Message(const char* english, std::vector<Message> values = {});
    // A value shown as it is, in any language: a number, a path, a quoted word of a file, the
    // system's own words.
    Message(std::string value) : std::string(std::move(value)) {}

    // The English with its places, or null for a value.
    const char* english() const { return english_; }
    const std::vector<Message>& values() const { return values_; }

private:
    const char* english_ = nullptr;
    std::vector<Message> values_;
};
