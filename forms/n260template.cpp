/*
 * Writes the N260 statement of costs as RTF, almost wholly as table rows whose cells are given by
 * their right edges. RTFExport drives it: one section holds the court heading and the statement,
 * and a second, when the document asks for it, holds the schedule of work on documents, on turned
 * paper if there are more than four categories. The figures are not worked out here but read from
 * the N260 part and its entries by evaluating token phrases against them. Row letters follow list
 * positions, so the template depends on the schedules keeping the categories in the same order
 * under each heading. RTFExport also stores the document in FDoc, which the category count needs.
 * UnplacedMessage stands apart and words a warning about work that found no heading.
 */
#include "forms/n260template.h"

#include "core/framework/appnames.h"
#include "core/framework/classinfo.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/tokens.h"
#include "export/model/exportingdocument.h"
#include "export/options/breakdownexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/gradedefinitions.h"
#include "forms/n260part.h"
#include "writers/rtfengine.h"

#include <algorithm>

namespace {

// F takes text that already holds RTF markup, such as {\b Total}, and P takes plain text, such as
// names and descriptions from the bill. Passing bill text to F would let a brace or backslash in
// it be read as markup.
TRTFText F(const QString& Rtf) { return TRTFText::Fragment(Rtf); }
TRTFText F(const char* Rtf) { return TRTFText::Fragment(QString::fromUtf8(Rtf)); }
TRTFText P(const QString& Text) { return TRTFText::Plain(Text); }

// Widths here and in the rows below are positions of right edges, not cell widths: after a cell
// ending at 9810, one ending at Full is 1190 wide.
constexpr int32_t RowLeft = 285;
constexpr int32_t Full = 11000;
constexpr int32_t Line = 15;
constexpr int32_t Thick = 30;
constexpr TColor Unshaded = 0xFFFFFF;

using TBorders = TN260::TBorders;
// The sides run left, right, top, bottom, and -1 stands for each side that the name does not
// mention. A cell before a boxed one often carries R, so that the shared edge is given from both
// sides.
constexpr TBorders None{};
constexpr TBorders Box{Line, Line, Line, Line};
constexpr TBorders Box30{Thick, Thick, Thick, Thick};
constexpr TBorders R{-1, Line, -1, -1};
constexpr TBorders R30{-1, Thick, -1, -1};
constexpr TBorders L{Line, -1, -1, -1};
constexpr TBorders LR{Line, Line, -1, -1};
constexpr TBorders LRT{Line, Line, Line, -1};
constexpr TBorders LRB{Line, Line, -1, Line};
constexpr TBorders T{-1, -1, Line, -1};

// Counts from one, so callers with a zero-based index pass i + 1.
QString Letter(int i) { return NumberToLetters(i, true); }

// The section is ended on every path out of the writing, and the paper put
// back where it was swapped.
struct TSectionGuard
{
    TkrRTFEngine* RTF;
    bool Swapped = false;
    ~TSectionGuard()
    {
        if (!RTF)
            return;
        // The section ends while the paper still has its exchanged sizes; width and height are put
        // back after that, ready for whatever follows.
        RTF->EndSection(false);
        if (Swapped) {
            const int32_t W = RTF->PaperWidth();
            RTF->SetPaperWidth(RTF->PaperHeight());
            RTF->SetPaperHeight(W);
        }
    }
};

// Null covers a document without schedules, one without parts and a first part of another kind, so
// callers test only the result.
TN260Part* FirstPart(TBreakdown& Doc)
{
    TBreakdownSchedules* S = Doc.Schedules();
    return S && S->PartCount() > 0 ? dynamic_cast<TN260Part*>(S->Part(0)) : nullptr;
}

TRTFLines NotesOf(const QStringList* Notes)
{
    TRTFLines Out;
    if (Notes)
        for (const QString& N : *Notes)
            Out << P(N);
    return Out;
}

} // namespace

// Layout of the schedule of documents

