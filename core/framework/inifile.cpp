/*
 * Reads INI text into a list of sections, each with its keys and values in file order, and answers
 * typed questions about them. Load checks the file on disk and passes its bytes to the parsing
 * constructor. The Read methods go through FindValue, which goes through FindSection, and each
 * gives the caller's Default when nothing usable is found. After parsing nothing changes the
 * sections, so the pointers passed between these methods stay good for the life of the object.
 */
#include "core/framework/inifile.h"

#include "core/framework/win1252.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>

namespace kr {

TIniFile::TIniFile(QByteArrayView Bytes)
{
    const QString Text = FromWindows1252(Bytes.first(std::min<qsizetype>(Bytes.size(), MaxFileSize)));
    TSection* Section = nullptr;
    for (QStringView Line : QStringView(Text).split(QLatin1Char('\n'))) {
        // Trimming also takes off the carriage return that a Windows line end leaves after the
        // split.
        Line = Line.trimmed();
        if (Line.isEmpty() || Line.startsWith(QLatin1Char(';')))
            continue;
        if (Line.startsWith(QLatin1Char('['))) {
            const qsizetype Close = Line.indexOf(QLatin1Char(']'));
            // A heading with no closing bracket is passed over, and the section before it stays
            // the open one.
            if (Close < 0)
                continue;
            const QString Name = Line.mid(1, Close - 1).trimmed().toString();
            // A heading met a second time reopens the section already held, so its new keys join
            // the earlier ones.
            Section = const_cast<TSection*>(FindSection(Name));
            if (!Section) {
                FSections.append(TSection{Name, {}});
                // This points into FSections and would dangle after another append, but the next
                // heading replaces it before any use.
                Section = &FSections.last();
            }
            continue;
        }
        const qsizetype Equals = Line.indexOf(QLatin1Char('='));
        // Lines before the first heading are dropped. Only the first equals sign splits: "a=b=c"
        // gives key "a" and value "b=c".
        if (!Section || Equals <= 0)
            continue;
        const QString Key = Line.left(Equals).trimmed().toString();
        if (Key.isEmpty())
            continue;
        bool Repeated = false;
        for (const auto& Pair : Section->Values)
            if (Pair.first.compare(Key, Qt::CaseInsensitive) == 0)
                Repeated = true;
        if (!Repeated)
            Section->Values.append({Key, Line.mid(Equals + 1).trimmed().toString()});
    }
}

std::optional<TIniFile> TIniFile::Load(const QString& Path)
{
    QFile File(Path);
    // One read of the whole file: no buffer of the device's own.
    if (!QFileInfo(Path).isFile() || QFileInfo(Path).size() > MaxFileSize ||
        !File.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    // Read what the file holds, not the limit: a read of the limit takes
    // four megabytes for every settings file of a few hundred bytes.
    return TIniFile(File.read(std::min<qint64>(File.size(), MaxFileSize)));
}

const TIniFile::TSection* TIniFile::FindSection(const QString& Section) const
{
    for (const TSection& S : FSections)
        if (S.Name.compare(Section, Qt::CaseInsensitive) == 0)
            return &S;
    return nullptr;
}

const QString* TIniFile::FindValue(const QString& Section, const QString& Key) const
{
    if (const TSection* S = FindSection(Section))
        for (const auto& Pair : S->Values)
            if (Pair.first.compare(Key, Qt::CaseInsensitive) == 0)
                return &Pair.second;
    return nullptr;
}

QString TIniFile::ReadString(const QString& Section, const QString& Key, const QString& Default) const
{
    const QString* Value = FindValue(Section, Key);
    if (!Value)
        return Default;
    // One pair of matching quotes around the value is taken off.
    if (Value->size() >= 2 && (Value->front() == u'"' || Value->front() == u'\'') && Value->back() == Value->front())
        return Value->mid(1, Value->size() - 2);
    return *Value;
}

int32_t TIniFile::ReadInteger(const QString& Section, const QString& Key, int32_t Default) const
{
    const QString* Value = FindValue(Section, Key);
    if (!Value)
        return Default;
    bool Ok = false;
    // Text, an empty value and a number outside 32 bits all clear Ok. Quotes are not taken off
    // here, so a quoted number gives Default too.
    const int32_t N = Value->toInt(&Ok, 10);
    return Ok ? N : Default;
}

bool TIniFile::ReadBool(const QString& Section, const QString& Key, bool Default) const
{
    // Words such as "true" or "yes" are no numbers, so they give Default.
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const QString& Section, const QString& Key, double Default) const
{
    const QString* Value = FindValue(Section, Key);
    if (!Value)
        return Default;
    QString Text = *Value;
    // "1,5" is read as 1.5. In "1,234.5" the point is there already, so the comma stays, the
    // conversion fails and Default is given.
    if (!Text.contains(QLatin1Char('.')))
        Text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool Ok = false;
    const double X = Text.toDouble(&Ok);
    return Ok && std::isfinite(X) ? X : Default;
}

bool TIniFile::SectionExists(const QString& Section) const
{
    return FindSection(Section) != nullptr;
}

QList<std::pair<QString, QString>> TIniFile::ReadSection(const QString& Section) const
{
    const TSection* S = FindSection(Section);
    // An unknown section and an empty one look the same here; SectionExists tells them apart.
    return S ? S->Values : QList<std::pair<QString, QString>>();
}

} // namespace kr
