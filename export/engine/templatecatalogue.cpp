// The built-in templates of each edition and the upgrades of entries that
// older versions wrote. Each step belongs to the version that brought it
// and runs when the registry was last brought up to date by an older one;
// every step is safe to run again.

#include "export/engine/templateregistry.h"

#include "core/framework/appnames.h"
#include "core/framework/filehelpers.h"
#include "core/framework/karvell.h"
#include "core/framework/registry.h"
#include "export/model/templateclasses.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <climits>

// What CheckRow does to a template it has just installed; one that already exists never gets this
// treatment. Settings writes a settings file only where there is none. Landscape sets the paper
// size and always saves. SixColumnLandscape loads the "Landscape" defaults of a six-column bill
// first.
enum class TTemplateAfterInstall { Settings, Landscape, SixColumnLandscape };

// One built-in template as plain data. The name is its identity: CheckRow looks the template up by
// it, and it becomes the last part of the registry key, so changing it here makes a second
// template rather than renaming the first.
struct TTemplateCatalogueRow
{
    // Picked out by the CheckRows calls of the two validation methods, so a new row needs a call
    // with its step. The editions number their steps apart: "Simplified Costs Budget (Precedent
    // Z)" is step 38 for drafting and 5 for budgets.
    int Step = 0;
    QString Name;
    QString ClassName;
    QString Group;
    // Lower end of the entry's version range; the upper end is the registry value "EndAt", which a
    // new entry does not have.
    int StartFrom = 0;
    TTemplateFunding Funding;
    // Name of another template given as the preview, or empty. "Breakdown of Costs IP
    // (Traditional)" names "Breakdown of Costs IP".
    QString Preview;
    TTemplateAfterInstall After = TTemplateAfterInstall::Settings;
    // Checked before the step's upgrades rather than after them.
    bool First = false;
    // Its existing template is checked with a progress text.
    bool WithProgress = true;
};

