// Dished heads closing a cylindrical shell: 2:1 elliptical (a half
// ellipsoid half as deep as its radius) or hemispherical.
//
// Plain functions of numbers in any consistent length unit. pi is a
// parameter because the calculators carry their own rounded value of it
// (3.14159 in the vessel program, 3.1416 elsewhere); the area coefficients
// 4.336 and 6.283 are fixed literals, not derived from pi.
#pragma once

#include <string_view>

#include "shell/core/num.h"

namespace correlations {

using shell::Num;

enum class DishedEndType { Elliptical, Hemispherical };

// The head type a dished-end combo box names: exactly "Elliptical" (whole
// text, case-sensitive) is elliptical; every other text is hemispherical.
DishedEndType dishedEndType(std::string_view comboText);

// Volume enclosed by one head of radius R:
//   elliptical (2 pi) / 6 x R^3, hemispherical (4 pi) / 6 x R^3.
Num headFullVolume(DishedEndType type, Num radius, Num pi);

// Liquid held by one head of a horizontal vessel filled to depth h above the
// lowest point of the shell: w = h^2 R - h^3 / 3, then pi / 4 x w
// (elliptical) or pi / 2 x w (hemispherical, half a spherical cap). h = 2R
// gives the full volume; h is not bounded.
Num headPartialVolume(DishedEndType type, Num radius, Num depth, Num pi);

// Surface of one head: 4.336 R^2 (elliptical) or 6.283 R^2 (hemispherical).
Num headSurfaceArea(DishedEndType type, Num radius);

// Wet area of one head of a horizontal vessel, wetted in the proportion of
// its shell: head area x shell wet area / shell total area. Fails when the
// shell total area is 0.
Num headWetArea(Num headArea, Num shellWetArea, Num shellTotalArea);

}  // namespace correlations
