// Short texts handed out again and again from the same room.
//
// A document makes a figure or a line's text for every line, and its
// caller mostly writes it and lets it go before the next line's is made.
// The text is handed out sharing the room's storage: once the caller has let
// go, the next text is copied into the same room instead of a new
// allocation, and a caller that keeps a text keeps it unchanged, as the room
// first takes storage of its own when its old one is still shared.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringView>

#include <algorithm>

namespace kr {

class TReusedText
{
public:
    QString Give(QStringView Text)
    {
        if (!FRoom.isDetached() || FRoom.capacity() > MaxKeptCapacity)
            FRoom = QString();
        FRoom.resize(Text.size());
        std::copy(Text.begin(), Text.end(), FRoom.data());
        return FRoom;
    }

private:
    // A rare huge text is not kept.
    static constexpr qsizetype MaxKeptCapacity = qsizetype(1) << 20;
    QString FRoom;
};

} // namespace kr