namespace {

using TAfter = TTemplateAfterInstall;
using TRows = QList<TTemplateCatalogueRow>;

// Funding codes of the catalogue.
constexpr TTemplateFunding FundLA{true, false, false, false, false};
// The flags stand in the order CLS, IP, SplitCLSIP, COP, Crim, the order in which
// UpdateTemplateEntry fills the same type. Here only IP is set.
constexpr TTemplateFunding FundIP{false, true, false, false, false};
constexpr TTemplateFunding FundLAIP{true, true, false, false, false};
// Differs from FundLAIP only in the split flag. ColumnBill gives it to IP-LA bills of three and
// four columns, while those of six columns take FundLAIP.
constexpr TTemplateFunding FundSplit{true, true, true, false, false};
constexpr TTemplateFunding FundCOP{false, false, false, true, false};
constexpr TTemplateFunding FundCrim{false, false, false, false, true};
constexpr TTemplateFunding FundIPCOP{false, true, false, true, false};
// Every flag but the split one.
constexpr TTemplateFunding FundAll{true, true, false, true, true};

// Rows whose existing template is checked without a progress text.
bool QuietRow(const QString& Name)
{
    // The names are compared exactly, case included, so a row renamed in the tables must be
    // renamed here too or it starts to show progress texts.
    static const QStringList Names{
        QStringLiteral("Family Case Plan (Extended Format)"), QStringLiteral("Non-Family Case Plan (LAA Format)"),
        QStringLiteral("Costs Budget Supporting Documentation"), QStringLiteral("Costs Budget Report"),
        QStringLiteral("Costs Budget Comparison"), QStringLiteral("New Bill (XML E Bill)"),
        QStringLiteral("Precedent S v2"), QStringLiteral("Precedent S v2 Alt"),
        QStringLiteral("Costs Budget (Precedent H Apr 2019)"), QStringLiteral("Costs Budget (Alt Prec H Apr 2019)"),
        QStringLiteral("Costs Budget Discussion (Precedent R Apr 2019)"),
        QStringLiteral("Costs Budget Variation (Precedent T Oct 2020)"), QStringLiteral("Court of Protection E-Bill"),
        QStringLiteral("Court of Protection Short Form E-Bill"), QStringLiteral("E Bill Disbursement Schedule"),
        QStringLiteral("Statement of Fixed Costs (Precedent U)"),
        QStringLiteral("Simplified Costs Budget (Precedent Z)"),
        QStringLiteral("Simplified Costs Budget Discussion (Precedent RZ)"),
        QStringLiteral("Simplified Costs Budget Variation (Precedent TZ)")};
    return Names.contains(Name);
}

// A column bill's row follows from its name: its class from the number of
// columns and the words "Traditional", "Family Fixed Fee" and "Phase", its
// funding from the word after "Column", its preview from the name without
// "Traditional ".
TTemplateCatalogueRow ColumnBill(int Step, int StartFrom, const char* aName)
{
    TTemplateCatalogueRow Row;
    Row.Step = Step;
    Row.Name = QString::fromUtf8(aName);
    Row.Group = QStringLiteral("Column Bill Templates");
    Row.StartFrom = StartFrom;
    const QString& Name = Row.Name;
    // One character is enough only while the number of columns is a single digit.
    const QString Columns = Name.left(1);
    const bool Trad = Name.contains(u"Traditional");
    const QString Kind = Trad ? QStringLiteral("Trad") : QStringLiteral("Table");
    // The first match wins. "4 Column Central Funds Traditional Bill" gives TCentralFundsTrad,
    // without a column count, and "4 Column LA CPR Family Fixed Fee Bill" gives T4ColFFFTable.
    // "CPR" plays no part, so "4 Column IP Bill" and "4 Column IP CPR Bill" share T4ColTable.
    if (Name.contains(u"Central Funds"))
        Row.ClassName = QStringLiteral("TCentralFunds") + Kind;
    else if (Name.contains(u"Family Fixed Fee"))
        Row.ClassName = QStringLiteral("T%1ColFFF").arg(Columns) + Kind;
    else if (Name.contains(u"Phase"))
        Row.ClassName = QStringLiteral("T%1ColPhase").arg(Columns) + Kind;
    else
        Row.ClassName = QStringLiteral("T%1Col").arg(Columns) + Kind;
    // Cuts nine characters, the length of "3 Column ", which fits any one-digit count: "6 Column
    // IP-LA Bill" leaves "IP-LA Bill". Whatever matches none of the words below is taken as
    // criminal funding, which is how the Central Funds bills get theirs.
    const QString Word = Name.mid(QStringLiteral("3 Column ").size());
    if (Word.startsWith(u"IP-LA "))
        Row.Funding = Columns == u"6" ? FundLAIP : FundSplit;
    else if (Word.startsWith(u"IP "))
        Row.Funding = FundIP;
    else if (Word.startsWith(u"LA "))
        Row.Funding = FundLA;
    else if (Word.startsWith(u"COP "))
        Row.Funding = FundCOP;
    else
        Row.Funding = FundCrim;
    // The one name that does not follow the rule. Taking out "Traditional " would leave the fixed
    // fee bill's name, but the plain landscape bill is used as its preview. Bills that are not
    // traditional keep an empty preview.
    if (Name == u"6 Column IP-LA Traditional Family Fixed Fee Bill (landscape)")
        Row.Preview = QStringLiteral("6 Column IP-LA Bill (landscape)");
    else if (Trad)
        Row.Preview = QString(Name).remove(QStringLiteral("Traditional "));
    Row.After = Name.endsWith(u"(landscape)") ? TAfter::SixColumnLandscape : TAfter::Settings;
    return Row;
}

// The names of one call share a step and a start version; everything else comes from the name.
void ColumnBills(TRows& Rows, int Step, int StartFrom, std::initializer_list<const char*> Names)
{
    for (const char* Name : Names)
        Rows.append(ColumnBill(Step, StartFrom, Name));
}

void Add(TRows& Rows, int Step, const char* Name, const char* ClassName, const char* Group, int StartFrom,
         const TTemplateFunding& Funding, const char* Preview, TAfter After, bool First = false)
{
    TTemplateCatalogueRow Row;
    Row.Step = Step;
    Row.Name = QString::fromUtf8(Name);
    Row.ClassName = QString::fromUtf8(ClassName);
    Row.Group = QString::fromUtf8(Group);
    Row.StartFrom = StartFrom;
    Row.Funding = Funding;
    Row.Preview = QString::fromUtf8(Preview);
    Row.After = After;
    Row.First = First;
    // A first value only: both table builders go over their rows again at the end, and the budget
    // one replaces it with a rule of its own.
    Row.WithProgress = !QuietRow(Row.Name);
    Rows.append(Row);
}

constexpr TAfter Settings = TAfter::Settings;
constexpr TAfter Landscape = TAfter::Landscape;

// The steps used here must match those ValidateExportTemplates asks for. Within a step the
// templates are checked in the order of this list, which need not be sorted by step. "3 Column IP
// Bill" is also the name NOCHost falls back on, so it cannot be changed here alone.
TRows MakeDraftingRows()
{
    TRows R;
    // Column bills
    ColumnBills(R, 1, 304000000,
                {"3 Column IP Bill", "3 Column IP Traditional Bill", "4 Column IP Bill", "4 Column IP CPR Bill",
                 "4 Column IP Traditional Bill", "4 Column IP Traditional CPR Bill"});
    ColumnBills(R, 1, 306000000, {"4 Column Central Funds Bill", "4 Column Central Funds Traditional Bill"});
    ColumnBills(R, 1, 306000000,
                {"3 Column COP Bill", "3 Column COP Traditional Bill", "4 Column COP Bill", "4 Column COP CPR Bill",
                 "4 Column COP Traditional Bill", "4 Column COP Traditional CPR Bill"});
    // These take over from the bills with "CLS" in their names, which the same step retires. The
    // old entries end at 400120000 and these start at 400130000, so no version is offered both.
    ColumnBills(R, 5, 400130000,
                {"3 Column LA Bill", "3 Column LA Family Fixed Fee Bill", "3 Column LA Traditional Bill",
                 "3 Column LA Traditional Family Fixed Fee Bill", "4 Column LA Bill", "4 Column LA CPR Bill",
                 "4 Column LA CPR Family Fixed Fee Bill", "4 Column LA Family Fixed Fee Bill",
                 "4 Column LA Traditional Bill", "4 Column LA Traditional CPR Bill",
                 "4 Column LA Traditional CPR Family Fixed Fee Bill", "4 Column LA Traditional Family Fixed Fee Bill"});
    ColumnBills(R, 5, 400130000,
                {"3 Column IP-LA Bill", "3 Column IP-LA Family Fixed Fee Bill", "3 Column IP-LA Traditional Bill",
                 "3 Column IP-LA Traditional Family Fixed Fee Bill", "4 Column IP-LA Bill", "4 Column IP-LA CPR Bill",
                 "4 Column IP-LA CPR Family Fixed Fee Bill", "4 Column IP-LA Family Fixed Fee Bill",
                 "4 Column IP-LA Traditional Bill", "4 Column IP-LA Traditional CPR Bill",
                 "4 Column IP-LA Traditional CPR Family Fixed Fee Bill",
                 "4 Column IP-LA Traditional Family Fixed Fee Bill"});
    ColumnBills(R, 5, 400130000,
                {"6 Column IP-LA Bill", "6 Column IP-LA Bill (landscape)", "6 Column IP-LA Family Fixed Fee Bill",
                 "6 Column IP-LA Family Fixed Fee Bill (landscape)", "6 Column IP-LA Traditional Bill",
                 "6 Column IP-LA Traditional Bill (landscape)", "6 Column IP-LA Traditional Family Fixed Fee Bill",
                 "6 Column IP-LA Traditional Family Fixed Fee Bill (landscape)"});
    ColumnBills(R, 8, 401150000, {"3 Column IP Phase Bill", "4 Column IP Phase Bill", "4 Column IP CPR Phase Bill"});
    ColumnBills(R, 8, 401150000,
                {"3 Column IP-LA Phase Bill", "4 Column IP-LA Phase Bill", "4 Column IP-LA CPR Phase Bill"});
    ColumnBills(R, 8, 401150000, {"6 Column IP-LA Phase Bill", "6 Column IP-LA Phase Bill (landscape)"});
    ColumnBills(R, 18, 405043393,
                {"3 Column IP Traditional Phase Bill", "4 Column IP Traditional Phase Bill",
                 "4 Column IP Traditional CPR Phase Bill"});
    // A new entry gets its split flag from FundSplit. Entries of these three names that are
    // already in the registry get it from MarkSplit in a later step.
    ColumnBills(R, 18, 405043393,
                {"3 Column IP-LA Traditional Phase Bill", "4 Column IP-LA Traditional Phase Bill",
                 "4 Column IP-LA Traditional CPR Phase Bill"});
    ColumnBills(R, 18, 405043393,
                {"6 Column IP-LA Traditional Phase Bill", "6 Column IP-LA Traditional Phase Bill (landscape)"});
    // Added by hand although it belongs to the column bills' group, because ColumnBill could read
    // neither a column count nor a funding word from this name.
    Add(R, 16, "Phase Breakdown", "TPhaseBreakdown", "Column Bill Templates", 404000000, FundIP, "", Settings);

    // G is set anew before each block, so a row moved to another block changes its group as well.
    const char* G = "Breakdowns & Statements";
    Add(R, 1, "Breakdown of Costs IP", "TBreakdownTableTemplate", G, 305000000, FundIP, "", Settings);
    Add(R, 1, "Breakdown of Costs IP (Traditional)", "TBreakdownTradTemplate", G, 305000000, FundIP,
        "Breakdown of Costs IP", Settings);
    Add(R, 1, "Statement of Costs IP", "TSASTableTemplate", G, 305010000, FundIP, "", Settings);
    Add(R, 1, "Statement of Costs IP (Traditional)", "TSASTradTemplate", G, 305010000, FundIP,
        "Statement of Costs IP", Settings);
    Add(R, 1, "COP Short Form Bill", "TCOPTableTemplate", G, 306000000, FundCOP, "", Settings);
    Add(R, 1, "COP Short Form Bill (Traditional)", "TCOPTradTemplate", G, 306000000, FundCOP, "COP Short Form Bill",
        Settings);
    Add(R, 11, "N260 - Statement of Costs for Summary Assessment", "TN260", G, 401260000, FundIP, "", Settings);
    Add(R, 30, "N260A v2 - Interim Application", "TN260Av2", G, 504040000, FundIP, "", Settings);
    Add(R, 30, "N260B v2 - Trial", "TN260Bv2", G, 504040000, FundIP, "", Settings);
    Add(R, 37, "Statement of Fixed Costs (Precedent U)", "TStatementOfFixedCostsTemplate", G, 600115383, FundIP, "",
        Landscape);

    G = "Notices Of Commencement";
    Add(R, 1, "N252 - Notice of commencement", "TN252", G, 304110000, FundIP, "", Settings);
    Add(R, 1, "D252 - Notice of commencement (Family)", "TD252", G, 304110000, FundIP, "", Settings);
    Add(R, 3, "N258 - General form", "TN258", G, 306031252, FundIP, "", Settings);
    Add(R, 5, "N258A - LAA only", "TN258A", G, 400130000, FundLA, "", Settings);
    Add(R, 5, "D258A - Family LAA only", "TD258A", G, 400130000, FundLA, "", Settings);
    Add(R, 5, "N258B - Costs payable out of a fund other than the LAA", "TN258B", G, 400130000, FundIPCOP, "",
        Settings);

    G = "Front & Back Sheets";
    Add(R, 1, "Front Sheet", "TFrontSheetTableTemplate", G, 302000000, FundAll, "", Settings);
    Add(R, 1, "Back Sheet", "TBackSheetTableTemplate", G, 302000000, FundAll, "", Settings);
    Add(R, 1, "Back Sheet (full width certificates)", "TBackSheetWideTableTemplate", G, 303000000, FundAll, "",
        Settings);

    Add(R, 1, "Bundle Sheet", "TBundleSheetTableTemplate", "Other Templates", 304000000, FundAll, "", Settings);

    G = "Document Schedules";
    Add(R, 1, "Documents Schedule", "TScheduleTableTemplate", G, 302000000, FundAll, "", Settings);
    Add(R, 1, "Documents Schedule - Traditional", "TScheduleTradTemplate", G, 304000000, FundAll,
        "Documents Schedule", Settings);
    // Shares its group with schedules of step 1 but comes with step 34, so a registry that already
    // has the others gains only this one.
    Add(R, 34, "Fee Earner Schedule", "TFEScheduleTableTemplate", G, 506010000, FundAll, "", Settings);

    Add(R, 5, "Schedule of IP costs at LA rates", "TCLSScheduleTableTemplate", "Legal Aid Schedules", 400130000,
        FundLAIP, "", Settings);
    Add(R, 1, "Disbursement Report", "TDisbursementReport", "Reports", 304000000, FundAll, "", Landscape);

    G = "Costs Budgets";
    // The last argument marks the row as First: it is checked by Rows(6, true), ahead of the
    // retirement in step 6, and passed over by the plain Rows(6).
    Add(R, 6, "Costs Budget Supporting Documentation", "TCBSDTableTemplate", G, 401010000, FundIP, "", Settings,
        true);
    Add(R, 6, "Costs Budget Report", "TCostsBudgetReportTemplate", G, 401010000, FundIP, "", Settings, true);
    Add(R, 13, "Costs Budget Comparison", "TCostsBudgetComparisonTemplate", G, 400211000, FundIP, "", Landscape);
    Add(R, 28, "Costs Budget (Precedent H Apr 2019)", "TCostsBudgetTemplatev5", G, 503014090, FundIP, "", Landscape);
    Add(R, 28, "Costs Budget (Alt Prec H Apr 2019)", "TCostsBudgetTemplatev5a", G, 503014090, FundIP, "", Landscape);
    Add(R, 28, "Costs Budget Discussion (Precedent R Apr 2019)", "TCostsBudgetDiscussionTemplatev4", G, 503014090,
        FundIP, "", Landscape);
    Add(R, 32, "Costs Budget Variation (Precedent T Oct 2020)", "TCostsBudgetVariationTemplate", G, 505004579,
        FundIP, "", Landscape);
    Add(R, 38, "Simplified Costs Budget (Precedent Z)", "TSimplifiedCostsBudgetTemplate", G, 601005450, FundIP, "",
        Landscape);
    Add(R, 39, "Simplified Costs Budget Discussion (Precedent RZ)", "TSimplifiedBudgetDiscussionReportTemplate", G,
        601040000, FundIP, "", Landscape);
    Add(R, 41, "Simplified Costs Budget Variation (Precedent TZ)", "TSimplifiedCostsBudgetVariationTemplate", G,
        601050000, FundIP, "", Landscape);

    G = "Legal Aid Case Plans";
    Add(R, 1, "Family Case Plan (Extended Format)", "TCasePlanFamilyExtendedTemplate", G, 300000000, FundLA, "",
        Landscape);
    Add(R, 5, "Non-Family Case Plan (LAA Format)", "TCasePlanNonFamilyTemplate", G, 400130000, FundLA, "", Landscape);
    Add(R, 5, "Family Case Plan (LAA Format v.3)", "TCasePlanFamilyV3Template", G, 400130000, FundLA, "", Landscape);
    Add(R, 6, "VHCC Events Case Plan - 1 Counsel v2", "TCasePlanEventsVHCCv2Template", G, 401010000, FundLA, "",
        Settings);
    Add(R, 6, "SCU Events Case Plan - 2 Counsel v3.1", "TCasePlanEventsSCUv31Template", G, 401010000, FundLA, "",
        Settings);
    Add(R, 7, "VHCC Events Case Plan - Solicitor Advocate v1", "TCasePlanEventsSolAdvv1Template", G, 401070000,
        FundLA, "", Settings);
    Add(R, 12, "VHCC Events Case Plan - 1 Counsel v3", "TCasePlanEventsOneCounselv3Template", G, 401320000, FundLA,
        "", Settings);
    Add(R, 12, "VHCC Events Case Plan - 2 Counsel v2", "TCasePlanEventsTwoCounselv2Template", G, 401320000, FundLA,
        "", Settings);
    Add(R, 12, "VHCC Events Case Plan - Solicitor Advocate v2", "TCasePlanEventsSolAdvv2Template", G, 401320000,
        FundLA, "", Settings);
    Add(R, 17, "CCFS Single Advocate Plan & Final Payment Form", "TCasePlanEventsSingleAdvocatev1Template", G,
        403410000, FundLA, "", Settings);
    Add(R, 29, "CCFS Junior Counsel Case Plan (June 2019)", "TCasePlanEventsCCFSJuniorCounselJune2019Template", G,
        504010000, FundLA, "", Settings);
    Add(R, 29, "CCFS Leading Counsel Case Plan (July 2019)", "TCasePlanEventsCCFSLeadingCounselJune2019Template", G,
        504010000, FundLA, "", Settings);

    G = "Legal Aid Forms";
    // A First row as well, checked before "CCMS E Bill v1" is retired; the supporting
    // documentation below follows after it.
    Add(R, 14, "CCMS XML File", "TCCMSTemplate", G, 402122444, FundLA, "", Settings, true);
    Add(R, 14, "CCMS Supporting Documentation", "TCCMSSupportingDocumentation", G, 401430000, FundLA, "", Settings);
    Add(R, 16, "CLAIM1A v9", "TClaim1Av9", G, 404000000, FundLA, "", Settings);
    Add(R, 16, "CLAIM1 v18", "TClaim1v18", G, 404000000, FundLA, "", Settings);

    G = "Electronic Bill Templates";
    Add(R, 23, "New Bill (XML E Bill)", "TJBillXMLTemplate", G, 501000000, FundIP, "", Landscape);
    // NOCHost asks for this name when no chosen template will serve as host, so a new name here
    // needs the same change there.
    Add(R, 27, "Precedent S v2", "TJBillTemplatev2", G, 502000000, FundIP, "", Landscape);
    Add(R, 27, "Precedent S v2 Alt", "TJBillTemplatev2Alt", G, 502000000, FundIP, "", Landscape);
    Add(R, 33, "Court of Protection E-Bill", "TCOPEBillTemplate", G, 505020000, FundCOP, "", Landscape);
    Add(R, 35, "Court of Protection Short Form E-Bill", "TCOPEShortFormTemplate", G, 506280000, FundCOP, "",
        Landscape);

    // Checked before the two "Precedent S v2" copies of step 36. It is the only row of that step,
    // so the plain Rows(36) after them finds nothing more to do.
    Add(R, 36, "E Bill Disbursement Schedule", "TJBillDisbursementSchedule", "Electronic Bill Schedule Templates",
        600060000, FundIPCOP, "", Landscape, true);
    // ColumnBill leaves the flag at its default, so the rule is applied here to the whole list,
    // whichever way a row was made.
    for (TTemplateCatalogueRow& Row : R)
        Row.WithProgress = !QuietRow(Row.Name);
    return R;
}

// The smaller edition's list, with step numbers of its own. Its templates carry the same names and
// classes as in the drafting list, but some start later: "Costs Budget Report" starts at 500010000
// here and at 401010000 there. No row has step 7; between 6 and 8 the validation only renames an
// entry.
TRows MakeBudgetRows()
{
    TRows R;
    const char* B = "Costs Budgets";
    const char* S = "Breakdowns & Statements";
    Add(R, 1, "Costs Budget Supporting Documentation", "TCBSDTableTemplate", B, 500010000, FundIP, "", Settings);
    Add(R, 1, "Costs Budget Report", "TCostsBudgetReportTemplate", B, 500010000, FundIP, "", Settings);
    Add(R, 1, "Costs Budget Comparison", "TCostsBudgetComparisonTemplate", B, 500010000, FundIP, "", Landscape);
    Add(R, 1, "N260 - Statement of Costs for Summary Assessment", "TN260", S, 500010000, FundIP, "", Settings);
    Add(R, 2, "Costs Budget (Precedent H Apr 2019)", "TCostsBudgetTemplatev5", B, 503014090, FundIP, "", Landscape);
    Add(R, 2, "Costs Budget (Alt Prec H Apr 2019)", "TCostsBudgetTemplatev5a", B, 503014090, FundIP, "", Landscape);
    Add(R, 2, "Costs Budget Discussion (Precedent R Apr 2019)", "TCostsBudgetDiscussionTemplatev4", B, 503014090,
        FundIP, "", Landscape);
    Add(R, 3, "N260A v2 - Interim Application", "TN260Av2", S, 504040000, FundIP, "", Settings);
    Add(R, 3, "N260B v2 - Trial", "TN260Bv2", S, 504040000, FundIP, "", Settings);
    Add(R, 4, "Costs Budget Variation (Precedent T Oct 2020)", "TCostsBudgetVariationTemplate", B, 505004579, FundIP,
        "", Landscape);
    Add(R, 5, "Simplified Costs Budget (Precedent Z)", "TSimplifiedCostsBudgetTemplate", B, 601005450, FundIP, "",
        Landscape);
    Add(R, 6, "Simplified Costs Budget Discussion (Precedent RZ)", "TSimplifiedBudgetDiscussionReportTemplate", B,
        601040000, FundIP, "", Landscape);
    Add(R, 8, "Simplified Costs Budget Variation (Precedent TZ)", "TSimplifiedCostsBudgetVariationTemplate", B,
        601050000, FundIP, "", Landscape);
    // Only the statements show that they are being checked.
    for (TTemplateCatalogueRow& Row : R)
        Row.WithProgress = Row.Group == QLatin1String(S);
    return R;
}

// Both lists are built once, on the first call, whichever edition asks. They stay for the rest of
// the run, so the reference returned can be kept while looping.
const TRows& CatalogueRows(bool Budget)
{
    static const TRows Drafting = MakeDraftingRows();
    static const TRows Budgeting = MakeBudgetRows();
    return Budget ? Budgeting : Drafting;
}

// Used to compare groups: a group that differs only in case counts as the same and is not
// rewritten.
bool SameText(const QString& A, const QString& B) { return QString::compare(A, B, Qt::CaseInsensitive) == 0; }

} // namespace

