/*
 * Converts and repairs the data of a bill: counsel named in older forms, counsel's fees,
 * party-work positions, N260 sections and day-month order in pending dates. For work held in
 * parts, the bill's method calls the same-named method of each part, which goes through its own
 * lists. The validating and repairing methods for party work share one rule, that an entry's party
 * index equals its position. The date repair stands apart: it works on the bill's pending
 * attendances and writes a report.
 */
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"

#include "core/framework/filehelpers.h"
#include "core/framework/filesystem.h"
#include "core/framework/krexceptions.h"
#include "core/model/krdate.h"
#include "core/work/costs.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>

namespace {

// Fills up to six characters with spaces on the right to align the report columns. Longer text is
// returned whole, never cut.
QString RepairsPadded(const QString& Text)
{
    return Text.size() >= 6 ? Text : Text + QString(6 - Text.size(), QLatin1Char(' '));
}

} // namespace

// Marks a CLS counsel as FGF for each name, adding one where none matches. The first match in list
// order wins, and either text may contain the other, so "Smith" finds "John Smith".
void TBill::ConvertFGFCounselNames(QStringList& Names)
{
    for (const QString& Name : Names) {
        TCounsel* Found = nullptr;
        for (int i = 0; i < FCounsel->Count() && !Found; ++i)
            if (auto* C = dynamic_cast<TCounsel*>(FCounsel->GetItem(i)); C && C->CLS()) {
                const QString& Known = C->Description();
                if (Known.compare(Name, Qt::CaseInsensitive) == 0 || Known.contains(Name, Qt::CaseInsensitive)
                    || Name.contains(Known, Qt::CaseInsensitive))
                    Found = C;
            }
        if (!Found) {
            Found = dynamic_cast<TCounsel*>(FCounsel->Add(nullptr, -1));
            if (!Found)
                continue;
            // The new counsel is CLS too, so a later name in the same list can match it instead of
            // adding another.
            Found->SetDescription(Name);
            Found->SetCLS(true);
        }
        Found->SetFGF(true);
    }
    // The caller's list is emptied once its names are used, so passing it again changes nothing.
    Names.clear();
}

// The amounts go to the first CLS counsel in the list. One called "Counsel" is added only if there
// is none.
void TBill::ConvertOlderAssessedCounsel(Currency Amount, Currency Vat)
{
    TCounsel* Target = nullptr;
    for (int i = 0; i < FCounsel->Count() && !Target; ++i)
        if (auto* C = dynamic_cast<TCounsel*>(FCounsel->GetItem(i)); C && C->CLS())
            Target = C;
    if (!Target) {
        Target = dynamic_cast<TCounsel*>(FCounsel->Add(nullptr, -1));
        if (!Target)
            return;
        Target->SetDescription(QStringLiteral("Counsel"));
        Target->SetCLS(true);
    }
    Target->SetAssessedClaim1Costs(Amount);
    Target->SetAssessedClaim1Vat(Vat);
}

void TBill::ConvertCounselFees()
{
    for (TPart* Part : kr::PartsOf(*FParts))
        Part->ConvertCounselFees();
}

// Changes nothing and stops at the first part that fails. RepairPartyWork puts right what this
// tests.
bool TBill::ValidatePartyWork() const
{
    for (TPart* Part : kr::PartsOf(*FParts))
        if (!Part->ValidatePartyWork())
            return false;
    return true;
}

void TBill::RepairPartyWork()
{
    for (TPart* Part : kr::PartsOf(*FParts))
        Part->RepairPartyWork();
}

// Keeps only the digits of the first two pieces and leaves the text from the second slash on as it
// was. "3/14/2021" has slashes at 1 and 4, giving "14" and "3", so the result is "14/3/2021". Text
// with fewer than two slashes comes back unchanged.
QString TBill::SwapDayAndMonth(const QString& Text)
{
    const qsizetype First = Text.indexOf(QLatin1Char('/'));
    const qsizetype Second = First < 0 ? -1 : Text.indexOf(QLatin1Char('/'), First + 1);
    if (Second < 0)
        return Text;
    auto Digits = [](QStringView Piece) {
        QString Kept;
        for (QChar C : Piece)
            if (C.isDigit())
                Kept += C;
        return Kept;
    };
    return Digits(QStringView(Text).left(First)).prepend(Digits(QStringView(Text).mid(First + 1, Second - First - 1))
                                                         + QLatin1Char('/'))
           + Text.mid(Second);
}

