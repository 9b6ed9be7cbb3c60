// Every installed template of every document kind written from the
// generated cases as "Create Bill" writes it, and the money each document
// prints read back from the file and checked: the profit costs, VAT,
// counsel, disbursements and grand total are the bill's for the funding the
// document states (the totals engine's, as the Control Centre shows them,
// where no part is limited; the bill of costs' own where one is; for the
// cases of success fees wherever they are printed, the claim the rule gives,
// worked from the engine's figures of each part and its limit, which the
// bill of costs and the Control Centre must state as well); every
// printed column of items adds up to its printed total; every row of hours
// at a rate gives its amount (hours times rate, rounded once).
//
// The documents are read as printed: the word-processor file through the
// tests' RTF reader, as lines of cells. Each template has its reader in
// Readers below, or the reason it states no money of the bill; a template
// with neither fails the test, so a new one joins the table.
//
// What the documents print today that the rule does not give is listed in
// Awaiting, each entry with the figure the rule gives and the one the
// document prints: such an entry passes while the document still prints
// that figure, fails when the figure moves, and fails once the
// document prints the right one, so that the entry is deleted with the
// mend and the list only shrinks. With the environment variable
// KARVELL_DOCUMENT_FIGURES_LIST set the test prints every disagreement it
// finds as an entry of that list.
#include "app/tests/documentfiguresawaiting.h"
#include "app/tests/rulemoney.h"
#include "app/tests/generateddocuments.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/bill/partwalk.h"
#include "core/calc/fas.h"
#include "core/calc/totals/calctotals.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/limitation.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "legalaid/claim1.h"
#include "export/billmodel/enginetotals.h"
#include "export/billmodel/exportingbill.h"
#include "writers/tests/rtfreader.h"
#include "writers/workbook.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace kr::test {
namespace {

// The size of the cases: enough items that the documents' own rounding of
// their lines and rows shows in pence (at 24 or 30 the rows of hours at a
// rate and the e-bill's phase columns still agree; at 40 a bill grouped by
// phase parts no party's work into pieces that round apart), few enough for
// a quick run. KARVELL_DOCUMENT_FIGURES_ITEMS sets another size for a run by
// hand; the awaiting list below is this size's (and a case's own size's),
// so at another every disagreement fails.
constexpr int DefaultCaseItems = 60;

// A size set for a run by hand, else none.
int SizeByHand()
{
    bool Ok = false;
    const int N = qEnvironmentVariableIntValue("KARVELL_DOCUMENT_FIGURES_ITEMS", &Ok);
    return Ok && N > 0 ? N : 0;
}

// --- The cases ----------------------------------------------------------------

struct TCase
{
    const char* Name;
    std::initializer_list<const char*> Flags;
    // A budgeting case (".krxq"), written as the budgeting edition writes it.
    bool Budget = false;
    // Its own size, where the faults it holds show only there.
    int Items = DefaultCaseItems;
    // The case is read for its case plans alone.
    bool CasePlansOnly = false;
    // Every document is held to the claim the rule gives (RuleMoney), the
    // bill of costs and the Control Centre among them, not to the bill's
    // own summary. Such a case varies the success fees (where they are
    // printed, their VAT, cap and limits), which every template of one class
    // states through the same writer and schedules: it writes one template
    // of each class and funding it is offered, where the others write every
    // template.
    bool Rule = false;
    // What a user changes in the generated bill before the documents are
    // written (none: it is written as generated).
    void (*Change)(TFile&) = nullptr;
    // A case held to the rule that still writes every template offered.
    bool EveryTemplate = false;
};

int CaseItems(const TCase& C) { return SizeByHand() ? SizeByHand() : C.Items; }

// A part's costs draftsman's fee, claimed inter partes: a percentage of the
// parts from Start to the part, of the kind given.
void SetDraftsmanFee(TFile& File, int Part, double Percent, int Start, TCDFeeType Kind)
{
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    ASSERT_LT(Part, Bill->Parts()->Count());
    TCDFee* Fee = static_cast<TPart*>(Bill->Parts()->ItemAt(Part))->Costs()->CDFee();
    Fee->SetEnabled(true);
    Fee->SetInterPartes(true);
    Fee->SetAmount(Currency::FromDouble(Percent));
    Fee->SetPartStart(Start);
    Fee->SetFeeType(Kind);
    Fee->SetHourlyRate(Currency::FromPounds(185));
}
// 5 % of every part, on the last of the four.
void DraftsmanOverEveryPart(TFile& File) { SetDraftsmanFee(File, 3, 5, 0, cfLumpSumProfit); }
// 4 % of parts 1 and 2 in whole minutes, and 6 % of parts 3 and 4 as a
// disbursement.
void TwoDraftsmanFees(TFile& File)
{
    SetDraftsmanFee(File, 1, 4, 0, cfHourlyProfit);
    SetDraftsmanFee(File, 3, 6, 2, cfDisbursement);
}

const TCase Cases[] = {
    {"ip", {"--notices", "--counsel", "--sas"}},
    // Counsel takes a success fee on a part no limit reaches, so that every
    // document's success fee, its VAT and its base (the counsel's fees in
    // the costs summarily assessed among them) are held to the rule's.
    {"ipcounselsf", {"--notices", "--counsel", "--counsel-sf", "--sas"}, false, DefaultCaseItems, false, true, nullptr, true},
    {"ebill", {"--ebill", "--notices", "--counsel", "--sas"}},
    {"la", {"--legalaid", "--notices", "--counsel"}},
    {"ccms", {"--legalaid", "--ccms", "--notices"}},
    {"budget", {"--precedenth", "--notices", "--counsel", "--sas"}, true},
    {"budgeth", {"--precedenth", "--discussion", "--opponents"}, true},
    // One counsel line of five copies whose rounding leaves pence for one
    // of them to give back: each copy states its own work, and only the
    // pence their rounding leaves are carried. No parties: the comparison's
    // party column is empty.
    {"budgetcopies", {"--counsel-copies"}, true},
    {"variation", {"--variation", "--notices"}, true},
    {"simplifiedvariation", {"--simplified-variation", "--notices"}, true},
    {"precedentz", {"--precedentz", "--notices"}, true},
    {"precedentzopp", {"--precedentz", "--opponents"}, true},
    // At 300 items the Court of Protection bill holds disbursements whose
    // VAT was recorded a penny from their amount at the rate, and a party's
    // communications whose lines round apart from their sum.
    {"cop", {"--cop", "--notices", "--counsel"}, false, 300},
    // Counsel's attendances at counsel's rate, each a third of a penny over
    // its pence: the statements and the e-bills state them as counsel's
    // fees, and their rows add up to the counsel's fees printed.
    {"copcopies", {"--cop", "--notices", "--counsel", "--counsel-copies"}},
    // The limited electronic bill at 300 items: its parts' rows part the
    // bill's money apart in ways the 60-item case does not show.
    {"ebill300", {"--ebill", "--notices", "--counsel", "--sas"}, false, 300},
    // The electronic bill at 24 items, its counsel's fees carrying pence:
    // counsel's success fee worked on two parts' fees rounds apart from the
    // fee on both, and the second part's profit costs are under its limit
    // until its success fee joins them.
    {"ebillcounselpence", {"--ebill", "--notices", "--counsel", "--sas", "--counsel-pence"}, false, 24, false, true, nullptr, true},
    // The same with the solicitors' success fee claimed at the end of the
    // bill, where the second part's limit does not reach it.
    {"ebillsfend", {"--ebill", "--notices", "--counsel", "--sas", "--sf-end-of-bill"}, false, 24, false, true, nullptr, true},
    // The same with that success fee capped at a share of the damages, under
    // what its percentage gives on the part and its summarily assessed costs.
    {"ebillsfcap", {"--ebill", "--notices", "--counsel", "--sas", "--sf-damages-cap"}, false, 24, false, true, nullptr, true},
    // The success fees wherever the bill prints them, at 300 items (the
    // size at which a user drafting a real bill met their faults): the
    // solicitors' fee on the second part, which is limited, at the end of
    // that part, of the last part it is claimed on and of the bill; the
    // claim is the same in all three.
    {"sflimitpart", {"--ebill", "--notices", "--counsel", "--counsel-sf", "--sas", "--sf-end-of-part"}, false, 300, false, true},
    {"sflimitlast", {"--ebill", "--notices", "--counsel", "--counsel-sf", "--sas"}, false, 300, false, true},
    {"sflimitend", {"--ebill", "--notices", "--counsel", "--counsel-sf", "--sas", "--sf-end-of-bill"}, false, 300, false, true},
    // At the cases' own size from here: their faults show at any.
    // A bill across a change of VAT rate, no part limited: the fees' VAT is
    // at the rate of the parts whose costs make their base, wherever the
    // fees are printed (counsel's at the end of the bill too), and one fee
    // over parts at both rates charges each share at its part's.
    {"vatchangepart", {"--ebill", "--notices", "--counsel", "--counsel-sf", "--sas", "--vat-change", "--no-limit", "--sf-end-of-part"}, false, DefaultCaseItems, false, true},
    {"vatchangelast", {"--ebill", "--notices", "--counsel", "--counsel-sf", "--sas", "--vat-change", "--no-limit"}, false, DefaultCaseItems, false, true},
    {"vatchangeend", {"--ebill", "--notices", "--counsel", "--counsel-sf", "--sas", "--vat-change", "--no-limit", "--sf-end-of-bill", "--counsel-sf-end-of-bill"}, false, DefaultCaseItems, false, true},
    {"vatchangetwoparts", {"--ebill", "--notices", "--counsel", "--counsel-sf", "--sas", "--vat-change", "--no-limit", "--sf-two-parts"}, false, DefaultCaseItems, false, true},
    // The success fees at a VAT rate of their own (17.5 %) on parts at 20 %.
    {"sfvatrate", {"--ebill", "--notices", "--counsel", "--counsel-sf", "--sas", "--sf-vat-rate", "--no-limit"}, false, DefaultCaseItems, false, true},
    {"sfvatrateend", {"--ebill", "--notices", "--counsel", "--counsel-sf", "--sas", "--sf-vat-rate", "--no-limit", "--sf-end-of-bill", "--counsel-sf-end-of-bill"}, false, DefaultCaseItems, false, true},
    // The same with the bill's VAT switched off: no fee is charged VAT.
    {"sfvatratenovat", {"--ebill", "--notices", "--counsel", "--counsel-sf", "--sas", "--sf-vat-rate", "--no-limit", "--no-bill-vat"}, false, DefaultCaseItems, false, true},
    // A fee capped at a share of the damages claimed at each of two parts:
    // capped once, as the same fee claimed at the last of them.
    {"sfcapeachpart", {"--ebill", "--notices", "--counsel", "--counsel-sf", "--sas", "--sf-each-part", "--sf-damages-cap", "--no-limit"}, false, DefaultCaseItems, false, true},
    {"sfcaptwoparts", {"--ebill", "--notices", "--counsel", "--counsel-sf", "--sas", "--sf-two-parts", "--sf-damages-cap", "--no-limit"}, false, DefaultCaseItems, false, true},
    // A costs draftsman's fee beside the success fees and the second
    // part's limit: 5 % of every part on the last, the solicitors' fee on
    // parts 2 and 3; two fees, in whole minutes and as a disbursement, each
    // on its own run, the solicitors' fee at the end of the bill.
    {"cdfeeeverypart", {"--ebill", "--notices", "--counsel", "--counsel-sf", "--sas", "--sf-two-parts"}, false, DefaultCaseItems, false, true, DraftsmanOverEveryPart},
    {"cdfeetwo", {"--ebill", "--notices", "--counsel", "--counsel-sf", "--sas", "--sf-two-parts", "--sf-end-of-bill"}, false, DefaultCaseItems, false, true, TwoDraftsmanFees},
    {"caseplan", {"--caseplan", "--notices"}, false, DefaultCaseItems, true},
    {"caseplanhearings", {"--caseplan-hearings", "--notices"}, false, DefaultCaseItems, true},
    {"caseplanevents", {"--caseplan-events", "--caseplan-travel", "--notices"}, false, DefaultCaseItems, true},
    {"caseplaneventslaa", {"--caseplan-events", "--laa-accounts", "--notices"}, false, DefaultCaseItems, true},
};

bool IsBudgetCase(const TCase& C) { return C.Budget; }

// --- Printed money --------------------------------------------------------------

QString Pounds(TPence P)
{
    const QString Sign = P < 0 ? QStringLiteral("-") : QString();
    P = std::abs(P);
    return Sign + QStringLiteral("%1.%2").arg(P / 100).arg(P % 100, 2, 10, QLatin1Char('0'));
}

// A cell that is an amount of money: "£1,628.00", "1137.50", "-1,689.83",
// or pounds and pence set apart by a decimal tab ("1525  00").
std::optional<TPence> PrintedPence(const QString& Cell)
{
    static const QRegularExpression Amount(QStringLiteral("^\\(?(-?)£?\\s*(-?)(\\d{1,3}(?:,\\d{3})+|\\d+)(?:\\.|  )(\\d\\d)\\)?$"));
    const QString T = QString(Cell).replace(QChar(0xA0), u' ').trimmed();
    const QRegularExpressionMatch M = Amount.match(T);
    if (!M.hasMatch())
        return std::nullopt;
    const TPence P = QString(M.captured(3)).remove(u',').toLongLong() * 100 + M.captured(4).toLongLong();
    return M.captured(1).isEmpty() && M.captured(2).isEmpty() ? P : -P;
}

// A cell of hours and minutes: "04:33", "0:06".
std::optional<int> Minutes(const QString& Cell)
{
    static const QRegularExpression Time(QStringLiteral("^(\\d{1,5}):([0-5]\\d)$"));
    const QRegularExpressionMatch M = Time.match(Cell.trimmed());
    if (!M.hasMatch())
        return std::nullopt;
    return M.captured(1).toInt() * 60 + M.captured(2).toInt();
}

// Hours times rate, rounded once to the penny.
TPence TimeAtRate(int64_t Minutes, TPence Rate)
{
    const int64_t Num = Minutes * Rate;
    return (Num + 30) / 60;
}

// A document as printed: its lines, each as its cells (table cells and
// tab-set columns alike), trimmed.
struct TLine
{
    QStringList Cells;
    // The first cell with text that is no amount: the line's label.
    QString Label() const
    {
        for (const QString& C : Cells)
            if (!C.isEmpty() && !PrintedPence(C) && C != u"£")
                return C;
        return QString();
    }
    QList<TPence> Amounts() const
    {
        QList<TPence> Out;
        for (const QString& C : Cells)
            if (const auto M = PrintedPence(C))
                Out.append(*M);
        return Out;
    }
    std::optional<TPence> Last() const
    {
        const QList<TPence> A = Amounts();
        return A.isEmpty() ? std::nullopt : std::optional<TPence>(A.last());
    }
    QString Text() const { return Cells.join(u'|'); }
};

using TLines = QList<TLine>;

TLines ReadRTF(const QString& FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        return {};
    const QString Text = RTFVisibleText(QString::fromLatin1(File.readAll()));
    TLines Lines;
    static const QRegularExpression Split(QStringLiteral("[|\\t]"));
    for (const QString& Raw : Text.split(u'\n')) {
        TLine L;
        for (const QString& C : Raw.split(Split))
            L.Cells.append(QString(C).replace(QChar(0xA0), u' ').trimmed());
        while (!L.Cells.isEmpty() && L.Cells.last().isEmpty())
            L.Cells.removeLast();
        if (!L.Cells.isEmpty())
            Lines.append(L);
    }
    return Lines;
}

// A workbook as printed: each sheet's rows in turn, each row as its cells
// (numbers as the cached values, to the penny or to Places).
TLines ReadWorkbook(const QString& FileName, int Places = 2)
{
    TWorkbook Book;
    kr::ReadWorkbookFile(Book, FileName);
    TLines Lines;
    for (int s = 1; s <= Book.SheetCount(); ++s) {
        std::map<int, std::map<int, QString>> Rows;
        for (const auto& [At, Cell] : Book.Sheet(s).Cells()) {
            TXLValue V = Book.Sheet(s).Value(At.first, At.second);
            if (V.Kind() == TXLValueKind::Formula)
                V = V.Result();
            QString Text;
            if (V.Kind() == TXLValueKind::Number)
                Text = QString::number(V.Number(), 'f', Places);
            else if (V.Kind() == TXLValueKind::Text)
                Text = V.Text().trimmed();
            if (!Text.isEmpty())
                Rows[At.first][At.second] = Text;
        }
        for (const auto& [Row, Cells] : Rows) {
            TLine L;
            for (const auto& [Col, Text] : Cells) {
                while (L.Cells.size() < Col)
                    L.Cells.append(QString());
                L.Cells.append(Text);
            }
            Lines.append(L);
        }
    }
    return Lines;
}

// --- What a document should print --------------------------------------------------

enum class TFigure { Profit, VAT, Counsel, Disbs, Total };

const char* FigureName(TFigure F)
{
    switch (F) {
    case TFigure::Profit: return "profit costs";
    case TFigure::VAT: return "VAT";
    case TFigure::Counsel: return "counsel";
    case TFigure::Disbs: return "disbursements";
    case TFigure::Total: return "grand total";
    }
    return "";
}

TPence Of(const TMoney& M, TFigure F)
{
    switch (F) {
    case TFigure::Profit: return M.Profit;
    case TFigure::VAT: return M.VAT;
    case TFigure::Counsel: return M.Counsel;
    case TFigure::Disbs: return M.Disbs;
    case TFigure::Total: return M.Total;
    }
    return 0;
}

// The engine's figures of one funding (or both).
TMoney EngineMoney(const TTotals& T, bool IP, bool CLS)
{
    TMoney M;
    if (IP) {
        M.Profit += ToPence(T.BilledProfitIP + T.BilledSuccessFeeNet);
        M.VAT += ToPence(T.BilledIPVAT());
        M.Counsel += ToPence(T.CounselIPNet - T.BilledCounselAttsIPNet + T.CounselSuccessFeeNet);
        M.Disbs += ToPence(T.DisbsIPNet);
        M.Total += ToPence(T.BilledIPNet() + T.BilledIPVAT());
        M.CounselAtts += ToPence(T.BilledCounselAttsIPNet);
    }
    if (CLS) {
        M.Profit += ToPence(T.BilledProfitCLS);
        M.VAT += ToPence(T.BilledCLSVAT());
        M.Counsel += ToPence(T.CounselCLSNet - T.BilledCounselAttsCLSNet);
        M.Disbs += ToPence(T.DisbsCLSNet);
        M.Total += ToPence(T.BilledCLSNet() + T.BilledCLSVAT());
        M.CounselAtts += ToPence(T.BilledCounselAttsCLSNet);
    }
    return M;
}

// What a Court of Protection bill claims: the work of every part
// unlimited (it states a part's limit as a note line, for the costs officer
// to reduce) and no success fee, nor VAT on one; counsel's fees with the
// VAT counsel charged.
TMoney COPMoney(const TTotals& T)
{
    TMoney M;
    const Currency Vat = T.BilledProfitIPVAT + T.CounselIPVAT - T.BilledCounselAttsIPVAT + T.DisbsIPVAT;
    const Currency Counsel = T.CounselIPNet - T.BilledCounselAttsIPNet;
    M.Profit = ToPence(T.BilledProfitIP);
    M.VAT = ToPence(Vat);
    M.Counsel = ToPence(Counsel);
    M.Disbs = ToPence(T.DisbsIPNet);
    M.Total = ToPence(T.BilledProfitIP + Counsel + T.DisbsIPNet + Vat);
    M.CounselAtts = ToPence(T.BilledCounselAttsIPNet);
    return M;
}

// One thing a document prints that the rule does not give.
struct TFinding
{
    QString Figure;
    QString Expected;
    QString Seen;
};

// What a reader reports of one document.
class TCheck
{
public:
    explicit TCheck(const TMoney& Expected) : FExpected(Expected) {}