// Rows

void TExportTemplateRegistry::CheckRows(bool Budget, int Step, bool First)
{
    // Handles one half of a step at a time. A step with First rows therefore needs two calls, one
    // with First set and one without. A step without rows, such as 2, finds nothing and does
    // nothing.
    for (const TTemplateCatalogueRow& Row : CatalogueRows(Budget))
        if (Row.Step == Step && Row.First == First)
            CheckRow(Row);
}

void TExportTemplateRegistry::CheckRow(const TTemplateCatalogueRow& Row)
{
    // An existing template keeps its registry entry and its settings: neither the row's values nor
    // its After action are applied again. That is what lets a step be repeated without undoing the
    // user's changes.
    if (const TExportingTemplate* Existing = Find(Row.Name)) {
        if (Row.WithProgress)
            Progress(QStringLiteral("Validating export template ") + Row.Name);
        // Only a missing settings file needs the template's defaults read
        // again and written; one that is there was read as the template was
        // made, and every lookup by name reads it again anyway.
        const QString Path = Existing->SettingsFilePath();
        // The file is tested here to spare the second lookup; SaveTemplateSettingsIfMissing tests
        // it once more and also accepts a null result from that lookup.
        if (!Path.isEmpty() && !QFileInfo::exists(Path))
            SaveTemplateSettingsIfMissing(FindTemplate(Row.Name, false));
        return;
    }
    // The empty last argument is the location: catalogue templates have no folder of their own
    // recorded.
    TExportingTemplate* T =
        InstallExportTemplate(Row.Name, Row.ClassName, Row.Group, Row.StartFrom, Row.Funding, Row.Preview, QString());
    // Null means that no object could be made for the class. No registry entry has been written at
    // that point, so the name is still unknown at the next check and the installation is tried
    // again.
    if (!T) {
        // Installed at a later start, once its class is part of the program.
        FCatalogueIncomplete = true;
        return;
    }
    // An installation may already have brought in an earlier settings file. The Settings case
    // leaves such a file alone, while both landscape cases save over it with the new paper size.
    switch (Row.After) {
    case TAfter::Settings: SaveTemplateSettingsIfMissing(T); break;
    case TAfter::Landscape: SetTemplateLandscape(T); break;
    case TAfter::SixColumnLandscape: SetTemplateLandscapeDefaults(T); break;
    }
}

