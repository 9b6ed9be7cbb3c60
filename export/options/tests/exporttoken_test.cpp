/*
 * Checks how an export token is parsed, changed and written back. A text such as $DATA.Amount$ is
 * split into object, field, format and the plain text around it, and AsTokenString puts the parts
 * together again with style codes. The style passed to AsTokenString is both read and updated, so
 * a run of tokens has to be written in order with the same variable. Field types come from a hook
 * that holds for a scope, and the hook test sets one up around a token made earlier.
 */
#include "export/options/exporttoken.h"
#include "tests/support/utf8.h"

#include <gtest/gtest.h>

namespace {

using kr::test::Q;

TEST(ExportToken, ParsesAndWritesATokenBack)
{
    const TExportToken T(Q("$DATA.AmountCLS[£txx.oo]$"), 0);
    EXPECT_EQ(T.Obj(), Q("DATA"));
    EXPECT_EQ(T.Field(), Q("AMOUNTCLS"));
    EXPECT_EQ(T.Format(), Q("£txx.oo"));
    EXPECT_TRUE(T.PreText().isEmpty());
    EXPECT_TRUE(T.PostText().isEmpty());
    int32_t Style = 0;
    EXPECT_EQ(T.AsTokenString(Style), Q("|$DATA.AMOUNTCLS[£txx.oo]$|"));
}

TEST(ExportToken, StyleGroupsOpenAndClose)
{
    struct Case
    {
        const char* Name;
        int32_t TokenStyle;
        int32_t Before;
        const char* Expected;
        int32_t After;
    };
    const Case Cases[] = {
        {"bold underline after plain", 1280, 0, "{\\b\\ul |$SIMPLETEXT$|", 1280},
        {"size only", 24, 0, "{\\fs24 |$SIMPLETEXT$|", 24},
        {"plain after a group closes it", 0, 1280, "}|$SIMPLETEXT$|", 0},
        {"same style shares the group", 1280, 1280, "|$SIMPLETEXT$|", 1280},
        {"a change closes and opens", 512, 256, "}{\\i |$SIMPLETEXT$|", 512},
    };
    for (const Case& C : Cases) {
        const TExportToken T(Q("$SIMPLETEXT$"), C.TokenStyle);
        // Style goes in as the style the previous token left open and comes out as the style of
        // this token.
        int32_t Style = C.Before;
        EXPECT_EQ(T.AsTokenString(Style), Q(C.Expected)) << C.Name;
        EXPECT_EQ(Style, C.After) << C.Name;
    }
}

TEST(ExportToken, PlainTextIsWrittenWithoutBars)
{
    TExportToken T(QString(), 0);
    T.SetPreText(Q("Cost ~$5 "));
    T.SetPostText(Q("each"));
    int32_t Style = 0;
    EXPECT_EQ(T.AsTokenString(Style), Q("Cost ~$5 each"));
}

TEST(ExportToken, RemovingFormatTextMovesLiteralsOut)
{
    struct Case
    {
        const char* Name;
        void (TExportToken::*Remove)();
        const char* Format;
        const char* Pattern;
        const char* Pre;
        const char* Post;
    };
    // Format is left with the pattern letters; what stood before them goes to the pre-text and
    // what stood after them to the post-text. In \xx.o the backslash takes the first x with it, so
    // x.o remains as the pattern.
    const Case Cases[] = {
        {"currency in parentheses", &TExportToken::RemoveCurrencyFormatText, "(£txx.oo)", "£txx.oo", "(", ")"},
        {"currency in brackets", &TExportToken::RemoveCurrencyFormatText, "[xx.oo]", "xx.oo", "[", "]"},
        {"decimal with a percent", &TExportToken::RemoveDecimalFormatText, "xx.o%", "xx.o", "", "%"},
        {"no pattern keeps only flags", &TExportToken::RemoveDecimalFormatText, "aTbz", "Tz", "ab", ""},
        {"time with words", &TExportToken::RemoveTimeFormatText, "at h:mm!", "h:mm", "at ", "!"},
        {"sequence in lower case", &TExportToken::RemoveSequentialFormatText, "q", "", "q", ""},
        {"sequence keeps its letters", &TExportToken::RemoveSequentialFormatText, "# sso)", "sso", "# ", ")"},
        {"escaped letter stays literal", &TExportToken::RemoveDecimalFormatText, "\\xx.o", "x.o", "\\x", ""},
    };
    for (const Case& C : Cases) {
        TExportToken T(Q("$DATA.F$"), 0);
        T.SetFormat(Q(C.Format));
        (T.*C.Remove)();
        EXPECT_EQ(T.Format(), Q(C.Pattern)) << C.Name;
        EXPECT_EQ(T.PreText(), Q(C.Pre)) << C.Name;
        EXPECT_EQ(T.PostText(), Q(C.Post)) << C.Name;
    }
}

TEST(ExportToken, VerifyFormattingOnly)
{
    // The text has no dollar signs, yet the call makes it a bracketed format and leaves no
    // pre-text behind.
    TExportToken Money(Q("xx.oo"), 0);
    Money.VerifyFormattingOnly();
    EXPECT_EQ(Money.Format(), Q("[xx.oo]"));
    EXPECT_EQ(Money.FormatType(), fftCurrency);
    EXPECT_TRUE(Money.IsFormatOnly());
    EXPECT_TRUE(Money.PreText().isEmpty());

    TExportToken Time(Q("[hh:m]"), 0);
    Time.VerifyFormattingOnly();
    EXPECT_EQ(Time.Format(), Q("[hh:m]"));
    EXPECT_EQ(Time.FormatType(), fftTime);
}

TEST(ExportToken, HookGivesFormatTypesForItsLifetime)
{
    TExportToken Before(Q("$DATA.Amount$"), 0);
    EXPECT_EQ(Before.FormatType(), fftNone) << "an empty hook";
    {
        const TFieldFormatTypeHook Hook([](const QString& F) { return F == Q("AMOUNT") ? fftCurrency : fftNone; });
        const TExportToken T(Q("$DATA.Amount$"), 0);
        EXPECT_EQ(T.FormatType(), fftCurrency);
        // Setting another field and then AMOUNT again makes the token take its type from the hook
        // now in force.
        Before.SetField(Q("X"));
        Before.SetField(Q("AMOUNT"));
        EXPECT_EQ(Before.FormatType(), fftCurrency);
    }
    Before.SetField(Q("X"));
    Before.SetField(Q("AMOUNT"));
    EXPECT_EQ(Before.FormatType(), fftNone) << "the old hook is back";
}

TEST(ExportToken, StyleWordAndDisplayText)
{
    TExportToken T(Q("Total $DATA.Amount$ due"), 0);
    T.SetTokenStyle(true, true, false, 300);
    // 300 is 256 + 44, and the 256 appears in the word just once, as the bold flag, so the size
    // adds only 44.
    EXPECT_EQ(T.StyleModifier(), 256 + 1024 + 44);
    EXPECT_EQ(T.DisplayText(), Q("Total AMOUNT due"));
    T.SetOnGetDisplayText([](const QString&, const QString& Field, const QString&, const QString&, const QString&,
                             QString& Text) { Text = QLatin1Char('<') + Field + QLatin1Char('>'); });
    T.UpdateDisplayText();
    EXPECT_EQ(T.DisplayText(), Q("<AMOUNT>"));
}

TEST(ExportToken, UnescapesPhraseText)
{
    // ~$, ~~ and ~| each lose their leading tilde.
    EXPECT_EQ(UnescapePhraseText(Q("a~$b~~c~|")), Q("a$b~c|"));
}

} // namespace
