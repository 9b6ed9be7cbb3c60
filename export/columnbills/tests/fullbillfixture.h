// A whole bill for the column bills' tests, calculated by the export model:
// two parts, the first with its inter-partes profit limited to a maximum;
// in each part a hearing with an inter-partes and a legal-aid attendance
// and a court fee, and in the second part a disbursement recorded with no
// amount; missing disbursements marked and summarised on their own.
//
// Also a view of the bill's lines that reads the table and the traditional
// layouts alike: item number, description and the money columns, each with
// the look of its figure; and the six column bills made as the catalogue
// names them.
#pragma once

#include "core/work/limitation.h"
#include "export/columnbills/tests/columnbillfixture.h"
#include "export/model/exportingschitem.h"

#include <memory>
#include <vector>

namespace kr::test::columns {

// --- The bill

struct TFullBill
{
    TExportingBillPart* Limited = nullptr; // part 1
    TExportingBillPart* Second = nullptr;  // part 2, with the blank disbursement
    // The numbered lines in the order the bill prints them.
    std::vector<TExportingBillSchItem*> Lines;
    TExportingBillSchItem* Blank = nullptr;
};

// Fills Bill (which should hold no parts) and calculates it.
inline TFullBill FillFullBill(TExportingBill* Bill)
{
    TFullBill Out;
    TExportingBillSchedules* Sch = Bill->Schedules();
    const Currency Vat = Currency::FromPounds(20);
    auto AddPart = [&](const char* Name, bool WithBlank) {
        TExportingList* Parts = Sch->Parts();
        auto* Part = Parts->Append(std::make_unique<TExportingBillPart>(Sch));
        Part->SetPartNo(Parts->Count());
        Part->SetClaimType(ctAll);
        Part->SetVatRate(Vat);
        auto* Step = Part->ProcSteps()->Append(
            std::make_unique<TExportingBillProcSchItem>(Part, 0, Part->ProcSteps(), dtProcSteps));
        Step->SetDescription(Q("Hearing"));
        Step->SetVATRate(Vat);
        for (bool LegalAid : {false, true}) {
            auto* Line = Step->Items()->Append(
                std::make_unique<TExportingBillSchItem>(Step, 0, Step->Items(), dtProcStepAtts));
            Line->SetWorkType(ewtProfit);
            Line->SetCLS(LegalAid);
            Line->SetDescription(Q(Name) + (LegalAid ? Q(" legal aid attendance") : Q(" inter partes attendance")));
            Line->SetLumpSum(Currency::FromPounds(LegalAid ? 80 : 120));
            Line->SetVATRate(Vat);
            Out.Lines.push_back(Line);
        }
        auto AddDisb = [&](const QString& Desc, Currency Amount) {
            auto* Disb = Part->MiscDisbs()->Append(
                std::make_unique<TExportingBillSchItem>(Part, 0, Part->MiscDisbs(), dtMiscDisbs));
            Disb->SetWorkType(ewtDisb);
            Disb->SetDescription(Desc);
            Disb->SetDisbursement(Amount);
            Out.Lines.push_back(Disb);
            return Disb;
        };
        AddDisb(Q(Name) + Q(" court fee"), Currency::FromPounds(50));
        if (WithBlank)
            Out.Blank = AddDisb(Q(Name) + Q(" search fee"), Currency());
        return Part;
    };
    Out.Limited = AddPart("first", false);
    Out.Limited->IPLimitation()->SetLimitType(ltMaximum);
    Out.Limited->IPLimitation()->SetAmount(Currency::FromPounds(100));
    Out.Second = AddPart("second", true);
    Bill->SetWantIP(true);
    Bill->SetWantCLS(true);
    Bill->SetBlankDisbMark(true);
    Bill->SetBlankDisbSeparateSummary(true);
    Bill->SetColumnLines(bclTable);
    Sch->Calculate(false, dtBills);
    return Out;
}

// A money figure as the bills' summaries print it: empty for none.
inline QString Money(Currency Amount)
{
    return Amount.IsZero() ? QString() : Amount.ToFixedText(2);
}

// --- The six bills

struct TBillKind
{
    const char* ClassName;
    const char* Name;
    bool Table;
    // The money columns in page order: "VAT", "Disbs", "Profit", "Costs",
    // "-" for a column always left empty, "LA ..." and "IP ..." for a
    // column of one funding.
    QStringList Columns;
};

inline std::unique_ptr<TExportingTemplate> MakeBill(const TBillKind& Kind)
{
    TExportingTemplateArgs Args;
    Args.TemplateName = Q(Kind.Name);
    Args.IP = true;
    Args.CLS = QString::fromLatin1(Kind.ClassName).startsWith(Q("T6"));
    auto T = kr::CreateTemplate(Q(Kind.ClassName), Args);
    if (T)
        T->DefaultValues();
    return T;
}

// The figure the model gives Line in Column, as the bill prints it.
inline QString ExpectedFigure(QString Column, const TExportingSchItem* Line)
{
    if (Column.startsWith(Q("LA ")) || Column.startsWith(Q("IP "))) {
        if (Line->CLS() != Column.startsWith(Q("LA ")))
            return QString();
        Column = Column.mid(3);
    }
    const bool Profit = Line->WorkType() == ewtProfit;
    if (!Profit && Line->Disbursement().IsZero() && Column != Q("Profit") && Column != Q("-"))
        return kr::exportmodel::BlankDisbMarkText.simplified();
    if (Column == Q("VAT"))
        return CellFigure(Line->VATAmount());
    if (Column == Q("Profit"))
        return Profit ? CellFigure(Line->Profit()) : QString();
    if (Column == Q("Disbs"))
        return Profit ? QString() : CellFigure(Line->Disbursement());
    if (Column == Q("Costs"))
        return CellFigure(Profit ? Line->Profit() : Line->Disbursement());
    return QString();
}

// --- Lines of either layout

// One field of a line: its text, simplified, and the look of its first
// visible character.
struct TField
{
    QString Text;
    bool Italic = false;
    bool Bold = false;
    int Colour = 0;
};

struct TLine
{
    QString Number;
    QString Desc;
    QString Amount; // inside the description area
    QList<TField> Money;
    QString Raw; // the paragraph's or row's text
    bool RuleAbove = false; // the money cells' top borders, or a rule paragraph before
    bool RuleBelow = false;
    kr::test::TRTFPara Para; // the paragraph, in the traditional layout
    kr::test::TRTFRow Row;   // the row, in the table layout
};

// The fields of a run list split at its tabs.
inline QList<TField> TabFields(const QList<kr::test::TRTFRun>& Runs)
{
    QList<TField> Out{TField()};
    QList<bool> Seen{false};
    for (const kr::test::TRTFRun& Run : Runs)
        for (QChar c : Run.Text) {
            if (c == u'\t') {
                Out.append(TField());
                Seen.append(false);
                continue;
            }
            Out.last().Text += c;
            if (!Seen.last() && !c.isSpace()) {
                Seen.last() = true;
                Out.last().Italic = Run.Italic;
                Out.last().Bold = Run.Bold;
                Out.last().Colour = Run.Colour;
            }
        }
    for (TField& F : Out)
        F.Text = F.Text.simplified();
    return Out;
}

inline bool IsRule(const kr::test::TRTFPara& P)
{
    const QString T = P.Text();
    return T.size() > 2 && T.startsWith(u'\t') && T.mid(1) == QString(T.size() - 1, u'_');
}

// The lines of one body: the table's rows less the header-marked ones, or
// the paragraphs less blank lines and rules; Columns money columns each.
inline QList<TLine> Lines(const kr::test::TRTFSection& S, bool Table, int Columns)
{
    QList<TLine> Out;
    const std::vector<kr::test::TRTFBlock>& B = S.Body;
    for (size_t i = 0; i < B.size(); ++i) {
        TLine L;
        if (Table) {
            if (!B[i].IsRow || B[i].Row.Header)
                continue;
            L.Row = B[i].Row;
            const QList<kr::test::TRTFCell>& Cells = L.Row.Cells;
            if (Cells.size() < Columns + 2)
                continue; // a schedule row
            L.Number = Cells.first().Text();
            // Between the number and the money: an indent, the description
            // and, right-aligned, an amount.
            qsizetype End = Cells.size() - Columns;
            if (End - 1 > 1 && Cells[End - 1].Paras.value(0).Align == 'r')
                L.Amount = Cells[--End].Text();
            for (qsizetype c = 1; c < End && L.Desc.isEmpty(); ++c)
                L.Desc = Cells[c].Text();
            for (qsizetype c = Cells.size() - Columns; c < Cells.size(); ++c) {
                TField F = TabFields(Cells[c].Paras.value(0).Runs).value(0);
                L.Money.append(F);
                L.RuleAbove = L.RuleAbove || Cells[c].Top.On;
                L.RuleBelow = L.RuleBelow || Cells[c].Bottom.On;
            }
            L.Raw = L.Row.Text();
            if (L.Raw.isEmpty())
                continue; // a blank line
        } else {
            if (B[i].IsRow || IsRule(B[i].Para) || B[i].Para.Text().simplified().isEmpty())
                continue;
            L.Para = B[i].Para;
            QList<TField> F = TabFields(L.Para.Runs);
            static const QRegularExpression Number(QStringLiteral("^\\d+$"));
            if (F.size() > 1 && Number.match(F[0].Text).hasMatch())
                L.Number = F.takeFirst().Text;
            L.Desc = F.value(0).Text;
            L.Amount = F.value(1).Text;
            L.Money = F.mid(2);
            while (L.Money.size() < Columns)
                L.Money.append(TField());
            L.RuleAbove = i > 0 && !B[i - 1].IsRow && IsRule(B[i - 1].Para);
            L.RuleBelow = i + 1 < B.size() && !B[i + 1].IsRow && IsRule(B[i + 1].Para);
            L.Raw = L.Para.Text();
        }
        Out.append(L);
    }
    return Out;
}

inline QStringList Texts(const QList<TField>& Fields)
{
    QStringList Out;
    for (const TField& F : Fields)
        Out.append(F.Text);
    return Out;
}

// A fixture whose bill is the full bill above.
class FullBillFixture : public ColumnBillFixture
{
protected:
    void SetUp() override
    {
        ColumnBillFixture::SetUp();
        Bill->Schedules()->Parts()->Clear();
        Full = FillFullBill(Bill);
    }
    TFullBill Full;
};

} // namespace kr::test::columns
