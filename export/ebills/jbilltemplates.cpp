/*
 * Gives the Precedent S templates their class records, constructors, defaults, document switches
 * and workbook names, and makes them known by class name. RegisterEBillClasses hands each class
 * record and a creating function to the registries, along with a disbursement schedule class and
 * two COPE templates. A template's defaults and switches are both set base class first, own values
 * last, so the most derived class has the final word. The switches live on the TJBill being
 * exported, not on the template, which is why they are written again for each document. The
 * alternative layouts also pick their workbook by the bill's colour type.
 */
#include "export/ebills/jbilltemplates.h"

#include "core/framework/classinfo.h"
#include "export/billmodel/jbill.h"
#include "export/ebills/copebilltemplate.h"
#include "export/ebills/jbilldisbschedule.h"
#include "export/model/templateclasses.h"

namespace {

// The document switches each template sets before every export.
struct TJBillFlags
{
    // SetFlags' callers fill this struct by position, so changing the field order changes what the
    // templates set without a compile error: {true, false, false, false} turns on this field
    // alone.
    bool AllocPercentCalc;
    bool Certificates;
    bool AltCommsSummary;
    bool GroupByParties;
};

void SetFlags(TExportingDocument* Doc, const TJBillFlags& F)
{
    // A null document, or one that is not a TJBill, casts to null and is left as it was. Otherwise
    // all four switches are written, the false ones too, so no value from an earlier export
    // survives.
    auto* JB = dynamic_cast<TJBill*>(Doc);
    if (!JB)
        return;
    JB->SetWantAllocPercentCalc(F.AllocPercentCalc);
    JB->SetWantCertificates(F.Certificates);
    JB->SetAltCommsSummary(F.AltCommsSummary);
    JB->SetGroupByParties(F.GroupByParties);
}

// The shading the alternative layouts' workbooks are named after.
QString ShadeName(TExportingDocument* Doc)
{
    // A document that is not a TJBill counts as colour, so the workbook name is complete in that
    // case as well.
    const auto* JB = dynamic_cast<TJBill*>(Doc);
    switch (JB ? JB->ColourType() : cbcColour) {
    case cbcGrey: return QStringLiteral("G");
    case cbcBW: return QStringLiteral("N");
    case cbcColour: break;
    }
    return QStringLiteral("C");
}

} // namespace

