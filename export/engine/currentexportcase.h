// The open case as the export run sees it: the current case file, its bill
// with the bill's export choices and parts, and its legal-aid claim.
#pragma once

#include "export/engine/exportrun.h"

#include <QtCore/QList>

class TBill;
class TClaim1;

class TCurrentExportCase final : public TExportCase
{
public:
    bool HasBill() const override;
    QString CaseFileName() const override;
    // The bill's own export folder, else the exported-documents folder of
    // the local settings, else the user's documents folder.
    QString ExportFolder() const override;

    bool FileTypeRTF() const override;
    bool FileTypePDF() const override;
    bool FileTypeXLS() const override;

    bool NoFRCPartAssigned() const override;
    void SwapFRCAssignments() override;
    void RestoreFRCAssignments() override;

    TClaim1FormType ClaimFormType() const override;
    bool IsExportingParts(TExportDocuments Doc) const override;
    bool ResetAspect(bool ValidateAspect) override;
    int AspectCount() const override;
    void NextAspect() override;
    void SetNatureOfProceedings(TNatureOfProceedings Value) override;
    TNatureOfProceedings NatureOfProceedings() const override;
    bool WantCostsFromAssessedGrid() const override;
    bool HCCCosts() const override;
    bool BillForPreHCC() const override;
    QString ClaimRef() const override;

    // The own budget's phases when it is in the discussion, then every
    // opponent budget's in the discussion.
    bool OffersConsistent() const override;

    // The exporting bill's schedules for a bill, the claim's for a claim,
    // the electronic bill's for an electronic bill, the budget's for a
    // costs budget, the breakdown's for the breakdown family; the kinds
    // whose documents hold no schedules yet answer null and write no totals.
    TExportingSchedules* Schedules(TExportDocuments Doc) override;

    bool CasePlanValid() const override;
    bool LettersInValid() const override;
    // The bill's validations for the kind; a question answered No stops.
    bool RunDataChecks(TExportDocuments Doc, const QString& Template) override;

private:
    static TBill* Bill();
    static TClaim1* Claim();
    QList<uint8_t> FSavedBreakdownExport;
};

namespace kr {

// The question before a CCMS claim that holds fixed fees of two or more of
// the private-law kinds (children, finance, domestic abuse) whose settings
// differ in region or in the court where the matter finished, for both
// cannot be given on one claim; empty when nothing differs.
QString PrivateLawFixedFeesQuestion(const TClaim1& Claim, bool Children, bool Finance, bool DomesticAbuse);
// Asks it when there is one: true unless the answer stops the export.
bool ConfirmPrivateLawFixedFees(const TClaim1& Claim, bool Children, bool Finance, bool DomesticAbuse);

} // namespace kr
