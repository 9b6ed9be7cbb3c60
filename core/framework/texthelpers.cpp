/*
 * Edits, tests and measures short texts: joining phrases, trimming, changing case, choosing
 * plurals, reading numbers, walking words, and counting or padding lines. The routines keep no
 * state between calls apart from constant tables and the collators of SameStrings. NextTextWord is
 * the base for word work: callers start Position at 1 and call until it is -1, as CapitaliseWords,
 * WordInitials and SplitWords do. CountTextLines serves the padding routines in the same way, and
 * SplitTrailingDigits gives MakeUniqueName its starting number. Case changes and letter tests
 * cover ASCII only, while SameStrings follows a locale.
 */
#include "core/framework/texthelpers.h"

#include "core/framework/krobj.h"

#include <QtCore/QCollator>
#include <QtCore/QLocale>

#include <algorithm>
#include <cstdint>

namespace {

// An empty text has no last character to read, so it is answered before back() is called.
bool EndsWithPunctuation(const QString& Text)
{
    if (Text.isEmpty())
        return false;
    return QStringLiteral("!,.:;?").contains(Text.back());
}

} // namespace

void AppendPhrase(QString& Text, const QString& Addition, int Kind, const QString& OwnSeparator)
{
    if (Text.isEmpty()) {
        Text = Addition;
        return;
    }
    // The containment test looks at characters, not words: adding "part" to "The party" changes
    // nothing. The first comparison also stops "COSTS" being added to "Costs", which the exact
    // search would let through.
    if (Addition.isEmpty() || Text.compare(Addition, Qt::CaseInsensitive) == 0
        || Text.contains(Addition, Qt::CaseSensitive))
        return;
    switch (Kind) {
    case psSpace: Text += QLatin1Char(' '); break;
    // "Done" and "Next" give "Done.  Next"; "Done?" and "Next" give "Done?  Next", with no second
    // mark.
    case psSentence:
        Text += EndsWithPunctuation(Text) ? QStringLiteral("  ") : QStringLiteral(".  ");
        break;
    case psBlankLine: Text += QStringLiteral("\r\n\r\n"); break;
    case psLineBreak: Text += QStringLiteral("\r\n"); break;
    case psBackslash: Text += QStringLiteral(" \\ "); break;
    case psPlus: Text += QStringLiteral(" + "); break;
    case psComma:
        Text += EndsWithPunctuation(Text) ? QStringLiteral(" ") : QStringLiteral(", ");
        break;
    // Returns rather than breaks, because the append after the switch would otherwise still run.
    case psNothing: return;
    case psOwn: Text += OwnSeparator; break;
    default: break;
    }
    Text += Addition;
}

namespace {

bool TextHelpersIsDigit(QChar C)
{
    return C >= QLatin1Char('0') && C <= QLatin1Char('9');
}

bool TextHelpersIsAlnum(QChar C)
{
    return IsLetter(C) || TextHelpersIsDigit(C);
}

QChar TextHelpersAsciiUpper(QChar C)
{
    // The two ASCII cases lie 32 apart: 'a' is 97 and 'A' is 65. Accented letters pass through
    // unchanged.
    return (C >= QLatin1Char('a') && C <= QLatin1Char('z')) ? QChar(C.unicode() - 32) : C;
}

QChar TextHelpersAsciiLower(QChar C)
{
    return (C >= QLatin1Char('A') && C <= QLatin1Char('Z')) ? QChar(C.unicode() + 32) : C;
}

// Works on a copy, one character for one, so positions in the result match positions in Text.
QString TextHelpersAsciiLower(const QString& Text)
{
    QString Lower = Text;
    for (QChar& C : Lower)
        C = TextHelpersAsciiLower(C);
    return Lower;
}

// The apostrophe and the hyphen separate words, so "don't" is two words; '&', '!' and '_' do not,
// and stay inside a word.
bool TextHelpersIsWordSeparator(QChar C)
{
    static const QString Separators = QStringLiteral("\t\n\r \"'()+,-./:;<=>?[\\]{}");
    return Separators.contains(C);
}

// The lines of a text at Width, as CountTextLines counts them.
int TextHelpersLineCount(QStringView Line, int Width)
{
    if (Width <= 0)
        return 1;
    // The floor of 1 gives a blank line its row, since 0 / Width would be 0.
    return std::max<qsizetype>(1, Line.size() / Width);
}

} // namespace