// Accepts null and does nothing with it. An existing file is never overwritten, and an empty path
// means there is no file to look for.
void TExportTemplateRegistry::SaveTemplateSettingsIfMissing(TExportingTemplate* Template)
{
    if (!Template)
        return;
    const QString Path = Template->SettingsFilePath();
    if (!Path.isEmpty() && !QFileInfo::exists(Path))
        Template->SaveUserSettings();
}

// Wider than high, which turns the page on its side. Unlike SaveTemplateSettingsIfMissing this
// saves every time and would replace a size the user has chosen, so it is meant for templates just
// installed.
void TExportTemplateRegistry::SetTemplateLandscape(TExportingTemplate* Template)
{
    if (!Template)
        return;
    Template->SetPaperWidth(16834);
    Template->SetPaperHeight(11907);
    Template->SaveUserSettings();
}

void TExportTemplateRegistry::SetTemplateLandscapeDefaults(TExportingTemplate* Template)
{
    // The defaults come first, because the save inside SetTemplateLandscape is what stores them
    // together with the paper size. A null template passes through to that method, which returns
    // at once.
    if (Template && Template->IsSixColumnBill())
        Template->AlternateDefaults(QStringLiteral("Landscape"));
    SetTemplateLandscape(Template);
}

// Entries

TExportingTemplate* TExportTemplateRegistry::InstallExportTemplate(const QString& TemplateName,
                                                                   const QString& ClassName, const QString& Group,
                                                                   int StartFrom, const TTemplateFunding& Funding,
                                                                   const QString& PreviewTemplate,
                                                                   const QString& Location)
{
    // Installed into the list as read, never into one a check still waits to fill.
    EnsureExportTemplates();
    Progress(QStringLiteral("Installing New Export Template - ") + TemplateName);
    // The object is made before the registry is touched, so a class that cannot be made leaves no
    // half-written entry behind.
    std::unique_ptr<TExportingTemplate> T =
        CreateExportTemplate(ClassName, Group, Location, TemplateName, PreviewTemplate, Funding.CLS, Funding.IP,
                             Funding.SplitCLSIP, Funding.COP, Funding.Crim);
    if (!T)
        return nullptr;
    kr::TRegistry Reg;
    // The name becomes part of a key path, so an unsuitable one is not written; the same goes for
    // a key that cannot be opened. The template is still returned for use, but outside the list.
    // FUnregistered keeps just one such object, so the pointer holds only until the next
    // installation that ends here.
    if (!IsSafeName(TemplateName) || !Reg.OpenKey(TemplatesKey() + QStringLiteral("\\") + TemplateName, true)) {
        FUnregistered = std::move(T);
        return FUnregistered.get();
    }
    // UpdateTemplateEntry reads these values back under the same names when it copies an entry, so
    // a value added here must be added there too.
    Reg.WriteString(QStringLiteral("ClassName"), ClassName);
    Reg.WriteString(QStringLiteral("TemplateGroup"), Group);
    Reg.WriteString(QStringLiteral("Location"), Location);
    Reg.WriteString(QStringLiteral("Preview"), PreviewTemplate);
    Reg.WriteInteger(QStringLiteral("StartFrom"), StartFrom);
    Reg.WriteBool(QStringLiteral("CLS"), Funding.CLS);
    Reg.WriteBool(QStringLiteral("IP"), Funding.IP);
    Reg.WriteBool(QStringLiteral("SplitCLSIP"), Funding.SplitCLSIP);
    Reg.WriteBool(QStringLiteral("COP"), Funding.COP);
    Reg.WriteBool(QStringLiteral("Crim"), Funding.Crim);
    // The object carries its entry's range as the entry reads back: no
    // "EndAt" is the highest version. (With 0 here the first settings file
    // would differ from every later one.)
    T->SetStartFrom(StartFrom);
    T->SetEndAt(INT_MAX);
    const QString OldName = T->OldSettingsFileName();
    // The old name is joined to the settings folder only after this check; with an empty or
    // unsuitable one the new template keeps its defaults.
    if (!OldName.isEmpty() && IsSafeName(OldName)) {
        const QString OldPath = QDir(kr::ExportTemplateSettingsDir()).filePath(OldName);
        if (QFileInfo::exists(OldPath)) {
            T->LoadOldUserSettings();
            // The earlier file becomes the template's own, where the
            // template reads it (its own folder, when it has one); when it
            // cannot be moved there, the settings just read are saved there.
            const QString NewPath = T->SettingsFilePath();
            // Without a path of its own the template still uses the old settings just loaded, but
            // no file is moved or written.
            if (!NewPath.isEmpty()) {
                // QFile::rename does not replace an existing file, so the target has to go first.
                // The settings are already in memory by then, so they survive a rename that fails.
                QFile::remove(NewPath);
                if (!QFile::rename(OldPath, NewPath))
                    T->SaveUserSettings();
            }
        }
    }
    // Ownership passes to the registry's list here; the caller gets a plain pointer that it must
    // not delete.
    return AddExportTemplate(std::move(T));
}