void TBill::FixUSDates(const QString& ReportPath)
{
    QStringList Lines;
    int Altered = 0;
    int Skipped = 0;
    for (int i = 0; i < FPendingAtts->Count(); ++i) {
        auto* Att = dynamic_cast<TKRDateAttendance*>(FPendingAtts->GetItem(i));
        if (!Att)
            continue;
        TkrDate* Date = Att->DateF();
        // Both forms are read before the swap, because the report line shows the old and new
        // values side by side.
        const QString OldRaw = Date->RawDateStr();
        const QString OldText = Date->DateStr();
        QString Prefix;
        if (Att->CMSActivity() == QLatin1String("X")) {
            ++Skipped;
            Prefix = QStringLiteral("OK    - ");
        } else {
            ++Altered;
            Prefix = QStringLiteral("Fixed - ");
            Date->SetDateStr(SwapDayAndMonth(OldText));
        }
        Lines.append(Prefix + RepairsPadded(OldRaw) + QStringLiteral(" - ") + RepairsPadded(Date->RawDateStr())
                     + QStringLiteral(" - ") + OldText + QStringLiteral(" - ") + Date->DateStr()
                     + QStringLiteral(" - ") + Att->Description());
    }
    // Each prepend goes above the last, so the report opens with processed, altered, skipped and a
    // blank line. Processed counts the whole list, including entries that are not dated
    // attendances.
    Lines.prepend(QString());
    Lines.prepend(QString::number(Skipped) + QStringLiteral(" items skipped."));
    Lines.prepend(QString::number(Altered) + QStringLiteral(" items altered."));
    Lines.prepend(QString::number(FPendingAtts->Count()) + QStringLiteral(" items processed."));
    const QByteArray Text = Lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    if (!kr::DurableReplace(ReportPath, Text))
        throw EkrException(QStringLiteral("Cannot write the file ") + ReportPath,
                           QStringLiteral("the disk refused the write"));
}

// Covers the disbursement lists of the steps, the party work, the miscellaneous items and the
// costs. The costs or their list may be absent.
void TPart::ConvertCounselFees()
{
    for (int i = 0; i < FProceduralSteps->Count(); ++i)
        if (auto* Step = dynamic_cast<TProceduralStep*>(FProceduralSteps->GetItem(i)))
            Step->ConvertCounselFees();
    for (int i = 0; i < FPartyWork->Count(); ++i)
        if (TPartyWork* PW = FPartyWork->PartyWork(i))
            PW->Disbursements()->ConvertCounselFees();
    FMiscDisbs->ConvertCounselFees();
    if (FCosts && FCosts->Disbursements())
        FCosts->Disbursements()->ConvertCounselFees();
}

bool TPart::ValidatePartyWork() const
{
    for (int i = 0; i < FPartyWork->Count(); ++i)
        if (const TPartyWork* PW = FPartyWork->PartyWork(i); PW && PW->PartyIndex() != i)
            return false;
    return true;
}

// Positions decide: entries holding 0, 2, 1 are renumbered 0, 1, 2. Null entries are skipped, as
// they are in validation.
void TPart::RepairPartyWork()
{
    for (int i = 0; i < FPartyWork->Count(); ++i)
        if (TPartyWork* PW = FPartyWork->PartyWork(i))
            PW->SetPartyIndex(i);
}

void TPart::FixN260Sections()
{
    for (int i = 0; i < FPartyWork->Count(); ++i)
        if (TPartyWork* PW = FPartyWork->PartyWork(i))
            PW->FixN260Sections();
}

void TBill::FixN260Sections()
{
    for (int i = 0; i < FParts->Count(); ++i)
        if (auto* Part = dynamic_cast<TPart*>(FParts->GetItem(i)))
            Part->FixN260Sections();
}
