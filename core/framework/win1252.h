// The Windows-1252 code page: the "ANSI" text of the one-byte forms of the
// case-file streams, of Windows-1252 XML documents and of CSV files.
//
// Both directions are total: every byte decodes to one character (the five
// bytes the code page leaves unassigned decode to the C1 control of the same
// value, as Windows does), and a character the code page cannot hold encodes
// as '?'. XML writers turn such characters into character references instead.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

namespace kr {

// The character of one byte.
char16_t Windows1252Char(unsigned char Byte) noexcept;
// The byte of a code point, or -1 when the code page has none.
int Windows1252Byte(char32_t CodePoint) noexcept;

// The character that the UTF-8 bytes at P begin, of at most Available
// bytes, and in Length how many bytes it takes. A byte that begins no whole
// sequence (or an overlong one, a surrogate, one past U+10FFFF) stands for
// U+FFFD and takes one byte.
char32_t DecodeUtf8At(const char* P, qsizetype Available, int& Length) noexcept;

// How many bytes Bytes starts with below 0x80 (ASCII, the same in every
// encoding these files use), looked at eight at a time.
qsizetype AsciiPrefixLength(QByteArrayView Bytes) noexcept;

// Bytes to text.
QString FromWindows1252(QByteArrayView Bytes);
// The same text in UTF-8, straight from the bytes; bytes all ASCII come back
// as they are, shared.
QByteArray Windows1252ToUtf8(const QByteArray& Bytes);
// Text to bytes, '?' for each character (code point) outside the code page.
QByteArray ToWindows1252(QStringView Text);
// Text to bytes when every character is in the code page, else none: the
// writers of files that must not lose what the user typed fall back to a
// form with a byte-order mark then.
std::optional<QByteArray> ExactWindows1252(QStringView Text);

} // namespace kr
