// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// A fixed-size tool window with a close box and no minimise or maximise box, not shown in
// the task bar; the client area in twips.
void makeToolWindow(QWidget* window, int widthTwips, int heightTwips);
