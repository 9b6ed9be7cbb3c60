// The one-counsel events case plans (May 2013 v2, April 2014 v3) and the
// solicitor-advocate plans built on them (v1, v2): what each installs and
// marks, the order of the document with its optional forms, the footer
// rule, the sections' columns and filters, Forms L and M, and every text of
// the case read back verbatim.

#include "legalaid/eventplans/tests/eventplancase.h"

#include "core/calc/fas.h"
#include "core/casefile/file.h"
#include "export/model/exportingschitem.h"
#include "legalaid/eventplans/caseplaneventsonecounselv3template.h"
#include "legalaid/eventplans/caseplaneventssoladvv1template.h"
#include "legalaid/eventplans/caseplaneventssoladvv2template.h"
#include "legalaid/eventplans/caseplaneventsvhccv2template.h"

#include <gtest/gtest.h>

namespace {

using kr::test::RowWith;
using kr::test::TRTFDocument;
using kr::test::TRTFRow;

// Exports a test case plan through four related forms, reads the RTF back as rows, paragraphs and
// plain text, and compares that with the plan's own schedules. These values pick the form under
// test: the fixture's Form makes the template, Export fills the schedules and writes the document,
// and the expectations follow. IsSolAdv and IsApril2014 then choose the wording and layout
// expected of each form. The plan and its parts are shared state, so a loop that builds several
// cases clears the parts and sets the plan type again before it exports.
enum TForm { V2, V3, SolAdv1, SolAdv2 };
// The loops over every form run through this array, so a new TForm value must be added here as
// well as to the switches in FormName and Form. Some tests list their forms by hand in a case
// table and need a row of their own.
const TForm Forms[] = {V2, V3, SolAdv1, SolAdv2};
// The text goes into failure messages, where the loops would otherwise not tell which form failed.
// The empty string after the switch is reached just for a value outside the enum, and keeps the
// std::string built from the result valid.
const char* FormName(TForm F)
{
    switch (F) {
    case V2: return "one counsel v2";
    case V3: return "one counsel v3";
    case SolAdv1: return "solicitor advocate v1";
    case SolAdv2: return "solicitor advocate v2";
    }
    return "";
}
// Decides the expectations that follow the advocate wording: "Advocacy Events" in the costs
// summary, Form M, the kept advocacy-scheme flag, and a typed footer being replaced.
bool IsSolAdv(TForm F) { return F == SolAdv1 || F == SolAdv2; }
// The forms on the April 2014 layout.
bool IsApril2014(TForm F) { return F == V3 || F == SolAdv2; }

struct OneCounselPlans : kr::test::EventPlanCase
{
    // Makes a new template on each call and hands it to the caller, so no footer text or changed
    // flag carries over from one round to the next. The plan it exports is the fixture's and does
    // carry over.
    std::unique_ptr<TExportingTemplate> Form(TForm F)
    {
        switch (F) {
        case V2: return MakeTemplate<TCasePlanEventsVHCCv2Template>();
        case V3: return MakeTemplate<TCasePlanEventsOneCounselv3Template>();
        case SolAdv1: return MakeTemplate<TCasePlanEventsSolAdvv1Template>();
        case SolAdv2: return MakeTemplate<TCasePlanEventsSolAdvv2Template>();
        }
        return nullptr;
    }
    // A hearing whose advocacy-scheme claim is on, costing Cost.
    TProceduralStep* FASHearing(TPart* P, const QString& Brief, const char* Cost, const char* Date = "12/3/2019")
    {
        // A care case: the scheme pays for its hearings.
        P->SetNatureOfProceedings(cnpCare2010);
        // The first flag gives the solicitor's attendance and the third counsel's, as the Form L
        // test shows with "Solicitor", "Counsel" and "Both". So this is a solicitor-only hearing.
        // The nature of proceedings set above belongs to the part, so it applies to the part's
        // other hearings too.
        TProceduralStep* St = Hearing(P, Brief, true, false, false, Date);
        St->FAS()->SetFASEnabled(true);
        St->FAS()->SetCost(Money(Cost));
        return St;
    }
    // Keeps the rows' order, so comparing the result with an expected list finds a missing, an
    // extra and a misplaced row in one check.
    static QStringList Labels(const QList<TRTFRow>& Rows)
    {
        QStringList Out;
        for (const TRTFRow& R : Rows)
            Out << Label(R);
        return Out;
    }
    // Reads the first section alone, which is enough as the document is expected to be one
    // section. With no section, value(0) gives an empty one and the list comes back empty. The
    // loop takes Footer directly from that temporary, which keeps it alive until the loop ends.
    static QStringList FooterTexts(const TRTFDocument& Doc)
    {
        QStringList Out;
        for (const auto& P : Doc.Sections.value(0).Footer)
            Out << P.Text();
        return Out;
    }
};

// Crosses the four forms with eight kinds of plan. Each form is made by its class name, not
// through Form, so the registered name, the class it yields and its base are checked together.
TEST_F(OneCounselPlans, EachIsMadeByNameAndMarksThePlanForEveryKindOfPlan)
{
    const TEventsCasePlanType Types[] = {ecpUnknown,         ecpSingleCounsel,     ecpLeaderJunior,
                                         ecpTwoJunior,       ecpLeaderSolicitor,   ecpSeniorJunior,
                                         ecpSolicitorAdvocate, ecpSolicitorAdvocateFAS};
    struct Case
    {
        TForm Form;
        const char* Class;
        // The immediate base, compared by address with the class's static record. It pins each
        // advocate form to its one-counsel counterpart: v1 on the May 2013 form, v2 on the April
        // 2014 one.
        const TkrClassInfo* Base;
    } Cases[] = {
        {V2, "TCasePlanEventsVHCCv2Template", &TCasePlanTemplate::StaticClass()},
        {V3, "TCasePlanEventsOneCounselv3Template", &TCasePlanTemplate::StaticClass()},
        {SolAdv1, "TCasePlanEventsSolAdvv1Template", &TCasePlanEventsVHCCv2Template::StaticClass()},
        {SolAdv2, "TCasePlanEventsSolAdvv2Template", &TCasePlanEventsOneCounselv3Template::StaticClass()},
    };
    // Registration comes before the loop because CreateTemplate is given nothing but a class name
    // to find the form by.
    kr::RegisterEventPlanClasses();
    for (const Case& C : Cases) {
        TExportingTemplateArgs Args;
        Args.TemplateName = QStringLiteral("Plan");
        Args.Group = QStringLiteral("Legal Aid Case Plans");
        Args.Location = Dir.path();
        auto Made = kr::CreateTemplate(QString::fromLatin1(C.Class), Args);
        ASSERT_NE(Made, nullptr) << C.Class;
        EXPECT_EQ(Made->ClassName(), QString::fromLatin1(C.Class));
        EXPECT_EQ(Made->ClassType().Base, C.Base) << C.Class;
        for (TEventsCasePlanType Type : Types) {
            Plan->SetEventsCasePlanType(Type);
            // These five flags are raised before each call so that a false afterwards shows the
            // form cleared it. Were they left as the last round ended, a form that did nothing to
            // them could pass.
            Plan->SetIsLeadingCounselEventsTemplate(true);
            Plan->SetWantFAS(true);
            Plan->SetWantDetailedFAS(true);
            Plan->SetIsCCFSEventsTemplate(true);
            Plan->SetIsSingleAdvocateEventsTemplate(true);
            Made->SetTemplateVariables(Plan);
            const std::string Where = std::string(C.Class) + ", type " + std::to_string(int(Type));
            EXPECT_TRUE(Plan->IsEventsTemplate()) << Where;
            EXPECT_FALSE(Plan->IsLeadingCounselEventsTemplate()) << Where;
            // The scheme flag survives where both conditions hold. SolAdv1 with
            // ecpSolicitorAdvocateFAS expects true, SolAdv1 with ecpSolicitorAdvocate expects
            // false, and V2 expects false for both.
            EXPECT_EQ(Plan->WantFAS(), IsSolAdv(C.Form) && Type == ecpSolicitorAdvocateFAS) << Where;
            EXPECT_FALSE(Plan->WantDetailedFAS() || Plan->IsCCFSEventsTemplate()
                         || Plan->IsSingleAdvocateEventsTemplate())
                << Where;
        }
    }
}

// Exports 24 documents, four forms by six cases, and derives from each case's switches which of
// the optional forms K, L and M must appear.
TEST_F(OneCounselPlans, TheDocumentIsOneSectionInItsOrderWithFormsKLAndMOnlyOnTheirConditions)
{
    struct Case
    {
        const char* Name;
        bool GraduatedCounsel, PreviousSolicitor, FASHearings;
        TEventsCasePlanType Type;
    } Cases[] = {
        {"plain", false, false, false, ecpSingleCounsel},
        {"graduated counsel", true, false, false, ecpSingleCounsel},
        {"previous solicitor", false, true, false, ecpSingleCounsel},
        {"advocacy scheme", false, false, true, ecpSolicitorAdvocateFAS},
        {"advocacy scheme not wanted", false, false, true, ecpSolicitorAdvocate},
        {"all three", true, true, true, ecpSolicitorAdvocateFAS},
    };
    for (TForm F : Forms) {
        for (const Case& C : Cases) {
            // The plan outlives each round, so the last case's parts must go first; a
            // previous-solicitor part left behind would bring Form L into a case that expects
            // none.
            ClearParts();
            Plan->SetEventsCasePlanType(C.Type);
            TPart* P = EventsPart(cppPreCasePlan, 1);
            TProceduralStep* St = Hearing(P, QStringLiteral("IRH"), true, false, true);
            // Form K needs counsel's graduated fee: the hearing is marked for it and given a fee
            // of 250 with 50 VAT to list.
            if (C.GraduatedCounsel) {
                St->SetCounselFGF(true);
                Disb(St, QStringLiteral("Brief"), "250", "50", 0);
            }
            if (C.FASHearings)
                FASHearing(P, QStringLiteral("FAS hearing"), "200");
            if (C.PreviousSolicitor)
                Hearing(AddPart(cppEventsPrevSol, 2, QStringLiteral("Old Firm LLP")), QStringLiteral("Earlier"), true,
                        false, true);
            auto T = Form(F);
            const TRTFDocument Doc = Export(*T);
            const std::string Where = std::string(FormName(F)) + ", " + C.Name;
            ExpectSound(Doc, Where);
            // Each optional form adds two page breaks, one for the blank page and one for the
            // form. "All three" on an advocate form expects 5 + 2 * 3 = 11; on a one-counsel form
            // M is false, so it expects 5 + 2 * 2 = 9. A plain case expects 5.
            const bool K = C.GraduatedCounsel, L = C.PreviousSolicitor;
            // Form M takes three things at once: an advocate form, a hearing claimed under the
            // scheme, and a plan of the advocacy-scheme type. "Advocacy scheme not wanted" has the
            // hearing but the wrong type, so M is false for all four forms.
            const bool M = IsSolAdv(F) && C.FASHearings && C.Type == ecpSolicitorAdvocateFAS;
            // The schedules are asked after the export, and must agree with the document about
            // which forms are due. HasEventsFAS depends on the form as well as the hearings: the
            // same scheme hearing exported by V2 expects false.
            EXPECT_EQ(Plan->Schedules()->HasCounselFGFEvents(), K) << Where;
            EXPECT_EQ(Plan->Schedules()->HasPRevSolEvents(), L) << Where;
            EXPECT_EQ(Plan->Schedules()->HasEventsFAS(), M) << Where;
            QStringList InOrder{"Public Law Children Act", "CASE INFORMATION", "A. Brief Summary of Case",
                                "Estimated Pre-Contract Costs", "B. Objectives", "C. Case Analysis",
                                "D. Funding Code Assessment", "E. Case Theory", "F. Chronological Schedule of Events",
                                "G. Expert Fees", "H. Disbursements", "I. Costs Summary",
                                "J. Case Management Information"};
            if (K)
                InOrder << "THIS PAGE HAS INTENTIONALLY BEEN LEFT BLANK" << "FORM K.";
            if (L)
                InOrder << "THIS PAGE HAS INTENTIONALLY BEEN LEFT BLANK" << "FORM L.";
            if (M)
                InOrder << "THIS PAGE HAS INTENTIONALLY BEEN LEFT BLANK" << "FORM M.";
            // Each search starts just past the start of the last piece found, which proves order
            // as well as presence. That also makes the repeated blank-page text work: with K and L
            // both due, the second one has to be found after "FORM K.". A piece that is missing
            // leaves At alone, so the later pieces are still checked.
            qsizetype At = 0;
            for (const QString& Piece : InOrder) {
                const qsizetype Found = Doc.Text.indexOf(Piece, At);
                EXPECT_GE(Found, 0) << Where << ": " << Piece.toStdString();
                if (Found >= 0)
                    At = Found + 1;
            }
            // The ordered search looks for nothing but the pieces that are due, so these checks
            // are what catch an optional form printed when its condition is false.
            EXPECT_EQ(Doc.Text.contains(QStringLiteral("FORM K.")), K) << Where;
            EXPECT_EQ(Doc.Text.contains(QStringLiteral("FORM L.")), L) << Where;
            EXPECT_EQ(Doc.Text.contains(QStringLiteral("FORM M.")), M) << Where;
            EXPECT_EQ(Doc.Text.contains(QStringLiteral("Total of Form M")), M) << Where;
            // After A, then F, G, H and I; each optional form two more.
            EXPECT_EQ(Doc.PageBreaks, 5 + 2 * (int(K) + int(L) + int(M))) << Where;
            // Form M ends the document.
            const QList<TRTFRow> Rows = Doc.Rows();
            // Rows.last() below needs at least one row, hence an assertion that ends the test and
            // not an expectation.
            ASSERT_FALSE(Rows.isEmpty());
            if (M)
                EXPECT_TRUE(Label(Rows.last()).startsWith(QStringLiteral("Total"))) << Where;
        }
    }
}

TEST_F(OneCounselPlans, ATypedFooterIsKeptByTheOneCounselFormsAndReplacedByTheAdvocateForms)
{
    struct Case
    {
        TForm Form;
        // Compared with startsWith, so the text that follows the title is left open, but the tabs
        // and runs of spaces written here must match exactly.
        const char* Title; // the first paragraph's opening
        bool Page;
    } Cases[] = {
        {V2, "VHCC - Events Model Case Plan - 1 Counsel (South Tyneside) May 2013 v2", false},
        {V3, "1st April 2014\tVHCC \u2013 Care Case Fee Scheme \u2013 1 Counsel Case Plan (South Tyneside) April 2014 v3    ",
         true},
        {SolAdv1, "7th October 2013   VHCC - Events Model Case Plan - Solicitor Advocate (South Tyneside) October 2013 v1",
         false},
        {SolAdv2,
         "1st April 2014\t VHCC \u2013 Care Case Fee Scheme \u2013 Solicitor Advocate Case Plan (South Tyneside) April 2014 "
         "v2  ",
         true},
    };
    AddPart(cppPreCasePlan, 1);
    // Braces delimit groups in RTF, so a file name holding them shows whether the footer escapes
    // it: unescaped, they would vanish from the text read back.
    Cur.MyFile()->SetFilename(Dir.filePath(QStringLiteral("Smith {v2}.kvl")));
    for (const Case& C : Cases) {
        // Each form is exported twice, with no footer typed and with one. The typed text is itself
        // RTF, and its closing \par ends the paragraph, so it reads back as "Typed footer".
        for (const QString& Typed : {QString(), QStringLiteral("Typed footer\\par")}) {
            auto T = Form(C.Form);
            T->SetFooterText(Typed);
            // Taken after SetFooterText and before the export, so the comparison below isolates
            // the export: writing the built-in footer must leave both the template's own text and
            // its changed flag as they were.
            const bool Changed = T->HasChanged();
            const TRTFDocument Doc = Export(*T);
            const std::string Where = std::string(FormName(C.Form)) + (Typed.isEmpty() ? ", none typed" : ", typed");
            const QStringList Footer = FooterTexts(Doc);
            EXPECT_EQ(T->FooterText(), Typed) << Where;
            EXPECT_EQ(T->HasChanged(), Changed) << Where;
            // Of the eight rounds two come here, V2 and V3 with typed text, and expect that single
            // paragraph. The other six expect the two built-in paragraphs, the advocate forms even
            // when a footer was typed.
            if (!Typed.isEmpty() && !IsSolAdv(C.Form)) {
                EXPECT_EQ(Footer, QStringList{"Typed footer"}) << Where;
                continue;
            }
            ASSERT_EQ(Footer.size(), 2) << Where;
            // The April 2014 titles hold en dashes, which take several bytes in UTF-8; reading
            // them as Latin-1 would give other characters and the match would fail.
            EXPECT_TRUE(Footer[0].startsWith(QString::fromUtf8(C.Title))) << Where << Footer[0].toStdString();
            EXPECT_EQ(Doc.Sections[0].Footer[0].PageNumber, C.Page) << Where;
            EXPECT_EQ(Doc.Sections[0].Footer[0].Runs.value(0).FontSize, 18) << Where;
            // The built-in footer's second paragraph closes with the file's name without its .kvl
            // extension, followed by a bracket.
            EXPECT_TRUE(Footer[1].endsWith(QStringLiteral("Smith {v2})"))) << Where << Footer[1].toStdString();
        }
    }
}

// ---- Section I -----------------------------------------------------------------------------------

TEST_F(OneCounselPlans, TheCostsSummaryListsEachFormsKindsOfEventWithFirstTallyAndUpliftRows)
{
    // The two extremes of the summary: no events and no uplift, then a hearing by solicitor and
    // junior with both uplifts on.
    struct Case
    {
        const char* Name;
        bool Hearing;
        bool Uplift;
    } Cases[] = {{"no events", false, false}, {"a hearing with both uplifts", true, true}};
    for (TForm F : Forms) {
        for (const Case& C : Cases) {
            ClearParts();
            Plan->SetSolicitorEventsUplift(C.Uplift);
            Plan->SetJuniorCounselEventsUplift(C.Uplift);
            TPart* P = EventsPart(cppPreCasePlan, 1);
            if (C.Hearing)
                Hearing(P, QStringLiteral("IRH"), true, false, true);
            else
                AddPart(cppPreCasePlan, 1);
            auto T = Form(F);
            const TRTFDocument Doc = Export(*T);
            const std::string Where = std::string(FormName(F)) + ", " + C.Name;
            TCasePlanSchedules* S = Plan->Schedules();
            // Both lists must hold an entry even when the case has no events, since the tally rows
            // take their wording from the first one. The assertions also guard the at(0) calls
            // that follow.
            ASSERT_FALSE(S->SolicitorEvents().empty()) << Where;
            ASSERT_FALSE(S->JuniorEvents().empty()) << Where;
            const QString Sol = S->SolicitorEvents().at(0)->Description();
            const QString Jun = S->JuniorEvents().at(0)->Description();
            const QList<TRTFRow> I =
                RowsBetween(Doc.Rows(), QStringLiteral("I. Costs Summary"), QStringLiteral("J. Case Management"));
            // Built up in printed order. With the hearing and uplifts SolAdv1 expects eleven
            // labels; with no events it expects eight, while the other forms expect nine, as they
            // keep the solicitor's first tally row.
            QStringList Expected{"TYPE OF COSTS", "Profit Costs"};
            // SolAdv1 is the one form that leaves out the solicitor's first tally row when there
            // are no events. The junior's row is expected from all four either way.
            const bool FirstRow = C.Hearing || F != SolAdv1;
            if (FirstRow)
                Expected << (IsSolAdv(F) ? "Number of " + Sol + " Advocacy Events" : "Number of " + Sol + " Events");
            if (C.Uplift)
                Expected << "Uplift @ 5%";
            Expected << "Junior" << "Number of " + Jun + " Events";
            if (C.Uplift)
                Expected << "Uplift @ 5%";
            // The empty string at the end stands for a closing row without a label, which lies
            // between "Total Costs" and section J and so falls inside the range compared.
            Expected << (IsApril2014(F) ? "Experts + Disbursements" : "Disbursements")
                     << "Total of Forms K and L (if required)" << "Total Costs" << QString();
            EXPECT_EQ(Labels(I), Expected) << Where;
            const TRTFRow* First = RowWith(I, QStringLiteral("Number of ") + Jun);
            ASSERT_NE(First, nullptr) << Where;
            EXPECT_EQ(First->Edges(), (QList<int>{4140, 5560, 8100, 10000})) << Where;
            const TCasePlanEventItem* Item = S->JuniorEvents().at(0)->Event();
            // mid(1) drops the label cell, leaving the number of events, the rate and the net
            // amount as the schedule itself formats them.
            EXPECT_EQ(First->Texts().mid(1), (QStringList{Item->TotalItemsStr(), Item->RateStr(), Item->NetAmountStr()}))
                << Where;
            if (C.Uplift) {
                // Two rows carry this label, the solicitor's first and the junior's after it. The
                // row looked at here is compared with the solicitor's figure.
                const TRTFRow* Uplift = RowWith(I, QStringLiteral("Uplift @ 5%"));
                ASSERT_NE(Uplift, nullptr) << Where;
                // A zero uplift would make the next comparison prove little, so the case is first
                // shown to have produced an amount.
                EXPECT_FALSE(S->SolicitorUplift().IsZero()) << Where;
                EXPECT_EQ(Uplift->Texts().value(3), S->SolicitorUpliftStr()) << Where;
            }
            const TRTFRow* Costs = RowWith(I, QStringLiteral("Total Costs"));
            ASSERT_NE(Costs, nullptr) << Where;
            EXPECT_EQ(Costs->Edges(), (QList<int>{8100, 10000})) << Where;
            EXPECT_EQ(Costs->Texts().value(1), S->TotalEventsAmountStrEx()) << Where;
        }
    }
}

// Gives the solicitor one hearing of each kind, attended alone, with counsel and not attended, and
// checks which of them earn a tally row. An advocate form expects three rows under "Profit Costs";
// V2 expects two, with none for events with counsel.
TEST_F(OneCounselPlans, TheAdvocateFormsListTheAdvocatesOwnKindsAndASecondTallyOnlyWithEvents)
{
    // A second solicitor rate that no hearing below is given. The expected labels have no row for
    // "Higher", so a rate without events must not add one.
    TEventRate* Second = Plan->AddEventRate(ertSolicitor, true);
    Second->SetDescription(QStringLiteral("Higher"));
    Second->SetEvent(Money("150"));
    // The first rate gets its own amounts for the two special kinds of event, set apart from the
    // ordinary event rate.
    Plan->SolicitorEventRate(0)->SetNoAttendance(Money("40"));
    Plan->SolicitorEventRate(0)->SetEventWithCounsel(Money("60"));
    TPart* P = EventsPart(cppPreCasePlan, 1);
    Hearing(P, QStringLiteral("IRH"), true, false, true);
    TProceduralStep* With = Hearing(P, QStringLiteral("With counsel"), true, false, true);
    Events(With)->Solicitor()->SetEventType(etWithCounsel);
    TProceduralStep* Missed = Hearing(P, QStringLiteral("Missed"), true, false, false);
    Events(Missed)->Solicitor()->SetEventType(etNoAttendance);
    for (TForm F : {V2, SolAdv1, SolAdv2}) {
        auto T = Form(F);
        // Set after the template is made but before the export, which is when the plan's type
        // counts. This is the plain advocate type, so the scheme's claims stay out of the tallies.
        Plan->SetEventsCasePlanType(ecpSolicitorAdvocate);
        const TRTFDocument Doc = Export(*T);
        const QString Sol = Plan->Schedules()->SolicitorEvents().at(0)->Description();
        // Bounded by the heading row and the junior's part, neither of which is included, so the
        // list begins with "Profit Costs".
        const QList<TRTFRow> I = RowsBetween(Doc.Rows(), QStringLiteral("TYPE OF COSTS"), QStringLiteral("Junior"));
        const QStringList Expected =
            IsSolAdv(F) ? QStringList{"Profit Costs", "Number of " + Sol + " Advocacy Events",
                                      "Number of " + Sol + " Events With Counsel", Sol + " Non-attendance Events"}
                        : QStringList{"Profit Costs", "Number of " + Sol + " Events", Sol + " Non-attendance Events"};
        EXPECT_EQ(Labels(I), Expected) << FormName(F);
    }
}

// ---- Sections F, G and H -------------------------------------------------------------------------

TEST_F(OneCounselPlans, TheScheduleMarksEachAdvocateByThePartsKindAndAPreAgreedLineYes)
{
    TPart* Past = EventsPart(cppPreCasePlan, 1);
    TProceduralStep* Agreed = Hearing(Past, QStringLiteral("IRH"), true, false, true);
    Agreed->SetPreAgreed(true);
    // A future part puts its events under the anticipated columns, while the earlier part's go
    // under the actual ones; the two hearings below differ in this way.
    TPart* Ahead = EventsPart(cppPostCasePlanFuture, 2);
    Hearing(Ahead, QStringLiteral("Final"), true, false, false, "12/9/2019");
    // One form from each layout, May 2013 and April 2014, one of them an advocate form: the
    // schedule is expected to be the same in both.
    for (TForm F : {V2, SolAdv2}) {
        auto T = Form(F);
        const TRTFDocument Doc = Export(*T);
        const QList<TRTFRow> Rows = Doc.Rows();
        struct Case
        {
            const char* Line;
            QStringList Cells; // solicitor then junior, anticipated then actual; pre-agreed
        } Cases[] = {
            {"IRH", {"", "E", "", "JJ", "Yes"}},
            {"Final", {"E", "", "", "", ""}},
        };
        for (const Case& C : Cases) {
            const TRTFRow* R = RowWith(Rows, QString::fromLatin1(C.Line));
            ASSERT_NE(R, nullptr) << C.Line;
            EXPECT_EQ(R->Edges(), (QList<int>{1250, 4200, 5600, 6800, 8200, 9400, 10500})) << C.Line;
            // mid(2) skips the date and the event. For "IRH" that leaves the solicitor's E under
            // actual, the junior's JJ under actual, and "Yes" because the step was set as
            // pre-agreed.
            EXPECT_EQ(R->Texts().mid(2), C.Cells) << FormName(F) << C.Line;
            EXPECT_EQ(R->Cells[6].Paras[0].Align, 'r');
        }
        const TRTFRow* Head = RowWith(Rows, QStringLiteral("Pre-Agreed?"));
        ASSERT_NE(Head, nullptr);
        // Five headings stand over seven columns: Solicitor and Junior each span an anticipated
        // and an actual column, which the next heading row names.
        EXPECT_EQ(Head->Texts(), (QStringList{"Date", "Event", "Solicitor", "Junior", "Pre-Agreed?"}));
        // The date heading starts a vertical merge, so it runs down through both heading rows.
        EXPECT_EQ(Head->Cells[0].VMerge, 'f');
        const QList<TRTFRow> Body = RowsBetween(Rows, QStringLiteral("Anticipated"), QStringLiteral("Totals"));
        // The two hearings are padded with 34 blank rows to make a schedule of 36.
        EXPECT_EQ(Body.size(), 36) << FormName(F);
        EXPECT_EQ(BlankRows(Body), 34) << FormName(F);
        const TRTFRow* Totals = RowWith(Rows, QStringLiteral("Totals"));
        ASSERT_NE(Totals, nullptr);
        // Each total spans its pair of columns. The solicitor's cell runs from 4200 to 6800, over
        // the two columns that end at 5600 and 6800 in a line row, and the junior's from 6800 to
        // 9400.
        EXPECT_EQ(Totals->Edges(), (QList<int>{4200, 6800, 9400, 10500}));
        EXPECT_EQ(Totals->Texts().mid(1, 2),
                  (QStringList{QString::number(Plan->Schedules()->TotalSolicitorAttendanceEvents()),
                               QString::number(Plan->Schedules()->TotalCounselJuniorOverallEvents())}));
    }
}

TEST_F(OneCounselPlans, TheSchedulesLastRowsTotalsAndNoteKeepTogether)
{
    // Blank rows end a short schedule; lines end a long one.
    for (int Count : {3, 40}) {
        // Three hearings leave most of the 36 rows blank, while 40 go past them, so the rows next
        // to the totals are of a different sort in each round. The part is built once per count
        // and exported by every form.
        HearingsInOnePart(Count);
        for (TForm F : Forms) {
            // The expectations are made inside a shared helper, so without the trace a failure
            // there would not say which form or count it came from.
            SCOPED_TRACE(std::string(FormName(F)) + ", " + std::to_string(Count) + " lines");
            auto T = Form(F);
            EXPECT_TRUE(ExpectLastRowsKeptWithTotals(Export(*T), 1)
                            .startsWith(QStringLiteral("Please indicate in the right-hand column")));
        }
    }
}

// Sets up one item for each of the four lists, experts and other disbursements with and without
// VAT, plus a counsel's fee that belongs in none of them.
TEST_F(OneCounselPlans, ExpertsAndDisbursementsAreSplitByVatRateWithoutCounselFees)
{
    TProceduralStep* St = Hearing(EventsPart(cppPreCasePlan, 1), QStringLiteral("IRH"), true, false, true);
    // Two things place an item. SetExpertFees sends it to section G rather than H, and its VAT
    // decides the list within the section: 200 puts the psychologist under "subject to VAT", 0
    // puts the overseas expert under "not subject".
    Disb(St, QStringLiteral("Psychologist {a}"), "1000", "200")->SetExpertFees(true);
    Disb(St, QStringLiteral("Overseas expert"), "500", "0")->SetExpertFees(true);
    Disb(St, QStringLiteral("Court fee"), "100", "0");
    Disb(St, QStringLiteral("Copying"), "50", "10");
    St->SetCounselFGF(true);
    Disb(St, QStringLiteral("Counsel's brief"), "250", "50", 0);
    struct Case
    {
        TForm Form;
        // Column edges go with the layout: V2 and SolAdv1 share one set, V3 and SolAdv2 the other.
        // Expert lines have four cells and disbursement lines three.
        QList<int> ExpertEdges, DisbEdges;
        const char* SecondExpertHead;
    } Cases[] = {
        {V2, {6600, 8000, 9400, 10500}, {6600, 9400, 10500}, "Experts' Fees not subject to VAT"},
        {V3, {7200, 8400, 9600, 10500}, {8400, 9600, 10500}, "Expert Fees not subject to VAT"},
        {SolAdv1, {6600, 8000, 9400, 10500}, {6600, 9400, 10500}, "Experts' Fees not subject to VAT"},
        {SolAdv2, {7200, 8400, 9600, 10500}, {8400, 9600, 10500}, "Expert Fees not subject to VAT"},
    };
    for (const Case& C : Cases) {
        auto T = Form(C.Form);
        const TRTFDocument Doc = Export(*T);
        const std::string Where = FormName(C.Form);
        ExpectSound(Doc, Where);
        const QList<TRTFRow> Rows = Doc.Rows();
        const QList<TRTFRow> G = RowsBetween(Rows, QStringLiteral("G. Expert Fees"), QStringLiteral("H. Disbursements"));
        const QList<TRTFRow> H = RowsBetween(Rows, QStringLiteral("H. Disbursements"), QStringLiteral("I. Costs"));
        // "Experts' Fees subject to VAT" is not contained in "Experts' Fees not subject to VAT",
        // so the first heading cannot be mistaken for the second. The taxed list ends at "Sub
        // Total" and the untaxed one at "Total".
        const QList<TRTFRow> GTaxed = RowsBetween(G, QStringLiteral("Experts' Fees subject to VAT"), QStringLiteral("Sub Total"));
        const QList<TRTFRow> GFree = RowsBetween(G, QString::fromLatin1(C.SecondExpertHead), QStringLiteral("Total"));
        const QList<TRTFRow> HTaxed = RowsBetween(H, QStringLiteral("Disbursements subject to VAT"), QStringLiteral("Sub Total"));
        const QList<TRTFRow> HFree = RowsBetween(H, QStringLiteral("Disbursements not subject to VAT"), QStringLiteral("Total"));
        // Holds pointers to this round's row lists and to the case's edges, so a Listing is valid
        // within the current pass of the loop and no longer.
        struct Listing
        {
            const QList<TRTFRow>* Rows;
            const char* Line;
            const QList<int>* Edges;
        } Listings[] = {{&GTaxed, "Psychologist {a}", &C.ExpertEdges},
                        {&GFree, "Overseas expert", &C.ExpertEdges},
                        {&HTaxed, "Copying", &C.DisbEdges},
                        {&HFree, "Court fee", &C.DisbEdges}};
        for (const Listing& L : Listings) {
            // One item and 13 blank rows make the fixed 14 of each list.
            EXPECT_EQ(L.Rows->size(), 14) << Where << L.Line;
            EXPECT_EQ(BlankRows(*L.Rows), 13) << Where << L.Line;
            const TRTFRow* Line = RowWith(*L.Rows, QString::fromLatin1(L.Line));
            ASSERT_NE(Line, nullptr) << Where << L.Line;
            EXPECT_EQ(Line->Edges(), *L.Edges) << Where << L.Line;
            // The last row here is padding, so this checks that blank rows keep the same columns
            // as the lines above them.
            EXPECT_EQ(L.Rows->last().Edges(), *L.Edges) << Where << L.Line;
        }
        // "brief" occurs in the description of counsel's fee and in no other item, so finding it
        // in G or H would mean the fee had been listed twice.
        for (const QList<TRTFRow>* Section : {&G, &H})
            for (const TRTFRow& R : *Section)
                EXPECT_FALSE(R.Text().contains(QStringLiteral("brief"))) << Where;
        TCasePlanSchedules* S = Plan->Schedules();
        const TRTFRow* GSub = RowWith(G, QStringLiteral("Sub Total"));
        const TRTFRow* HSub = RowWith(H, QStringLiteral("Sub Total"));
        ASSERT_TRUE(GSub && HSub) << Where;
        // The expert table has one more column than the disbursements table, so its amount is read
        // one cell further along.
        EXPECT_EQ(GSub->Texts().value(2), S->ExpertEventsSubjectToVatAmountStrEx()) << Where;
        EXPECT_EQ(HSub->Texts().value(1), S->OtherDisbsEventsSubjectToVatAmountStrEx()) << Where;
        // value() gives an empty string for a cell that is not there, so an empty figure from the
        // schedule could match a missing cell. This rules that out.
        EXPECT_FALSE(S->ExpertEventsSubjectToVatAmountStrEx().isEmpty());
        // Counsel's fee is in Form K: one claim and 13 blank rows.
        const QList<TRTFRow> K = RowsBetween(Rows, QStringLiteral("Name and Account No."), QStringLiteral("Total"));
        EXPECT_EQ(K.size(), 14) << Where;
        EXPECT_EQ(BlankRows(K), 13) << Where;
    }
}

// ---- Forms L and M -------------------------------------------------------------------------------

TEST_F(OneCounselPlans, FormLsClaimedKindsJoinWithPlusOrAskToDelete)
{
    // Checks the two wording functions directly, with no document. With nothing ticked the text
    // offers every kind and asks to delete; otherwise the ticked kinds are joined with "plus", so
    // Fixed and Events give "Fixed Fee plus Events claimed". The "}{" in the first row closes a
    // group the caller has opened and opens another for the caller to close, so that text is not
    // balanced RTF on its own.
    struct Case
    {
        bool Profit, Fixed, Events, CounselFAS, CounselEvents;
        const char* Solicitor;
        const char* Counsel;
    } Cases[] = {
        {false, false, false, false, false, "Profit Costs / Fixed Fee / Events Claimed}{\\line \\fs16 Delete as appropriate",
         "FAS / Events / Both Claimed}{\\line \\fs16 Delete as appropriate"},
        {true, false, false, true, false, "Profit Costs claimed \\line", "FAS claimed \\line"},
        {true, true, true, true, true, "Profit Costs plus Fixed Fee plus Events claimed \\line",
         "FAS plus Events claimed \\line"},
        {false, true, true, false, true, "Fixed Fee plus Events claimed \\line", "Events claimed \\line"},
    };
    for (const Case& C : Cases) {
        TCasePlanPart Part;
        // All the flags are set on a new part for each case, so neither its defaults nor the last
        // case affects the wording.
        Part.SetPrevSolProfitCosts(C.Profit);
        Part.SetPrevSolFixedFee(C.Fixed);
        Part.SetPrevSolEvents(C.Events);
        Part.SetPrevSolCounselFAS(C.CounselFAS);
        Part.SetPrevSolCounselEvents(C.CounselEvents);
        EXPECT_EQ(kr::eventplan::SolicitorClaimedKinds(Part), QString::fromLatin1(C.Solicitor));
        EXPECT_EQ(kr::eventplan::CounselClaimedKinds(Part), QString::fromLatin1(C.Counsel));
    }
}

TEST_F(OneCounselPlans, FormLGivesEachPreviousFirmItsBlockAndFiveHearingRows)
{
    EventsPart(cppPreCasePlan, 1);
    // Braces and a backslash in the firm's name would be read as RTF if written as they are; the
    // name must come back whole.
    TPart* First = AddPart(cppEventsPrevSol, 2, QStringLiteral("Old {Firm} \\LLP"));
    // The attendance flags decide the last column: solicitor and counsel together give "Both", and
    // one alone gives "Solicitor" or "Counsel".
    Hearing(First, QStringLiteral("Earlier {h}"), true, false, true);
    Hearing(First, QStringLiteral("Sol only"), true, false, false);
    TPart* Second = AddPart(cppEventsPrevSol, 3, QStringLiteral("Older Firm"));
    Hearing(Second, QStringLiteral("Counsel only"), false, false, true);
    auto T = Form(V3);
    const TRTFDocument Doc = Export(*T);
    ExpectSound(Doc, "form L");
    const QList<TRTFRow> L = RowsBetween(Doc.Rows(), QStringLiteral("FORM L."), QStringLiteral("TOTAL PREVIOUS FIRMS"));
    const TRTFRow* Firm = RowWith(L, QStringLiteral("Old {Firm} \\LLP"));
    ASSERT_NE(Firm, nullptr);
    EXPECT_TRUE(Label(*Firm).startsWith(QStringLiteral("Firm instructed: Old {Firm} \\LLP")));
    EXPECT_NE(RowWith(L, QStringLiteral("Older Firm")), nullptr);
    // No kind is set on either firm: both rows ask to delete, in both blocks.
    EXPECT_EQ(Doc.Text.count(QStringLiteral("Delete as appropriate")), 4);
    struct Case
    {
        const char* Hearing;
        const char* Who;
    } Cases[] = {{"Earlier {h}", "Both"}, {"Sol only", "Solicitor"}, {"Counsel only", "Counsel"}};
    for (const Case& C : Cases) {
        const TRTFRow* R = RowWith(L, QString::fromLatin1(C.Hearing));
        ASSERT_NE(R, nullptr) << C.Hearing;
        EXPECT_EQ(R->Edges(), (QList<int>{1800, 6400, 10000}));
        EXPECT_EQ(R->Texts().value(1), QString::fromLatin1(C.Hearing));
        EXPECT_EQ(R->Texts().value(2), QString::fromLatin1(C.Who));
    }
    // Each firm's hearings table holds five rows.
    const QList<TRTFRow> FirstHearings = RowsBetween(L, QStringLiteral("Solicitor/Counsel/Both"), QStringLiteral("Firm instructed"));
    // The range runs from the first firm's hearings heading to the second firm's "Firm instructed"
    // row. Two hearings and three blank rows make up the five.
    EXPECT_EQ(FirstHearings.size(), 5);
    EXPECT_EQ(BlankRows(FirstHearings), 3);
    const QList<TRTFRow> Rows = Doc.Rows();
    const TRTFRow* Total = RowWith(Rows, QStringLiteral("TOTAL PREVIOUS FIRMS"));
    ASSERT_NE(Total, nullptr);
    EXPECT_EQ(Total->Texts().value(1), Plan->Schedules()->PrevSolEventsAmountStr());
}

TEST_F(OneCounselPlans, FormMMarksEachLineByThePartsKindAndPadsToFourteenRows)
{
    // The part walk alone: every kind but a previous solicitor's lists its
    // lines, a future part's as anticipated.
    struct Kind
    {
        TCPType Type;
        int Listed;
        bool Anticipated;
    } Kinds[] = {{cptPre, 1, false},    {cptPost, 1, false},    {cptFuture, 1, true},
                 {cptCosts, 1, false},  {cptEscaped, 1, false}, {cptPrevSol, 0, false}};
    // Works on bare parts that belong to no plan, which leaves the part's type as the one thing
    // that differs between rounds.
    for (const Kind& K : Kinds) {
        TCasePlanPart Part;
        Part.SetPartType(K.Type);
        // The part's list takes ownership of the item, while the item is given the address of the
        // part; both end together when the round does.
        Part.EventsFAS()->Append(std::make_unique<TCasePlanSchItem>(&Part, 0, Part.EventsFAS(), dtProcSteps));
        const QList<kr::eventplan::TFormMLine> Lines = kr::eventplan::FormMLines(Part);
        // Stops the test before Lines[0] is read from an empty list. A previous solicitor's part
        // expects no lines at all, so its Anticipated value is not looked at.
        ASSERT_EQ(Lines.size(), K.Listed) << int(K.Type);
        if (K.Listed)
            EXPECT_EQ(Lines[0].Anticipated, K.Anticipated) << int(K.Type);
    }

    struct Case
    {
        const char* Name;
        // The future hearing is added to this number. One past hearing gives two lines and 12
        // blanks, making 14; fifteen give sixteen lines, more than the minimum, so no blank row is
        // added and none is cut off.
        int PastHearings;
        int Rows; // heading and line rows between the column titles and the total
        int Blank;
    } Cases[] = {{"one past, one future", 1, 14, 12}, {"sixteen lines", 15, 16, 0}};
    // Set once for all rounds; with any other type the advocate forms would print no Form M to
    // examine.
    Plan->SetEventsCasePlanType(ecpSolicitorAdvocateFAS);
    for (TForm F : {SolAdv1, SolAdv2}) {
        for (const Case& C : Cases) {
            ClearParts();
            TPart* Past = EventsPart(cppPreCasePlan, 1);
            for (int i = 0; i < C.PastHearings; ++i)
                FASHearing(Past, QStringLiteral("Past {%1}").arg(i), "200");
            FASHearing(EventsPart(cppPostCasePlanFuture, 2), QStringLiteral("Future \\hearing"), "300", "12/9/2019");
            auto T = Form(F);
            const TRTFDocument Doc = Export(*T);
            const std::string Where = std::string(FormName(F)) + ", " + C.Name;
            ExpectSound(Doc, Where);
            const QList<TRTFRow> Rows = Doc.Rows();
            const QList<TRTFRow> M = RowsBetween(Rows, QStringLiteral("FORM M."), QStringLiteral("Add to profit costs"));
            // M[0] and M[1] are the rows down to the column titles, and the body starts at the
            // third, so at least two must be there before they are indexed.
            ASSERT_GE(M.size(), 2) << Where;
            EXPECT_EQ(M[1].Texts(), (QStringList{"Date", "Event", "Anticipated", "Actual", "Cost"})) << Where;
            const QList<TRTFRow> Body = M.mid(2);
            EXPECT_EQ(Body.size(), C.Rows) << Where;
            EXPECT_EQ(BlankRows(Body), C.Blank) << Where;
            const TRTFRow* PastLine = RowWith(Body, QStringLiteral("Past {0}"));
            const TRTFRow* FutureLine = RowWith(Body, QStringLiteral("Future \\hearing"));
            ASSERT_TRUE(PastLine && FutureLine) << Where;
            EXPECT_EQ(PastLine->Edges(), (QList<int>{1700, 4000, 6000, 8000, 10000})) << Where;
            // mid(1, 3) takes the event and the two marks. A past hearing has its X under
            // "Actual", and the future one has it under "Anticipated".
            EXPECT_EQ(PastLine->Texts().mid(1, 3), (QStringList{"Past {0}", "", "X"})) << Where;
            EXPECT_EQ(FutureLine->Texts().mid(1, 3), (QStringList{"Future \\hearing", "X", ""})) << Where;
            // Parts count from zero, so PlanPart(1) is the future part, added second, and its
            // scheme hearing is item 0. The cast is not checked at run time and relies on the list
            // holding items of that type.
            EXPECT_EQ(FutureLine->Texts().value(4), static_cast<const TExportingSchItem*>(PlanPart(1)->EventsFAS()->GetItem(0))->LumpSumStr()) << Where;
            EXPECT_FALSE(FutureLine->Texts().value(4).isEmpty()) << Where;
            TCasePlanSchedules* S = Plan->Schedules();
            const TRTFRow* Total = RowWith(Rows, QStringLiteral("Add to profit costs"));
            ASSERT_NE(Total, nullptr) << Where;
            EXPECT_EQ(Total->Texts().value(1), S->EventsFASAmountStr()) << Where;
            const TRTFRow* InSummary = RowWith(Rows, QStringLiteral("Total of Form M"));
            ASSERT_NE(InSummary, nullptr) << Where;
            // The schedules' one figure has to appear in two places, as Form M's own total and in
            // the costs summary.
            EXPECT_EQ(InSummary->Texts().value(1), S->EventsFASAmountStr()) << Where;
            // Shows that the hearings were really costed, as two matching zero amounts would also
            // have passed the checks above.
            EXPECT_FALSE(S->EventsFASAmount().IsZero()) << Where;
        }
    }
}

// ---- Texts of the case ---------------------------------------------------------------------------

TEST_F(OneCounselPlans, EveryTextOfTheCaseReadsVerbatim)
{
    // Each character here means something in RTF: braces form a group and \b turns on bold.
    // Written unescaped they would disappear from the text, so reading them back shows they were
    // escaped.
    const QString Odd = QStringLiteral("{a} \\b");
    // Ends in a backslash, which if unescaped would join with whatever the form writes next and be
    // taken for a control.
    Plan->SetCasePlanVersion(QStringLiteral("v{1}\\"));
    Plan->SetSolicitorEventsDescription(QStringLiteral("Sol ") + Odd);
    Plan->SetJuniorCounselEventsDescription(QStringLiteral("Jun ") + Odd);
    Plan->SolicitorEventRate(0)->SetDescription(QStringLiteral("Band ") + Odd);
    Plan->JuniorEventRate(0)->SetDescription(QStringLiteral("JBand ") + Odd);
    Plan->SetTeamPersonnelInternal(QStringLiteral("A. Partner {AP}"));
    Cur.Bill()->SetNarrative(QStringLiteral("History ") + Odd);
    // Lets the advocate forms print Form M, so that the text of a scheme hearing is covered too.
    Plan->SetEventsCasePlanType(ecpSolicitorAdvocateFAS);
    TPart* P = EventsPart(cppPreCasePlan, 1);
    Hearing(P, QStringLiteral("IRH ") + Odd, true, false, true);
    FASHearing(P, QStringLiteral("FAS ") + Odd, "200");
    for (TForm F : Forms) {
        auto T = Form(F);
        const TRTFDocument Doc = Export(*T);
        const std::string Where = FormName(F);
        ExpectSound(Doc, Where);
        const QList<TRTFRow> Rows = Doc.Rows();
        // The rows below are taken by position, up to Rows[6], so seven must exist.
        ASSERT_GE(Rows.size(), 7);
        EXPECT_EQ(Rows[3].Texts(), (QStringList{"NAME OF CLIENT", "NAME OF FIRM", "YOUR REFERENCE"})) << Where;
        EXPECT_EQ(Rows[5].Texts(), (QStringList{"Legal Aid certificate reference(s)", "Date of VHCC Registration",
                                                "Case Plan version number and date"}))
            << Where;
        // Version and date share one paragraph, and the line break between them reads back as a
        // newline.
        EXPECT_EQ(Rows[6].Cells[2].Paras[0].Text(), QStringLiteral("Version: v{1}\\\nDated: ") + Plan->CasePlanDateStr())
            << Where;
        EXPECT_NE(RowWith(Rows, QStringLiteral("Level of Court: ") + Plan->CourtLevel()), nullptr) << Where;
        struct Text
        {
            QString Held;
        } Texts[] = {{"History " + Odd}, {"IRH " + Odd}, {"A. Partner {AP}"}, {"Number of JBand " + Odd + " Events"},
                     {"Sol " + Odd}, {"Jun " + Odd}};
        for (const Text& X : Texts)
            EXPECT_NE(RowWith(Rows, X.Held), nullptr) << Where << ": " << X.Held.toStdString();
        // The same rate description is worded differently by the two families of form, so the
        // label is built for the form in hand.
        const QString SolLabel =
            IsSolAdv(F) ? "Number of Band " + Odd + " Advocacy Events" : "Number of Band " + Odd + " Events";
        EXPECT_NE(RowWith(Rows, SolLabel), nullptr) << Where;
        const QList<TRTFRow> M = RowsBetween(Rows, QStringLiteral("FORM M."), QStringLiteral("Add to profit costs"));
        // Tested both ways: the scheme hearing must be in Form M of an advocate form and must not
        // be found for a one-counsel form, which prints no Form M.
        EXPECT_EQ(RowWith(M, "FAS " + Odd) != nullptr, IsSolAdv(F)) << Where;
    }
}

} // namespace
