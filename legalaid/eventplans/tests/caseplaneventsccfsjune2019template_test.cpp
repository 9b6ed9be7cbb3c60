// The care case fee scheme plans of 2019, junior and leading counsel: the
// hooks each form answers, the page, footer and marks, the five RTF sections
// of alternating orientation, the logo and the coloured title, the front page,
// the schedule of events, the case information, the expert fees and
// disbursements, and the costs summary.

#include "legalaid/eventplans/tests/eventplancase.h"

#include "core/casefile/file.h"
#include "core/framework/texthelpers.h"
#include "core/model/caseparty.h"
#include "core/model/solicitor.h"
#include "legalaid/claim1.h"
#include "core/model/court.h"
#include "core/model/funding.h"
#include "core/model/krdate.h"
#include "core/model/matter.h"
#include "core/calc/fas.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"
#include "legalaid/caseplans/caseplanwording.h"
#include "legalaid/eventplans/caseplaneventsccfsjuniorcounseljune2019template.h"
#include "legalaid/eventplans/caseplaneventsccfsleadingcounseljune2019template.h"
#include "legalaid/eventplans/tests/ccfsfilledform.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace {

using kr::test::TRTFDocument;
using kr::test::TRTFRow;
using kr::test::RowWith;
using kr::ccfs::TCCFSHooks;

using TJunior = TCasePlanEventsCCFSJuniorCounselJune2019Template;
using TLeading = TCasePlanEventsCCFSLeadingCounselJune2019Template;

// Either form with marked rows in its sections, each reading "SECTION " and a name, and with a
// Fail member naming the section that is to throw. Tests of the section order use it, since the
// marks show what was written where.
template <class Form>
using TFilled = kr::test::TFilledCCFSForm<Form>;

// The text of a cell with its line breaks kept.
QString CellLines(const kr::test::TRTFCell& C)
{
    // Nothing is put between runs or paragraphs, so a line break counted by a test is one held in
    // the runs' own text.
    QString Out;
    for (const auto& P : C.Paras)
        for (const auto& R : P.Runs)
            Out += R.Text;
    return Out;
}

// The fixture for both forms. Tests either call Export, or call Feed and then Write so that they
// can change the built schedules in between, or drive the writer themselves when they need its
// state afterwards.
struct CCFSPlan : kr::test::EventPlanCase
{
    template <class T>
    std::unique_ptr<T> Form()
    {
        return MakeTemplate<T>();
    }
    // Checks Rtf as it stands, so a test that drives the writer itself must fill Rtf first.
    // Escaped braces are counted too, which is why the case texts in these tests hold their braces
    // in pairs.
    void ExpectSoundRtf(const std::string& Where)
    {
        EXPECT_EQ(Rtf.count(u'{'), Rtf.count(u'}')) << Where;
        // The lookahead keeps \cellx out of the count of \cell. In a sound table each \cellx,
        // which defines a cell's edge, is matched by one \cell that ends its content.
        EXPECT_EQ(Rtf.count(QRegularExpression(QStringLiteral("\\\\cell(?![a-z])"))),
                  Rtf.count(QRegularExpression(QStringLiteral("\\\\cellx"))))
            << Where;
    }
    // The rows from the one whose text starts with From up to (not
    // including) the next whose text starts with To (to the end when null).
    static QList<TRTFRow> RowsBetween(const TRTFDocument& Doc, const QString& From, const char* To)
    {
        // Stays empty when no row starts with From. Callers therefore assert a size before they
        // index the result, so that a heading not found fails the test and does not read past the
        // end.
        QList<TRTFRow> Out;
        bool In = false;
        for (const TRTFRow& R : Doc.Rows()) {
            // The row that matches From is taken without being tested against To, and a row
            // starting with To ahead of it is passed over. The two texts may thus begin alike.
            if (!In && R.Text().startsWith(From)) {
                In = true;
            } else if (In && To && R.Text().startsWith(QString::fromUtf8(To))) {
                break;
            }
            if (In)
                Out << R;
        }
        return Out;
    }
    // A step with a scheme claim, so a plan marked for the scheme has
    // scheme events.
    void SchemeClaim(TPart* P)
    {
        // Both halves are needed: a step with its scheme claim enabled and costed, and a plan of
        // the type that wants the scheme. Among the types tried in the test of the plan's marks,
        // only this one turns WantFAS on.
        P->SetNatureOfProceedings(cnpCare2010);
        TProceduralStep* St = Hearing(P, QStringLiteral("FH"), true, false, true);
        St->FAS()->SetFASEnabled(true);
        St->FAS()->SetCost(Money("150"));
        Plan->SetEventsCasePlanType(ecpSolicitorAdvocateFAS);
    }
};

// ---- The hooks ----------------------------------------------------------------------------

TEST_F(CCFSPlan, EachFormAnswersTheHooksFromItsTable)
{
    // The two dates differ so that a form reading the wrong one is caught: the first date is
    // 01/07/2019 on the junior form and 15/08/2019 on the leading one.
    Plan->HighCostDate()->SetDateStr(QStringLiteral("01/07/2019"));
    Plan->SetAutoCasePlanDate(false);
    Plan->CasePlanDate()->SetDateStr(QStringLiteral("15/08/2019"));
    auto J = Form<TJunior>();
    auto L = Form<TLeading>();
    // Held through the common base, so the lambdas below reach each answer as the exporting code
    // would, by virtual call.
    TCasePlanEventsCCFSJune2019Template* Forms[] = {J.get(), L.get()};
    struct Case
    {
        const char* Hook;
        // Turns any answer into a string, so that texts, counts and flags share one table: a flag
        // that is true reads "1", a team of three "3".
        std::function<QString(TCasePlanEventsCCFSJune2019Template&)> Answer;
        // Expected texts are UTF-8. The pound sign is a literal of its own because a hex escape
        // takes in every hex digit after it: written together with 32,500, the digits 32 would
        // become part of the escape.
        const char* Junior;
        const char* Leading;
    } Cases[] = {
        {"FormTitle", [](auto& F) { return F.FormTitle().Rtf(); }, "VHCC - Care Case Fee Scheme Form (June 2019)",
         "Care Case Fee Scheme Form - 2 Counsel (July 2019)"},
        {"FormNote", [](auto& F) { return F.FormNote().Rtf(); },
         "{\\b Sections E, F, H and J are at the rear of this document}", ""},
        {"FirstDateLabel", [](auto& F) { return F.FirstDateLabel().Rtf(); }, "{\\b Registration date}",
         "{\\b Submission date}"},
        {"FirstDateText", [&](auto& F) { return F.FirstDateText(Plan); }, "01/07/2019", "15/08/2019"},
        {"SecondDateLabel", [](auto& F) { return F.SecondDateLabel().Rtf(); }, "{\\b Submission date}", ""},
        {"SecondDateText", [&](auto& F) { return F.SecondDateText(Plan); }, "15/08/2019", ""},
        {"EventsTeamSize", [&](auto& F) { return QString::number(F.EventsTeamSize(Plan)); }, "2", "3"},
        {"WantCounselFAS", [](auto& F) { return QString::number(F.WantCounselFAS()); }, "1", "0"},
        {"WantSolicitorFAS", [](auto& F) { return QString::number(F.WantSolicitorFAS()); }, "1", "0"},
        {"HasLeadingCounsel", [](auto& F) { return QString::number(F.HasLeadingCounsel()); }, "0", "1"},
        {"CounselTravelRate", [](auto& F) { return F.CounselTravelRate().Rtf(); }, "32.04", "13.60"},
        {"UploadThreshold", [](auto& F) { return F.UploadThreshold().Rtf(); }, "\xC2\xA3" "32,500",
         "\xC2\xA3" "60,000"},
        {"CounselTravelHeading", [](auto& F) { return F.CounselTravelHeading().Rtf(); },
         "{\\b Counsel - Travel Time Claims} (exceptional travel exceeding 50 mile round trip)",
         "{\\b Counsel - Travel Time Claims}"},
        {"CounselFeesHeading (junior)", [](auto& F) { return F.CounselFeesHeading().Rtf().left(44); },
         "{\\b Part 1 - Counsel Fees costed under FAS}", "{\\b Part 1 - Counsel Fees costed under FGF i"},
    };
    // Expectations and not assertions, so one run reports every hook that differs, with its name
    // and form.
    for (const Case& C : Cases)
        for (int f = 0; f < 2; ++f)
            EXPECT_EQ(C.Answer(*Forms[f]), QString::fromUtf8(f == 0 ? C.Junior : C.Leading))
                << C.Hook << (f == 0 ? " of the junior form" : " of the leading form");

    // The long paragraphs open as the forms print them and sit in the
    // wording table.
    const QString JuniorIntro = J->FormIntroduction().Rtf();
    EXPECT_TRUE(JuniorIntro.startsWith(QStringLiteral(
        "This is the template for high cost family cases proceeding under the VHCC Care Case Fee Scheme "
        "involving {\\b single junior counsel}.")));
    // The introduction closes with a line break of its own, which sets it apart from what is
    // printed after it.
    EXPECT_TRUE(JuniorIntro.endsWith(QStringLiteral("\\line ")));
    // One quoted pair, which must come through the C++ literal neither lost nor doubled.
    EXPECT_EQ(JuniorIntro.count(u'"'), 2);
    const QString LeadingIntro = L->FormIntroduction().Rtf();
    EXPECT_TRUE(LeadingIntro.startsWith(QStringLiteral(
        "This is the template for high cost family cases proceeding under the High Cost Care Case Fee Scheme "
        "involving {\\b Leading/ 2 counsel}.")));
    EXPECT_EQ(LeadingIntro.count(u'"'), 2);
    // The table compares just the first 44 characters of this heading, which for the leading form
    // stops inside "ie"; here the opening is followed further, across the line break.
    EXPECT_TRUE(L->CounselFeesHeading().Rtf().startsWith(QStringLiteral(
        "{\\b Part 1 - Counsel Fees costed under FGF ie where there are fewer than 11 main days} \\line For each "
        "acting counsel")));
    EXPECT_EQ(LeadingIntro, QString::fromUtf8(kr::caseplanwording::CCFSLeadingIntroduction.Rtf));
    // The tables are what the hooks read.
    EXPECT_EQ(J->FormTitle().Rtf(), QString::fromUtf8(TJunior::Hooks().FormTitle));
    // A null entry means the table gives the form nothing of its own. The junior form still
    // answers 32,500 pounds above, so that figure comes from the hook and not from the table.
    EXPECT_EQ(TJunior::Hooks().UploadThreshold, nullptr);
    // Likewise null, and the leading form's travel heading above is accordingly the bare one,
    // without the words on exceptional travel.
    EXPECT_EQ(TLeading::Hooks().CounselTravelHeadingAddition, nullptr);

    // A plan without a high-cost date gives no registration date.
    Plan->HighCostDate()->SetDateStr(QString());
    // The text has to be empty; neither the submission date nor a placeholder may step in.
    EXPECT_EQ(J->FirstDateText(Plan), QString());
}