kr::n260::TScheduleLayout kr::n260::ScheduleLayout(int Categories)
{
    TScheduleLayout Out;
    const int n = std::max(Categories, 4);
    Out.Landscape = Categories > 4;
    Out.Right = n <= 4 ? 11000 : 16300;
    const int32_t A = n <= 4 ? 9000 : 14000;
    const int Pages = (n - 1) / 13 + 1;
    int Extra = 0;
    for (int j = 1; j <= Pages; ++j) {
        TSchedulePage Page;
        Page.Columns = n / Pages + ((n % Pages) >= j ? 1 : 0);
        const int k = Page.Columns;
        // Ten or more columns no longer fit at 1000 each and share the width: 13 columns get 14000
        // / 18 = 777.
        Page.ColumnWidth = k > 9 ? A / (k + 5) : 1000;
        // The description takes what the columns leave, so the last column ends at about the same
        // place however many there are. Four columns give 9000 - 4000 + 1000 = 6000 and end at
        // 10000; 13 give 14000 - 10101 + 1000 = 4899 and end at 15000. The total fills the rest up
        // to Right.
        Page.DescriptionRight = A - Page.ColumnWidth * k + 1000;
        Page.FirstColumn = (j - 1) * k + Extra + 1;
        if ((n % Pages) >= j)
            ++Extra;
        Out.Pages.push_back(Page);
    }
    return Out;
}

// An empty result means that nothing was left out, so there is nothing to show. Otherwise a
// sentence with the overall count and amount is followed by one line per distinct reason, in the
// order in which the reasons first occur.
QString kr::n260::UnplacedMessage(const TBreakdownSchedules& Schedules)
{
    const auto& All = Schedules.Unplaced();
    if (All.empty())
        return {};
    struct TGroup
    {
        QString Reason;
        int Count = 0;
        Currency Amount;
    };
    std::vector<TGroup> Groups;
    for (const TBreakdownUnplaced& U : All) {
        auto It = std::find_if(Groups.begin(), Groups.end(), [&](const TGroup& G) { return G.Reason == U.Reason; });
        if (It == Groups.end()) {
            Groups.push_back({U.Reason, 0, Currency()});
            // Adding to the vector may move its contents, so the iterator is taken afresh before
            // it is used.
            It = Groups.end() - 1;
        }
        ++It->Count;
        It->Amount += U.Amount;
    }
    auto Items = [](int n) { return n == 1 ? QStringLiteral("1 record") : QStringLiteral("%1 records").arg(n); };
    auto Money = [](Currency V) { return QStringLiteral("\u00A3") + V.ToFixedText(2); };
    QString Text = QStringLiteral("The N260 cannot place %1 of work amounting to %2, which the statement does "
                                  "not claim:")
                       .arg(Items(static_cast<int>(All.size())), Money(Schedules.UnplacedAmount()));
    for (const TGroup& G : Groups)
        Text += QStringLiteral("\n- %1: %2, %3").arg(G.Reason, Items(G.Count), Money(G.Amount));
    return Text;
}

// TN260

