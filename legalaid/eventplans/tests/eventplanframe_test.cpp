// The frame of the events case plans: the portrait page in one section, the
// marks a form sets on the plan, the part walk with its heading rows and
// blank rows, the footer (set on the export's writer only), the line fitting
// of the case-information texts, the event-kind row, the blank page and the
// counsel claims form.

#include "legalaid/eventplans/tests/eventplancase.h"

#include "core/framework/texthelpers.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"
#include "legalaid/eventplans/eventplanframe.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace kr::eventplan;
using kr::test::TRTFDocument;
using kr::test::TRTFRow;

// A form of the frame whose values and sections the test sets.
class TTestEventsForm final : public TCasePlanEventsFrame
{
public:
    using TCasePlanEventsFrame::TCasePlanEventsFrame;
    // The number is how many blanks follow the title, the flag after it asks for the page number,
    // the pointer is an optional notice, and the last flag is Always, which builds the footer even
    // over one the user typed.
    TFooterSpec Footer{TFooterGroup::Small, "Test form", 2, true, nullptr, true};
    TPlanMarks PlanMarks{TMark::Set, TMark::Set};
    TCounselClaimsSpec Claims{"{\\b FORM J}", paCentre, 12};
    // Vat at 0 leaves the event-kind row with four cells ending at 10000; any other value, such as
    // 11000, adds a fifth cell with that right edge.
    TEventKindEdges Edges;
    // A section with nothing in it is dropped: by default one row.
    std::function<void(TTestEventsForm&, TCasePlan*)> Body = [](TTestEventsForm& F, TCasePlan*) {
        F.ExportSimpleText(QStringLiteral("Body"));
    };
    // Counts the calls of ExportSections, so that a test can tell whether the frame went as far as
    // the form's content at all.
    int SectionsWritten = 0;

    // The four overrides return the fields as they stand at the call, so a test may change a field
    // at any time up to the export.
    TFooterSpec FooterSpec() const override { return Footer; }
    TPlanMarks Marks() const override { return PlanMarks; }
    TCounselClaimsSpec CounselClaimsSpec() const override { return Claims; }
    TEventKindEdges EventKindEdges() const override { return Edges; }
    using TCasePlanEventsFrame::PadRows;
    using TCasePlanEventsFrame::Row;

protected:
    void ExportSections(TCasePlan* Doc) override
    {
        // Counted before the section is opened, so that a body that throws is still counted.
        ++SectionsWritten;
        Section([&] {
            // Calling an empty std::function throws, so a test that sets Body to nothing gets a
            // section without content instead.
            if (Body)
                Body(*this, Doc);
        });
    }
};

// Each test takes a form, sets its fields or Body, runs it over the fixture's plan and reads the
// RTF back as sections, rows and paragraphs. A test that steps in between feeding and writing, or
// expects a throw, makes these calls one by one.
struct EventPlanFrame : kr::test::EventPlanCase
{
    std::unique_ptr<TTestEventsForm> Form() { return MakeTemplate<TTestEventsForm>(); }
    // The texts of the first section's footer paragraphs. Without a section the list is empty, so
    // callers assert its size before they index it.
    static QStringList FooterTexts(const TRTFDocument& Doc)
    {
        QStringList Out;
        if (!Doc.Sections.isEmpty())
            for (const auto& P : Doc.Sections[0].Footer)
                Out << P.Text();
        return Out;
    }
};

