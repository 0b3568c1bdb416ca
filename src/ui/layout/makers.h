#pragma once

#include "ui/layout/elements.h"

/// What each built-in element is made of. A maker sets its box's defaults; the element's own attributes come after.
namespace pelundo::layout {

void makeBacking(const Making& making);
void makeFrame(const Making& making);
void makeSprite(const Making& making);
void makePressable(const Making& making);
void makeParticles(const Making& making);
void makeMotion(const Making& making);

void makeLabel(const Making& making);
void makeGlyph(const Making& making);
void makeInput(const Making& making);

void makeCells(const Making& making);
void makeGrid(const Making& making);
void makeTable(const Making& making);
void makeScrolling(const Making& making);

}  // namespace pelundo::layout