// ---- Page, footer, marks ----------------------------------------------------------------------

TEST_F(CCFSPlan, TwelvePointA4PortraitAndTheFormsFooterUnlessOneIsTyped)
{
    AddPart(cppPreCasePlan, 1);
    // The braces in the file name find their way into the draftsman's reference, and so test that
    // the footer escapes case text.
    Cur.MyFile()->SetFilename(Dir.filePath(QStringLiteral("Smith {v2}.kvl")));
    auto T = Form<TJunior>();
    // RTF gives font sizes in half-points, so 24 is twelve point. The paper and margins below are
    // in twips, 1440 to the inch: 11907 by 16834 is A4 and 720 is half an inch.
    EXPECT_EQ(T->DefaultFontSize(), 24);
    EXPECT_EQ(T->PaperWidth(), 11907);
    EXPECT_EQ(T->PaperHeight(), 16834);
    EXPECT_EQ(T->LeftMargin(), 720);
    EXPECT_EQ(T->RightMargin(), 720);
    TRTFDocument Doc = Export(*T);
    ASSERT_FALSE(Doc.Sections.isEmpty());
    QStringList Footer;
    for (const auto& P : Doc.Sections[0].Footer)
        Footer << P.Text();
    // Asserted with its content as the message, because the checks below index both lines.
    ASSERT_EQ(Footer.size(), 2) << Footer.join(u'|').toStdString();
    // Literal spaces, not a tab, part the form's name from the page number on the same line.
    EXPECT_TRUE(Footer[0].startsWith(QStringLiteral("June 2019 Care Case Fee Scheme Form") + QString(19, u' ')));
    EXPECT_TRUE(Doc.Sections[0].Footer[0].PageNumber);
    EXPECT_EQ(Footer[1], QDate::currentDate().toString(QStringLiteral("dd/MM/yy")) + QStringLiteral(" (") + Plan->DraftsmanRef() + u')');
    // Proves that the reference really held the braces; without this the comparison above could
    // pass on a reference that never had any.
    EXPECT_TRUE(Footer[1].contains(QStringLiteral("{v2}")));

    // The same form is exported a second time, so the typed text has to win over the form's own
    // footer on every export and not just on the first.
    T->SetFooterText(QStringLiteral("Own footer"));
    Doc = Export(*T);
    Footer.clear();
    for (const auto& P : Doc.Sections[0].Footer)
        Footer << P.Text();
    EXPECT_FALSE(Footer.join(u' ').contains(QStringLiteral("Care Case Fee Scheme"))) << Footer.join(u'|').toStdString();
}

// Runs five plan types through both forms. The marks for the events template, for CCFS and for
// combined bolt-ons hold for all of them; those for the scheme follow the plan's type, and the
// leading mark follows the form.
TEST_F(CCFSPlan, MarksThePlanForEitherFormAndEveryKindOfPlan)
{
    auto J = Form<TJunior>();
    auto L = Form<TLeading>();
    const TEventsCasePlanType Types[] = {ecpUnknown, ecpSingleCounsel, ecpLeaderJunior, ecpSolicitorAdvocate,
                                         ecpSolicitorAdvocateFAS};
    for (TEventsCasePlanType Type : Types)
        for (TCasePlanEventsCCFSJune2019Template* F : {static_cast<TCasePlanEventsCCFSJune2019Template*>(J.get()),
                                                      static_cast<TCasePlanEventsCCFSJune2019Template*>(L.get())}) {
            const bool Leading = F == L.get();
            const std::string Where = std::string(Leading ? "leading" : "junior") + ", type " +
                                      std::to_string(int(Type));
            Plan->SetEventsCasePlanType(Type);
            // Both marks start out true, so the false results expected below cannot be just a
            // starting value left alone.
            Plan->SetIsSingleAdvocateEventsTemplate(true);
            Plan->SetIsLeadingCounselEventsTemplate(true);
            Plan->Reset();
            // Must come after the type is set, since the scheme marks are derived from it.
            F->SetTemplateVariables(Plan);
            const bool FAS = Type == ecpSolicitorAdvocateFAS;
            EXPECT_TRUE(Plan->IsEventsTemplate()) << Where;
            EXPECT_TRUE(Plan->IsCCFSEventsTemplate()) << Where;
            EXPECT_TRUE(Plan->WantCombinedBoltOns()) << Where;
            EXPECT_EQ(Plan->WantFAS(), FAS) << Where;
            EXPECT_EQ(Plan->WantDetailedFAS(), FAS) << Where;
            EXPECT_EQ(Plan->IsLeadingCounselEventsTemplate(), Leading) << Where;
            EXPECT_FALSE(Plan->IsSingleAdvocateEventsTemplate()) << Where;
        }
    // Something that is no case plan is marked by neither and gets no
    // section.
    Source.Writer.Initialise();
    // The claim is a document but no case plan. The writer was initialised just before, so its
    // bytes hold this export alone, and a single \cellx would mean that a table row had been
    // written.
    J->SetTemplateVariables(&Claim());
    J->RTFExport(&Claim());
    EXPECT_FALSE(QString::fromLatin1(Source.Writer.RTFBytes()).contains(QStringLiteral("\\cellx")));
}

// A form that, like the other events forms, leaves the combined bolt-ons as
// it finds them, and notes what it found.
class TOtherForm final : public TCasePlanEventsFrame
{
public:
    using TCasePlanEventsFrame::TCasePlanEventsFrame;
    // Starts as true, the opposite of what the test expects, so the test also fails if
    // SetTemplateVariables is never reached.
    bool SawCombinedBoltOns = true;
    kr::eventplan::TFooterSpec FooterSpec() const override { return {}; }
    kr::eventplan::TPlanMarks Marks() const override { return {kr::eventplan::TMark::Set}; }
    void SetTemplateVariables(TExportingDocument* Doc) override
    {
        // The base marks the plan first; only then is there a result to note. The cast below
        // relies on being given a case plan, which holds here because the test feeds it the
        // fixture's plan.
        TCasePlanEventsFrame::SetTemplateVariables(Doc);
        SawCombinedBoltOns = static_cast<TCasePlan*>(Doc)->WantCombinedBoltOns();
    }

protected:
    // Writes nothing: the marks alone matter to the test.
    void ExportSections(TCasePlan*) override {}
};

