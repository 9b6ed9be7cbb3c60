// The totals files an export writes beside its document: the exported
// totals XML, or on a machine with the outside totals processor its CSV
// files.
#include "export/engine/exportengine.h"

#include "export/engine/exportwizardoptions.h"
#include "export/model/budgettarnwicklines.h"
#include "export/model/exportingschedules.h"
#include "export/model/exportingtotalsitem.h"

#include <QtCore/QFileInfo>

#include <stdexcept>

namespace {

// Name with its extension replaced by Tail.
QString ReplacedExtension(const QString& Name, const QString& Tail)
{
    const QFileInfo Info(Name);
    const QString Suffix = Info.suffix();
    const QString Stem = Suffix.isEmpty() ? Name : Name.left(Name.size() - Suffix.size() - 1);
    return Stem + Tail;
}

// A file that cannot be written ends the template's export; the files
// already written stay.
void SaveCSV(const QString& FName, const QStringList& Lines)
{
    if (!kr::SaveTarnwickFile(FName, Lines))
        throw std::runtime_error(("Could not write the file " + FName).toStdString());
}

} // namespace

bool TExportEngine::RunTotalsStep(const QString& FName, TExportDocuments Doc, TExportingTemplate* Template)
{
    if (!WizardOptions().XMLTotals() || !Template || !Template->CanHaveTotals())
        return false;
    TExportCase& C = Case();
    if (TarnwickTotals()) {
        if (Doc == edBill || Doc == edBreakdown || Doc == edCostsBudget || Doc == edJBill)
            WriteTarnwickCSV(FName, C.Schedules(Doc));
        return true;
    }
    switch (Doc) {
    case edBill:
    case edCLAIM1:
    case edCasePlan:
    case edBreakdown:
    case edCostsBudget:
    case edJBill:
        if (TExportingSchedules* Sch = C.Schedules(Doc))
            Sch->SaveTotals(ReplacedExtension(FName, QStringLiteral(" Totals.xml")), Template->ISIP(),
                            Template->ISCLS(), false);
        break;
    default:
        break;
    }
    return true;
}

void TExportEngine::WriteTarnwickCSV(const QString& FName, TExportingSchedules* Sch)
{
    if (!Sch)
        return;
    QStringList Lines;
    // The budget's one file; the remembered names are the bill's.
    if (auto* Budget = dynamic_cast<TBudgetTarnwickLines*>(Sch)) {
        const QString Name = ReplacedExtension(FName, QStringLiteral(" .budget.csv"));
        Budget->WriteTarnwickCSV(Lines, Name);
        SaveCSV(Name, Lines);
        return;
    }
    Sch->WriteTarnwickCSV(Lines);
    const QString Parts = ReplacedExtension(FName, QStringLiteral(".totals.csv"));
    SaveCSV(Parts, Lines);
    FLastTarnwickPartsFile = Parts;
    Lines.clear();
    Sch->WriteTarnwickDisbsCSV(Lines);
    const QString Disbs = ReplacedExtension(FName, QStringLiteral(".disbursements.csv"));
    SaveCSV(Disbs, Lines);
    FLastTarnwickDisbsFile = Disbs;
}
