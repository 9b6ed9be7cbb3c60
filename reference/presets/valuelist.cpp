/*
 * Keeps a list of text lines that can be read as key=value pairs, and turns it into bytes or a
 * file and back. Keys and values are not stored apart: each lookup splits the line again at its
 * first equals sign. New lines go in through Add, also while loading, so a sorted list keeps its
 * order and refuses repeats wherever they come from. Loading remembers the encoding it found and
 * saving uses it again, except where Windows-1252 would not read back as the same text.
 */
#include "reference/presets/valuelist.h"

#include "core/framework/krexceptions.h"
#include "core/framework/win1252.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QStringDecoder>
#include <QtCore/QStringEncoder>

#include <algorithm>

namespace {

// Compares whole lines, not keys, so "a=1" and "a=2" can both stand in a sorted list. Order and
// repeats are both judged by this one comparison.
int CompareLines(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive); }

QString LineKey(const QString& Line)
{
    const qsizetype Equals = Line.indexOf(QLatin1Char('='));
    return Equals < 0 ? QString() : Line.left(Equals);
}

// "a=b=c" gives "b=c". A line without an equals sign is all value and has an empty key.
QString LineValue(const QString& Line)
{
    const qsizetype Equals = Line.indexOf(QLatin1Char('='));
    return Equals < 0 ? Line : Line.mid(Equals + 1);
}

// Keeps the key and its equals sign: "a=b=c" with "d" gives "a=d". A line without one is replaced
// whole.
QString WithValue(const QString& Line, const QString& NewValue)
{
    const qsizetype Equals = Line.indexOf(QLatin1Char('='));
    return Equals < 0 ? NewValue : Line.left(Equals + 1) + NewValue;
}

[[noreturn]] void RaiseIndex(int Index)
{
    throw EkrListRangeError(QStringLiteral("List index out of bounds (") + QString::number(Index) +
                            QStringLiteral(")"));
}

} // namespace

// Lines

void TValueList::SetSorted(bool Value)
{
    if (FSorted == Value)
        return;
    FSorted = Value;
    // Turning sorting off leaves the lines in their sorted order.
    if (!FSorted)
        return;
    // The lines are taken out and added one by one, because Add searches a list that must already
    // be in order. Of lines equal but for case, the first stays.
    const QStringList Old = std::move(FLines);
    FLines.clear();
    for (const QString& Line : Old)
        Add(Line);
}

// The reference holds only until the list changes.
const QString& TValueList::Strings(int Index) const
{
    if (Index < 0 || Index >= Count())
        RaiseIndex(Index);
    return FLines.at(Index);
}

// Needs a list in sorted order. Gives the place of an equal line or, if there is none, the place
// where inserting the line keeps the order; that can be the end.
int TValueList::SortedPlace(const QString& Line, bool& Found) const
{
    const auto It = std::lower_bound(FLines.begin(), FLines.end(), Line,
                                     [](const QString& A, const QString& B) { return CompareLines(A, B) < 0; });
    Found = It != FLines.end() && CompareLines(*It, Line) == 0;
    return static_cast<int>(It - FLines.begin());
}

// Returns the line's index, or -1 when a sorted list already has the line. An unsorted list takes
// repeats.
int TValueList::Add(const QString& Line)
{
    if (!FSorted) {
        FLines.append(Line);
        return Count() - 1;
    }
    bool Found = false;
    const int Place = SortedPlace(Line, Found);
    if (Found)
        return -1;
    FLines.insert(Place, Line);
    return Place;
}

void TValueList::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        RaiseIndex(Index);
    FLines.removeAt(Index);
}

// Keys and values

void TValueList::AddKeyValue(const QString& Key, const QString& Value)
{
    // A key already present keeps its old value. An empty Key matches any line without an equals
    // sign, and then nothing is added.
    for (const QString& Line : FLines)
        if (LineKey(Line).compare(Key, Qt::CaseInsensitive) == 0)
            return;
    Add(Key + QLatin1Char('=') + Value);
}

QString TValueList::Key(int Index) const
{
    // Index -1 and those past the end give an empty text; anything below -1 goes on to Strings,
    // which throws.
    if (Index == -1 || Index >= Count())
        return QString();
    return LineKey(Strings(Index));
}

QString TValueList::Value(int Index) const
{
    if (Index == -1 || Index >= Count())
        return QString();
    return LineValue(Strings(Index));
}

QString TValueList::Value(const QString& Key, bool CaseSensitive) const
{
    const QString Sought = CaseSensitive ? Key : Key.toUpper();
    for (const QString& Line : FLines)
        if (LineKey(Line).toUpper() == Sought)
            return LineValue(Line);
    return QString();
}

bool TValueList::ChangeValue(const QString& NewValue, int Index)
{
    if (Index == -1 || Index >= Count())
        return false;
    const QString Changed = WithValue(Strings(Index), NewValue);
    // A new value could put the line out of order, so a sorted list refuses it. An index of -1 or
    // past the end has already returned false by now.
    if (FSorted)
        throw EkrListRangeError(QStringLiteral("Operation not allowed on sorted list"));
    FLines[Index] = Changed;
    return true;
}

bool TValueList::ChangeValue(const QString& NewValue, const QString& Key)
{
    bool Changed = false;
    for (int i = 0; i < Count(); ++i)
        if (LineKey(FLines.at(i)).toUpper() == Key.toUpper())
            Changed = ChangeValue(NewValue, i) || Changed;
    return Changed;
}

int32_t TValueList::IntValue(int Index) const
{
    // Unlike Value, no index throws here. A result of -1 may also be a stored -1.
    if (Index < 0 || Index >= Count())
        return -1;
    bool Ok = false;
    const int32_t Number = Value(Index).toInt(&Ok);
    return Ok ? Number : -1;
}