// One plan goes through two forms in turn. The CCFS form turns combined bolt-ons on, and since the
// second form does not set them, the plan must have been reset between the two.
TEST_F(CCFSPlan, AnotherFormExportedAfterADoesNotInheritTheCombinedBoltOns)
{
    AddPart(cppPreCasePlan, 1);
    auto J = Form<TJunior>();
    Export(*J);
    // Makes sure there was something to inherit; otherwise the last check would prove nothing.
    EXPECT_TRUE(Plan->WantCombinedBoltOns());
    auto Other = MakeTemplate<TOtherForm>();
    Feed(*Other);
    EXPECT_FALSE(Other->SawCombinedBoltOns);
}

// ---- The RTF sections --------------------------------------------------------------------------

TEST_F(CCFSPlan, SectionsAlternateOrientationAndThePaperComesBack)
{
    struct Case
    {
        const char* Name;
        bool Leading;
        // Only the leading form reacts to this. Without scheme events it leaves out E and the
        // bolt-ons and writes three sections where it otherwise has five; the junior form writes
        // five either way.
        bool SchemeEvents;
        std::vector<bool> Landscape; // of each section written
        QStringList Marks;           // the sections' marked rows, in order
    } Cases[] = {
        {"junior", false, false, {false, true, false, true, false}, {"G", "E", "Bolt-ons", "F", "H", "J"}},
        {"junior, scheme events", false, true, {false, true, false, true, false}, {"G", "E", "Bolt-ons", "F", "H", "J"}},
        {"leading", true, false, {false, true, false}, {"G", "F", "H", "J"}},
        {"leading, scheme events", true, true, {false, true, false, true, false}, {"G", "E", "Bolt-ons", "F", "H", "J"}},
    };
    for (const Case& C : Cases) {
        // The plan is shared by all the cases, so the parts of the previous one go first. Always
        // deleting index 0 empties the list without an index that shifts.
        while (Cur.Bill()->Parts()->Count() > 0)
            Cur.Bill()->Parts()->Delete(0, true);
        TPart* P = EventsPart(cppPreCasePlan, 1);
        Hearing(P, QStringLiteral("IRH"), true, C.Leading, true);
        // The plan type has to be set on both branches, because the type set by an earlier case
        // would otherwise still stand.
        if (C.SchemeEvents)
            SchemeClaim(P);
        else
            Plan->SetEventsCasePlanType(ecpSingleCounsel);
        std::unique_ptr<TCasePlanEventsCCFSJune2019Template> T;
        if (C.Leading)
            T = Form<TFilled<TLeading>>();
        else
            T = Form<TFilled<TJunior>>();
        Feed(*T);
        // Checks the set-up itself: if the schedules held no scheme events, the count of sections
        // below would fail for a reason hard to see.
        EXPECT_EQ(Plan->Schedules()->HasEventsFAS(), C.SchemeEvents) << C.Name;
        // The steps of an export are taken one by one here, because the paper size has to be read
        // from the writer once RTFExport is done.
        Source.Writer.Initialise();
        T->ApplyFontSettings();
        T->RTFExport(Plan);
        // Read after the export: whatever sections were turned to landscape, the writer must be
        // left with portrait A4 for its next user.
        const int32_t Width = Source.Writer.PaperWidth(), Height = Source.Writer.PaperHeight();
        Rtf = QString::fromLatin1(Source.Writer.RTFBytes());
        const TRTFDocument Doc = kr::test::RTFStructure(Rtf);
        const QList<TRTFRow> AllRows = Doc.Rows();
        ExpectSoundRtf(C.Name);
        ASSERT_EQ(size_t(Doc.Sections.size()), C.Landscape.size()) << C.Name;
        for (size_t s = 0; s < C.Landscape.size(); ++s) {
            const auto& S = Doc.Sections[qsizetype(s)];
            EXPECT_EQ(S.Landscape, C.Landscape[s]) << C.Name << ", section " << s + 1;
            // Landscape swaps the two measures. A section with the landscape flag but portrait
            // measures, or the reverse, fails here.
            EXPECT_EQ(S.PaperWidth, C.Landscape[s] ? 16834 : 11907) << C.Name << ", section " << s + 1;
            EXPECT_EQ(S.PaperHeight, C.Landscape[s] ? 11907 : 16834) << C.Name << ", section " << s + 1;
        }
        EXPECT_EQ(Width, 11907) << C.Name;
        EXPECT_EQ(Height, 16834) << C.Name;
        QStringList Marks;
        // The marks come from the filled form's rows. Taking 8 characters off removes "SECTION "
        // and leaves the name, so the list shows both which sections were written and in what
        // order.
        for (const TRTFRow& R : Doc.Rows())
            if (R.Text().startsWith(QStringLiteral("SECTION ")))
                Marks << R.Text().mid(8);
        EXPECT_EQ(Marks, C.Marks) << C.Name;
        // The costs summary closes the first section.
        EXPECT_NE(RowWith(AllRows, QStringLiteral("I. Costs Summary")), nullptr) << C.Name;
    }
}

// Uses the plain forms without marked rows, to show that the section layout does not depend on the
// content of the tables.
TEST_F(CCFSPlan, EveryLaterSectionOpensWithAParagraphThatTakesItsPaper)
{
    AddPart(cppPreCasePlan, 1);
    for (bool Leading : {false, true}) {
        std::unique_ptr<TCasePlanEventsCCFSJune2019Template> T;
        if (Leading)
            T = Form<TLeading>();
        else
            T = Form<TJunior>();
        const TRTFDocument Doc = Export(*T);
        ExpectSoundRtf(Leading ? "leading" : "junior");
        // The sections stand even before their tables are written.
        ASSERT_EQ(Doc.Sections.size(), Leading ? 3 : 5);
        // Begins at the second section; the first follows no section break and is not held to this
        // rule.
        for (qsizetype s = 1; s < Doc.Sections.size(); ++s) {
            ASSERT_FALSE(Doc.Sections[s].Body.empty());
            // Something other than a table row has to come first in the section, so that the new
            // paper size is taken up before any table begins.
            EXPECT_FALSE(Doc.Sections[s].Body.front().IsRow) << "section " << s + 1;
            // The index counts from 0, so odd ones are the second and fourth sections, the
            // landscape ones.
            EXPECT_EQ(Doc.Sections[s].Landscape, s % 2 == 1) << "section " << s + 1;
        }
    }
}

// Makes one section throw at a time and checks three things: the exception reaches the caller, the
// paper is portrait again, and the RTF written so far is still balanced.
TEST_F(CCFSPlan, AFailingSectionIsClosedThePaperRestoredAndTheFailurePassedOn)
{
    AddPart(cppPreCasePlan, 1);
    // G lies in a portrait section, E and F in the two landscape ones, so the last two show that
    // the paper is put back after a failure as well.
    for (const char* Where : {"G", "E", "F"}) {
        auto T = Form<TFilled<TJunior>>();
        T->Fail = QString::fromLatin1(Where);
        Feed(*T);
        Source.Writer.Initialise();
        T->ApplyFontSettings();
        // The failure must come out of RTFExport and not be swallowed, so that a half-written form
        // is not taken for a finished one.
        EXPECT_THROW(T->RTFExport(Plan), std::runtime_error) << Where;
        EXPECT_EQ(Source.Writer.PaperWidth(), 11907) << Where;
        EXPECT_EQ(Source.Writer.PaperHeight(), 16834) << Where;
        Rtf = QString::fromLatin1(Source.Writer.RTFBytes());
        const TRTFDocument Doc = kr::test::RTFStructure(Rtf);
        // The braces and cells have to balance even though the export was cut short, so open
        // groups must be closed on the way out.
        ExpectSoundRtf(Where);
        // The failing section is there, closed; nothing after it.
        const QString Last = QStringLiteral("SECTION ") + QString::fromLatin1(Where);
        // The failing section's mark is written before it throws, and being the last row it shows
        // that no later section was started.
        EXPECT_EQ(Doc.Rows().last().Text(), Last) << Where;
        // Sections written up to and including the failing one: G is in the first, E in the second
        // and F in the fourth.
        const int Expected = QString::fromLatin1(Where) == u"G" ? 1 : QString::fromLatin1(Where) == u"E" ? 2 : 4;
        EXPECT_EQ(Doc.Sections.size(), Expected) << Where;
    }
}

// ---- Title style and logo ----------------------------------------------------------------------