TEST_F(EventPlanFrame, EveryFormIsAnA4PortraitPageInOneSection)
{
    AddPart(cppPreCasePlan, 1);
    auto T = Form();
    // The measures are twips, 1440 to the inch: 11907 by 16834 is 210 by 297 mm, 720 is half an
    // inch and 1134 is 2 cm. The side margins leave 10467 for the text, enough for the rows of
    // 10000.
    EXPECT_EQ(T->PaperWidth(), 11907);
    EXPECT_EQ(T->PaperHeight(), 16834);
    EXPECT_EQ(T->LeftMargin(), 720);
    EXPECT_EQ(T->RightMargin(), 720);
    EXPECT_EQ(T->TopMargin(), 1134);
    EXPECT_EQ(T->BottomMargin(), 1134);
    EXPECT_EQ(T->DefaultFontSize(), 22);
    // The text is passed as RTF, not as plain characters: its braces and \b have to come back as a
    // bold run, which the last check looks for.
    T->Body = [](TTestEventsForm& F, TCasePlan*) { F.ExportSimpleText(QStringLiteral("{\\b Simple}")); };
    const TRTFDocument Doc = Export(*T);
    ExpectSound(Doc, "simple text");
    const auto& S = Doc.Sections[0];
    // The values above are the template's own; these are read from the written section, so a size
    // that is held but not written fails here.
    EXPECT_EQ(S.PaperWidth, 11907);
    EXPECT_EQ(S.PaperHeight, 16834);
    EXPECT_EQ(S.LeftMargin, 720);
    EXPECT_EQ(S.RightMargin, 720);
    EXPECT_EQ(S.TopMargin, 1134);
    EXPECT_EQ(S.BottomMargin, 1134);
    EXPECT_FALSE(S.Landscape);
    // The simple text: one borderless cell 10000 wide, its RTF as given.
    const QList<TRTFRow> Rows = Doc.Rows();
    ASSERT_EQ(Rows.size(), 1);
    EXPECT_EQ(Rows[0].Edges(), QList<int>{10000});
    EXPECT_FALSE(Rows[0].Cells[0].Left.On || Rows[0].Cells[0].Top.On);
    ASSERT_NE(Rows[0].RunWith(QStringLiteral("Simple")), nullptr);
    EXPECT_TRUE(Rows[0].RunWith(QStringLiteral("Simple"))->Bold);
}

TEST_F(EventPlanFrame, MarksThePlanByTheFormsTableForEveryKindOfPlan)
{
    const TEventsCasePlanType Types[] = {ecpUnknown,         ecpSingleCounsel,     ecpLeaderJunior,
                                         ecpTwoJunior,       ecpLeaderSolicitor,   ecpSeniorJunior,
                                         ecpSolicitorAdvocate, ecpSolicitorAdvocateFAS};
    // With the eight types above this gives 32 rounds. FASType is the only mark whose result
    // depends on the type of the plan.
    const TMark Kinds[] = {TMark::Leave, TMark::Set, TMark::Clear, TMark::FASType};
    auto T = Form();
    for (TEventsCasePlanType Type : Types) {
        for (TMark Kind : Kinds) {
            // One mark for each of the seven flags checked below, all of the same kind, so one
            // expected value does for the whole round.
            T->PlanMarks = {Kind, Kind, Kind, Kind, Kind, Kind, Kind};
            Plan->SetEventsCasePlanType(Type);
            // A form that leaves the combined bolt-ons leaves them on.
            SetEveryFlag();
            T->SetTemplateVariables(Plan);
            const bool FAS = Type == ecpSolicitorAdvocateFAS;
            // FASType sets the flag for ecpSolicitorAdvocateFAS and clears it for the other seven
            // types, ecpSolicitorAdvocate among them.
            const bool Want = Kind == TMark::Set || (Kind == TMark::FASType && FAS);
            const std::string Where = "type " + std::to_string(int(Type)) + ", mark " + std::to_string(int(Kind));
            EXPECT_EQ(Plan->IsEventsTemplate(), Want) << Where;
            EXPECT_EQ(Plan->IsLeadingCounselEventsTemplate(), Want) << Where;
            EXPECT_EQ(Plan->WantFAS(), Want) << Where;
            EXPECT_EQ(Plan->WantDetailedFAS(), Want) << Where;
            EXPECT_EQ(Plan->IsSingleAdvocateEventsTemplate(), Want) << Where;
            EXPECT_EQ(Plan->IsCCFSEventsTemplate(), Want) << Where;
            // The one flag that Leave does not turn off: it was on before the call and has to be
            // on after it, whatever the type.
            EXPECT_EQ(Plan->WantCombinedBoltOns(), Kind == TMark::Leave || Want) << Where;
        }
    }
}

TEST_F(EventPlanFrame, ADocumentThatIsNoCasePlanGetsNoMarkAndNoSection)
{
    auto T = Form();
    // Clear is the telling mark here: if the marks were applied to the plan by mistake, the flag
    // set on the next line would be lost.
    T->PlanMarks = {TMark::Clear, TMark::Clear};
    Plan->SetIsEventsTemplate(true);
    // The local name hides the fixture's method of the same name, hence the this-> in the call.
    TExportingDocument* Claim = &this->Claim();
    T->SetTemplateVariables(Claim);
    EXPECT_TRUE(Plan->IsEventsTemplate());
    Source.Writer.Initialise();
    T->RTFExport(Claim);
    EXPECT_EQ(T->SectionsWritten, 0);
    const QString Out = QString::fromLatin1(Source.Writer.RTFBytes());
    // \sectd begins a section's settings and \cellx gives a cell's right edge, so without them
    // neither a section nor a table row was written.
    EXPECT_FALSE(Out.contains(QStringLiteral("\\sectd"))) << Out.toStdString();
    EXPECT_FALSE(Out.contains(QStringLiteral("\\cellx")));
}

