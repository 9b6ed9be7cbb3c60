// An INI file read the way the version-2 program's platform read it:
// sections in square brackets, then lines of key, "=" and value; section and
// key names without regard to case, the first of a repeated key counting,
// Windows-1252 text. Nothing in the file is trusted: a file too large, a line
// that is no key, a value that is no number all give the defaults.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <optional>
#include <utility>

namespace kr {

class TIniFile
{
public:
    // Files above this size are not read (no settings file comes near it).
    static constexpr int64_t MaxFileSize = 4 * 1024 * 1024;

    TIniFile() = default;
    // Parses the bytes of an INI file.
    explicit TIniFile(QByteArrayView Bytes);
    // The file read from disk; nothing when it does not exist, cannot be
    // read or is too large.
    static std::optional<TIniFile> Load(const QString& Path);

    // The value as text (quotes around it removed), or Default when the
    // key is missing.
    QString ReadString(const QString& Section, const QString& Key, const QString& Default) const;
    // A whole decimal number; Default when missing, empty or not a number.
    int32_t ReadInteger(const QString& Section, const QString& Key, int32_t Default) const;
    // Read as a whole number: 0 false, any other true.
    bool ReadBool(const QString& Section, const QString& Key, bool Default) const;
    // A decimal number with '.' (or ',') as the point.
    double ReadFloat(const QString& Section, const QString& Key, double Default) const;

    bool SectionExists(const QString& Section) const;
    // The keys and values of a section in file order (a repeated key once).
    QList<std::pair<QString, QString>> ReadSection(const QString& Section) const;

private:
    struct TSection
    {
        QString Name;
        QList<std::pair<QString, QString>> Values;
    };
    const TSection* FindSection(const QString& Section) const;
    const QString* FindValue(const QString& Section, const QString& Key) const;

    QList<TSection> FSections;
};

} // namespace kr
