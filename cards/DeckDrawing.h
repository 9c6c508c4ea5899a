// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class QPainter;
class QRectF;

// The drawing of the card faces. It lives in a module of its own, loaded at the first use of a
// face, so neither the SVG renderer nor the drawing is loaded while the game starts.
class DeckDrawing {
public:
    virtual ~DeckDrawing() = default;
    // Draws the named element scaled into bounds; false, drawing nothing, when there is none.
    virtual bool render(QPainter& painter, const QString& element, const QRectF& bounds) = 0;
};

// The module's one entry point: a new drawing, owned by the caller, or null when the drawing
// cannot be read.
inline constexpr char kOpenDeckDrawing[] = "orvat_open_deck_drawing";

// Loads the module from the given file, or, given none, from where the program's install or
// build puts it beside the program, and opens its drawing. The module stays loaded. Null,
// with a warning, when the module, its entry point or its drawing is missing.
std::unique_ptr<DeckDrawing> openDeckDrawing(const QString& moduleFile = {});
