#include "core/framework/textconvert.h"

#include "core/framework/tokenservices.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

bool TextConvertIsAsciiLetter(QChar C)
{
    const char16_t U = C.unicode();
    return (U >= 'a' && U <= 'z') || (U >= 'A' && U <= 'Z');
}

bool TextConvertIsAsciiDigit(QChar C)
{
    const char16_t U = C.unicode();
    return U >= '0' && U <= '9';
}

int TextConvertHexValue(QChar C)
{
    const char16_t U = C.unicode();
    if (U >= '0' && U <= '9')
        return U - '0';
    if (U >= 'a' && U <= 'f')
        return U - 'a' + 10;
    if (U >= 'A' && U <= 'F')
        return U - 'A' + 10;
    return -1;
}

// Appends a character of text to HTML or plain output.
void TextConvertPut(QString& Out, QChar C, bool Tags)
{
    if (Tags) {
        if (C == QLatin1Char('&')) {
            Out += QLatin1String("&amp;");
            return;
        }
        if (C == QLatin1Char('<')) {
            Out += QLatin1String("&lt;");
            return;
        }
        if (C == QLatin1Char('>')) {
            Out += QLatin1String("&gt;");
            return;
        }
    }
    Out += C;
}

bool TextConvertIsNameStart(char32_t U)
{
    return (U >= 'A' && U <= 'Z') || (U >= 'a' && U <= 'z') || U == '_'
        || (U >= 0xC0 && U <= 0xD6) || (U >= 0xD8 && U <= 0xF6) || (U >= 0xF8 && U <= 0x2FF)
        || (U >= 0x370 && U <= 0x37D) || (U >= 0x37F && U <= 0x1FFF)
        || (U >= 0x200C && U <= 0x200D) || (U >= 0x2070 && U <= 0x218F)
        || (U >= 0x2C00 && U <= 0x2FEF) || (U >= 0x3001 && U <= 0xD7FF)
        || (U >= 0xF900 && U <= 0xFDCF) || (U >= 0xFDF0 && U <= 0xFFFD)
        || (U >= 0x10000 && U <= 0xEFFFF);
}

// The colon is left out on purpose: in an element name it would name a
// namespace prefix.
bool TextConvertIsNameChar(char32_t U)
{
    return TextConvertIsNameStart(U) || U == '-' || U == '.' || (U >= '0' && U <= '9')
        || U == 0xB7 || (U >= 0x300 && U <= 0x36F) || (U >= 0x203F && U <= 0x2040);
}

} // namespace

bool kr::HasRTFSpecialChars(QStringView Text, bool NonAscii)
{
    const char16_t* In = Text.utf16();
    const qsizetype n = Text.size();
    const char16_t Top = NonAscii ? 127 : 0xFFFF;
    qsizetype i = 0;
#ifdef __SSE2__
    // Eight at a time; the comparisons are unsigned by saturating subtraction:
    // c - 31 is zero exactly for the control characters, c - Top is not
    // zero exactly for the characters above Top.
    const __m128i Control = _mm_set1_epi16(0x1F);
    const __m128i High = _mm_set1_epi16(short(Top));
    const __m128i Backslash = _mm_set1_epi16(short(u'\\'));
    const __m128i Open = _mm_set1_epi16(short(u'{'));
    const __m128i Close = _mm_set1_epi16(short(u'}'));
    const __m128i Zero = _mm_setzero_si128();
    const auto Hits = [&](const char16_t* At) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(At));
        const __m128i Low = _mm_cmpeq_epi16(_mm_subs_epu16(v, Control), Zero);
        const __m128i NotAbove = _mm_cmpeq_epi16(_mm_subs_epu16(v, High), Zero);
        const __m128i Braces = _mm_or_si128(_mm_cmpeq_epi16(v, Open), _mm_cmpeq_epi16(v, Close));
        const __m128i Hit = _mm_or_si128(_mm_or_si128(Low, _mm_cmpeq_epi16(v, Backslash)),
                                         _mm_or_si128(Braces, _mm_andnot_si128(NotAbove, _mm_set1_epi16(-1))));
        return _mm_movemask_epi8(Hit) != 0;
    };
    if (n >= 8) {
        for (; n - i >= 8; i += 8)
            if (Hits(In + i))
                return true;
        // The last few characters as the last eight, some looked at twice.
        return i < n && Hits(In + n - 8);
    }
