/*
 * Checks the two steps that take a phrase with embedded tokens apart. SplitPhrase cuts the phrase
 * at bars into plain and token segments, each with a style number; ParseToken then divides the
 * text of a token segment into the texts around it, object, field and format. Nested tokens stay
 * inside the outer segment's text, so the second step must cope with them. Both steps are tested
 * with escapes resolved and with escapes kept, as an editor needs them.
 */
#include "core/framework/tokenizer.h"
#include "tests/support/utf8.h"

#include <gtest/gtest.h>

// Found by GoogleTest through argument lookup, so failures show the segment.
void PrintTo(const TPhraseSegment& S, std::ostream* Out)
{
    *Out << (S.Token ? "token[" : "plain[") << S.Text.toStdString() << "] style " << S.Style;
}

namespace {

// Styles tells SplitPhrase whether braces open style groups. When it is false, braces and control
// words are ordinary text.
struct SplitCase
{
    const char* Name;
    QString Phrase;
    bool Styles;
    QList<TPhraseSegment> Expected;
};

using kr::test::Q;
// Plain and Token differ only in the last member, which says whether the segment came from between
// bars.
TPhraseSegment Plain(const char* Text, int32_t Style = 0) { return {Q(Text), Style, false}; }
TPhraseSegment Token(const char* Text, int32_t Style = 0) { return {Q(Text), Style, true}; }

TEST(SplitPhrase, CutsPlainRunsAndTokenBodies)
{
    // The style number is a sum: bold adds 256, underline 1024, and the font size fills the lowest
    // 8 bits. Bold with size 68 is therefore 324, and size 300 wraps to 300 - 256 = 44. Groups do
    // not nest, so the first closing brace ends the style and the c in {\b a{b}c} is plain. A
    // token that is never closed runs to the end of the phrase.
    const SplitCase Cases[] = {
        {"two tokens", Q("|$SIMPLETEXT$ ||$DATA.ReceivingParties$|"), false,
         {Token("$SIMPLETEXT$ "), Token("$DATA.ReceivingParties$")}},
        {"nested token in pre text", Q("||$SIMPLETEXT$ |$DATA.SolicitorDX$|"), false,
         {Token("|$SIMPLETEXT$ |$DATA.SolicitorDX$")}},
        {"plain text after a token", Q("||$SIMPLETEXT$ |$DATA.LimitationPercentageCLS[xx.o]$%|:"),
         false, {Token("|$SIMPLETEXT$ |$DATA.LimitationPercentageCLS[xx.o]$%"), Plain(":")}},
        {"nested token in post text", Q("|$DATA.A$ and |$DATA.B$||"), false,
         {Token("$DATA.A$ and |$DATA.B$|")}},
        {"style group inside a token", Q("|{\\ul $DATA.CategoryRatesName$}|"), true,
         {Token("$DATA.CategoryRatesName$", 1024)}},
        {"braces are text without styles", Q("|{\\ul $DATA.CategoryRatesName$}|"), false,
         {Token("{\\ul $DATA.CategoryRatesName$}")}},
        {"bold and underline", Q("{\\b\\ul |$SIMPLETEXT$|}"), true, {Token("$SIMPLETEXT$", 1280)}},
        {"font size", Q("{\\b\\fs68 |$SIMPLETEXT$ }"), true, {Token("$SIMPLETEXT$ ", 324)}},
        {"size without digits", Q("{\\fs x}"), true, {Plain("x")}},
        {"size modulo 256", Q("{\\fs300 x}"), true, {Plain("x", 44)}},
        {"prefix match of a control word", Q("{\\bold}"), true, {Plain("old", 256)}},
        {"groups do not nest", Q("{\\b a{b}c}"), true, {Plain("ab", 256), Plain("c")}},
        {"unknown control word stays", Q("{\\b x\\par y}"), true, {Plain("x\\par y", 256)}},
        {"unclosed last token", Q("a |$DATA.X$ tail"), false, {Plain("a "), Token("$DATA.X$ tail")}},
        {"tilde before a bar", Q("a~|b"), false, {Plain("a|b")}},
        {"two tildes pass one on", Q("price ~~$5"), false, {Plain("price ~$5")}},
        {"tilde inside a token is left", Q("|$DATA.X$ ~|y|"), false,
         {Token("$DATA.X$ ~"), Plain("y")}},
        {"empty phrase", QString(), false, {}},
    };
    for (const SplitCase& C : Cases) {
        QList<TPhraseSegment> Segments;
        SplitPhrase(C.Phrase, Segments, C.Styles);
        EXPECT_EQ(Segments, C.Expected) << C.Name;
    }
}

TEST(SplitPhrase, AppendsWithoutClearing)
{
    // The list already holds a segment and must keep it: a caller who wants only the new segments
    // has to clear the list first.
    QList<TPhraseSegment> Segments{Plain("kept")};
    SplitPhrase(Q("x"), Segments, false);
    ASSERT_EQ(Segments.size(), 2);
    EXPECT_EQ(Segments.at(0).Text, Q("kept"));
}

// Expected lists the parts in the order of the comment below, not in the order they stand in the
// text, where PostText comes last.
struct ParseCase
{
    const char* Name;
    QString Text;
    TTokenParts Expected; // PreText, PostText, Obj, Field, Format
};

TEST(ParseToken, TakesATokenApart)
{
    // Object and field are raised to capitals, but format and outer texts keep their case. Only
    // the first point separates object from field, so a.b stays together as the field. A nested
    // token is left whole in PreText, bars included. A tilde makes the next dollar ordinary and is
    // itself removed, so "~$5 and " becomes "$5 and ".
    const ParseCase Cases[] = {
        {"all five parts", Q("Part $DATA.PartNo[o]$ of the bill"),
         {Q("Part "), Q(" of the bill"), Q("DATA"), Q("PARTNO"), Q("o")}},
        {"no dollar is all pre text", Q("plain. [x]"), {Q("plain. [x]"), {}, {}, {}, {}}},
        {"post text of a space", Q("$SIMPLETEXT$ "), {{}, Q(" "), Q("SIMPLETEXT"), {}, {}}},
        {"nested token kept in pre text", Q("|$SIMPLETEXT$ |$DATA.SolicitorDX$"),
         {Q("|$SIMPLETEXT$ |"), {}, Q("DATA"), Q("SOLICITORDX"), {}}},
        {"format and post text", Q("|$SIMPLETEXT$ |$DATA.LimitationPercentageCLS[xx.o]$%"),
         {Q("|$SIMPLETEXT$ |"), Q("%"), Q("DATA"), Q("LIMITATIONPERCENTAGECLS"), Q("xx.o")}},
        {"format without field joins the object", Q("$DATA[xx]$"), {{}, {}, Q("DATAXX"), {}, {}}},
        {"point after the token stays in post text", Q("$SIMPLETEXT$."),
         {{}, Q("."), Q("SIMPLETEXT"), {}, {}}},
        {"third dollar dropped, text after ] dropped", Q("$DATA.F[o]zz$post$x"),
         {{}, Q("postx"), Q("DATA"), Q("F"), Q("o")}},
        {"later points belong to the field", Q("$data.a.b$"), {{}, {}, Q("DATA"), Q("A.B"), {}}},
        {"tilde makes a dollar ordinary", Q("~$5 and $TAB$"), {Q("$5 and "), {}, Q("TAB"), {}, {}}},
        {"brackets in pre and post text", Q("[a]$PAR$[b]"), {Q("[a]"), Q("[b]"), Q("PAR"), {}, {}}},
    };
    for (const ParseCase& C : Cases)
        EXPECT_EQ(ParseToken(C.Text, true), C.Expected) << C.Name;
}

TEST(ParseToken, FieldKeepsItsCaseWhenAsked)
{
    // The flag affects the field alone; the object is still raised to capitals.
    const TTokenParts Parts = ParseToken(Q("$data.PartNo$"), false);
    EXPECT_EQ(Parts.Obj, Q("DATA"));
    EXPECT_EQ(Parts.Field, Q("PartNo"));
}

} // namespace

