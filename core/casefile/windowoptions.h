// The stored options of one window (its place, size and grid settings),
// kept with the local settings under their "Windows" element.
//
// Only the window's name is interpreted here; everything else the window's
// element holds is kept as read and written back unchanged, so settings the
// windows store survive a load and save by a program that does not read
// them.
#pragma once

#include "core/framework/krxml.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

class TWindowOptions
{
public:
    // The window's name, the key windows look their options up by.
    const QString& WindowName() const { return FWindowName; }
    void SetWindowName(const QString& Value) { FWindowName = Value; }

    // Reads "WindowName" and keeps the whole element.
    void LoadSettings(TXmlNode Node);
    // Appends to Parent one element named after the window name without its
    // blanks and "&" characters, holding what was read with "WindowName"
    // set to the current name.
    void SaveSettings(TXmlNode Parent) const;

    // The element name SaveSettings uses.
    QString ElementName() const;

private:
    QString FWindowName;
    // The element as read (empty for options made by a window), and the
    // name it was read under, used when the window name gives none.
    QByteArray FStored;
    QString FReadName;
};
