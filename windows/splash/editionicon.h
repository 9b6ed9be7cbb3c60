// The program's icon for each edition, drawn from the edition's picture on
// the splash: the edition's colours on a rounded tile with the splash's mark
// of three rising bars. The icon files the desktop shows are written from
// here at build time, as pictures of any size and as a scalable drawing.
#pragma once

#include <QtCore/QByteArray>
#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtGui/QImage>

namespace kr {

// The two colours of an edition's picture, its deep and its light end.
QColor EditionDeepColour(bool Budgeting);
QColor EditionLightColour(bool Budgeting);

// The icon as a square picture of Size pixels, transparent around the tile.
QImage EditionIcon(bool Budgeting, int Size);
// The same icon as an SVG drawing.
QByteArray EditionIconSvg(bool Budgeting);
// The icon of the program's windows, at the sizes the desktop shows.
QIcon EditionWindowIcon(bool Budgeting);

} // namespace kr
