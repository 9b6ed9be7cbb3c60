// The installed templates offered for each kind of document, the default
// template of each kind, and the tests of what a template can be written as.

#include "export/engine/templateregistry.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/karvell.h"
#include "core/model/casedetails.h"
#include "legalaid/claim1.h"

namespace {

// Ignores case, as the registry's own lookup by name does, so a name found there is also matched
// here.
bool SameName(const QString& A, const QString& B) { return QString::compare(A, B, Qt::CaseInsensitive) == 0; }

// Compares whole names without regard to case; part of a name does not match.
bool OneOf(const QString& Name, std::initializer_list<const char*> Names)
{
    for (const char* Candidate : Names)
        if (SameName(Name, QString::fromUtf8(Candidate)))
            return true;
    return false;
}

// The kind's default template when the bill gives no other.
QString FixedDefault(TExportDocuments Kind)
{
    // Bills, CLAIM1 forms, breakdowns and notices of commencement depend on the bill or the
    // edition. DefaultTemplateFor settles those itself and does not come here for them; a kind
    // without a case gives an empty name.
    switch (Kind) {
    case edCasePlan: return QStringLiteral("Family Case Plan (LAA Format v.3)");
    case edReport: return QStringLiteral("Disbursement Report");
    case edMisc: return QStringLiteral("Bundle Sheet");
    case edFrontSheet: return QStringLiteral("Front Sheet");
    case edSchedule: return QStringLiteral("Documents Schedule");
    case edCLSSchedule: return QStringLiteral("Schedule of IP costs at LA rates");
    case edCostsBudget: return QStringLiteral("Costs Budget (Precedent H Apr 2019)");
    case edJBill: return QStringLiteral("Precedent S v2");
    case edJBillSchedule: return QStringLiteral("E Bill Disbursement Schedule");
    default: return QString();
    }
}

} // namespace

// The funding flags widen the list: a template is offered when it serves at least one of the kinds
// asked for. With CLS alone set, a template that serves both CLS and IP is still listed, and with
// every flag false the list comes back empty.
void TExportTemplateRegistry::GetBillTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP, bool COP,
                                               bool Crim) const
{
    InstalledTemplates(sl, QStringLiteral("Column Bill Templates"), false, ShowSuperseded, CLS, IP, COP, Crim);
}

// Criminal funding is fixed at false here, so a template that serves nothing else is left out. In
// the budget edition InstalledTemplates narrows this group further, to its fixed list of N260
// statements.
void TExportTemplateRegistry::GetBreakdownTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP,
                                                    bool COP) const
{
    InstalledTemplates(sl, QStringLiteral("Breakdowns & Statements"), false, ShowSuperseded, CLS, IP, COP, false);
}

// The flags are fixed at CLS, COP and criminal, without IP, so a plan marked for IP alone is not
// offered. Plans stored under the older group name "LSC Case Plans" are found as well.
void TExportTemplateRegistry::GetCasePlanTemplates(TTemplateNames& sl, bool ShowSuperseded) const
{
    InstalledTemplates(sl, QStringLiteral("Legal Aid Case Plans"), false, ShowSuperseded, true, false, true, true);
}

// Asks for CLS alone; forms stored under the older group "LSC Forms" are accepted too.
void TExportTemplateRegistry::GetClaim1Templates(TTemplateNames& sl, bool ShowSuperseded) const
{
    InstalledTemplates(sl, QStringLiteral("Legal Aid Forms"), false, ShowSuperseded, true, false, false, false);
}

// The names are fixed and not read from the registry, so they are offered whether or not such a
// template is installed. Their template pointers are null: a caller must go by the name and must
// not follow the pointer.
void TExportTemplateRegistry::GetClaim1ATemplates(TTemplateNames& sl, bool ShowSuperseded) const
{
    sl.clear();
    if (ShowSuperseded)
        sl.append({QStringLiteral("CLAIM1A v8"), nullptr});
    sl.append({QStringLiteral("CLAIM1A v9"), nullptr});
}