// Makes one of five changes to an entry, picked from the arguments in the order tested: new group,
// split flag, deletion, new end version, or a copy under a new name. An empty text or -1 means
// "not given". True reports a change; an entry that is missing or already as asked gives false,
// which is what makes the steps repeatable. It works on registry and settings files only, not on
// the template objects in memory.
bool TExportTemplateRegistry::UpdateTemplateEntry(const QString& Name, const QString& NewName, int StartFrom,
                                                  int EndAt, const QString& Group, bool Split)
{
    kr::TRegistry Reg;
    const QString Key = TemplatesKey() + QStringLiteral("\\") + Name;
    // Opened without leave to create, so an upgrade never brings an entry into being for a
    // template that was not there.
    if (!Reg.KeyExists(Key) || !Reg.OpenKey(Key, false))
        return false;
    if (NewName.isEmpty() && !Group.isEmpty()) {
        // An unchanged group ends the call before the start version is looked at, so StartFrom is
        // written only along with a new group.
        if (SameText(Reg.ReadString(QStringLiteral("TemplateGroup")), Group))
            return false;
        Reg.WriteString(QStringLiteral("TemplateGroup"), Group);
        if (StartFrom != -1)
            Reg.WriteInteger(QStringLiteral("StartFrom"), StartFrom);
        return true;
    }
    if (Split) {
        // A flag already set counts as no change, so a repeated step does not report one.
        if (Reg.ValueExists(QStringLiteral("SplitCLSIP")) && Reg.ReadInteger(QStringLiteral("SplitCLSIP")) == 1)
            return false;
        Reg.WriteInteger(QStringLiteral("SplitCLSIP"), 1);
        return true;
    }
    // Reached when nothing at all was asked for: no name, group, split or end version. That means
    // delete. The key is closed before it is removed.
    if (NewName.isEmpty() && EndAt == -1) {
        Reg.CloseKey();
        return Reg.DeleteKey(Key);
    }
    // Retiring a template only limits its version range; the entry and its settings file stay.
    // With J-Bill and 500169999, the first call writes the value and the second finds it there and
    // returns false.
    if (NewName.isEmpty()) {
        if (Reg.ValueExists(QStringLiteral("EndAt")) && Reg.ReadInteger(QStringLiteral("EndAt")) == EndAt)
            return false;
        Reg.WriteInteger(QStringLiteral("EndAt"), EndAt);
        return true;
    }
    const QString NewKey = TemplatesKey() + QStringLiteral("\\") + NewName;
    // A copy never overwrites an entry that has the new name. The test comes before any writing,
    // so in that case the old entry keeps its range as well.
    if (Reg.KeyExists(NewKey) || !IsSafeName(NewName))
        return false;
    // Everything is read before the key is closed, because the same Reg object is then opened on
    // the new key and would read from that.
    const QString Location = Reg.ReadString(QStringLiteral("Location"));
    const QString ClassName = Reg.ReadString(QStringLiteral("ClassName"));
    const QString TemplateGroup = Reg.ReadString(QStringLiteral("TemplateGroup"));
    const QString Preview = Reg.ReadString(QStringLiteral("Preview"));
    // A start version given by the caller wins over the old entry's. When neither exists, the new
    // entry is left without one.
    const bool HasStart = StartFrom != -1 || Reg.ValueExists(QStringLiteral("StartFrom"));
    const int NewStart = StartFrom != -1 ? StartFrom : Reg.ReadInteger(QStringLiteral("StartFrom"));
    const TTemplateFunding F{Reg.ReadBool(QStringLiteral("CLS")), Reg.ReadBool(QStringLiteral("IP")),
                             Reg.ReadBool(QStringLiteral("SplitCLSIP")), Reg.ReadBool(QStringLiteral("COP")),
                             Reg.ReadBool(QStringLiteral("Crim"))};
    // Ends the old entry while its key is still open. "New Bill (Precedent AB)" is closed at
    // 500583906 this way, while its copy takes over its start version because the caller gives -1.
    if (EndAt != -1)
        Reg.WriteInteger(QStringLiteral("EndAt"), EndAt);
    Reg.CloseKey();
    if (!Reg.OpenKey(NewKey, true))
        return true;
    // Neither Location nor EndAt is written, so the copy has no upper limit and does not share a
    // folder of the old entry's own.
    Reg.WriteString(QStringLiteral("ClassName"), ClassName);
    Reg.WriteString(QStringLiteral("TemplateGroup"), TemplateGroup);
    Reg.WriteString(QStringLiteral("Preview"), Preview);
    if (HasStart)
        Reg.WriteInteger(QStringLiteral("StartFrom"), NewStart);
    Reg.WriteBool(QStringLiteral("IP"), F.IP);
    Reg.WriteBool(QStringLiteral("CLS"), F.CLS);
    Reg.WriteBool(QStringLiteral("COP"), F.COP);
    Reg.WriteBool(QStringLiteral("Crim"), F.Crim);
    Reg.WriteBool(QStringLiteral("SplitCLSIP"), F.SplitCLSIP);
    // Entries with a location of their own keep their files where they are;
    // the copy starts from the default folder's file.
    if (Location.isEmpty() && IsSafeName(Name)) {
        const QDir Folder(kr::ExportTemplateSettingsDir());
        const QString Source = Folder.filePath(Name + QStringLiteral(".xml"));
        if (QFileInfo::exists(Source)) {
            const QString Destination = Folder.filePath(NewName + QStringLiteral(".xml"));
            // QFile::copy refuses to overwrite, so a leftover file of the new name is removed
            // first. The source stays for the old entry, which still exists.
            QFile::remove(Destination);
            QFile::copy(Source, Destination);
        }
    }
    return true;
}

