// Settings files that could not be read are kept aside under a new name
// before anything else is written in their place, so that the user's
// settings are not lost to the next save and can be looked at or mended.
#pragma once

#include <QtCore/QString>

namespace kr {

// Renames the file to "<name> (unreadable yyyy-MM-dd hhmmss).<ext>" beside
// it (a number added when that name is taken). The new path, or empty when
// the file is not there or cannot be renamed.
QString KeepAside(const QString& FileName);
// Keeps the file aside and gives Message followed by what became of it:
// ' The file as it was is kept as "<new path>".', or, when it could not be
// renamed, that it will be written over.
QString KeepAsideSaying(const QString& FileName, const QString& Message);

} // namespace kr
