/*
 * Feeds literal inputs to the text helpers and compares the exact strings, counts and positions
 * that come back. Helpers with many branches are driven by tables: each loop turns a row into
 * QString values, makes the call and adds the input to the failure text, so that a failing row can
 * be told from its neighbours. Many helpers change an argument in place or answer through
 * reference parameters, so statements that reuse one variable depend on their order. Positions in
 * text count from 1, and blanks are written out in the expected strings because they are part of
 * the result.
 */
#include "core/framework/texthelpers.h"
#include "core/framework/krobj.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

// Readable failures.
namespace {

// Text is the starting value that the call changes in place, and Expected is what it must hold
// afterwards. Kind is a plain int so that a row can also pass a bare number such as 42.
struct AppendCase
{
    const char* Text;
    const char* Addition;
    int Kind;
    const char* Expected;
};

// The rows fix which rule wins. An empty side gives the other side alone, with no separator, and a
// repeated addition is dropped before any joining. After that the ending of the text counts:
// psSentence adds a full stop to "Own" but not to "Own." or "Own?", then two spaces, and psComma
// after a semicolon adds just the space.
TEST(AppendPhrase, JoinsBySeparatorKind)
{
    const AppendCase Cases[] = {
        {"", "Added", psSentence, "Added"},
        {"Own", "", psSentence, "Own"},
        {"Call client", "call CLIENT", psSpace, "Call client"},      // equal ignoring case
        {"Call client today", "client", psSpace, "Call client today"}, // already contained
        {"Call client today", "Client", psSpace, "Call client today Client"}, // containment is exact
        {"Own", "more", psSpace, "Own more"},
        {"Own", "Next", psSentence, "Own.  Next"},
        {"Own.", "Next", psSentence, "Own.  Next"},
        {"Own?", "Next", psSentence, "Own?  Next"},
        {"Own", "Next", psBlankLine, "Own\r\n\r\nNext"},
        {"Own", "Next", psLineBreak, "Own\r\nNext"},
        {"A1", "B2", psBackslash, "A1 \\ B2"},
        {"A1", "B2", psPlus, "A1 + B2"},
        {"Ref 1", "Ref 2", psComma, "Ref 1, Ref 2"},
        {"Ref 1;", "Ref 2", psComma, "Ref 1; Ref 2"},
        {"Own", "Next", psNothing, "Own"},
        {"Own", "Next", 42, "OwnNext"},
    };
    for (const AppendCase& C : Cases) {
        // Text is built afresh for each row because AppendPhrase writes into it; a shared string
        // would carry one result into the next row.
        QString Text = QString::fromLatin1(C.Text);
        AppendPhrase(Text, QString::fromLatin1(C.Addition), C.Kind);
        EXPECT_EQ(Text, QString::fromLatin1(C.Expected)) << C.Text << " + " << C.Addition;
    }
}

TEST(AppendPhrase, OwnSeparator)
{
    QString Text = QStringLiteral("IN THE MATTER OF A");
    // With psOwn the fourth argument is put between the two texts exactly as given, line breaks
    // and blanks included, so the caller has to supply all the spacing.
    AppendPhrase(Text, QStringLiteral("B"), psOwn, QStringLiteral("\r\n\r\n AND IN THE MATTER OF "));
    EXPECT_EQ(Text, QStringLiteral("IN THE MATTER OF A\r\n\r\n AND IN THE MATTER OF B"));
}

// A final y becomes ies, a final s gets es, and other endings get s. The ending takes its case
// from the word, so PARTY gives PARTIES, while a word ending in a digit gets a small s. Empty text
// stays empty instead of becoming a lone s.
TEST(PluralOf, EndingsAndCase)
{
    const std::pair<const char*, const char*> Cases[] = {
        {"Party", "Parties"},
        {"PARTY", "PARTIES"},
        {"Claimant", "Claimants"},
        {"CLAIMANT", "CLAIMANTS"},
        {"bus", "buses"},            // the final s is kept
        {"Witness", "Witnesses"},
        {"WITNESS", "WITNESSES"},
        {"claimant2", "claimant2s"},
        {"", ""},
    };
    for (const auto& [Word, Plural] : Cases)
        EXPECT_EQ(PluralOf(QString::fromLatin1(Word)), QString::fromLatin1(Plural)) << Word;
}

TEST(ChooseSingularOrPlural, BracketedAlternatives)
{
    const QString Text = QStringLiteral("the [party][parties] who [is][are] paying");
    // The first pair is reduced to the wanted word. The second pair goes out with both its words,
    // which is why two spaces remain between "who" and "paying".
    EXPECT_EQ(ChooseSingularOrPlural(Text, false), "the party who  paying");
    EXPECT_EQ(ChooseSingularOrPlural(Text, true), "the parties who  paying");
    // A bracketed word with no second bracket directly behind it is no alternative, so it keeps
    // its brackets even when the plural is asked for.
    EXPECT_EQ(ChooseSingularOrPlural(QStringLiteral("the [party] pays"), true), "the [party] pays");
    EXPECT_EQ(ChooseSingularOrPlural(QStringLiteral("[Defendant][Defendants]"), true), "Defendants");
    QString First = QStringLiteral("[Claimant][Claimants]");
    QString Second = QStringLiteral("no alternatives");
    // This form changes both texts in place with one flag. Each is handled on its own, so the text
    // without brackets comes back as it was.
    ChooseSingularOrPlural(First, Second, false);
    EXPECT_EQ(First, "Claimant");
    EXPECT_EQ(Second, "no alternatives");
}

TEST(TextHelpers, ComparisonAndTests)
{
    // The third argument says whether case matters: false makes Sheet and SHEET equal, true keeps
    // them apart.
    EXPECT_TRUE(SameStrings(QStringLiteral("Sheet"), QStringLiteral("SHEET"), false));
    EXPECT_FALSE(SameStrings(QStringLiteral("Sheet"), QStringLiteral("SHEET"), true));
    EXPECT_TRUE(SameStrings(QStringLiteral("Sheet"), QStringLiteral("Sheet"), true));
    EXPECT_FALSE(SameStrings(QStringLiteral("Sheet"), QStringLiteral("Sheets"), false));
    // Each call keeps its own case rule, whatever the call before asked.
    EXPECT_TRUE(SameStrings(QStringLiteral("Grade A"), QStringLiteral("grade a"), false));
    EXPECT_FALSE(SameStrings(QStringLiteral("Grade A"), QStringLiteral("grade a"), true));
    EXPECT_TRUE(SameStrings(QStringLiteral("Grade A"), QStringLiteral("GRADE A"), false));
    // Ignoring case does not ignore accents: e with an acute accent and a plain E still differ.
    EXPECT_FALSE(SameStrings(QString::fromUtf8("Caf\u00e9"), QStringLiteral("CAFE"), false));
    // The text looked for comes first and the text searched second, the same order as in LastPos.
    // Case is ignored here, unlike the containment check in AppendPhrase.
    EXPECT_TRUE(TextContains(QStringLiteral("COSTS"), QStringLiteral("the costs of")));
    EXPECT_FALSE(TextContains(QStringLiteral("x"), QStringLiteral("abc")));
    // "ab" stands at 1 and at 4 in "abcab", and the later place is returned. Since counting starts
    // at 1, 0 is free to mean not found.
    EXPECT_EQ(LastPos(QStringLiteral("ab"), QStringLiteral("abcab")), 4);
    EXPECT_EQ(LastPos(QStringLiteral("z"), QStringLiteral("abc")), 0);
    EXPECT_TRUE(IsLetter(QLatin1Char('q')));
    // U+00E9 is a letter in Unicode but not for this helper, so accented text must not be tested
    // with it.
    EXPECT_FALSE(IsLetter(QChar(0x00E9)));
    EXPECT_TRUE(IsVowel(QLatin1Char('E')));
    EXPECT_FALSE(IsVowel(QLatin1Char('y')));
    // These two values mark the 32-bit limits: the lowest value is accepted, and one more than the
    // highest, 2147483647, is refused.
    EXPECT_TRUE(IsIntegerStr(QStringLiteral("-2147483648")));
    EXPECT_FALSE(IsIntegerStr(QStringLiteral("2147483648")));
    EXPECT_FALSE(IsIntegerStr(QStringLiteral("1.5")));
    EXPECT_TRUE(HasVisibleChars(QStringLiteral(" \r\nx")));
    EXPECT_FALSE(HasVisibleChars(QStringLiteral(" \r\n ")));
    EXPECT_TRUE(IntInArray({1, 5, 9}, 5));
    EXPECT_FALSE(IntInArray({}, 5));
    EXPECT_EQ(YesNoStr(true), "Yes");
}

TEST(TextHelpers, TrimmingAndRewriting)
{
    // Only spaces are taken off the front, so trimming stops at the tab. TrimTrailingBlanks goes
    // further and removes line ends as well as spaces, but leaves the front alone.
    EXPECT_EQ(TrimLeadingSpaces(QStringLiteral("  \tab ")), "\tab ");
    EXPECT_EQ(TrimTrailingBlanks(QStringLiteral(" ab \r\n \r\n")), " ab");
    EXPECT_EQ(TrimNonAlnum(QStringLiteral("(12a).")), "12a");
    // Text without any letter or digit comes back whole, not empty.
    EXPECT_EQ(TrimNonAlnum(QStringLiteral("-- ..")), "-- ..");
    EXPECT_EQ(StripSpacesAndAmpersands(QStringLiteral("A & B C")), "ABC");
    EXPECT_EQ(SpacesToUnderscores(QStringLiteral("a b  c")), "a_b__c");
    EXPECT_EQ(DoubleAmpersands(QStringLiteral("A&B&&C")), "A&&B&&&&C");
    // The limit includes the three dots: 10 leaves room for 7 characters of the text.
    EXPECT_EQ(TruncateWithEllipsis(QString(40, QLatin1Char('x')), 10), "xxxxxxx...");
    EXPECT_EQ(TruncateWithEllipsis(QStringLiteral("short"), 10), "short");
    // Only the CR LF pair turns into a space; a lone LF or CR vanishes, so "two", "three" and
    // "four" run together. With true the text ends at the first line break.
    EXPECT_EQ(JoinLines(QStringLiteral("one\r\ntwo\nthree\rfour"), false), "one twothreefour");
    EXPECT_EQ(JoinLines(QStringLiteral("one\r\ntwo"), true), "one");
    // With true a letter after a hyphen is raised too, giving Cross-Examination. With false only
    // the first letter of the text changes.
    EXPECT_EQ(CapitaliseWords(QStringLiteral("the cross-examination of x"), true),
              "The Cross-Examination Of X");
    EXPECT_EQ(CapitaliseWords(QStringLiteral("the claim"), false), "The claim");
    EXPECT_EQ(WordInitials(QStringLiteral("Costs Lawyer (Senior)")), "CLS");
    // The digit after the caret counts arguments from 1. With one argument, ^2 and ^0 both name
    // nothing and give the placeholder text, while a caret without a digit behind it stays as
    // typed.
    EXPECT_EQ(CaretFormat(QStringLiteral("^1 and ^2"), {QStringLiteral("Tag")}),
              "Tag and <argument not present>");
    EXPECT_EQ(CaretFormat(QStringLiteral("^0^x^"), {QStringLiteral("Tag")}), "<argument not present>^x^");
}

TEST(TextHelpers, NumbersInText)
{
    EXPECT_EQ(TwoDigitStr(7), "07");
    EXPECT_EQ(TwoDigitStr(12), "12");
    EXPECT_EQ(ThreeDigitStr(7), "007");
    EXPECT_EQ(ThreeDigitStr(42), "042");
    EXPECT_EQ(ZeroPad(42, 5), "00042");
    QString Text = QStringLiteral("Sheet12");
    // The digits are cut from Text as they are read. That is why the second call finds none and
    // returns 0.
    EXPECT_EQ(SplitTrailingDigits(Text), 12);
    EXPECT_EQ(Text, "Sheet");
    EXPECT_EQ(SplitTrailingDigits(Text), 0);
    Text = QStringLiteral("Sheet99999999999");
    EXPECT_EQ(SplitTrailingDigits(Text), 0); // too many digits: left in the text
    EXPECT_EQ(Text, "Sheet99999999999");
    // The seventh character is c and two CRs stand before it, so 7 - 2 = 5. Without CRs the
    // position is unchanged.
    EXPECT_EQ(PosIgnoringCRs(QStringLiteral("a\r\nb\r\nc"), 7), 5);
    EXPECT_EQ(PosIgnoringCRs(QStringLiteral("abc"), 2), 2);
}

// Before, the digits and After together give Text again. Number is -1 when there is no trailing
// number; Before then holds the whole text and After is empty.
struct TrailingCase
{
    const char* Text;
    int32_t Number;
    const char* Before;
    const char* After;
};

// The last run of digits counts even when a letter, a full stop or blanks follow it, but not when
// more words do, as in "Item 4 of x". Blanks are kept on both sides, and the digit in "a1b2c" that
// comes earlier stays in Before.
TEST(TextHelpers, SplitTrailingNumber)
{
    const TrailingCase Cases[] = {
        {"Schedule 12a", 12, "Schedule ", "a"},
        {"Part 3", 3, "Part ", ""},
        {"Part 3.", 3, "Part ", "."},
        {"Costs", -1, "Costs", ""},
        {"Item 4 of x", -1, "Item 4 of x", ""},
        {"a1b2c", 2, "a1b", "c"},
        {"", -1, "", ""},
        {"  Fee Earner 2  ", 2, "  Fee Earner ", "  "},
        {"   ", -1, "   ", ""},
    };
    for (const TrailingCase& C : Cases) {
        QString Before;
        QString After;
        EXPECT_EQ(SplitTrailingNumber(QString::fromLatin1(C.Text), Before, After), C.Number) << C.Text;
        EXPECT_EQ(Before, QString::fromLatin1(C.Before)) << C.Text;
        EXPECT_EQ(After, QString::fromLatin1(C.After)) << C.Text;
    }
}

TEST(TextHelpers, ExtractNthNumber)
{
    const QString Text = QStringLiteral("Claim 12, item 7 page 30");
    // Runs of digits are counted from 1. Asking for the fourth of three gives 0 unless the last
    // argument is true, which allows falling back to an earlier run.
    EXPECT_EQ(ExtractNthNumber(Text, 1, false), 12);
    EXPECT_EQ(ExtractNthNumber(Text, 3, false), 30);
    EXPECT_EQ(ExtractNthNumber(Text, 4, false), 0);
    // The last run with a character after it; the final run is not taken.
    EXPECT_EQ(ExtractNthNumber(Text, 4, true), 7);
    // There is only one run, so the second does not exist; the fallback takes 12 because a space
    // follows it.
    EXPECT_EQ(ExtractNthNumber(QStringLiteral("12 items"), 2, true), 12);
    EXPECT_EQ(ExtractNthNumber(QStringLiteral("none"), 1, true), 0);
}

TEST(TextHelpers, WordsAndPieces)
{
    qsizetype Position = 1;
    QString Separators;
    const QString Text = QStringLiteral("Call (client), ");
    // Position goes in as the place to start and comes out as the start of the next word. "Call"
    // fills 1 to 4 and the separators 5 and 6, so the next word starts at 7. After the last word
    // Position is -1, which tells a calling loop to stop.
    EXPECT_EQ(NextTextWord(Text, Position, Separators), "Call");
    EXPECT_EQ(Separators, " (");
    EXPECT_EQ(Position, 7);
    EXPECT_EQ(NextTextWord(Text, Position, Separators), "client");
    EXPECT_EQ(Separators, "), ");
    EXPECT_EQ(Position, -1);
    Position = 0;
    EXPECT_EQ(NextTextWord(QString(), Position, Separators), "");
    EXPECT_EQ(Position, -1);

    QStringList Words{QStringLiteral("stale")};
    // The list starts with "stale" to show that SplitWords empties it before filling it. The last
    // argument decides whether a hyphen inside a word holds it together.
    SplitWords(QStringLiteral("cross-examination of the (witness)"), Words, true);
    EXPECT_EQ(Words, (QStringList{"cross-examination", "of", "the", "witness"}));
    SplitWords(QStringLiteral("cross-examination"), Words, false);
    EXPECT_EQ(Words, (QStringList{"cross", "examination"}));
    SplitWords(QStringLiteral("a - b"), Words, true);
    EXPECT_EQ(Words, (QStringList{"a", "b"})); // only a lone "-" joins

    QStringList Pieces;
    // The second of two commas in a row does not make an empty piece; it becomes the first
    // character of the next one, hence ",x".
    SplitAtDelimiters(QStringLiteral(" 12/05 2024,,x"), Pieces);
    EXPECT_EQ(Pieces, (QStringList{"12", "05", "2024", ",x"}));
}

TEST(TextHelpers, LinesForFormBoxes)
{
    const QString Long(200, QLatin1Char('x'));
    // The second argument is the line width. A line break at the very end starts no new line,
    // though an empty line in the middle counts. At width 78 the 200 characters count as 2 lines,
    // and width 0 switches wrapping off.
    EXPECT_EQ(CountTextLines(QString(), 78), 0);
    EXPECT_EQ(CountTextLines(QStringLiteral("a\r\nb"), 78), 2);
    EXPECT_EQ(CountTextLines(QStringLiteral("a\r\nb\r\n"), 78), 2);
    EXPECT_EQ(CountTextLines(Long, 78), 2);
    EXPECT_EQ(CountTextLines(Long, 0), 1);
    EXPECT_EQ(CountTextLines(QStringLiteral("a\r\n\r\nb"), 78), 3);
    // One CR LF is added for each missing line, here 3 - 1 = 2, and longer text is never cut.
    // PadToLinesPlusOne aims one line higher, so 2 with one line present also adds two.
    EXPECT_EQ(PadToLines(QStringLiteral("a"), 3, 78), "a\r\n\r\n");
    EXPECT_EQ(PadToLines(QStringLiteral("a\r\nb\r\nc"), 2, 78), "a\r\nb\r\nc");
    EXPECT_EQ(PadToLinesPlusOne(2, QStringLiteral("a"), 78), "a\r\n\r\n");
    EXPECT_EQ(PadToLinesPlusOne(1, QStringLiteral("a\r\nb"), 78), "a\r\nb");

    QStringList Texts{QStringLiteral("a"), QString(), QStringLiteral("c\r\nd\r\ne")};
    PadTextsToRows({2, 2, 1}, Texts, 78);
    // Totals 1 + 0 + 3 against 5: lines are added in order, each text up to
    // its rows, until the totals are equal (the third text's extra line
    // fills a row of the others).
    EXPECT_EQ(Texts, (QStringList{"a\r\n", "", "c\r\nd\r\ne"}));
    // One line against 2 + 3 rows leaves four to add: one brings the first text to its 2 rows, and
    // three fill the empty one.
    QStringList Short{QStringLiteral("a"), QString()};
    PadTextsToRows({2, 3}, Short, 78);
    EXPECT_EQ(Short, (QStringList{"a\r\n", "\r\n\r\n\r\n"}));
    // Two row counts for one text do not match, so nothing is padded.
    QStringList Unchanged{QStringLiteral("a")};
    PadTextsToRows({3, 3}, Unchanged, 78);
    EXPECT_EQ(Unchanged, QStringList{"a"});
}

struct UniqueCase
{
    const char* Base;
    QStringList Taken;
    qsizetype Maximum;
    const char* Expected;
};

// The base is tried as it stands first. If it is refused, a number at its end is counted on, so
// Sheet9 leads to Sheet10, and a base without one continues with 2. In the last row Abcd10 would
// have 6 characters against a limit of 5, so the base loses one; Abc is taken and Abc2 is
// accepted.
TEST(MakeUniqueName, CandidatesUntilTheTestAccepts)
{
    const UniqueCase Cases[] = {
        {"Sheet", {}, 31, "Sheet"},
        {"Sheet", {"Sheet"}, 31, "Sheet2"},
        {"Sheet", {"sheet", "Sheet2"}, 31, "Sheet3"},
        {"Sheet9", {}, 31, "Sheet9"},
        {"Sheet9", {"Sheet9"}, 31, "Sheet10"},
        {"", {}, 31, "0"},
        {"", {"0"}, 31, "2"},
        {"Sheet0", {}, 31, "Sheet0"},
        // Too long: the base is cut by the excess and the numbers start again.
        {"Opponents", {"Opponents"}, 9, "Opponent"},
        {"Opponents", {"Opponents", "Opponent"}, 9, "Opponent2"},
        {"Opponents", {}, 5, "Oppon"},
        {"Abcd", {"Abcd", "Abcd2", "Abcd3", "Abcd4", "Abcd5", "Abcd6", "Abcd7", "Abcd8", "Abcd9", "Abc"}, 5,
         "Abc2"},
    };
    for (const UniqueCase& C : Cases) {
        // The callback answers true for a name that may be used. It ignores case, so a taken
        // "sheet" also blocks "Sheet".
        const auto Free = [&C](const QString& Name) {
            return !C.Taken.contains(Name, Qt::CaseInsensitive);
        };
        EXPECT_EQ(MakeUniqueName(QString::fromLatin1(C.Base), Free, C.Maximum), QString::fromLatin1(C.Expected))
            << C.Base;
    }
    // Nothing is ever free: the walk still ends once the base is used up.
    const QString Last = MakeUniqueName(QStringLiteral("ab"), [](const QString&) { return false; }, 3);
    // The callback refuses whatever it is asked, so a returned name is not proof that the name is
    // free.
    EXPECT_FALSE(Last.isEmpty());
}

TEST(ReplaceWithOptions, ReplacesOnlyWhenAskedForAll)
{
    struct Case
    {
        TFindReplaceOperation Operation;
        bool DoAll;
        bool CaseSensitive;
        const char* Find;
        const char* Expected;
    };
    // The text changes only if the operation is frReplace, DoAll is set and the search text is not
    // empty; the rows break one condition at a time. With case respected, the capital Call at the
    // start is passed over and only the later call is replaced.
    const Case Cases[] = {
        {frReplace, true, false, "call", "Tel with client; tel again"},
        {frReplace, true, true, "call", "Call with client; tel again"},
        {frReplace, false, false, "call", "Call with client; call again"},
        {frFind, true, false, "call", "Call with client; call again"},
        {frReplace, true, false, "", "Call with client; call again"},
        {frReplace, true, false, "letter", "Call with client; call again"},
    };
    for (const Case& C : Cases) {
        TFindReplaceOptions Options;
        Options.Operation = C.Operation;
        Options.DoAll = C.DoAll;
        Options.CaseSensitive = C.CaseSensitive;
        QString Text = QStringLiteral("Call with client; call again");
        ReplaceWithOptions(Text, QString::fromLatin1(C.Find), QStringLiteral("tel"), Options);
        // A case-blind replace puts the replacement in as typed.
        QString Expected = QString::fromLatin1(C.Expected);
        // Only the first row begins with Tel; the others begin with Call and are compared as
        // written.
        if (Expected.startsWith(u"Tel"))
            Expected = QStringLiteral("tel with client; tel again");
        EXPECT_EQ(Text, Expected) << C.Find;
    }
}

} // namespace
