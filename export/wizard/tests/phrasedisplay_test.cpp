/*
 * Checks the phrase display from parsing to writing back: a phrase is split into tokens, the
 * tokens are laid out as words, and the phrase is rebuilt from them. The tests compare the rebuilt
 * text, the selection reported through the callback, and the word positions that scrolling and the
 * mouse depend on. Positions are read after UpdateLayout, since they come from the laid out words.
 * The last tests run phrases through the evaluator before and after the display and require the
 * same printed text, because the display may write a phrase differently without changing what it
 * means.
 */
#include "core/framework/dataanswer.h"
#include "core/framework/tokens.h"
#include "core/framework/tokenservices.h"
#include "export/options/billexportoptions.h"
#include "export/options/breakdownexportoptions.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/generalexportoptions.h"
#include "export/options/propertyphrases.h"
#include "export/wizard/phrasedisplay.h"
#include "tests/support/utf8.h"
#include "writers/tests/rtfreader.h"

#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

#include <memory>

namespace {

using kr::test::Q;

// A display that shows each token's field (or object) and plain text as
// itself, as the phrases window's "Fields" view does.
struct TShownDisplay
{
    TExportPhraseDisplay Display;
    // A log of each selection callback, as token and index. Tests clear it before the step they
    // examine, because setting up or adding tokens may already have added entries.
    QList<std::pair<TExportToken*, int>> Selected;