TEST_F(EventPlanFrame, ASectionIsClosedWhenItsContentRaises)
{
    AddPart(cppPreCasePlan, 1);
    auto T = Form();
    // A row is written before the throw, so the section is already open and has content when the
    // exception passes through it.
    T->Body = [](TTestEventsForm& F, TCasePlan*) {
        F.ExportSimpleText(QStringLiteral("Before"));
        throw std::runtime_error("accessor failed");
    };
    // The steps of an export are made singly, so that only RTFExport stands inside EXPECT_THROW
    // and the bytes written up to the throw can still be read.
    Feed(*T);
    Source.Writer.Initialise();
    T->ApplyFontSettings();
    EXPECT_THROW(T->RTFExport(Plan), std::runtime_error);
    // ExpectSound checks the rows in the fixture's Rtf, not in the document passed to it, so the
    // member has to be filled by hand here.
    Rtf = QString::fromLatin1(Source.Writer.RTFBytes());
    const TRTFDocument Doc = kr::test::RTFStructure(Rtf);
    ExpectSound(Doc, "raised");
    EXPECT_TRUE(Doc.Text.contains(QStringLiteral("Before")));
}

// ---- The part walk -----------------------------------------------------------------------------

TEST_F(EventPlanFrame, APartHeadingNeedsTheSwitchLinesTwoCurrentPartsAndAText)
{
    struct Case
    {
        const char* Name;
        bool Switch;
        bool SecondPartLines; // the second current part has a hearing
        bool SecondPart;      // a second current part (else a previous solicitor's)
        bool EmptyPhrase;
        int Headings;         // heading rows written
    } Cases[] = {
        {"all four", true, true, true, false, 2},
        {"switch off", false, true, true, false, 0},
        {"one part without lines", true, false, true, false, 1},
        {"one current part and a previous solicitor's", true, true, false, false, 0},
        {"phrase empty", true, true, true, true, 0},
    };
    // The phrase belongs to the application's options and outlives this test. Its text is kept
    // here and put back after the last case.
    TExportPhrase* Heading = ApplicationExportOptions().CasePlanEP()->PartHeading();
    ASSERT_NE(Heading, nullptr);
    const QString Phrase = Heading->Phrase();
    for (const Case& C : Cases) {
        // The cases share one bill, so the parts of the case before have to go first or they would
        // be walked again.
        while (Cur.Bill()->Parts()->Count() > 0)
            Cur.Bill()->Parts()->Delete(0, true);
        // Installed for this round only: its destructor puts the previous options service back at
        // the end of the loop body.
        kr::test::TPartBreakSwitch Switch;
        Switch.On = C.Switch;
        Heading->SetPhrase(C.EmptyPhrase ? QString() : QStringLiteral("Heading of the part"));
        TPart* First = EventsPart(cppPreCasePlan, 1);
        Hearing(First, QStringLiteral("IRH"), true, false, true);
        TPart* Second = EventsPart(C.SecondPart ? cppPostCasePlanFuture : cppEventsPrevSol, 2);
        // Without lines the part still stands in the plan by an outlay of
        // a step no advocate attends.
        Disb(Hearing(Second, QStringLiteral("Final"), C.SecondPartLines, false, C.SecondPartLines),
             QStringLiteral("Outlay"), "10", "2");
        auto T = Form();
        int Walked = 0;
        T->Body = [&](TTestEventsForm& F, TCasePlan* Doc) {
            // WalkParts returns the heading rows it wrote plus whatever the callback returned for
            // each part, so the callback has to report exactly the rows it wrote.
            Walked = F.WalkParts(Doc, 10500, [&](TCasePlanPart* P) {
                EXPECT_NE(P->PartType(), cptPrevSol) << C.Name;
                for (int i = 0; i < P->Items()->Count(); ++i)
                    F.Row({}, {kr::claimcell::Text(10500, TClaimCell::sBox, "line")});
                return P->Items()->Count();
            });
            // Fills up to four rows and adds none beyond. With both headings and two lines Walked
            // is already 4; with one heading and one line it is 2, and two blank rows follow.
            F.PadRows(Walked, 4, {kr::claimcell::Empty(10500, TClaimCell::sBox)});
        };
        const TRTFDocument Doc = Export(*T);
        int Headings = 0, Lines = 0;
        for (const TRTFRow& R : Doc.Rows()) {
            Headings += R.Text() == QStringLiteral("Heading of the part");
            Lines += R.Text() == QStringLiteral("line");
        }
        // The first part always gives one line. The second adds one only if it is current and its
        // hearing is attended; a previous solicitor's hearing adds none.
        const int ExpectLines = 1 + (C.SecondPart && C.SecondPartLines ? 1 : 0);
        EXPECT_EQ(Headings, C.Headings) << C.Name;
        EXPECT_EQ(Lines, ExpectLines) << C.Name;
        // Headings count towards the minimum.
        EXPECT_EQ(Walked, C.Headings + ExpectLines) << C.Name;
        EXPECT_EQ(Doc.Rows().size(), std::max(4, Walked)) << C.Name;
    }
    Heading->SetPhrase(Phrase);
}