TEST_F(CCFSPlan, TheTitleColourJoinsTheTableOnceAndTheLogoIsTheKeptPicture)
{
    AddPart(cppPreCasePlan, 1);
    auto T = Form<TJunior>();
    Feed(*T);
    Source.Writer.Initialise();
    T->ApplyFontSettings();
    T->RTFExport(Plan);
    // Exported twice into the same writer with no Initialise between, so a title colour added on
    // each export would appear twice in the colour table.
    T->RTFExport(Plan);
    Rtf = QString::fromLatin1(Source.Writer.RTFBytes());
    const TRTFDocument Doc = kr::test::RTFStructure(Rtf);
    // Kept in a local, because RowWith answers with a pointer to a row and the rows must outlive
    // the call.
    const QList<TRTFRow> AllRows = Doc.Rows();
    EXPECT_EQ(Doc.Colours.count(0x96542F), 1);
    const int Index = Doc.ColourIndex(0x96542F);
    // The style names its colour by its place in the table and not by value, so it has to agree
    // with the index found in the finished document.
    EXPECT_EQ(T->TitleStyle().Rtf(), QStringLiteral("\\fs28\\cf%1\\b ").arg(Index));
    const TRTFRow* Title = RowWith(AllRows, QStringLiteral("VHCC - Care Case Fee Scheme Form"));
    ASSERT_NE(Title, nullptr);
    const kr::test::TRTFRun* Run = Title->Cells[1].RunWith(QStringLiteral("VHCC"));
    ASSERT_NE(Run, nullptr);
    EXPECT_TRUE(Run->Bold);
    EXPECT_EQ(Run->FontSize, 28);
    // Follows the index through to the title's own run: the style is not just defined but in
    // effect where the text stands.
    EXPECT_EQ(Run->Colour, Index);

    // The picture: the digits of the kept PNG, wrapped at full scale.
    const QString Digits = T->LogoPicture().Rtf();
    // Two hex digits a byte, so this is twice the 10801 bytes expected of the decoded picture.
    EXPECT_EQ(Digits.size(), 21602);
    EXPECT_EQ(Digits, Digits.toLower());
    // The writer wraps its long lines.
    EXPECT_TRUE(QString(Rtf).remove(QStringLiteral("\r\n")).contains(QString::fromLatin1(kr::ccfs::LogoPictureOpen) + Digits + u'}'));
    const QByteArray Png = QByteArray::fromHex(Digits.toLatin1());
    ASSERT_EQ(Png.size(), 10801);
    EXPECT_TRUE(Png.startsWith("\x89PNG\r\n\x1a\n"));
    QStringList Chunks;
    // Walks the PNG chunks. They begin after the 8-byte signature, and the condition keeps the
    // length and the type, 4 bytes each, within the data.
    for (qsizetype At = 8; At + 8 <= Png.size();) {
        const quint32 Length = qFromBigEndian<quint32>(Png.constData() + At);
        Chunks << QString::fromLatin1(Png.mid(At + 4, 4));
        // The header's data begin 8 bytes into the chunk: width, height, then one byte each for
        // bit depth and colour type, which puts those two at 16 and 17.
        if (Chunks.last() == u"IHDR") {
            EXPECT_EQ(qFromBigEndian<quint32>(Png.constData() + At + 8), 174u);
            EXPECT_EQ(qFromBigEndian<quint32>(Png.constData() + At + 12), 148u);
            EXPECT_EQ(int(Png.at(At + 16)), 8);  // bits a channel
            EXPECT_EQ(int(Png.at(At + 17)), 2);  // RGB
        }
        // Steps over length, type and checksum, 12 bytes together, and the data. The header has 13
        // bytes of data, so from 8 the walk goes to 33.
        At += 12 + Length;
    }
    // The complete list in order, so an extra chunk, for instance one of text, would fail as well
    // as a lost one.
    EXPECT_EQ(Chunks, (QStringList{"IHDR", "sRGB", "IDAT", "IEND"}));
}

// ---- Front page --------------------------------------------------------------------------------

TEST_F(CCFSPlan, TheTitleBlockByForm)
{
    AddPart(cppPreCasePlan, 1);
    Cur.Bill()->CaseDetails()->Matter();
    for (bool Leading : {false, true})
        for (bool Final : {false, true}) {
            const std::string Where = std::string(Leading ? "leading" : "junior") + (Final ? ", final" : ", interim");
            // Set on both passes, since the plan keeps the value from the pass before.
            Plan->SetFinalSubmission(Final);
            std::unique_ptr<TCasePlanEventsCCFSJune2019Template> T;
            if (Leading)
                T = Form<TLeading>();
            else
                T = Form<TJunior>();
            const TRTFDocument Doc = Export(*T);
            ExpectSoundRtf(Where);
            const QList<TRTFRow> Rows = Doc.Rows();
            // Enough for the highest row read below, Rows[13].
            ASSERT_GE(Rows.size(), 14) << Where;
            // The right edges of the first eleven rows, the same for both forms: where the leading
            // form has nothing to print, its cells are empty but still there.
            const QList<QList<int>> Edges{{1930, 10380}, {1930, 10380}, {1930, 10380}, {10380},
                                          {1930, 10380}, {1930, 10380}, {1930, 5500, 7710, 10380},
                                          {1930, 5500, 7710, 10380}, {2780, 5500, 8110, 10380}, {5500, 10380},
                                          {10380}};
            // Must hold before the merge checks below, which index cells by position.
            for (int r = 0; r < Edges.size(); ++r)
                EXPECT_EQ(Rows[r].Edges(), Edges[r]) << Where << ", row " << r + 1;
            // The logo cell and the provider's cells span their rows.
            const QString Merges = QString(QChar(Rows[0].Cells[0].VMerge)) + QChar(Rows[1].Cells[0].VMerge) +
                                   QChar(Rows[2].Cells[0].VMerge) + QChar(Rows[6].Cells[0].VMerge) +
                                   QChar(Rows[6].Cells[1].VMerge) + QChar(Rows[7].Cells[0].VMerge) +
                                   QChar(Rows[7].Cells[1].VMerge);
            // Here f begins a vertical merge and m continues it. The first three letters are the
            // logo over rows 1 to 3, the next two the provider's cells in row 7, the last two the
            // same cells in row 8.
            EXPECT_EQ(Merges, QStringLiteral("fmmffmm")) << Where;
            // Rows 9 and 10 make one box: no rule between them.
            for (const auto& Cell : Rows[8].Cells)
                EXPECT_FALSE(Cell.Bottom.On) << Where;
            for (const auto& Cell : Rows[9].Cells)
                EXPECT_FALSE(Cell.Top.On) << Where;
            // Empty for the leading form alone, in line with its hooks, which answer the form note
            // and the second date with nothing.
            EXPECT_EQ(Rows[2].Cells[1].Text().isEmpty(), Leading) << Where;
            EXPECT_EQ(Rows[6].Cells[3].Text().isEmpty(), Leading) << Where;
            EXPECT_EQ(Rows[9].Cells[0].Text(),
                      QStringLiteral("Only for costs exceeding ") +
                          QString::fromUtf8(Leading ? "\xC2\xA3" "60,000" : "\xC2\xA3" "32,500") +
                          QStringLiteral(". Please DO NOT upload any documentation unless specifically instructed."))
                << Where;
            ASSERT_NE(Doc.FindField(QStringLiteral("InterimSub")), nullptr);
            // The two boxes are driven by one flag, so exactly one is ticked on each pass.
            EXPECT_EQ(Doc.FindField(QStringLiteral("InterimSub"))->Checked, !Final) << Where;
            EXPECT_EQ(Doc.FindField(QStringLiteral("FinalSub"))->Checked, Final) << Where;
            // Section A, then the identification row.
            EXPECT_EQ(Rows[11].Text(), QStringLiteral("A. Brief Summary of Case")) << Where;
            EXPECT_TRUE(Rows[13].Text().startsWith(QStringLiteral("Produced by "))) << Where;
        }
}