    // The document states counsel's attendances as counsel's fees.
    void CounselApart()
    {
        FExpected.Profit -= FExpected.CounselAtts;
        FExpected.Counsel += FExpected.CounselAtts;
        FExpected.CounselAtts = 0;
    }

    // A figure of the rule as printed (none: the document does not print it
    // where it should).
    void Figure(TFigure F, std::optional<TPence> Seen)
    {
        const TPence E = Of(FExpected, F);
        if (!Seen && E == 0)
            return;
        if (!Seen)
            Findings.push_back({QString::fromLatin1(FigureName(F)), Pounds(E), QStringLiteral("not printed")});
        else if (*Seen != E)
            Findings.push_back({QString::fromLatin1(FigureName(F)), Pounds(E), Pounds(*Seen)});
    }
    // A figure of a document that claims item by item, each item priced
    // by itself, where the bill claims the same work through summary rows:
    // the two part by the rounding of the items, within Within pence.
    void Near(TFigure F, std::optional<TPence> Seen, TPence Within)
    {
        const TPence E = Of(FExpected, F);
        if (Seen && std::abs(*Seen - E) <= Within)
            return;
        Figure(F, Seen);
    }
    // A printed total against the items printed above it.
    void Adds(const QString& What, const QList<TPence>& Items, std::optional<TPence> Printed)
    {
        TPence Sum = 0;
        for (TPence P : Items)
            Sum += P;
        if (!Printed && Sum == 0)
            return;
        if (!Printed)
            Findings.push_back({QStringLiteral("total of ") + What, Pounds(Sum), QStringLiteral("not printed")});
        else if (*Printed != Sum)
            Findings.push_back({QStringLiteral("total of ") + What, Pounds(Sum), Pounds(*Printed)});
    }
    void Same(const QString& What, TPence Expected, std::optional<TPence> Printed)
    {
        Adds(What, {Expected}, Printed);
    }
    // A row of Minutes at Rate printing Amount.
    void TimeRow(const QString& What, int64_t Mins, TPence Rate, TPence Amount)
    {
        const TPence E = TimeAtRate(Mins, Rate);
        FTimeRows.push_back({QStringLiteral("row %1 %2:%3 h at %4")
                                 .arg(What)
                                 .arg(Mins / 60)
                                 .arg(Mins % 60, 2, 10, QLatin1Char('0'))
                                 .arg(Pounds(Rate)),
                             E, Amount, E == Amount});
    }
    // A row of Hours (to two places) at Rate printing Amount: some whole
    // number of minutes shows as those hours and gives that amount.
    void HoursRow(const QString& What, TPence Hours, TPence Rate, TPence Amount)
    {
        bool Gives = false;
        for (int64_t M = (Hours * 60 - 60) / 100; M <= (Hours * 60 + 60) / 100 + 1 && !Gives; ++M)
            Gives = M >= 0 && (M * 100 + 30) / 60 == Hours && TimeAtRate(M, Rate) == Amount;
        FTimeRows.push_back(
            {QStringLiteral("row %1 %2 h at %3").arg(What, Pounds(Hours), Pounds(Rate)), Hours * Rate / 100, Amount, Gives});
    }
    // The rows of time at a rate read, against their products: a row off
    // its product is a finding. Where a document shares a figure (the
    // bill's, which the readers hold it to) over rows it makes itself, a
    // grade's or a phase's (CarriesPence), the pence that the rounding of
    // those rows leaves go into its largest row: that row alone may be off
    // its product, and not where another is off too.
    void SettleTimeRows(bool CarriesPence)
    {
        const auto Off = std::count_if(FTimeRows.cbegin(), FTimeRows.cend(), [](const TTimeRow& R) { return !R.Gives; });
        TPence Largest = 0;
        for (const TTimeRow& R : FTimeRows)
            Largest = std::max(Largest, R.Amount);
        for (const TTimeRow& R : FTimeRows)
            if (!R.Gives && (!CarriesPence || Off > 1 || R.Amount < Largest))
                Findings.push_back({R.What, Pounds(R.Product), Pounds(R.Amount)});
        FTimeRows.clear();
    }
    void Missing(const QString& What) { Findings.push_back({What, QStringLiteral("a row"), QStringLiteral("none")}); }