// Brings two funding flags of an existing entry up to date. It goes to the drafting edition's key
// directly, unlike UpdateTemplateEntry, which uses TemplatesKey.
bool TExportTemplateRegistry::SetTemplateCOPCrim(const QString& Name, bool COP, bool Crim)
{
    kr::TRegistry Reg;
    const QString Key = DraftingTemplatesKey() + QStringLiteral("\\") + Name;
    if (!Reg.KeyExists(Key) || !Reg.OpenKey(Key, false))
        return false;
    bool Changed = false;
    // A missing value counts as different even when false is wanted, so after the call both values
    // are present in the entry.
    if (!Reg.ValueExists(QStringLiteral("COP")) || Reg.ReadBool(QStringLiteral("COP")) != COP) {
        Reg.WriteBool(QStringLiteral("COP"), COP);
        Changed = true;
    }
    if (!Reg.ValueExists(QStringLiteral("Crim")) || Reg.ReadBool(QStringLiteral("Crim")) != Crim) {
        Reg.WriteBool(QStringLiteral("Crim"), Crim);
        Changed = true;
    }
    return Changed;
}

// Steps

bool TExportTemplateRegistry::ValidateExportTemplates(int version)
{
    // The steps below run from old to new, and each tests the version for itself. A registry last
    // brought up to date by 503000000 skips all up to step 27 and starts at 28. Upgrades usually
    // stand before the rows of their step, so that a renamed entry is found by its new name and
    // not installed a second time.
    kr::TRegistryBatch Batch;
    // The folder must be there before the first template saves its settings; mkpath is content
    // when it already exists.
    QDir().mkpath(kr::ExportTemplateSettingsDir());
    bool Changed = false;
    auto Copy = [&](const char* Old, const char* New, int StartFrom, int EndAt) {
        // The call stands on the right of |=, so it runs even when Changed is already true.
        // Written with || it would be skipped after the first change.
        Changed |= UpdateTemplateEntry(QString::fromUtf8(Old), QString::fromUtf8(New), StartFrom, EndAt, QString(),
                                       false);
    };
    auto Retire = [&](const char* Name, int EndAt) {
        // The end version must be a real one: with -1 this same call would delete the entry.
        Changed |= UpdateTemplateEntry(QString::fromUtf8(Name), QString(), -1, EndAt, QString(), false);
    };
    auto Regroup = [&](const char* Name, const char* Group, int StartFrom) {
        // A start of -1 leaves the entry's own start version as it is.
        Changed |= UpdateTemplateEntry(QString::fromUtf8(Name), QString(), StartFrom, -1, QString::fromUtf8(Group),
                                       false);
    };
    auto MarkSplit = [&](const char* Name) {
        Changed |= UpdateTemplateEntry(QString::fromUtf8(Name), QString(), -1, -1, QString(), true);
    };
    auto SheetsCOPCrim = [&] {
        // Entries installed from the catalogue have both flags through FundAll, so this alters
        // only entries that lack them.
        for (const char* Name : {"Front Sheet", "Back Sheet", "Back Sheet (full width certificates)", "Bundle Sheet",
                                 "Documents Schedule", "Documents Schedule - Traditional", "Disbursement Report"})
            Changed |= SetTemplateCOPCrim(QString::fromUtf8(Name), true, true);
    };
    auto Rows = [&](int Step, bool First = false) { CheckRows(false, Step, First); };

    // Includes the version named, unlike most of the tests that follow, so a registry at exactly
    // 306020000 goes through step 1 once more.
    if (version <= 306020000) {
        // The old name ends at 303999999 and the new one starts at 304000000, so a version sees
        // one of them only. Step 5 later retires the CLS name and installs "3 Column LA Bill",
        // which makes two changes of name for a registry old enough.
        Copy("3 Column Bill", "3 Column CLS Bill", 304000000, 303999999);
        Copy("3 Column Family Fixed Fee Bill", "3 Column CLS Family Fixed Fee Bill", 304000000, 303999999);
        Copy("4 Column Bill", "4 Column CLS Bill", 304000000, 303999999);
        Copy("4 Column Family Fixed Fee Bill", "4 Column CLS Family Fixed Fee Bill", 304000000, 303999999);
        Regroup("Documents Schedule", "Document Schedules", 302000000);
        Retire("CLAIM1 v12", 304260772);
        Retire("CLAIM1A v3", 304260772);
        Retire("CLAIM1 v13", 304590937);
        Retire("CLAIM1A v4", 304590937);
        Regroup("Breakdown of Costs IP", "Breakdowns & Statements", -1);
        Regroup("Breakdown of Costs IP (Traditional)", "Breakdowns & Statements", -1);
        // Comes before Rows(1), since it concerns entries already present; the sheets that Rows(1)
        // adds get both flags as they are installed.
        SheetsCOPCrim();
        Rows(1);
    }
    // The end version is one below the bound tested, so the last version offering these plans is
    // the one just before this step.
    if (version < 306021210) {
        Retire("Family Case Plan (LSC Format)", 306021209);
        Retire("Family Case Plan (LSC Format v.2)", 306021209);
        Rows(2);
    }
    if (version < 306031252)
        Rows(3);
    if (version < 306131327) {
        Retire("Family Events Case Plan v2.2", 306121326);
        Rows(4);
    }
    if (version < 400150000) {
        // The names must match the stored entries. One that was never installed is passed over, as
        // UpdateTemplateEntry finds no key for it.
        for (const char* Name :
             {"3 Column CLS Bill", "3 Column CLS Family Fixed Fee Bill", "3 Column CLS Traditional Bill",
              "3 Column CLS Traditional Family Fixed Fee Bill", "3 Column IP-CLS Bill",
              "3 Column IP-CLS Family Fixed Fee Bill", "3 Column IP-CLS Traditional Bill",
              "3 Column IP-CLS Traditional Family Fixed Fee Bill", "4 Column CLS Bill",
              "4 Column CLS Family Fixed Fee Bill", "4 Column CLS Traditional Bill",
              "4 Column CLS Traditional Family Fixed Fee Bill", "4 Column IP-CLS Bill",
              "4 Column IP-CLS Family Fixed Fee Bill", "4 Column IP-CLS Traditional Bill",
              "4 Column IP-CLS Traditional Family Fixed Fee Bill", "4 Column CLS CPR Bill",
              "4 Column CLS CPR Family Fixed Fee Bill", "4 Column CLS Traditional CPR Bill",
              "4 Column CLS Traditional CPR Family Fixed Fee Bill", "4 Column IP-CLS CPR Bill",
              "4 Column IP-CLS CPR Family Fixed Fee Bill", "4 Column IP-CLS Traditional CPR Bill",
              "4 Column IP-CLS Traditional CPR Family Fixed Fee Bill", "6 Column IP-CLS Bill",
              "6 Column IP-CLS Family Fixed Fee Bill", "6 Column IP-CLS Traditional Bill",
              "6 Column IP-CLS Traditional Family Fixed Fee Bill", "6 Column IP-CLS Bill (landscape)",
              "6 Column IP-CLS Family Fixed Fee Bill (landscape)", "6 Column IP-CLS Traditional Bill (landscape)",
              "6 Column IP-CLS Traditional Family Fixed Fee Bill (landscape)", "Family Case Plan (LSC Format v.3)",
              "Non-Family Case Plan (LSC Format)", "N258A - LSC only",
              "N258B - Costs payable out of a fund other than the LSC", "D258A - Family LSC only",
              "Schedule of IP costs at CLS rates"})
            Retire(Name, 400120000);
        Rows(5);
    }
    if (version < 401010000) {
        // The two budget rows marked First go ahead of the retirement; the second call takes the
        // case plans of the same step.
        Rows(6, true);
        Retire("Family Events Case Plan v3.1", 401009999);
        Rows(6);
    }
    if (version < 401070000)
        Rows(7);
    if (version < 401170000)
        Rows(8);
    if (version < 401190000) {
        Retire("Schedule of IP costs at LA rates by phase", 401189999);
        Rows(9);
    }
    if (version < 401200000) {
        Retire("CLAIM1 v14", 401200000);
        Retire("CLAIM1A v5", 401200000);
        Rows(10);
    }
    if (version < 401270000)
        Rows(11);
    if (version < 401320000)
        Rows(12);
    if (version < 402102404)
        Rows(13);
    if (version < 403000000) {
        Rows(14, true);
        Retire("CCMS E Bill v1", 402122442);
        Rows(14);
    }
    if (version < 403142908) {
        Retire("CLAIM1 v15", 403130000);
        Retire("CLAIM1A v6", 403130000);
        Rows(15);
    }
    if (version < 404000000) {
        Retire("CLAIM1 v16", 404000000);
        Retire("CLAIM1A v7", 404000000);
        Rows(16);
    }
    if (version < 404080000)
        Rows(17);
    if (version < 405043393)
        Rows(18);
    if (version < 500020000) {
        // The 404000000 step gives the same two forms an end of 404000000. When both steps run,
        // this later one has the last word and the forms stay on until 500000000, so the two must
        // keep their order.
        Retire("CLAIM1 v16", 500000000);
        Retire("CLAIM1A v7", 500000000);
        Rows(19);
    }
    if (version < 500133528) {
        // Sets the split flag on entries already in the registry; one that is missing or has the
        // flag is left alone and not counted as a change.
        MarkSplit("3 Column IP-LA Traditional Phase Bill");
        MarkSplit("4 Column IP-LA Traditional Phase Bill");
        MarkSplit("4 Column IP-LA Traditional CPR Phase Bill");
        Rows(20);
    }
    if (version < 500170000) {
        Retire("J-Bill", 500169999);
        Rows(21);
    }
    if (version < 500410000 && TemplateExists(QStringLiteral("New Bill (Alternative)"))) {
        // With every argument empty or -1 this is the deletion case: the entry goes altogether
        // instead of being given an end version.
        Changed |= UpdateTemplateEntry(QStringLiteral("New Bill (Alternative)"), QString(), -1, -1, QString(), false);
        Rows(22);
    }
    // The bounds are not in strict order: 501000000 is tested before 500513833, and 506180000
    // before 506014946 further down. Each test stands alone, so the order matters only between
    // steps that touch the same entry.
    if (version < 501000000)
        Rows(23);
    if (version < 500513833) {
        // Preview corrections, not counted as changes.
        kr::TRegistry Reg;
        // One registry object serves both names, so the key is closed after each. A missing entry
        // is skipped, not created.
        const auto SetPreview = [&Reg](const QString& Name, const QString& Preview) {
            if (Reg.OpenKey(DraftingTemplatesKey() + QStringLiteral("\\") + Name, false))
                Reg.WriteString(QStringLiteral("Preview"), Preview);
            Reg.CloseKey();
        };
        // The same previews that ColumnBill works out by dropping "Traditional ", so entries
        // installed from the present catalogue already hold them.
        SetPreview(QStringLiteral("6 Column IP-LA Traditional Phase Bill"), QStringLiteral("6 Column IP-LA Phase Bill"));
        SetPreview(QStringLiteral("6 Column IP-LA Traditional Phase Bill (landscape)"),
                   QStringLiteral("6 Column IP-LA Phase Bill (landscape)"));
        Rows(24);
    }
    if (version < 500583907) {
        // With -1 the new name takes over the old entry's start version. The old entry ends one
        // below the bound of this step.
        Copy("New Bill (Precedent AB)", "New Bill (Precedent S)", -1, 500583906);
        Copy("New Bill (Precedent AB Alt)", "New Bill (Precedent S Alt)", -1, 500583906);
        Rows(25);
    }
    if (version < 501109999) {
        // The same treatment as in step 1, for registries that are past that step; flags already
        // set are not counted as changes.
        SheetsCOPCrim();
        Rows(26);
    }
    if (version < 502000000)
        Rows(27);
    if (version < 503014090)
        Rows(28);
    if (version < 504010000)
        Rows(29);
    // The bound lies far above the rows' start of 504040000, so a registry at 601060000, past all
    // the other steps, still has its two N260 forms checked. Forms that exist already are left as
    // they are.
    if (version < 601140000)
        Rows(30);
    if (version < 504044385) {
        Copy("CCFS Leading Counsel Case Plan (June 2019)", "CCFS Leading Counsel Case Plan (July 2019)", -1,
             504044384);
        Rows(31);
    }
    if (version < 505004579)
        Rows(32);
    if (version < 506180000)
        Rows(33);
    if (version < 506014946)
        Rows(34);
    if (version < 506280000)
        Rows(35);
    if (version < 600060000) {
        Rows(36, true);
        // The old name ends at 509999999 and the new one starts at 600000000. NOCHost looks for
        // the new name, so an entry kept under the old one alone would not be found there.
        Copy("New Bill (Precedent S v2)", "Precedent S v2", 600000000, 509999999);
        Copy("New Bill (Precedent S v2 Alt)", "Precedent S v2 Alt", 600000000, 509999999);
        Rows(36);
    }
    if (version < 600115383)
        Rows(37);
    // From here on the tests include the version named. The rows of step 38 start at 601005450,
    // and a registry marked with just that version is still checked.
    if (version <= 601005450)
        Rows(38);
    if (version <= 601040000)
        Rows(39);
    if (version <= 601045491) {
        // Again the old entry ends one version before the new one starts. Its settings file is
        // copied along, so the user's choices carry over to the new name.
        Copy("Simplified Budget Discussion (Precedent RZ)", "Simplified Costs Budget Discussion (Precedent RZ)",
             601045491, 601045490);
        Rows(40);
    }
    if (version <= 601050000)
        Rows(41);
    // True means that no upgrade reported a change to an entry. Newly installed rows do not count,
    // as InstallExportTemplate has already put them into the list, nor do the preview corrections.
    return !Changed;
}