// Uses case texts with braces and backslashes, the characters that RTF gives a meaning, and
// expects them back unchanged. The same run checks how short texts are padded to a fixed number of
// lines.
TEST_F(CCFSPlan, CaseTextsArePaddedAndReadVerbatim)
{
    AddPart(cppPreCasePlan, 1);
    TBill& Bill = *Cur.Bill();
    ASSERT_NE(Cur.MyFile()->Solicitor(), nullptr);
    Cur.MyFile()->Solicitor()->SetName(QStringLiteral("Firm {A}\\B"));
    TMatter* Matter = Bill.CaseDetails()->Matter();
    auto* Party = static_cast<TCaseParty*>(Matter->Parties()->Add(nullptr, -1));
    Party->SetPartyName(QStringLiteral("Ann {x} \\y"));
    // Marked as clients because the title block names the clients; there are two of them to show
    // how several are set out.
    Party->SetIsClient(true);
    auto* Second = static_cast<TCaseParty*>(Matter->Parties()->Add(nullptr, -1));
    Second->SetPartyName(QStringLiteral("Cat"));
    Second->SetIsClient(true);
    // The certificate may be null, and the check of its number further down has the same guard.
    if (Party->CLSFundingCertificate())
        Party->CLSFundingCertificate()->SetCertificateNumber(QStringLiteral("C{1}\\2"));
    struct Case
    {
        const char* Name;
        QString Text;
        // The summary is filled up to 26 lines, which is 25 breaks. Two lines bring 1 break and
        // get 24 more; twenty-six lines already have 25 and get none.
        int Breaks; // line breaks the cell holds
    } Cases[] = {
        // An empty text counts no line: one break more.
        {"empty", QString(), 26},
        {"two lines", QStringLiteral("One {a}\r\nTwo \\b"), 25},
        {"twenty-six lines", QString(QStringLiteral("x\r\n")).repeated(25) + u'x', 25},
    };
    auto T = Form<TJunior>();
    for (const Case& C : Cases) {
        // One text goes to three places with different minimums: the summary in A, the team
        // personnel in C and the justification in D.
        Bill.SetNarrative(C.Text);
        Plan->SetTeamPersonnelInternal(C.Text);
        Claim().SetMOJStandardsJustification(C.Text);
        const TRTFDocument Doc = Export(*T);
        ExpectSoundRtf(C.Name);
        const QList<TRTFRow> A = RowsBetween(Doc, QStringLiteral("A. Brief Summary"), nullptr);
        ASSERT_GE(A.size(), 2) << C.Name;
        const QString Summary = CellLines(A[1].Cells[0]);
        EXPECT_EQ(Summary.count(u'\n'), C.Breaks) << C.Name;
        // The case text breaks its lines with CR and LF, while the cell holds a single newline for
        // each, so the expected text is converted before comparing. The padding comes after the
        // text, hence startsWith.
        EXPECT_TRUE(Summary.startsWith(QString(C.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))))
            << C.Name;
        const QList<TRTFRow> C5 = RowsBetween(Doc, QStringLiteral("Team Personnel"), nullptr);
        ASSERT_GE(C5.size(), 2) << C.Name;
        const QString Team = CellLines(C5[1].Cells[0]);
        // The personnel as the plan lists them (with counsel when any).
        const QString Listed = Plan->TeamPersonnel(true);
        const int Lines = CountTextLines(Listed, 78);
        EXPECT_EQ(Team.count(u'\n'), int(Listed.count(QStringLiteral("\r\n"))) + (Lines <= 10 ? 11 - Lines : 0))
            << C.Name;
        const QList<TRTFRow> D = RowsBetween(Doc, QStringLiteral("D. Expert Fees"), nullptr);
        ASSERT_GE(D.size(), 8) << C.Name;
        // Filled up to five lines: two lines end with 4 breaks, twenty-six keep their 25, and an
        // empty text gets 5 because it counts as no line.
        EXPECT_EQ(CellLines(D[7].Cells[0]).count(u'\n'), C.Text.isEmpty() ? 5 : std::max(4, int(C.Text.count(u'\n'))))
            << C.Name;
    }
    const TRTFDocument Doc = Export(*T);
    const QList<TRTFRow> AllRows = Doc.Rows();
    EXPECT_NE(RowWith(AllRows, QStringLiteral("Firm {A}\\B")), nullptr);
    // The clients one a line in the title block.
    ASSERT_GE(AllRows.size(), 5);
    // One newline between the two names and none at the end, so the cell is as high as the clients
    // need.
    EXPECT_EQ(CellLines(AllRows[4].Cells[1]), QStringLiteral("Ann {x} \\y\nCat"));
    const QList<TRTFRow> PartyRows = RowsBetween(Doc, QStringLiteral("Parties to the proceedings"), "D. Expert");
    ASSERT_GE(PartyRows.size(), 3);
    // The third row, after the heading and the row of column names.
    const TRTFRow* Ann = &PartyRows[2];
    EXPECT_EQ(Ann->Cells[0].Text(), QStringLiteral("Ann {x} \\y"));
    EXPECT_EQ(Ann->Edges(), (QList<int>{5610, 10380}));
    if (Party->CLSFundingCertificate())
        EXPECT_EQ(Ann->Cells[1].Text(), QStringLiteral("C{1}\\2"));
}

// The table of parties has at least seven rows: fewer are made up with blanks, and more lengthen
// it with none cut off.
TEST_F(CCFSPlan, PartiesFillSevenRows)
{
    AddPart(cppPreCasePlan, 1);
    TMatter* Matter = Cur.Bill()->CaseDetails()->Matter();
    auto T = Form<TJunior>();
    // Kept across the passes: the parties stay on the matter, so each pass adds just the
    // difference, none, then three, then six more.
    int Added = 0;
    for (int Parties : {0, 3, 9}) {
        for (; Added < Parties; ++Added)
            static_cast<TCaseParty*>(Matter->Parties()->Add(nullptr, -1))
                ->SetPartyName(QStringLiteral("Party %1").arg(Added + 1));
        const TRTFDocument Doc = Export(*T);
        const QList<TRTFRow> Rows = RowsBetween(Doc, QStringLiteral("Parties to the proceedings"), "D. Expert");
        // Heading, "Name" row, the parties or blanks, the closing rule.
        ASSERT_EQ(Rows.size(), 2 + std::max(7, Parties) + 1) << Parties;
        int Blank = 0;
        // Looks only at the rows between the column names and the closing rule, which has no text
        // either and would be counted as a blank.
        for (int r = 2; r < Rows.size() - 1; ++r)
            Blank += Rows[r].Text().isEmpty();
        EXPECT_EQ(Blank, std::max(0, 7 - Parties)) << Parties;
        EXPECT_EQ(Rows[1].Text(), QStringLiteral("Name Legal Aid Certificate (if applicable)"));
        EXPECT_EQ(Rows.last().Edges(), QList<int>{10380});
        // The closing row shows only as a pair of rules, having no left side.
        EXPECT_TRUE(Rows.last().Cells[0].Top.On && Rows.last().Cells[0].Bottom.On && !Rows.last().Cells[0].Left.On);
    }
}

// Ticks are compared case by case against the values set on the court, the plan and the claim,
// with each box of a pair looked at separately.
TEST_F(CCFSPlan, TheCheckBoxesOfTheCaseInformation)
{
    AddPart(cppPreCasePlan, 1);
    TCourt* Court = Cur.Bill()->CaseDetails()->Matter()->Court();
    struct Case
    {
        TCourtType Type;
        TCTDivision Division;
        TEventsFinalCourtType Final;
        // One case uses cbUnknown, where both boxes stay empty; that catches a form which fills No
        // with the negation of Yes.
        TClaim1Bool Standards;
    } Cases[] = {
        {ctUndefined, ctdNone, efcHigh, cbYes},
        {ctMagistratesCourt, ctdNone, efcCounty, cbUnknown},
        {ctCountyCourt, ctdNone, efcHigh, cbNo},
        {ctHighCourt, ctdNone, efcCounty, cbYes},
        {ctFamilyCourt, ctdFamilyCC, efcHigh, cbNo},
    };
    auto T = Form<TLeading>();
    for (const Case& C : Cases) {
        const std::string Where = std::to_string(int(C.Type)) + "/" + std::to_string(int(C.Division));
        Court->SetCourtType(C.Type);
        Court->SetDivision(C.Division);
        Plan->SetEventsFinalCourtType(C.Final);
        Claim().SetMOJStandards(C.Standards);
        const TRTFDocument Doc = Export(*T);
        const QList<TRTFRow> AllRows = Doc.Rows();
        // A field not found counts as a failure and then as unticked. It is an expectation because
        // the lambda returns a value, which the ASSERT macros of GoogleTest do not allow.
        auto Checked = [&](const char* Name) {
            const auto* F = Doc.FindField(QString::fromLatin1(Name));
            EXPECT_NE(F, nullptr) << Name;
            return F && F->Checked;
        };
        // Each court level from its own answer.
        EXPECT_EQ(Checked("CourtFPC"), Plan->CourtLevelFPC()) << Where;
        EXPECT_EQ(Checked("CourtCC"), Plan->CourtLevelCC()) << Where;
        EXPECT_EQ(Checked("CourtHC"), Plan->CourtLevelHC()) << Where;
        EXPECT_EQ(Checked("FinishHCYes"), C.Final == efcHigh) << Where;
        // Anything but the high court ticks No, so one of these two is always ticked, unlike the
        // pair for the standards.
        EXPECT_EQ(Checked("FinishHCNo"), C.Final != efcHigh) << Where;
        EXPECT_EQ(Checked("ExpertStandardsYes"), C.Standards == cbYes) << Where;
        EXPECT_EQ(Checked("ExpertStandardsNo"), C.Standards == cbNo) << Where;
        const TRTFRow* Level = RowWith(AllRows, QStringLiteral("Level of the Court"));
        ASSERT_NE(Level, nullptr);
        EXPECT_TRUE(CellLines(Level->Cells[0]).startsWith(QStringLiteral("Level of the Court: Bench  ")));
        EXPECT_TRUE(CellLines(Level->Cells[0]).contains(QStringLiteral("        CJ/DJ  ")));
    }
    // The division from the last case is still set, so with the type undefined a division alone
    // must not tick a level.
    Court->SetCourtType(ctUndefined);
    const TRTFDocument Doc = Export(*T);
    for (const char* Name : {"CourtFPC", "CourtCC", "CourtHC"})
        EXPECT_FALSE(Doc.FindField(QString::fromLatin1(Name))->Checked) << Name;
}