// ---- The footer --------------------------------------------------------------------------------

TEST_F(EventPlanFrame, TheFooterGoesOnTheWritersPageOnlyAndKeepsItsDashes)
{
    // Braces group text in RTF, so a file name with braces shows whether the reference made from
    // it is escaped on its way into the footer.
    Cur.MyFile()->SetFilename(Dir.filePath(QStringLiteral("Smith {v2}.kvl")));
    AddPart(cppPreCasePlan, 1);
    struct Case
    {
        const char* Name;
        TFooterSpec Spec;
        const char* Typed; // footer of the user's settings
        const char* First; // the footer's first paragraph
        bool Page;
    } Cases[] = {
        {"rebuilt over a typed footer", {TFooterGroup::Small, "1st April 2014 \\tab VHCC \xe2\x80\x93 Two Counsel", 4, true},
         "Own footer", "1st April 2014 \tVHCC \u2013 Two Counsel    ", true},
        {"plain title with a notice", {TFooterGroup::None, "Events Model", 3, false, "(c) notice"}, "",
         "Events Model   (c) notice", false},
        {"built when none is typed", {TFooterGroup::Bare, "June 2019", 1, true, nullptr, false}, "", "June 2019 ",
         true},
        {"a typed footer stays", {TFooterGroup::Bare, "June 2019", 1, true, nullptr, false}, "Own footer\\par",
         "Own footer", false},
    };
    for (const Case& C : Cases) {
        auto T = Form();
        T->Footer = C.Spec;
        T->SetFooterText(QString::fromUtf8(C.Typed));
        ASSERT_TRUE(T->SaveUserSettings());
        // Cleared after saving, so that a change seen at the end of the round can only come from
        // the export.
        T->SetHasChanged(false);
        QFile Settings(T->SettingsFilePath());
        ASSERT_TRUE(Settings.open(QIODevice::ReadOnly));
        // The settings file is read before the export and again after it. Equal bytes show that
        // the built footer did not find its way into the user's settings.
        const QByteArray Saved = Settings.readAll();
        Settings.close();

        const TRTFDocument Doc = Export(*T);
        const QStringList Footer = FooterTexts(Doc);
        ASSERT_FALSE(Footer.isEmpty()) << C.Name;
        // Both sides are trimmed, so blanks at the end do not count. Those inside do: the title
        // with a notice needs exactly three between the two.
        EXPECT_EQ(Footer[0].trimmed(), QString::fromUtf8(C.First).trimmed()) << C.Name;
        // A footer is built if the form insists on it or the user typed none. Only a built one has
        // the second paragraph with date and reference, so the checks below are skipped for a
        // typed footer that stays.
        const bool Built = C.Spec.Always || !*C.Typed;
        if (Built) {
            ASSERT_EQ(Footer.size(), 2) << C.Name;
            EXPECT_EQ(Doc.Sections[0].Footer[0].PageNumber, C.Page) << C.Name;
            EXPECT_EQ(Footer[1], Plan->DateOfExport(QStringLiteral("dd/mm/yy")) + QStringLiteral(" (")
                                     + Plan->DraftsmanRef() + u')')
                << C.Name;
            EXPECT_TRUE(Plan->DraftsmanRef().contains(QStringLiteral("{v2}"))) << C.Name;
            EXPECT_EQ(Doc.Sections[0].Footer[1].Align, 'r') << C.Name;
        }
        // The template is as it was, and so is its settings file.
        EXPECT_EQ(T->FooterText(), QString::fromUtf8(C.Typed)) << C.Name;
        EXPECT_FALSE(T->HasChanged()) << C.Name;
        ASSERT_TRUE(Settings.open(QIODevice::ReadOnly));
        EXPECT_EQ(Settings.readAll(), Saved) << C.Name;
        Settings.close();
    }
}

