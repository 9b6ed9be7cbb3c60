// The export options container: the property phrases and the nine options
// objects in one object, a phrase lookup by id and by name across them, and
// one XML node with a child per object.
//
// The application object holds the application's container and installs
// it; every export template owns a container of its own, whose phrases fall
// back on the application's (the use-local rule). Until the application
// installs its container (and in tests that install none) a headless one
// with the defaults answers.
#pragma once

#include "core/framework/krobj.h"
#include "core/framework/tokenservices.h"
// Complete, for the covariant lookups.
#include "export/options/exportphrase.h"

#include <QtCore/QString>

#include <atomic>
#include <memory>

class TBillExportOptions;
class TBreakdownExportOptions;
class TCasePlanExportOptions;
class TCLAIM1ExportOptions;
class TCostsBudgetExportOptions;
class TGeneralExportOptions;
class TJBillExportOptions;
class TNOCExportOptions;
class TPropertyPhrases;
class TReportExportOptions;
namespace kr {
class TIniFile;
}

// The kinds of document template, as a container's phrase lookup by name
// needs them.
enum TExportTemplateKind : uint8_t {
    etkNone = 0,
    etkBill = 1,
    etkCLAIM1 = 2,
    etkCasePlan = 3,
    etkBreakdown = 4,
    etkNOC = 5,
    etkReport = 6,
    etkCostsBudget = 7,
    etkJBill = 8,
};

// What a container asks of its owner when that owner is an export
// template: which kind of template it is. Owners that are no template do
// not implement it.
class TExportTemplateKindOwner
{
public:
    virtual ~TExportTemplateKindOwner() = default;
    virtual TExportTemplateKind ExportTemplateKind() const = 0;
};

class TExportOptions : public TkrObj, public TTokenPhraseOptions
{
public:
    explicit TExportOptions(TGridObject* aParent = nullptr);
    ~TExportOptions() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The ten objects
    TCLAIM1ExportOptions* CLAIM1EP() const { return FCLAIM1ExportOptions.get(); }
    TBreakdownExportOptions* BreakdownEP() const { return FBreakdownExportOptions.get(); }
    TGeneralExportOptions* GeneralExportOptions() const { return FGeneralExportOptions.get(); }
    TBillExportOptions* BillEP() const { return FBillExportOptions.get(); }
    TCasePlanExportOptions* CasePlanEP() const { return FCasePlanExportOptions.get(); }
    TPropertyPhrases* PropertyPhrases() const { return FPropertyPhrases.get(); }
    TNOCExportOptions* NOCEP() const { return FNOCExportOptions.get(); }
    TReportExportOptions* ReportEP() const { return FReportExportOptions.get(); }
    TCostsBudgetExportOptions* CostsBudgetEP() const { return FCostsBudgetExportOptions.get(); }
    TJBillExportOptions* JBillEP() const { return FJBillExportOptions.get(); }

    // Lookups across the objects: the phrase itself, or null.
    TExportPhrase* PhraseByID(int ID) const override;
    TExportPhrase* PhraseByName(const QString& Name) const override;
    // The kind of template owning this container, when its owner is one.
    bool TemplateKind(TExportTemplateKind& Kind) const;

    // Persistence: one child per object, matched ignoring case; a missing
    // child leaves its object as it is. Saving writes every phrase.
    void LoadSettings(TXmlNode Node);
    void SaveSettings(TXmlNode Node) const;
    // The general, bill, CLAIM 1 and breakdown options from the settings of
    // the version-2 program.
    void ImportKR2Settings(const kr::TIniFile& Ini);
    void Clear();

    // The child element names, in the order of the file.
    static const char* const ChildNames[10];

private:
    TkrExportOptions* InFileOrder(int Index) const;
    // PhraseByID asking every object in turn.
    TExportPhrase* SearchPhraseByID(int ID) const;

    // Every answer of that search, made on the first lookup: the objects and
    // their phrases are fixed once the container is made, and an export asks
    // the application's container for a phrase per field of every line.
    struct TPhraseIndex;
    const TPhraseIndex& PhraseIndex() const;
    const TPhraseIndex& MakePhraseIndex() const;
    mutable std::atomic<TPhraseIndex*> FPhraseIndex{nullptr};

    std::unique_ptr<TPropertyPhrases> FPropertyPhrases;
    std::unique_ptr<TCLAIM1ExportOptions> FCLAIM1ExportOptions;
    std::unique_ptr<TCasePlanExportOptions> FCasePlanExportOptions;
    std::unique_ptr<TReportExportOptions> FReportExportOptions;
    std::unique_ptr<TBreakdownExportOptions> FBreakdownExportOptions;
    std::unique_ptr<TGeneralExportOptions> FGeneralExportOptions;
    std::unique_ptr<TBillExportOptions> FBillExportOptions;
    std::unique_ptr<TCostsBudgetExportOptions> FCostsBudgetExportOptions;
    std::unique_ptr<TNOCExportOptions> FNOCExportOptions;
    std::unique_ptr<TJBillExportOptions> FJBillExportOptions;
};

// The application's container: the installed one, or the headless one.
TExportOptions& ApplicationExportOptions();

// The application's options objects, read by the export documents.
const TCLAIM1ExportOptions& CLAIM1ExportOptions();
const TBreakdownExportOptions& BreakdownExportOptions();

namespace kr {
// Installs the application's container (not owned; null: the headless one
// again) and gives back the one installed before.
TExportOptions* InstallExportOptions(TExportOptions* Options);
} // namespace kr