// ---- B. The schedule of events -----------------------------------------------------------------

TEST_F(CCFSPlan, TheScheduleNumbersItsRowsMarksItsDatesAndPadsTo32)
{
    kr::test::TPartBreakSwitch Switch;
    // The phrase belongs to the application's options, which outlive this test, so the old text is
    // kept and put back at the end.
    TExportPhrase* Heading = ApplicationExportOptions().CasePlanEP()->PartHeading();
    const QString Kept = Heading->Phrase();
    Heading->SetPhrase(QStringLiteral("Part heading"));
    struct Case
    {
        const char* Name;
        bool Leading;
        bool PartBreak;
        // The hearings of the previous solicitor are set up only to show that they are not
        // printed: no expected count below includes them.
        int Done, Future, PrevSol; // hearings in each part
        int Numbered;              // numbered rows
        // At least 32, with headings counted: 30 done and 3 future hearings with 2 headings make
        // 35 rows, while 3 hearings with 2 headings are padded with 27 blanks.
        int Rows;                  // body rows under the heads
    } Cases[] = {
        {"no lines", false, true, 0, 0, 0, 0, 32},
        {"two parts with headings", true, true, 2, 1, 1, 3, 32},
        {"headings off", false, false, 2, 1, 1, 3, 32},
        {"more than 32", false, true, 30, 3, 0, 33, 35},
    };
    for (const Case& C : Cases) {
        while (Cur.Bill()->Parts()->Count() > 0)
            Cur.Bill()->Parts()->Delete(0, true);
        Switch.On = C.PartBreak;
        TPart* Done = EventsPart(cppPreCasePlan, 1);
        for (int i = 0; i < C.Done; ++i)
            Hearing(Done, QStringLiteral("Done %1").arg(i + 1), true, C.Leading, true);
        TPart* Future = EventsPart(cppPostCasePlanFuture, 2);
        for (int i = 0; i < C.Future; ++i)
            Hearing(Future, QStringLiteral("Future %1").arg(i + 1), true, C.Leading, true, "12/3/2020");
        TPart* Prev = EventsPart(cppEventsPrevSol, 3);
        for (int i = 0; i < C.PrevSol; ++i)
            Hearing(Prev, QStringLiteral("Previous %1").arg(i + 1), true, false, true);
        std::unique_ptr<TCasePlanEventsCCFSJune2019Template> T;
        if (C.Leading)
            T = Form<TLeading>();
        else
            T = Form<TJunior>();
        const TRTFDocument Doc = Export(*T);
        const QList<TRTFRow> AllRows = Doc.Rows();
        ExpectSoundRtf(C.Name);
        QList<TRTFRow> Rows = RowsBetween(Doc, QStringLiteral("B. Chronological Schedule"), "Certification");
        ASSERT_GE(Rows.size(), 4) << C.Name;
        // The leading form fits one more column in by narrowing the description, which ends at
        // 4080 there and at 6180 on the junior form.
        const QList<int> Heads = C.Leading ? QList<int>{520, 1760, 4080, 6180, 8280, 10380}
                                           : QList<int>{520, 1760, 6180, 8280, 10380};
        EXPECT_EQ(Rows[1].Edges(), Heads) << C.Name;
        // Under the heads each person's column is split in two, so the leader's, from 4080 to
        // 6180, gets a further edge at 4930. The number, date and description stay whole.
        const QList<int> Cols = C.Leading ? QList<int>{520, 1760, 4080, 4930, 6180, 7030, 8280, 9130, 10380}
                                          : QList<int>{520, 1760, 6180, 7030, 8280, 9130, 10380};
        EXPECT_EQ(Rows[2].Edges(), Cols) << C.Name;
        // The second head row continues the first one's cell in this column, so the two show as
        // one tall cell.
        EXPECT_EQ(Rows[2].Cells[0].VMerge, 'm') << C.Name;
        // Body rows: the heads' two rows and the separator left out.
        const QList<TRTFRow> Body = Rows.mid(3, Rows.size() - 4);
        EXPECT_EQ(Body.size(), C.Rows) << C.Name;
        int Numbered = 0, Headings = 0;
        for (int r = 0; r < Body.size(); ++r) {
            const TRTFRow& R = Body[r];
            // A heading is one cell across the whole table, so it is dealt with before any code
            // that indexes the columns.
            if (R.Text() == u"Part heading") {
                ++Headings;
                EXPECT_EQ(R.Edges(), QList<int>{10380});
                continue;
            }
            if (R.Text().isEmpty()) {
                // A padding row keeps all the columns, so the grid runs on down to the minimum.
                EXPECT_EQ(R.Edges(), Cols) << C.Name;
                continue;
            }
            ++Numbered;
            // The number counts the heading rows above too.
            EXPECT_EQ(R.Cells[0].Text(), QString::number(r + 1)) << C.Name;
            const bool FutureLine = R.Cells[2].Text().startsWith(u"Future");
            // (A) marks a hearing that has taken place and (E) one still to come, each by the part
            // it was put in.
            EXPECT_TRUE(R.Cells[1].Text().endsWith(FutureLine ? u" (E)" : u" (A)")) << C.Name;
            EXPECT_FALSE(R.Cells[2].Text().startsWith(u"Previous")) << C.Name;
            // Solicitor, then (leading form) the leader, then the junior.
            EXPECT_EQ(R.Cells[3].Text(), QStringLiteral("E")) << C.Name;
            EXPECT_FALSE(R.Cells[4].Text().isEmpty()) << C.Name;
            if (C.Leading)
                EXPECT_EQ(R.Cells[5].Text(), QStringLiteral("QC")) << C.Name;
        }
        EXPECT_EQ(Numbered, C.Numbered) << C.Name;
        // One heading for each part that has lines, if the switch is on. The case with no lines
        // therefore expects none although its switch is on.
        EXPECT_EQ(Headings, C.PartBreak && C.Done > 0 && C.Future > 0 ? 2 : 0) << C.Name;
        const TRTFRow* Cert = RowWith(AllRows, QStringLiteral("Certification to be signed"));
        ASSERT_NE(Cert, nullptr);
        EXPECT_TRUE(CellLines(Cert->Cells[0]).contains(QString(47, u' ') + QStringLiteral("Date: ")));
    }
    Heading->SetPhrase(Kept);
}