TEST_F(EventPlanFrame, EachExportShowsItsOwnDate)
{
    AddPart(cppPreCasePlan, 1);
    auto T = Form();
    // The same form is exported on two days running, so a date kept from the first export would
    // show in the second.
    for (const QDate Day : {QDate(2026, 3, 2), QDate(2026, 3, 3)}) {
        // The clock takes days counted from 30 December 1899, with the time as a fraction: 2 March
        // 2026 is day 46083, and the half makes it noon.
        App.SetNow(double(QDate(1899, 12, 30).daysTo(Day)) + 0.5);
        const QStringList Footer = FooterTexts(Export(*T));
        ASSERT_EQ(Footer.size(), 2);
        EXPECT_TRUE(Footer[1].startsWith(Day.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral(" (")))
            << Footer[1].toStdString();
    }
}

// ---- Shared pieces -----------------------------------------------------------------------------

TEST_F(EventPlanFrame, CaseInformationTextsFillFortyRowsAndAreNeverCut)
{
    QString Thirty;
    for (int i = 0; i < 30; ++i)
        Thirty += QStringLiteral("line %1\r\n").arg(i);
    // Drops the last line break, which leaves thirty lines with 29 breaks between them and no
    // empty line at the end.
    Thirty.chop(2);
    struct Case
    {
        const char* Name;
        QStringList Texts; // objectives, legal issues, favourable, unfavourable, funding, theory
        // Lines and breaks come to forty in each case. Six empty texts get 15 and five times 5.
        // Six texts of one line get 14 and five times 4, which is 34 on top of their 6 lines.
        // Thirty lines of objectives leave ten rows, two for each of the others, so one break is
        // added to each.
        QList<int> Added;  // line breaks added to each
    } Cases[] = {
        {"all empty", {"", "", "", "", "", ""}, {15, 5, 5, 5, 5, 5}},
        {"thirty lines of objectives", {Thirty, "a", "b", "c", "d", "e"}, {0, 1, 1, 1, 1, 1}},
        {"one short text each", {"a", "b", "c", "d", "e", "f"}, {14, 4, 4, 4, 4, 4}},
    };
    for (const Case& C : Cases) {
        Plan->SetObjectives(C.Texts[0]);
        Plan->SetLegalIssues(C.Texts[1]);
        Plan->SetFavourableFacts(C.Texts[2]);
        Plan->SetUnfavourableFacts(C.Texts[3]);
        Plan->SetFundingCodeAssessment(C.Texts[4]);
        Plan->SetCaseTheory(C.Texts[5]);
        const QStringList Fitted = FitCaseInformationTexts(*Plan);
        ASSERT_EQ(Fitted.size(), 6) << C.Name;
        for (int i = 0; i < 6; ++i) {
            // The text has to stand whole at the front, and the next check allows nothing but line
            // breaks after it, so a shortened text fails.
            EXPECT_TRUE(Fitted[i].startsWith(C.Texts[i])) << C.Name << " " << i;
            EXPECT_EQ(Fitted[i].mid(C.Texts[i].size()), QStringLiteral("\r\n").repeated(C.Added[i]))
                << C.Name << " " << i;
        }
    }
}