// The QString points at the caller's characters, so the table must outlive every string that
// shares it. A string that is later modified takes its own copy first.
QString StaticText(const char16_t* Text)
{
    // The length from the library's own scan, not a loop of this build's.
    return QString::fromRawData(reinterpret_cast<const QChar*>(Text), QStringView(Text).size());
}

bool SameStrings(const QString& A, const QString& B, bool CaseSensitive)
{
    // The same text is equal under any collation. Other texts go to a
    // collator made once a thread for each case rule: making one costs far
    // more than a comparison, and a feed compares each line's names.
    if (A == B)
        return true;
    const auto Made = [](Qt::CaseSensitivity Rule) {
        QCollator Collator{QLocale(QLocale::English, QLocale::UnitedKingdom)};
        Collator.setCaseSensitivity(Rule);
        return Collator;
    };
    // Both collators are made the first time a thread gets past the equality test, whichever rule
    // it asked for. One per thread also means no collator is shared between threads, so no lock is
    // needed.
    thread_local const QCollator Sensitive = Made(Qt::CaseSensitive);
    thread_local const QCollator Insensitive = Made(Qt::CaseInsensitive);
    return (CaseSensitive ? Sensitive : Insensitive).compare(A, B) == 0;
}

// An empty Part is found in every Whole. Accented letters must match in case, as only A to Z are
// lowered.
bool TextContains(const QString& Part, const QString& Whole)
{
    return TextHelpersAsciiLower(Whole).contains(TextHelpersAsciiLower(Part));
}

qsizetype LastPos(const QString& Part, const QString& Whole)
{
    // Without this an empty Part would match at the end of Whole and give a position instead of 0.
    if (Part.isEmpty())
        return 0;
    // lastIndexOf counts from 0 and gives -1 for no match, so adding 1 yields both results: "b" in
    // "abcb" gives 4, "x" gives 0.
    return Whole.lastIndexOf(Part) + 1;
}

bool IsLetter(QChar C)
{
    return (C >= QLatin1Char('a') && C <= QLatin1Char('z')) || (C >= QLatin1Char('A') && C <= QLatin1Char('Z'));
}

bool IsVowel(QChar C)
{
    return QStringLiteral("AEIOU").contains(TextHelpersAsciiUpper(C));
}

// toInt reports failure for an empty text and on overflow, so "2147483647" passes and "2147483648"
// does not. A leading sign is accepted.
bool IsIntegerStr(const QString& Text)
{
    bool Ok = false;
    Text.toInt(&Ok, 10);
    return Ok;
}

// A tab is not among the blanks here, so a text of tabs alone counts as visible.
bool HasVisibleChars(const QString& Text)
{
    for (const QChar C : Text) {
        if (C != QLatin1Char(' ') && C != QLatin1Char('\r') && C != QLatin1Char('\n'))
            return true;
    }
    return false;
}

bool IntInArray(const QList<int32_t>& Values, int32_t Value)
{
    return Values.contains(Value);
}

