// The general, notice and report options of the export options container.
//
// TGeneralExportOptions holds switches that applied to every document
// before each export document kept its own: export documents read them for
// the choices an older case file does not store, so an old file opens with
// the user's current defaults. It has no phrases of its own, and its common
// phrases get no default texts until it is cleared.
//
// TNOCExportOptions holds the header and footer of the court forms;
// TReportExportOptions the footer and four headings of the disbursement
// report.
#pragma once

#include "export/options/exportphrase.h"

class TGeneralExportOptions : public TkrExportOptions
{
public:
    explicit TGeneralExportOptions(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool AttsSort() const { return FAttsSort; }
    void SetAttsSort(bool Value) { FAttsSort = Value; }
    bool NoPartialDateSort() const { return FNoPartialDateSort; }
    void SetNoPartialDateSort(bool Value) { FNoPartialDateSort = Value; }
    bool ShowZeroRatedSuccessFees() const { return FShowZeroRatedSuccessFees; }
    void SetShowZeroRatedSuccessFees(bool Value) { FShowZeroRatedSuccessFees = Value; }

    // Switches that now live in each export document
    bool OldBlankDisbMark() const { return FBlankDisbMark; }
    void SetOldBlankDisbMark(bool Value) { FBlankDisbMark = Value; }
    bool OldBlankDisbSeparateSummary() const { return FBlankDisbSeparateSummary; }
    void SetOldBlankDisbSeparateSummary(bool Value) { FBlankDisbSeparateSummary = Value; }
    bool OldBlankDatesToTop() const { return FBlankDatesToTop; }
    void SetOldBlankDatesToTop(bool Value) { FBlankDatesToTop = Value; }
    bool OldSuccessFeeOnSAS() const { return FSuccessFeeOnSAS; }
    void SetOldSuccessFeeOnSAS(bool Value) { FSuccessFeeOnSAS = Value; }
    bool OldCDFeeOnSuccessFee() const { return FCDFeeOnSuccessFee; }
    void SetOldCDFeeOnSuccessFee(bool Value) { FCDFeeOnSuccessFee = Value; }
    bool OldSuccessFeeOnCostsOfAssessment() const { return FSuccessFeeOnCostsOfAssessment; }
    void SetOldSuccessFeeOnCostsOfAssessment(bool Value) { FSuccessFeeOnCostsOfAssessment = Value; }
    bool OldShowLodgmentFee() const { return FShowLodgmentFee; }
    void SetOldShowLodgmentFee(bool Value) { FShowLodgmentFee = Value; }
    bool OldPadPoundSigns() const { return FPadPoundSigns; }
    void SetOldPadPoundSigns(bool Value) { FPadPoundSigns = Value; }
    TProcStepCategoryPosition OldProcStepCategoryPositionIP() const { return FProcStepCategoryPositionIP; }
    void SetOldProcStepCategoryPositionIP(TProcStepCategoryPosition Value) { FProcStepCategoryPositionIP = Value; }
    TProcStepCategoryPosition OldProcStepCategoryPositionCLS() const { return FProcStepCategoryPositionCLS; }
    void SetOldProcStepCategoryPositionCLS(TProcStepCategoryPosition Value) { FProcStepCategoryPositionCLS = Value; }
    bool OldProcStepCategoryParenthesisIP() const { return FProcStepCategoryParenthesisIP; }
    void SetOldProcStepCategoryParenthesisIP(bool Value) { FProcStepCategoryParenthesisIP = Value; }
    bool OldProcStepCategoryParenthesisCLS() const { return FProcStepCategoryParenthesisCLS; }
    void SetOldProcStepCategoryParenthesisCLS(bool Value) { FProcStepCategoryParenthesisCLS = Value; }
    bool OldRatesInCLSSch() const { return FRatesInCLSSch; }
    void SetOldRatesInCLSSch(bool Value) { FRatesInCLSSch = Value; }
    bool OldEnhInCLSSch() const { return FEnhInCLSSch; }
    void SetOldEnhInCLSSch(bool Value) { FEnhInCLSSch = Value; }

    // Every switch reads its element, a missing one giving a fixed value;
    // five legacy check elements that read true switch the local checks on.
    void LoadSettings(TXmlNode Node) override;
    void SaveSettings(TXmlNode Node, bool OverriddenOnly) const override;
    void ImportKR2Settings(const kr::TIniFile& Ini) override;

private:
    bool FNoPartialDateSort = false;
    bool FBlankDisbNoSummary = false;
    bool FAttsSort = true;
    bool FBlankDisbMark = false;
    bool FBlankDisbSeparateSummary = false;
    bool FBlankDatesToTop = false;
    bool FShowLodgmentFee = true;
    bool FPadPoundSigns = true;
    TProcStepCategoryPosition FProcStepCategoryPositionIP = pcpBeforeDescription;
    TProcStepCategoryPosition FProcStepCategoryPositionCLS = pcpBeforeDescription;
    bool FProcStepCategoryParenthesisIP = false;
    bool FProcStepCategoryParenthesisCLS = true;
    bool FSuccessFeeOnSAS = false;
    bool FShowZeroRatedSuccessFees = false;
    bool FCDFeeOnSuccessFee = false;
    bool FSuccessFeeOnCostsOfAssessment = false;
    bool FRatesInCLSSch = false;
    bool FEnhInCLSSch = false;
};

class TNOCExportOptions : public TkrExportOptions
{
public:
    explicit TNOCExportOptions(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void DefaultValues() override;
    // Only the header and the footer answer by id.
    TExportPhrase* PhraseByID(int ID) const override;
};

class TReportExportOptions : public TkrExportOptions
{
public:
    explicit TReportExportOptions(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TExportPhrase* DisbursementOther() const { return OwnPhraseByID(5003); }
    TExportPhrase* DisbursementHeading() const { return OwnPhraseByID(5000); }
    TExportPhrase* DisbursementCounsel() const { return OwnPhraseByID(5001); }
    TExportPhrase* DisbursementExpert() const { return OwnPhraseByID(5002); }

    void DefaultValues() override;
    // An empty footer of the application's set gets the default again.
    void LoadSettings(TXmlNode Node) override;
    void SaveSettings(TXmlNode Node, bool OverriddenOnly) const override;
    TExportPhrase* PhraseByID(int ID) const override;
    // Only the four own names; the common names are not answered here.
    TExportPhrase* PhraseByName(const QString& Name) const override;
    void GetExportPhrases(TExportPhraseList& List) const;

    static QString DefaultFooter();
};

// The application's general export options (the installed container's).
const TGeneralExportOptions& GeneralExportOptions();

namespace kr {
// Installs an object that answers GeneralExportOptions() before the
// container's (not owned; null: the container's again), and gives back the
// one installed before. For tests that change a few switches.
const TGeneralExportOptions* InstallGeneralExportOptions(const TGeneralExportOptions* Options);
} // namespace kr