const TkrClassInfo& TN260::StaticClass()
{
    static const TkrClassInfo Info{"TN260", &TBreakdownCommonTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TN260::ClassType() const { return StaticClass(); }

TN260::TN260(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
             bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate, TGridObject* aParent)
    : TBreakdownCommonTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate,
                               aParent)
{
    SetIsForm(true);
    SetIsColumnedBill(false);
    FDocTypes = ExportDocumentBit(edBreakdown);
    SetISCLS(false);
    SetISIP(true);
}

// Repeats three of the constructor's settings after the base class has applied its defaults, so
// that those defaults cannot undo them.
void TN260::DefaultValues()
{
    TBreakdownCommonTemplate::DefaultValues();
    SetIsForm(true);
    SetIsColumnedBill(false);
    FDocTypes = ExportDocumentBit(edBreakdown);
}

// The base class goes first so that the values set here prevail. A null Doc is allowed: the cast
// then gives null and only the template's own flags are set.
void TN260::SetTemplateVariables(TExportingDocument* Doc)
{
    TBreakdownCommonTemplate::SetTemplateVariables(Doc);
    if (auto* B = dynamic_cast<TBreakdown*>(Doc); B && B->Schedules()) {
        B->Schedules()->SetPartsByPhase(pbpNone);
        B->Schedules()->SetIsN260(true);
        B->Schedules()->SetN260Type(n260Original);
    }
    SetISCLS(false);
    SetISIP(true);
    if (Doc) {
        Doc->SetWantCLS(false);
        Doc->SetWantIP(true);
    }
}

void TN260::ApplyPageSettings(TExportingDocument* Doc)
{
    const TBreakdownExportOptions* Phrases = ExportOptions()->BreakdownEP();
    // The header and footer phrases are handed over before the base class applies the page
    // settings.
    SetPageTexts(Phrases->Header(), Phrases->Footer(), Doc);
    TBreakdownCommonTemplate::ApplyPageSettings(Doc);
}

// Builds the token that Figure evaluates, with the user's currency format directly after the field
// name. For the field Rate and no format the result is |$DATA.Rate$|.
QString TN260::AmountPhrase(const QString& Field) const
{
    const TExportPhrase* Format = ExportOptions()->BreakdownEP()->N260CurrencyFormat();
    return QStringLiteral("|$DATA.") + Field + (Format ? Format->Phrase() : QString()) + QStringLiteral("$|");
}

QString TN260::TimePhrase(const QString& Field) const
{
    const TExportPhrase* Format = ExportOptions()->BreakdownEP()->N260TimeFormat();
    return QStringLiteral("|$DATA.") + Field + (Format ? Format->Phrase() : QString()) + QStringLiteral("$|");
}

// The evaluated phrase is passed on as RTF, not as plain text. Without Data the phrase is
// evaluated with no object to answer its tokens.
TRTFText TN260::Figure(const QString& Token, TkrObj* Data)
{
    // One throw-away phrase, freed on every path by its scope.
    TExportPhrase Phrase(-1);
    Phrase.SetPhrase(Token);
    TkrObjTokenData Answers(Data);
    return F(EvaluatePhrase(this, &Phrase, Data ? &Answers : nullptr));
}

// Gives 0 until RTFExport has set FDoc, so it can be relied on only during an export.
int TN260::CategoryCount() const
{
    TBreakdownSchedules* S = FDoc ? FDoc->Schedules() : nullptr;
    return S ? S->N260Categories()->Count() : 0;
}

// All cells are defined before any is filled, because in RTF the definitions of a row come ahead
// of its contents; one loop doing both would mix them. The right edges must rise from cell to
// cell. Without a writer nothing is written.
void TN260::Row(const std::vector<TCell>& Cells)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    for (const TCell& C : Cells)
        RTF->CellDef(C.Right, C.Borders.L, C.Borders.R, C.Borders.T, C.Borders.B, C.Merge, vaTop, 0, -1, Unshaded,
                     100);
    for (const TCell& C : Cells) {
        const TRTFLines Notes = NotesOf(C.Notes);
        RTF->CellContents(C.Text, pkNone, C.Align, Notes.isEmpty() ? nullptr : &Notes);
    }
    RTF->MakeRow(RowLeft, 0, false, pkNone, -1);
}

void TN260::BlankRow() { Row({{Full, None, TRTFText()}}); }

void TN260::HeadingRow(const QString& Heading) { Row({{Full, None, F(QStringLiteral("{\\b ") + Heading + u'}')}}); }

void TN260::RTFExport(TExportingDocument* Doc)
{
    TBreakdownCommonTemplate::RTFExport(Doc);
    auto* B = dynamic_cast<TBreakdown*>(Doc);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!B || !RTF)
        return;
    // Comes before any row is written, since CategoryCount works through it.
    FDoc = B;
    {
        // The inner block makes the guard end this section before the next one is started.
        RTF->StartSection(true);
        const TSectionGuard Guard{RTF};
        ExportCourtHeading(B);
        ExportStatement(*B);
    }
    if (!B->N260DocsSchedule())
        return;
    RTF->StartSection(true);
    TSectionGuard Guard{RTF};
    if (CategoryCount() > 4) {
        const int32_t W = RTF->PaperWidth();
        RTF->SetPaperWidth(RTF->PaperHeight());
        RTF->SetPaperHeight(W);
        // Set only once the sizes have been exchanged, because the guard uses it to decide whether
        // to exchange them back.
        Guard.Swapped = true;
    }
    if (TN260Part* Part = FirstPart(*B))
        ExportDocumentsSchedule(*Part);
    else {
        RTF->BreakPageBefore();
        Row({{Full, None, F("{\\b Schedule of work done on documents}"), paCentre}});
    }
}

