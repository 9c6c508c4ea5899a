// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <array>

#include "art/Picture.h"

// The picture store: the 52 faces, Card(1) .. Card(52), the joker, Card(53), and five back
// designs, Jacket(0) .. Jacket(4), each 71 x 96 pixels, rendered once at the screen's device
// pixel ratio. Each back is drawn at its first use; the faces are rendered from the deck's
// drawing all together at the first use of any face, the joker from its own drawing at its
// first use, and a face marked wild at the first use of that card as a wild card. A face the
// drawing lacks shows as a red cross, and says so on the error output.
class Standart {
public:
    static constexpr QSize kCardSize{71, 96};
    static constexpr int kBackDesigns = 5;

    explicit Standart(qreal devicePixelRatio = 1.0);

    const Picture& Card(int code);
    // The face of a wild card: the card's face with the wild mark over it.
    const Picture& WildCard(int code);
    const Picture& Jacket(int design);

    qreal devicePixelRatio() const { return devicePixelRatio_; }
    bool facesLoaded() const { return facesLoaded_; }
    // Frees every picture; a later use loads them again.
    void close();

private:
    void loadFaces();
    void loadJoker();
    void loadBack(int design);

    qreal devicePixelRatio_;
    bool facesLoaded_ = false;
    std::array<Picture, 52> faces_;
    Picture joker_;
    std::array<Picture, 53> wildFaces_;
    std::array<Picture, kBackDesigns> backs_;
};
