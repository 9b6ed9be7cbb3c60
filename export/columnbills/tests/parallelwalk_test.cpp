// The column bills' walk with worker threads working out the lines' phrases
// ahead of it: which phrases may be worked out off the walk's thread, and
// that every layout writes the same bytes with workers as without, however
// the threads run and whatever the phrases reach (numbers, conditions,
// phrases named inside phrases, fields that must stay on the walk).

#include "export/billmodel/columnbill.h"
#include "export/billmodel/columnbillprefetch.h"
#include "export/columnbills/tests/fullbillfixture.h"

#include <functional>

namespace {

using namespace kr::test::columns;

// --- Which phrases are worked out ahead

struct TSafetyCase
{
    const char* Why;
    const char* Phrase;
    // The answer IsSafe must give for Phrase; Why goes only into the failure message.
    bool Safe;
};

// The cases with $PHRASE.ProcDescription$, $PHRASE.DisbursementItem$ and $PHRASE.PartHeading$ get
// their answers from the texts the test gives those phrases, so changing a text there can turn an
// answer here. The rates case depends on the rates phrases keeping their defaults.
const TSafetyCase SafetyCases[] = {
    {"typed text", "Attendance on client", true},
    {"the line's own values", "|$DATA.Date[d/m/yy]$ - ||$DATA.Description$ ||: $DATA.TimeRC[hhhh_mmmm]$|", true},
    {"wording by the bill's choices", "|($DATA.CategoryItemNameNonDefault$) ||$DATA.ItemEnhMarkers[xx.o]$|", true},
    {"a figure", "|$DATA.ProfitAmount[£txx.oo]$|", true},
    {"a condition of the template's funding", "|(legal aid)$IF.IsCLS$|", true},
    {"simple text, tabs and paragraphs", "|$SIMPLETEXT$ ||$TAB$||$PAR$|", true},
    {"the rates phrases, all safe by default", "|($DATA.RateClassNonDefaultShort$ rate)|", true},
    {"a phrase naming a safe one", "|$PHRASE.ProcDescription$|", true},
    {"a phrase naming itself", "|$DATA.Description$ ||$PHRASE.PartHeading$|", true},
    {"the next item number", "|$NEXTNO$. ||$DATA.Description$|", false},
    {"the current item number", "|($CURRENTNO$)|", false},
    {"the schedule numbers", "|$NEXTSCHNO$|", false},
    {"the template's own values", "|$TEMPLATE.Name$|", false},
    {"a field moving its list's search hint", "|$DATA.DateIfDifferent[d/m/yy]$|", false},
    {"a field answering phrase text", "|$DATA.EnhPhrase$|", false},
    {"a field of no audited kind", "|$DATA.ScheduleHeading$|", false},
    {"a phrase naming one that numbers", "|$PHRASE.DisbursementItem$|", false},
};

class PhrasePrefetchSafety : public ColumnBillFixture
{
};

TEST_F(PhrasePrefetchSafety, APhraseIsWorkedOutAheadOnlyWhenNothingItReachesDependsOnTheWalk)
{
    auto T = MakeBill({"T3ColTable", "3 Column Bill", true, {}});
    ASSERT_NE(T, nullptr);
    TBillExportOptions* P = T->ExportOptions()->BillEP();
    // The three phrases the table's cases name: one that reads only the line, one that takes an
    // item number, and one that names itself. The last must still get an answer, so following the
    // names has to end on a loop.
    Say(P->ProcDescription(), "|$DATA.Description$|");
    Say(P->DisbursementItem(), "|$NEXTNO$|");
    Say(P->PartHeading(), "|$DATA.Description$ ||$PHRASE.PartHeading$|");
    TPhrasePrefetch Prefetch(T.get(), 0);
    for (const TSafetyCase& C : SafetyCases) {
        TExportPhrase Phrase(-1);
        Phrase.SetPhrase(Q(C.Phrase));
        EXPECT_EQ(Prefetch.IsSafe(&Phrase), C.Safe) << C.Why << ": " << C.Phrase;
    }
    // Here the question starts at the bill's own phrase, inside the loop; the table's case enters
    // the same loop from a separate phrase with the same text.
    EXPECT_TRUE(Prefetch.IsSafe(P->PartHeading()));
    EXPECT_FALSE(Prefetch.IsSafe(nullptr));
}

TEST_F(PhrasePrefetchSafety, OneRatesPhraseThatNumbersKeepsTheRateClassFieldsOnTheWalk)
{
    auto T = MakeBill({"T3ColTable", "3 Column Bill", true, {}});
    ASSERT_NE(T, nullptr);
    // Neither phrase below names RatesTC in its text. They reach it through the rate class fields,
    // so one numbering rates phrase must make both unsafe, whichever class a line has.
    Say(T->ExportOptions()->BillEP()->RatesTC(), "|$NEXTNO$ telephone|");
    TPhrasePrefetch Prefetch(T.get(), 0);
    // The second text is the one SafetyCases expects to be safe with the default rates phrases, so
    // the number in RatesTC accounts for the different answer.
    for (const char* Text : {"|$DATA.RateClassShort$|", "|($DATA.RateClassNonDefaultShort$ rate)|"}) {
        TExportPhrase Phrase(-1);
        Phrase.SetPhrase(Q(Text));
        EXPECT_FALSE(Prefetch.IsSafe(&Phrase)) << Text;
    }
}

TEST_F(PhrasePrefetchSafety, OnlyPlainBillLinesOfNoEnhancementAreWorkedOutAhead)
{
    TExportingBillPart* Part = dynamic_cast<TExportingBillPart*>(Bill->Schedules()->Parts()->GetItem(0));
    ASSERT_NE(Part, nullptr);
    auto* Step = dynamic_cast<TExportingBillProcSchItem*>(Part->ProcSteps()->GetItem(0));
    ASSERT_NE(Step, nullptr);
    auto* Line = dynamic_cast<TExportingBillSchItem*>(Step->Items()->GetItem(0));
    ASSERT_NE(Line, nullptr);
    EXPECT_TRUE(TPhrasePrefetch::IsPrefetchable(Line));
    // A container answers fields of its own.
    EXPECT_FALSE(TPhrasePrefetch::IsPrefetchable(Step));
    // The same line was accepted just above, so the enhancement type alone turns the answer.
    Line->SetEnhType(estCategory);
    EXPECT_FALSE(TPhrasePrefetch::IsPrefetchable(Line));
    EXPECT_FALSE(TPhrasePrefetch::IsPrefetchable(nullptr));
}

// --- The bytes of a walk with workers

// A bill of three parts, each with two hearings and a run of disbursements;
// the first hearing long enough that the workers wait for the walk to catch
// up. The lines vary in funding, time, rate class, category, fee earner,
// markers, lump sums, dates and characters that RTF escapes.
void FillVariedBill(TExportingBill* Bill)
{
    TExportingBillSchedules* Sch = Bill->Schedules();
    Sch->Parts()->Clear();
    const Currency Vat = Currency::FromPounds(20);
    const char* const Categories[] = {"Attendances", "Letters out", "Telephone {calls}"};
    const char* const FeeEarners[] = {"Anne Partner", "Bob Solicitor\\Trainee"};
    int n = 0;
    for (int p = 0; p < 3; ++p) {
        auto* Part = Sch->Parts()->Append(std::make_unique<TExportingBillPart>(Sch));
        Part->SetPartNo(p + 1);
        Part->SetClaimType(ctAll);
        Part->SetVatRate(Vat);
        for (int s = 0; s < 2; ++s) {
            auto* Step = Part->ProcSteps()->Append(
                std::make_unique<TExportingBillProcSchItem>(Part, 0, Part->ProcSteps(), dtProcSteps));
            Step->SetDescription(Q("Hearing ") + QString::number(s + 1));
            Step->SetVATRate(Vat);
            // Only the first hearing of the first part is long. With 25 lines in each of the
            // others and 12 disbursements a part, the bill has 861 lines in all.
            const int Lines = p == 0 && s == 0 ? 700 : 25;
            for (int a = 0; a < Lines; ++a, ++n) {
                auto* Line = Step->Items()->Append(
                    std::make_unique<TExportingBillSchItem>(Step, 0, Step->Items(), dtProcStepAtts));
                Line->SetWorkType(ewtProfit);
                Line->SetCLS(n % 5 == 0);
                Line->SetDescription(Q("Attendance ") + QString::number(n) + (n % 7 == 0 ? Q(" on {client} £") : Q("")));
                Line->SetCategoryName(Q(Categories[n % 3]));
                Line->SetFeeEarnerName(Q(FeeEarners[n % 2]));
                Line->SetFeeEarnerInitials(n % 2 ? Q("BS") : Q("AP"));
                // Up to four neighbouring lines share a date, so a phrase with DateIfDifferent
                // meets both repeated and changed dates.
                Line->Date()->SetDate(45000 + n / 4);
                Line->SetRateClass(n % 4 == 0 ? rcTC : rcPreparation);
                if (n % 11 == 0) {
                    Line->SetLumpSum(Currency::FromPounds(35 + n % 13));
                } else {
                    Line->SetTime(6 * (n % 9 + 1));
                    Line->SetRate(Currency::FromPounds(217));
                }
                Line->SetEstimated(n % 6 == 0);
                Line->SetPrintOut(n % 8 == 0);
                Line->SetVATRate(Vat);
            }
        }
        for (int d = 0; d < 12; ++d, ++n) {
            auto* Disb = Part->MiscDisbs()->Append(
                std::make_unique<TExportingBillSchItem>(Part, 0, Part->MiscDisbs(), dtMiscDisbs));
            Disb->SetWorkType(ewtDisb);
            Disb->SetCLS(d % 3 == 0);
            Disb->SetDescription(Q("Court fee ") + QString::number(n));
            Disb->SetDisbursement(Currency::FromPounds(10 + d));
            Disb->SetVATRate(Vat);
        }
    }
    Bill->SetWantIP(true);
    Bill->SetWantCLS(true);
    // Comes last, so that the calculation sees the finished lines and the fundings the bill wants.
    Sch->Calculate(false, dtBills);
}

// The phrases the walk asks of the lines, by what they reach.
struct TPhraseCase
{
    const char* Name;
    // Changes the phrases of a newly made template; what it doesn't set stays as MakeBill left it.
    std::function<void(TBillExportOptions*)> Apply;
};

const TPhraseCase PhraseCases[] = {
    {"the default phrases", [](TBillExportOptions*) {}},
    {"numbers in the lines' phrases",
     [](TBillExportOptions* P) {
         // Item numbers depend on how many lines came before, so these phrases give the right text
         // only when worked out in the walk's order.
         Say(P->ProcItem(), "|$NEXTNO$. ||$DATA.Description$ ||($CURRENTNO$)|");
         Say(P->DisbursementItem(), "|$DATA.Description$ ||[$CURRENTNO$]|");
     }},
    {"conditions and phrases named inside phrases",
     [](TBillExportOptions* P) {
         Say(P->ProcItem(), "|$DATA.Date[d/m/yy]$ - ||$PHRASE.ProcDescription$ ||(legal aid)$IF.IsCLS$||"
                            "(own client)$IF.IsIP$||: $DATA.TimeRC[hhhh_mmmm]$|");
         Say(P->ProcDescription(), "|$DATA.Description$ ||for $DATA.FeeEarnerInitials$|");
     }},
    {"a named phrase that numbers",
     [](TBillExportOptions* P) {
         // ProcItem has no number in its own text. The dependence on the walk shows only when the
         // name is followed to ProcDescription.
         Say(P->ProcItem(), "|$DATA.Description$ ||$PHRASE.ProcDescription$|");
         Say(P->ProcDescription(), "|(after $CURRENTNO$)|");
     }},
    {"a field that stays on the walk", [](TBillExportOptions* P) {
         // Mixes a field that depends on the walk with one that doesn't; the first keeps the whole
         // phrase on the walk.
         Say(P->ProcItem(), "|$DATA.DateIfDifferent[d/m/yy]$ - ||$DATA.Description$|");
     }},
};

// How the hearings' section is claimed.
struct TSectionCase
{
    const char* Name;
    TBillAttsClaimType Claim;
    TBillItemType Columns;
    bool Total;
};

const TSectionCase SectionCases[] = {
    {"amounts in the columns", bacAmounts, bitItem, false},
    {"amounts with a total in the columns", bacAmounts, bitTotal, true},
};

class ParallelWalk : public ColumnBillFixture
{
protected:
    void SetUp() override
    {
        // The fixture's set-up goes first, since FillVariedBill clears the parts of its bill and
        // puts new ones in.
        ColumnBillFixture::SetUp();
        FillVariedBill(Bill);
    }