void TN260::ExportCourtHeading(TExportingDocument* Doc)
{
    auto* B = dynamic_cast<TBreakdown*>(Doc);
    if (!B)
        return;
    Row({{6010, R, F("{\\b\\fs28 Statement of Costs \\par (summary assessment)}")}, {Full, Box, P(B->CourtTitle())}});
    Row({{6010, R, P(B->N260Judge())}, {7600, Box, F("{\\b Case Reference}")}, {Full, Box, P(B->CaseNo())}});
    BlankRow();
    Row({{1360, None, F("{\\b Case Title}")}, {Full, None, P(B->ShortParties())}});
    const TExportPhrase* Hearing = ExportOptions()->BreakdownEP()->N260HearingDescription();
    TkrObjTokenData Data(B);
    // A missing phrase still gives a row, only an empty one, so the heading keeps its layout.
    Row({{Full, None, F(Hearing ? EvaluatePhrase(this, Hearing, &Data) : QString())}});
    BlankRow();
}

// The fee earners are written even when there is no N260 part; everything after them needs one.
// The sub total that closes this page and the sum brought forward on the next are the same field
// of the part, so they agree.
void TN260::ExportStatement(TBreakdown& Doc)
{
    ExportFeeEarners(Doc);
    TN260Part* Part = FirstPart(Doc);
    if (!Part)
        return;
    BlankRow();
    ExportPartyAttendances(*Part->Client(), "Attendances on client");
    ExportPartyAttendances(*Part->Opponents(), "Attendances on opponents (including negotiations)");
    ExportPartyAttendances(*Part->Others(), "Attendances on others");
    HeadingRow(QStringLiteral("Site Inspections etc."));
    ExportWorkLines(Part->SiteInspections(), nullptr, false, false);
    BlankRow();
    // The same field of the same entry is printed as the total of the schedule of documents, which
    // keeps the two in step.
    Row({{7200, None, F("Work done on documents, as set out in the schedule:")},
         {9810, R, F("\u00A3"), paRight},
         {Full, Box30, Amount("ProfitAndLumpSum", Part->Documents()), paRight}});
    BlankRow();
    ExportHearingAttendance(*Part);
    BlankRow();
    Row({{9810, R, F("{\\b Sub Total \u00A3}"), paRight}, {Full, Box30, Amount("TotalProfit", Part), paRight}});
    BlankRow();
    ExportGradesNote();
    ExportSecondPage(Doc, *Part);
}

void TN260::ExportFeeEarners(TBreakdown& Doc)
{
    Row({{Full, None, F("Description of fee earners*")}});
    TBreakdownSchedules* S = Doc.Schedules();
    if (!S)
        return;
    TExportingList* Categories = S->N260Categories();
    for (int i = 0; i < Categories->Count(); ++i) {
        auto* Category = dynamic_cast<TExportingSchItem*>(Categories->GetItem(i));
        if (!Category)
            continue;
        // The letter given here is the key to the rows under the later headings, where entry i is
        // lettered i + 1 again.
        Row({{1000, None, TRTFText()},
             {4875, R, F(QStringLiteral("(") + Letter(i + 1) + QStringLiteral(") {\\i (name) (grade) (hourly rate claimed)}"))},
             {Full, Box, P(Category->CategoryName()) + F(" - ") + Amount("Rate", Category)}});
    }
}

// A section that is not a party section writes nothing, not even its title.
void TN260::ExportPartyAttendances(TN260Section& Party, const char* Title)
{
    auto* S = dynamic_cast<TN260PartySection*>(&Party);
    if (!S)
        return;
    HeadingRow(QString::fromUtf8(Title));
    ExportWorkLines(S->Attendances(), "Personal attendances", false, false);
    ExportWorkLines(S->Letters(), "Letters out/emails", false, false);
    ExportWorkLines(S->Telephones(), "Telephone", false, false);
    BlankRow();
}