    TShownDisplay()
    {
        // A fixed size, so that the point (395, 115) used by later tests lies in the bottom right
        // corner, clear of their few short words.
        Display.resize(400, 120);
        Display.SetOnSelectExportToken([this](TExportToken* T, int I) { Selected.append({T, I}); });
        Display.SetOnGetTokenDisplayText([](const QString& Obj, const QString&, const QString&,
                                            const QString& Pre, const QString&, QString& Text) {
            // An empty object name means plain text, which is shown as its own pre-text. For a
            // field the text passed in is left as it is.
            if (Obj.isEmpty())
                Text = Pre;
        });
    }
};

// Field names come back in upper case, and bars or style groups may move, but escapes and typed
// characters stay as they were. A second pair of bars may hold a nested token, which then counts
// as a token of its own.
TEST(PhraseDisplay, WritesPhrasesBack)
{
    struct Case
    {
        const char* Name;
        const char* Phrase;
        int Tokens;
        const char* Written;
    };
    // Plain text outside the bars is a token too, so "Cost $5 |$SIMPLETEXT$|" counts two. In the
    // last row the text and the tokens before $DATA.C$ stay part of a single token, and the phrase
    // is written with a closing double bar to match its opening one.
    const Case Cases[] = {
        {"nested pre-text token", "||$SIMPLETEXT$ |$DATA.SolicitorDX$|", 2, "||$SIMPLETEXT$ |$DATA.SOLICITORDX$|"},
        {"style group 1280", "{\\b\\ul |$SIMPLETEXT$|}", 1, "{\\b\\ul |$SIMPLETEXT$|}"},
        {"group moved outside the bars", "|{\\ul $DATA.CategoryRatesName$}|", 1,
         "{\\ul |$DATA.CATEGORYRATESNAME$|}"},
        {"a shared group", "{\\b |$DATA.A$||$DATA.B$|}|$DATA.C$|", 3, "{\\b |$DATA.A$||$DATA.B$|}|$DATA.C$|"},
        {"escapes kept", "Cost ~$5 each ~~ ~| |$SIMPLETEXT$|", 2, "Cost ~$5 each ~~ ~| |$SIMPLETEXT$|"},
        {"typed dollar stays plain", "Cost $5 |$SIMPLETEXT$|", 2, "Cost $5 |$SIMPLETEXT$|"},
        {"nested post-text token", "|$DATA.A$ and |$DATA.B$||", 2, "|$DATA.A$ and |$DATA.B$||"},
        {"text before a nested token stays outside it", "||(|$PHRASE.A$ | $DATA.B$) ||$DATA.C$|", 1,
         "||(|$PHRASE.A$ | $DATA.B$) ||$DATA.C$||"},
    };
    for (const Case& C : Cases) {
        // A new display for each row, so no selection or token is carried over from the one
        // before.
        TShownDisplay D;
        D.Display.SetPhraseTokens(Q(C.Phrase), false);
        EXPECT_EQ(D.Display.TokenCount(), C.Tokens) << C.Name;
        EXPECT_EQ(D.Display.Phrase(), Q(C.Written)) << C.Name << ": " << D.Display.Phrase().toStdString();
    }
    TShownDisplay Nested;
    Nested.Display.SetPhraseTokens(Q("||$SIMPLETEXT$ |$DATA.SolicitorDX$|"), false);
    // The nested token comes first and is marked as belonging to the pre-text. The outer token's
    // own pre-text is then empty, otherwise the nested part would be written twice.
    EXPECT_EQ(Nested.Display.Token(0)->SubTokenType(), subttPreText);
    EXPECT_TRUE(Nested.Display.Token(1)->PreText().isEmpty());
}

TEST(PhraseDisplay, FormatOnlyPhraseIsItsFormat)
{
    TShownDisplay D;
    // The second argument marks the phrase as a bare format. It is not parsed for bars and gives a
    // single token.
    D.Display.SetPhraseTokens(Q("[h:mm]"), true);
    ASSERT_EQ(D.Display.TokenCount(), 1);
    D.Display.Token(0)->RemoveTimeFormatText();
    // A format phrase has no place for surrounding text, so the pre-text set here must not reach
    // the written phrase.
    D.Display.Token(0)->SetPreText(Q("ignored"));
    EXPECT_EQ(D.Display.Phrase(), Q("[h:mm]"));
}

TEST(PhraseDisplay, AddsAndDeletesAtTheEdges)
{
    TShownDisplay D;
    D.Display.AddToken();
    ASSERT_EQ(D.Display.TokenCount(), 1);
    EXPECT_EQ(D.Display.CurrentToken(), 0);
    // The new token's text starts with a space, which keeps it apart from what comes before it.
    EXPECT_EQ(D.Display.Token(0)->PreText(), Q(" New"));
    EXPECT_EQ(D.Display.Token(0)->StyleModifier(), 0);
    // Adding the token may have reported a selection, and only the deletion is examined here.
    D.Selected.clear();
    D.Display.DeleteToken();
    EXPECT_EQ(D.Display.TokenCount(), 0);
    EXPECT_EQ(D.Display.CurrentToken(), -1);
    EXPECT_TRUE(D.Selected.isEmpty()) << "deleting the only token fires nothing";

    D.Display.SetPhraseTokens(Q("{\\b |$DATA.A$|}|$DATA.B$|"), false);
    D.Display.SetTokenIndex(1);
    // Token 1 of two is deleted, so index 1 no longer exists and the selection falls back to 0.
    D.Display.DeleteToken();
    EXPECT_EQ(D.Display.CurrentToken(), 0) << "past the end becomes the last";
    // The new token goes in after the current one, at index 1, and copies the style of token 0,
    // which came from the \b group. On an empty display, as above, the style is 0.
    D.Display.AddToken();
    EXPECT_EQ(D.Display.Token(1)->StyleModifier(), 256) << "the new token takes the current style";
}

TEST(PhraseDisplay, OffTheTokensIsNilAndMinusOne)
{
    TShownDisplay D;
    D.Display.SetPhraseTokens(Q("|$DATA.A$|"), false);
    D.Selected.clear();
    // The only valid index is 0. An index past the end is not pulled back to the last token, as it
    // is after a deletion; it clears the selection and still reports this once, with a null token.
    D.Display.SetTokenIndex(5);
    ASSERT_EQ(D.Selected.size(), 1);
    EXPECT_EQ(D.Selected.first().first, nullptr);
    EXPECT_EQ(D.Selected.first().second, -1);
    EXPECT_EQ(D.Display.CurrentToken(), -1);
    D.Display.SetFirstToken();
    // From token 0 of one, the next index is 1, which is past the end and so becomes -1.
    D.Display.SetNextToken();
    EXPECT_EQ(D.Display.CurrentToken(), -1) << "stepping past the last leaves none";
}

TEST(PhraseDisplay, ScrollBarFollowsTheContent)
{
    TShownDisplay D;
    D.Display.SetPhraseTokens(Q("a"), false);
    D.Display.UpdateLayout();
    EXPECT_TRUE(D.Display.VScroller()->isHidden());
    EXPECT_EQ(D.Display.VScroller()->value(), 0);

    // Enough lines to be taller than the control, then a control 25 pixels
    // shorter than what they need with the scroll bar.
    QString Lines;
    for (int I = 0; I < 12; ++I)
        Lines += QStringLiteral("line\n");
    D.Display.SetPhraseTokens(Lines, false);
    // Made too short on purpose, so that the words are laid out with the scroll bar showing, as
    // they will be in the final size.
    D.Display.resize(400, 40);
    D.Display.UpdateLayout();
    ASSERT_FALSE(D.Display.TokenWords().empty());
    // QRect's bottom() is the last row inside the rectangle, so one is added to get the height.
    const int Content = D.Display.TokenWords().back().Position.bottom() + 1;
    D.Display.resize(400, Content - 25);
    D.Display.UpdateLayout();
    // One step scrolls 10 pixels. With 25 pixels hidden, two steps would leave 5 out of reach, so
    // the maximum rounds up to 3.
    EXPECT_EQ(D.Display.VScroller()->maximum(), 3);
    EXPECT_FALSE(D.Display.VScroller()->isHidden());
}

TEST(PhraseDisplay, LineFeedEndsItsLineAndTokensArePointedAt)
{
    TShownDisplay D;
    D.Display.SetOnGetTokenDisplayText([](const QString& Obj, const QString& Field, const QString&,
                                          const QString& Pre, const QString&, QString& Text) {
        // The line feed is in the shown text of field A, not in the phrase, so the layout has to
        // break lines on what the callback returns.
        Text = Obj.isEmpty() ? Pre : (Field == Q("A") ? Q("first\n") : Q("second"));
    });
    D.Display.SetPhraseTokens(Q("|$SIMPLETEXT.A$||$DATA.B$|"), false);
    D.Display.UpdateLayout();
    const std::vector<TTokenWord>& Words = D.Display.TokenWords();
    ASSERT_EQ(Words.size(), 2u);
    EXPECT_EQ(Words[0].Position.left(), Words[1].Position.left()) << "the next token starts the next line";
    EXPECT_GT(Words[1].Position.top(), Words[0].Position.top());
    EXPECT_EQ(D.Display.TokenAtPoint(Words[1].Position.center()), 1);
    // No word reaches the corner, and a point on no word gives -1 rather than the nearest token.
    EXPECT_EQ(D.Display.TokenAtPoint(QPoint(395, 115)), -1);
}

TEST(PhraseDisplay, LeadingSimpleTextIsNoToken)
{
    TShownDisplay D;
    D.Display.SetOnGetTokenDisplayText([](const QString& Obj, const QString&, const QString&, const QString&,
                                          const QString&, QString& Text) {
        // The display also asks for the simple text when the phrase does not contain it, and draws
        // the answer in front. The phrase has one token but the layout has two words.
        Text = Obj == Q("SIMPLETEXT") ? Q("Lead") : Q("X");
    });
    D.Display.SetPhraseTokens(Q("|$DATA.B$|"), false);
    D.Display.UpdateLayout();
    ASSERT_EQ(D.Display.TokenWords().size(), 2u);
    EXPECT_EQ(D.Display.TokenWords()[0].TokenIndex, -1);
    D.Selected.clear();
    // The same path as a click: the point gives -1, and selecting -1 reports that no token is
    // selected.
    D.Display.SetTokenIndex(D.Display.TokenAtPoint(D.Display.TokenWords()[0].Position.center()));
    ASSERT_EQ(D.Selected.size(), 1);
    EXPECT_EQ(D.Selected.first().second, -1);
}

TEST(PhraseDisplay, AltDragMovesATokenAndAPlainClickDoesNot)
{
    TShownDisplay D;
    D.Display.SetOnGetTokenDisplayText([](const QString& Obj, const QString& Field, const QString&,
                                          const QString& Pre, const QString&, QString& Text) {
        Text = Obj.isEmpty() ? Pre : Field;
    });
    D.Display.SetPhraseTokens(Q("|$DATA.A$||$DATA.B$||$DATA.C$|"), false);
    D.Display.show();
    D.Display.UpdateLayout();
    // Looks the words up on each call, because a move changes where each token is drawn. A token
    // without a word gives a null point.
    const auto Centre = [&](int Token) {
        for (const TTokenWord& W : D.Display.TokenWords())
            if (W.TokenIndex == Token)
                return W.Position.center();
        return QPoint();
    };
    // Without Alt, pressing on one token and releasing on another only selects.
    QTest::mousePress(&D.Display, Qt::LeftButton, Qt::NoModifier, Centre(0));
    QTest::mouseRelease(&D.Display, Qt::LeftButton, Qt::NoModifier, Centre(2));
    EXPECT_EQ(D.Display.Token(0)->Field(), Q("A"));
    EXPECT_EQ(D.Display.CurrentToken(), 0);

    QTest::mousePress(&D.Display, Qt::LeftButton, Qt::AltModifier, Centre(0));
    QTest::mouseRelease(&D.Display, Qt::LeftButton, Qt::AltModifier, Centre(2));
    // A goes from index 0 to 2 while B and C each move down one. The selection stays with the
    // moved token, so the current index becomes 2 as well.
    EXPECT_EQ(D.Display.Phrase(), Q("|$DATA.B$||$DATA.C$||$DATA.A$|"));
    EXPECT_EQ(D.Display.CurrentToken(), 2);
    ASSERT_FALSE(D.Selected.isEmpty());
    EXPECT_EQ(D.Selected.last().second, 2);

    // Released on empty space, an armed move does nothing, and the next
    // plain drag is not a move.
    QTest::mousePress(&D.Display, Qt::LeftButton, Qt::AltModifier, Centre(0));
    QTest::mouseRelease(&D.Display, Qt::LeftButton, Qt::AltModifier, QPoint(395, 115));
    QTest::mousePress(&D.Display, Qt::LeftButton, Qt::NoModifier, Centre(0));
    // Had the earlier Alt press still been armed, this drag from 0 to 1 would have swapped B and
    // C.
    QTest::mouseRelease(&D.Display, Qt::LeftButton, Qt::NoModifier, Centre(1));
    EXPECT_EQ(D.Display.Phrase(), Q("|$DATA.B$||$DATA.C$||$DATA.A$|"));
}

TEST(PhraseDisplay, ClickAfterScrollingSelectsTheTokenDrawnThere)
{
    TShownDisplay D;
    D.Display.SetOnGetTokenDisplayText([](const QString& Obj, const QString& Field, const QString&,
                                          const QString& Pre, const QString&, QString& Text) {
        // One line for each token, so twenty tokens are far taller than the 80 pixel control and
        // the scroll bar shows.
        Text = Obj.isEmpty() ? Pre : Field + QLatin1Char('\n');
    });
    QString Phrase;
    for (int I = 0; I < 20; ++I)
        Phrase += QStringLiteral("|$DATA.F%1$|").arg(I);
    D.Display.SetPhraseTokens(Phrase, false);
    D.Display.resize(300, 80);
    D.Display.show();
    D.Display.UpdateLayout();
    ASSERT_FALSE(D.Display.VScroller()->isHidden());
    D.Display.VScroller()->setValue(D.Display.VScroller()->maximum());
    // The bar counts in steps of 10 pixels, so its value has to be multiplied to get the distance
    // scrolled.
    const int Offset = 10 * D.Display.VScroller()->value();
    ASSERT_GT(Offset, 0);
    // The word of token 15 as drawn: its layout place moved up by the scroll.
    QPoint Drawn;
    // Word positions are kept in content coordinates and do not change with scrolling. The mouse
    // point is in widget coordinates, so the display must add the same offset back before it looks
    // for a token.
    for (const TTokenWord& W : D.Display.TokenWords())
        if (W.TokenIndex == 15)
            Drawn = W.Position.center() - QPoint(0, Offset);
    ASSERT_TRUE(D.Display.rect().contains(Drawn)) << "token 15 shows after scrolling";
    QTest::mouseClick(&D.Display, Qt::LeftButton, Qt::NoModifier, Drawn);
    EXPECT_EQ(D.Display.CurrentToken(), 15);
    EXPECT_EQ(D.Display.Token(15)->Field(), Q("F15"));
}

// --- Round trip through the display against the evaluator.

class TNamedFields final : public TTokenTemplate, public TTokenDataObject, public TTokenPhraseOptions
{
public:
    TExportingTemplate* ExportingTemplate() override { return nullptr; }
    // Answers with the field's own name, so the printed text shows which fields were evaluated and
    // in what order.
    TDataAnswer TranslateDataObj(const QString& Field, const QString&) override { return TDataAnswer::Plain(Field); }
    const TTokenPhraseOptions* Options() const override { return this; }
    TDataAnswer TranslateDataObj(TExportingTemplate*, const QString&, const QString&, const QString&,
                                 const QString& Field, const QString& Format) override
    {
        // The format is printed too, so one that is lost or changed on the way through the display
        // makes the texts differ. Field X with format F prints as X[F].
        return TDataAnswer::Plain(Field + QLatin1Char('[') + Format + QLatin1Char(']'));
    }
    // One condition holds and the rest fail, so phrases that depend on a condition can take either
    // way.
    bool EvaluateExportCondition(TExportingTemplate*, const QString& Field) override { return Field == Q("ISIP"); }
    const TTokenPhrase* PhraseByID(int) const override { return nullptr; }
    const TTokenPhrase* PhraseByName(const QString&) const override { return nullptr; }
};

// The evaluator gives the inside of an RTF document, so it is wrapped in a document group before
// the visible text is read. One object serves as template, data and options.
QString Printed(TNamedFields& Fields, const TTokenPhrase& Phrase)
{
    return kr::test::RTFVisibleText(QStringLiteral("{\\rtf1 ") + EvaluatePhrase(&Fields, &Phrase, &Fields) + QStringLiteral("}"));
}

// Holds a phrase as plain strings, so the original and the rewritten text can go through the same
// evaluator with the same simple texts.
class TTextPhrase final : public TTokenPhrase
{
public:
    TTextPhrase(QString Text, QString Simple, QString Simple2)
        : FText(std::move(Text)), FSimple(std::move(Simple)), FSimple2(std::move(Simple2)) {}
    QString Phrase() const override { return FText; }
    QString SimpleText() const override { return FSimple; }
    QString SimpleText2() const override { return FSimple2; }

private:
    QString FText, FSimple, FSimple2;
};

TEST(PhraseDisplay, EveryDefaultPhraseSurvivesTheDisplay)
{
    // Owns the option sets whose phrases are collected below as bare pointers, so it has to live
    // until the last comparison.
    std::vector<std::unique_ptr<TkrExportOptions>> Kinds;
    Kinds.push_back(std::make_unique<TBillExportOptions>());
    Kinds.push_back(std::make_unique<TBreakdownExportOptions>());
    Kinds.push_back(std::make_unique<TCasePlanExportOptions>());
    Kinds.push_back(std::make_unique<TCLAIM1ExportOptions>());
    Kinds.push_back(std::make_unique<TCostsBudgetExportOptions>());
    Kinds.push_back(std::make_unique<TJBillExportOptions>());
    Kinds.push_back(std::make_unique<TGeneralExportOptions>());
    Kinds.push_back(std::make_unique<TNOCExportOptions>());
    Kinds.push_back(std::make_unique<TReportExportOptions>());
    QList<const TExportPhrase*> Phrases;
    for (auto& K : Kinds) {
        // Fills in the default phrases, so it must come before they are collected.
        K->DefaultValues();
        for (const auto& P : K->OwnPhrases())
            Phrases.append(P.get());
        // These four phrases are fetched through their own accessors, besides those in OwnPhrases.
        for (const TExportPhrase* P : {K->ColumnFormat(), K->Header(), K->Footer(), K->CDFeeDisb()})
            Phrases.append(P);
    }
    TPropertyPhrases Props;
    Props.DefaultValues();
    // The property phrases have consecutive IDs starting at that of Estimated; an ID with no
    // phrase is passed over.
    for (int I = 0; I < TPropertyPhrases::Count; ++I)
        if (const TExportPhrase* P = Props.PhraseByID(Props.Estimated()->ID() + I))
            Phrases.append(P);
    // Stops the test if the collection comes out short, since a loop over few phrases would pass
    // while proving little.
    ASSERT_GT(Phrases.size(), 300);
    TNamedFields Fields;
    int Checked = 0;
    for (const TExportPhrase* P : Phrases) {
        if (P->InternalPhrase().isEmpty())
            continue;
        TShownDisplay D;
        D.Display.SetPhraseTokens(P->InternalPhrase(), P->FormatOnly());
        // Format phrases are still parsed, to show that the display accepts them, but they hold no
        // fields to evaluate and are not compared.
        if (P->FormatOnly())
            continue;
        const QString Written = D.Display.Phrase();
        const TTextPhrase Original(P->InternalPhrase(), Q("simple"), Q("second"));
        const TTextPhrase Shown(Written, Q("simple"), Q("second"));
        // Printed texts are compared, not the phrases, because the display may move bars or groups
        // and change the case of field names without changing the result.
        EXPECT_EQ(Printed(Fields, Shown), Printed(Fields, Original))
            << P->ID() << ": " << P->InternalPhrase().toStdString() << " -> " << Written.toStdString();
        ++Checked;
    }
    // Counts the phrases really compared, so that the skips above cannot empty the test unnoticed.
    EXPECT_GT(Checked, 200);
}

TEST(PhraseDisplay, EscapesSurviveAStyleEditOfAnotherToken)
{
    TNamedFields Fields;
    for (const char* Text : {"Cost ~$5 |$DATA.Amount$|", "a ~| b |$DATA.Amount$|", "two ~~ |$DATA.Amount$|",
                             "Cost $5 |$DATA.Amount$|"}) {
        TShownDisplay D;
        D.Display.SetPhraseTokens(Q(Text), false);
        // The field is the last token and the only one restyled. The phrase is then written with a
        // new style group, and the text before it must keep its escapes: "~$5" still has to print
        // as "$5" and not start a field.
        D.Display.Token(D.Display.TokenCount() - 1)->SetTokenStyle(true, false, false, 0);
        const TTextPhrase Original(Q(Text), {}, {});
        const TTextPhrase Edited(D.Display.Phrase(), {}, {});
        EXPECT_EQ(Printed(Fields, Edited), Printed(Fields, Original))
            << Text << " -> " << D.Display.Phrase().toStdString();
    }
}

} // namespace
