// Text routines shared by every data object and document.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>

// How AppendPhrase joins two texts.
enum TPhraseSeparator : int {
    psSpace = 0,          // one space
    psSentence = 1,       // two spaces after end punctuation, else ".  "
    psBlankLine = 2,      // CR LF CR LF
    psLineBreak = 3,      // CR LF
    psBackslash = 4,      // " \ "
    psPlus = 5,           // " + "
    psComma = 6,          // one space after end punctuation, else ", "
    psNothing = 7,        // the addition is not appended at all
    psOwn = 8,            // the caller's own separator
};

// Joins Addition to Text: an empty Text takes Addition; an empty Addition,
// one equal to Text (ignoring case) or one already inside Text (exact) leaves
// Text as it is; otherwise Addition follows the separator Kind chooses (any
// kind not listed above joins with no separator).
void AppendPhrase(QString& Text, const QString& Addition, int Kind,
                  const QString& OwnSeparator = QString());

// Comparison, search and small tests
// Equal under a locale-aware (en-GB) comparison, with or without case.
bool SameStrings(const QString& A, const QString& B, bool CaseSensitive);
// A text of a static table (ending in a NUL) shared, not copied: tables of
// defaults and descriptions hand out thousands.
QString StaticText(const char16_t* Text);
// Part occurs in Whole, ignoring the case of ASCII letters.
bool TextContains(const QString& Part, const QString& Whole);
// One-based position of the last occurrence of Part in Whole; 0 when none.
qsizetype LastPos(const QString& Part, const QString& Whole);
bool IsLetter(QChar C);   // ASCII letters only
bool IsVowel(QChar C);    // A, E, I, O, U in either case
bool IsIntegerStr(const QString& Text); // reads as a 32-bit whole number
bool HasVisibleChars(const QString& Text); // something other than space, CR, LF
bool IntInArray(const QList<int32_t>& Values, int32_t Value);
QString YesNoStr(bool Value);

// Trimming and rewriting
QString TrimLeadingSpaces(const QString& Text);  // the space character only
QString TrimTrailingBlanks(const QString& Text); // spaces, CRs and LFs
// Leading and trailing characters that are not ASCII letters or digits go;
// a text with neither is returned as it is.
QString TrimNonAlnum(const QString& Text);
QString StripSpacesAndAmpersands(const QString& Text);
QString SpacesToUnderscores(const QString& Text);
QString DoubleAmpersands(const QString& Text); // so that "&" shows in a caption
// Text longer than Maximum becomes its first Maximum - 3 characters and "...".
QString TruncateWithEllipsis(const QString& Text, qsizetype Maximum);
// Line breaks removed: a CR-LF becomes a space (or ends the text when only
// the first line is wanted); other CRs and LFs are dropped.
QString JoinLines(const QString& Text, bool FirstLineOnly);
// Upper-cases the first character (with EveryWord, of every word) when it is a..z.
QString CapitaliseWords(const QString& Text, bool EveryWord);
// The first character of every word.
QString WordInitials(const QString& Text);
// Party gives Parties, Claimant Claimants, bus buses, WITNESS WITNESSES.
QString PluralOf(const QString& Word);
// A text holding two or more bracketed alternatives ("the [party][parties]
// was") becomes its text before the first "[", the first (singular) or
// second (plural) alternative, and the rest with its bracketed parts removed.
QString ChooseSingularOrPlural(const QString& Text, bool Plural);
void ChooseSingularOrPlural(QString& Text1, QString& Text2, bool Plural);
// "^1".."^9" replaced by the texts (counted from 1); a number without a text
// gives "<argument not present>".
QString CaretFormat(const QString& Pattern, const QStringList& Arguments);

// Numbers in text
QString TwoDigitStr(int32_t Number);
QString ThreeDigitStr(int32_t Number);
QString ZeroPad(int32_t Number, int Width);
// The trailing digits of Text as a number (0 when none); Text loses them.
// Digits too many for 32 bits stay in the text.
int32_t SplitTrailingDigits(QString& Text);
// The last run of digits in the last word: "Schedule 12a" gives 12, with
// "Schedule " before and "a" after; -1 (all of it before) when the last word
// has no digits.
int32_t SplitTrailingNumber(const QString& Text, QString& Before, QString& After);
// The N-th run of digits (counted from 1); with fewer runs and
// LastWhenMissing, the last run that had a character after it; else 0.
int32_t ExtractNthNumber(const QString& Text, int N, bool LastWhenMissing);
// A one-based position with each CR-LF counted as one character.
qsizetype PosIgnoringCRs(const QString& Text, qsizetype Position);

// Words, lines and joining
// The word at the one-based Position and the separators after it; Position
// moves to the next word, or becomes -1 when the text is used up.
QString NextTextWord(const QString& Text, qsizetype& Position, QString& Separators);
// The words of Text; with JoinHyphen a word after a lone "-" is joined to
// the previous one ("cross-examination" stays one word).
void SplitWords(const QString& Text, QStringList& Words, bool JoinHyphen);
void SplitAtDelimiters(const QString& Text, QStringList& Pieces);
// Lines at Width characters (0: no wrapping); each line counts at least 1.
int CountTextLines(const QString& Text, int Width);
QString PadToLines(const QString& Text, int Lines, int Width);
QString PadToLinesPlusOne(int Lines, const QString& Text, int Width);
// Adds line breaks to the texts, a pass at a time, until together they fill
// their rows; nothing when the two lists differ in length.
void PadTextsToRows(const QList<int>& Rows, QStringList& Texts, int Width);

// Objects and names
// A name Test accepts: Base (or Base with its number), then Base with the
// following numbers, shortened so that no candidate exceeds MaxLength.
QString MakeUniqueName(const QString& Base, const std::function<bool(const QString&)>& Test,
                       qsizetype MaxLength);

struct TFindReplaceOptions;

// Find and replace inside one text of an object: every occurrence of Find
// (with or without case, as the options say) becomes Replacement, but only
// when the options ask for a replace of all occurrences. An empty Find
// changes nothing.
void ReplaceWithOptions(QString& Text, const QString& Find, const QString& Replacement,
                        const TFindReplaceOptions& Options);