// SubHeading may be null, for sections whose heading the caller has already written. FixedAlways
// prints the row for fixed costs even without a lump sum, and TW changes only the wording beside
// the hours.
void TN260::ExportWorkLines(TN260Section* Section, const char* SubHeading, bool FixedAlways, bool TW)
{
    if (!Section)
        return;
    if (SubHeading)
        Row({{Full, None, F(SubHeading)}});
    const QString Hours = TW ? QStringLiteral("hours travel and waiting time \u00A3") : QStringLiteral("hours at \u00A3");
    auto Label = [](int i) { return F(QStringLiteral("(") + Letter(i) + QStringLiteral(") {\\i (number)}")); };
    TExportingList* Items = Section->Items();
    for (int i = 0; i < Items->Count(); ++i) {
        auto* Entry = dynamic_cast<TExportingSchItem*>(Items->GetItem(i));
        if (!Entry)
            continue;
        // An entry without time keeps its row and its letter but shows no rate. Leaving the row
        // out would shift the letters of the entries after it away from the list of fee earners.
        Row({{1360, None, TRTFText()},
             {2950, R, Label(i + 1)},
             {4140, Box, Minutes("Time", Entry)},
             {6010, LR, P(Hours), paRight},
             {7200, Box, Entry->Time() == 0 ? TRTFText() : Amount("Rate", Entry)},
             {9810, LR, F("\u00A3"), paRight},
             {Full, Box, Amount("ProfitAmount", Entry), paRight, &Entry->Notes()}});
    }
    // Four lettered rows at least, the missing ones empty.
    for (int i = Items->Count() + 1; i <= 4; ++i)
        Row({{1360, None, TRTFText()},
             {2950, R, Label(i)},
             {4140, Box, TRTFText()},
             {6010, LR, P(Hours), paRight},
             {7200, Box, TRTFText()},
             {9810, LR, F("\u00A3"), paRight},
             {Full, Box, TRTFText(), paRight}});
    if (FixedAlways || Section->HasLumpSum()) {
        // The fixed costs take the letter after the last category row, counting at least four
        // rows: with 2 categories the fifth letter, with 6 the seventh.
        const int n = std::max(CategoryCount(), 4);
        Row({{1360, None, TRTFText()},
             {2950, None, F(QStringLiteral("(") + Letter(n + 1) + QStringLiteral(") Fixed Costs"))},
             {9810, R, F("\u00A3"), paRight},
             {Full, Box, Amount("LumpSum", Section), paRight, &Section->LumpSumNotes()}});
    }
}

void TN260::ExportHearingAttendance(TN260Part& Part)
{
    HeadingRow(QStringLiteral("Attendance at hearing:"));
    // Only the hearings show a row for fixed costs in every case; travel and waiting gets one only
    // when it holds a lump sum.
    ExportWorkLines(Part.Hearings(), nullptr, true, false);
    BlankRow();
    ExportWorkLines(Part.HearingsTW(), nullptr, false, true);
    BlankRow();
}

void TN260::ExportGradesNote()
{
    using namespace kr::gradedefinitions;
    // The whole note is one text in one boxed cell, with its lines parted by line breaks rather
    // than by rows.
    QString Note = QString::fromUtf8(N260NoteHeading) + QStringLiteral("\r\n\r\n");
    for (const char* Grade : Grades)
        Note += QString::fromUtf8(Grade) + QStringLiteral("\r\n");
    Note += QStringLiteral("\r\n") + QString::fromStdString(CharteredLegalExecutiveNote());
    Row({{Full, Box, P(Note)}});
}

void TN260::ExportSecondPage(TBreakdown& Doc, TN260Part& Part)
{
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->NewPage();
    // The new page opens by repeating the sub total of the page before.
    Row({{9810, R30, F("{\\b Brought forward \u00A3}"), paRight}, {Full, Box30, Amount("TotalProfit", &Part), paRight}});
    // A limitation of a part's profit costs cuts the sum brought forward:
    // the total below adds the profit costs as limited.
    if (Part.ProfitLimitedIP())
        Row({{9810, R, F("Profit costs limited to \u00A3"), paRight}, {Full, Box30, Amount("ActualProfit", &Part), paRight}});
    BlankRow();
    // Decides for all counsel alike whether the fees appear as two sums, outside and at the
    // hearing, or line by line.
    const bool ByHearing = Doc.N260Counsel() == n2cProcHearing;
    TExportingList* Items = Part.Counsel()->Items();
    for (int i = 0; i < Items->Count(); ++i)
        if (auto* Item = dynamic_cast<TN260Section*>(Items->GetItem(i)))
            ExportCounselItem(Part, *Item, ByHearing);
    // A success fee of counsel whose fees the statement does not list
    // (the fees assessed summarily, say) under that counsel's name.
    for (const TExportingSchItem* Fee : Part.CounselSuccessFeesOf(nullptr)) {
        Row({{4140, R, F("Counsel's fees {\\i (name) (year of call)}")}, {Full, Box, P(Fee->Description())}});
        BlankRow();
        ExportCounselSuccessFee(*Fee);
        BlankRow();
    }
    ExportOtherExpenses(Part);
    ExportTotals(Part);
    ExportStatementOfTruth(Doc);
}

