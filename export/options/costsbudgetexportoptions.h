// The costs-budget and electronic-bill options of the export options
// container: plain phrase tables. Every phrase is made without an owner, so
// every copy, the application's too, reads its texts through the
// application's phrase of the same id.
#pragma once

#include "export/options/exportphrase.h"

// Phrase options for the costs budget and its supporting documentation. The class holds no data
// members of its own; its state is the phrases created by the constructor and kept by the base
// class, and the getters are lookups into them by id.
class TCostsBudgetExportOptions : public TkrExportOptions
{
public:
    // Leaves the object ready for use, with the phrases created and the default texts applied;
    // LoadSettings is needed only to replace those.
    explicit TCostsBudgetExportOptions(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    // Gives the same description as StaticClass, but through a virtual call on an object.
    const TkrClassInfo& ClassType() const override;

    // The getters here search by id on each call and store nothing. They are const yet return a
    // pointer that is not, so a caller can change the options' texts through it. The number must
    // match the row in CostsBudgetPhraseNames.
    TExportPhrase* PartPhase() const { return OwnPhraseByID(8000); }
    TExportPhrase* EstimateDate() const { return OwnPhraseByID(8001); }
    TExportPhrase* OtherExclusions() const { return OwnPhraseByID(8002); }
    TExportPhrase* StatementOfTruth() const { return OwnPhraseByID(8024); }
    TExportPhrase* PartyFiling() const { return OwnPhraseByID(8022); }
    TExportPhrase* Assumptions() const { return OwnPhraseByID(8005); }
    TExportPhrase* BudgetCosts() const { return OwnPhraseByID(8050); }
    TExportPhrase* BudgetProcedureCosts() const { return OwnPhraseByID(8051); }
    TExportPhrase* Court() const { return OwnPhraseByID(8006); }
    TExportPhrase* CaseNo() const { return OwnPhraseByID(8007); }
    TExportPhrase* Parties() const { return OwnPhraseByID(8008); }
    // By default a bare picture, [xx.oo], flagged as format only; it describes how to print an
    // amount and is not a text to print.
    TExportPhrase* AmountFormat() const { return OwnPhraseByID(8009); }
    TExportPhrase* TimeFormat() const { return OwnPhraseByID(8026); }
    TExportPhrase* ReportTitle() const { return OwnPhraseByID(8020); }
    TExportPhrase* ReportCaseTitle() const { return OwnPhraseByID(8021); }
    TExportPhrase* PrecTDate() const { return OwnPhraseByID(8054); }
    // The SD phrases start here. This one and the next share a format and differ in their wording,
    // "Incurred" against "Anticipated".
    TExportPhrase* SDIncurredPartHeading() const { return OwnPhraseByID(8011); }
    TExportPhrase* SDAnticipatedPartHeading() const { return OwnPhraseByID(8012); }
    TExportPhrase* SDCategoryDescription() const { return OwnPhraseByID(8027); }
    TExportPhrase* SDCounselDescription() const { return OwnPhraseByID(8044); }
    TExportPhrase* SDLocationHeading() const { return OwnPhraseByID(8028); }
    TExportPhrase* SDPartyHeading() const { return OwnPhraseByID(8029); }
    TExportPhrase* SDExpertDescription() const { return OwnPhraseByID(8045); }
    TExportPhrase* SDCourtFeeHeading() const { return OwnPhraseByID(8039); }
    TExportPhrase* SDOtherDisbsHeading() const { return OwnPhraseByID(8040); }
    // The two profit headings show a time in brackets by default, the two disbursement headings
    // below an amount.
    TExportPhrase* SDProfitTaskHeading() const { return OwnPhraseByID(8041); }
    TExportPhrase* SDProfitActivityHeading() const { return OwnPhraseByID(8042); }
    TExportPhrase* SDDisbsTaskHeading() const { return OwnPhraseByID(8048); }
    TExportPhrase* SDDisbsActivityHeading() const { return OwnPhraseByID(8049); }
    TExportPhrase* SDItem() const { return OwnPhraseByID(8018); }
    // The variant of SDItem for a limited attendance, showing the original figures followed by the
    // sum it was limited to.
    TExportPhrase* SDLimitedItem() const { return OwnPhraseByID(8061); }
    TExportPhrase* SDAmount() const { return OwnPhraseByID(8052); }
    TExportPhrase* SDDisbsItem() const { return OwnPhraseByID(8053); }
    TExportPhrase* SDFSPrivilege() const { return OwnPhraseByID(8016); }
    TExportPhrase* SDFSSolicitor() const { return OwnPhraseByID(8017); }

    // Also replaces the common header and footer texts with the bill header and footer fields.
    void DefaultValues() override;
    // A null node leaves the own phrases unchanged.
    void LoadSettings(TXmlNode Node) override;
    void SaveSettings(TXmlNode Node, bool OverriddenOnly) const override;
    // Own phrases first, then the common fee and header or footer phrases; other common kinds are
    // not searched.
    TExportPhrase* PhraseByID(int ID) const override;
    // Only the own names; the common names are not answered here.
    TExportPhrase* PhraseByName(const QString& Name) const override;

    // The phrase editor's lists: the budget phrases and those of the
    // supporting documentation.
    void GetExportPhrases(TExportPhraseList& List) const;
    void GetSDExportPhrases(TExportPhraseList& List) const;
};

// Phrase options for the electronic bill: front sheet, solicitor's details, certificates and
// routine items. Besides the phrases it keeps one plain setting, the default certificate group,
// which is loaded and saved with them but is not affected by DefaultValues or Clear.
class TJBillExportOptions : public TkrExportOptions
{
public:
    explicit TJBillExportOptions(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    // Overridden so that an object reached through the base class still reports the bill options
    // as its type.
    const TkrClassInfo& ClassType() const override;

    // As in the budget class, these are lookups by id, so the numbers have to agree with
    // JBillPhraseNames. The order follows that table and not the ids: 9011 comes before 9009.
    TExportPhrase* FSCasePartyConjunction() const { return OwnPhraseByID(9000); }
    TExportPhrase* FSMatterOf() const { return OwnPhraseByID(9001); }
    TExportPhrase* FSCourt() const { return OwnPhraseByID(9002); }
    TExportPhrase* FSCaseNo() const { return OwnPhraseByID(9003); }
    TExportPhrase* FSCasePartyName() const { return OwnPhraseByID(9004); }
    TExportPhrase* FSVatNo() const { return OwnPhraseByID(9005); }
    TExportPhrase* FSBetween() const { return OwnPhraseByID(9006); }
    // Built by default from four other phrases of this class, so its text follows changes made to
    // them.
    TExportPhrase* FSDescription() const { return OwnPhraseByID(9007); }
    TExportPhrase* FSCasePartyStatus() const { return OwnPhraseByID(9008); }
    TExportPhrase* FSPayingPartiesIP() const { return OwnPhraseByID(9011); }
    TExportPhrase* FSReceivingParties() const { return OwnPhraseByID(9009); }
    TExportPhrase* FSAssessmentBasis() const { return OwnPhraseByID(9010); }
    TExportPhrase* FSAssessmentAuthorities() const { return OwnPhraseByID(9012); }
    TExportPhrase* FSSolicitorAddress() const { return OwnPhraseByID(9013); }
    TExportPhrase* FSCertificateCertify() const { return OwnPhraseByID(9014); }
    TExportPhrase* FSSolicitorDX() const { return OwnPhraseByID(9015); }
    TExportPhrase* FSSolicitorName() const { return OwnPhraseByID(9016); }
    TExportPhrase* FSCertificateSignature() const { return OwnPhraseByID(9017); }
    TExportPhrase* FSCertificateSignatureName() const { return OwnPhraseByID(9046); }
    TExportPhrase* FSSolicitorEmail() const { return OwnPhraseByID(9018); }
    TExportPhrase* FSSolicitorFax() const { return OwnPhraseByID(9019); }
    // The pre-assessment heading by default; FSCertificatePAHeading is the post-assessment one.
    TExportPhrase* FSCertificateHeading() const { return OwnPhraseByID(9029); }
    TExportPhrase* FSCertificatePAHeading() const { return OwnPhraseByID(9021); }
    TExportPhrase* FSDraftsmanRef() const { return OwnPhraseByID(9022); }
    TExportPhrase* FSCertificateSignatory() const { return OwnPhraseByID(9047); }
    TExportPhrase* FSCertificateConjunction() const { return OwnPhraseByID(9024); }
    TExportPhrase* FSSolicitorRef() const { return OwnPhraseByID(9025); }
    TExportPhrase* FSSolicitorTel() const { return OwnPhraseByID(9026); }
    TExportPhrase* FSSolicitorWeb() const { return OwnPhraseByID(9027); }
    TExportPhrase* FSCertificate() const { return OwnPhraseByID(9028); }
    // From here on the getters come in pairs, the plural wording and then the Single form for one
    // item.
    TExportPhrase* RoutineTC() const { return OwnPhraseByID(9030); }
    TExportPhrase* RoutineTCSingle() const { return OwnPhraseByID(9031); }
    TExportPhrase* RoutineLO() const { return OwnPhraseByID(9032); }
    TExportPhrase* RoutineLOSingle() const { return OwnPhraseByID(9033); }
    TExportPhrase* RoutineEO() const { return OwnPhraseByID(9034); }
    TExportPhrase* RoutineEOSingle() const { return OwnPhraseByID(9035); }
    TExportPhrase* RoutineLOEO() const { return OwnPhraseByID(9036); }
    TExportPhrase* RoutineLOEOSingle() const { return OwnPhraseByID(9037); }
    TExportPhrase* RoutineLI() const { return OwnPhraseByID(9040); }
    TExportPhrase* RoutineLISingle() const { return OwnPhraseByID(9041); }
    TExportPhrase* RoutineRLO() const { return OwnPhraseByID(9042); }
    TExportPhrase* RoutineRLOSingle() const { return OwnPhraseByID(9043); }
    TExportPhrase* RoutineLOEOCOP() const { return OwnPhraseByID(9038); }
    TExportPhrase* RoutineLOEOCOPSingle() const { return OwnPhraseByID(9039); }
    TExportPhrase* RoutineRLOCOP() const { return OwnPhraseByID(9044); }
    TExportPhrase* RoutineRLOCOPSingle() const { return OwnPhraseByID(9045); }

    // The certificate group the electronic bill offers first.
    const QString& DefaultCertificateGroup() const { return FDefaultCertificateGroup; }
    // Changes the member only; it reaches the settings when SaveSettings is next called with a
    // node.
    void SetDefaultCertificateGroup(const QString& Value) { FDefaultCertificateGroup = Value; }

    void DefaultValues() override;
    void LoadSettings(TXmlNode Node) override;
    // OverriddenOnly applies to the phrases; the certificate group is written either way.
    void SaveSettings(TXmlNode Node, bool OverriddenOnly) const override;
    // The common clear, then every own phrase emptied.
    void Clear() override;
    // An id outside the bill's own phrases is looked for only among the common fee and header or
    // footer phrases.
    TExportPhrase* PhraseByID(int ID) const override;
    // Own names only, as in the budget class.
    TExportPhrase* PhraseByName(const QString& Name) const override;

    // The four list methods divide the bill's phrases without overlap; calling all four on one
    // list gathers each phrase once.
    void GetFrontSheetExportPhrases(TExportPhraseList& List) const;
    void GetSolicitorExportPhrases(TExportPhraseList& List) const;
    void GetCertificateExportPhrases(TExportPhraseList& List) const;
    void GetRoutineExportPhrases(TExportPhraseList& List) const;

private:
    // Empty until set or loaded, as the constructor gives it no value.
    QString FDefaultCertificateGroup;
};
