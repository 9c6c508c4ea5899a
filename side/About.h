// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPoint>
#include <QRegion>
#include <array>

class ColourCycle;
class ImageBox;
class LineControl;
class PenLine;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QTimer;

// The About window: version, copyright, licence and the maker's web address, whose link runs
// round the colour wheel. It has no frame: its outline, with cut corners, an ear for the close
// button and a see-through gap round the panel with the icon and the link, is its mask. It is
// dragged by its title strip and closed by its close button, Esc or Alt+F4.
class About : public QDialog {
    Q_OBJECT
public:
    static constexpr int kColourTickMs = 16;

    explicit About(QWidget* parent = nullptr);

    // The window's outline in pixels: 26 points, the last repeating the first.
    static const std::array<QPoint, 26>& WindowOutline();
    // The licence text as the text box holds it, paragraphs joined by CR LF.
    static QString licenseText();
    // The link colour's cycle: one per run, so reopening the window goes on where it stopped.
    static ColourCycle& linkColours();

    // One tick of the colour cycle.
    void Timer1_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Asks the window system to move the window with the pointer, as by a title bar; false
    // where nobody does it.
    virtual bool startSystemMove();

private:
    void createControls();
    void FillLicenseText();
    bool previewKey(QKeyEvent* event);
    bool dragEvent(QEvent* event);
    bool closeButtonEvent(QEvent* event);
    bool linkEvent(QEvent* event);

    QRegion drawnShape_;  // the outline the window draws itself, where a mask cannot shape it
    bool closePressed_ = false;
    bool linkPressed_ = false;
    bool dragging_ = false;  // moving the window ourselves, where the system would not
    Qt::MouseButton dragButton_ = Qt::NoButton;
    QPoint dragOffset_;

    QPlainTextEdit* Text1 = nullptr;      // the licence
    QTimer* Timer1 = nullptr;             // drives the link's colour
    std::array<LineControl*, 2> Line1{};  // 0: green rule under the version; 1: olive divider
    QLabel* Label4 = nullptr;             // "License аgreement" over the licence
    std::array<PenLine*, 20> fBorder{};   // silver outline and the edges of the gap
    QLabel* Label3 = nullptr;             // the product name on the title strip
    ImageBox* Image3 = nullptr;           // the title strip; drags the window
    std::array<ImageBox*, 3> Image2{};    // 0: the close button; 1, 2: its normal and pressed looks
    QLabel* Label2 = nullptr;             // version and copyright
    QLabel* Label1 = nullptr;             // their red shadow
    QLabel* lLink = nullptr;              // the maker's web address; a click opens it
    ImageBox* Image1 = nullptr;           // the program's icon
};