void TN260::ExportCounselSuccessFee(const TExportingSchItem& Fee)
{
    // The form has no row for it: the bill claims it with counsel's fees,
    // so it stands among them, its VAT with theirs.
    Row({{1360, None, TRTFText()},
         {8960, None, F("Counsel's success fee")},
         {9810, R, F("\u00A3"), paRight},
         {Full, Box, Amount("CounselSFAmount", const_cast<TExportingSchItem*>(&Fee)), paRight}});
}

// Split by hearing, both rows are printed from sums held on the entry, even where one is nothing.
// Otherwise each line below the entry gets its own row, and a counsel without lines shows only the
// name. The success fees tied to this entry follow in either form.
void TN260::ExportCounselItem(TN260Part& Part, TN260Section& Item, bool ByHearing)
{
    Row({{4140, R, F("Counsel's fees {\\i (name) (year of call)}")}, {Full, Box, P(Item.Description())}});
    BlankRow();
    if (ByHearing) {
        auto* Cat = dynamic_cast<TN260CatItem*>(&Item);
        Row({{1360, None, TRTFText()},
             {8960, None, P(Cat ? Cat->CounselGroupDescription() : QString())},
             {9810, R, F("\u00A3"), paRight},
             {Full, Box, Amount("CounselNonHearingAmount", &Item), paRight, &Item.CounselNonHearingNotes()}});
        Row({{1360, None, TRTFText()},
             {8960, None, F("Fee for hearing")},
             {9810, R, F("\u00A3"), paRight},
             {Full, Box, Amount("CounselHearingAmount", &Item), paRight, &Item.CounselHearingNotes()}});
    } else {
        TExportingList* Lines = Item.Items();
        for (int i = 0; i < Lines->Count(); ++i)
            if (auto* Line = dynamic_cast<TExportingSchItem*>(Lines->GetItem(i)))
                Row({{1360, None, TRTFText()},
                     {8960, None, P(Line->Description())},
                     {9810, R, F("\u00A3"), paRight},
                     {Full, Box, Amount("CounselAmount", Line), paRight, &Line->Notes()}});
    }
    for (const TExportingSchItem* Fee : Part.CounselSuccessFeesOf(&Item))
        ExportCounselSuccessFee(*Fee);
    BlankRow();
}

void TN260::ExportOtherExpenses(TN260Part& Part)
{
    Row({{Full, None, F("Other expenses")}});
    BlankRow();
    Row({{1360, None, TRTFText()},
         {2950, None, F("Court fees")},
         {9810, R, F("\u00A3"), paRight},
         {Full, Box, Amount("CourtFeesAmount", Part.CourtFees()), paRight, &Part.CourtFees()->Notes()}});
    QStringList Descriptions;
    QList<TExportingSchItem*> Described;
    TExportingList* Disbs = Part.OtherDisbs()->Items();
    for (int i = 0; i < Disbs->Count(); ++i)
        if (auto* Line = dynamic_cast<TExportingSchItem*>(Disbs->GetItem(i)); Line && !Line->Description().isEmpty()) {
            Descriptions << Line->Description();
            Described << Line;
        }
    // Separate rows are used only if each expense has a description. With three expenses and one
    // of them undescribed, 2 is not 3, so the form below prints the two descriptions in one box
    // beside the total of the section; separate rows would drop the third amount.
    if (Described.size() > 1 && Described.size() == Disbs->Count()) {
        // Several expenses: each on a row of its own with its figure, the
        // rows boxed as one, so that a long list runs on over the page as
        // rows do rather than as one box too tall for it.
        for (qsizetype i = 0; i < Described.size(); ++i) {
            TExportingSchItem* Line = Described[i];
            const bool First = i == 0;
            const bool Last = i + 1 == Described.size();
            Row({{1360, None, TRTFText()},
                 {2950, R, First ? F("Others {\\i (give brief description)}") : TRTFText(), paLeft},
                 {8960, First ? LRT : Last ? LRB : LR, P(Line->Description()), paLeft},
                 {9810, LR, F("\u00A3"), paRight},
                 {Full, Box, Amount("DisbursementAmount", Line), paRight, &Line->Notes()}});
        }
        BlankRow();
        return;
    }
    // One expense, or none, also comes here, so the box is printed in any case. The merged cells
    // run on into the next row, and the two rows must therefore keep the same edges at 2950 and
    // 8960.
    Row({{1360, None, TRTFText()},
         {2950, R, F("Others {\\i (give brief description)}"), paLeft, nullptr, mtFirst},
         {8960, LRT, P(Descriptions.join(QStringLiteral("\r\n"))), paLeft, nullptr, mtFirst},
         {9810, LR, F("\u00A3"), paRight},
         {Full, Box, Amount("DisbursementAmount", Part.OtherDisbs()), paRight, &Part.OtherDisbs()->Notes()}});
    Row({{1360, None, TRTFText()},
         {2950, R, TRTFText(), paLeft, nullptr, mtMerge},
         {8960, LRB, TRTFText(), paLeft, nullptr, mtMerge},
         {Full, L, TRTFText()}});
    BlankRow();
}