    std::vector<TFinding> Findings;

private:
    struct TTimeRow
    {
        QString What;
        TPence Product, Amount;
        bool Gives;
    };
    TMoney FExpected;
    std::vector<TTimeRow> FTimeRows;
};

// --- The readers --------------------------------------------------------------------

int Find(const TLines& L, const QString& Label, int From = 0)
{
    for (int i = std::max(From, 0); i < L.size(); ++i)
        if (L[i].Label() == Label)
            return i;
    return -1;
}

int FindStarting(const TLines& L, const QString& Start, int From = 0)
{
    for (int i = std::max(From, 0); i < L.size(); ++i)
        if (L[i].Label().startsWith(Start))
            return i;
    return -1;
}

int FindLast(const TLines& L, const QStringList& Labels)
{
    for (int i = int(L.size()) - 1; i >= 0; --i)
        if (Labels.contains(L[i].Label()))
            return i;
    return -1;
}

std::optional<TPence> LastAt(const TLines& L, int i)
{
    return i < 0 ? std::nullopt : L[i].Last();
}

// Every printed row of hours and minutes at a rate: the time, the next
// amount (the rate) and the one after it (the row's amount).
void CheckTimeRows(const TLines& Lines, TCheck& C)
{
    for (const TLine& L : Lines)
        for (int i = 0; i < L.Cells.size(); ++i) {
            const auto Mins = Minutes(L.Cells[i]);
            if (!Mins)
                continue;
            std::optional<TPence> Rate, Amount;
            for (int j = i + 1; j < L.Cells.size() && !Amount; ++j)
                if (const auto M = PrintedPence(L.Cells[j]))
                    (Rate ? Amount : Rate) = M;
            if (Rate && Amount)
                C.TimeRow(L.Label(), *Mins, *Rate, *Amount);
            break;
        }
}

// The bill of costs' summary under "Bill Breakdown": profit costs (or a
// legal-aid bill's advocacy, base costs and enhancement), each "VAT
// thereon", counsel's fees, expert and other disbursements and the total
// under them. A line left blank prints nothing, which is none; a bill with
// no work of its funding prints no breakdown (only the blank summary of a
// legal-aid bill after assessment), which is none throughout.
bool ReadBillSummary(const TLines& L, TMoney& M)
{
    M = {};
    const QStringList ProfitLabels{QStringLiteral("Profit Costs"), QStringLiteral("Inter Partes Profit Costs"),
                                   QStringLiteral("Advocacy Costs"), QStringLiteral("Base Costs"),
                                   QStringLiteral("Enhancement on Base Costs")};
    const int Heading = Find(L, QStringLiteral("Bill Breakdown"));
    const int From = Heading >= 0 ? Heading + 1 : FindLast(L, ProfitLabels);
    if (From < 0)
        return false;
    for (int i = From; i < L.size(); ++i) {
        const QString Label = L[i].Label();
        const TPence V = L[i].Last().value_or(0);
        if (Label.startsWith(u"___"))
            continue;
        if (ProfitLabels.contains(Label))
            M.Profit += V;
        else if (Label == u"VAT thereon")
            M.VAT += V;
        else if (Label == u"Counsel's fees" || Label == u"Counsel's success fees")
            M.Counsel += V;
        else if (Label == u"Expert Fees" || Label == u"Other Disbursements")
            M.Disbs += V;
        else if (Label.isEmpty() && L[i].Last()) {
            M.Total = V;
            return true;
        }
        else
            break;
    }
    // No total: only a blank summary is none.
    return M.Profit == 0 && M.VAT == 0 && M.Counsel == 0 && M.Disbs == 0;
}

void ReadColumnBill(const TLines& L, TCheck& C)
{
    TMoney M;
    if (!ReadBillSummary(L, M)) {
        C.Missing(QStringLiteral("the bill's summary"));
        return;
    }
    C.Figure(TFigure::Profit, M.Profit);
    C.Figure(TFigure::VAT, M.VAT);
    C.Figure(TFigure::Counsel, M.Counsel);
    C.Figure(TFigure::Disbs, M.Disbs);
    C.Figure(TFigure::Total, M.Total);
    C.Adds(QStringLiteral("the summary"), {M.Profit, M.VAT, M.Counsel, M.Disbs}, M.Total);
}

// The schedule of the inter partes costs at legal aid rates: each part's
// rows (the VAT, disbursements and profit costs after a row's words) and
// their total (a row without words), the summary's row of each part and
// their total, and the bill breakdown under it, which adds up and states
// the summary's total. Its profit costs are the inter partes work priced
// at legal aid rates, so none of its figures is the bill's own money.
void ReadLARatesSchedule(const TLines& L, TCheck& C)
{
    const int Summary = Find(L, QStringLiteral("S U M M A R Y"));
    const int Breakdown = Find(L, QStringLiteral("Bill Breakdown"), Summary + 1);
    if (Summary < 0 || Breakdown < 0) {
        C.Missing(QStringLiteral("the schedule's summary"));
        return;
    }
    // A total has no words: its figures stand where those of the row above
    // it stand.
    qsizetype Words = -1;
    const auto Columns = [&Words](const TLine& Line) {
        if (const QString Label = Line.Label(); !Label.isEmpty())
            Words = Line.Cells.indexOf(Label);
        std::array<TPence, 3> Out{};
        for (size_t c = 0; c < 3 && Words >= 0; ++c)
            Out[c] = PrintedPence(Line.Cells.value(Words + 1 + qsizetype(c))).value_or(0);
        return Out;
    };
    static const char* const Names[] = {"VAT", "disbursements", "profit costs"};
    const auto AddsUp = [&C](const QString& What, const QList<std::array<TPence, 3>>& Rows,
                             const std::array<TPence, 3>& Total) {
        for (size_t c = 0; c < 3; ++c) {
            QList<TPence> Col;
            for (const auto& R : Rows)
                Col.append(R[c]);
            C.Adds(QStringLiteral("%1 %2").arg(What, QLatin1String(Names[c])), Col, Total[c]);
        }
    };
    std::map<QString, std::array<TPence, 3>> PartTotals;
    QString Part;
    QList<std::array<TPence, 3>> Rows;
    for (int i = 0; i < Summary; ++i) {
        const QString Label = L[i].Label();
        if (Label.startsWith(u"Part ") && Label.contains(u" - ")) {
            Part = Label.section(QStringLiteral(" - "), 0, 0);
            Rows.clear();
            continue;
        }
        if (Part.isEmpty() || L[i].Amounts().isEmpty())
            continue;
        const std::array<TPence, 3> Cols = Columns(L[i]);
        if (!Label.isEmpty()) {
            Rows.append(Cols);
            continue;
        }
        AddsUp(QStringLiteral("\"%1\"").arg(Part), Rows, Cols);
        PartTotals[Part] = Cols;
        Part.clear();
    }
    QList<std::array<TPence, 3>> SummaryRows;
    std::optional<std::array<TPence, 3>> SummaryTotal;
    for (int i = Summary + 1; i < Breakdown && !SummaryTotal; ++i) {
        if (L[i].Amounts().isEmpty())
            continue;
        const QString Label = L[i].Label();
        const std::array<TPence, 3> Cols = Columns(L[i]);
        if (Label.isEmpty()) {
            SummaryTotal = Cols;
            continue;
        }
        SummaryRows.append(Cols);
        const auto Of = PartTotals.find(Label);
        for (size_t c = 0; c < 3; ++c)
            C.Same(QStringLiteral("the summary's \"%1\" %2 against its part").arg(Label, QLatin1String(Names[c])),
                   Of == PartTotals.end() ? 0 : Of->second[c], Cols[c]);
    }
    if (!SummaryTotal) {
        C.Missing(QStringLiteral("the summary's total"));
        return;
    }
    AddsUp(QStringLiteral("the summary"), SummaryRows, *SummaryTotal);
    TMoney M;
    if (!ReadBillSummary(L, M)) {
        C.Missing(QStringLiteral("the bill breakdown"));
        return;
    }
    C.Adds(QStringLiteral("the bill breakdown"), {M.Profit, M.VAT, M.Counsel, M.Disbs}, M.Total);
    C.Same(QStringLiteral("the bill breakdown's VAT against the summary"), (*SummaryTotal)[0], M.VAT);
    C.Same(QStringLiteral("the bill breakdown's disbursements against the summary"), (*SummaryTotal)[1],
           M.Counsel + M.Disbs);
    C.Same(QStringLiteral("the bill breakdown's profit costs against the summary"), (*SummaryTotal)[2], M.Profit);
}

// The phase summaries after a bill grouped by phase (the second, where
// printed, without the marks of blank disbursements): each phase's
// pre-budget and budgeted costs add up to its total, each column to its
// "Totals" (the "Non-Budgeted Costs" among the totals), and those state
// the bill's money net of VAT, where no part is limited (a limited part's
// total is printed in brackets): the summary states each phase's work,
// and a part's limit is no phase's. A summary that marks a figure as
// missing is left unread.
void ReadPhaseSummaries(const TLines& L, TCheck& C)
{
    TMoney Bill;
    if (!ReadBillSummary(L, Bill))
        return;
    const TPence Net = Bill.Profit + Bill.Counsel + Bill.Disbs;
    const bool Limited = std::any_of(L.begin(), L.end(), [](const TLine& Line) {
        const QString Label = Line.Label();
        return Label.startsWith(u"Part ") && Label.endsWith(u" Total") &&
               std::any_of(Line.Cells.begin(), Line.Cells.end(), [](const QString& Cell) { return Cell.startsWith(u'('); });
    });
    int Read = 0;
    for (int At = Find(L, QStringLiteral("Phase Summary")); At >= 0; At = Find(L, QStringLiteral("Phase Summary"), At + 1)) {
        const int Header = Find(L, QStringLiteral("Phase"), At + 1);
        const int Totals = Find(L, QStringLiteral("Totals"), Header + 1);
        if (Header < 0 || Totals < 0) {
            C.Missing(QStringLiteral("the phase summary's totals"));
            return;
        }
        const QStringList& Heads = L[Header].Cells;
        const qsizetype Columns[] = {Heads.indexOf(QStringLiteral("Budget")), Heads.indexOf(QStringLiteral("Pre-Budget")),
                                     Heads.indexOf(QStringLiteral("Budgeted")), Heads.indexOf(QStringLiteral("Total"))};
        static const char* const Names[] = {"budget", "pre-budget costs", "budgeted costs", "total"};
        bool Marked = false;
        const auto Row = [&](const TLine& Line) {
            std::array<TPence, 4> Out{};
            for (size_t c = 0; c < 4; ++c) {
                const QString Cell = Columns[c] < 0 ? QString() : Line.Cells.value(Columns[c]);
                const std::optional<TPence> P = PrintedPence(Cell);
                Marked = Marked || (!P && !Cell.isEmpty());
                Out[c] = P.value_or(0);
            }
            return Out;
        };
        std::array<QList<TPence>, 4> Rows;
        for (int i = Header + 1; i < Totals; ++i) {
            if (L[i].Amounts().isEmpty())
                continue;
            const std::array<TPence, 4> R = Row(L[i]);
            if (L[i].Label() != u"Non-Budgeted Costs")
                C.Adds(QStringLiteral("the phase summary's \"%1\"").arg(L[i].Label()), {R[1], R[2]}, R[3]);
            for (size_t c = 0; c < 4; ++c)
                Rows[c].append(R[c]);
        }
        const std::array<TPence, 4> Total = Row(L[Totals]);
        if (Marked)
            continue;
        ++Read;
        for (size_t c = 0; c < 4; ++c)
            C.Adds(QStringLiteral("the phase summary's %1").arg(QLatin1String(Names[c])), Rows[c], Total[c]);
        if (!Limited)
            C.Same(QStringLiteral("the phase summary's total against the bill's net"), Net, Total[3]);
    }
    if (Read == 0)
        C.Missing(QStringLiteral("a phase summary without marks"));
}

// A bill grouped by phase prints each phase's work in groups ("Pre-Budget",
// "Budgeted", "Non-Budgeted") and, after the last of them, a total of
// each group ("Total Pre Budget", "Total Budgeted", "Total Non-Budgeted")
// and, under more than one, their "Grand Total": each column of a group
// adds up to its group's total, the groups' totals to the grand total,
// and the phases' totals to their part's ("Part 2 Total"). A row's money
// columns stand after its words and its amount: VAT, disbursements and
// profit costs in three columns; VAT and costs in four; the legal aid
// three and the inter partes three in six. The table leaves an empty
// amount out, the traditional layout keeps its place.
template <int Money, bool Traditional>
void ReadPhaseColumnBill(const TLines& L, TCheck& C)
{
    ReadColumnBill(L, C);
    const auto Columns = [](const TLine& Line) {
        // After the row's words (a step's total has none) and its amount.
        const QString Label = Line.Label();
        qsizetype c = Label.isEmpty() ? 0 : Line.Cells.indexOf(Label) + 1;
        while (Label.isEmpty() && c < Line.Cells.size() && Line.Cells[c].isEmpty())
            ++c;
        if (Traditional && !Label.isEmpty())
            ++c;
        else if (c < Line.Cells.size() && Line.Cells[c].startsWith(u'£'))
            ++c;
        QList<TPence> Out;
        for (; c < Line.Cells.size(); ++c)
            Out.append(PrintedPence(Line.Cells[c]).value_or(0));
        Out.resize(Money, 0);
        return Out;
    };
    static const char* const Three[] = {"VAT", "disbursements", "profit costs"};
    static const char* const Two[] = {"VAT", "costs"};
    static const char* const Six[] = {"legal aid VAT", "legal aid disbursements", "legal aid profit costs",
                                      "VAT", "disbursements", "profit costs"};
    const char* const* Names = Money == 2 ? Two : Money == 6 ? Six : Three;
    static const QStringList Groups{QStringLiteral("Pre-Budget"), QStringLiteral("Budgeted"),
                                    QStringLiteral("Non-Budgeted")};
    static const QStringList GroupTotals{QStringLiteral("Total Pre Budget"), QStringLiteral("Total Budgeted"),
                                         QStringLiteral("Total Non-Budgeted")};
    // Rows of the money columns.
    using TRows = std::array<QList<TPence>, Money>;
    const auto Append = [](TRows& To, const QList<TPence>& Cols) {
        for (size_t c = 0; c < Money; ++c)
            To[c].append(Cols[qsizetype(c)]);
    };
    const auto AddsUp = [&C, Names](const QString& What, const TRows& Rows, const QList<TPence>& Total) {
        for (size_t c = 0; c < Money; ++c)
            C.Adds(QStringLiteral("%1 %2").arg(What, QLatin1String(Names[c])), Rows[c], Total[qsizetype(c)]);
    };
    QString Phase;
    int Group = -1;
    std::array<TRows, 3> Rows;
    // The phase's group totals and grand total as printed; its part's
    // phases' totals, and whether each phase printed one.
    TRows Totals, Grand, PhaseTotals;
    bool EveryPhaseTotalled = true;
    const auto ClosePhase = [&] {
        if (!Phase.isEmpty()) {
            EveryPhaseTotalled = EveryPhaseTotalled && !Totals[0].isEmpty();
            QList<TPence> Total;
            for (size_t c = 0; c < Money; ++c)
                Total.append(Grand[c].isEmpty() ? Totals[c].value(0) : Grand[c][0]);
            Append(PhaseTotals, Total);
        }
        Phase.clear();
        Group = -1;
        Rows = {};
        Totals = {};
        Grand = {};
    };
    for (const TLine& Line : L) {
        const QString Label = Line.Label();
        if (Label == u"S U M M A R Y") {
            ClosePhase();
            break;
        }
        if (Label.startsWith(u"Part ") && Label.endsWith(u" Total")) {
            ClosePhase();
            // A phase printed without its totals leaves its part unread.
            if (EveryPhaseTotalled)
                AddsUp(QStringLiteral("\"%1\"").arg(Label), PhaseTotals, Columns(Line));
            continue;
        }
        if (Label.startsWith(u"Part ") && Label.contains(u" - ")) {
            ClosePhase();
            // "Part 4 - ..." heads a part, "Part 4a - ..." its phase.
            if (Label.section(QStringLiteral(" - "), 0, 0).back().isDigit()) {
                PhaseTotals = {};
                EveryPhaseTotalled = true;
            } else {
                Phase = Label;
            }
            continue;
        }
        if (Phase.isEmpty())
            continue;
        if (const int G = int(Groups.indexOf(Label)); G >= 0 && Line.Amounts().isEmpty()) {
            Group = G;
            continue;
        }
        const QList<TPence> Cols = Columns(Line);
        if (const int G = int(GroupTotals.indexOf(Label)); G >= 0) {
            AddsUp(QStringLiteral("%1 \"%2\"").arg(Phase, Label), Rows[size_t(G)], Cols);
            Append(Totals, Cols);
        } else if (Label == u"Grand Total") {
            AddsUp(QStringLiteral("%1 \"%2\"").arg(Phase, Label), Totals, Cols);
            Append(Grand, Cols);
        } else if (Group >= 0) {
            Append(Rows[size_t(Group)], Cols);
        }
    }
    ReadPhaseSummaries(L, C);
}

// The breakdown family: a "Profit Costs" section of rows and its total
// (with a limit after it, where one applies), a "Disbursements" section of
// rows and its total, the "Total" of both and the "Grand Total".
void ReadBreakdown(const TLines& L, TCheck& C)
{
    // A section with no work is left out.
    const int Grand = Find(L, QStringLiteral("Grand Total"));
    const int Total = FindLast(L.mid(0, std::max(Grand, 0)), {QStringLiteral("Total")});
    int Profit = Find(L, QStringLiteral("Profit Costs"));
    if (Profit > Total)
        Profit = -1;
    int Disbs = Find(L, QStringLiteral("Disbursements"), Profit + 1);
    if (Disbs > Total || Disbs < 0)
        Disbs = Total;
    if (Profit < 0)
        Profit = Disbs;
    if (Total < 0 || Grand < 0) {
        C.Missing(QStringLiteral("the breakdown's sections"));
        return;
    }
    // A section's rows: a label and an amount (and its VAT); its total: no label.
    const auto Section = [&](int From, int To, QList<TPence>& Net, QList<TPence>& Vat, TPence& NetTotal,
                             TPence& VatTotal, std::optional<TPence>& Limited, QMap<QString, TPence>& ByLabel) {
        bool Totalled = false;
        for (int i = From + 1; i < To; ++i) {
            const QList<TPence> A = L[i].Amounts();
            const QString Label = L[i].Label();
            if (A.isEmpty() || Label == u"Summarily Assessed Costs")
                continue;
            if (Label == u"Limited to") {
                Limited = A.first();
                continue;
            }
            if (Label.isEmpty()) {
                NetTotal = A.value(0);
                VatTotal = A.value(1);
                Totalled = true;
                continue;
            }
            // The amounts stand after the row's words ("7 hours 40 minutes").
            Net.append(A.value(0));
            Vat.append(A.value(1));
            ByLabel[Label] += A.value(0);
        }
        return Totalled;
    };
    QList<TPence> PNet, PVat, DNet, DVat;
    TPence PTotal = 0, PVatTotal = 0, DTotal = 0, DVatTotal = 0;
    std::optional<TPence> Limited, Unused;
    QMap<QString, TPence> ByLabel, Unlabelled;
    const bool P = Section(Profit, Disbs, PNet, PVat, PTotal, PVatTotal, Limited, Unlabelled);
    const bool D = Section(Disbs, Total, DNet, DVat, DTotal, DVatTotal, Unused, ByLabel);
    if (P)
        C.Adds(QStringLiteral("the profit costs' rows"), PNet, PTotal);
    if (D) {
        C.Adds(QStringLiteral("the disbursements' rows"), DNet, DTotal);
        C.Adds(QStringLiteral("the disbursements' VAT"), DVat, DVatTotal);
    }
    const TPence ProfitPrinted = Limited.value_or(PTotal);
    C.Figure(TFigure::Profit, ProfitPrinted);
    C.Figure(TFigure::Counsel, ByLabel.value(QStringLiteral("Counsel's Fees")) +
                                   ByLabel.value(QStringLiteral("Counsel's Success Fees")));
    C.Figure(TFigure::Disbs, ByLabel.value(QStringLiteral("Expert Fees")) +
                                 ByLabel.value(QStringLiteral("Other Disbursements")));
    const QList<TPence> T = L[Total].Amounts();
    C.Figure(TFigure::VAT, T.value(1));
    C.Figure(TFigure::Total, LastAt(L, Grand));
    C.Adds(QStringLiteral("the grand total"), {T.value(0), T.value(1)}, LastAt(L, Grand));
}

// The N260: rows of hours at a rate and the documents' schedule, the "Sub
// Total" carried to the "Brought forward" of the next page, counsel's fees
// under each counsel, other expenses, "Total", the VAT and "Grand Total".
void ReadN260(const TLines& L, TCheck& C)
{
    C.CounselApart();
    const int Sub = FindStarting(L, QStringLiteral("Sub Total"));
    const int Brought = FindStarting(L, QStringLiteral("Brought forward"), Sub + 1);
    const int Total = Find(L, QStringLiteral("Total"), Brought + 1);
    const int VatA = Find(L, QStringLiteral("on solicitors' and counsel's fees"), Total + 1);
    const int VatB = Find(L, QStringLiteral("on other expenses"), Total + 1);
    const int Grand = FindStarting(L, QStringLiteral("Grand Total"), Total + 1);
    if (Sub < 0 || Brought < 0 || Total < 0 || VatA < 0 || VatB < 0 || Grand < 0) {
        C.Missing(QStringLiteral("the statement's totals"));
        return;
    }
    QList<TPence> Rows;
    for (int i = 0; i < Sub; ++i)
        if (const auto A = L[i].Last(); A && (L[i].Cells.contains(QStringLiteral("£")) || L[i].Label().startsWith(u"Work done")))
            Rows.append(*A);
    C.Adds(QStringLiteral("the rows of the first page"), Rows, LastAt(L, Sub));
    C.Same(QStringLiteral("the sum brought forward"), LastAt(L, Sub).value_or(0), LastAt(L, Brought));
    QList<TPence> Counsel, Others;
    // A part's limitation: the profit costs it leaves stand in a row of
    // their own after the sum brought forward, and take its place.
    std::optional<TPence> Limited;
    bool InCounsel = false;
    for (int i = Brought + 1; i < Total; ++i) {
        const QString Label = L[i].Label();
        if (Label.startsWith(u"Profit costs limited to")) {
            Limited = L[i].Last();
            continue;
        }
        if (Label.startsWith(u"Counsel's fees")) {
            // Each counsel named has rows of fees.
            InCounsel = true;
            const QString Name = L[i].Cells.size() > 1 ? L[i].Cells.last() : QString();
            const int Next = i + 1 < Total ? i + 1 : i;
            if (Next == i || !L[Next].Last() || L[Next].Label().startsWith(u"Counsel's fees")
                || L[Next].Label() == u"Other expenses")
                C.Missing(QStringLiteral("fees of counsel ") + Name);
            continue;
        }
        if (Label == u"Other expenses") {
            InCounsel = false;
            continue;
        }
        if (const auto A = L[i].Last())
            (InCounsel ? Counsel : Others).append(*A);
    }
    QList<TPence> Net{Limited ? *Limited : LastAt(L, Brought).value_or(0)};
    Net << Counsel << Others;
    C.Adds(QStringLiteral("the costs"), Net, LastAt(L, Total));
    C.Adds(QStringLiteral("the grand total"),
           {LastAt(L, Total).value_or(0), LastAt(L, VatA).value_or(0), LastAt(L, VatB).value_or(0)}, LastAt(L, Grand));
    TPence CounselSum = 0, OtherSum = 0;
    for (TPence P : Counsel)
        CounselSum += P;
    for (TPence P : Others)
        OtherSum += P;
    C.Figure(TFigure::Profit, Limited ? Limited : LastAt(L, Sub));
    C.Figure(TFigure::Counsel, CounselSum);
    C.Figure(TFigure::Disbs, OtherSum);
    C.Figure(TFigure::VAT, LastAt(L, VatA).value_or(0) + LastAt(L, VatB).value_or(0));
    C.Figure(TFigure::Total, LastAt(L, Grand));
}

// The whole minutes that print as Hours (in hundredths, rounded half up):
// the least and the most; none when no minute does.
std::optional<std::pair<int64_t, int64_t>> MinutesShownAs(TPence Hours)
{
    std::optional<std::pair<int64_t, int64_t>> Out;
    for (int64_t M = std::max<int64_t>(0, (Hours * 60 - 60) / 100); M <= (Hours * 60 + 60) / 100 + 1; ++M)
        if ((M * 100 + 30) / 60 == Hours)
            Out = Out ? std::pair{Out->first, M} : std::pair{M, M};
    return Out;
}

// A table of groups of rows under a row of headings: a "... Total" row
// closes a group and states the sums of its rows, a row starting "Total"
// the sums of the groups' totals (or of the rows, where no group was
// closed). The money columns, named by their headings, are read cell by
// cell (a blank cell is none), so a row that leaves a column blank, as a
// lump sum leaves its hours, still counts in the others. Hours, each row's
// rounded to two places, are held to the total as the page rounds them:
// some whole minutes of each row, printing as its hours, make minutes
// that print as the total's. A row's cells stand under the headings
// counted from its last (a total's label spans the cells of a row's
// group and grade).
QString CellUnder(const TLine& Heading, const TLine& Row, qsizetype Col)
{
    return Col < 0 ? QString() : Row.Cells.value(Col - (Heading.Cells.size() - Row.Cells.size()));
}

void CheckGroupTotals(const TLines& L, int Head, int End, TCheck& C, const QString& Name, const QStringList& Money,
                      const QString& Hours)
{
    if (Head < 0 || End > L.size() || Head >= End)
        return;
    const QStringList& H = L[Head].Cells;
    QList<std::pair<QString, qsizetype>> Cols;
    for (const QString& M : Money)
        if (const qsizetype c = H.indexOf(M); c >= 0)
            Cols.append({M, c});
    const qsizetype HoursCol = H.indexOf(Hours);
    // A row's figures: the money columns' pence, and its hours' minutes.
    struct TRow
    {
        QList<TPence> Money;
        std::optional<std::pair<int64_t, int64_t>> Minutes;
        bool HasHours = false;
    };
    const auto Read = [&](const TLine& Line) {
        TRow R;
        for (const auto& [Heading, c] : Cols)
            R.Money.append(PrintedPence(CellUnder(L[Head], Line, c)).value_or(0));
        if (const auto Printed = PrintedPence(CellUnder(L[Head], Line, HoursCol))) {
            R.HasHours = true;
            R.Minutes = MinutesShownAs(*Printed);
        }
        return R;
    };
    const auto Check = [&](const QString& Label, const QList<TRow>& Rows, const TLine& Total) {
        const TRow T = Read(Total);
        for (qsizetype k = 0; k < Cols.size(); ++k) {
            QList<TPence> Col;
            for (const TRow& R : Rows)
                Col.append(R.Money[k]);
            C.Adds(QStringLiteral("%1 \"%2\" %3").arg(Name, Label, Cols[k].first), Col,
                   PrintedPence(CellUnder(L[Head], Total, Cols[k].second)));
        }
        if (HoursCol < 0)
            return;
        int64_t Least = 0, Most = 0;
        bool Any = false;
        for (const TRow& R : Rows) {
            if (!R.HasHours)
                continue;
            Any = true;
            if (R.Minutes) {
                Least += R.Minutes->first;
                Most += R.Minutes->second;
            }
        }
        const auto Printed = PrintedPence(CellUnder(L[Head], Total, HoursCol));
        if (!Any && !Printed)
            return;
        bool Meets = false;
        for (int64_t M = Least; M <= Most && !Meets; ++M)
            Meets = Printed && (M * 100 + 30) / 60 == *Printed;
        if (!Meets)
            C.Findings.push_back({QStringLiteral("total of %1 \"%2\" %3").arg(Name, Label, Hours),
                                  QStringLiteral("%1 to %2 minutes").arg(Least).arg(Most),
                                  Printed ? Pounds(*Printed) : QStringLiteral("not printed")});
    };
    QList<TRow> Group, Groups;
    for (int i = Head + 1; i < End; ++i) {
        const TLine& Line = L[i];
        const QString Label = Line.Label();
        const TRow R = Read(Line);
        const bool Figures = R.HasHours || std::any_of(Cols.cbegin(), Cols.cend(), [&](const auto& Col) {
                                 return PrintedPence(CellUnder(L[Head], Line, Col.second)).has_value();
                             });
        if (!Figures)
            continue;
        const bool GroupTotal = Label.endsWith(u" Total") && !Label.startsWith(u"Total");
        const bool GrandTotal = Label.startsWith(u"Total") || Label.startsWith(u"Grand Total");
        if (GroupTotal) {
            Check(Label, Group, Line);
            Groups.append(R);
            Group.clear();
        } else if (GrandTotal) {
            Check(Label, Groups.isEmpty() ? Group : Groups, Line);
            Groups.clear();
            Group.clear();
        } else
            Group.append(R);
    }
}

// The second-version N260A and N260B: the front page's costs summary, and
// the profit costs' rows of grade, rate, hours, amount, VAT and total.
void ReadN260ABv2(const TLines& L, TCheck& C)
{
    C.CounselApart();
    const QString Labels[] = {QStringLiteral("Base Profit Costs"), QStringLiteral("Base Counsel Fees"),
                              QStringLiteral("Other Disbursements"), QStringLiteral("VAT on Base Profit Costs"),
                              QStringLiteral("VAT on Counsel Fees"), QStringLiteral("VAT on Other Disbursements"),
                              QStringLiteral("Grand Total")};
    std::optional<TPence> V[7];
    bool Found[7] = {};
    for (const TLine& Line : L)
        for (int k = 0; k < 7; ++k)
            if (!Found[k] && Line.Cells.contains(Labels[k])) {
                V[k] = Line.Last();
                Found[k] = true;
            }
    if (!Found[0] || !Found[6]) {
        C.Missing(QStringLiteral("the costs summary"));
        return;
    }
    C.Figure(TFigure::Profit, V[0]);
    C.Figure(TFigure::Counsel, V[1]);
    C.Figure(TFigure::Disbs, V[2]);
    C.Figure(TFigure::VAT, V[3].value_or(0) + V[4].value_or(0) + V[5].value_or(0));
    C.Figure(TFigure::Total, V[6]);
    C.Adds(QStringLiteral("the costs summary"),
           {V[0].value_or(0), V[1].value_or(0), V[2].value_or(0), V[3].value_or(0), V[4].value_or(0),
            V[5].value_or(0)},
           V[6]);
    // The profit costs' table: under its headings, rows of group, grade,
    // rate, hours, amount, VAT and total (a lump sum without rate or hours,
    // a blank VAT where none is charged), down to its "Total Profit Costs".
    int Head = -1;
    for (int i = 0; i < L.size() && Head < 0; ++i)
        if (L[i].Cells.contains(QStringLiteral("Time")) && L[i].Cells.contains(QStringLiteral("Base Profit Costs")) &&
            L[i].Cells.contains(QStringLiteral("Total Profit Costs")))
            Head = i;
    const int End = Head < 0 ? -1 : FindStarting(L, QStringLiteral("Total Profit Costs"), Head + 1);
    if (Head < 0 || End < 0)
        return;
    const QStringList& H = L[Head].Cells;
    const qsizetype RateCol = H.indexOf(QStringLiteral("LTM Rate")), HoursCol = H.indexOf(QStringLiteral("Time")),
                    BaseCol = H.indexOf(QStringLiteral("Base Profit Costs")),
                    VatCol = H.indexOf(QStringLiteral("VAT on Base Profit Costs")),
                    TotalCol = H.indexOf(QStringLiteral("Total Profit Costs"));
    for (int i = Head + 1; i < End; ++i) {
        const TLine& Row = L[i];
        const QString Label = Row.Label();
        // The row's words: its group (on the group's first row) and grade.
        QStringList Words;
        for (const QString& Cell : Row.Cells)
            if (!Cell.isEmpty() && !PrintedPence(Cell))
                Words << Cell;
        const QString Name = Words.join(u' ');
        const auto At = [&](qsizetype Col) { return PrintedPence(CellUnder(L[Head], Row, Col)); };
        const auto Rate = At(RateCol), Hours = At(HoursCol), Base = At(BaseCol), Vat = At(VatCol),
                   Total = At(TotalCol);
        if (Rate && Hours && Base && !Label.endsWith(u"Total"))
            C.HoursRow(Name, *Hours, *Rate, *Base);
        if (Base || Total)
            C.Adds(QStringLiteral("row \"%1\"").arg(Name), {Base.value_or(0), Vat.value_or(0)}, Total);
    }
    CheckGroupTotals(L, Head, End + 1, C, QStringLiteral("profit costs"),
                     {QStringLiteral("Base Profit Costs"), QStringLiteral("VAT on Base Profit Costs"),
                      QStringLiteral("Total Profit Costs")},
                     QStringLiteral("Time"));
}

// A notice of commencement quotes the bill's total.
void ReadNotice(const TLines& L, TCheck& C)
{
    static const QRegularExpression Totals(QStringLiteral("The Bill totals\\*? £([\\d,]+\\.\\d\\d)"));
    for (const TLine& Line : L) {
        const QRegularExpressionMatch M = Totals.match(Line.Text());
        if (M.hasMatch()) {
            C.Figure(TFigure::Total, PrintedPence(M.captured(1)));
            return;
        }
    }
    C.Figure(TFigure::Total, std::nullopt);
}

// The electronic bill's disbursement schedule: under each heading, rows of
// description, amount and VAT, and a row of the two totals.
void ReadEBillDisbursements(const TLines& L, TCheck& C)
{
    // The e-bill claims counsel's attendances as counsel's fees.
    C.CounselApart();
    QList<TPence> Net, Vat;
    QString Heading;
    TPence CounselTotal = 0, OtherTotal = 0;
    for (const TLine& Line : L) {
        const QList<TPence> A = Line.Amounts();
        const QString Label = Line.Label();
        if (A.isEmpty()) {
            // A heading: one cell of text.
            if (Line.Cells.size() - Line.Cells.count(QString()) == 1)
                Heading = Label;
            continue;
        }
        // A total row: amounts from its first cell on, no description.
        if (Label.isEmpty()) {
            C.Adds(QStringLiteral("\"%1\" amounts").arg(Heading), Net, A.value(0));
            C.Adds(QStringLiteral("\"%1\" VAT").arg(Heading), Vat, A.size() > 1 ? A.value(1) : 0);
            (Heading.startsWith(u"Counsel") ? CounselTotal : OtherTotal) += A.value(0);
            Net.clear();
            Vat.clear();
            continue;
        }
        Net.append(A.value(0));
        Vat.append(A.size() > 1 ? A.value(1) : 0);
    }
    C.Figure(TFigure::Counsel, CounselTotal);
    C.Figure(TFigure::Disbs, OtherTotal);
}

// The CCMS supporting documentation: each claim's schedule of work, its
// "Total" row of amount and VAT, and the costs' total at the end.
void ReadCCMSSupporting(const TLines& L, TCheck& C)
{
    QList<TPence> Net, Vat;
    QString Claim;
    TPence Last = 0, LastVat = 0;
    int Lines = 0;
    for (const TLine& Line : L) {
        const QString Label = Line.Label();
        if (Label.startsWith(u"Claim No."))
            Claim = Label;
        const QList<TPence> A = Line.Amounts();
        if (Label == u"Total" && A.size() == 2) {
            if (!Net.isEmpty()) {
                C.Adds(QStringLiteral("%1 amounts").arg(Claim), Net, A[0]);
                C.Adds(QStringLiteral("%1 VAT").arg(Claim), Vat, A[1]);
            }
            Last = A[0];
            LastVat = A[1];
            Net.clear();
            Vat.clear();
            continue;
        }
        // A line of work: its amount and VAT are its last two amounts.
        if (!Line.Cells.isEmpty() && Line.Cells.value(0).toInt() > 0 && A.size() >= 3) {
            Net.append(A[A.size() - 2]);
            Vat.append(A.last());
            ++Lines;
        }
    }
    // The claim's lines are its own (each its time at its rate); the bill's
    // summary rows round the same work apart from them.
    const TPence Within = (Lines + 1) / 2;
    C.Near(TFigure::Profit, Last, Within);
    Q_UNUSED(LastVat);
}

// The CLAIM1 forms: the summary's profit costs and their VAT, its "Total"
// and "Grand Total (NET + VAT)", and the time's "Total costs" by activity
// against their "TOTAL". The claim prices each item on a line of its own,
// so it meets the bill's figures to within its lines' rounding.
void ReadClaim1(const TLines& L, TCheck& C)
{
    const TPence Within = (std::count_if(L.cbegin(), L.cend(), [](const TLine& Line) {
                               return Line.Cells.value(0).toInt() > 0
                                   && std::any_of(Line.Cells.cbegin(), Line.Cells.cend(),
                                                  [](const QString& Cell) { return Minutes(Cell).has_value(); });
                           }) + 1) / 2;
    const int Profit = Find(L, QStringLiteral("Profit costs"));
    const int Total = Find(L, QStringLiteral("Total"), Profit + 1);
    const int Grand = Find(L, QStringLiteral("Grand Total (NET + VAT)"), Total + 1);
    if (Profit < 0 || Total < 0 || Grand < 0) {
        C.Missing(QStringLiteral("the claim's summary"));
        return;
    }
    C.Near(TFigure::Profit, L[Profit].Amounts().value(0), Within);
    const QList<TPence> T = L[Total].Amounts();
    C.Near(TFigure::VAT, T.value(1), Within + 1);
    C.Near(TFigure::Total, LastAt(L, Grand), 2 * Within + 1);
    C.Adds(QStringLiteral("the grand total"), {T.value(0), T.value(1)}, LastAt(L, Grand));
    const int Costs = Find(L, QStringLiteral("Total costs"));
    if (Costs >= 0) {
        QList<TPence> A = L[Costs].Amounts();
        if (A.size() >= 2) {
            const TPence Printed = A.takeLast();
            C.Adds(QStringLiteral("the costs by activity"), A, Printed);
        }
    }
}

// The first table whose "Grand Total" row adds the rows above it, column
// by column (a blank cell is none): its figures by the headings of their
// columns, and its last amount. Null when there is none.
std::optional<TMoney> GrandTotalTable(const TLines& L, TCheck& C)
{
    for (int i = 0; i < L.size(); ++i) {
        if (L[i].Label() != u"Grand Total")
            continue;
        QList<int> Rows;
        for (int j = i - 1; j >= 0; --j) {
            if (L[j].Amounts().isEmpty() || L[j].Label().endsWith(u"Total"))
                break;
            Rows.prepend(j);
        }
        if (Rows.isEmpty())
            continue;
        const TLine& G = L[i];
        TMoney M;
        if (const int Head = Rows.first() - 1; Head >= 0) {
            const QStringList& H = L[Head].Cells;
            const auto Col = [&](const char* Heading) {
                return PrintedPence(G.Cells.value(int(H.indexOf(QLatin1String(Heading))))).value_or(0);
            };
            if (H.contains(QStringLiteral("Base Profit Costs"))) {
                M.Profit = Col("Base Profit Costs") + Col("Solicitor's Success Fees");
                M.Counsel = Col("Counsel's Base Fees") + Col("Counsel's Success Fees");
                M.Disbs = Col("Other Disbs");
                M.VAT = Col("Total VAT");
            }
        }
        for (int c = 1; c < G.Cells.size(); ++c) {
            const auto Printed = PrintedPence(G.Cells[c]);
            if (!Printed)
                continue;
            QList<TPence> Col;
            for (int j : Rows)
                Col.append(PrintedPence(L[j].Cells.value(c)).value_or(0));
            C.Adds(QStringLiteral("the \"Grand Total\" column %1").arg(c), Col, Printed);
        }
        M.Total = G.Last().value_or(0);
        return M;
    }
    C.Missing(QStringLiteral("the \"Grand Total\" table"));
    return std::nullopt;
}

// Precedent S: the main summaries' "Grand Total" rows state the bill but
// the success fees on the costs summarily assessed, which the table of
// those costs states (solicitor's, counsel's and the VAT on each, in its
// columns 10, 11, 13 and 14, their total in 15) and each summary's "Total
// Bill" block adds back: the bill's total. The bill's profit costs, counsel
// and VAT are the grand total row's and the table's together.
void ReadPrecedentS(const TLines& L, TCheck& C)
{
    const std::optional<TMoney> Table = GrandTotalTable(L, C);
    const int Base = Find(L, QStringLiteral("Total Base Costs Summarily Assessed"));
    const int Fees = Find(L, QStringLiteral("Total Success Fees including VAT"), Base + 1);
    int Head = Base;
    while (Head > 0 && !L[Head].Cells.contains(QStringLiteral("Hearing Description")))
        --Head;
    if (!Table || Base < 0 || Fees < 0 || Head <= 0) {
        C.Missing(QStringLiteral("the table of costs as summarily assessed"));
        return;
    }
    // Rows of fifteen cells; the totals row's label spans the first four.
    const auto At = [&L](int Row, int Col) { return PrintedPence(L[Row].Cells.value(Col - 1)).value_or(0); };
    const auto Total = [&](int Col) { return PrintedPence(L[Fees].Cells.value(Col - 4)); };
    for (const auto& [Col, What] : {std::pair{10, "solicitor's success fees"}, {11, "counsel's success fees"},
                                    {13, "VAT on the solicitor's success fees"},
                                    {14, "VAT on counsel's success fees"}, {15, "success fees with VAT"}}) {
        QList<TPence> Rows;
        for (int r = Head + 1; r < Base; ++r)
            Rows.append(At(r, Col));
        C.Adds(QStringLiteral("the summarily assessed costs' ") + QLatin1String(What), Rows, Total(Col));
    }
    for (int r = Head + 1; r < Base; ++r)
        C.Adds(QStringLiteral("the summarily assessed costs' row %1").arg(r - Head),
               {At(r, 10), At(r, 11), At(r, 13), At(r, 14)}, PrintedPence(L[r].Cells.value(14)));
    const TPence SolSF = Total(10).value_or(0), CslSF = Total(11).value_or(0),
                 Vat = Total(13).value_or(0) + Total(14).value_or(0), All = Total(15).value_or(0);
    C.Figure(TFigure::Profit, Table->Profit + SolSF);
    C.Figure(TFigure::Counsel, Table->Counsel + CslSF);
    C.Figure(TFigure::Disbs, Table->Disbs);
    C.Figure(TFigure::VAT, Table->VAT + Vat);
    // Each summary's block: the success fees as the table totals them, and
    // the grand total with them.
    int Blocks = 0;
    for (int i = 0; i < L.size(); ++i) {
        if (L[i].Label() != u"Total Bill")
            continue;
        const int Fee = i + 1 < L.size() && L[i + 1].Label().startsWith(u"Success Fees on Summarily Assessed") ? i + 1
                                                                                                              : -1;
        C.Same(QStringLiteral("the success fees on summarily assessed costs above summary %1").arg(Blocks + 1), All,
               Fee < 0 ? std::nullopt : L[Fee].Last());
        C.Adds(QStringLiteral("the \"Total Bill\" of summary %1").arg(Blocks + 1), {Table->Total, All}, L[i].Last());
        if (Blocks++ == 0)
            C.Figure(TFigure::Total, L[i].Last());
    }
    if (Blocks == 0)
        C.Missing(QStringLiteral("the \"Total Bill\""));
}

// Precedent S's workbook: the detailed bill's rows (from the row of its
// headings, each row numbered in its first column) and the table of costs
// as summarily assessed, each cell as it holds it (to four places: the
// rows keep the ten-thousandths their print version adds up, rounding the
// sum once). The bill's money is the detailed bill's columns with the
// success fees of that table.
void ReadPrecedentSWorkbook(TCheck& C, const TLines& L)
{
    int Detail = -1;
    for (int i = 0; i < L.size() && Detail < 0; ++i)
        if (L[i].Cells.contains(QStringLiteral("Item No")) && L[i].Cells.contains(QStringLiteral("Total Costs")))
            Detail = i;
    int Assessed = -1;
    for (int i = 0; i < L.size() && Assessed < 0; ++i)
        if (L[i].Cells.contains(QStringLiteral("Total Success Fees inc VAT")))
            Assessed = i;
    if (Detail < 0 || Assessed < 0) {
        C.Missing(QStringLiteral("the detailed bill or the table of costs as summarily assessed"));
        return;
    }
    // A column's cells by heading, over the rows below Head while Keep.
    const auto Sum = [&L](int Head, const QString& Name, const std::function<bool(const TLine&)>& Keep) {
        const qsizetype Col = L[Head].Cells.indexOf(Name);
        int64_t S = 0;
        for (int i = Head + 1; Col >= 0 && i < L.size() && Keep(L[i]); ++i)
            S += std::llround(L[i].Cells.value(Col).toDouble() * 10000);
        return ToPence(Currency::FromRaw(S));
    };
    const qsizetype ItemNo = Detail < 0 ? -1 : L[Detail].Cells.indexOf(QStringLiteral("Item No"));
    const auto Numbered = [ItemNo](const TLine& Row) {
        bool Ok = false;
        Row.Cells.value(ItemNo).toDouble(&Ok);
        return Ok;
    };
    const auto Fees = [&](const TLine& Row) {
        bool Ok = false;
        Row.Cells.value(L[Assessed].Cells.indexOf(QStringLiteral("Total Success Fees inc VAT"))).toDouble(&Ok);
        return Ok;
    };
    const auto D = [&](const char* Name) { return Sum(Detail, QString::fromUtf8(Name), Numbered); };
    const auto A = [&](const char* Name) { return Sum(Assessed, QString::fromUtf8(Name), Fees); };
    C.Figure(TFigure::Profit, D("Total Profit Costs") + A("Solicitor's Success Fee"));
    C.Figure(TFigure::Counsel, D("Counsel's Base Fees") + D("Counsel's Success Fee") + A("Counsel's Success Fee"));
    C.Figure(TFigure::Disbs, D("Other Disbursements") + D("ATEI Premium"));
    C.Figure(TFigure::VAT, D("Total VAT") + A("VAT on Solicitor's Success Fee") + A("VAT on Counsel's Success Fee"));
    C.Figure(TFigure::Total, D("Total Costs") + A("Total Success Fees inc VAT"));
}

// Precedent S as printed, and as its workbook states it.
void ReadPrecedentSEither(const TLines& L, TCheck& C)
{
    // The e-bill claims counsel's attendances as counsel's fees.
    C.CounselApart();
    for (const TLine& Line : L)
        if (Line.Cells.contains(QStringLiteral("Item No")) && Line.Cells.contains(QStringLiteral("Total Costs")))
            return ReadPrecedentSWorkbook(C, L);
    ReadPrecedentS(L, C);
}

// The phase breakdown: for each phase, the costs incurred before and after
// the budget and their sum.
void ReadPhaseBreakdown(const TLines& L, TCheck& C)
{
    // A case without budget phases has none to print.
    for (const TLine& Line : L) {
        const QList<TPence> A = Line.Amounts();
        if (A.size() == 5 && !Line.Label().isEmpty())
            C.Adds(QStringLiteral("phase \"%1\"").arg(Line.Label()), {A[0], A[1]}, A[2]);
    }
}

// --- The table of templates ------------------------------------------------------------

// The Court of Protection bill states its money on its front sheet, in
// the row for the costs officer: profit costs, disbursements, VAT and the
// total.
void ReadCOPFrontSheet(const TLines& L, TCheck& C)
{
    const int i = Find(L, QStringLiteral("Amount of Original Bill"));
    // The four cells after the label; an amount of nothing prints empty.
    QList<TPence> A;
    if (i >= 0) {
        const QStringList& Cells = L[i].Cells;
        const qsizetype First = Cells.indexOf(QStringLiteral("Amount of Original Bill")) + 1;
        for (qsizetype c = First; c < First + 4; ++c) {
            const QString Cell = Cells.value(c);
            if (Cell.isEmpty())
                A.append(0);
            else if (const auto P = PrintedPence(Cell))
                A.append(*P);
        }
    }
    if (A.size() != 4) {
        C.Missing(QStringLiteral("the front sheet's \"Amount of Original Bill\" row"));
        return;
    }
    C.Figure(TFigure::Profit, A[0]);
    C.Figure(TFigure::VAT, A[2]);
    C.Figure(TFigure::Total, A[3]);
    C.Adds(QStringLiteral("the \"Amount of Original Bill\" row"), {A[0], A[1], A[2]}, A[3]);
}

#include "app/tests/documentfigures_caseplans.h"

using TReader = void (*)(const TLines&, TCheck&);

} // namespace
} // namespace kr::test

