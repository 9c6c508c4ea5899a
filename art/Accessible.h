// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the game's own controls.
#pragma once

// The painted bevelled buttons become a button the reader can press (Deal) and check boxes
// (Hold, ticked while its card is held), the card pictures graphics, the stack of backs one
// picture, and the drop-down menus' items read without their key text, those that can be ticked
// as check boxes with their state. Call once, after the application object exists.
void installAccessibleRoles();
