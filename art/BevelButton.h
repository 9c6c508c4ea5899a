// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

class ClickArea;
class LineControl;
class QLabel;

// What the hold and Deal buttons share: a dark body with a two-pixel bevel of eight lines,
// a centred caption, a click area over all of it and the pointing-hand pointer. The bevel
// and caption place give the raised or the pressed look.
class BevelButton : public QWidget {
    Q_OBJECT
public:
    struct Design {
        int widthTwips;
        QString caption;
        double captionPoints;
        QPoint raisedCaption;  // caption places in twips; pressed is one pixel right and down
        QPoint pressedCaption;
        int clickAreaHeightTwips;
    };
    static constexpr int kHeightTwips = 495;

    BevelButton(QWidget* parent, const Design& design);

    // The control's enabled state. Writing it recolours the caption: light grey when enabled,
    // grey when not, held or not.
    bool Enabled() const { return isEnabled(); }
    void Enabled(bool New_Enabled);

    bool looksPressed() const { return pressedLook_; }
    // A button that holds something reads as a checkable one, checked while it holds it.
    virtual bool checkable() const { return false; }
    virtual bool checked() const { return false; }
    QLabel* caption() const { return Label1; }
    // Another caption (a translation of the design's) stands centred where the design's
    // stands, the design's own exactly at its place.
    void setCaption(const QString& text);

signals:
    void Click();

protected:
    void drawRaised();
    void drawPressed();
    void setCaptionColour(std::uint32_t colourBgr);
    ClickArea* clickArea() const { return Label2; }

private:
    void drawBevel(bool pressed);

    Design design_;
    int designCaptionWidth_ = 0;  // pixels
    int captionShift_ = 0;        // pixels right of the design's place
    bool pressedLook_ = false;
    std::array<LineControl*, 8> Line1{};  // the bevel: outer and inner edges
    QLabel* Label1 = nullptr;             // the caption
    ClickArea* Label2 = nullptr;          // takes the clicks, over everything else
};