// Checks what stands in a person's two cells when there is no ordinary event: a junior claimed
// under the scheme shows initials and "FAS", while a leader without an assignment shows nothing.
TEST_F(CCFSPlan, CounselUnderTheSchemeWithoutAnEventAndTheJuniorFormsTwoEarners)
{
    TPart* P = EventsPart(cppPreCasePlan, 1);
    Plan->SetSolicitorEventsDescription(QStringLiteral("Sol {1}\\"));
    Plan->SetJuniorCounselEventsDescription(QStringLiteral("Jun {2}"));
    Plan->SetLeadingCounselEventsDescription(QStringLiteral("Lead {3}"));
    // The solicitor's event; both counsel claimed under the scheme, the
    // junior with an assignment and the leader without one.
    TProceduralStep* St = Hearing(P, QStringLiteral("IRH {a}\\b"), true, true, false);
    TProcStepEvent* E = Events(St);
    E->LeadingCounsel()->SetEventType(etNone);
    E->JuniorCounsel()->SetName(QStringLiteral("Junior Jones"));
    // An index of -1 means no assignment, and so no initials to print.
    E->LeadingCounsel()->SetAssignmentIndex(-1);
    auto J = Form<TJunior>();
    auto L = Form<TLeading>();
    for (TCasePlanEventsCCFSJune2019Template* T :
         {static_cast<TCasePlanEventsCCFSJune2019Template*>(J.get()),
          static_cast<TCasePlanEventsCCFSJune2019Template*>(L.get())}) {
        const bool Leading = T == L.get();
        Feed(*T);
        auto* Line = static_cast<TCasePlanSchItem*>(PlanPart(0)->Items()->GetItem(0));
        ASSERT_NE(Line, nullptr);
        // Set on the schedule line after Feed has built it and before Write prints it; feeding the
        // plan again here would build the lines anew.
        Line->SetEventsCounselFAS(true);
        const TRTFDocument Doc = Write(*T);
        ExpectSoundRtf(Leading ? "leading" : "junior");
        const QList<TRTFRow> Rows = RowsBetween(Doc, QStringLiteral("B. Chronological Schedule"), "Certification");
        // The heads read as the plan holds them.
        EXPECT_EQ(Rows[1].Cells[3].Text(), QStringLiteral("Sol {1}\\"));
        EXPECT_EQ(Rows[1].Cells.last().Text(), QStringLiteral("Jun {2}"));
        EXPECT_EQ(Rows[1].Cells.size(), Leading ? 6 : 5);
        if (Leading)
            EXPECT_EQ(Rows[1].Cells[4].Text(), QStringLiteral("Lead {3}"));
        // The first body row, after the title and the two rows of heads.
        const TRTFRow& R = Rows[3];
        EXPECT_EQ(R.Cells[2].Text(), QStringLiteral("IRH {a}\\b"));
        // Three cells for number, date and description and two for the solicitor put the junior at
        // 5; the leader's two cells move that to 7.
        const int JuniorAt = Leading ? 7 : 5;
        ASSERT_EQ(R.Cells.size(), JuniorAt + 2);
        const QString JuniorInitials = R.Cells[JuniorAt].Text();
        if (E->JuniorCounsel()->AssignmentIndex() >= 0) {
            EXPECT_FALSE(JuniorInitials.isEmpty());
            EXPECT_EQ(R.Cells[JuniorAt + 1].Text(), QStringLiteral("FAS"));
        } else {
            // Without an assignment the check above would be skipped unnoticed, so a set-up that
            // fails to give one is reported as a failure.
            ADD_FAILURE() << "the junior counsel has no assignment";
        }
        if (Leading) {
            // The scheme flag covers the whole line, but without an assignment neither the
            // initials nor "FAS" may appear for the leader.
            EXPECT_EQ(R.Cells[5].Text(), QString());
            EXPECT_EQ(R.Cells[6].Text(), QString());
        }
        EXPECT_EQ(R.Cells[3].Text(), QStringLiteral("E"));
    }
}

// ---- D. Expert fees and disbursements ----------------------------------------------------------

TEST_F(CCFSPlan, ExpertsAndDisbursementsFillTheirRowsAndCarryTheirMarks)
{
    struct Case
    {
        const char* Name;
        // Counted for each part, so the tables print twice as many: 18 experts give 36 rows.
        int Experts, Disbs; // lines in each of the done and future parts
        // The minimum is 35 rows for the experts and 34 for the disbursements. With headings, 36
        // experts make 38 rows and 34 disbursements make 36.
        int ExpertRows, DisbRows;
        bool PartBreak; // a heading row before each current part's lines
    } Cases[] = {
        {"none", 0, 0, 35, 34, false},
        {"a few", 1, 2, 35, 34, false},
        {"past the minimum", 18, 18, 36, 36, false},
        // The two heading rows count towards the minimum and the total.
        {"past the minimum with headings", 18, 17, 38, 36, true},
    };
    kr::test::TPartBreakSwitch Switch;
    TExportPhrase* Heading = ApplicationExportOptions().CasePlanEP()->PartHeading();
    const QString KeptPhrase = Heading->Phrase();
    Heading->SetPhrase(QStringLiteral("Part heading"));
    for (const Case& C : Cases) {
        Switch.On = C.PartBreak;
        while (Cur.Bill()->Parts()->Count() > 0)
            Cur.Bill()->Parts()->Delete(0, true);
        for (auto [Kind, No] : {std::pair{cppPreCasePlan, 1}, std::pair{cppPostCasePlanFuture, 2},
                                std::pair{cppEventsPrevSol, 3}}) {
            // The previous solicitor's part gets the same lines as the other two, so if it were
            // printed the counts below would be too high by half.
            TPart* P = EventsPart(Kind, No);
            TProceduralStep* St = Hearing(P, QStringLiteral("Step"), true, false, true);
            for (int i = 0; i < C.Experts; ++i) {
                TDisbursement* D = Disb(St, QStringLiteral("Report"), "100", "20");
                D->SetExpertFees(true);
                // The part's number ends the name, so a row can be traced to its part; the brace
                // and backslash before it test the escaping as well.
                D->SetPayee(QStringLiteral("Dr {X}\\%1").arg(No));
            }
            for (int i = 0; i < C.Disbs; ++i)
                Disb(St, QStringLiteral("Copying %1").arg(No), "10", "2");
        }
        auto T = Form<TJunior>();
        Feed(*T);
        // Each expert line with a note of its own.
        for (int p = 0; p < Plan->Schedules()->Parts()->Count(); ++p)
            for (int i = 0; i < PlanPart(p)->DisbsList()->Count(); ++i)
                if (auto* L = static_cast<TCasePlanSchItem*>(PlanPart(p)->DisbsList()->GetItem(i));
                    L->WorkType() == ewtExpert)
                    L->NotesRef() = QStringList{QStringLiteral("Expert note")};
        const TRTFDocument Doc = Write(*T);
        ExpectSoundRtf(C.Name);
        QList<TRTFRow> Experts = RowsBetween(Doc, QStringLiteral("Expert Fees"), "Disbursements");
        ASSERT_GE(Experts.size(), 3) << C.Name;
        EXPECT_EQ(Experts[1].Edges(), (QList<int>{2500, 3235, 4200, 5160, 6350, 7310, 8280, 9410, 10380}));
        // The title, the column heads and the total are the three rows that are not body rows.
        EXPECT_EQ(Experts.size() - 3, C.ExpertRows) << C.Name;
        const TRTFRow& ExpertTotal = Experts.last();
        EXPECT_EQ(ExpertTotal.Edges(), (QList<int>{8280, 9410, 10380}));
        EXPECT_EQ(ExpertTotal.Cells[1].Text(), Plan->Schedules()->ExpertEventsNetAmountStrEx().trimmed());
        EXPECT_NE(ExpertTotal.Cells[2].Shading, 0);
        int A = 0, E = 0, Headings = 0;
        for (const TRTFRow& R : Experts.mid(2, C.ExpertRows)) {
            Headings += R.Text() == u"Part heading";
            const QString Name = R.Cells[0].Text();
            // A name ending in 3 would belong to the previous solicitor's part.
            EXPECT_FALSE(Name.contains(u"\\3")) << C.Name;
            A += Name.endsWith(u"(A)");
            E += Name.endsWith(u"(E)");
        }
        EXPECT_EQ(Headings, C.PartBreak ? 2 : 0) << C.Name;
        // Each mark is found once for every expert of its part: names from the done part end in
        // (A), those from the future part in (E).
        EXPECT_EQ(A, C.Experts) << C.Name;
        EXPECT_EQ(E, C.Experts) << C.Name;
        if (C.Experts) {
            EXPECT_NE(RowWith(Experts, QStringLiteral("Dr {X}\\1 (A)")), nullptr) << C.Name;
            // One note for each printed expert line, from the two current parts: 36 notes for 18
            // experts.
            EXPECT_EQ(Doc.Annotations.count(QStringLiteral("Expert note")), 2 * C.Experts) << C.Name;
        }
        QList<TRTFRow> Disbs = RowsBetween(Doc, QStringLiteral("Disbursements"), "G. Counsel Costs");
        ASSERT_GE(Disbs.size(), 3) << C.Name;
        EXPECT_EQ(Disbs[1].Edges(), (QList<int>{5270, 6520, 7770, 8960, 10380}));
        EXPECT_EQ(Disbs.size() - 3, C.DisbRows) << C.Name;
        int DA = 0, DE = 0, DisbHeadings = 0;
        for (const TRTFRow& R : Disbs.mid(2, C.DisbRows)) {
            // A heading row has one cell only, so it is skipped before the fifth cell is read.
            if (R.Text() == u"Part heading") {
                ++DisbHeadings;
                continue;
            }
            DA += R.Cells[4].Text() == u"A";
            DE += R.Cells[4].Text() == u"E";
        }
        EXPECT_EQ(DisbHeadings, C.PartBreak ? 2 : 0) << C.Name;
        EXPECT_EQ(DA, C.Disbs) << C.Name;
        EXPECT_EQ(DE, C.Disbs) << C.Name;
        // The total row has no edge at 5270: its caption runs across the first two columns, and
        // the amounts still line up under theirs.
        EXPECT_EQ(Disbs.last().Edges(), (QList<int>{6520, 7770, 8960, 10380}));
        EXPECT_EQ(Disbs.last().Cells[1].Text(), Plan->Schedules()->OtherDisbsEventsNetAmountStrEx().trimmed());
    }
    // Puts the application's phrase back for the tests that run afterwards.
    Heading->SetPhrase(KeptPhrase);
}

