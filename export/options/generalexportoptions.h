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

private:
    bool FBlankDisbMark = false;
    bool FBlankDisbSeparateSummary = false;
    bool FBlankDatesToTop = false;
    bool FSuccessFeeOnSAS = false;
    bool FCDFeeOnSuccessFee = false;
    bool FSuccessFeeOnCostsOfAssessment = false;
};

// The application's general export options: the installed object, or the
// headless one while none is installed.
const TGeneralExportOptions& GeneralExportOptions();

namespace kr {
// Installs the application's object (not owned; null: the headless one
// again) and gives back the one installed before.
const TGeneralExportOptions* InstallGeneralExportOptions(const TGeneralExportOptions* Options);
} // namespace kr