#endif
    for (; i < n; ++i) {
        const char16_t c = In[i];
        if (c < 0x20 || c > Top || c == u'\\' || c == u'{' || c == u'}')
            return true;
    }
    return false;
}

bool RTFEscapeChangesCase(const QString& CaseCode)
{
    const char16_t K = CaseCode.isEmpty() ? u'\0' : CaseCode.at(0).unicode();
    return K == 'a' || K == 'A' || K == 'S' || K == 's' || K == 'W' || K == 'w';
}

QString RTFEscape(const QString& Text, const QString& CaseCode)
{
    const char16_t K = CaseCode.isEmpty() ? u'\0' : CaseCode.at(0).unicode();
    const bool ChangesCase = RTFEscapeChangesCase(CaseCode);
    // The escaped text, with a mark on every character the escaping inserted
    // so that no change of case touches a control word. Most data text has
    // nothing to escape: it is used as it is and nothing is marked.
    QString Escaped;
    QList<bool> Inserted;
    const auto NeedsEscape = [](QChar C) {
        const char16_t U = C.unicode();
        return U == '\\' || U == '{' || U == '}' || U == '\r' || U == '\t' || U == 2;
    };
    // The quick look first: without any of its kind, nothing needs escaping.
    if (!kr::HasRTFSpecialChars(Text, false) || std::none_of(Text.cbegin(), Text.cend(), NeedsEscape)) {
        Escaped = Text;
    } else {
        Escaped.reserve(Text.size() + 8);
        if (ChangesCase)
            Inserted.reserve(Text.size() + 8);
        auto Mark = [&](qsizetype Count, bool Value) {
            if (ChangesCase)
                Inserted.insert(Inserted.size(), Count, Value);
        };
        auto Insert = [&](QLatin1StringView Code) {
            Escaped += Code;
            Mark(Code.size(), true);
        };
        for (qsizetype I = 0; I < Text.size(); ++I) {
            const QChar C = Text.at(I);
            if (C == QLatin1Char('\\'))
                Insert(QLatin1StringView("\\'5c"));
            else if (C == QLatin1Char('{'))
                Insert(QLatin1StringView("\\'7b"));
            else if (C == QLatin1Char('}'))
                Insert(QLatin1StringView("\\'7d"));
            else if (C == QLatin1Char('\r') && I + 1 < Text.size() && Text.at(I + 1) == QLatin1Char('\n')) {
                Insert(QLatin1StringView("\\line "));
                ++I;
            } else if (C == QLatin1Char('\t'))
                Insert(QLatin1StringView("\\tab "));
            else if (C.unicode() == 2) {
                Escaped += QLatin1Char('-');
                Mark(1, false);
            } else {
                Escaped += C;
                Mark(1, false);
            }
        }
    }
    const auto WasInserted = [&Inserted](qsizetype I) { return !Inserted.isEmpty() && Inserted.at(I); };

    if (!ChangesCase)
        return Escaped;
    if (K == 'a' || K == 'A') {
        for (qsizetype I = 0; I < Escaped.size(); ++I) {
            const QChar C = Escaped.at(I);
            if (WasInserted(I) || !TextConvertIsAsciiLetter(C))
                continue;
            Escaped[I] = K == 'a' ? C.toLower() : C.toUpper();
        }
        return Escaped;
    }
    const bool Words = K == 'W' || K == 'w';
    const bool Lower = K == 's' || K == 'w';
    bool Sentence = true;
    bool Word = true;
    for (qsizetype I = 0; I < Escaped.size(); ++I) {
        const QChar C = Escaped.at(I);
        if (C == QLatin1Char('.')) {
            Sentence = true;
            continue;
        }
        if (C == QLatin1Char(' ')) {
            Word = true;
            continue;
        }
        QChar Changed = C;
        if ((Sentence && Word) || (Word && Words))
            Changed = C.toUpper();
        else if (Lower)
            Changed = C.toLower();
        Sentence = false;
        Word = false;
        if (!WasInserted(I))
            Escaped[I] = Changed;
    }
    return Escaped;
}

