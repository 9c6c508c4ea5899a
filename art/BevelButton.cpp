// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/BevelButton.h"

#include <QLabel>

#include "art/ClickArea.h"
#include "art/DesignFonts.h"
#include "art/LineControl.h"
#include "art/Palette.h"
#include "art/Twips.h"
#include "art/WidgetColours.h"

using namespace palette;

BevelButton::BevelButton(QWidget* parent, const Design& design) : QWidget(parent), design_(design) {
    const int w = design.widthTwips;
    // Every design has the same height; only the width differs.
    setFixedSize(twips(w), twips(kHeightTwips));
    setBackground(this, bgr(kDarkGrey));
    setCursor(Qt::PointingHandCursor);

    // Outer right and bottom edges one pixel in from the control's edge, inner ones two.
    const int outer = w - 15, inner = w - 30;
    Line1[0] = new LineControl(this, "Line1(0)", 0, 480, 0, 0, kLightGrey);
    Line1[1] = new LineControl(this, "Line1(1)", 0, 0, outer, 0, kLightGrey);
    Line1[2] = new LineControl(this, "Line1(2)", outer, 0, outer, 480, kGrey);
    Line1[3] = new LineControl(this, "Line1(3)", outer, 480, 0, 480, kGrey);
    Line1[4] = new LineControl(this, "Line1(4)", 15, 465, 15, 15, kWhite);
    Line1[5] = new LineControl(this, "Line1(5)", 15, 15, inner, 15, kWhite);
    Line1[6] = new LineControl(this, "Line1(6)", inner, 15, inner, 480, kSilver);
    Line1[7] = new LineControl(this, "Line1(7)", 15, 465, inner, 465, kSilver);

    Label1 = new QLabel(design.caption, this);
    Label1->setObjectName("Label1");
    Label1->setFont(designFont("Tahoma", design.captionPoints, true));
    Label1->adjustSize();
    // The design caption's width is kept so setCaption can centre another caption on it.
    designCaptionWidth_ = Label1->width();
    // The caption lets the mouse through, so no click lands on the label instead of the click
    // area.
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label2 = new ClickArea(this);
    Label2->setObjectName("Label2");
    // Made last, the click area lies above the lines and the caption.
    Label2->setGeometry(0, 0, twips(w), twips(design.clickAreaHeightTwips));
    // The area's click is passed on as the button's own Click.
    connect(Label2, &ClickArea::Click, this, &BevelButton::Click);

    // This replaces the constructor's line colours and places the caption.
    drawRaised();
}

void BevelButton::Enabled(bool New_Enabled) {
    setEnabled(New_Enabled);
    setCaptionColour(captionColour(New_Enabled));
}

void BevelButton::setCaption(const QString& text) {
    // The same text returns early, so the caption is not measured or moved again.
    if (text == Label1->text()) return;
    Label1->setText(text);
    Label1->adjustSize();
    // A design caption 40 pixels wide and a new one 30 wide give a shift of 5 right; a wider
    // caption shifts it left.
    captionShift_ = (designCaptionWidth_ - Label1->width()) / 2;
    // Redrawing with the current look keeps a pressed caption in its pressed place.
    drawBevel(pressedLook_);
}

void BevelButton::drawRaised() { drawBevel(false); }
void BevelButton::drawPressed() { drawBevel(true); }

void BevelButton::drawBevel(bool pressed) {
    // Kept so setCaption redraws in the same look and looksPressed reports it.
    pressedLook_ = pressed;
    // Pressed swaps light and dark: left and top darken, right and bottom lighten.
    const std::uint32_t outerLit = pressed ? kGrey : kLightGrey;
    const std::uint32_t outerShade = pressed ? kLightGrey : kGrey;
    const std::uint32_t innerLit = pressed ? kSilver : kWhite;
    const std::uint32_t innerShade = pressed ? kWhite : kSilver;
    const std::uint32_t colours[8] = {outerLit, outerLit, outerShade, outerShade,
                                      innerLit, innerLit, innerShade, innerShade};
    for (int i = 0; i < 8; ++i) Line1[i]->setColour(bgr(colours[i]));
    const QPoint place = pressed ? design_.pressedCaption : design_.raisedCaption;
    // The shift is in pixels, so it is added after the twips place is converted.
    Label1->move(twips(place.x()) + captionShift_, twips(place.y()));
}

void BevelButton::setCaptionColour(std::uint32_t colourBgr) {
    setTextColour(Label1, bgr(colourBgr));
}
