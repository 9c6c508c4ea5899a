// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;

// Sizes a right-aligned label to its text, keeping its right edge (in pixels) where the
// design put it: a longer text grows to the left.
void fitRight(QLabel* label, int rightEdge);