QString YesNoStr(bool Value)
{
    return Value ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString TrimLeadingSpaces(const QString& Text)
{
    qsizetype i = 0;
    while (i < Text.size() && Text.at(i) == QLatin1Char(' '))
        ++i;
    return Text.mid(i);
}

QString TrimTrailingBlanks(const QString& Text)
{
    qsizetype End = Text.size();
    while (End > 0 && QStringLiteral(" \r\n").contains(Text.at(End - 1)))
        --End;
    return Text.left(End);
}

QString TrimNonAlnum(const QString& Text)
{
    qsizetype First = 0;
    while (First < Text.size() && !TextHelpersIsAlnum(Text.at(First)))
        ++First;
    // With no letter or digit at all the text goes back whole. Past this point at least one
    // exists, which is why the loop below needs no lower bound.
    if (First == Text.size())
        return Text;
    qsizetype End = Text.size();
    while (!TextHelpersIsAlnum(Text.at(End - 1)))
        --End;
    return Text.mid(First, End - First);
}

QString StripSpacesAndAmpersands(const QString& Text)
{
    QString Result = Text;
    Result.remove(QLatin1Char(' '));
    Result.remove(QLatin1Char('&'));
    return Result;
}

QString SpacesToUnderscores(const QString& Text)
{
    QString Result = Text;
    return Result.replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString DoubleAmpersands(const QString& Text)
{
    QString Result = Text;
    // Each ampersand is doubled, even one already in a pair, so apply this once per text: a second
    // call turns "&&" into "&&&&".
    return Result.replace(QStringLiteral("&"), QStringLiteral("&&"));
}

QString TruncateWithEllipsis(const QString& Text, qsizetype Maximum)
{
    if (Text.size() <= Maximum)
        return Text;
    // The clamp matters because left() with a negative count returns the whole text. With Maximum
    // 6, "abcdefgh" becomes "abc...".
    return Text.left(std::max<qsizetype>(0, Maximum - 3)) + QStringLiteral("...");
}

QString JoinLines(const QString& Text, bool FirstLineOnly)
{
    QString Result;
    // Remembers that only CRs separate this character from the previous text, so an LF can tell a
    // CR-LF from a lone LF. "a\r\nb" gives "a b", but "a\nb" and "a\rb" both give "ab".
    bool AfterCR = false;
    for (const QChar C : Text) {
        if (C == QLatin1Char('\r')) {
            AfterCR = true;
            continue;
        }
        if (C == QLatin1Char('\n')) {
            // A lone LF neither adds a space nor ends the first line.
            if (AfterCR) {
                if (FirstLineOnly)
                    return Result;
                Result += QLatin1Char(' ');
            }
            AfterCR = false;
            continue;
        }
        AfterCR = false;
        Result += C;
    }
    return Result;
}

QString CapitaliseWords(const QString& Text, bool EveryWord)
{
    if (!EveryWord) {
        QString Result = Text;
        if (!Result.isEmpty())
            Result[0] = TextHelpersAsciiUpper(Result.at(0));
        return Result;
    }
    // Each word is put back with the separators that followed it, so spacing and punctuation
    // survive. "o'neil-smith" becomes "O'Neil-Smith", because the apostrophe and hyphen start new
    // words.
    QString Result;
    qsizetype Position = 1;
    while (Position != -1) {
        QString Separators;
        QString Word = NextTextWord(Text, Position, Separators);
        if (!Word.isEmpty())
            Word[0] = TextHelpersAsciiUpper(Word.at(0));
        Result += Word + Separators;
    }
    return Result;
}

QString WordInitials(const QString& Text)
{
    QString Result;
    qsizetype Position = 1;
    while (Position != -1) {
        QString Separators;
        const QString Word = NextTextWord(Text, Position, Separators);
        // The word is empty when the text opens with separators, and at(0) must not be reached
        // then. Initials keep their case: "Ann de Wit" gives "AdW".
        if (!Word.isEmpty())
            Result += Word.at(0);
    }
    return Result;
}

QString PluralOf(const QString& Word)
{
    if (Word.isEmpty())
        return Word;
    // The case of the last letter decides the case of the ending. The tests for S and Y must come
    // before the general one for capitals, which would catch them too. A word ending in a digit
    // takes a small "s".
    const QChar Last = Word.back();
    if (Last == QLatin1Char('s'))
        return Word + QStringLiteral("es");
    if (Last == QLatin1Char('S'))
        return Word + QStringLiteral("ES");
    if (Last == QLatin1Char('y'))
        return Word.chopped(1) + QStringLiteral("ies");
    if (Last == QLatin1Char('Y'))
        return Word.chopped(1) + QStringLiteral("IES");
    if (Last >= QLatin1Char('A') && Last <= QLatin1Char('Z'))
        return Word + QLatin1Char('S');
    return Word + QLatin1Char('s');
}

// Collects the bracketed parts in Alternatives and the text between them in Outside. In "the
// [party][parties] was" the brackets open at 4 and 11, i ends at 20, and Outside is " was"; the
// plural result is "the parties was". A third or later bracketed part is dropped.
QString ChooseSingularOrPlural(const QString& Text, bool Plural)
{
    QStringList Alternatives;
    QString Outside;
    qsizetype FirstOpen = -1;
    qsizetype i = 0;
    while (i < Text.size()) {
        const qsizetype Open = Text.indexOf(QLatin1Char('['), i);
        if (Open < 0)
            break;
        const qsizetype Close = Text.indexOf(QLatin1Char(']'), Open + 1);
        // A bracket that never closes ends the search, and the text from i on, bracket included,
        // is kept as written.
        if (Close < 0)
            break;
        if (FirstOpen < 0) {
            FirstOpen = Open;
        } else {
            Outside += Text.mid(i, Open - i);
        }
        Alternatives << Text.mid(Open + 1, Close - Open - 1);
        i = Close + 1;
    }
    if (Alternatives.size() < 2)
        return Text;
    Outside += Text.mid(i);
    return Text.left(FirstOpen) + Alternatives.at(Plural ? 1 : 0) + Outside;
}

// Each text is decided by its own brackets, so one without a pair stays as it is while the other
// changes.
void ChooseSingularOrPlural(QString& Text1, QString& Text2, bool Plural)
{
    Text1 = ChooseSingularOrPlural(Text1, Plural);
    Text2 = ChooseSingularOrPlural(Text2, Plural);
}

QString CaretFormat(const QString& Pattern, const QStringList& Arguments)
{
    QString Result;
    for (qsizetype i = 0; i < Pattern.size(); ++i) {
        const QChar C = Pattern.at(i);
        // Takes one digit only, so "^12" is the first argument followed by "2". A caret at the end
        // or before anything else is copied. Inserted arguments are not scanned again, so a caret
        // inside one is plain text.
        if (C == QLatin1Char('^') && i + 1 < Pattern.size() && TextHelpersIsDigit(Pattern.at(i + 1))) {
            const int Number = Pattern.at(++i).unicode() - '0';
            Result += (Number >= 1 && Number <= Arguments.size())
                ? Arguments.at(Number - 1) : QStringLiteral("<argument not present>");
        } else {
            Result += C;
        }
    }
    return Result;
}

QString TwoDigitStr(int32_t Number)
{
    return Number < 10 ? QLatin1Char('0') + QString::number(Number) : QString::number(Number);
}

QString ThreeDigitStr(int32_t Number)
{
    if (Number < 10)
        return QStringLiteral("00") + QString::number(Number);
    if (Number < 100)
        return QLatin1Char('0') + QString::number(Number);
    return QString::number(Number);
}

// Width is a minimum: 42 at width 5 gives "00042", and a longer number is not cut.
QString ZeroPad(int32_t Number, int Width)
{
    return QString::number(Number).rightJustified(Width, QLatin1Char('0'));
}

// "File 007" returns 7 and leaves "File ", so the zeros are lost. A result of 0 has several
// causes; only the length of Text shows whether digits were removed, and MakeUniqueName relies on
// that.
int32_t SplitTrailingDigits(QString& Text)
{
    qsizetype Start = Text.size();
    while (Start > 0 && TextHelpersIsDigit(Text.at(Start - 1)))
        --Start;
    if (Start == Text.size())
        return 0;
    bool Ok = false;
    const int32_t Number = Text.mid(Start).toInt(&Ok, 10);
    if (!Ok)
        return 0;
    Text.truncate(Start);
    return Number;
}

int32_t SplitTrailingNumber(const QString& Text, QString& Before, QString& After)
{
    // The start of the last word (as NextTextWord walks them), found from
    // the end without making the words.
    qsizetype LastWordStart = -1;
    qsizetype k = Text.size();
    while (k > 0 && TextHelpersIsWordSeparator(Text.at(k - 1)))
        --k;
    // k is 0 here when the text is empty or holds separators alone, and then there is no last
    // word.
    if (k > 0) {
        while (k > 0 && !TextHelpersIsWordSeparator(Text.at(k - 1)))
            --k;
        LastWordStart = k;
    }
    After.clear();
    if (LastWordStart < 0) {
        Before = Text;
        return -1;
    }
    // Runs to the end of the text, not of the word, so closing separators return in After: "Part
    // 3b)." gives 3 with "b)." after it.
    const QString Last = Text.mid(LastWordStart);
    qsizetype End = Last.size();
    while (End > 0 && !TextHelpersIsDigit(Last.at(End - 1)))
        --End;
    qsizetype Start = End;
    while (Start > 0 && TextHelpersIsDigit(Last.at(Start - 1)))
        --Start;
    bool Ok = false;
    // Ok stays false when the word has no digit and also when the number overflows, so both end in
    // -1 with the whole text in Before.
    const int32_t Number = End > 0 ? Last.mid(Start, End - Start).toInt(&Ok, 10) : 0;
    if (!Ok) {
        Before = Text;
        return -1;
    }
    Before = Text.left(LastWordStart) + Last.left(Start);
    After = Last.mid(End);
    return Number;
}

// "a1b22c333" with N of 2 gives 22. With N of 5 and LastWhenMissing it also gives 22, since
// nothing follows 333. A run too large for 32 bits reads as 0 but still counts as a run.
int32_t ExtractNthNumber(const QString& Text, int N, bool LastWhenMissing)
{
    int Count = 0;
    int32_t LastFollowed = 0;
    qsizetype i = 0;
    while (i < Text.size()) {
        if (!TextHelpersIsDigit(Text.at(i))) {
            ++i;
            continue;
        }
        const qsizetype Start = i;
        while (i < Text.size() && TextHelpersIsDigit(Text.at(i)))
            ++i;
        const int32_t Number = Text.mid(Start, i - Start).toInt();
        if (++Count == N)
            return Number;
        if (i < Text.size())
            LastFollowed = Number;
    }
    return LastWhenMissing ? LastFollowed : 0;
}

qsizetype PosIgnoringCRs(const QString& Text, qsizetype Position)
{
    // The clamp lets Position lie outside the text: past the end all CRs are subtracted, and at 0
    // or below none. In "ab\r\ncd" the "c" is at 5 and becomes 4.
    const qsizetype Before = std::clamp<qsizetype>(Position - 1, 0, Text.size());
    return Position - QStringView(Text).left(Before).count(QLatin1Char('\r'));
}

// Each call that starts inside the text uses up at least one character, so a loop until -1 ends.
// From 1, "cross-exam" gives "cross" and "-" and moves Position to 7. Text that opens with
// separators gives an empty word first, which callers must expect.
QString NextTextWord(const QString& Text, qsizetype& Position, QString& Separators)
{
    Separators.clear();
    qsizetype i = std::max<qsizetype>(Position, 1) - 1;
    if (i >= Text.size()) {
        Position = -1;
        return QString();
    }
    const qsizetype WordStart = i;
    while (i < Text.size() && !TextHelpersIsWordSeparator(Text.at(i)))
        ++i;
    const QString Word = Text.mid(WordStart, i - WordStart);
    const qsizetype SeparatorStart = i;
    while (i < Text.size() && TextHelpersIsWordSeparator(Text.at(i)))
        ++i;
    Separators = Text.mid(SeparatorStart, i - SeparatorStart);
    Position = i >= Text.size() ? -1 : i + 1;
    return Word;
}

void SplitWords(const QString& Text, QStringList& Words, bool JoinHyphen)
{
    Words.clear();
    qsizetype Position = 1;
    QString PreviousSeparators;
    while (Position != -1) {
        QString Separators;
        const QString Word = NextTextWord(Text, Position, Separators);
        if (!Word.isEmpty()) {
            // The separators must be exactly one hyphen, so "a - b" stays two words. A hyphen
            // before the first word has nothing to join and is dropped.
            if (JoinHyphen && PreviousSeparators == QLatin1String("-") && !Words.isEmpty())
                Words.last() += QLatin1Char('-') + Word;
            else
                Words << Word;
        }
        PreviousSeparators = Separators;
    }
}

// Adds to Pieces without clearing it, unlike SplitWords. A delimiter that ends a piece is dropped;
// one met with no piece open starts the next, unless it is a space. "a, b" gives "a" and "b",
// while "a,,b" gives "a" and ",b".
void SplitAtDelimiters(const QString& Text, QStringList& Pieces)
{
    static const QString Delimiters = QStringLiteral(" ,./:;<>?\\");
    QString Piece;
    for (const QChar C : Text) {
        if (Delimiters.contains(C)) {
            if (!Piece.isEmpty()) {
                Pieces << Piece;
                Piece.clear();
                continue;
            }
            if (C == QLatin1Char(' '))
                continue;
        }
        Piece += C;
    }
    if (!Piece.isEmpty())
        Pieces << Piece;
}

int CountTextLines(const QString& Text, int Width)
{
    if (Text.isEmpty())
        return 0;
    int Count = 0;
    const QStringView View(Text);
    qsizetype Start = 0;
    while (Start < View.size()) {
        qsizetype Break = View.indexOf(QLatin1String("\r\n"), Start);
        if (Break < 0)
            Break = View.size();
        Count += TextHelpersLineCount(View.mid(Start, Break - Start), Width);
        // Steps over the CR-LF. A break at the very end therefore adds no line: "a\r\n" counts 1
        // and "a\r\n\r\n" counts 2. After the last line it passes the end and stops the loop.
        Start = Break + 2;
    }
    return Count;
}

QString PadToLines(const QString& Text, int Lines, int Width)
{
    QString Result = Text;
    // The lines are counted once, before any are added: one line padded to 3 gains two breaks. A
    // text already long enough is returned unchanged.
    for (int n = Lines - CountTextLines(Text, Width); n > 0; --n)
        Result += QStringLiteral("\r\n");
    return Result;
}

QString PadToLinesPlusOne(int Lines, const QString& Text, int Width)
{
    QString Result = Text;
    const int Count = CountTextLines(Text, Width);
    // A text of exactly Lines lines still gains one break; a longer one gains none.
    if (Count <= Lines) {
        for (int n = Lines - Count + 1; n > 0; --n)
            Result += QStringLiteral("\r\n");
    }
    return Result;
}

void PadTextsToRows(const QList<int>& Rows, QStringList& Texts, int Width)
{
    if (Rows.size() != Texts.size())
        return;
    QList<int> Counts;
    int64_t Total = 0;
    int64_t Wanted = 0;
    for (qsizetype i = 0; i < Texts.size(); ++i) {
        Counts << CountTextLines(Texts.at(i), Width);
        Total += Counts.last();
        Wanted += Rows.at(i);
    }
    // Each pass adds a line to some text while the total is short, so the
    // walk ends.
    while (Total < Wanted) {
        for (qsizetype i = 0; i < Texts.size() && Total < Wanted; ++i) {
            // A text over its rows uses up room of the others. With rows 1 and 4 and counts 2 and
            // 1, the second text stops at 3, where the total reaches 5.
            if (Counts.at(i) < Rows.at(i)) {
                Texts[i] += QStringLiteral("\r\n");
                // The tally is kept by hand because recounting would lag: a first break added to
                // "a" leaves CountTextLines at 1.
                ++Counts[i];
                ++Total;
            }
        }
    }
}

QString MakeUniqueName(const QString& Base, const std::function<bool(const QString&)>& Test,
                       qsizetype MaxLength)
{
    QString Stem = Base.isEmpty() ? QStringLiteral("0") : Base;
    const QString Original = Stem;
    const int32_t Start = SplitTrailingDigits(Stem);
    // A base of zeros alone ("0", "Sheet0") is tried as it stands first.
    const QString Zeros = Start == 0 ? Original.mid(Stem.size()) : QString();
    QString Candidate;
    while (true) {
        // A base without a number continues at 2: "Sheet", "Sheet2", "Sheet3". "Sheet7" continues
        // with "Sheet8".
        int64_t Next = Start == 0 ? 2 : int64_t(Start) + 1;
        Candidate = Start == 0 ? Stem + Zeros : Stem + QString::number(Start);
        // Numbers grow, so a name that fitted can become too long. At length 6, "Repor9" is
        // followed by "Repor10", which cuts the stem to "Repo" and starts again at "Repo9".
        while (Candidate.size() <= MaxLength) {
            // Once the next number would pass 32 bits the search stops, and the current candidate
            // is returned whatever Test said.
            if (Test(Candidate) || Next > INT32_MAX)
                return Candidate;
            Candidate = Stem + QString::number(Next++);
        }
        // Too long: shorten the base by the excess and start again.
        Stem.chop(Candidate.size() - MaxLength);
        if (Stem.isEmpty())
            return Candidate;
    }
}

void ReplaceWithOptions(QString& Text, const QString& Find, const QString& Replacement,
                        const TFindReplaceOptions& Options)
{
    // Finding without replacing, and replacing one match at a time, leave the text alone here.
    if (Options.Operation != frReplace || !Options.DoAll || Find.isEmpty())
        return;
    const Qt::CaseSensitivity Sensitivity =
        Options.CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (Text.contains(Find, Sensitivity))
        Text.replace(Find, Replacement, Sensitivity);
}