// Nothing is added up here: each figure is a field of the part, so a change to what the totals
// include belongs there and not in these rows.
void TN260::ExportTotals(TN260Part& Part)
{
    Row({{1360, None, TRTFText()},
         {8960, None, F("{\\b Total}")},
         {9810, R, F("\u00A3"), paRight},
         {Full, Box30, Amount("NetTotal", &Part), paRight}});
    BlankRow();
    Row({{1360, None, TRTFText()}, {Full, None, F("Amount of VAT claimed")}});
    Row({{2950, None, TRTFText()},
         {8960, None, F("on solicitors' and counsel's fees")},
         {9810, R, F("\u00A3"), paRight},
         {Full, Box, Amount("ProfitAndCounselVat", &Part), paRight}});
    Row({{2950, None, TRTFText()},
         {8960, None, F("on other expenses")},
         {9810, R, F("\u00A3"), paRight},
         {Full, Box, Amount("DisbsVat", &Part), paRight}});
    Row({{9810, R, F("{\\b Grand Total \u00A3}"), paRight}, {Full, Box30, Amount("GrandTotal", &Part), paRight}});
    BlankRow();
}

// The boxes for signature, name and firm are built from rows joined downwards: the first row
// starts the merged cell with a top line, and the last closes it with a bottom line. A row put in
// between has to carry mtMerge and the LR borders, or the box breaks apart. The thin cell from
// 6180 to 6400 keeps the boxes apart.
void TN260::ExportStatementOfTruth(TBreakdown& Doc)
{
    const TExportPhrase* Truth = ExportOptions()->BreakdownEP()->BDStatementOfTruth();
    TkrObjTokenData Data(&Doc);
    Row({{6180, None, F(Truth ? EvaluatePhrase(this, Truth, &Data) : QString())},
         {6400, R, TRTFText()},
         {Full, Box, F("{\\i (party)}")}});
    BlankRow();
    Row({{6180, LRT, TRTFText(), paLeft, nullptr, mtFirst}, {6400, L, TRTFText()}, {Full, None, TRTFText()}});
    // The box for the date starts one row below the top of the signature box and is not merged,
    // its two rows being joined by their borders alone.
    Row({{6180, LR, TRTFText(), paLeft, nullptr, mtMerge},
         {6400, LR, TRTFText()},
         {8960, LRT, TRTFText()},
         {Full, L, TRTFText()}});
    Row({{6180, LRB, TRTFText(), paLeft, nullptr, mtMerge},
         {6400, LR, TRTFText()},
         {8960, LRB, TRTFText()},
         {Full, L, TRTFText()}});
    Row({{6180, T, F("Signed"), paRight}, {6400, None, TRTFText()}, {8960, T, F("Dated"), paRight}, {Full, None, TRTFText()}});
    BlankRow();
    Row({{6180, LRT, TRTFText(), paLeft, nullptr, mtFirst}, {Full, L, TRTFText()}});
    Row({{6180, LRB, TRTFText(), paLeft, nullptr, mtMerge}, {Full, L, TRTFText()}});
    Row({{6180, T, F("Name of Partner signing"), paRight}, {Full, None, TRTFText()}});
    BlankRow();
    // The name goes in the first row of the merged cell, as the rows merged into it carry no text.
    Row({{6180, LRT, P(Doc.SolicitorName()), paLeft, nullptr, mtFirst}, {Full, L, TRTFText()}});
    Row({{6180, LRB, TRTFText(), paLeft, nullptr, mtMerge}, {Full, L, TRTFText()}});
    Row({{6180, T, F("Name of firm of solicitors"), paRight}, {Full, None, TRTFText()}});
    // The group for the smaller type is opened in one fragment and closed in another, with the
    // plain text between them, so the three must stay together.
    Row({{6180, None, F("{\\fs16 ") + P(kr::AppID()) + F("}")}, {Full, None, TRTFText()}});
}

