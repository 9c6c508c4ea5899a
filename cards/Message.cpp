// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/Message.h"

namespace {
// The places filled in one pass: a value holding "%1" stays as it is.
std::string filled(std::string_view english, const std::vector<Message>& values) {
    std::string text;
    for (std::size_t i = 0; i < english.size(); ++i) {
        const std::size_t place = i + 1 < english.size() ? std::size_t(english[i + 1] - '1') : 9;
        if (english[i] == '%' && place < values.size()) {
            text += values[place];
            ++i;
        } else {
            text += english[i];
        }
    }
    return text;
}
}  // namespace

Message::Message(const char* english, std::vector<Message> values)
    : std::string(filled(english, values)), english_(english), values_(std::move(values)) {}