const TkrClassInfo& TJBillTemplate::StaticClass()
{
    // Built on the first call and kept for the life of the program. Asking the parent's
    // StaticClass for its record makes sure the parent exists first, whatever order the source
    // files are initialised in.
    static const TkrClassInfo Info{"TJBillTemplate", &TJBTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TJBillTemplate::ClassType() const { return StaticClass(); }

const TkrClassInfo& TJBillTemplateAlt::StaticClass()
{
    // The record names TJBTemplate as parent although the C++ base is TJBAltLayout<TJBTemplate>;
    // the layout class has no place in this chain.
    static const TkrClassInfo Info{"TJBillTemplateAlt", &TJBTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TJBillTemplateAlt::ClassType() const { return StaticClass(); }

const TkrClassInfo& TJBTemplatev2::StaticClass()
{
    static const TkrClassInfo Info{"TJBTemplatev2", &TJBTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TJBTemplatev2::ClassType() const { return StaticClass(); }

const TkrClassInfo& TJBillTemplatev2::StaticClass()
{
    static const TkrClassInfo Info{"TJBillTemplatev2", &TJBTemplatev2::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TJBillTemplatev2::ClassType() const { return StaticClass(); }

const TkrClassInfo& TJBillTemplatev2Alt::StaticClass()
{
    static const TkrClassInfo Info{"TJBillTemplatev2Alt", &TJBTemplatev2::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TJBillTemplatev2Alt::ClassType() const { return StaticClass(); }

const TkrClassInfo& TJBillXMLTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TJBillXMLTemplate", &TJBTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TJBillXMLTemplate::ClassType() const { return StaticClass(); }


// ---- First generation ------------------------------------------------------

TJBillTemplate::TJBillTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS,
                               bool IP, bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                               TGridObject* aParent)
    : TJBTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    // These fields belong to a base class, so they are assigned in the body, not in the
    // initialiser list. TJBillTemplateAlt does not derive from this class and repeats the pair; a
    // change of route has to be made in both.
    FNeedsXLSXi = true;
    FCanPreviewExcel = false;
}

void TJBillTemplate::DefaultValues()
{
    TJBTemplate::DefaultValues();
    // Comes after the base defaults so that they cannot overwrite it. TJBillXMLTemplate has no
    // such override and keeps the base's value.
    SetWantEBillExport(false);
}

void TJBillTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TJBTemplate::SetTemplateVariables(Doc);
    SetFlags(Doc, {true, false, false, false});
}

TJBillTemplateAlt::TJBillTemplateAlt(const QString& TemplateName, const QString& Group, const QString& Location,
                                     bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                     const QString& PreviewTemplate, TGridObject* aParent)
    : TJBAltLayout<TJBTemplate>(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate,
                                 aParent)
{
    FNeedsXLSXi = true;
    FCanPreviewExcel = false;
}

void TJBillTemplateAlt::DefaultValues()
{
    // Names TJBTemplate directly, so a DefaultValues added to the layout class would not run from
    // here.
    TJBTemplate::DefaultValues();
    SetWantEBillExport(false);
}

void TJBillTemplateAlt::SetTemplateVariables(TExportingDocument* Doc)
{
    TJBTemplate::SetTemplateVariables(Doc);
    SetFlags(Doc, {true, true, true, true});
}

QString TJBillTemplateAlt::XLSXTemplateName(TExportingDocument* Doc, bool)
{
    // The preview argument is ignored: there is one workbook per shade. A grey bill gives "New
    // Bill Template Alt-G.xlsx".
    return QStringLiteral("New Bill Template Alt-%1.xlsx").arg(ShadeName(Doc));
}

// ---- Version 2 -------------------------------------------------------------

void TJBTemplatev2::SetTemplateVariables(TExportingDocument* Doc)
{
    TJBTemplate::SetTemplateVariables(Doc);
    // Touches the certificates switch alone; the other three stay as TJBTemplate left them.
    if (auto* JB = dynamic_cast<TJBill*>(Doc))
        JB->SetWantCertificates(true);
}

QString TJBTemplatev2::XLSXTemplateName(TExportingDocument*, bool Preview)
{
    return Preview ? QStringLiteral("Precedent S Template v2-P.xlsx") : QStringLiteral("Precedent S Template v2.xlsx");
}

void TJBillTemplatev2::DefaultValues()
{
    TJBTemplatev2::DefaultValues();
    SetWantEBillExport(false);
}

void TJBillTemplatev2Alt::DefaultValues()
{
    TJBTemplatev2::DefaultValues();
    SetWantEBillExport(false);
}

void TJBillTemplatev2Alt::SetTemplateVariables(TExportingDocument* Doc)
{
    TJBTemplatev2::SetTemplateVariables(Doc);
    // SetFlags overwrites all four switches, so the certificates value has to be repeated as true
    // here, or it would undo what TJBTemplatev2 has just set.
    SetFlags(Doc, {false, true, true, true});
}

QString TJBillTemplatev2Alt::XLSXTemplateName(TExportingDocument* Doc, bool Preview)
{
    // Both markers are filled in one call. A grey bill in preview gives "Precedent S Template v2
    // Alt-G-P.xlsx", a colour bill outside preview "Precedent S Template v2 Alt-C.xlsx".
    return QStringLiteral("Precedent S Template v2 Alt-%1%2.xlsx")
        .arg(ShadeName(Doc), Preview ? QStringLiteral("-P") : QString());
}

// ---- Registration ----------------------------------------------------------

void RegisterEBillClasses()
{
    kr::RegisterClass(TJBillTemplate::StaticClass());
    // The factory key is spelled like the name in the class record, so rename the two together.
    // MakeTemplate is passed as a function pointer; no template is created here.
    kr::RegisterTemplateClass(QStringLiteral("TJBillTemplate"), &kr::MakeTemplate<TJBillTemplate>);
    kr::RegisterClass(TJBillTemplateAlt::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("TJBillTemplateAlt"), &kr::MakeTemplate<TJBillTemplateAlt>);
    kr::RegisterClass(TJBillTemplatev2::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("TJBillTemplatev2"), &kr::MakeTemplate<TJBillTemplatev2>);
    kr::RegisterClass(TJBillTemplatev2Alt::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("TJBillTemplatev2Alt"), &kr::MakeTemplate<TJBillTemplatev2Alt>);
    kr::RegisterClass(TJBillXMLTemplate::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("TJBillXMLTemplate"), &kr::MakeTemplate<TJBillXMLTemplate>);
    kr::RegisterJBillDisbursementScheduleClass();
    kr::RegisterClass(TCOPEBillTemplate::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("TCOPEBillTemplate"), &kr::MakeTemplate<TCOPEBillTemplate>);
    kr::RegisterClass(TCOPEShortFormTemplate::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("TCOPEShortFormTemplate"), &kr::MakeTemplate<TCOPEShortFormTemplate>);
}
