// The application's general export switches: choices that applied to every
// document before each export document kept its own. Export documents read
// them for the choices an older case file does not store, so an old file
// opens with the user's current defaults.
//
// Only the switches that the documents read are here so far; the phrases,
// the settings file and the version-2 import come with the options
// container. The application installs its object; until then (and in
// tests) a headless one with the values of a new object answers.
#pragma once

#include "export/options/exportoptiontypes.h"

class TGeneralExportOptions
{
public:
    TGeneralExportOptions() = default;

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

private:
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
    bool FCDFeeOnSuccessFee = false;
    bool FSuccessFeeOnCostsOfAssessment = false;
    bool FRatesInCLSSch = false;
    bool FEnhInCLSSch = false;
};

// The application's general export options: the installed object, or the
// headless one while none is installed.
const TGeneralExportOptions& GeneralExportOptions();

namespace kr {
// Installs the application's object (not owned; null: the headless one
// again) and gives back the one installed before.
const TGeneralExportOptions* InstallGeneralExportOptions(const TGeneralExportOptions* Options);
} // namespace kr
