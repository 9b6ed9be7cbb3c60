// The grid image lists: one small picture for every image index of the grid
// actions and every property index the rows answer, in a 16-pixel and a
// 32-pixel size, each with its disabled form. A theme icon is taken where one
// fits; every other index gets a picture drawn by the program, so no toolbar
// button, properties cell or property filter is ever blank.
#pragma once

#include <QtCore/QList>
#include <QtGui/QPixmap>

namespace kr {

// The number of pictures in each list.
inline constexpr int GridImageCount = 100;

const QList<QPixmap>& GridImages();
const QList<QPixmap>& GridImagesDisabled();
const QList<QPixmap>& GridImages32();
const QList<QPixmap>& GridImagesDisabled32();

} // namespace kr
