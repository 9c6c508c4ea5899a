// SPDX-License-Identifier: GPL-3.0-or-later
// A card table with its own random source, clock, deck and pictures.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "TableRig.h"
#include "TestDoubles.h"
#include "UiHelpers.h"
#include "art/ClickArea.h"
#include "art/ImageBox.h"
#include "art/LineControl.h"
#include "cards/Deck.h"
#include "cards/Pravila.h"
#include "cards/SoundSwitch.h"
#include "cards/Standart.h"
#include "saves/PlayerSettings.h"
#include "saves/RecordKeeper.h"
#include "table/Form1.h"
#include "table/ucButton.h"
#include "table/ucDeal.h"

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        form = rig.table();
        form->setSavePath((saveFolder.path() + "/").toStdString());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        // A test may leave a hand on the table; close without questions.
        play.GameChanged = false;
        form.reset();
    }

    template <typename T = QWidget>
    T* child(const QString& name) const {
        T* found = form->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    ImageBox* card(int i) const { return child<ImageBox>(QStringLiteral("imgCard(%1)").arg(i)); }
    ImageBox* back(int k) const { return child<ImageBox>(QStringLiteral("CardJacket(%1)").arg(k)); }
    ucButton* hold(int i) const { return child<ucButton>(QStringLiteral("ucButton1(%1)").arg(i)); }
    ucDeal* deal() const { return child<ucDeal>("ucDeal1"); }
    QLineEdit* betBox() const { return child<QLineEdit>("Text1"); }
    QString balance() const { return child<QLabel>("Label1")->text(); }
    // The pause after a hand.
    QTimer* pauseTimer() const { return form->findChild<QTimer*>("Timer1"); }
    // Lets the pause run out at once.
    void endPause() const {
        ASSERT_TRUE(pauseTimer()->isActive());
        pauseTimer()->start(0);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !pauseTimer()->isActive(); }, 2000));
        QApplication::processEvents();
    }
    int visibleBacks() const {
        int n = 0;
        for (int k = 1; k <= 47; ++k) n += back(k)->isVisible();
        return n;
    }
    void clickDeal() const {
        QTest::mouseClick(deal()->findChild<ClickArea*>("Label2"), Qt::LeftButton);
    }
    void clickHold(int i) const {
        QTest::mouseClick(hold(i)->findChild<ClickArea*>("Label2"), Qt::LeftButton);
    }
    // The payout table's names, whole, each ending `gap` pixels or more short of the line
    // before the amounts (the line a name touches reads as struck through).
    void expectNamesShortOfTheLine(int gap) const {
        const int line = child<LineControl>("Line1")->x();
        for (int row = 0; row < play.game().rowCount(); ++row) {
            const auto* name = child<QLabel>(QStringLiteral("Label1(%1)").arg(row));
            EXPECT_LE(name->x() + name->fontMetrics().horizontalAdvance(name->text()) + gap, line)
                << name->text().toStdString();
            EXPECT_LT(name->geometry().right(), line) << name->text().toStdString();
        }
    }
    // A key pressed and released where the keyboard focus is, as the keyboard sends it.
    void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(target, key, modifiers);
    }

    QTemporaryDir saveFolder;  // the save slots and the record of this test
    MixingRandom random{2026};
    FrozenClock clock;
    Deck deck;
    // The ? menu's choices as a first run has them, kept beside the slots.
    TableRig rig{random, clock, deck, saveFolder.filePath("record.txt").toStdString(),
                 saveFolder.filePath("config/orvat-poker.conf").toStdString()};
    Standart& pictures = rig.pictures;
    RecordingSounds& heard = rig.heard;
    SoundSwitch& sounds = rig.sounds;
    PlayerSettings& settings = rig.settings;
    GameServices& services = rig.services;
    HandPlay& play = rig.play;
    RecordKeeper& records = rig.records;
    std::unique_ptr<Form1> form;
};
