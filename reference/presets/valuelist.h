// A list of "key=value" lines: the abbreviation lists of the presets.
//
// The key is the text before a line's first "=", the value the text after
// it (a line without "=" has an empty key and its whole text as value). A
// sorted list keeps its lines in ascending order of the whole line compared
// without regard to case (one fixed comparison, whatever the machine's
// locale), holds no two lines that differ only in case, and refuses to
// change a line in place.
//
// The list reads and writes a text file of one line each, lines ended by
// CR LF: a byte-order mark chooses UTF-8 or UTF-16, otherwise the bytes are
// Windows-1252; it is written back in the encoding it was read in
// (Windows-1252 for a list never read).
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

class TValueList
{
public:
    enum class TFileEncoding { Windows1252, Utf8Bom, Utf16LeBom, Utf16BeBom };

    TValueList() = default;

    // Lines
    bool Sorted() const { return FSorted; }
    // Switching sorting on sorts the lines and drops the duplicates.
    void SetSorted(bool Value);
    int Count() const { return static_cast<int>(FLines.size()); }
    int GetCount() const { return Count(); }
    const QString& Strings(int Index) const;
    const QStringList& Lines() const { return FLines; }
    // Adds a line (at its sorted place in a sorted list, where a line equal
    // without regard to case already there makes it do nothing); the index
    // of the line, -1 when nothing was added.
    int Add(const QString& Line);
    void Delete(int Index);
    void Clear() { FLines.clear(); }

    // Keys and values
    // Adds key=value unless a line's key equals Key without regard to case.
    void AddKeyValue(const QString& Key, const QString& Value);
    // An index of -1 or past the end gives empty text; another negative
    // index is a list-index error (EkrListRangeError).
    QString Key(int Index) const;
    QString Value(int Index) const;
    // The value of the first line whose key matches: the line's key is
    // compared in capitals; with CaseSensitive off Key is put in capitals
    // too, with it on only a key written in capitals matches.
    QString Value(const QString& Key, bool CaseSensitive) const;
    // Replaces the value of a line (false for -1 or past the end); a
    // sorted list refuses with EkrListRangeError.
    bool ChangeValue(const QString& NewValue, int Index);
    // Every line whose key equals Key (both in capitals); true when one was.
    bool ChangeValue(const QString& NewValue, const QString& Key);
    // The value as a whole number; -1 when it is none or Index is outside.
    int32_t IntValue(int Index) const;
    void Keys(QStringList& List) const;
    void Values(QStringList& List) const;

    // Files. Loading replaces the lines (false, lines unchanged, when the
    // file cannot be read); saving goes through a temporary file and a
    // rename (false when that fails, the old file kept).
    bool LoadFromFile(const QString& FileName, QString* ErrorText = nullptr);
    bool SaveToFile(const QString& FileName, QString* ErrorText = nullptr) const;
    void LoadFromBytes(const QByteArray& Bytes);
    QByteArray SaveToBytes() const;
    TFileEncoding Encoding() const { return FEncoding; }

private:
    // Where Line goes in a sorted list; Found when an equal line is there.
    int SortedPlace(const QString& Line, bool& Found) const;

    QStringList FLines;
    bool FSorted = false;
    TFileEncoding FEncoding = TFileEncoding::Windows1252;
};