QString RTFToHTML(const QString& Text, bool Tags)
{
    enum TOpened { OpenBold, OpenItalic, OpenUnderline, OpenFont };
    QString Out;
    Out.reserve(Text.size());
    int Depth = 0;
    QList<TOpened> Opened;

    auto CloseTags = [&] {
        for (qsizetype K = Opened.size() - 1; K >= 0; --K) {
            if (!Tags)
                continue;
            switch (Opened.at(K)) {
            case OpenBold: Out += QLatin1String("</b>"); break;
            case OpenItalic: Out += QLatin1String("</i>"); break;
            case OpenUnderline: Out += QLatin1String("</u>"); break;
            case OpenFont: Out += QLatin1String("</font>"); break;
            }
        }
        Opened.clear();
    };

    const qsizetype Length = Text.size();
    qsizetype I = 0;
    while (I < Length) {
        const QChar C = Text.at(I);
        if (C == QLatin1Char('{')) {
            if (Depth == 0)
                Opened.clear();
            else
                TextConvertPut(Out, C, Tags);
            ++Depth;
            ++I;
            continue;
        }
        if (C == QLatin1Char('}')) {
            if (Depth == 1)
                CloseTags();
            else
                TextConvertPut(Out, C, Tags);
            if (Depth > 0)
                --Depth;
            ++I;
            continue;
        }
        if (C != QLatin1Char('\\') || I + 1 >= Length) {
            TextConvertPut(Out, C, Tags);
            ++I;
            continue;
        }

        const QChar Next = Text.at(I + 1);
        // Escaped characters: "\'hh" below 0x80 and the escaped specials.
        if (Next == QLatin1Char('\'') && I + 3 < Length) {
            const int High = TextConvertHexValue(Text.at(I + 2));
            const int Low = TextConvertHexValue(Text.at(I + 3));
            if (High >= 0 && Low >= 0 && High < 8) {
                TextConvertPut(Out, QChar(char16_t(High * 16 + Low)), Tags);
                I += 4;
                continue;
            }
        }
        if (Next == QLatin1Char('\\') || Next == QLatin1Char('{') || Next == QLatin1Char('}')) {
            TextConvertPut(Out, Next, Tags);
            I += 2;
            continue;
        }
        if (!TextConvertIsAsciiLetter(Next)) {
            TextConvertPut(Out, C, Tags);
            ++I;
            continue;
        }

        qsizetype End = I + 1;
        while (End < Length && TextConvertIsAsciiLetter(Text.at(End)))
            ++End;
        const QString Word = Text.mid(I + 1, End - I - 1).toLower();
        qsizetype DigitsEnd = End;
        while (DigitsEnd < Length && TextConvertIsAsciiDigit(Text.at(DigitsEnd)))
            ++DigitsEnd;
        const bool HasDigits = DigitsEnd > End;
        auto SkipOneSpace = [&](qsizetype From) {
            return From < Length && Text.at(From) == QLatin1Char(' ') ? From + 1 : From;
        };

        if (!HasDigits && (Word == QLatin1String("par") || Word == QLatin1String("line"))) {
            if (Tags)
                Out += QLatin1String("<br>");
            I = SkipOneSpace(End);
            continue;
        }
        if (!HasDigits && Word == QLatin1String("tab")) {
            Out += QLatin1Char('\t');
            I = SkipOneSpace(End);
            continue;
        }
        if (Depth >= 1) {
            int Kind = -1;
            if (!HasDigits && Word == QLatin1String("b"))
                Kind = OpenBold;
            else if (!HasDigits && Word == QLatin1String("i"))
                Kind = OpenItalic;
            else if (!HasDigits && Word == QLatin1String("ul"))
                Kind = OpenUnderline;
            else if (HasDigits && Word == QLatin1String("fs"))
                Kind = OpenFont;
            if (Kind >= 0 && !Opened.contains(TOpened(Kind))) {
                Opened.append(TOpened(Kind));
                if (Tags) {
                    switch (TOpened(Kind)) {
                    case OpenBold: Out += QLatin1String("<b>"); break;
                    case OpenItalic: Out += QLatin1String("<i>"); break;
                    case OpenUnderline: Out += QLatin1String("<u>"); break;
                    case OpenFont:
                        Out += QStringLiteral("<font size=\"%1\">")
                                   .arg(HTMLFontSize(Text.mid(End, DigitsEnd - End).left(6).toInt()));
                        break;
                    }
                }
                I = DigitsEnd;
                continue;
            }
        }
        // Any other control word is written as text.
        TextConvertPut(Out, C, Tags);
        ++I;
    }
    // A group left open still closes its tags, so the cell's markup is whole.
    CloseTags();
    return Out;
}