// Each page repeats all the lines and differs only in the category columns it shows. The rows are
// numbered by position in the list, so a line has the same number on each page.
void TN260::ExportDocumentsSchedule(TN260Part& Part)
{
    // Without work on documents the schedule would be a page of its
    // heading and an empty total.
    if (!Part.FindOwner(TBreakdown::StaticClass()) || Part.Documents()->Items()->Count() == 0)
        return;
    const kr::n260::TScheduleLayout Layout = kr::n260::ScheduleLayout(CategoryCount());
    const int32_t E = Layout.Right;
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    // The section's own break is not enough where its pages are those of
    // the statement: LibreOffice runs it on.
    if (RTF)
        RTF->BreakPageBefore();
    Row({{Full, None, F("{\\b Schedule of work done on documents}"), paCentre}});
    BlankRow();
    TExportingList* Lines = Part.Documents()->Items();
    bool First = true;
    for (const kr::n260::TSchedulePage& Page : Layout.Pages) {
        // The first page has already had its break before the heading, and another here would
        // leave the heading on a page by itself.
        if (!First && RTF)
            RTF->NewPage();
        First = false;
        const int32_t D = Page.DescriptionRight;
        std::vector<TCell> Head{{1000, Box, F("Item"), paCentre},
                                {D, Box, F("Description of Work \\par {\\i (one line only)}")}};
        for (int c = 0; c < Page.Columns; ++c)
            Head.push_back({D + Page.ColumnWidth * (c + 1), Box,
                            F(QStringLiteral("(") + NumberToLetters(Page.FirstColumn + c, false)
                              + QStringLiteral(") \\par hours")),
                            paCentre});
        Head.push_back({E, Box, F("Total \\par \u00A3"), paCentre});
        Row(Head);
        for (int m = 0; m < Lines->Count(); ++m) {
            auto* Line = dynamic_cast<TExportingSchItem*>(Lines->GetItem(m));
            if (!Line)
                continue;
            std::vector<TCell> Cells{{1000, Box, P(QString::number(m + 1)), paCentre},
                                     {D, Box, P(Line->Description())}};
            for (int c = 0; c < Page.Columns; ++c) {
                // CategoryOrder counts from zero and the columns from one, hence the + 1: a line
                // of order 2 has its hours in the third column. On a page without its column a
                // line shows no hours, though its amount is still printed.
                const bool Here = Line->CategoryOrder() + 1 == Page.FirstColumn + c;
                Cells.push_back({D + Page.ColumnWidth * (c + 1), Box, Here ? Minutes("Time", Line) : TRTFText(),
                                 paRight});
            }
            Cells.push_back({E, Box, Amount("ProfitAndLumpSum", Line), paRight, &Line->Notes()});
            Row(Cells);
        }
        std::vector<TCell> Total{{1000, Box, F("Total"), paCentre}, {D, Box, TRTFText()}};
        for (int c = 0; c < Page.Columns; ++c)
            Total.push_back({D + Page.ColumnWidth * (c + 1), Box, TRTFText()});
        // This is the total of all the work on documents, repeated on each page, and not a sum of
        // what that page shows. The category columns of the row are left empty.
        Total.push_back({E, Box30, Amount("ProfitAndLumpSum", Part.Documents()), paRight});
        Row(Total);
    }
}