// Crim is fixed at true, so schedules for criminal work are listed whatever CLS and IP say; COP is
// fixed at false.
void TExportTemplateRegistry::GetCLSScheduleTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS,
                                                      bool IP) const
{
    InstalledTemplates(sl, QStringLiteral("Legal Aid Schedules"), false, ShowSuperseded, CLS, IP, false, true);
}

void TExportTemplateRegistry::GetCostsBudgetTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP,
                                                      bool COP) const
{
    InstalledTemplates(sl, QStringLiteral("Costs Budgets"), false, ShowSuperseded, CLS, IP, COP, false);
}

void TExportTemplateRegistry::GetFrontSheetTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP,
                                                     bool COP, bool Crim) const
{
    InstalledTemplates(sl, QStringLiteral("Front & Back Sheets"), false, ShowSuperseded, CLS, IP, COP, Crim);
}

// The schedules have a group of their own, apart from "Electronic Bill Templates", and no older
// group name is accepted for them.
void TExportTemplateRegistry::GetJBillScheduleTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP,
                                                        bool COP) const
{
    InstalledTemplates(sl, QStringLiteral("Electronic Bill Schedule Templates"), false, ShowSuperseded, CLS, IP, COP,
                       false);
}

// Entries under the older group "New Format Bill Templates" are listed as well.
void TExportTemplateRegistry::GetJBillTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP,
                                                bool COP) const
{
    InstalledTemplates(sl, QStringLiteral("Electronic Bill Templates"), false, ShowSuperseded, CLS, IP, COP, false);
}

void TExportTemplateRegistry::GetMiscTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP, bool COP,
                                               bool Crim) const
{
    InstalledTemplates(sl, QStringLiteral("Other Templates"), false, ShowSuperseded, CLS, IP, COP, Crim);
}

void TExportTemplateRegistry::GetNOCTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP,
                                              bool COP) const
{
    InstalledTemplates(sl, QStringLiteral("Notices Of Commencement"), false, ShowSuperseded, CLS, IP, COP, false);
}

void TExportTemplateRegistry::GetReportTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP, bool COP,
                                                 bool Crim) const
{
    InstalledTemplates(sl, QStringLiteral("Reports"), false, ShowSuperseded, CLS, IP, COP, Crim);
}

void TExportTemplateRegistry::GetScheduleTemplates(TTemplateNames& sl, bool ShowSuperseded, bool CLS, bool IP,
                                                   bool COP, bool Crim) const
{
    InstalledTemplates(sl, QStringLiteral("Document Schedules"), false, ShowSuperseded, CLS, IP, COP, Crim);
}