// ---- I. The costs summary ----------------------------------------------------------------------

TEST_F(CCFSPlan, TheCostsSummaryRowsByFormAndFigures)
{
    struct Case
    {
        const char* Name;
        bool Leading;
        bool SchemeEvents;
        // On the junior form this also adds the leader's fee as a disbursement, which makes the
        // leader's figures more than nil and so brings in the Leader Total row.
        bool LeaderAttends; // the leader's event on the hearing
        // Captions that must and must not stand in the summary.
        QStringList Present, Absent;
    } Cases[] = {
        {"junior", false, false, false,
         {"Solicitor Full Events", "Solicitor under run days", "Solicitor over run days",
          "Solicitor Advocacy FAS (only applicable if using \u00A3707 + FAS model)", "Junior Counsel Full Events",
          "Junior FAS fees", "Junior Total", "Previous Solicitor Costs", "Total Costs"},
         {"Solicitor Non-attendance events", "Leading Counsel Full Events", "Leader FAS / FGF fees", "Leader Total",
          "Solicitor uplift @ 5%"}},
        // The junior form still totals a leader's fee it finds.
        {"junior, a leader's fee", false, false, true, {"Leader Total"},
         {"Leading Counsel Full Events", "Leader FAS / FGF fees"}},
        {"leading, no scheme events", true, false, true,
         {"Leading Counsel Full Events", "Leading Counsel under run days", "Leading Counsel over run days", "Leader FAS / FGF fees",
          "Leader disbursements/travel time", "Leader Escaped hourly rate work (Section F)", "Leader Total"},
         {"Solicitor Advocacy FAS (only applicable if using \u00A3707 + FAS model)"}},
        {"leading, scheme events", true, true, true,
         {"Solicitor Advocacy FAS (only applicable if using \u00A3707 + FAS model)", "Leader Total"}, {}},
    };
    for (const Case& C : Cases) {
        while (Cur.Bill()->Parts()->Count() > 0)
            Cur.Bill()->Parts()->Delete(0, true);
        TPart* P = EventsPart(cppPreCasePlan, 1);
        TProceduralStep* St = Hearing(P, QStringLiteral("IRH"), true, C.LeaderAttends, true);
        if (!C.Leading && C.LeaderAttends)
            Disb(St, QStringLiteral("Leader's fee"), "500", "100", 1);
        if (C.SchemeEvents)
            SchemeClaim(P);
        else
            Plan->SetEventsCasePlanType(ecpLeaderJunior);
        std::unique_ptr<TCasePlanEventsCCFSJune2019Template> T;
        if (C.Leading)
            T = Form<TLeading>();
        else
            T = Form<TJunior>();
        const TRTFDocument Doc = Export(*T);
        ExpectSoundRtf(C.Name);
        const QList<TRTFRow> Rows = RowsBetween(Doc, QStringLiteral("I. Costs Summary"), nullptr);
        // Captions are compared whole and not by a part of the text, so "Junior Total" cannot pass
        // for "Total Costs" or the other way round.
        QStringList Captions;
        for (const TRTFRow& R : Rows)
            Captions << R.Cells[0].Text();
        for (const QString& Want : C.Present)
            EXPECT_TRUE(Captions.contains(Want)) << C.Name << ": " << Want.toStdString();
        for (const QString& Not : C.Absent)
            EXPECT_FALSE(Captions.contains(Not)) << C.Name << ": " << Not.toStdString();
        // Event-kind rows have five cells, money rows three.
        const TRTFRow* Full = RowWith(Rows, QStringLiteral("Solicitor Full Events"));
        ASSERT_NE(Full, nullptr);
        // Both layouts share the edges 7320, 9130 and 10380, so the amounts stay in line when the
        // two kinds of row follow each other.
        EXPECT_EQ(Full->Edges(), (QList<int>{3520, 5330, 7320, 9130, 10380}));
        const TRTFRow* Total = RowWith(Rows, QStringLiteral("Total Costs"));
        ASSERT_NE(Total, nullptr);
        EXPECT_EQ(Total->Edges(), (QList<int>{7320, 9130, 10380}));
        EXPECT_EQ(Total->Cells[1].Text(), Plan->Schedules()->TotalEventsAmountStrEx().trimmed());
        // Only the amount is underlined; the caption beside it is not.
        EXPECT_TRUE(Total->Cells[1].Paras[0].Runs[0].Underline);
        EXPECT_FALSE(Total->Cells[0].Paras[0].Runs[0].Underline);
    }
}

// The summary's figures stand in for the tallies: set by hand.
TEST_F(CCFSPlan, TheSummarysTalliesFirstAlwaysUpliftsAndTheLeadersTotal)
{
    TPart* P = EventsPart(cppPreCasePlan, 1);
    Hearing(P, QStringLiteral("IRH"), true, false, true);
    auto J = Form<TJunior>();
    Feed(*J);
    TCasePlanSchedules* S = Plan->Schedules();
    // Two solicitor tallies, the second with no events at all.
    ASSERT_GE(S->SolicitorEvents().size(), 1u);
    const QString First = S->SolicitorEvents()[0]->Description();
    const TRTFDocument Doc = Write(*J);
    const QList<TRTFRow> Rows = RowsBetween(Doc, QStringLiteral("I. Costs Summary"), nullptr);
    int FullRows = 0;
    // The leading space and endsWith pick the row that follows a tally's description, one for each
    // tally printed.
    for (const TRTFRow& R : Rows)
        FullRows += R.Cells[0].Text().endsWith(u" Full Events");
    // Solicitor's and junior's first tallies always; the others only with
    // events.
    int Expected = 0;
    // The expected number follows the rule rather than a fixed figure: the first tally of each
    // list counts even at zero, a later one only with items. A solicitor's list of 2 and 0 items
    // and a junior's of 1 give two rows.
    for (const auto* List : {&S->SolicitorEvents(), &S->JuniorEvents()})
        for (size_t i = 0; i < List->size(); ++i)
            Expected += i == 0 || (*List)[i]->Event()->TotalItems() > 0;
    EXPECT_EQ(FullRows, Expected);
    EXPECT_NE(RowWith(Rows, First + QStringLiteral(" Full Events")), nullptr);
    // No uplift: no uplift rows; the junior form has no leader's total
    // while the leader's figures are nil.
    EXPECT_EQ(RowWith(Rows, QStringLiteral("uplift @ 5%")) != nullptr,
              !S->SolicitorUplift().IsZero() || !S->JuniorCounselUplift().IsZero());
    // A comparison of two truths, so the test demands the row when the leader's figures are not
    // nil and forbids it when they are.
    EXPECT_EQ(RowWith(Rows, QStringLiteral("Leader Total")) != nullptr,
              !S->LeadingCounselEventsAndFASAndDisbsAndEscapedAndTravelNet().IsZero());
}

// Two descriptions are involved: the tally's own, which heads its event rows, and the plan's for
// the solicitor, which heads the row of escaped work. Each has RTF's special characters and must
// come out as typed.
TEST_F(CCFSPlan, TallyDescriptionsReadVerbatim)
{
    TPart* P = EventsPart(cppPreCasePlan, 1);
    Hearing(P, QStringLiteral("IRH"), true, false, true);
    Plan->SetSolicitorEventsDescription(QStringLiteral("Sol {x}\\"));
    auto J = Form<TJunior>();
    Feed(*J);
    TCasePlanSchedules* S = Plan->Schedules();
    ASSERT_FALSE(S->SolicitorEvents().empty());
    // Changed after Feed, which builds the tallies, and before Write, so the form prints this text
    // and not the one it was built with.
    S->SolicitorEvents()[0]->SetDescription(QStringLiteral("Rate {1}\\"));
    const TRTFDocument Doc = Write(*J);
    ExpectSoundRtf("escaped");
    const QList<TRTFRow> Rows = RowsBetween(Doc, QStringLiteral("I. Costs Summary"), nullptr);
    // Found by the text as read back from the RTF, so a brace or backslash written unescaped would
    // be taken as markup and the row would not match.
    EXPECT_NE(RowWith(Rows, QStringLiteral("Rate {1}\\ Full Events")), nullptr);
    EXPECT_NE(RowWith(Rows, QStringLiteral("Sol {x}\\ Escaped hourly rate work (Section F)")), nullptr);
}

} // namespace