// One entry for each line, empty where there is no key, so the indexes match those of the list and
// of Values.
void TValueList::Keys(QStringList& List) const
{
    List.clear();
    for (const QString& Line : FLines)
        List.append(LineKey(Line));
}

void TValueList::Values(QStringList& List) const
{
    List.clear();
    for (const QString& Line : FLines)
        List.append(LineValue(Line));
}

// Files

void TValueList::LoadFromBytes(const QByteArray& Bytes)
{
    // Only the first mark chooses the encoding; the decoders would drop a
    // second one as well, and the file written back (one mark) would then
    // read as other lines. Any further mark is a character of the text. A
    // UTF-8 sequence cut off at the end reads as a replacement character, a
    // lone last byte of UTF-16 as nothing.
    using Flag = QStringConverter::Flag;
    // The first mark is cut off by hand, and ConvertInitialBom keeps the decoder from dropping the
    // next. Stateless makes an unfinished end an error at once, where Default holds it back for
    // more input.
    const auto Decoded = [&Bytes](QStringConverter::Encoding Encoding, qsizetype MarkLength,
                                  QStringConverter::Flags Flags) {
        QStringDecoder Decode(Encoding, Flags | Flag::ConvertInitialBom);
        return QString(Decode(QByteArrayView(Bytes).sliced(MarkLength)));
    };
    QString Text;
    if (Bytes.startsWith("\xEF\xBB\xBF")) {
        FEncoding = TFileEncoding::Utf8Bom;
        Text = Decoded(QStringConverter::Utf8, 3, Flag::Stateless);
    } else if (Bytes.startsWith("\xFF\xFE")) {
        FEncoding = TFileEncoding::Utf16LeBom;
        Text = Decoded(QStringConverter::Utf16LE, 2, Flag::Default);
    } else if (Bytes.startsWith("\xFE\xFF")) {
        FEncoding = TFileEncoding::Utf16BeBom;
        Text = Decoded(QStringConverter::Utf16BE, 2, Flag::Default);
    } else {
        FEncoding = TFileEncoding::Windows1252;
        Text = kr::FromWindows1252(Bytes);
    }
    FLines.clear();
    // Lines end at CR LF, LF or CR; a break at the very end adds no line.
    qsizetype Start = 0;
    const qsizetype Length = Text.size();
    while (Start < Length) {
        qsizetype End = Start;
        while (End < Length && Text.at(End) != QLatin1Char('\r') && Text.at(End) != QLatin1Char('\n'))
            ++End;
        // Blank lines in the middle count as lines; a sorted list keeps only one of them.
        Add(Text.mid(Start, End - Start));
        // Steps over the LF of a CR LF pair, which would otherwise read as a further blank line.
        if (End < Length && Text.at(End) == QLatin1Char('\r') && End + 1 < Length &&
            Text.at(End + 1) == QLatin1Char('\n'))
            ++End;
        Start = End + 1;
    }
}

QByteArray TValueList::SaveToBytes() const
{
    QString Text;
    for (const QString& Line : FLines)
        Text += Line + QLatin1String("\r\n");
    switch (FEncoding) {
    case TFileEncoding::Utf8Bom: return QByteArray("\xEF\xBB\xBF") + Text.toUtf8();
    case TFileEncoding::Utf16LeBom: {
        // The encoder writes no mark by default, so it is put in front here.
        QStringEncoder Encode(QStringConverter::Utf16LE);
        return QByteArray("\xFF\xFE") + QByteArray(Encode(Text));
    }
    case TFileEncoding::Utf16BeBom: {
        QStringEncoder Encode(QStringConverter::Utf16BE);
        return QByteArray("\xFE\xFF") + QByteArray(Encode(Text));
    }
    case TFileEncoding::Windows1252: break;
    }
    // A list with a character outside the code page, or whose first line
    // begins with the characters of a byte-order mark ("ï»¿", "ÿþ", "þÿ")
    // and would read back as another encoding, would lose text: such a list
    // is written as UTF-8 with its mark, which reads back exactly.
    const std::optional<QByteArray> Bytes = kr::ExactWindows1252(Text);
    // FEncoding stays Windows1252 even when UTF-8 is written; only loading the result again
    // changes it.
    if (!Bytes || Bytes->startsWith("\xEF\xBB\xBF") || Bytes->startsWith("\xFF\xFE") ||
        Bytes->startsWith("\xFE\xFF"))
        return QByteArray("\xEF\xBB\xBF") + Text.toUtf8();
    return *Bytes;
}

bool TValueList::LoadFromFile(const QString& FileName, QString* ErrorText)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly)) {
        if (ErrorText)
            *ErrorText = File.errorString();
        return false;
    }
    // A list file of many megabytes is no list of abbreviations.
    constexpr qint64 MaxSize = 16 * 1024 * 1024;
    if (File.size() > MaxSize) {
        if (ErrorText)
            *ErrorText = QStringLiteral("The file is too large.");
        return false;
    }
    const QByteArray Bytes = File.readAll();
    // readAll returns what it got before a fault. Checking here keeps a partial read from
    // replacing the lines already held.
    if (File.error() != QFileDevice::NoError) {
        if (ErrorText)
            *ErrorText = File.errorString();
        return false;
    }
    LoadFromBytes(Bytes);
    return true;
}

bool TValueList::SaveToFile(const QString& FileName, QString* ErrorText) const
{
    // The bytes go to a temporary file that takes the place of the old one only on commit. If a
    // step fails, the later ones are skipped and the old file stays as it was.
    QSaveFile File(FileName);
    if (!File.open(QIODevice::WriteOnly) || File.write(SaveToBytes()) < 0 || !File.commit()) {
        if (ErrorText)
            *ErrorText = File.errorString();
        return false;
    }
    return true;
}