// Name is both input and result. A name already valid for the kind is kept as the caller spelt it,
// and anything else, an empty name included, is replaced by the kind's default.
void TExportTemplateRegistry::DefaultTemplateFor(QString& Name, TExportDocuments Kind) const
{
    TTemplateNames sl;
    // The lists are asked for with superseded templates and every funding kind the getter takes,
    // so a saved choice is not dropped merely because a newer form exists or the bill's funding
    // has changed.
    switch (Kind) {
    case edBill: GetBillTemplates(sl, true, true, true, true, true); break;
    case edCLAIM1: GetClaim1Templates(sl, true); break;
    case edCasePlan: GetCasePlanTemplates(sl, true); break;
    case edBreakdown: GetBreakdownTemplates(sl, true, true, true, true); break;
    case edNOC: GetNOCTemplates(sl, true, true, true, true); break;
    case edReport: GetReportTemplates(sl, true, true, true, true, true); break;
    case edMisc: GetMiscTemplates(sl, true, true, true, true, true); break;
    case edFrontSheet: GetFrontSheetTemplates(sl, true, true, true, true, true); break;
    case edSchedule: GetScheduleTemplates(sl, true, true, true, true, true); break;
    case edCLSSchedule: GetCLSScheduleTemplates(sl, true, true, true); break;
    case edCostsBudget: GetCostsBudgetTemplates(sl, true, true, true, true); break;
    case edJBill: GetJBillTemplates(sl, true, true, true, true); break;
    case edJBillSchedule: GetJBillScheduleTemplates(sl, true, true, true, true); break;
    }
    for (const TNamedTemplate& Entry : sl)
        if (SameName(Entry.Name, Name))
            return;
    // May be null when no bill is open; each use below tests it first.
    const TBill* Bill = Current->Bill();
    switch (Kind) {
    case edBill:
        if (!Bill)
            Name = QStringLiteral("3 Column LA Bill");
        else if (Bill->HasCLSandIPWork(true))
            Name = QStringLiteral("6 Column IP-LA Bill");
        else if (Bill->ShowCLSIP() == btCrim)
            Name = QStringLiteral("4 Column Central Funds Bill");
        else if (Bill->ShowCLSIP() == btCOP)
            Name = QStringLiteral("3 Column COP Bill");
        else if (Bill->ShowCLSIP() == btIP || Bill->HasIPWork(true))
            Name = QStringLiteral("3 Column IP Bill");
        else
            Name = QStringLiteral("3 Column LA Bill");
        break;
    case edCLAIM1: {
        // The cast gives null when the case details hold some other type of object, so that is
        // treated like a bill without a claim.
        const TClaim1* Claim = Bill && Bill->CaseDetails() ? dynamic_cast<TClaim1*>(Bill->CaseDetails()->CLAIM1())
                                                           : nullptr;
        // Without a claim there is no form type to go by, and Name is left as the caller gave it.
        if (!Claim)
            break;
        switch (Claim->FormType()) {
        case cftClaim1: Name = QStringLiteral("CLAIM1 v18"); break;
        case cftClaim1A: Name = QStringLiteral("CLAIM1A v9"); break;
        case cftCCMS: Name = QStringLiteral("CCMS XML File"); break;
        }
        break;
    }
    case edBreakdown:
        // The budget edition's default has to be one of the statements InstalledTemplates lets
        // through for that edition, as this N260 is; otherwise it would be missing from the list
        // offered.
        Name = Karvell->BudgetEdition() ? QStringLiteral("N260 - Statement of Costs for Summary Assessment")
                                        : QStringLiteral("Breakdown of Costs IP");
        break;
    case edNOC:
        // Without a bill, or with no IP work on it, the legal aid notice is used.
        Name = Bill && Bill->HasIPWork(true) ? QStringLiteral("N252 - Notice of commencement")
                                             : QStringLiteral("N258A - LAA only");
        break;
    default: Name = FixedDefault(Kind); break;
    }
}

// The two "New Bill" templates are excluded here and are the very ones TemplateCanDoXLSX accepts.
// T is null for a name that is not installed, so each use of it is guarded.
bool TExportTemplateRegistry::TemplateCanDoXLS(const QString& Template)
{
    const TExportingTemplate* T = FindTemplate(Template, false);
    if (T && T->IsEBillTemplate() && !OneOf(Template, {"New Bill (Precedent S)", "New Bill (Precedent S Alt)"}))
        return true;
    if (T && T->IsCostsBudgetTemplate() &&
        !OneOf(Template, {"Costs Budget Supporting Documentation", "Costs Budget Report"}))
        return true;
    // Judged by name alone, so these four statements answer true even when T is null.
    if (OneOf(Template, {"N260A - Interim Application", "N260B - Trial", "N260A v2 - Interim Application",
                         "N260B v2 - Trial"}))
        return true;
    return T && (T->IsDisbursementReport() || T->IsFixedCostsStatement());
}

// Needs both the template's own word and one of the two names. A further XLSX template must
// therefore be added to this list, and to the exclusion in TemplateCanDoXLS if it is an electronic
// bill.
bool TExportTemplateRegistry::TemplateCanDoXLSX(const QString& Template)
{
    const TExportingTemplate* T = FindTemplate(Template, false);
    return T && T->IsXLSXTemplate() && OneOf(Template, {"New Bill (Precedent S)", "New Bill (Precedent S Alt)"});
}

// The name is not looked at, so an unknown or empty one gets the same answer.
bool TExportTemplateRegistry::TemplateCanHaveAnticipatedLumpSums(const QString&) { return true; }

// Takes a template already in hand, and null gives false; IsCCMSTemplate answers the same question
// from a name.
bool TExportTemplateRegistry::TemplateIsCCMS(const TExportingTemplate* Template)
{
    return Template && Template->IsCCMSForm();
}