TEST_F(EventPlanFrame, AnEventKindRowByItsEdgesSkipsAKindWithoutEvents)
{
    struct Case
    {
        const char* Name;
        int Anticipated, Actual;
        bool SkipIfNone;
        int32_t Vat;
        QStringList Texts; // empty: no row
    } Cases[] = {
        {"events", 1, 2, true, 0, {"Solicitor Events", "3", "100.00", "300.00"}},
        {"none, skipped", 0, 0, true, 0, {}},
        // The amount as the tally gives it for no events.
        {"none, written", 0, 0, false, 0, {"Solicitor Events", "0", "100.00", "="}},
        {"with its VAT", 0, 1, true, 11000, {"Solicitor Events", "1", "100.00", "100.00", "20.00"}},
    };
    for (const Case& C : Cases) {
        TCasePlanEventItem Item;
        Item.SetRate(Money("100"));
        Item.SetAnticipatedItems(C.Anticipated);
        Item.SetActualItems(C.Actual);
        // Net and VAT follow from the count: one anticipated and two actual events at 100 give
        // 300, and the row shows the count as 3.
        Item.SetNetAmount(Money("100") * (C.Anticipated + C.Actual));
        Item.SetVATAmount(Money("20") * (C.Anticipated + C.Actual));
        auto T = Form();
        T->Edges.Vat = C.Vat;
        T->Body = [&](TTestEventsForm& F, TCasePlan*) {
            F.ExportEventKindRow(&Item, kr::claimcell::F("{\\b Solicitor} Events"), C.SkipIfNone);
        };
        const TRTFDocument Doc = Export(*T);
        const QList<TRTFRow> Rows = Doc.Rows();
        if (C.Texts.isEmpty()) {
            // The row was all the section had, so when the kind is skipped the document has no
            // rows at all.
            EXPECT_TRUE(Rows.isEmpty()) << C.Name;
            continue;
        }
        ASSERT_EQ(Rows.size(), 1) << C.Name;
        QStringList Texts = C.Texts;
        // The equals sign stands for the item's own text for its amount, so the test does not fix
        // how an amount without events is written.
        if (Texts[3] == QStringLiteral("="))
            Texts[3] = Item.NetAmountStr();
        EXPECT_EQ(Rows[0].Texts(), Texts) << C.Name;
        QList<int> Edges{4760, 5550, 7760, 10000};
        if (C.Vat)
            Edges << C.Vat;
        EXPECT_EQ(Rows[0].Edges(), Edges) << C.Name;
        EXPECT_EQ(Rows[0].Cells[1].Paras[0].Align, 'c') << C.Name;
        EXPECT_EQ(Rows[0].Cells[3].Paras[0].Align, 'r') << C.Name;
        EXPECT_TRUE(Rows[0].Cells[0].Left.On && Rows[0].Cells[3].Bottom.On) << C.Name;
    }
}

TEST_F(EventPlanFrame, TheBlankPageDeclaresItselfOnANewPage)
{
    AddPart(cppPreCasePlan, 1);
    auto T = Form();
    T->Body = [](TTestEventsForm& F, TCasePlan*) {
        // Content has to come before the blank page, so that the page break parts it from
        // something.
        F.ExportSimpleText(QStringLiteral("Before"));
        F.ExportBlankPage();
    };
    const TRTFDocument Doc = Export(*T);
    EXPECT_EQ(Doc.PageBreaks, 1);
    const QList<kr::test::TRTFPara> Paras = Doc.Paras();
    ASSERT_FALSE(Paras.isEmpty());
    const kr::test::TRTFPara& Blank = Paras.last();
    EXPECT_EQ(Blank.Align, 'c');
    // The blank after the last line break only ends its control word.
    EXPECT_EQ(Blank.Text(), QString(20, u'\n') + QStringLiteral("THIS PAGE HAS INTENTIONALLY BEEN LEFT BLANK"));
}

