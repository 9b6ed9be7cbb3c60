// A full Precedent H budget for the workbook's tests, and readers of the
// workbook the template writes: three grades (one with time and a lump sum
// in one phase, one with a lump sum alone), the two combined expert lines,
// two counsel, court fees and other disbursements, the ten standard and
// three added phases, assumptions on some.
#pragma once

#include "budget/export/tests/precedenthfixture.h"
#include "budget/export/tests/sheetcells.h"

#include "core/framework/cells.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

class PrecedentHWorkbook : public PrecedentH
{
protected:
    TDisbursement* ExpertFee(TPart* P, const char* Payee, const char* Type, TExpertWorkType Kind, int Pounds)
    {
        auto* D = static_cast<TDisbursement*>(P->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(Q("Expert's fee"));
        D->SetExpertFees(true);
        D->SetPayee(Q(Payee));
        D->SetDisbType(Q(Type));
        D->SetExpertWorkType(Kind);
        D->SetAmount(Currency::FromPounds(Pounds));
        D->SetPhaseAndTask(90, QString());
        return D;
    }
    void FullBudget(bool WithExperts = true)
    {
        TBill& Bill = *Cur.Bill();
        for (const char* Name : {"Associate", "Trainee"}) {
            auto* C = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
            C->SetDescription(Q(Name));
            auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(Q(Name) + Q(" One"));
            FE->SetCategoryIndex(Bill.Categories()->Count() - 1);
        }
        const std::pair<const char*, int> Counsel[] = {{"Miss Ash KC", 300}, {"Mr Birch", 150}};
        for (const auto& [Name, Rate] : Counsel) {
            auto* C = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
            C->SetDescription(Q(Name));
            C->Rates()->Preparation()->SetAmount(Currency::FromPounds(Rate));
        }
        const QList<int32_t> Added = AddPhases(3);
        TPart* Incurred = AddPart(pwtIncurred, 200);
        TPart* Anticipated = AddPart(pwtAnticipated, 250);
        for (TPart* P : {Incurred, Anticipated})
            for (int r = 0; r < P->Rates()->Count(); ++r) {
                auto* Rates = static_cast<TRates*>(P->Rates()->ItemAt(r));
                Rates->Preparation()->SetAmount(Currency::FromPounds(200 - 40 * r));
            }
        const int32_t Standard[] = {20, 30, 50, 70, 80, 90, 100, 110, 120, 130};
        int k = 0;
        for (int32_t Phase : Standard) {
            ++k;
            Work(Incurred, Phase, 30 + 7 * k, "Ann Hill");
            Work(Anticipated, Phase, 60 + 11 * k, "Associate One");
            if (k % 3 == 0)
                Work(Anticipated, Phase, 25, "Trainee One");
        }
        // Time and a lump sum for the partner in the trial phase: two rows.
        Work(Anticipated, 120, 90, "Ann Hill");
        Work(Anticipated, 120, 0, "Ann Hill")->SetLumpSum(Currency::FromPounds(750));
        // A lump sum alone for the trainee in the issue phase.
        Work(Anticipated, 30, 0, "Trainee One")->SetLumpSum(Currency::FromPounds(120));
        for (int32_t Phase : Added) {
            Work(Incurred, Phase, 45, "Associate One");
            Work(Anticipated, Phase, 90, "Ann Hill");
        }
        for (int c = 0; c < 2; ++c)
            for (TPart* P : {Incurred, Anticipated}) {
                TAttendance* A = Work(P, c == 0 ? 120 : 80, 60 + 30 * c, "Ann Hill");
                A->SetCounselAssignmentIndex(Bill.FindCAIndex(Q(Counsel[c].first)));
            }
        Disb(Incurred, 30, 332, true);
        Disb(Anticipated, 120, 1090, true);
        Disb(Anticipated, 120, 45, false);
        Disb(Incurred, 20, 17, false);
        if (WithExperts) {
            ExpertFee(Incurred, "Dr Ash", "Surgeon", ewtReport, 500);
            ExpertFee(Anticipated, "Dr Ash", "Surgeon", ewtConference, 300);
            ExpertFee(Anticipated, "Prof Birch", "Engineer", ewtReport, 900);
        }
        PhaseOf(30)->SetAssumptions(Q("Issue in the county court; one defence."));
        PhaseOf(120)->SetAssumptions(QString(130, u'x'));
        PhaseOf(Added.at(1))->SetAssumptions(Q("One hearing"));
    }
    // The workbook of the real template, written into the test's writers
    // after the file export has built the schedules.
    TCostsBudgetTemplatev3* WriteBook(kr::test::TReportWriters& Writers)
    {
        auto* T = dynamic_cast<TCostsBudgetTemplatev3*>(Write("Real H", edtXLS, Q("budget.xlsx")));
        if (T)
            T->XLSExport(&Budget(), false);
        (void)Writers;
        return T;
    }
    TCostsBudgetSchedules& Schedules() { return *Budget().Schedules(); }
    std::vector<TCostsBudgetPart*> Parts()
    {
        std::vector<TCostsBudgetPart*> Out;
        for (int i = 0; i < Schedules().PartCount(); ++i)
            Out.push_back(dynamic_cast<TCostsBudgetPart*>(Schedules().Part(i)));
        return Out;
    }
};

// Row and column of "'Breakdown'!D14".
inline std::pair<int, int> Address(const QString& Ref)
{
    const QString Cell = Ref.mid(Ref.lastIndexOf(u'!') + 1);
    qsizetype n = 0;
    while (n < Cell.size() && Cell.at(n).isLetter())
        ++n;
    return {Cell.mid(n).toInt(), LettersToNumber(Cell.left(n))};
}

// The cells of the sheet whose formulas take in their own cell (a
// reference or a range of the same sheet covering it), as "D12: =...".
inline QStringList SelfReferences(const kr::TWorksheet& Sheet)
{
    static const QRegularExpression Ref(QStringLiteral("(^|[^!A-Za-z'])\\$?([A-Z]{1,3})\\$?([0-9]+)(:\\$?([A-Z]{1,3})\\$?([0-9]+))?"));
    QStringList Out;
    for (const auto& [At, Cell] : Sheet.Cells()) {
        if (Cell.Value.Kind() != kr::TXLValueKind::Formula)
            continue;
        const QString F = Cell.Value.Text();
        for (auto M = Ref.globalMatch(F); M.hasNext();) {
            const auto G = M.next();
            const int C1 = LettersToNumber(G.captured(2)), R1 = G.captured(3).toInt();
            const int C2 = G.captured(5).isEmpty() ? C1 : LettersToNumber(G.captured(5));
            const int R2 = G.captured(6).isEmpty() ? R1 : G.captured(6).toInt();
            if (At.first >= std::min(R1, R2) && At.first <= std::max(R1, R2) && At.second >= std::min(C1, C2)
                && At.second <= std::max(C1, C2))
                Out << CellReference(At.first, At.second) + Q(": ") + F;
        }
    }
    return Out;
}

// Every formula of Ours has, in Again (Ours recalculated by another
// engine), the value it carries: a number to a millionth, a text as it is.
// Gives how many formulas there were.
inline int ExpectRecalculatedAsCached(const kr::TWorkbook& Ours, const kr::TWorkbook& Again, const std::string& At)
{
    int Formulas = 0;
    for (int s = 1; s <= Ours.SheetCount(); ++s)
        for (const auto& [Cell, Value] : Ours.Sheet(s).Cells()) {
            if (Value.Value.Kind() != kr::TXLValueKind::Formula)
                continue;
            ++Formulas;
            if (Value.Value.Result().Kind() != kr::TXLValueKind::Number) {
                // A text result: the same text after recalculation.
                const kr::TXLValue V = Again.Sheet(s).Value(Cell.first, Cell.second);
                const kr::TXLValue& Got = V.Kind() == kr::TXLValueKind::Formula ? V.Result() : V;
                EXPECT_EQ(Got.AsText(), Value.Value.Result().AsText())
                    << At << ' ' << Ours.Sheet(s).Name().toStdString() << '!'
                    << CellReference(Cell.first, Cell.second).toStdString() << ' '
                    << Value.Value.Text().toStdString();
                continue;
            }
            const double Mine = Value.Value.Result().Number();
            const double Theirs = Shown(Again.Sheet(s), Cell.first, Cell.second);
            EXPECT_NEAR(Mine, Theirs, 1e-6 * std::max(1.0, std::fabs(Mine)))
                << At << ' ' << Ours.Sheet(s).Name().toStdString() << '!'
                << CellReference(Cell.first, Cell.second).toStdString() << ' '
                << Value.Value.Text().toStdString();
        }
    return Formulas;
}

// No merge of a sheet was dropped and no formula takes in its own cell.
inline void ExpectSoundSheets(const kr::TWorkbook& Book, const std::string& At)
{
    for (int i = 1; i <= Book.SheetCount(); ++i) {
        const kr::TWorksheet& Sheet = Book.Sheet(i);
        EXPECT_TRUE(Sheet.DroppedMerges().isEmpty()) << At << ' ' << Sheet.Name().toStdString();
        EXPECT_EQ(SelfReferences(Sheet), QStringList()) << At << ' ' << Sheet.Name().toStdString();
    }
}

} // namespace
