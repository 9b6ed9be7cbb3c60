// Reads one member of a ZIP file (stored or deflated) for the tests, so a
// test can look at the XML inside a workbook.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <zlib.h>

#include <cstring>

namespace kr::test {

inline QByteArray ZipMember(const QByteArray& Zip, const QString& Name)
{
    auto U16 = [&](qsizetype p) { return quint16(uchar(Zip[p]) | uchar(Zip[p + 1]) << 8); };
    auto U32 = [&](qsizetype p) { return quint32(U16(p)) | quint32(U16(p + 2)) << 16; };
    // The central directory gives the sizes even when the local headers do not.
    qsizetype End = Zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (End < 0)
        return {};
    const quint16 Entries = U16(End + 10);
    qsizetype p = U32(End + 16);
    for (int e = 0; e < Entries && p + 46 <= Zip.size(); ++e) {
        const quint16 Method = U16(p + 10);
        const quint32 Packed = U32(p + 20), Size = U32(p + 24);
        const quint16 NameLen = U16(p + 28), ExtraLen = U16(p + 30), CommentLen = U16(p + 32);
        const quint32 Local = U32(p + 42);
        const QString Member = QString::fromUtf8(Zip.mid(p + 46, NameLen));
        p += 46 + NameLen + ExtraLen + CommentLen;
        if (Member != Name)
            continue;
        const qsizetype Data = Local + 30 + U16(Local + 26) + U16(Local + 28);
        const QByteArray Raw = Zip.mid(Data, Packed);
        if (Method == 0)
            return Raw;
        QByteArray Out(qsizetype(Size), '\0');
        z_stream s;
        std::memset(&s, 0, sizeof s);
        inflateInit2(&s, -MAX_WBITS);
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Raw.data()));
        s.avail_in = uInt(Raw.size());
        s.next_out = reinterpret_cast<Bytef*>(Out.data());
        s.avail_out = uInt(Out.size());
        inflate(&s, Z_FINISH);
        inflateEnd(&s);
        return Out;
    }
    return {};
}

inline QByteArray ZipFileMember(const QString& Path, const QString& Name)
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        return {};
    return ZipMember(File.readAll(), Name);
}

} // namespace kr::test