int HTMLFontSize(int HalfPoints)
{
    if (HalfPoints < 18)
        return 1;
    if (HalfPoints < 23)
        return 2;
    if (HalfPoints < 26)
        return 3;
    if (HalfPoints < 32)
        return 4;
    if (HalfPoints < 42)
        return 5;
    if (HalfPoints < 60)
        return 6;
    return 7;
}

bool ContainsRTFCodes(const QString& Text)
{
    return Text.contains(QLatin1String("{\\")) || Text.contains(QLatin1String("\\line"))
        || Text.contains(QLatin1String("\\par"));
}

QString XMLEscape(const QString& Text)
{
    QString Out;
    Out.reserve(Text.size());
    for (const QChar C : Text) {
        switch (C.unicode()) {
        case '&': Out += QLatin1String("&amp;"); break;
        case '<': Out += QLatin1String("&lt;"); break;
        case '>': Out += QLatin1String("&gt;"); break;
        case '\'': Out += QLatin1String("&apos;"); break;
        case '"': Out += QLatin1String("&quot;"); break;
        default: Out += C;
        }
    }
    return Out;
}

QString XMLElementName(const QString& Caption)
{
    static const char* const DigitWords[] = {"Zero", "One", "Two",   "Three", "Four",
                                             "Five", "Six", "Seven", "Eight", "Nine"};
    QString Name = Caption;
    Name.remove(QLatin1Char(' '));
    Name.remove(QLatin1Char('&'));
    if (!Name.isEmpty() && TextConvertIsAsciiDigit(Name.at(0)))
        Name = QLatin1String(DigitWords[Name.at(0).unicode() - '0']) + Name.mid(1);
    Name.replace(QChar(0x2013), QLatin1Char('-'));

    QString Out;
    Out.reserve(Name.size());
    const QList<uint> CodePoints = Name.toUcs4();
    for (qsizetype I = 0; I < CodePoints.size(); ++I) {
        const char32_t U = CodePoints.at(I);
        const bool Valid = I == 0 ? TextConvertIsNameStart(U) : TextConvertIsNameChar(U);
        if (Valid)
            Out += QString::fromUcs4(&U, 1);
        else
            Out += QLatin1Char('_');
    }
    // An element must have a name.
    if (Out.isEmpty())
        Out = QStringLiteral("_");
    return Out;
}

QString QuoteIfComma(const QString& Text)
{
    const bool NeedsQuotes = Text.contains(QLatin1Char(',')) || Text.contains(QLatin1Char('"'))
        || Text.contains(QLatin1Char('\r')) || Text.contains(QLatin1Char('\n'));
    if (!NeedsQuotes)
        return Text;
    QString Inner = Text;
    Inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + Inner + QLatin1Char('"');
}

void AddItemNotes(QStringList& Lines, const TNotedItem& Item, bool Prefix)
{
    if (!ExportWizardOptions().Notes())
        return;
    QString Head;
    if (Prefix) {
        switch (Item.NotedItemKind()) {
        case TNotedItemKind::Attendance:
            Head = QStringLiteral("{\\i ") + RTFEscape(Item.ListName()) + QLatin1Char(' ')
                + RTFEscape(Item.DateText()) + QLatin1Char(' ') + RTFEscape(Item.Description())
                + QStringLiteral(" (") + RTFEscape(Item.TimeText()) + QStringLiteral("):} ");
            break;
        case TNotedItemKind::Disbursement:
            Head = RTFEscape(Item.ListName()) + QLatin1Char(' ') + RTFEscape(Item.Description())
                + QStringLiteral(" (") + RTFEscape(Item.AmountText()) + QStringLiteral("): ");
            break;
        case TNotedItemKind::Routine:
            Head = QStringLiteral("{\\i ") + RTFEscape(Item.ListName()) + QLatin1Char(' ')
                + RTFEscape(Item.FeeEarnerName()) + QStringLiteral(":} ");
            break;
        case TNotedItemKind::Other: break;
        }
    }
    for (const TItemNote& Note : Item.ItemNotes())
        if (!Note.Private)
            Lines.append(Head + RTFEscape(Note.Text));
}