TEST_F(EventPlanFrame, TheCounselClaimsFormListsTheCurrentPartsCounselLines)
{
    struct Case
    {
        const char* Name;
        TCounselClaimsSpec Spec;
        bool PartBreak;
        // With -1 no part is added to the bill, and the form has to come out with its blank rows
        // and total alone.
        int Lines;       // graduated-fee counsel lines expected
        int Headings;    // part heading rows expected
        bool DateByPhrase;
    } Cases[] = {
        {"no lines", {"{\\b FORM J}", paCentre, 12}, false, -1, 0, false},
        {"lines of two parts", {"{\\b FORM J}", paCentre, 12}, false, 2, 0, false},
        {"with part headings", {"{\\b FORM J}", paCentre, 12}, true, 2, 2, false},
        {"expenses left out, dates by phrase",
         {"{\\b G. Counsel claims}", paLeft, 34, "{\\b Cost/Estimate {\\fs20 (exclusive of VAT)}}", true, true}, false,
         1, 0, true},
    };
    for (const Case& C : Cases) {
        while (Cur.Bill()->Parts()->Count() > 0)
            Cur.Bill()->Parts()->Delete(0, true);
        kr::test::TPartBreakSwitch Switch;
        Switch.On = C.PartBreak;
        if (C.Lines >= 0) {
            // A graduated-fee hearing in each of two current parts, one
            // line an expense; a previous solicitor's counsel line is never
            // claimed here.
            int Number = 1;
            for (const char* Brief : {"IRH", "Final"}) {
                TProceduralStep* St = Hearing(EventsPart(cppPreCasePlan, Number++), QString::fromLatin1(Brief),
                                              true, false, true);
                // Set before the disbursement is added, since it is the step's way of paying
                // counsel that makes a line with a counsel position a graduated-fee one.
                St->SetCounselFGF(true);
                // The braces in the description also test its escaping. Position 0 is the junior,
                // whose name the row count below looks for.
                Disb(St, QStringLiteral("Fee {1}"), "250", "50", 0);
            }
            TProceduralStep* Old = Hearing(EventsPart(cppEventsPrevSol, Number), QStringLiteral("Old"), true, false,
                                           true);
            Old->SetCounselFGF(true);
            Disb(Old, QStringLiteral("Old fee"), "99", "0", 0);
        }
        auto T = Form();
        T->Claims = C.Spec;
        T->Body = [](TTestEventsForm& F, TCasePlan* Doc) { F.ExportCounselClaims(Doc); };
        // Fed and written in two calls, because the expense flag goes on a line of the plan, and
        // that line is there only once the bill has been fed.
        Feed(*T);
        // The second part's line is counsel's expenses.
        if (C.Lines >= 0 && Plan->Schedules()->Parts()->Count() > 1) {
            TExportingList* Disbs = PlanPart(1)->DisbsList();
            ASSERT_EQ(Disbs->Count(), 1) << C.Name;
            // Marked in every case that has lines, but only the last form leaves expenses out: the
            // others list two lines, that one lists one.
            static_cast<TCasePlanSchItem*>(Disbs->GetItem(0))->SetCounselExpenses(true);
        }
        const TRTFDocument Doc = Write(*T);
        ExpectSound(Doc, C.Name);
        const QList<TRTFRow> Rows = Doc.Rows();
        // An assertion, because the checks below index the third row and the last one.
        ASSERT_GE(Rows.size(), 4) << C.Name;
        EXPECT_EQ(Rows[0].Cells[0].Paras[0].Align, C.Spec.HeadingAlign == paLeft ? 'l' : 'c') << C.Name;
        EXPECT_EQ(Rows[2].Edges(), (QList<int>{1700, 4540, 7940, 10000})) << C.Name;
        EXPECT_TRUE(Rows[2].Texts().value(3).startsWith(QStringLiteral("Cost/Estimate"))) << C.Name;
        // Heading, spacer, heads, the claim rows padded to the minimum, total.
        const int Claimed = std::max(C.Lines, 0) + C.Headings;
        // Headings count as claim rows. Two lines and two headings make 4, below the minimum of
        // 12, so the form has 3 + 12 + 1 = 16 rows; the minimum of 34 gives 38.
        EXPECT_EQ(Rows.size(), 3 + std::max(C.Spec.Minimum, Claimed) + 1) << C.Name;
        int Lines = 0;
        for (const TRTFRow& R : Rows) {
            if (R.Texts().value(2).contains(QStringLiteral("Junior Jones"))) {
                ++Lines;
                EXPECT_EQ(R.Cells[3].Paras[0].Align, 'r') << C.Name;
                EXPECT_FALSE(R.Texts().value(0).isEmpty()) << C.Name;
            }
            // Catches both the previous solicitor's hearing and its fee, as the two texts begin
            // with the same word.
            EXPECT_FALSE(R.Text().contains(QStringLiteral("Old"))) << C.Name;
        }
        EXPECT_EQ(Lines, std::max(C.Lines, 0)) << C.Name;
        const TRTFRow& Total = Rows.last();
        // The label's cell spans the first three columns up to 7940, so the total stands under the
        // amounts.
        EXPECT_EQ(Total.Edges(), (QList<int>{7940, 10000})) << C.Name;
        // Compared with the plan's own tally, so the form has to show that figure and not a sum of
        // the rows it printed.
        EXPECT_EQ(Total.Texts(), (QStringList{QStringLiteral("Total"), Plan->Schedules()->CounselFGFEventsAmountStr()}))
            << C.Name;
    }
}

} // namespace
