// The case file's stored form around the object tree: the raw Deflate of
// the body (no zlib or gzip wrapper) with a cap on what inflating may
// produce, the first bytes that tell the kinds of file apart, and the names
// the header carries.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>

namespace kr {

// First byte of a case file of this program, and of a version-2 file.
inline constexpr uint8_t CaseFileMark = 0xFF;
inline constexpr uint8_t KR2FileMark = 31;
// The oldest program whose header carries the file version in its own field.
inline constexpr int32_t HeaderVersionFieldAppVersion = 600035295;
// The header-version byte saying the file version is in that field.
inline constexpr uint8_t HeaderVersionInField = 255;
// The body's magic text.
inline constexpr char16_t CaseFileMagic[] = u"#%KR%#";

// Inflating a body stops with a read error beyond this: a crafted file
// cannot make the program allocate more (a real bill is far smaller).
inline constexpr int64_t MaxInflatedBodyBytes = int64_t(512) * 1024 * 1024;

// Raw Deflate at the normal level with a 32 KB window; raises EkrError
// when zlib fails.
QByteArray DeflateRaw(QByteArrayView Data);
// Inflates one raw Deflate stream to its final block (anything after it is
// ignored); raises EkrStreamReadError for a damaged or truncated stream or
// one that would inflate beyond Cap.
QByteArray InflateRaw(QByteArrayView Data, int64_t Cap = MaxInflatedBodyBytes);

// The file name with the temporary marker "_&TMP" before its extension.
QString TempSaveFileName(const QString& FileName);

} // namespace kr