#include "app/tests/documentfiguresbudgets.h"

namespace kr::test {
namespace {

struct TReaderRow
{
    // A template's name, the start of the names of a family, or a family's
    // names with "*" for any text.
    const char* Template;
    TReader Read;
    // Why a template states no money of the bill (Read is null).
    const char* NotRead;
    // Its workbook states the same and is read by the same reader.
    bool Workbook = false;
    // A statement for summary assessment: it claims no solicitors' success
    // fee.
    bool WithoutSolicitorsFees = false;
};

const TReaderRow Readers[] = {
    {"Phase Breakdown", ReadPhaseBreakdown, nullptr},
    {"3 Column *Traditional Phase Bill", ReadPhaseColumnBill<3, true>, nullptr},
    {"3 Column *Phase Bill", ReadPhaseColumnBill<3, false>, nullptr},
    {"4 Column *Traditional*Phase Bill", ReadPhaseColumnBill<2, true>, nullptr},
    {"4 Column *Phase Bill", ReadPhaseColumnBill<2, false>, nullptr},
    {"6 Column *Traditional Phase Bill*", ReadPhaseColumnBill<6, true>, nullptr},
    {"6 Column *Phase Bill*", ReadPhaseColumnBill<6, false>, nullptr},
    {"3 Column ", ReadColumnBill, nullptr},
    {"4 Column ", ReadColumnBill, nullptr},
    {"6 Column ", ReadColumnBill, nullptr},
    {"Breakdown of Costs IP", ReadBreakdown, nullptr},
    {"Statement of Costs IP", ReadBreakdown, nullptr},
    {"COP Short Form Bill", ReadBreakdown, nullptr},
    {"N260 - Statement of Costs for Summary Assessment", ReadN260, nullptr, false, true},
    {"N260A v2 - Interim Application", ReadN260ABv2, nullptr, true, true},
    {"N260B v2 - Trial", ReadN260ABv2, nullptr, true, true},
    {"N252 - Notice of commencement", ReadNotice, nullptr},
    {"D252 - Notice of commencement (Family)", ReadNotice, nullptr},
    {"Precedent S v2", ReadPrecedentSEither, nullptr, true},
    {"Court of Protection E-Bill", ReadCOPEBill, nullptr, true},
    {"Court of Protection Short Form E-Bill", ReadCOPEBill, nullptr, true},
    {"E Bill Disbursement Schedule", ReadEBillDisbursements, nullptr, true},
    {"CCMS Supporting Documentation", ReadCCMSSupporting, nullptr},
    {"CLAIM1 v18", ReadClaim1, nullptr},
    {"CLAIM1A v9", ReadClaim1, nullptr},
    {"Statement of Fixed Costs (Precedent U)", nullptr, "claims the fixed costs of the case's stage, not the bill's work"},
    {"N258", nullptr, "a request for a detailed assessment: it quotes no figure of the bill"},
    {"D258A", nullptr, "a request for a detailed assessment: it quotes no figure of the bill"},
    {"Front Sheet", nullptr, "the bill's cover: parties, court and reference, no money"},
    {"Back Sheet", nullptr, "the bill's back sheet: certificates and signature, no money"},
    {"Bundle Sheet", nullptr, "a bundle's cover: no money"},
    {"Documents Schedule", nullptr, "lists the documents' work as the bill's schedule does; its total is the bill's documents row"},
    {"Fee Earner Schedule", nullptr, "the fee earners, their grades and rates: no total"},
    {"Schedule of IP costs at LA rates", ReadLARatesSchedule, nullptr},
    {"Disbursement Report", nullptr, "a report of the disbursements' payment state, by payee"},
    {"Costs Budget Variation", ReadVariation, nullptr, true},
    {"Simplified Costs Budget Variation", ReadVariation, nullptr, true},
    {"Costs Budget Discussion", ReadBudgetDiscussion, nullptr, true},
    {"Costs Budget (Alt Prec H", ReadBudget, nullptr, true},
    {"Costs Budget Supporting Documentation", ReadSupportingDocumentation, nullptr},
    {"Costs Budget Report", ReadBudgetDiscussion, nullptr},
    {"Costs Budget Comparison", ReadComparison, nullptr, true},
    {"Costs Budget", ReadBudget, nullptr, true},
    {"Simplified Costs Budget Discussion", ReadBudgetDiscussion, nullptr, true},
    {"Simplified Costs Budget", ReadBudget, nullptr, true},
    {"CCMS XML File", nullptr, "the claim as XML for the agency's system, no printed document"},
    {"Family Case Plan", ReadStagedCasePlan, nullptr},
    {"Non-Family Case Plan", ReadStagedCasePlan, nullptr},
    {"VHCC Events Case Plan", ReadEventsCasePlan, nullptr},
    {"SCU Events Case Plan", ReadEventsCasePlan, nullptr},
    {"CCFS ", ReadCCFSCasePlan, nullptr},
};

// The documents that share a figure over rows they make themselves: the
// statements' rows of a grade (of a phase or activity, on the N260A and
// N260B) and the family plan's summary by grade. Every other row of time
// at a rate is an item of work, or items each priced by itself, and is its
// time at its rate: a claim's line above all.
const char* const SharedRowDocuments[] = {
    "N260 - Statement of Costs for Summary Assessment",
    "N260A v2 - Interim Application",
    "N260B v2 - Trial",
    "Family Case Plan (LAA Format v.3)",
};

bool SharesOverOwnRows(const QString& Template)
{
    return std::any_of(std::begin(SharedRowDocuments), std::end(SharedRowDocuments),
                       [&Template](const char* D) { return Template == QLatin1String(D); });
}

const TReaderRow* ReaderFor(const QString& Template)
{
    static const TReaderRow FixedFee{"", nullptr,
                                     "a family fixed-fee bill: the generated cases hold no fixed fee to claim"};
    if (Template.contains(u"Family Fixed Fee"))
        return &FixedFee;
    for (const TReaderRow& R : Readers) {
        const QLatin1String Name(R.Template);
        if (Name.contains(u'*') ? QRegularExpression(QRegularExpression::wildcardToRegularExpression(Name))
                                      .match(Template)
                                      .hasMatch()
                                : Template.startsWith(Name))
            return &R;
    }
    return nullptr;
}

// --- What the documents print today, awaiting their mends ---------------------------------

// TAwaiting and the list itself: documentfiguresawaiting.h.

// The entries of a case whose disagreement no longer shows (Seen: each
// document and figure of the case that disagreed): their mends have landed.
std::vector<const TAwaiting*> StaleEntries(const std::vector<TAwaiting>& Entries, const char* Case,
                                           const std::set<std::pair<QString, QString>>& Seen)
{
    std::vector<const TAwaiting*> Out;
    for (const TAwaiting& A : Entries)
        if (QByteArray(A.Case) == Case && !Seen.count({QString::fromUtf8(A.Document), QString::fromUtf8(A.Figure)}))
            Out.push_back(&A);
    return Out;
}

// --- The test --------------------------------------------------------------------------

class DocumentFigures : public GeneratedCaseDocuments, public ::testing::WithParamInterface<TCase>
{
protected:
    // The case generated as the command writes it, saved and opened again
    // as the user has it.
    void Open(const TCase& C)
    {
        std::function<void(TFile&)> Change;
        if (C.Change)
            Change = C.Change;
        OpenGenerated(Q(C.Name) + (IsBudgetCase(C) ? Q(".krxq") : Q(".krxd")), C.Flags, CaseItems(C), Change);
    }
};

bool Limited(const TBill& Bill)
{
    for (int p = 0; p < Bill.Parts()->Count(); ++p)
        if (!static_cast<TPart*>(Bill.Parts()->ItemAt(p))->IPLimitation()->Amount().IsZero())
            return true;
    return false;
}

TEST_P(DocumentFigures, EveryDocumentPrintsTheBillsMoney)
{
    const TCase& Case = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(Case));
    ASSERT_TRUE(Engine.CheckExportTemplates());
    TCalcGroup Totals;
    ASSERT_TRUE(kr::CalculateAsBilled(*Cur.Bill(), Totals));
    const TTotals& T = Totals.Bill(0)->Totals;

