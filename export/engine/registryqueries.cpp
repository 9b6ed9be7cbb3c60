/*
 * Forwards questions about template names to the registry and keeps no answers of its own, so a
 * reply reflects the registry at the time of the call.
 */
#include "export/engine/registryqueries.h"

#include "export/engine/templateregistry.h"

bool TRegistryTemplateQueries::IsCLAIM1Template(const QString& Name) const { return FRegistry.IsCLAIM1Template(Name); }
bool TRegistryTemplateQueries::IsCLAIM1ATemplate(const QString& Name) const
{
    return FRegistry.IsCLAIM1ATemplate(Name);
}
bool TRegistryTemplateQueries::IsCCMSTemplate(const QString& Name) const { return FRegistry.IsCCMSTemplate(Name); }
bool TRegistryTemplateQueries::IsFRCTemplate(const QString& Name) const { return FRegistry.IsFRCTemplate(Name); }
bool TRegistryTemplateQueries::IsSupersededTemplate(const QString& Name) const
{
    // Asked of the class, not the object: the answer comes from a fixed list of names.
    return TExportTemplateRegistry::IsSupersededTemplate(Name);
}
bool TRegistryTemplateQueries::TemplateCanDoXLS(const QString& Name) const { return FRegistry.TemplateCanDoXLS(Name); }
bool TRegistryTemplateQueries::TemplateCanDoXLSX(const QString& Name) const
{
    return FRegistry.TemplateCanDoXLSX(Name);
}
QString TRegistryTemplateQueries::DefaultTemplateFor(const QString& Name, TExportDocuments Doc) const
{
    // The registry changes the name in place, so it works on a copy.
    QString Result = Name;
    FRegistry.DefaultTemplateFor(Result, Doc);
    return Result;
}