// Follows the same plan as ValidateExportTemplates with the budget edition's rows and bounds. No
// budget row is marked First, so one CheckRows call per step is enough. The result depends on the
// single rename, since installed rows are not counted.
bool TExportTemplateRegistry::ValidateBudgetExportTemplates(int version)
{
    kr::TRegistryBatch Batch;
    QDir().mkpath(kr::ExportTemplateSettingsDir());
    bool Changed = false;
    if (version < 500010000)
        CheckRows(true, 1);
    if (version < 503024201)
        CheckRows(true, 2);
    if (version < 601140000)
        CheckRows(true, 3);
    if (version < 505004579)
        CheckRows(true, 4);
    if (version <= 601005450)
        CheckRows(true, 5);
    if (version <= 601040000)
        CheckRows(true, 6);
    // A rename without rows of its own. As it is the only upgrade here, it alone can make the
    // result false.
    if (version <= 601045491)
        Changed |= UpdateTemplateEntry(QStringLiteral("Simplified Budget Discussion (Precedent RZ)"),
                                       QStringLiteral("Simplified Costs Budget Discussion (Precedent RZ)"), 601045491,
                                       601045490, QString(), false);
    // Takes in versions up to 601055500, while the drafting edition stops checking the same
    // template at 601050000.
    if (version <= 601055500)
        CheckRows(true, 8);
    return !Changed;
}