    // Where a part is limited the engine's figures are not the bill's: the
    // bill of costs' own summary is (or, where the case is held to the
    // rule, the claim the rule gives).
    std::optional<TMoney> BillMoney;
    if (Case.Rule)
        BillMoney = RuleMoney(*Cur.Bill());
    else if (Limited(*Cur.Bill())) {
        const QStringList Files = Write(edBill, Q("3 Column IP Bill"));
        ASSERT_EQ(Files.size(), 1);
        TMoney M;
        ASSERT_TRUE(ReadBillSummary(ReadRTF(Files.first()), M));
        // Its profit costs hold counsel's attendances, which the statements
        // that state them as counsel's fees move apart.
        M.CounselAtts = ToPence(T.BilledCounselAttsIPNet);
        BillMoney = M;
    }

    // The statements for summary assessment claim the rule's money less the
    // solicitors' success fees, where the bill claims any.
    std::optional<TMoney> StatementMoney;
    if (Cur.Bill()->SuccessFees()->Count() > 0)
        StatementMoney = RuleMoney(*Cur.Bill(), false);
    // A Court of Protection bill claims the work unlimited and no success
    // fee: for a case held to the rule, the rule's claim so.
    const TMoney COPRuleMoney = Case.Rule ? RuleMoney(*Cur.Bill(), TRuleClaims{false, false, false}) : TMoney{};