    // Writes the bill once with a new template and gives the RTF without its creation time. The
    // bill itself is shared by all runs of a test, so a change one export left in it could show in
    // the next.
    QByteArray Export(const TBillKind& Kind, const TPhraseCase& Phrases, int Workers)
    {
        TestRTFSource Source;
        // The counters belong to the fixture and outlast an export. Without the reset a second run
        // would go on from the first one's numbers and its bytes would differ with or without
        // workers.
        Counter.Item = 0;
        Counter.Schedule = 0;
        auto T = MakeBill(Kind);
        EXPECT_NE(T, nullptr) << Kind.Name;
        auto* Column = dynamic_cast<TColumnBill*>(T.get());
        // Also catches a template that wasn't made, as the cast of a null pointer is null. The
        // empty result then fails the caller's check.
        if (!Column)
            return {};
        Phrases.Apply(T->ExportOptions()->BillEP());
        // Must come before RTFExport. With 0 the walk has no workers, which gives the bytes the
        // other runs are held to.
        Column->SetPhraseWorkers(Workers);
        T->ApplyFontSettings();
        T->RTFExport(Bill);
        // The creation time is the clock's, which may turn between runs.
        static const QRegularExpression Created(QStringLiteral("\\\\creatim[^}]*"));
        // Latin-1 maps each byte to one character and back, so the round trip changes nothing but
        // the removed time. The pattern stops before the closing brace, which stays in place.
        return QString::fromLatin1(Source.Writer.RTFBytes()).remove(Created).toLatin1();
    }
};

const TBillKind Layouts[] = {
    {"T3ColTable", "3 Column Bill", true, {}},
    {"T3ColTrad", "3 Column Traditional Bill", false, {}},
    {"T4ColTable", "4 Column IP CPR Bill", true, {}},
    {"T4ColTrad", "4 Column IP Traditional Bill", false, {}},
    {"T6ColTable", "6 Column IP-LA Bill", true, {}},
    {"T6ColTrad", "6 Column IP-LA Traditional Bill", false, {}},
};

TEST_F(ParallelWalk, EveryLayoutWritesTheSameBytesWithWorkersAsWithout)
{
    for (const TSectionCase& S : SectionCases) {
        // The section's settings are on the shared bill and hold for every export of this round:
        // six layouts by five phrase sets, each written once alone and three times with workers.
        TExportingBillSectionProperties* Section = Bill->ProcProperties();
        Section->SetClaimType(S.Claim);
        Section->SetClaimInColumns(S.Columns);
        Section->SetShowTotal(S.Total);
        for (const TBillKind& Kind : Layouts)
            for (const TPhraseCase& Phrases : PhraseCases) {
                const QByteArray Alone = Export(Kind, Phrases, 0);
                // Two empty results would compare equal, so an export that wrote nothing has to
                // stop the test here.
                ASSERT_FALSE(Alone.isEmpty()) << Kind.Name;
                // Several runs: the threads meet the walk at other lines
                // each time.
                for (int Workers : {1, 3, 3}) {
                    const QByteArray Ahead = Export(Kind, Phrases, Workers);
                    // Compared inside EXPECT_TRUE so that a failure names the case instead of
                    // printing two whole documents.
                    EXPECT_TRUE(Ahead == Alone) << Kind.Name << ", " << Phrases.Name << ", " << S.Name << ", "
                                                << Workers << " workers";
                }
            }
    }
}

} // namespace