namespace {

// Joining what an editor gets back must give the stored bytes again.
TEST(SplitPhrase, KeepingEscapesLosesNoByte)
{
    // With the fourth argument true the tildes stay in the text but still do their work: an
    // escaped bar does not cut and an escaped brace opens no group. The last row differs from the
    // reading without the flag, where the bar after the tilde ends the token and y becomes a plain
    // segment.
    const SplitCase Cases[] = {
        {"escaped dollar before a token", Q("Cost ~$5 each |$SIMPLETEXT$|"), true,
         {Plain("Cost ~$5 each "), Token("$SIMPLETEXT$")}},
        {"two tildes", Q("price ~~$5"), false, {Plain("price ~~$5")}},
        {"escaped bar stays plain", Q("a~|b"), false, {Plain("a~|b")}},
        {"escaped brace opens no group", Q("x ~{y"), true, {Plain("x ~{y")}},
        {"escaped bar inside a token", Q("|$DATA.X$ ~|y|"), false, {Token("$DATA.X$ ~|y")}},
    };
    for (const SplitCase& C : Cases) {
        QList<TPhraseSegment> Segments;
        SplitPhrase(C.Phrase, Segments, C.Styles, true);
        EXPECT_EQ(Segments, C.Expected) << C.Name;
    }
}

TEST(ParseToken, KeepingEscapesLeavesThemInTheTexts)
{
    // The escaped dollar still does not start the token, so DATA is found at the second dollar,
    // and the doubled tilde in PostText keeps both characters.
    const TTokenParts Parts = ParseToken(Q("~$a$DATA.X$ ~~b"), true, true);
    EXPECT_EQ(Parts.PreText, Q("~$a"));
    EXPECT_EQ(Parts.Obj, Q("DATA"));
    EXPECT_EQ(Parts.PostText, Q(" ~~b"));
    // The evaluator's reading is unchanged.
    EXPECT_EQ(ParseToken(Q("~$a$DATA.X$ ~~b"), true).PreText, Q("$a"));
}

} // namespace