    std::set<std::pair<QString, QString>> Seen;
    // The documents written, and for a case held to the rule the classes
    // and fundings they cover.
    std::set<QString> Written;
    std::set<QString> Covered;
    // At a size set by hand no entry holds.
    const std::vector<TAwaiting> NoEntries;
    const std::vector<TAwaiting>& Entries = SizeByHand() == 0 ? Awaiting : NoEntries;
    int Read = 0;
    // A document's findings against the awaiting list.
    const auto Report = [&](const QString& Document, const TCheck& Check) {
        for (const TFinding& F : Check.Findings) {
            Seen.insert({Document, F.Figure});
            const TAwaiting* Entry = nullptr;
            for (const TAwaiting& A : Entries)
                if (Document == QLatin1String(A.Document) && QByteArray(A.Case) == Case.Name &&
                    F.Figure == QLatin1String(A.Figure))
                    Entry = &A;
            // The table's entries, for the awaiting list.
            if (qEnvironmentVariableIsSet("KARVELL_DOCUMENT_FIGURES_LIST"))
                std::printf("    {\"%s\", \"%s\", \"%s\", \"%s\", %s, /* reason */ nullptr},\n", qPrintable(Document), Case.Name,
                            qPrintable(QString(F.Figure).replace(u'"', QStringLiteral("\\\""))),
                            qPrintable(F.Expected), qPrintable(u'"' + F.Seen + u'"'));
            const std::string Found = "\"" + Document.toStdString() + "\" (case " + Case.Name + ") prints " +
                                      F.Figure.toStdString() + " " + F.Seen.toStdString() + ", expected " +
                                      F.Expected.toStdString();
            if (!Entry) {
                ADD_FAILURE() << Found;
                continue;
            }
            if (F.Expected != QLatin1String(Entry->Expected) || F.Seen != QLatin1String(Entry->Seen))
                ADD_FAILURE() << Found << ", where its awaiting entry excuses " << Entry->Seen << " against "
                              << Entry->Expected;
        }
    };
    // The Control Centre states the claim the rule gives where no part is
    // limited (it shows the work unlimited).
    if (Case.Rule && !Limited(*Cur.Bill())) {
        const TMoney Shown = EngineMoney(T, true, false);
        TCheck Check(*BillMoney);
        for (TFigure F : {TFigure::Profit, TFigure::VAT, TFigure::Counsel, TFigure::Disbs, TFigure::Total})
            Check.Figure(F, Of(Shown, F));
        Report(QStringLiteral("Control Centre"), Check);
    }
    for (const auto& [Kind, Template] : OfferedTemplates(Engine, *Cur.Bill(), IsBudgetCase(Case), false, true)) {
        SCOPED_TRACE(Template.toStdString());
        const TReaderRow* Row = ReaderFor(Template);
        if (!Row) {
            ADD_FAILURE() << "the test cannot read \"" << Template.toStdString()
                          << "\": add its reader, or the reason it states no money, to Readers";
            continue;
        }
        // The costs budgets state the budget's phases, net of VAT and of
        // any success fee: the cases held to the rule, which differ from
        // the electronic bills in their fees and VAT alone, leave them to
        // those.
        if (!Row->Read || (Case.CasePlansOnly && Kind != edCasePlan) || (Case.Rule && Kind == edCostsBudget))
            continue;
        const TExportingTemplate* Installed = Engine.FindTemplate(Template, false);
        ASSERT_NE(Installed, nullptr);
        if (Case.Rule && !Case.EveryTemplate) {
            const QString Key = Installed->ClassType().ClassName() + u' ' + QString::number(Installed->ISCLS()) +
                                QString::number(Installed->ISIP()) + QString::number(Installed->SplitCLSIP()) +
                                QString::number(Installed->ISCOP()) + u' ' + QLatin1String(Row->Template);
            if (!Covered.insert(Key).second)
                continue;
        }
        // The spreadsheet only where it is read.
        Choices()->SetFileTypeXLS(Row->Workbook);
        const QStringList Files = Write(Kind, Template);
        QString Rtf, Xlsx;
        for (const QString& F : Files) {
            if (F.endsWith(u".rtf"))
                Rtf = F;
            else if (F.endsWith(u".xlsx"))
                Xlsx = F;
        }
        // A claim form of another kind than the case's claim is not written.
        if (Rtf.isEmpty() && GoOn.Declined)
            continue;
        if (Rtf.isEmpty() || (Row->Workbook && Xlsx.isEmpty())) {
            ADD_FAILURE() << "\"" << Template.toStdString() << "\" wrote no document";
            continue;
        }
        // A criminal or Court of Protection template states the work that
        // is not legal aid.
        const bool CLS = Installed->ISCLS(), IP = Installed->ISIP() || !CLS;
        // The bill's own figures are inter partes (the case limited has no
        // legal-aid work).
        const TMoney Expected = Row->Read == ReadCOPEBill && Case.Rule ? COPRuleMoney
                                : Row->Read == ReadCOPEBill                   ? COPMoney(T)
                                : Row->WithoutSolicitorsFees && StatementMoney ? *StatementMoney
                                : BillMoney                                    ? (IP ? *BillMoney : TMoney{})
                                                                               : EngineMoney(T, IP, CLS);
        // The word-processor document, and the workbook where it states the same.
        QList<std::pair<QString, TLines>> Documents{{Template, ReadRTF(Rtf)}};
        if (Row->Workbook)
            Documents.append({Template + QStringLiteral(" (workbook)"),
                              ReadWorkbook(Xlsx, Row->Read == ReadPrecedentSEither ? 4 : 2)});
        CasePlanDocument = {Cur.Bill(), &Totals, Rtf};
        for (const auto& [Document, Lines] : Documents) {
            Written.insert(Document);
            DumpIfAsked(Document, Lines);
            // Every phase a case's work or budgets name is one its bill
            // holds, so each is printed by its name.
            const auto Unknown = std::find_if(Lines.begin(), Lines.end(), [](const TLine& Line) {
                return Line.Text().contains(QLatin1String("ERROR - UNKNOWN PHASE"));
            });
            EXPECT_TRUE(Unknown == Lines.end()) << "\"" << Document.toStdString() << "\" (case " << Case.Name
                                                << ") names a phase unknown: " << Unknown->Text().toStdString();
            TCheck Check(Expected);
            Row->Read(Lines, Check);
            CheckTimeRows(Lines, Check);
            Check.SettleTimeRows(SharesOverOwnRows(Template));
            ++Read;
            Report(Document, Check);
        }
    }
    EXPECT_GT(Read, 0);
    for (const TAwaiting* A : StaleEntries(Entries, Case.Name, Seen)) {
        if (!Written.count(QString::fromUtf8(A->Document)))
            ADD_FAILURE() << "\"" << A->Document << "\" (case " << A->Case
                          << ") is not written for its case: its awaiting entry excuses nothing";
        else
            ADD_FAILURE() << "\"" << A->Document << "\" (case " << A->Case << ") now prints its " << A->Figure
                          << " as the rule gives it: delete its entry from the awaiting list";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DocumentFigures, ::testing::ValuesIn(Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// --- The awaiting list ------------------------------------------------------------------

// Each entry names a case of the table and a document of it that a reader
// reads (or its case's test never meets it), says why the program prints
// what it prints, and stands once.
TEST(AwaitingList, EveryEntryNamesACaseADocumentReadAndItsReason)
{
    std::set<std::tuple<std::string, std::string, std::string>> Named;
    for (const TAwaiting& A : Awaiting) {
        SCOPED_TRACE(std::string(A.Document) + " / " + A.Case + " / " + A.Figure);
        EXPECT_TRUE(std::any_of(std::begin(Cases), std::end(Cases),
                                [&A](const TCase& C) { return QByteArray(C.Name) == A.Case; }));
        const QString Document = QString::fromUtf8(A.Document).remove(QStringLiteral(" (workbook)"));
        const TReaderRow* Row = ReaderFor(Document);
        EXPECT_TRUE(Document == u"Control Centre" || (Row && Row->Read));
        EXPECT_TRUE(A.Reason && *A.Reason);
        EXPECT_TRUE(Named.insert({A.Document, A.Case, A.Figure}).second) << "listed twice";
    }
}

// An entry whose disagreement its case no longer shows is stale: the case's
// test fails on it, so that the entry goes with the mend.
TEST(AwaitingList, AnEntryWhoseFigureTheDocumentNoLongerPrintsIsStale)
{
    const std::vector<TAwaiting> Entries = {
        {"N260 - Statement of Costs for Summary Assessment", "ip", "VAT", "1.00", "2.00", "still printed"},
        {"N260 - Statement of Costs for Summary Assessment", "ip", "grand total", "1.00", "2.00", "mended"},
        {"N260 - Statement of Costs for Summary Assessment", "ebill", "grand total", "1.00", "2.00", "another case"},
    };
    const std::set<std::pair<QString, QString>> Seen{
        {QStringLiteral("N260 - Statement of Costs for Summary Assessment"), QStringLiteral("VAT")}};
    const std::vector<const TAwaiting*> Stale = StaleEntries(Entries, "ip", Seen);
    ASSERT_EQ(Stale.size(), 1u);
    EXPECT_STREQ(Stale.front()->Reason, "mended");
}

// --- The readers on rows made by hand -----------------------------------------------------

TLines MadeLines(std::initializer_list<const char*> Rows)
{
    TLines L;
    for (const char* R : Rows) {
        TLine Line;
        Line.Cells = QString::fromUtf8(R).split(u'|');
        L.append(Line);
    }
    return L;
}

QStringList FigureNames(const TCheck& C)
{
    QStringList Out;
    for (const TFinding& F : C.Findings)
        Out << F.Figure + QStringLiteral(": ") + F.Expected + QStringLiteral(" / ") + F.Seen;
    return Out;
}

const QStringList ProfitColumns{QStringLiteral("Base Profit Costs"), QStringLiteral("VAT on Base Profit Costs"),
                                QStringLiteral("Total Profit Costs")};

// A statement's groups of profit costs read by their columns' headings:
// rows without VAT, a lump sum without rate or hours, a total whose label
// spans the group's cells, and hours each rounded to two places against
// the exact hours of their total (39, 65 and 26 minutes: 2.17 hours).
TEST(DocumentFiguresReaders, GroupTotalsAreReadByTheirColumnsHeadings)
{
    const TLines Right = MadeLines({
        "Phase Name|Activity Name|LTM Grade|LTM Rate|Time|Base Profit Costs|VAT on Base Profit Costs|Total Profit Costs",
        "Case Management Conference|Unassigned|A|||400.00||400.00",
        "||A|250.00|0.75|187.50||187.50",
        "||C|170.00|0.82|138.83||138.83",
        "Case Management Conference Total|||1.57|726.33||726.33",
        "Disclosure|Unassigned|A|250.00|0.65|162.50||162.50",
        "||B|210.00|1.08|227.50||227.50",
        "||C|170.00|0.43|73.67||73.67",
        "Disclosure Total|||2.17|463.67||463.67",
        "Total Profit Costs|||3.73|1190.00||1190.00",
    });
    TCheck C(TMoney{});
    CheckGroupTotals(Right, 0, int(Right.size()), C, QStringLiteral("profit costs"), ProfitColumns,
                     QStringLiteral("Time"));
    EXPECT_TRUE(C.Findings.empty()) << FigureNames(C).join(u'\n').toStdString();

    // A penny off a row's amount, the lump sum left out of its total, and
    // hours that no minutes of the rows make.
    const TLines Wrong = MadeLines({
        "Phase Name|Activity Name|LTM Grade|LTM Rate|Time|Base Profit Costs|VAT on Base Profit Costs|Total Profit Costs",
        "Case Management Conference|Unassigned|A|||400.00||400.00",
        "||A|250.00|0.75|187.50||187.50",
        "||C|170.00|0.82|138.83||138.83",
        "Case Management Conference Total|||1.57|326.33||326.33",
        "Disclosure|Unassigned|A|250.00|0.65|162.51||162.51",
        "||B|210.00|1.08|227.50||227.50",
        "||C|170.00|0.43|73.67||73.67",
        "Disclosure Total|||2.20|463.67||463.67",
        "Total Profit Costs|||3.77|790.00||790.00",
    });
    TCheck W(TMoney{});
    CheckGroupTotals(Wrong, 0, int(Wrong.size()), W, QStringLiteral("profit costs"), ProfitColumns,
                     QStringLiteral("Time"));
    EXPECT_EQ(FigureNames(W), (QStringList{
        QStringLiteral("total of profit costs \"Case Management Conference Total\" Base Profit Costs: 726.33 / 326.33"),
        QStringLiteral("total of profit costs \"Case Management Conference Total\" Total Profit Costs: 726.33 / 326.33"),
        QStringLiteral("total of profit costs \"Disclosure Total\" Base Profit Costs: 463.68 / 463.67"),
        QStringLiteral("total of profit costs \"Disclosure Total\" Total Profit Costs: 463.68 / 463.67"),
        QStringLiteral("total of profit costs \"Disclosure Total\" Time: 130 to 130 minutes / 2.20"),
    }));
}

// Where a document shares a figure over rows of its own, its largest row
// alone may carry the pence the rows' rounding leaves from the figure; in
// any other document every row is its time at its rate.
TEST(DocumentFiguresReaders, OnlyTheLargestRowOfASharedFigureCarriesItsPence)
{
    const auto Read = [](std::initializer_list<const char*> Rows, bool CarriesPence) {
        TCheck C(TMoney{});
        CheckTimeRows(MadeLines(Rows), C);
        C.SettleTimeRows(CarriesPence);
        return FigureNames(C);
    };
    EXPECT_TRUE(Read({"Work|5:30|250.00|1375.03", "Calls|1:00|210.00|210.00"}, true).isEmpty());
    EXPECT_EQ(Read({"Work|5:30|250.00|1375.03", "Calls|1:00|210.00|210.00"}, false),
              QStringList{QStringLiteral("row Work 5:30 h at 250.00: 1375.00 / 1375.03")});
    EXPECT_EQ(Read({"Work|5:30|250.00|1375.00", "Calls|1:00|210.00|210.03"}, true),
              QStringList{QStringLiteral("row Calls 1:00 h at 210.00: 210.00 / 210.03")});
    EXPECT_EQ(Read({"Work|5:30|250.00|1375.02", "Calls|1:00|210.00|210.01"}, true),
              (QStringList{QStringLiteral("row Work 5:30 h at 250.00: 1375.00 / 1375.02"),
                           QStringLiteral("row Calls 1:00 h at 210.00: 210.00 / 210.01")}));
    // The documents named are documents the test reads; a claim form is none.
    for (const char* D : SharedRowDocuments) {
        const TReaderRow* Row = ReaderFor(QString::fromLatin1(D));
        EXPECT_TRUE(Row && Row->Read) << D;
    }
    for (const char* Claim : {"CLAIM1 v18", "CLAIM1A v9", "CCMS Supporting Documentation"})
        EXPECT_FALSE(SharesOverOwnRows(QString::fromLatin1(Claim))) << Claim;
}

// The cases that differ only in where their success fees are printed.
const std::initializer_list<const char*> SameClaims[] = {
    {"sflimitpart", "sflimitlast", "sflimitend"},
    {"sfvatrate", "sfvatrateend"},
    {"sfcapeachpart", "sfcaptwoparts"},
};

class RuleClaim : public CaseDocuments
{
};

// The rule's claim is worked from the bill's work alone: where a fee's line
// stands moves none of it.
TEST_F(RuleClaim, IsTheSameWhereverTheFeesArePrinted)
{
    for (const auto& Family : SameClaims) {
        std::optional<TMoney> First;
        for (const char* Name : Family) {
            SCOPED_TRACE(Name);
            const auto C = std::find_if(std::begin(Cases), std::end(Cases),
                                        [Name](const TCase& Of) { return QByteArray(Of.Name) == Name; });
            ASSERT_NE(C, std::end(Cases));
            QStringList Args;
            for (const char* F : C->Flags)
                Args << QString::fromLatin1(F);
            kr::bench::TGeneratedCaseOptions O;
            ASSERT_TRUE(kr::bench::ReadGeneratedCaseOptions(Args, O));
            const auto File = kr::bench::MakeGeneratedCase(CaseItems(*C), O);
            auto* Bill = static_cast<TBill*>(File->Bills()->ItemAt(0));
            const TMoney M = RuleMoney(*Bill);
            if (!First) {
                First = M;
                continue;
            }
            for (TFigure F : {TFigure::Profit, TFigure::VAT, TFigure::Counsel, TFigure::Disbs, TFigure::Total})
                EXPECT_EQ(Pounds(Of(M, F)).toStdString(), Pounds(Of(*First, F)).toStdString()) << FigureName(F);
        }
    }
}

// --- The generator's options ---------------------------------------------------------

// What a generated e-bill case holds of its success fees, limits and VAT.
struct TFeeShape
{
    std::array<double, 4> PartRates; // each part's VAT rate
    bool DisbsAtPartRate;            // each disbursement's VAT at its part's rate
    std::array<bool, 4> WithFee;     // the parts claimed with the solicitors' fee
    TSuccessFeeLocation Location;
    double FeeVatRate;               // the solicitors' fee's, -1 "As Part"
    double CounselVatRate;           // every counsel's success fee's
    TSuccessFeeCounselLocation CounselLocation;
    bool SecondLimited;              // the second part limited to 500.00
    bool Capped;
    bool BillVat = true;             // the bill's VAT switched on
};

struct TOptionCase
{
    const char* Name;
    std::initializer_list<const char*> Flags;
    TFeeShape Shape;
    // "--ebill" given; a fee option alone brings the e-bill's details.
    bool EBillFlag = true;
};

const TOptionCase OptionCases[] = {
    {"ebill", {}, {{20, 20, 20, 20}, true, {false, true, false, false}, sflLastPart, -1, -1, sfclSuccessFee, true, false}},
    {"vatchange", {"--vat-change"},
     {{17.5, 17.5, 20, 20}, true, {false, true, false, false}, sflLastPart, -1, -1, sfclSuccessFee, true, false}},
    {"sfvatrate", {"--sf-vat-rate"},
     {{20, 20, 20, 20}, true, {false, true, false, false}, sflLastPart, 17.5, 17.5, sfclSuccessFee, true, false}},
    {"counselsfend", {"--counsel-sf-end-of-bill"},
     {{20, 20, 20, 20}, true, {false, true, false, false}, sflLastPart, -1, -1, sfclEndoFBill, true, false}},
    {"nolimit", {"--no-limit"},
     {{20, 20, 20, 20}, true, {false, true, false, false}, sflLastPart, -1, -1, sfclSuccessFee, false, false}},
    {"sfendofpart", {"--sf-end-of-part"},
     {{20, 20, 20, 20}, true, {false, true, false, false}, sflEachPart, -1, -1, sfclSuccessFee, true, false}},
    {"sftwoparts", {"--sf-two-parts"},
     {{20, 20, 20, 20}, true, {false, true, true, false}, sflLastPart, -1, -1, sfclSuccessFee, true, false}},
    {"sfeachpart", {"--sf-each-part", "--sf-damages-cap"},
     {{20, 20, 20, 20}, true, {false, true, true, false}, sflEachPart, -1, -1, sfclSuccessFee, true, true}},
    {"sftwopartsalone", {"--sf-two-parts"},
     {{20, 20, 20, 20}, true, {false, true, true, false}, sflLastPart, -1, -1, sfclSuccessFee, true, false}, false},
    {"sfendofbilltwoparts", {"--sf-two-parts", "--sf-end-of-bill"},
     {{20, 20, 20, 20}, true, {false, true, true, false}, sflEndOfBill, -1, -1, sfclSuccessFee, true, false}},
    {"nobillvat", {"--sf-vat-rate", "--no-bill-vat"},
     {{20, 20, 20, 20}, true, {false, true, false, false}, sflLastPart, 17.5, 17.5, sfclSuccessFee, true, false, false}},
};

// The data classes and a Karvell of the test's own, as the command has them.
class GeneratedOptions : public CaseDocuments, public ::testing::WithParamInterface<TOptionCase>
{
};

TEST_P(GeneratedOptions, TheCaseHoldsWhatItsOptionsSay)
{
    const TOptionCase& Case = GetParam();
    const TFeeShape& Want = Case.Shape;
    QStringList Args{Q("--counsel"), Q("--counsel-sf"), Q("--sas")};
    if (Case.EBillFlag)
        Args << Q("--ebill");
    for (const char* F : Case.Flags)
        Args << QString::fromLatin1(F);
    kr::bench::TGeneratedCaseOptions O;
    ASSERT_TRUE(kr::bench::ReadGeneratedCaseOptions(Args, O));
    const auto File = kr::bench::MakeGeneratedCase(40, O);
    const auto* Bill = static_cast<const TBill*>(File->Bills()->ItemAt(0));
    ASSERT_EQ(Bill->Parts()->Count(), 4);
    ASSERT_EQ(Bill->SuccessFees()->Count(), 1);
    EXPECT_EQ(Bill->VAT()->Enabled(), Want.BillVat);
    const auto* Fee = static_cast<const TSuccessFee*>(Bill->SuccessFees()->ItemAt(0));
    EXPECT_EQ(Fee->Location(), Want.Location);
    EXPECT_EQ(Fee->VatRate().ToDouble(), Want.FeeVatRate);
    EXPECT_EQ(Fee->Limit(), Want.Capped);
    int WithCounselFee = 0;
    for (int c = 0; c < Bill->Counsel()->Count(); ++c) {
        const auto* Counsel = static_cast<const TCounsel*>(Bill->Counsel()->ItemAt(c));
        if (Counsel->SuccessFeePercentage().IsZero())
            continue;
        ++WithCounselFee;
        SCOPED_TRACE(Counsel->Description().toStdString());
        EXPECT_EQ(Counsel->SFVatRate().ToDouble(), Want.CounselVatRate);
        EXPECT_EQ(Counsel->SFLocation(), Want.CounselLocation);
    }
    EXPECT_EQ(WithCounselFee, 2);
    int Disbs = 0;
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE("part " + std::to_string(p + 1));
        const auto* Part = static_cast<const TPart*>(Bill->Parts()->ItemAt(p));
        EXPECT_EQ(Part->VAT()->ActualAmount().ToDouble(), Want.PartRates[size_t(p)]);
        EXPECT_EQ(Part->SuccessFeeAssignment() == 0, Want.WithFee[size_t(p)]);
        EXPECT_EQ(!Part->IPLimitation()->Amount().IsZero(), p == 1 && Want.SecondLimited);
        for (int d = 0; d < Part->MiscDisbs()->Count(); ++d) {
            const auto* D = static_cast<const TDisbursement*>(Part->MiscDisbs()->ItemAt(d));
            if (D->VAT().IsZero())
                continue;
            ++Disbs;
            const double AtRate = D->Amount().ToDouble() * Want.PartRates[size_t(p)] / 100;
            EXPECT_LT(std::abs(D->VAT().ToDouble() - AtRate), 0.01) << D->Description().toStdString();
        }
    }
    EXPECT_GT(Disbs, 4);
}

INSTANTIATE_TEST_SUITE_P(Options, GeneratedOptions, ::testing::ValuesIn(OptionCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The options that shape the electronic bill's fee and counsel work on the
// details "--ebill" adds: asked for without it, each brings those details
// rather than leave a case of no fee and no limit.
TEST(GeneratedEBillOptions, EachFeeOptionAloneAsksForTheElectronicBillsDetails)
{
    for (const char* Flag :
         {"--counsel-pence", "--sf-end-of-bill", "--sf-damages-cap", "--sf-end-of-part", "--sf-two-parts", "--sf-each-part"}) {
        SCOPED_TRACE(Flag);
        QStringList Args{QString::fromLatin1(Flag)};
        kr::bench::TGeneratedCaseOptions O;
        ASSERT_TRUE(kr::bench::ReadGeneratedCaseOptions(Args, O));
        EXPECT_TRUE(O.EBill);
    }
}

// --- The legal-aid claims' lines --------------------------------------------------

// A legal-aid claim claims item by item: each item of work its own line,
// its time at its rate (the part's rate for the item's grade) rounded once;
// the schedule's columns and box A the sums of those lines; the VAT charged
// on the profit at each rate (the CCMS claim: on each line). A bill that
// claims the same work through summary rows may differ from it by pence,
// and the claim's lines stand. The figures here are worked from the case's
// own items, never from the program's.
struct TClaimCase
{
    const char* Name;
    // The form written: the claim is of its kind, as the user's is.
    const char* Template;
    TClaim1FormType Form;
    std::initializer_list<const char*> Flags;
};

const TClaimCase ClaimCases[] = {
    {"la", "CLAIM1 v18", cftClaim1, {"--legalaid"}},
    {"lacounsel", "CLAIM1 v18", cftClaim1, {"--legalaid", "--counsel", "--sas", "--notices"}},
    {"lavatchange", "CLAIM1 v18", cftClaim1, {"--legalaid", "--vat-change"}},
    {"lavatrates", "CLAIM1 v18", cftClaim1, {"--legalaid", "--vat-rates"}},
    {"lanovat", "CLAIM1 v18", cftClaim1, {"--legalaid", "--no-bill-vat"}},
    // The family form claims an aspect: the care cases'.
    {"lacare", "CLAIM1A v9", cftClaim1A, {"--legalaid", "--care", "--counsel"}},
    {"lacarevatrates", "CLAIM1A v9", cftClaim1A, {"--legalaid", "--care", "--vat-rates"}},
    {"ccms", "CCMS Supporting Documentation", cftCCMS, {"--legalaid", "--ccms", "--notices"}},
    {"ccmsvatrates", "CCMS Supporting Documentation", cftCCMS, {"--legalaid", "--ccms", "--vat-rates"}},
};

// The size at which the bill's summary rows and the claim's lines part by
// pence (the user's case).
constexpr int ClaimCaseItems = 300;

// VAT at a rate (hundredths of a per cent) on an amount, as a claim charges
// it: to four places of a pound, ties to even, then to the penny.
TPence VatAt(TPence Net, int64_t Rate)
{
    const int64_t Num = Net * Rate; // ten-thousandths of a penny
    int64_t Q = Num / 100;
    const int64_t R = Num % 100;
    if (R > 50 || (R == 50 && Q % 2 != 0))
        ++Q;
    return (Q + 50) / 100;
}

// A rate per cent as printed ("20", "17.5", "0") in hundredths of a per cent.
std::optional<int64_t> PrintedRate(const QString& Cell)
{
    bool Ok = false;
    const double R = Cell.trimmed().toDouble(&Ok);
    return Ok ? std::optional<int64_t>(std::llround(R * 100)) : std::nullopt;
}

// A line as the claim should print it: its minutes, its rate and its VAT
// rate (hundredths of a per cent).
using TClaimLineKey = std::tuple<int, TPence, int64_t>;

// The claim's work worked from the case's items.
struct TClaimWork
{
    std::map<TClaimLineKey, int> Lines;
    TPence Net = 0;
    // The profit at each VAT rate, and the VAT charged on each line.
    std::map<int64_t, TPence> ByRate;
    TPence LinesVat = 0;
    TPence Vat() const
    {
        TPence V = 0;
        for (const auto& [Rate, Net] : ByRate)
            V += VatAt(Net, Rate);
        return V;
    }
};

// The legal-aid work of the bill's parts (those of one nature of
// proceedings, where Nature is given): every timed item of a fee earner.
TClaimWork CaseWork(const TBill& Bill, const QString& Nature = QString())
{
    TClaimWork W;
    for (TPart* P : kr::PartsOf(*Bill.Parts())) {
        if (!Nature.isEmpty() && P->NatureOfProceedingsStr() != Nature)
            continue;
        const int64_t VatRate = P->VAT()->Amount().Raw() / 100;
        std::vector<TAttendanceList*> Lists = kr::OtherAttsOf(*P);
        for (TProceduralStep* S : kr::StepsOf(*P))
            Lists.push_back(S->Attendances());
        for (TPartyWork* Work : kr::PartyWorksOf(*P))
            Lists.push_back(Work->Attendances());
        for (TAttendanceList* List : Lists)
            for (TKRTimedAttendance* A : kr::ItemsOf<TKRTimedAttendance>(List)) {
                if (!A->IsCLS() || A->IsCounsel() || A->HasLumpSum() || A->Time() <= 0)
                    continue;
                const auto* Rates = static_cast<const TRates*>(P->Rates()->ItemAt(A->CategoryIndex()));
                const TPence Rate = ToPence(Rates->Preparation()->Amount());
                const TPence Amount = TimeAtRate(A->Time(), Rate);
                ++W.Lines[{A->Time(), Rate, VatRate}];
                W.Net += Amount;
                W.ByRate[VatRate] += Amount;
                W.LinesVat += VatAt(Amount, VatRate);
            }
    }
    return W;
}

QString LineKeyText(const TClaimLineKey& K)
{
    return QStringLiteral("%1:%2 h at %3, VAT %4 %")
        .arg(std::get<0>(K) / 60)
        .arg(std::get<0>(K) % 60, 2, 10, QLatin1Char('0'))
        .arg(Pounds(std::get<1>(K)))
        .arg(double(std::get<2>(K)) / 100);
}

// The lines printed against the case's items: the same times at the same
// rates, as many of each.
void SameLines(const std::map<TClaimLineKey, int>& Printed, const std::map<TClaimLineKey, int>& Expected, TCheck& C)
{
    std::set<TClaimLineKey> Keys;
    for (const auto& [K, N] : Printed)
        Keys.insert(K);
    for (const auto& [K, N] : Expected)
        Keys.insert(K);
    for (const TClaimLineKey& K : Keys) {
        const auto P = Printed.find(K), E = Expected.find(K);
        const int Seen = P == Printed.end() ? 0 : P->second, Want = E == Expected.end() ? 0 : E->second;
        if (Seen != Want)
            C.Findings.push_back({QStringLiteral("lines of ") + LineKeyText(K), QString::number(Want), QString::number(Seen)});
    }
}

// A line priced as printed: its amount its time at its rate.
void LineAtRate(const QString& What, int Minutes, TPence Rate, std::optional<TPence> Amount, TCheck& C)
{
    C.Same(What + QStringLiteral(" (%1 minutes at %2)").arg(Minutes).arg(Pounds(Rate)), TimeAtRate(Minutes, Rate),
           Amount ? Amount : std::optional<TPence>(0));
}

// The CLAIM 1 and CLAIM 1A forms: the schedule of time (a line's cells:
// number, fee earner, date, code, the five columns of time, rate, basic
// claim, enhancement, claim), its "Total costs" by column and box A, the
// claim's "Profit costs" and their VAT, and the VAT breakdown by rate.
void CheckClaimForm(const TLines& L, const TClaimWork& W, TCheck& C)
{
    std::map<TClaimLineKey, int> Printed;
    std::array<TPence, 5> Columns{};
    const int64_t VatRate = W.ByRate.size() == 1 ? W.ByRate.begin()->first : -1;
    for (const TLine& Line : L) {
        const QStringList& Cells = Line.Cells;
        if (Cells.size() < 13 || Cells[0].toInt() <= 0)
            continue;
        int Column = -1;
        for (int c = 4; c <= 8; ++c)
            if (Minutes(Cells[c]))
                Column = c - 4;
        const auto Rate = PrintedPence(Cells[9]);
        if (Column < 0 || !Rate)
            continue;
        const int Mins = *Minutes(Cells[4 + Column]);
        const QString What = QStringLiteral("line ") + Cells[0];
        LineAtRate(What + QStringLiteral(" basic claim"), Mins, *Rate, PrintedPence(Cells[10]), C);
        LineAtRate(What + QStringLiteral(" claim"), Mins, *Rate, PrintedPence(Cells[12]), C);
        // Only a claim of one VAT rate says no rate on its lines.
        ++Printed[{Mins, *Rate, VatRate}];
        Columns[size_t(Column)] += PrintedPence(Cells[12]).value_or(0);
    }
    if (VatRate >= 0)
        SameLines(Printed, W.Lines, C);
    else {
        // The lines' times and rates, whatever their VAT rate.
        std::map<TClaimLineKey, int> Want;
        for (const auto& [K, N] : W.Lines)
            Want[{std::get<0>(K), std::get<1>(K), -1}] += N;
        SameLines(Printed, Want, C);
    }
    const int Costs = Find(L, QStringLiteral("Total costs"));
    if (Costs < 0) {
        C.Missing(QStringLiteral("the schedule's \"Total costs\""));
        return;
    }
    const QStringList& T = L[Costs].Cells;
    const char* ColumnNames[] = {"attendance", "preparation", "hearing", "travel", "waiting"};
    for (int c = 0; c < 5; ++c)
        C.Same(QStringLiteral("\"Total costs\" ") + QLatin1String(ColumnNames[c]), Columns[size_t(c)],
               PrintedPence(T.value(2 + c)));
    const qsizetype A = T.indexOf(QStringLiteral("TOTAL"));
    C.Same(QStringLiteral("box A"), W.Net, A < 0 ? std::nullopt : PrintedPence(T.value(A + 1)));

    // "Profit costs" (CLAIM 1A: "Profit costs (A + B)").
    const int Profit = FindStarting(L, QStringLiteral("Profit costs"), Costs + 1);
    if (Profit < 0) {
        C.Missing(QStringLiteral("the claim's \"Profit costs\""));
        return;
    }
    // The VAT is marked "*" where the addendum breaks it down by rate.
    const QStringList P = L[Profit].Cells;
    const qsizetype At = P.indexOf(L[Profit].Label());
    C.Same(QStringLiteral("profit costs"), W.Net, PrintedPence(P.value(At + 1)));
    C.Same(QStringLiteral("profit costs' VAT"), W.Vat(), PrintedPence(QString(P.value(At + 2)).remove(u'*')));

    // Where the rate varies, a row a rate: the profit at it and its VAT.
    const int Breakdown = Find(L, QStringLiteral("VAT Breakdown"), Profit + 1);
    if (W.ByRate.size() < 2)
        return;
    if (Breakdown < 0) {
        C.Missing(QStringLiteral("the VAT breakdown"));
        return;
    }
    // A row at no rate prints its profit costs alone.
    std::map<int64_t, std::pair<TPence, TPence>> Rows;
    int i = Breakdown + 2;
    for (; i < L.size() && !L[i].Label().startsWith(u"Total"); ++i) {
        const QStringList Cells = L[i].Cells.filter(QRegularExpression(QStringLiteral("\\S")));
        if (Cells.size() == 3 && PrintedRate(Cells[1]))
            Rows[*PrintedRate(Cells[1])] = {PrintedPence(Cells[0]).value_or(0), PrintedPence(Cells[2]).value_or(0)};
        else if (Cells.size() == 1 && PrintedPence(Cells[0]))
            Rows[0] = {*PrintedPence(Cells[0]), 0};
    }
    TPence Total = 0;
    for (const auto& [Rate, Net] : W.ByRate) {
        const QString At = QStringLiteral("VAT breakdown at %1 %").arg(double(Rate) / 100);
        const auto Row = Rows.find(Rate);
        if (Row == Rows.end()) {
            C.Missing(At);
            continue;
        }
        C.Same(At + QStringLiteral(" profit costs"), Net, Row->second.first);
        C.Same(At + QStringLiteral(" VAT"), VatAt(Net, Rate), Row->second.second);
        Total += Row->second.second;
    }
    C.Same(QStringLiteral("VAT breakdown total"), Total, i < L.size() ? L[i].Last() : std::nullopt);
}

// The CCMS supporting documentation: each claim's schedule of work (a
// line's cells: number, date, fee earner, activity, time, rate,
// enhancement, VAT rate, amount, VAT) against the items of its aspect's
// parts, its "Total" row, and the costs' total at the end.
void CheckCCMSLines(const TLines& L, const TBill& Bill, TCheck& C)
{
    TPence AllNet = 0, AllVat = 0;
    std::optional<TClaimWork> Work;
    std::map<TClaimLineKey, int> Printed;
    TPence Net = 0, Vat = 0;
    QString Claim;
    int Claims = 0;
    for (const TLine& Line : L) {
        const QString Label = Line.Label();
        const QList<TPence> A = Line.Amounts();
        if (Label.startsWith(u"Claim No.")) {
            Claim = Label;
            ++Claims;
            Work = CaseWork(Bill, Label.section(QStringLiteral(" - "), 1));
            Printed.clear();
            Net = Vat = 0;
            continue;
        }
        if (!Work)
            continue;
        if (Label == u"Total" && A.size() == 2) {
            SameLines(Printed, Work->Lines, C);
            C.Same(Claim + QStringLiteral(" total"), Net, A[0]);
            C.Same(Claim + QStringLiteral(" total VAT"), Vat, A[1]);
            C.Same(Claim + QStringLiteral(" total, from the case"), Work->Net, A[0]);
            C.Same(Claim + QStringLiteral(" total VAT, from the case"), Work->LinesVat, A[1]);
            AllNet += Work->Net;
            AllVat += Work->LinesVat;
            Work.reset();
            continue;
        }
        // A line without VAT leaves its VAT cell blank.
        const QStringList& Cells = Line.Cells;
        const auto Rate = PrintedPence(Cells.value(5)), Amount = PrintedPence(Cells.value(8));
        if (Cells.size() < 9 || Cells[0].toInt() <= 0 || !Minutes(Cells[4]) || !Rate || !Amount)
            continue;
        const int Mins = *Minutes(Cells[4]);
        const auto VatRate = PrintedRate(Cells[7]);
        const TPence LineVat = PrintedPence(Cells.value(9)).value_or(0);
        const QString What = Claim + QStringLiteral(" line ") + Cells[0];
        LineAtRate(What, Mins, *Rate, Amount, C);
        C.Same(What + QStringLiteral(" VAT"), VatAt(*Amount, VatRate.value_or(0)), LineVat);
        ++Printed[{Mins, *Rate, VatRate.value_or(-1)}];
        Net += *Amount;
        Vat += LineVat;
    }
    if (Claims == 0)
        C.Missing(QStringLiteral("a claim's schedule of work"));
    const int Costs = Find(L, QStringLiteral("Total Costs"));
    const int Profit = Find(L, QStringLiteral("Profit Costs"), Costs + 1);
    if (Costs < 0 || Profit < 0) {
        C.Missing(QStringLiteral("the total costs"));
        return;
    }
    const QStringList& P = L[Profit].Cells;
    C.Same(QStringLiteral("total profit costs"), AllNet, PrintedPence(P.value(1)));
    C.Same(QStringLiteral("total profit costs' VAT"), AllVat, PrintedPence(QString(P.value(2)).remove(u'*')));
}

class ClaimLines : public GeneratedCaseDocuments, public ::testing::WithParamInterface<TClaimCase>
{
};

TEST_P(ClaimLines, EachLineIsItsTimeAtItsRateAndEachTotalTheirSum)
{
    const TClaimCase& Case = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenGenerated(Q(Case.Name) + Q(".krxd"), Case.Flags, ClaimCaseItems));
    ASSERT_TRUE(Engine.CheckExportTemplates());
    auto* Claim = dynamic_cast<TClaim1*>(Cur.Bill()->CaseDetails()->CLAIM1());
    ASSERT_NE(Claim, nullptr);
    {
        const char* Template = Case.Template;
        Claim->SetFormType(Case.Form);
        QString Rtf;
        for (const QString& F : Write(edCLAIM1, Q(Template)))
            if (F.endsWith(u".rtf"))
                Rtf = F;
        ASSERT_FALSE(Rtf.isEmpty()) << "\"" << Template << "\" wrote no document: "
                                    << GoOn.Messages.join(u'|').toStdString();
        const TLines Lines = ReadRTF(Rtf);
        DumpIfAsked(Q(Template), Lines);
        TCheck Check(TMoney{});
        if (Case.Form == cftCCMS)
            CheckCCMSLines(Lines, *Cur.Bill(), Check);
        else
            CheckClaimForm(Lines, CaseWork(*Cur.Bill()), Check);
        EXPECT_TRUE(Check.Findings.empty()) << "\"" << Template << "\" (case " << Case.Name << ") prints:\n"
                                            << FigureNames(Check).join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClaimLines, ::testing::ValuesIn(ClaimCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });


// A staged case plan's costs draftsman's fee on a part of work before the
// plan is charged on the profit costs of the parts on that side of the
// plan alone, where the bill charges it on every part from the fee's first:
// the plan's part leaves out the fee on the work done since the plan and on
// the future stages, whose own side claims it. The plan states the bill's
// work of each part (the engine's legal-aid figures) and that fee. The
// generated case: parts before the plan, done since, a future stage and
// before the plan again, the last carrying a fee of 10 % from the first
// part on.
class CasePlanFee : public GeneratedCaseDocuments
{
};

TEST_F(CasePlanFee, APreContractPartsFeeIsOnThePreContractWorkAlone)
{
    ASSERT_NO_FATAL_FAILURE(OpenGenerated(Q("caseplanfee.krxd"), {"--legalaid", "--caseplan"}, ClaimCaseItems));
    ASSERT_TRUE(Engine.CheckExportTemplates());
    TCalcGroup Totals;
    ASSERT_TRUE(kr::CalculateAsBilled(*Cur.Bill(), Totals));
    const TBill& Bill = *Cur.Bill();
    ASSERT_EQ(Bill.Parts()->Count(), 4);
    const auto* Last = static_cast<const TPart*>(Bill.Parts()->ItemAt(3));
    ASSERT_EQ(Last->Options()->ExportSettings()->CasePlanPart(), cppPreCasePlan);
    const TCDFee* Fee = Last->Costs()->CDFee();
    ASSERT_TRUE(Fee->Enabled());
    Currency Before, All;
    for (int p = 0; p < 4; ++p) {
        const TTotals& T = Totals.Bill(0)->Part(p)->Totals;
        const Currency Profit = T.BilledProfitCLS - T.BilledCounselAttsCLSNet;
        All += Profit;
        if (static_cast<const TPart*>(Bill.Parts()->ItemAt(p))->Options()->ExportSettings()->CasePlanPart() == cppPreCasePlan)
            Before += Profit;
    }
    const TPence PlanFee = ToPence(Fee->CDFeeOn(Before)), BillFee = ToPence(Fee->CDFeeOn(All));
    // What the plan leaves out of the part: the fee on the other side's work.
    ASSERT_GT(BillFee, PlanFee);
    const TPence Part4 = ToPence(Totals.Bill(0)->Part(3)->Totals.BilledCLSNet()) + PlanFee;
    for (const char* Template :
         {"Family Case Plan (LAA Format v.3)", "Non-Family Case Plan (LAA Format)", "Family Case Plan (Extended Format)"}) {
        SCOPED_TRACE(Template);
        QString Rtf;
        for (const QString& F : Write(edCasePlan, Q(Template)))
            if (F.endsWith(u".rtf"))
                Rtf = F;
        ASSERT_FALSE(Rtf.isEmpty());
        const TLines L = ReadRTFRows(Rtf);
        const auto Row = std::find_if(L.cbegin(), L.cend(), [](const TLine& Line) {
            return Line.Label().startsWith(u"Part 4 - Pre-Contract Costs") && Line.Cells.size() > 2;
        });
        ASSERT_NE(Row, L.cend());
        // Its profit costs and its total (no counsel, no disbursements).
        EXPECT_EQ(Pounds(PrintedPence(Row->Cells.value(1)).value_or(0)).toStdString(), Pounds(Part4).toStdString());
        EXPECT_EQ(Pounds(Row->Last().value_or(0)).toStdString(), Pounds(Part4).toStdString());
    }
}

} // namespace
} // namespace kr::test