// Answers from the name alone, without looking at the entry or its EndAt, so retiring a template
// does not put it on this list. The whole name must match, though case is ignored: "N260A -
// Interim Application" is listed, while "N260A v2 - Interim Application" is not. A listed template
// may still be in the catalogue, as "Family Case Plan (Extended Format)" is.
bool TExportTemplateRegistry::IsSupersededTemplate(const QString& TemplateName)
{
    static const QStringList Names{
        QStringLiteral("Costs Budget Discussion (Precedent R)"),
        QStringLiteral("Costs Budget Discussion (Precedent R Oct 2016)"),
        QStringLiteral("Costs Budget Discussion (Precedent R Apr 2017)"), QStringLiteral("Costs Budget (Precedent H)"),
        QStringLiteral("Costs Budget (Precedent H April 2016)"), QStringLiteral("Costs Budget (Alt Prec H April 2016)"),
        QStringLiteral("Costs Budget (Precedent H Oct 2016)"), QStringLiteral("Costs Budget (Alt Prec H Oct 2016)"),
        QStringLiteral("Costs Budget (Precedent H Apr 2017)"), QStringLiteral("Costs Budget (Alt Prec H Apr 2017)"),
        QStringLiteral("N260A - Interim Application"), QStringLiteral("N260B - Trial"),
        QStringLiteral("New Bill (Precedent S)"), QStringLiteral("New Bill (Precedent S Alt)"),
        QStringLiteral("CLAIM1 v12"), QStringLiteral("CLAIM1 v13"), QStringLiteral("CLAIM1 v14"),
        QStringLiteral("CLAIM1 v15"), QStringLiteral("CLAIM1 v16"), QStringLiteral("CLAIM1 v17"),
        QStringLiteral("CLAIM1A v3"), QStringLiteral("CLAIM1A v4"), QStringLiteral("CLAIM1A v5"),
        QStringLiteral("CLAIM1A v6"), QStringLiteral("CLAIM1A v7"), QStringLiteral("CLAIM1A v8"),
        QStringLiteral("CCFS Single Advocate Plan & Final Payment Form"),
        QStringLiteral("SCU Events Case Plan - 2 Counsel v3.1"), QStringLiteral("VHCC Events Case Plan - 1 Counsel v2"),
        QStringLiteral("VHCC Events Case Plan - 1 Counsel v3"), QStringLiteral("VHCC Events Case Plan - 2 Counsel v2"),
        QStringLiteral("VHCC Events Case Plan - Solicitor Advocate v1"),
        QStringLiteral("VHCC Events Case Plan - Solicitor Advocate v2"),
        QStringLiteral("Family Case Plan (Extended Format)")};
    return Names.contains(TemplateName, Qt::CaseInsensitive);
}
